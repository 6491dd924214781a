#pragma once

// The stock grid as text: its nine columns Length, Width, Quantity, Material, Texture, Label,
// Price, Priority and Enabled, each at the position of its entry in the stock column layout; rows
// to stock records and back, the cleaning of a pasted block and the check before a run. Blank rows,
// grain marks, the Enabled text and the rows' links to their records work as in the parts grid.
// The grid has no trim columns: a row keeps the trims of the record it is linked to, a new row has
// none.

#include "columns/parts_stock_columns.h"
#include "model/stock_table.h"
#include "tables/grid_rows.h"

// Writes the fields the grid shows of a filled row into the record, read as the parts grid reads its
// rows; an empty Price is 0 and any other its leading decimal number (0 when that is not finite), an
// empty Priority 0. Every other field, the trims among them, keeps its value.
void read_stock_grid_row(const t_grid_cells& grid, int row, const t_column_layout_stock& columns,
                         t_stock_record& stock);

// Writes the record into an existing row, every text of it at once (a column the record has no text
// for is emptied); the price with the fewest decimals that show it.
void write_stock_grid_row(t_grid_cells& grid, const t_stock_record& stock, const t_column_layout_stock& columns,
                          int row);

// As for the parts: the table from the filled rows, each from the record of `linked` its row is
// linked to or a new rectangle, last_blank_row the last blank row lying above a filled row.
void read_grid(t_stock_table& table, const t_grid_cells& grid, const t_column_layout_stock& columns,
               int& last_blank_row, const t_stock_table& linked);
void fill_from_table(t_grid_cells& grid, const t_stock_table& table, const t_column_layout_stock& columns,
                     t_progress* progress = nullptr);

// Empties every cell, keeping the rows: normal text color and "1" in Enabled, no links.
void clear_stock_cells(t_grid_cells& grid, const t_column_layout_stock& columns);

// Cleans a pasted block, its hidden columns left as they are: Enabled and Texture as in the parts
// grid; every other text is trimmed and emptied without a word when check_stock_cell refuses it.
void normalize_stock_block(t_grid_cells& grid, const t_column_layout_stock& columns, t_cell_block block, int k,
                           const t_refusal_sink& refused);

// The check before a run: every filled row's cells but Enabled and Texture, strictly.
t_cell_failure check_all_stock_cells(const t_grid_cells& grid, const t_column_layout_stock& columns, int k);
