#pragma once

// Where the pattern method plugs into the run driver: classes of equal pieces and equal bars, bar
// counts per cutting pattern, whole bars cut, the rest left to an ordinary strategy.

#include "engines/linear/linear_engine.h"

#include <cstdint>
#include <vector>

// Whether the driver's schedule runs the two variants (it skips both when false).
bool pattern_method_available();

// Fills the (already reset) working solution for straight pieces; `stocks` is order A of one class.
void pattern_method_straight(t_linear_engine_solution& solution, const t_linear_piece_list& pieces,
                             const t_linear_stock_list& stocks, int kerf, std::uint32_t level, int waste_less,
                             int waste_greater, t_linear_engine_context& context);

// The same for angled pieces, taking its patterns from the bars earlier strategies of the same call
// produced; it takes over every pool bar and leaves the pool empty.
void pattern_method_angled(t_linear_engine_solution& solution, const t_linear_piece_list& pieces,
                           const t_linear_stock_list& stocks, int kerf, std::uint32_t level, int waste_less,
                           int waste_greater, t_linear_engine_context& context,
                           std::vector<t_linear_engine_bar>& pool);
