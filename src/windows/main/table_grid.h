#pragma once

// One grid of the data side, for the parts and for the stock: nine text columns at the positions of
// the table's column layout (g_interface_layout.columns.parts or .stock), Enabled as a check box,
// and for the parts the part color as the Color cell's background. The rules of the rows live in
// src/tables/parts_grid_rows.h and stock_grid_rows.h; these are their calls on the toolkit's grid,
// bulk changes inside one grid batch. What differs between the two tables is in t_grid_rules.

#include "columns/parts_stock_columns.h"
#include "model/parts_table.h"
#include "model/stock_table.h"
#include "tables/grid_rows.h"
#include "windows/main/data_grid.h"

#include <array>

// What the two grids do differently, by their column layout.
template <class t_layout>
struct t_grid_rules;

template <>
struct t_grid_rules<t_column_layout_parts> {
    using t_table = t_parts_table;
    // The parts are shown in the large window variant; the stock rows are sized to their texts.
    static constexpr bool large_font = true;
    static constexpr bool rows_sized_to_texts = false;
    // The nine columns the grid shows.
    static constexpr std::array<t_column_entry t_column_layout_parts::*, 9> shown = {
        &t_column_layout_parts::length,   &t_column_layout_parts::width, &t_column_layout_parts::quantity,
        &t_column_layout_parts::material, &t_column_layout_parts::color, &t_column_layout_parts::label,
        &t_column_layout_parts::customer, &t_column_layout_parts::grain, &t_column_layout_parts::use_it};
    static int color_column(const t_column_layout_parts& columns) { return columns.color.position; }
};

template <>
struct t_grid_rules<t_column_layout_stock> {
    using t_table = t_stock_table;
    static constexpr bool large_font = false;
    static constexpr bool rows_sized_to_texts = true;
    static constexpr std::array<t_column_entry t_column_layout_stock::*, 9> shown = {
        &t_column_layout_stock::length,   &t_column_layout_stock::width, &t_column_layout_stock::quantity,
        &t_column_layout_stock::grain,    &t_column_layout_stock::priority, &t_column_layout_stock::price,
        &t_column_layout_stock::use_it,   &t_column_layout_stock::label, &t_column_layout_stock::material};
    static int color_column(const t_column_layout_stock&) { return -1; }
};

template <class t_layout>
class t_table_grid : public t_data_grid {
public:
    using t_rules = t_grid_rules<t_layout>;
    using t_table = typename t_rules::t_table;

    explicit t_table_grid(wxWindow* parent) : t_data_grid(parent) {}

    // Once, right after construction: rows, columns and their editors.
    void setup(const t_layout& columns);
    // The captions of the columns in the current language.
    void set_column_labels(const t_layout& columns) { set_labels(columns); }
    // The stored widths of the nine columns, or where none was kept the width of their caption and
    // texts (column_widths.h); 0 hides a column. A width from 1 to 29 lies below the grid's
    // minimum and leaves the column as it is.
    void apply_column_widths(const t_layout& columns);
    // Cleans the block just pasted (k = fraction precision setting + 1); each refused Enabled, Color
    // or Texture value shows its own box.
    void normalize_block(const t_layout& columns, const t_cell_block& block, int k);
    void clear_cells(const t_layout& columns);
    // Writes every record, adding rows as needed (the stock grid also sizes every row to its
    // contents); progress counts the records written.
    void fill_from_table(const t_table& table, const t_layout& columns, t_progress* progress = nullptr);
    // The check before a run; code 0 when every filled row passes.
    t_cell_failure check_all_cells(const t_layout& columns, int k) const;
};

// Rebuilds the table from the filled rows, each from the record of `linked` its row is linked to;
// last_blank_row as the table rules give it.
void read_grid(t_parts_table& table, const t_table_grid<t_column_layout_parts>& grid,
               const t_column_layout_parts& columns, int& last_blank_row, const t_parts_table& linked);
void read_grid(t_stock_table& table, const t_table_grid<t_column_layout_stock>& grid,
               const t_column_layout_stock& columns, int& last_blank_row, const t_stock_table& linked);

extern template class t_table_grid<t_column_layout_parts>;
extern template class t_table_grid<t_column_layout_stock>;
