#pragma once

// The single-bar solver: which of the candidate pieces, in which order and turned which way, to cut
// from one bar so that as much of the bar as possible ends up in pieces. Straight jobs go to the
// greedy or the exact fill; angled ones to a small evolutionary search over piece orders, each order
// laid out by the fill variant the rotation permissions select. The found bar (and its copies on
// further equal pieces) goes to the `deliver` callback.

#include "engines/linear/linear_bar_layout.h"
#include "engines/linear/linear_engine.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// function(user_data, argument); the solver never looks into either.
struct t_bar_solver_callback {
    void (*function)(void* user_data, void* argument) = nullptr;
    void* user_data = nullptr;
    void* argument = nullptr;

    void call() const
    {
        if (function != nullptr) function(user_data, argument);
    }
};

// Memo of one pure function of a double: the fills ask for the tangents and cosines of the same few
// angles many thousand times per solve. Results are those of the function itself, bit for bit.
class t_trig_memo {
public:
    template <typename F>
    double get(double x, const F& f)
    {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        const std::size_t slot = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 56);
        if (!filled[slot] || keys[slot] != bits) {
            keys[slot] = bits;
            values[slot] = f(x);
            filled[slot] = true;
        }
        return values[slot];
    }

private:
    std::array<std::uint64_t, 256> keys{};
    std::array<double, 256> values{};
    std::array<bool, 256> filled{};
};

class t_linear_bar_solver {
public:
    // Bars longer than this get the greedy fill, shorter ones the exact fill.
    int exact_length_budget = 200000;
    int placed_count = 0;
    // The bar found by the last solve; piece = position in `pieces`.
    std::vector<t_linear_engine_bar_entry> pattern;
    // The pattern and its repetitions on further equal pieces; valid during `deliver`.
    std::vector<std::vector<t_linear_engine_bar_entry>> pattern_copies;
    bool improved = false;
    // The angled search stops once this is set; true outside a solve.
    bool finished = true;
    double remainder = 0.0;
    double remainder_start_angle = 90.0;
    double remainder_end_angle = 90.0;
    double placed_value = 0.0;
    bool repeat_patterns = true;
    double tail_length = 0.0;
    // The pieces offered for this bar, and for each 1 when placed (during `deliver`: 0 placed in the
    // pattern, k placed in copy k, -1 left over).
    std::vector<t_linear_engine_piece> pieces;
    std::vector<int> use_mark;
    double stock_cost = 0.0;
    // The run's settings, copied whole from the engine before every solve.
    t_linear_settings settings;
    t_linear_engine_stock stock;
    int last_cut = 0;
    t_bar_solver_callback progress;
    t_bar_solver_callback deliver;
    // The run's generator; the solver's own one when no context lends it one.
    t_engine_random* random = &own_random;

    // The solve and the angled search (linear_bar_solver.cpp). Ignored during a solve. n <= 0
    // empties the pieces.
    void set_piece_count(int n);
    void solve();

    // A remainder r is acceptable unless waste_less_equal_to < r < waste_greater_equal_to.
    bool waste_acceptable(double r) const;

    // Lays the first n order positions of `layout` out on a bar of stock.length with the fill
    // variant the rotation permissions select (linear_fill_variants.cpp); returns the entry count
    // and writes the entries (piece = position in `candidates`). least_need, where given, holds
    // least_bar_need of every candidate: a piece that cannot fit in what is left of the bar is then
    // passed over without costing its options, which changes nothing but the time.
    int fill_layout(int n, const std::vector<t_linear_engine_piece>& candidates, t_linear_bar_layout& layout,
                    std::vector<t_linear_engine_bar_entry>& entries,
                    const std::vector<double>* least_need = nullptr) const;

    // The least length of bar a piece can take after another one: its length less the most an
    // angled neighbour can share with it (no end of it leans less than its own flatter end), plus
    // the kerf and an allowance below 0. -infinity where no such bound holds.
    double least_bar_need(const t_linear_engine_piece& piece) const;

    // Positions of every entry of a finished bar along both edges of the profile
    // (linear_cut_positions.cpp).
    void compute_cut_positions(const std::vector<t_linear_engine_piece>& pieces, t_linear_engine_bar& bar) const;

    // Straight fills of the candidate list (linear_straight_fills.cpp, exposed for tests).
    void fill_greedy();
    void fill_exact();

    // The candidates of the last solve and their positions in `pieces`.
    std::vector<t_linear_engine_piece> candidates;
    std::vector<int> candidate_mark;
    std::vector<int> candidate_of;
    std::vector<t_linear_engine_bar_entry> working_entries;

    // Bytes the exact fill's tables hold now (linear_straight_fills.cpp).
    std::size_t exact_table_bytes() const;

private:
    // linear_bar_solver.cpp
    void select_candidates();
    void search_angled();
    void build_pattern_copies();
    // linear_straight_fills.cpp
    bool tables_reached(int position) const;

    t_engine_random own_random;
    // least_bar_need of each candidate during an angled search.
    std::vector<double> least_need;
    mutable t_trig_memo tan_memo;
    mutable t_trig_memo cos_memo;

    // Exact-fill tables. Positions reached are a bitset. The candidate that first reached each is
    // kept in a plain array for bars up to a few million units; beyond, the positions each candidate
    // added stay together (sorted) in reached_positions and are found by binary search, so memory
    // follows what is reached rather than the bar length.
    std::vector<std::uint64_t> reach;
    std::vector<int> reached_by_dense;
    std::vector<int> reached_positions;
    std::vector<int> segment_start;
    std::vector<int> segment_candidate;
    int table_length = -1;
    int reached_by(int position) const;
    void set_reached_by(int position, int candidate);
    void mark_reached(int position, int candidate);
    // The exact fill's phases: the tables emptied for a bar of stock.length with only its start
    // reached; the positions candidate c (of length l, step l and a kerf) reaches from those reached
    // before it, from each of them in turn while they are few, else by shifting the whole bitset
    // (each returns the furthest it adds, 0 for none); the furthest reached end whose waste is
    // acceptable (0 for none); and the pieces that reach `end`, traced back from it, as the bar.
    void clear_exact_tables();
    int reach_with(int c);
    int reach_by_walking(int c, long long l, long long step);
    int reach_by_shifting(int c, long long l, long long step);
    int furthest_acceptable_end(int furthest) const;
    void place_reached(int end);
};

// The solver's progress callbacks (user data: the engine context).
void count_generations_without_improvement(void* context, void* argument);
void stop_search_at_once(void* context, void* argument);
