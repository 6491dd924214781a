#pragma once

// The result records of the linear engine: one cut bar with its pieces in cutting order, and a
// whole solution with its maps and totals. Every strategy produces a solution; the run keeps the
// best one by `is_better` and delivers it.

#include <vector>

// One piece on a bar: the turnings the single-bar solver chose, and the piece's engine index.
struct t_linear_engine_bar_entry {
    bool turned_x = false;
    bool turned_y = false;
    bool turned_z = false;
    int piece = -1;

    bool operator==(const t_linear_engine_bar_entry&) const = default;
};

struct t_linear_engine_bar {
    // Pieces in cutting order from the bar's start; the bar's piece count is entries.size().
    std::vector<t_linear_engine_bar_entry> entries;
    int stock_index = 0;
    int bar_length = 0;
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    int placed_length = 0;
    double remainder = 0.0;
    double remainder_start_angle = 90.0;
    double remainder_end_angle = 90.0;
    double cost = 0.0;
    double value = 0.0;
    double last_cut = 0.0;
    // Material of the bar not in pieces (bar length less the pieces, overlaps of angled ends counted
    // once); 0 in bars built by first fit, best fit and the value search.
    double tail_length = 0.0;
    int pattern_id = -1;
    // Start and end of each entry along the bottom and the top edge of the profile, from the bar's
    // start; filled once a run has its final solution (empty before).
    std::vector<double> start_bottom_x;
    std::vector<double> end_bottom_x;
    std::vector<double> start_top_x;
    std::vector<double> end_top_x;

    int piece_count() const { return static_cast<int>(entries.size()); }

    // Empties the bar but keeps its end angles and remainder angles.
    void clear();

    bool operator==(const t_linear_engine_bar&) const = default;
};

struct t_linear_engine_solution {
    int placed_length = 0;
    int used_length = 0;
    int bars_with_remainder = 0;
    // Indexed by piece index: the stock index of the bar holding the piece, -1 when unplaced.
    std::vector<int> piece_to_stock;
    // Indexed by stock index: the position of that entry's bar in `bars`, -1 when unused.
    std::vector<int> stock_to_bar;
    int stock_list_count = 0;
    int piece_list_count = 0;
    // Sizes `reset` gives the two maps.
    int stock_count = 0;
    int piece_count = 0;
    double total_remainder = 0.0;
    double total_cost = 0.0;
    double total_value = 0.0;
    double total_waste = 0.0;
    // In delivery order.
    std::vector<t_linear_engine_bar> bars;

    void set_counts(int stock_list, int piece_list, int stocks, int pieces);
    // Deletes every bar, sizes both maps from the counts and fills them with -1, zeroes the totals.
    void reset();
    // Deletes every bar, frees both maps, zeroes the totals.
    void clear();
    // Moves the bars of `other` to the end of this one, renumbering their pattern ids and merging
    // the maps and totals; `other` keeps no bar.
    void append(t_linear_engine_solution& other);
    // True when this solution should replace `other` for the given optimization type.
    bool is_better(const t_linear_engine_solution& other, int optimization_type, double tolerance) const;

    int bar_count() const { return static_cast<int>(bars.size()); }
    double largest_remainder() const;

    bool operator==(const t_linear_engine_solution&) const = default;
};
