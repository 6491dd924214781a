#include "windows/main/stock_grid.h"

#include "tables/stock_grid_rows.h"
#include "windows/virtual_grid_table.h"

t_stock_grid::t_stock_grid(wxWindow* parent) : t_data_grid(parent) {}

t_stock_grid::~t_stock_grid() = default;

void t_stock_grid::setup(const t_column_layout_stock& columns)
{
    build(columns.column_count(), columns.grain.position, columns.use_it.position, -1);
}

void t_stock_grid::set_column_labels(const t_column_layout_stock& columns)
{
    set_labels(columns);
}

void t_stock_grid::apply_column_widths(const t_column_layout_stock& columns)
{
    apply_widths({&columns.length, &columns.width, &columns.quantity, &columns.grain, &columns.priority,
                  &columns.price, &columns.use_it, &columns.label, &columns.material});
}

void t_stock_grid::normalize_block(const t_column_layout_stock& columns, const t_cell_block& block, int k)
{
    t_wx_grid_cells cells(*this);
    normalize_stock_block(cells, columns, block, k, show_refusal);
}

void t_stock_grid::clear_cells(const t_column_layout_stock& columns)
{
    wxGridUpdateLocker batch(this);
    t_wx_grid_cells cells(*this);
    clear_stock_cells(cells, columns);
}

void t_stock_grid::write_row(const t_stock_record& stock, const t_column_layout_stock& columns, int row)
{
    t_wx_grid_cells cells(*this);
    write_stock_grid_row(cells, stock, columns, row);
}

void t_stock_grid::fill_from_table(const t_stock_table& table, const t_column_layout_stock& columns)
{
    wxGridUpdateLocker batch(this);
    t_wx_grid_cells cells(*this);
    ::fill_from_table(cells, table, columns);
    size_rows_to_texts(*this);
}

t_cell_failure t_stock_grid::check_all_cells(const t_column_layout_stock& columns, int k) const
{
    return check_all_stock_cells(t_wx_grid_cells(*this), columns, k);
}

void read_grid(t_stock_table& table, const t_stock_grid& grid, const t_column_layout_stock& columns,
               int& last_blank_row, const t_stock_table& linked)
{
    read_grid(table, t_wx_grid_cells(grid), columns, last_blank_row, linked);
}
