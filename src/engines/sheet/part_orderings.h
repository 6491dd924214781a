#pragma once

#include <cstdint>
#include <vector>

#include "engines/sheet/sheet_random.h"
#include "engines/sheet/sheet_records.h"

// The fixed orders of candidate parts the searches start from, and the random shuffle of runs of
// identical parts. An order holds indexes into the part array; the part array itself never moves.
// Every sort puts parts that fit fewer sheets first.

// The larger area first (within 0.001), on order[lo..hi].
void sort_parts_by_area(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                        const std::vector<uint8_t>& rotation, int lo, int hi);
void sort_parts_by_long_side(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                             const std::vector<uint8_t>& rotation, int lo, int hi);
void sort_parts_by_short_side(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                              const std::vector<uint8_t>& rotation, int lo, int hi);

// Runs of identical parts, the largest total area first.
void order_groups_by_area(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                          const std::vector<uint8_t>& rotation, int n);
// Runs of identical parts, the longest run first, then the largest total area.
void order_groups_by_count(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                           const std::vector<uint8_t>& rotation, int n);
// Runs of identical parts in a random order: g(g - 1) / 2 random neighbour exchanges of the g runs,
// or for many runs (beyond k_exchanged_group_limit) a draw of the same spread from 4g numbers.
constexpr int k_exchanged_group_limit = 500;
void shuffle_groups(const std::vector<t_solver_part>& parts, std::vector<int>& order, int n,
                    t_random_state& random);
// How many draws shuffle_groups takes for these parts.
uint64_t shuffle_draws(const std::vector<t_solver_part>& parts, int n);

// Fixed order number `rule` on order[0..n-1]: 0 by area, 1 runs by count, 2 runs by area, 3 by long
// side, 4 by short side. Any other number leaves the order as it is and returns false.
bool apply_fixed_order(int rule, const std::vector<t_solver_part>& parts, std::vector<int>& order,
                       const std::vector<uint8_t>& rotation, int n);
