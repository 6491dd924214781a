#include "windows/main/data_grid.h"

#include "model/utf8.h"
#include "tables/grid_rows.h"
#include "windows/column_widths.h"
#include "windows/desktop.h"
#include "windows/text_grid_table.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr int k_first_rows = 50;
constexpr int k_box_margin = 2;  // the toolkit's renderer keeps it between a check box and the cell

// The toolkit's check box of the Enabled column, drawn once for each state and size and then
// copied: the theme draws it from a vector image every time, some 2 ms a box, which made one page
// of the grid take 80 ms to paint.
class t_cached_check_renderer : public wxGridCellBoolRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int column,
              bool selected) override
    {
        const bool checked = wxGridCellBoolEditor::IsTrueValue(grid.GetCellValue(row, column));
        const wxBitmap& box = check_box(grid, checked);
        const wxSize size = box.GetSize();
        // A cell too small for the box: the toolkit shrinks it, drawing it anew.
        if (size.x + 2 * k_box_margin > rect.width || size.y + 2 * k_box_margin > rect.height) {
            wxGridCellBoolRenderer::Draw(grid, attr, dc, rect, row, column, selected);
            return;
        }
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, column, selected);  // the background
        // Where the toolkit's renderer puts it: at the left and centred in height unless the cell
        // says otherwise, a margin from the cell's sides.
        int horizontal = wxALIGN_LEFT;
        int vertical = wxALIGN_CENTRE_VERTICAL;
        attr.GetNonDefaultAlignment(&horizontal, &vertical);
        const int x = horizontal & wxALIGN_CENTRE_HORIZONTAL ? rect.x + (rect.width - size.x) / 2
                      : horizontal & wxALIGN_RIGHT           ? rect.GetRight() + 1 - size.x - k_box_margin
                                                             : rect.x + k_box_margin;
        const int y = vertical & wxALIGN_CENTRE_VERTICAL ? rect.y + (rect.height - size.y) / 2
                      : vertical & wxALIGN_BOTTOM        ? rect.GetBottom() + 1 - size.y - k_box_margin
                                                         : rect.y + k_box_margin;
        wxDCClipper clip(dc, rect);
        dc.DrawBitmap(box, x, y, true);
    }

    wxGridCellRenderer* Clone() const override { return new t_cached_check_renderer; }

private:
    const wxBitmap& check_box(wxGrid& grid, bool checked)
    {
        const wxSize size = wxRendererNative::Get().GetCheckBoxSize(&grid, wxCONTROL_CELL);
        if (size != size_) {
            size_ = size;
            boxes_[0] = drawn_box(grid, size, wxCONTROL_CELL);
            boxes_[1] = drawn_box(grid, size, wxCONTROL_CELL | wxCONTROL_CHECKED);
        }
        return boxes_[checked ? 1 : 0];
    }

    static wxBitmap drawn_box(wxGrid& grid, const wxSize& size, int flags)
    {
        wxImage clear(size);
        clear.InitAlpha();
        std::fill_n(clear.GetAlpha(), size.x * size.y, 0);
        wxBitmap box(clear, 32);
        {
            wxMemoryDC dc(box);
            wxRendererNative::Get().DrawCheckBox(&grid, dc, wxRect(size), flags);
        }
        return box;
    }

    wxSize size_;
    wxBitmap boxes_[2];
};

}  // namespace

std::wstring t_wx_grid_cells::cell_text(int row, int column) const
{
    if (table_ != nullptr) return utf8_to_wide(table_->text(row, column));
    return grid_.GetCellValue(row, column).ToStdWstring();
}

bool t_wx_grid_cells::writes_table(int row) const
{
    return table_ != nullptr && grid_.GetBatchCount() > 0 &&
           !(grid_.IsCellEditControlShown() && grid_.GetGridCursorRow() == row);
}

void t_wx_grid_cells::set_cell_text(int row, int column, std::wstring_view text)
{
    // Inside a batch the grid repaints no cell: the text goes straight into the table, sparing the
    // grid's comparison with the old text and the conversions on the way (a tenth of a second for
    // every 100,000 rows filled). A cell being edited goes through the grid, which shows the
    // editor again.
    const bool edited = grid_.IsCellEditControlShown() && grid_.GetGridCursorRow() == row &&
                        grid_.GetGridCursorCol() == column;
    if (table_ != nullptr && grid_.GetBatchCount() > 0 && !edited) {
        table_->set_text(row, column, wide_to_utf8(text));
        return;
    }
    grid_.SetCellValue(row, column, wxString(text.data(), text.size()));
}

