#include "windows/column_widths.h"

#include "windows/text_grid_table.h"

#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

constexpr double k_cap_share = 0.4;
// A grid not laid out yet counts as wide as its window, and as at least this wide.
constexpr int k_least_cap_basis = 400;
constexpr int k_caption_margin = 16;  // the header's border and padding on either side
constexpr int k_sort_arrow_room = 16;
constexpr int k_cell_margin = 8;      // the renderer's inset on either side, and some air

int width_cap(wxGrid& grid)
{
    int basis = grid.GetClientSize().x;
    if (basis < k_least_cap_basis)
        if (const wxWindow* top = wxGetTopLevelParent(&grid)) basis = std::max(basis, top->GetClientSize().x);
    return static_cast<int>(std::max(basis, k_least_cap_basis) * k_cap_share);
}

// No text is wider than its characters' widths, each measured alone once, and a pixel a character
// for the rounding of each width and for kerning. A TAB, which reaches to the next tab stop, has no
// such bound. Texts come as UTF-8; a letter of ASCII is looked up in a table, any other in a map.
class t_width_bound {
public:
    explicit t_width_bound(wxDC& dc) : dc_(dc) { ascii_.fill(-1); }

    bool exceeds(std::string_view text, int width)
    {
        int bound = 0;
        for (std::size_t at = 0; at < text.size();) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte == '\t') return true;
            if (byte < 0x80) {
                int& known = ascii_[byte];
                if (known < 0) known = measured(text.substr(at, 1));
                bound += known + 1;
                ++at;
                continue;
            }
            const std::size_t length = std::min(text.size() - at, sequence_length(byte));
            const std::string_view character = text.substr(at, length);
            const auto [known, added] = others_.try_emplace(std::string(character), 0);
            if (added) known->second = measured(character);
            bound += known->second + 1;
            at += length;
        }
        return bound > width;
    }

private:
    // The bytes of the sequence a lead byte opens; a stray byte stands alone.
    static std::size_t sequence_length(unsigned char lead)
    {
        return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }

    int measured(std::string_view character) const
    {
        return dc_.GetTextExtent(wxString::FromUTF8(character.data(), character.size())).x;
    }

    wxDC& dc_;
    std::array<int, 0x80> ascii_;
    std::unordered_map<std::string, int> others_;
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
std::string measure_key(std::string_view text, bool digits_alike)
{
    std::string key(text);
    if (digits_alike)
        for (char& character : key)
            if (character >= '1' && character <= '9') character = '0';
    return key;
}

// The cell texts of the columns in UTF-8, row by row: straight from a t_text_grid_table, which
// keeps them so, and through the grid's values from any other table. One pass over the rows for
// every column: a million rows read once, not once a column.
template <class t_visit>
void visit_column_texts(wxGrid& grid, const std::vector<int>& columns, t_visit visit)
{
    if (const auto* texts = dynamic_cast<const t_text_grid_table*>(grid.GetTable())) {
        std::vector<int> slot(static_cast<std::size_t>(std::max(grid.GetNumberCols(), 0)), -1);
        for (std::size_t at = 0; at < columns.size(); ++at)
            if (columns[at] >= 0 && columns[at] < grid.GetNumberCols()) slot[static_cast<std::size_t>(columns[at])] = static_cast<int>(at);
        for (int row = 0; row < texts->row_count(); ++row)
            texts->visit_texts(row, [&](int column, std::string_view text) {
                if (const int at = slot[static_cast<std::size_t>(column)]; at >= 0) visit(static_cast<std::size_t>(at), text);
            });
        return;
    }
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        for (std::size_t at = 0; at < columns.size(); ++at) {
            const std::string text = grid.GetCellValue(row, columns[at]).utf8_string();
            visit(at, std::string_view(text));
        }
}

// The widest cell text of each column. Only a text that may be wider than the widest of its column
// so far is measured, and texts alike (by their measure key) once: of a column of a million figures
// a few dozen are.
std::vector<int> widest_cell_texts(wxGrid& grid, const std::vector<int>& columns, wxDC& dc)
{
    std::vector<std::unordered_set<std::string>> measured(columns.size());
    std::vector<int> widest(columns.size(), 0);
    t_width_bound bound(dc);
    const bool digits_alike = digits_equally_wide(dc);
    visit_column_texts(grid, columns, [&](std::size_t at, std::string_view text) {
        if (text.empty() || !bound.exceeds(text, widest[at])) return;
        std::string key = measure_key(text, digits_alike);
        if (!measured[at].insert(key).second) return;
        widest[at] = std::max(widest[at], dc.GetMultiLineTextExtent(wxString::FromUTF8(key.data(), key.size())).x);
    });
    return widest;
}

}  // namespace

std::vector<int> fitted_column_widths(wxGrid& grid, const std::vector<int>& columns)
{
    wxClientDC dc(&grid);
    dc.SetFont(grid.GetDefaultCellFont());
    std::vector<int> widths = widest_cell_texts(grid, columns, dc);
    dc.SetFont(grid.GetLabelFont());
    const int cap = width_cap(grid);
    for (std::size_t at = 0; at < columns.size(); ++at) {
        int caption = dc.GetMultiLineTextExtent(grid.GetColLabelValue(columns[at])).x + k_caption_margin;
        if (grid.IsSortingBy(columns[at])) caption += k_sort_arrow_room;
        widths[at] = std::max({caption, std::min(widths[at] + k_cell_margin, cap), grid.GetColMinimalAcceptableWidth()});
    }
    return widths;
}

int fitted_column_width(wxGrid& grid, int column) { return fitted_column_widths(grid, {column}).front(); }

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

void apply_column_widths(wxGrid& grid, const std::vector<const t_column_entry*>& entries)
{
    std::vector<int> fitted;
    for (const t_column_entry* entry : entries) {
        if (entry->position < 0 || entry->position >= grid.GetNumberCols()) continue;
        if (entry->visible && entry->width <= 0)
            fitted.push_back(entry->position);
        else
            apply_column_width(grid, *entry);
    }
    const std::vector<int> widths = fitted_column_widths(grid, fitted);
    for (std::size_t at = 0; at < fitted.size(); ++at) grid.SetColSize(fitted[at], widths[at]);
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
