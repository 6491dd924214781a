#pragma once

// Rebuilds the parts or the stock table from the chosen rows of an imported delimited text file,
// reading each field from the file column that the column map gives it (-1: not imported).

#include "columns/parts_stock_columns.h"
#include "files/import_cell_table.h"
#include "model/parts_table.h"
#include "model/progress.h"
#include "model/stock_table.h"

#include <cstddef>
#include <cstdint>
#include <span>

// A large import's rows are taken a block at a time, the blocks shared out to a few threads (the
// calling thread among them): the texts of a million rows take their conversions and allocations on
// as many processors. A file of one block stays on the calling thread.
inline constexpr std::size_t k_import_block_rows = 4096;
// The threads for that many blocks: no more than the blocks, the processors or eight.
int import_threads(std::size_t blocks);

// selected_rows holds one flag per row of cells (non-zero: import it); rows without a flag are not
// imported. Numbers are read under the "C" locale when decimal_separator is '.', else under the
// user's. Records are numbered from 0; a table that receives records counts as not saved. Progress
// counts the records filled.
void fill_from_import(t_parts_table& table, const t_dov_data& cells, std::span<const std::uint8_t> selected_rows,
                      const t_column_layout_parts& columns, char decimal_separator, t_progress* progress = nullptr);

// The stock twin; the four trims come from their own columns.
void fill_from_import(t_stock_table& table, const t_dov_data& cells, std::span<const std::uint8_t> selected_rows,
                      const t_column_layout_stock& columns, char decimal_separator, t_progress* progress = nullptr);