void t_wx_grid_cells::set_cell_row_texts(int row, const std::vector<std::wstring_view>& texts)
{
    if (!writes_table(row)) {
        t_grid_cells::set_cell_row_texts(row, texts);
        return;
    }
    utf8_texts_.resize(texts.size());
    for (std::size_t column = 0; column < texts.size(); ++column) utf8_texts_[column] = wide_to_utf8(texts[column]);
    table_->set_row_texts(row, utf8_texts_);
}

void t_wx_grid_cells::set_cell_row_text_color(int row, t_text_color color, int except_column)
{
    if (table_ == nullptr || column_count() > t_text_grid_table::k_colored_columns) {
        t_grid_cells::set_cell_row_text_color(row, color, except_column);
        return;
    }
    table_->set_row_text_color(row, color, except_column);
    for (int column = 0; column < column_count(); ++column) grid_.RefreshAttr(row, column);
}

void t_wx_grid_cells::empty_cell_row(int row)
{
    if (!writes_table(row)) {
        t_grid_cells::empty_cell_row(row);
        return;
    }
    table_->empty_row(row);
    // The grid caches the look of the cell it showed last.
    for (int column = 0; column < column_count(); ++column) grid_.RefreshAttr(row, column);
}

std::int32_t t_wx_grid_cells::cell_background(int row, int column) const
{
    if (table_ != nullptr && column == table_->background_column())
        if (const std::int32_t kept = table_->background(row, column); kept >= 0) return kept;
    // 0xBBGGRR is the toolkit's own RGB form.
    return static_cast<std::int32_t>(grid_.GetCellBackgroundColour(row, column).GetRGB());
}

bool t_wx_grid_cells::has_own_look(int row, int column) const
{
    wxGridCellAttr* own = grid_.GetTable()->GetAttr(row, column, wxGridCellAttr::Cell);
    if (own == nullptr) return false;
    own->DecRef();
    return true;
}

void t_wx_grid_cells::set_cell_background(int row, int column, std::int32_t color)
{
    // The rows of a t_text_grid_table keep the backgrounds of their Color cells.
    if (table_ != nullptr && column == table_->background_column()) {
        table_->set_background(row, column, (color & 0xFFFFFF) == k_white ? -1 : color & 0xFFFFFF);
        grid_.RefreshAttr(row, column);
        return;
    }
    // White is what a Color cell shows without a look of its own (build gives the column white), so
    // a row of a white part costs no attribute; no other column is given a background.
    if ((color & 0xFFFFFF) == k_white && !has_own_look(row, column)) return;
    grid_.SetCellBackgroundColour(row, column, wxColour(static_cast<unsigned long>(color & 0xFFFFFF)));
    // The grid caches the cell's look merged with its column's (the Color column has one); a read
    // right after would see the old color.
    grid_.RefreshAttr(row, column);
}

void t_wx_grid_cells::set_cell_text_color(int row, int column, t_text_color color)
{
    if (table_ != nullptr && column < t_text_grid_table::k_colored_columns) {
        table_->set_text_color(row, column, color);
        grid_.RefreshAttr(row, column);
        return;
    }
    // The normal color is the grid's default: only a cell that was given another needs it set.
    if (color == t_text_color::normal && !has_own_look(row, column)) return;
    grid_.SetCellTextColour(row, column, text_color(color));
}

int t_wx_grid_cells::stored_row_key(int row) const { return table_ == nullptr ? -1 : table_->key(row); }

void t_wx_grid_cells::store_row_key(int row, int key)
{
    if (table_ != nullptr) table_->set_key(row, key);
}

t_data_grid::t_data_grid(wxWindow* parent)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_RAISED, "grid")
{
    grain_choices.Add(" ");
    grain_choices.Add("=");
    grain_choices.Add("||");
    Bind(wxEVT_GRID_EDITOR_HIDDEN, &t_data_grid::on_editor_hidden, this);
    Bind(wxEVT_GRID_TABBING, &t_data_grid::on_tabbing, this);
    Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &t_data_grid::on_label_left_click, this);
}

t_data_grid::~t_data_grid() = default;

// A hidden editor control stays a child of the cells' window, and the toolkit moves every child as
// the grid scrolls, which GTK refuses for a hidden one (a critical at each step): the control goes
// once the edit has ended, refused or not, and the next edit makes it again.
void t_data_grid::on_editor_hidden(wxGridEvent& event)
{
    event.Skip();
    const int row = event.GetRow();
    const int column = event.GetCol();
    CallAfter([this, row, column] {
        if (IsCellEditControlEnabled() || row >= GetNumberRows() || column >= GetNumberCols()) return;
        wxGridCellEditor* editor = GetCellEditor(row, column);
        if (editor->IsCreated()) editor->Destroy();
        editor->DecRef();
    });
}

