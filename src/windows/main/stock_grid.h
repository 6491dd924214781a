#pragma once

// The stock grid of the data side (table_grid.h): no Color column and no sort.

#include "windows/main/table_grid.h"

class t_stock_grid : public t_table_grid<t_column_layout_stock> {
public:
    using t_table_grid::t_table_grid;
};
