#include "windows/main/parts_grid.h"

#include "tables/parts_grid_rows.h"

t_parts_grid::t_parts_grid(wxWindow* parent) : t_data_grid(parent) {}

t_parts_grid::~t_parts_grid() = default;

void t_parts_grid::setup(const t_column_layout_parts& columns)
{
    SetWindowVariant(wxWINDOW_VARIANT_LARGE);
    build(columns.column_count(), columns.grain.position, columns.use_it.position, columns.color.position);
}

void t_parts_grid::set_column_labels(const t_column_layout_parts& columns)
{
    set_labels(columns);
}

void t_parts_grid::apply_column_widths(const t_column_layout_parts& columns)
{
    apply_widths({&columns.length, &columns.width, &columns.quantity, &columns.material, &columns.color,
                  &columns.label, &columns.customer, &columns.grain, &columns.use_it});
}

void t_parts_grid::normalize_block(const t_column_layout_parts& columns, const t_cell_block& block, int k)
{
    t_wx_grid_cells cells(*this);
    normalize_part_block(cells, columns, block, k, show_refusal);
}

void t_parts_grid::clear_cells(const t_column_layout_parts& columns)
{
    wxGridUpdateLocker batch(this);
    t_wx_grid_cells cells(*this);
    clear_part_cells(cells, columns);
}

void t_parts_grid::write_row(const t_part_record& part, const t_column_layout_parts& columns, int row)
{
    t_wx_grid_cells cells(*this);
    write_part_grid_row(cells, part, columns, row);
}

void t_parts_grid::fill_from_table(const t_parts_table& table, const t_column_layout_parts& columns)
{
    wxGridUpdateLocker batch(this);
    t_wx_grid_cells cells(*this);
    ::fill_from_table(cells, table, columns);
}

int t_parts_grid::put_part_in_free_row(const t_parts_table& parts, std::size_t record,
                                       const t_column_layout_parts& columns)
{
    t_wx_grid_cells cells(*this);
    return ::put_part_in_free_row(cells, parts, record, columns);
}

void t_parts_grid::sort_by_column(const t_column_layout_parts& columns, int column, int direction)
{
    const bool ascending = direction == -4;
    wxGridUpdateLocker batch(this);
    t_wx_grid_cells cells(*this);
    if (sort_part_rows(cells, columns, column, ascending)) SetSortingColumn(column, ascending);
}

t_cell_failure t_parts_grid::check_all_cells(const t_column_layout_parts& columns, int k) const
{
    return check_all_part_cells(t_wx_grid_cells(*this), columns, k);
}

void read_grid(t_parts_table& table, const t_parts_grid& grid, const t_column_layout_parts& columns,
               int& last_blank_row, const t_parts_table& linked)
{
    read_grid(table, t_wx_grid_cells(grid), columns, last_blank_row, linked);
}
