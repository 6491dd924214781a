#pragma once

// The parts grid of the data side: nine text columns at the positions of the parts column layout
// (g_interface_layout.columns.parts), the part colour as the Color cell's background, Enabled as a
// check box. The rules of its rows live in src/tables/parts_grid_rows.h; these are their calls on
// the toolkit's grid, bulk changes inside one grid batch.

#include "columns/parts_stock_columns.h"
#include "model/parts_table.h"
#include "tables/grid_rows.h"
#include "windows/main/data_grid.h"

class t_parts_grid : public t_data_grid {
public:
    explicit t_parts_grid(wxWindow* parent);
    ~t_parts_grid() override;

    // Once, right after construction: rows, columns and their editors, in the large window variant.
    void setup(const t_column_layout_parts& columns);
    // The captions of the columns in the current language.
    void set_column_labels(const t_column_layout_parts& columns);
    // The stored widths of the nine columns, or where none was kept the width of their caption and
    // texts; 0 hides a column.
    void apply_column_widths(const t_column_layout_parts& columns);
    // Cleans the block just pasted (k = fraction precision setting + 1); each refused Enabled, Color
    // or Texture value shows its own box.
    void normalize_block(const t_column_layout_parts& columns, const t_cell_block& block, int k);
    void clear_cells(const t_column_layout_parts& columns);
    void write_row(const t_part_record& part, const t_column_layout_parts& columns, int row);
    void fill_from_table(const t_parts_table& table, const t_column_layout_parts& columns);
    // The row record `record` of the parts was written into and linked to: the first blank one, or
    // one appended.
    int put_part_in_free_row(const t_parts_table& parts, std::size_t record, const t_column_layout_parts& columns);
    // direction: -4 ascending (the sort dialog's answer), anything else descending. The sorted
    // column shows the sort indicator.
    void sort_by_column(const t_column_layout_parts& columns, int column, int direction);
    // The check before a run; code 0 when every filled row passes.
    t_cell_failure check_all_cells(const t_column_layout_parts& columns, int k) const;
};

// Rebuilds the table from the filled rows, each from the record of `linked` its row is linked to;
// last_blank_row as the table rules give it.
void read_grid(t_parts_table& table, const t_parts_grid& grid, const t_column_layout_parts& columns,
               int& last_blank_row, const t_parts_table& linked);
