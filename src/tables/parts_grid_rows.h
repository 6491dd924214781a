#pragma once

// The parts grid as text: its nine columns Length, Width, Quantity, Material, Texture, Label,
// Customer, Color (the part color is the cell's background) and Enabled, each at the position of
// its entry in the parts column layout; rows to part records and back, the cleaning of a pasted
// block, the sort by a column and the check before a run.

#include "columns/parts_stock_columns.h"
#include "model/part_sorting.h"
#include "model/parts_table.h"
#include "tables/grid_rows.h"

// Writes the fields the grid shows of a filled row into the record, every text read without its
// trailing white space; every other field keeps its value, and a Texture of no grain keeps a grain
// that was never set (read_grain_mark). An empty Width is zero, an empty Quantity
// 1 and any other its leading integer (0 when it has none); a Length or Width that does not parse
// keeps what the parser read, but never a number that is not finite.
void read_part_grid_row(const t_grid_cells& grid, int row, const t_column_layout_parts& columns, t_part_record& part);

// Writes the record into an existing row, every text of it at once (a column the record has no text
// for is emptied); the Enabled text ("1" or empty) also sets the row's text color, normal or
// disabled.
void write_part_grid_row(t_grid_cells& grid, const t_part_record& part, const t_column_layout_parts& columns, int row);

// Rebuilds the table from the filled rows (record k from the k-th, with id k), each from the record
// of `linked` its row is linked to, or a new rectangle, with the fields the grid shows read from the
// row; last_blank_row gets the last blank row lying above a filled row, -1 when none does.
void read_grid(t_parts_table& table, const t_grid_cells& grid, const t_column_layout_parts& columns,
               int& last_blank_row, const t_parts_table& linked);

// Writes record i into row i, linked to it, appending rows where the grid has too few; rows below the
// last record are left as they are (callers clear the grid first).
void fill_from_table(t_grid_cells& grid, const t_parts_table& table, const t_column_layout_parts& columns,
                     t_progress* progress = nullptr);

// Empties every cell, keeping the rows: normal text color, "1" in Enabled, a white Color cell, no
// links.
void clear_part_cells(t_grid_cells& grid, const t_column_layout_parts& columns);

// Writes record `record` of the table the rows are linked to into the first blank row, or into a
// row appended when there is none, and links the row to it; returns the row.
int put_part_in_free_row(t_grid_cells& grid, const t_parts_table& parts, std::size_t record,
                         const t_column_layout_parts& columns);

// Cleans a pasted block (k: the exponent of the finest fraction, 1/2^k), its hidden columns left as
// they are. Enabled and Texture as
// normalize_enabled_cell and normalize_texture_cell say; a Color text must be an integer of zero or
// more, which becomes the cell's background (0xBBGGRR), an empty one makes it white and a refused
// one shows its reason and is emptied; every other text is trimmed and emptied without a word when
// check_parts_cell refuses it.
void normalize_part_block(t_grid_cells& grid, const t_column_layout_parts& columns, t_cell_block block, int k,
                          const t_refusal_sink& refused);

// The comparator of a sortable column (Length, Width, Quantity, Label, Material, Customer), null for
// any other.
t_part_comparator part_comparator_for_column(const t_column_layout_parts& columns, int column,
                                             t_sort_direction direction);

// Sorts the filled rows by the column, stably, and writes them back from the top in that order with
// the blank rows gone and every cell as write_part_grid_row shows it, each row keeping its link; a
// column that has no comparator only does the writing back. A grid without filled rows is left alone. Returns whether it sorted.
bool sort_part_rows(t_grid_cells& grid, const t_column_layout_parts& columns, int column, t_sort_direction direction);

// The check before a run: every filled row's cells but Enabled, Texture and Color, strictly.
t_cell_failure check_all_part_cells(const t_grid_cells& grid, const t_column_layout_parts& columns, int k);
