#include "windows/virtual_grid_table.h"

#include "windows/column_widths.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

bool is_plain_line(const wxString& text)
{
    for (const wxUniChar c : text)
        if (c.GetValue() < 0x20 || c.GetValue() > 0x7e) return false;
    return true;
}

// What decides a row's height in the one font: each text that is not one line of printable ASCII,
// with its column (every such line is as high as any other). Empty for a row of such lines alone;
// a row of empty texts has a key of its own.
std::wstring height_key(const wxGrid& grid, int row)
{
    std::wstring key;
    bool any_text = false;
    for (int col = 0; col < grid.GetNumberCols(); ++col) {
        const wxString text = grid.GetCellValue(row, col);
        any_text = any_text || !text.empty();
        if (is_plain_line(text)) continue;
        key += std::to_wstring(col) + L'\x1f' + text.ToStdWstring() + L'\x1e';
    }
    return any_text ? key : std::wstring(1, L'\x1d');
}

void tell_grid(wxGridTableBase& table, int appended_message, int deleted_message, int old_count, int new_count)
{
    wxGrid* grid = table.GetView();
    if (grid == nullptr || old_count == new_count) return;
    if (new_count > old_count) {
        wxGridTableMessage message(&table, appended_message, new_count - old_count);
        grid->ProcessTableMessage(message);
    } else {
        wxGridTableMessage message(&table, deleted_message, new_count, old_count - new_count);
        grid->ProcessTableMessage(message);
    }
}

}  // namespace

bool t_virtual_grid_table::resize(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (rows == rows_ && cols == cols_) return false;
    const int old_rows = rows_;
    const int old_cols = cols_;
    rows_ = rows;
    tell_grid(*this, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, wxGRIDTABLE_NOTIFY_ROWS_DELETED, old_rows, rows);
    cols_ = cols;
    tell_grid(*this, wxGRIDTABLE_NOTIFY_COLS_APPENDED, wxGRIDTABLE_NOTIFY_COLS_DELETED, old_cols, cols);
    return true;
}

wxGrid* create_virtual_grid(wxWindow* parent, t_virtual_grid_table* table, bool row_labels)
{
    auto* grid = new wxGrid(parent, wxID_ANY);
    grid->SetTable(table, true, wxGrid::wxGridSelectCells);
    grid->EnableEditing(false);
    grid->DisableDragRowSize();
    ellipsize_long_texts(*grid);
    if (!row_labels) grid->SetRowLabelSize(0);
    return grid;
}

void size_rows_to_texts(wxGrid& grid)
{
    wxGridUpdateLocker batch(&grid);
    const int rows = grid.GetNumberRows();
    if (rows == 0) return;
    std::vector<int> heights(static_cast<std::size_t>(rows));
    std::unordered_map<std::wstring, int> measured;
    for (int row = 0; row < rows; ++row) {
        auto [known, fresh] = measured.try_emplace(height_key(grid, row), 0);
        if (fresh) {
            grid.AutoSizeRow(row, false);
            known->second = grid.GetRowSize(row);
        }
        heights[static_cast<std::size_t>(row)] = known->second;
    }
    // The grid moves the bottom of every later row each time one row's height changes, so rows set
    // one by one cost the square of their count: every row takes the plain rows' height at once,
    // the others are set one by one, and the default comes back for rows added later.
    const int default_height = grid.GetDefaultRowSize();
    const auto plain = measured.find(std::wstring());
    const int common = plain != measured.end() ? plain->second : default_height;
    grid.SetDefaultRowSize(common, true);
    for (int row = 0; row < rows; ++row) {
        const int height = heights[static_cast<std::size_t>(row)];
        if (height != common) grid.SetRowSize(row, height);
    }
    // Until some row's height has been changed, every row follows the default.
    grid.SetRowSize(0, heights[0] + 1);
    grid.SetRowSize(0, heights[0]);
    grid.SetDefaultRowSize(default_height);
}
