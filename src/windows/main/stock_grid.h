#pragma once

// The stock grid of the data side, the parts grid's twin: nine text columns at the positions of the
// stock column layout (g_interface_layout.columns.stock), Enabled as a check box, no Color column
// and no sort. The rules of its rows live in src/tables/stock_grid_rows.h.

#include "columns/parts_stock_columns.h"
#include "model/stock_table.h"
#include "tables/grid_rows.h"
#include "windows/main/data_grid.h"

class t_stock_grid : public t_data_grid {
public:
    explicit t_stock_grid(wxWindow* parent);
    ~t_stock_grid() override;

    void setup(const t_column_layout_stock& columns);
    void set_column_labels(const t_column_layout_stock& columns);
    void apply_column_widths(const t_column_layout_stock& columns);
    // Each refused Enabled or Texture value shows its own box.
    void normalize_block(const t_column_layout_stock& columns, const t_cell_block& block, int k);
    void clear_cells(const t_column_layout_stock& columns);
    void write_row(const t_stock_record& stock, const t_column_layout_stock& columns, int row);
    // Also sizes every row to its contents.
    void fill_from_table(const t_stock_table& table, const t_column_layout_stock& columns);
    // The check of the stock before a run; code 0 when every filled row passes.
    t_cell_failure check_all_cells(const t_column_layout_stock& columns, int k) const;
};

void read_grid(t_stock_table& table, const t_stock_grid& grid, const t_column_layout_stock& columns,
               int& last_blank_row, const t_stock_table& linked);
