#include "windows/column_widths.h"

#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/hashset.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

namespace {

constexpr double k_cap_share = 0.4;
// A grid not laid out yet counts as wide as its window, and as at least this wide.
constexpr int k_least_cap_basis = 400;
constexpr int k_caption_margin = 16;  // the header's border and padding on either side
constexpr int k_sort_arrow_room = 16;
constexpr int k_cell_margin = 8;      // the renderer's inset on either side, and some air
constexpr std::size_t k_fully_measured = 5000;

WX_DECLARE_HASH_SET(wxString, wxStringHash, wxStringEqual, t_text_set);

int width_cap(wxGrid& grid)
{
    int basis = grid.GetClientSize().x;
    if (basis < k_least_cap_basis)
        if (const wxWindow* top = wxGetTopLevelParent(&grid)) basis = std::max(basis, top->GetClientSize().x);
    return static_cast<int>(std::max(basis, k_least_cap_basis) * k_cap_share);
}

// No text is wider than its characters' widths, each measured alone once, and a pixel a character
// for the rounding of each width and for kerning. A TAB, which reaches to the next tab stop, has no
// such bound.
class t_width_bound {
public:
    explicit t_width_bound(wxDC& dc) : dc_(dc) {}

    bool exceeds(const wxString& text, int width)
    {
        if (text.find('\t') != wxString::npos) return true;
        int bound = static_cast<int>(text.length());
        for (const wxUniChar character : text) {
            const auto [known, added] = widths_.try_emplace(character.GetValue(), 0);
            if (added) known->second = dc_.GetTextExtent(wxString(character)).x;
            bound += known->second;
        }
        return bound > width;
    }

private:
    wxDC& dc_;
    std::unordered_map<wxUint32, int> widths_;
};

// Whether the font gives the ten digits one width, as most do (figures line up in columns).
bool digits_equally_wide(wxDC& dc)
{
    const int width = dc.GetTextExtent("0").x;
    for (char digit = '1'; digit <= '9'; ++digit)
        if (dc.GetTextExtent(wxString(digit)).x != width) return false;
    return true;
}

// With digits of one width, texts that differ only in their digits are as wide as each other
// (sizes, quantities, numbered labels): each digit counts as 0.
wxString measure_key(wxString text, bool digits_alike)
{
    if (digits_alike)
        for (auto character = text.begin(); character != text.end(); ++character)
            if (*character >= '1' && *character <= '9') *character = '0';
    return text;
}

int widest_cell_text(wxGrid& grid, int column, wxDC& dc)
{
    t_text_set measured;
    t_width_bound bound(dc);
    const bool digits_alike = digits_equally_wide(dc);
    int widest = 0;
    for (int row = 0; row < grid.GetNumberRows(); ++row) {
        const wxString text = measure_key(grid.GetCellValue(row, column), digits_alike);
        if (text.empty() || (measured.size() >= k_fully_measured && !bound.exceeds(text, widest))) continue;
        if (!measured.insert(text).second) continue;
        widest = std::max(widest, dc.GetMultiLineTextExtent(text).x);
    }
    return widest;
}

}  // namespace

int fitted_column_width(wxGrid& grid, int column)
{
    wxClientDC dc(&grid);
    dc.SetFont(grid.GetLabelFont());
    int caption = dc.GetMultiLineTextExtent(grid.GetColLabelValue(column)).x + k_caption_margin;
    if (grid.IsSortingBy(column)) caption += k_sort_arrow_room;
    dc.SetFont(grid.GetDefaultCellFont());
    const int cells = std::min(widest_cell_text(grid, column, dc) + k_cell_margin, width_cap(grid));
    return std::max({caption, cells, grid.GetColMinimalAcceptableWidth()});
}

void apply_column_width(wxGrid& grid, int column, const t_column_entry* entry, bool shown)
{
    if (column < 0 || column >= grid.GetNumberCols()) return;
    if (!shown) {
        grid.SetColSize(column, 0);
        return;
    }
    const int own = entry != nullptr ? entry->width : 0;
    grid.SetColSize(column, own > 0 ? own : fitted_column_width(grid, column));
}

void apply_column_width(wxGrid& grid, const t_column_entry& entry)
{
    apply_column_width(grid, entry.position, &entry, entry.visible);
}

void keep_dragged_widths(wxGrid& grid, std::function<t_column_entry*(int column)> entry_at)
{
    grid.Bind(wxEVT_GRID_COL_SIZE, [&grid, entry_at = std::move(entry_at)](wxGridSizeEvent& event) {
        event.Skip();
        const int column = event.GetRowOrCol();
        if (t_column_entry* entry = entry_at(column)) entry->width = grid.GetColSize(column);
    });
}

void keep_column_width(const wxGrid& grid, int column, t_column_entry& entry)
{
    if (entry.width > 0 && column >= 0 && column < grid.GetNumberCols()) entry.width = grid.GetColSize(column);
}

void ellipsize_long_texts(wxGrid& grid)
{
    grid.SetDefaultCellFitMode(wxGridFitMode::Ellipsize());
}
