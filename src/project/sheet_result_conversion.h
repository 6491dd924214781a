#pragma once

// The layouts of one sheet-engine run, turned into sheet results in the user's units: the board,
// the pieces with their edge bands and grinding, the offcuts, the cuts, prices, sizes rounded to
// the decimals of the scaling, fractions when the input held fractions, the trims put back when
// they were taken off before the run, and the scrap area. Identical layouts merge into one result
// with a repeat count.

#include "engines/sheet/sheet_engine.h"
#include "model/parts_table.h"
#include "model/sheet_result.h"
#include "model/stock_table.h"
#include "project/technical_parameters.h"

#include <cstdint>

// What one engine run delivered.
struct t_sheet_run_counts {
    std::int32_t layouts = 0;
    std::int32_t placed = 0;
};

// The scaling of the run: its factor and its power of ten (the decimals sizes are rounded to).
struct t_sheet_scaling {
    double scale = 1.0;
    std::int32_t digits = 0;
    std::int32_t first_fraction_index = -100; // results become fractions when it is not -100
};

// Converts every layout of the idle engine's solution into `sheets`. The board's stock id and every
// part tag are rows of the full tables; one that names no row gives empty texts, zero trims and
// zero prices. The board's material is the caller's to set.
t_sheet_run_counts convert_result_layouts(t_sheet_engine& engine, t_list_of_sheets_2d& sheets,
                                          const t_parts_table& parts, const t_stock_table& stock,
                                          const t_sheet_scaling& scaling, const t_technical_parameters& technical);

// The price of an area of a layout by the run's rule: per unit of area (price_per_what 1) the
// stock price times the area, per sheet the stock price shared out over the board's area.
double price_of_sheet_area(double area, double stock_price, std::int32_t price_per_what, double board_area);

// The trims of an offcut as the run leaves them when the trims stay on the sheet: the board's trim on
// each side where the offcut lies on the board's edge, none elsewhere.
t_four_sides offcut_trims(const t_sheet_board& board, bool on_top, bool on_left, bool on_bottom, bool on_right);

// The board area a layout was priced by: the board, less the trims put back after the run.
double priced_board_area(const t_sheet_result& sheet);

// The cost of a layout's pieces by the run's rule, from its size of parts and its board.
double sheet_solution_cost(const t_sheet_result& sheet, std::int32_t price_per_what);

// The totals of a layout that the statistics and the project file read, from its pieces, offcuts and
// cuts as they now lie: the size of parts (the pieces' areas) and its cost, the waste surface (the
// board less the parts, so parts, reusable offcuts and scrap make up the board), the garbage waste
// (the trim strips and the offcuts with a side below the minimal useful size), the cut length and
// the cut waste (each cut's length, and that times its kerf), and the mass (the pieces' masses).
// A run ends each layout with them, and every hand edit of a layout sets them again.
void update_sheet_totals(t_sheet_result& sheet, const t_technical_parameters& technical);
