#include "windows/main/table_grid.h"

#include "tables/parts_grid_rows.h"
#include "tables/stock_grid_rows.h"
#include "windows/column_widths.h"
#include "windows/virtual_grid_table.h"

namespace {

// The table rules under one name for both layouts.
void clear_table_cells(t_grid_cells& cells, const t_column_layout_parts& columns) { clear_part_cells(cells, columns); }
void clear_table_cells(t_grid_cells& cells, const t_column_layout_stock& columns) { clear_stock_cells(cells, columns); }

void normalize_table_block(t_grid_cells& cells, const t_column_layout_parts& columns, const t_cell_block& block, int k)
{
    normalize_part_block(cells, columns, block, k, show_refusal);
}

void normalize_table_block(t_grid_cells& cells, const t_column_layout_stock& columns, const t_cell_block& block, int k)
{
    normalize_stock_block(cells, columns, block, k, show_refusal);
}

t_cell_failure check_all_table_cells(const t_grid_cells& cells, const t_column_layout_parts& columns, int k)
{
    return check_all_part_cells(cells, columns, k);
}

t_cell_failure check_all_table_cells(const t_grid_cells& cells, const t_column_layout_stock& columns, int k)
{
    return check_all_stock_cells(cells, columns, k);
}

}  // namespace

template <class t_layout>
void t_table_grid<t_layout>::setup(const t_layout& columns)
{
    if (t_rules::large_font) SetWindowVariant(wxWINDOW_VARIANT_LARGE);
    build(columns.column_count(), columns.grain.position, columns.use_it.position, t_rules::color_column(columns));
}

template <class t_layout>
void t_table_grid<t_layout>::apply_column_widths(const t_layout& columns)
{
    std::vector<const t_column_entry*> entries;
    for (t_column_entry t_layout::*entry : t_rules::shown) entries.push_back(&(columns.*entry));
    ::apply_column_widths(*this, entries);
}

template <class t_layout>
void t_table_grid<t_layout>::normalize_block(const t_layout& columns, const t_cell_block& block, int k)
{
    t_wx_grid_cells cells(*this);
    normalize_table_block(cells, columns, block, k);
}

template <class t_layout>
void t_table_grid<t_layout>::clear_cells(const t_layout& columns)
{
    wxGridUpdateLocker batch(this);
    t_wx_grid_cells cells(*this);
    clear_table_cells(cells, columns);
}

template <class t_layout>
void t_table_grid<t_layout>::fill_from_table(const t_table& table, const t_layout& columns, t_progress* progress)
{
    wxGridUpdateLocker batch(this);
    t_wx_grid_cells cells(*this);
    ::fill_from_table(cells, table, columns, progress);
    if (t_rules::rows_sized_to_texts) size_rows_to_texts(*this);
}

template <class t_layout>
t_cell_failure t_table_grid<t_layout>::check_all_cells(const t_layout& columns, int k) const
{
    return check_all_table_cells(t_wx_grid_cells(*this), columns, k);
}

void read_grid(t_parts_table& table, const t_table_grid<t_column_layout_parts>& grid,
               const t_column_layout_parts& columns, int& last_blank_row, const t_parts_table& linked)
{
    read_grid(table, t_wx_grid_cells(grid), columns, last_blank_row, linked);
}

void read_grid(t_stock_table& table, const t_table_grid<t_column_layout_stock>& grid,
               const t_column_layout_stock& columns, int& last_blank_row, const t_stock_table& linked)
{
    read_grid(table, t_wx_grid_cells(grid), columns, last_blank_row, linked);
}

template class t_table_grid<t_column_layout_parts>;
template class t_table_grid<t_column_layout_stock>;
