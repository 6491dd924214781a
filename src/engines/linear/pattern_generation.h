#pragma once

// Bar counts for the pattern method when the exact method is not used or gives up: either the
// limited enumeration over the patterns already enumerated, or the LP over a few seed patterns grown
// by column generation (after each solve, add a pattern whose value at the dual prices exceeds the
// cost of its bar). The counts left in bar_count may be fractional.

#include <cstddef>
#include <utility>
#include <vector>

#include "engines/linear/cutting_patterns.h"

// Most patterns the column generation adds to the list.
constexpr int max_priced_patterns = 300;

// The knapsack pricing's tables (values, last classes, reached positions and the lengths they stand
// for) stay within this many bytes, like the exact fill of a bar; a longer stock class is priced on a
// coarser grid of lengths.
constexpr std::size_t knapsack_memory_limit = 256u * 1024u * 1024u;

// waste_less, waste_greater: the waste rules (0 = no rule). On return every pattern of list has its
// bar_count (0.0 for the patterns not used).
void solve_patterns_by_lp(const std::vector<t_pattern_piece_class>& pieces,
                          const std::vector<t_pattern_stock_class>& stocks, std::vector<t_cutting_pattern>& list,
                          unsigned level, int waste_less, int waste_greater, int kerf);

// One seed per piece class that fits some stock class under the seed rule for the waste.
void seed_patterns(const std::vector<t_pattern_piece_class>& pieces, const std::vector<t_pattern_stock_class>& stocks,
                   std::vector<t_cutting_pattern>& list, int waste_less, int waste_greater);

// A greedy pattern for stock class s into work (its value at the duals into value and work's
// dual_value); true when its value exceeds the bar's cost by more than 1e-6.
bool price_pattern_greedy(const std::vector<double>& duals, const std::vector<t_pattern_piece_class>& pieces,
                          const t_pattern_stock_class& stock, t_cutting_pattern& work, double& value);

// The most valuable pattern for stock class s by dynamic programming over its length; true (with the
// pattern in work and its value in value) when it beats the bar's cost by more than 1e-5.
bool price_pattern_knapsack(const std::vector<double>& duals, const std::vector<t_pattern_piece_class>& pieces,
                            const t_pattern_stock_class& stock, t_cutting_pattern& work, double& value,
                            int waste_less, int waste_greater, int kerf);

// Sorts (ratio, class index) pairs from first to last inclusive: ratio descending, ratios within
// 1e-10 by class index ascending.
void sort_by_ratio(std::vector<std::pair<double, int>>& pairs, int first, int last);
