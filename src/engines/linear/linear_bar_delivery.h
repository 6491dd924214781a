#pragma once

// The solver's delivery callbacks: they turn the bar a solve found into result bars of the solution
// being built, or only record the solve's figures for a comparison.

#include "engines/linear/linear_engine.h"

#include <vector>

// Where a solve's bars go.
struct t_bar_delivery_target {
    t_linear_engine_solution* solution = nullptr;
    const t_linear_piece_list* piece_list = nullptr;
    const t_linear_stock_list* stock_list = nullptr;
    // For each position in the solver's pieces, the position of that piece in piece_list.
    std::vector<int> piece_map;
    // Repeating callbacks: stock list position of the first bar; deliver_one_bar: the chosen entry.
    int stock_position = 0;
};

// All take (engine context, t_bar_delivery_target).
void deliver_repeated_bars(void* context, void* target);
void deliver_repeated_bars_summing(void* context, void* target);
void record_trial(void* context, void* target);
void deliver_one_bar(void* context, void* target);
