#pragma once

// One cut bar of a linear solution: the stock bar, the pieces cut from it in order along the bar,
// the leftover and losses, and how many identical bars follow the pattern.

#include "model/four_sides.h"
#include "model/mixed_number.h"
#include "model/owning_list.h"

#include <cstdint>
#include <string>
#include <vector>

struct t_bar_piece {
    t_mixed_number length;
    std::wstring label;
    double original_a1 = 90.0; // end angles as demanded
    double original_a2 = 90.0;
    double a1 = 90.0; // end angles as cut, after any turn
    double a2 = 90.0;
    std::uint8_t rotated_ox = 0;
    std::uint8_t rotated_oy = 0;
    std::uint8_t rotated_oz = 0;
    std::wstring customer;
    std::int32_t priority = 0;
    std::int32_t id = -1; // row index of the part
    std::int32_t color = 0xFFFFFF;
    // Where the piece starts and ends along the bottom and the top edge (they differ for angled
    // ends).
    t_mixed_number start_bottom_x;
    t_mixed_number end_bottom_x;
    t_mixed_number start_top_x;
    t_mixed_number end_top_x;
    double price = 0.0;
    t_mixed_number mass;
    t_mixed_number area;
};

struct t_bar_result {
    t_mixed_number size_of_parts; // length taken by the pieces
    t_mixed_number waste;         // leftover length
    double waste_a1 = 0.0;        // end angles of the leftover
    double waste_a2 = 0.0;
    std::vector<t_bar_piece> pieces;
    t_mixed_number garbage_waste; // lost, cannot be reused
    std::int32_t quantity = 0;    // identical bars cut by this pattern
    std::uint8_t applied_to_stock = 0;
    t_mixed_number length; // of the stock bar, trims included
    double a1 = 90.0;
    double a2 = 90.0;
    t_mixed_number width;
    std::wstring material;
    std::wstring label;
    std::int32_t priority = 0;
    t_four_sides trim;
    double solution_cost = 0.0;
    double bar_price = 0.0;
    t_mixed_number mass;
    t_mixed_number area;
    std::int32_t id = -1; // row index of the stock bar

    std::uint32_t num_pieces() const { return static_cast<std::uint32_t>(pieces.size()); }
    // Drops the pieces; size_of_parts zero, label empty.
    void clear();
    // The merge equality: the same stock row and bar, and the same pieces in the same order.
    // Leftovers, costs, colors and positions are not compared.
    bool same_bar(const t_bar_result& other) const;
};

struct t_list_of_bars : t_owning_list<t_bar_result> {
    void clear() { items.clear(); }
};
