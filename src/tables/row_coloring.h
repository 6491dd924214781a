#pragma once

// The text colors of the parts grid's rows: grey for disabled parts, red for the parts that the
// current solution left pieces of unplaced. The Color column keeps its background in both.

#include "columns/parts_stock_columns.h"
#include "model/any_sheet_result.h"
#include "model/bar_result.h"
#include "model/parts_table.h"
#include "model/sheet_result.h"
#include "tables/grid_cells.h"

#include <cstdint>
#include <vector>

// Every row but its Color cell: the disabled color when its Enabled text is empty or "0" after
// trimming, else the normal one.
void grey_disabled_rows(t_grid_cells& grid, const t_column_layout_parts& columns);

// For each part of the table, its quantity less the pieces of it that the results placed, every
// piece counted as often as its layout repeats. A piece naming no part of the table is skipped.
std::vector<std::int64_t> unplaced_quantities(const t_parts_table& parts, const t_list_of_bars& bars,
                                              const t_list_of_sheets_2d& sheets,
                                              const t_list_of_sheets_any& free_shape_sheets);

// Paints red every cell but the Color cell of the row of each part with a quantity left (above or
// below zero); record k lives in the k-th filled row.
void mark_unplaced_rows(t_grid_cells& grid, const t_column_layout_parts& columns,
                        const std::vector<std::int64_t>& unplaced);
