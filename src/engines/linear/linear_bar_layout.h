#pragma once

// One bar laid out by a fill variant from an order of candidates, and the completion of a bar's
// remainder figures from it.

#include "engines/linear/linear_engine.h"

#include <vector>

struct t_linear_bar_layout {
    // Candidate positions in cutting order; -1 ends the order early.
    std::vector<int> order;
    int placed_length = 0;
    bool first_turned = false;
    double net_length = 0.0;
    double extent = 0.0;

    void reset();
    // Copies the figures, the first n positions of the order and first_turned into `target`.
    void copy_to(t_linear_bar_layout& target, int n) const;

    struct t_finished {
        double remainder = 0.0;
        double remainder_start_angle = 90.0;
        double remainder_end_angle = 90.0;
        double tail_length = 0.0;
    };
    // Remainder, its angles and the tail length of a bar of length `bar_length` laid out like this
    // with `last_piece` (turned by `last_entry`) at its end; without pieces pass a null last piece.
    t_finished finish_bar(int angled_end_cut, int bar_length, double bar_end_angle, int kerf,
                          const t_linear_engine_piece* last_piece, const t_linear_engine_bar_entry* last_entry) const;
};
