#pragma once

// Rebuilds the parts or the stock table from the chosen rows of an imported delimited text file,
// reading each field from the file column that the column map gives it (-1: not imported).

#include "columns/parts_stock_columns.h"
#include "files/import_cell_table.h"
#include "model/parts_table.h"
#include "model/progress.h"
#include "model/stock_table.h"

#include <cstdint>
#include <span>

// selected_rows holds one flag per row of cells (non-zero: import it); rows without a flag are not
// imported. Numbers are read under the "C" locale when decimal_separator is '.', else under the
// user's. Records are numbered from 0; a table that receives records counts as not saved. Progress
// counts the records filled.
void fill_from_import(t_parts_table& table, const t_dov_data& cells, std::span<const std::uint8_t> selected_rows,
                      const t_column_layout_parts& columns, char decimal_separator, t_progress* progress = nullptr);

// The stock twin; the four trims come from their own columns.
void fill_from_import(t_stock_table& table, const t_dov_data& cells, std::span<const std::uint8_t> selected_rows,
                      const t_column_layout_stock& columns, char decimal_separator, t_progress* progress = nullptr);
