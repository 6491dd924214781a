#include "windows/virtual_grid_table.h"

#include <algorithm>

namespace {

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
