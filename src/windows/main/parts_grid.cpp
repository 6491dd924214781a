#include "windows/main/parts_grid.h"

#include "tables/parts_grid_rows.h"

int t_parts_grid::put_part_in_free_row(const t_parts_table& parts, std::size_t record,
                                       const t_column_layout_parts& columns)
{
    t_wx_grid_cells cells(*this);
    return ::put_part_in_free_row(cells, parts, record, columns);
}

void t_parts_grid::sort_by_column(const t_column_layout_parts& columns, int column, t_sort_direction direction)
{
    wxGridUpdateLocker batch(this);
    t_wx_grid_cells cells(*this);
    if (sort_part_rows(cells, columns, column, direction))
        SetSortingColumn(column, direction == t_sort_direction::ascending);
}
