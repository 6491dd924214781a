#pragma once

// The parts grid of the data side (table_grid.h), with what only the parts do: the sort by a column
// and a part put into a free row.

#include "model/part_sorting.h"
#include "windows/main/table_grid.h"

class t_parts_grid : public t_table_grid<t_column_layout_parts> {
public:
    using t_table_grid::t_table_grid;

    // The row record `record` of the parts was written into and linked to: the first blank one, or
    // one appended.
    int put_part_in_free_row(const t_parts_table& parts, std::size_t record, const t_column_layout_parts& columns);
    // The sorted column shows the sort indicator.
    void sort_by_column(const t_column_layout_parts& columns, int column, t_sort_direction direction);
};