// Tab and Shift+Tab move between the cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the next
// or the previous control, as they leave any control that takes Tab for itself (an open editor
// keeps what was typed).
void t_data_grid::on_tabbing(wxGridEvent& event)
{
    if (!event.ControlDown()) {
        event.Skip();
        return;
    }
    // Once the key is done with, as an editor the key ended hands the keyboard back to the grid. The
    // grid's own windows are stops of their own in the toolkit's chain: on until the grid is left.
    const int direction = event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward;
    CallAfter([this, direction] {
        for (int step = 0; step < 4 && FindFocus() == this; ++step) Navigate(direction);
    });
}

// The caption of a row or a column takes no keyboard of its own: a click on it gives the keyboard
// to the grid, so that Delete right after it empties the row or the column it selected.
void t_data_grid::on_label_left_click(wxGridEvent& event)
{
    SetFocus();
    event.Skip();
}

void t_data_grid::build(int column_count, int texture_column, int enabled_column, int color_column)
{
    SetDefaultColSize(65);
    SetTable(new t_text_grid_table(k_first_rows, column_count), true, wxGridSelectCells);
    // The normal text color is what a cell without a look of its own shows (t_wx_grid_cells sets
    // no other on it).
    SetDefaultCellTextColour(text_color(t_text_color::normal));
    if (texture_column >= 0 && texture_column < column_count) {
        auto* texture = new wxGridCellAttr;
        texture->SetEditor(new wxGridCellChoiceEditor(grain_choices, false));
        SetColAttr(texture_column, texture);
    }
    if (enabled_column >= 0 && enabled_column < column_count) {
        auto* enabled = new wxGridCellAttr;
        enabled->SetEditor(new wxGridCellBoolEditor);
        enabled->SetRenderer(new t_cached_check_renderer);
        enabled->SetReadOnly();
        SetColAttr(enabled_column, enabled);
    }
    if (color_column >= 0 && color_column < column_count) {
        static_cast<t_text_grid_table*>(GetTable())->set_background_column(color_column);
        auto* color = new wxGridCellAttr;
        color->SetReadOnly();
        // A white part's cell needs no look of its own.
        color->SetBackgroundColour(wxColour(static_cast<unsigned long>(k_white)));
        SetColAttr(color_column, color);
    }
    EnableDragColMove(false);
    EnableDragGridSize(false);
    wxGridUpdateLocker batch(this);
    if (enabled_column >= 0 && enabled_column < column_count)
        for (int row = 0; row < k_first_rows; ++row) SetCellValue(row, enabled_column, "1");
    SetRowLabelSize(35);
    SetColMinimalAcceptableWidth(30);
    SetRowMinimalAcceptableHeight(20);
    ellipsize_long_texts(*this);
    SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    // Column labels drawn as the system's header buttons, which show the sort indicator; the grid's
    // own labels have none.
    SetUseNativeColLabels(true);
    AutoSizeRows(false);
}

bool grid_row_is_blank(const wxGrid& grid, int row, int length_column)
{
    return grid_row_is_blank(t_wx_grid_cells(grid), row, length_column);
}

std::wstring grid_cell_text_copy(const wxGrid& grid, int row, int column)
{
    return t_wx_grid_cells(grid).text(row, column);
}

std::vector<wxGridCellCoords> clearable_cells(const wxGrid& grid)
{
    std::vector<wxGridCellCoords> cells;
    const auto take = [&grid, &cells](int row, int column) {
        if (grid.GetColSize(column) > 0 && !grid.IsReadOnly(row, column) && !grid.GetCellValue(row, column).empty())
            cells.emplace_back(row, column);
    };
    if (!grid.IsSelection()) {
        const int row = grid.GetGridCursorRow();
        const int column = grid.GetGridCursorCol();
        if (row >= 0 && column >= 0) take(row, column);
        return cells;
    }
    // Blocks may overlap (a row selected across a block): each cell is taken once, in row order.
    std::set<std::pair<int, int>> selected;
    for (const wxGridBlockCoords& block : grid.GetSelectedBlocks())
        for (int row = block.GetTopRow(); row <= block.GetBottomRow(); ++row)
            for (int column = block.GetLeftCol(); column <= block.GetRightCol(); ++column) selected.emplace(row, column);
    for (const auto& [row, column] : selected) take(row, column);
    return cells;
}

void show_refusal(const std::wstring& shown)
{
    show_message(wxString(shown), "Message");
}
