#pragma once

// One proposal for filling one sheet: an order of the parts offered for it, the variants each part
// may take in the first placement pass, and a placement strategy; after evaluation it holds the
// placements and the score that candidates are compared by.

#include <cstdint>
#include <vector>

#include "engines/free_shape/free_shape_input.h"
#include "engines/free_shape/free_shape_result.h"

// Where the last successful search of one variant decomposition ended (band -1: none yet).
struct t_fit_cache_entry {
    int32_t x = -1;
    int32_t band = -1;
};
using t_fit_cache = std::vector<t_fit_cache_entry>;

inline constexpr uint8_t strategy_lowest = 0;
inline constexpr uint8_t strategy_smallest_envelope = 1;

struct t_free_shape_candidate {
    uint8_t strategy = strategy_lowest;
    uint8_t evaluated = 0;
    int32_t part_count = 0;
    std::vector<int32_t> order;  // positions in the sheet's part list
    std::vector<t_free_shape_placed_part> placed;
    int32_t placed_count = 0;
    // Per part (position in the sheet's part list): one byte per variant, 1 = tried in the first pass.
    std::vector<std::vector<uint8_t>> choices;
    double placed_area = 0;
    t_envelope envelope;
    double tolerance = 1e-6;

    // Order 0..n-1, n empty placements, a choice array per part of the sheet's list.
    void setup(const std::vector<t_free_shape_part>& parts, const std::vector<int32_t>& sheet_parts,
               double precision);
    // 1 when this candidate is better, -1 when worse, 0 when equal: more placed area, then a lower
    // top, then a smaller right edge.
    int compare(const t_free_shape_candidate& other) const;
    bool better_than(const t_free_shape_candidate& other) const { return compare(other) > 0; }
    // The same strategy, choices and order: evaluating either places exactly the same.
    bool same_proposal(const t_free_shape_candidate& other) const;
};
