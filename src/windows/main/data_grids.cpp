// The calls of the frame into the parts and stock grids: filling them from the project's tables,
// reading edited ones back, their column captions and widths (columns without a width of their own
// fit their texts again after every fill), and the colours of the parts rows.

#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"

#include "files/interface_layout.h"
#include "project/project.h"
#include "tables/parts_grid_rows.h"
#include "tables/row_colouring.h"
#include "tables/stock_grid_rows.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"

#include <wx/utils.h>

bool g_parts_grid_edited = false;
bool g_stock_grid_edited = false;

namespace {

const t_column_layout_parts& parts_columns() { return g_interface_layout.columns.parts; }
const t_column_layout_stock& stock_columns() { return g_interface_layout.columns.stock; }

// The table is what the grid was last filled from or read into: each row starts from the record it
// is linked to there, so the fields the grid has no column for stay as they were.
template <typename t_table, typename t_layout>
void read_back(t_table& table, wxGrid& grid, const t_layout& columns)
{
    wxGridUpdateLocker batch(&grid);
    t_wx_grid_cells cells(grid);
    int last_blank_row = -1;
    read_grid(table, cells, columns, last_blank_row, table);
    relink_rows_after_read(cells, columns.length.position, last_blank_row);
}

}  // namespace

void Tf_main_window::fill_parts_grid()
{
    if (parts_grid == nullptr || g_project == nullptr) return;
    parts_grid->clear_cells(parts_columns());
    parts_grid->fill_from_table(g_project->parts, parts_columns());
    apply_parts_column_widths();
    g_parts_grid_edited = false;
    update_parts_file_status();
}

void Tf_main_window::fill_stock_grid()
{
    if (stock_grid == nullptr || g_project == nullptr) return;
    stock_grid->clear_cells(stock_columns());
    stock_grid->fill_from_table(g_project->stock, stock_columns());
    apply_stock_column_widths();
    g_stock_grid_edited = false;
}

void Tf_main_window::read_parts_grid()
{
    if (!g_parts_grid_edited) return;
    if (parts_grid != nullptr && g_project != nullptr) {
        wxBusyCursor busy;
        read_back(g_project->parts, *parts_grid, parts_columns());
    }
    g_parts_grid_edited = false;
    update_parts_file_status();
}

void Tf_main_window::read_stock_grid()
{
    if (!g_stock_grid_edited) return;
    if (stock_grid != nullptr && g_project != nullptr) {
        wxBusyCursor busy;
        read_back(g_project->stock, *stock_grid, stock_columns());
    }
    g_stock_grid_edited = false;
}

void Tf_main_window::apply_parts_column_widths()
{
    if (parts_grid != nullptr) parts_grid->apply_column_widths(parts_columns());
}

void Tf_main_window::apply_stock_column_widths()
{
    if (stock_grid != nullptr) stock_grid->apply_column_widths(stock_columns());
}

void Tf_main_window::refresh_grid_column_labels()
{
    if (parts_grid != nullptr) parts_grid->set_column_labels(parts_columns());
    if (stock_grid != nullptr) stock_grid->set_column_labels(stock_columns());
}

void Tf_main_window::grey_disabled_parts()
{
    if (parts_grid == nullptr) return;
    wxBusyCursor busy;
    wxGridUpdateLocker batch(parts_grid);
    t_wx_grid_cells cells(*parts_grid);
    grey_disabled_rows(cells, parts_columns());
}

// The grid is read into a table of its own: the project's parts stay as they are.
void Tf_main_window::mark_unplaced_parts()
{
    if (parts_grid == nullptr || g_project == nullptr) return;
    wxBusyCursor busy;
    t_parts_table parts;
    int last_blank_row = -1;
    read_grid(parts, *parts_grid, parts_columns(), last_blank_row, g_project->parts);
    const std::vector<std::int64_t> unplaced =
        unplaced_quantities(parts, g_project->bars, g_project->sheets_2d, g_project->sheets_any);
    wxGridUpdateLocker batch(parts_grid);
    t_wx_grid_cells cells(*parts_grid);
    mark_unplaced_rows(cells, parts_columns(), unplaced);
}
