#include "windows/virtual_grid_table.h"

#include <algorithm>
#include <vector>

namespace {

bool is_plain_line(const wxString& text)
{
    for (const wxUniChar c : text)
        if (c.GetValue() < 0x20 || c.GetValue() > 0x7e) return false;
    return true;
}

bool is_plain_row(const wxGrid& grid, int row)
{
    bool any_text = false;
    for (int col = 0; col < grid.GetNumberCols(); ++col) {
        const wxString text = grid.GetCellValue(row, col);
        if (!is_plain_line(text)) return false;
        any_text = any_text || !text.empty();
    }
    return any_text;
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
    if (!row_labels) grid->SetRowLabelSize(0);
    return grid;
}

void size_rows_to_texts(wxGrid& grid)
{
    wxGridUpdateLocker batch(&grid);
    wxGridSizesInfo sizes = grid.GetRowSizes();
    sizes.m_customSizes.clear();
    int plain_height = -1;
    for (int row = 0; row < grid.GetNumberRows(); ++row) {
        int height = -1;
        if (plain_height < 0 || !is_plain_row(grid, row)) {
            grid.AutoSizeRow(row, false);
            height = grid.GetRowSize(row);
            if (plain_height < 0 && is_plain_row(grid, row)) plain_height = height;
        } else {
            height = plain_height;
        }
        if (height != sizes.m_sizeDefault) sizes.m_customSizes[static_cast<unsigned>(row)] = height;
    }
    grid.SetRowSizes(sizes);
}
