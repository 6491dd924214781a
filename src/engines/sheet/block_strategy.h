#pragma once

#include "engines/engine_callback.h"
#include "engines/sheet/placement_helpers.h"
#include "engines/sheet/sheet_random.h"
#include "engines/sheet/sheet_records.h"

class t_sheet_solver;

// Strategy 0, "From edge to edge": fills the solver's sheet with one guillotine layout of blocks of
// identical parts found by the block layout search, with the trims arranged so that the search only
// keeps them clear at the far edges; the layout is turned back, its cuts cleaned and ordered, and its
// repeats on identical sheets counted before it goes to the solution callback once.
void run_block_strategy(t_sheet_solver& solver, int variant, t_divisor_pair_table& divisors,
                        const t_engine_callback& progress, const t_engine_callback& solution, t_random_state& random);

// Steps of strategy 0 that also stand on their own.

// Turns a layout upside down on a sheet of width W (or left to right on length L); cuts, stored by
// their near edge, move by their thickness so that they keep removing the same material.
void mirror_layout_y(t_sheet_layout_state& layout, int W);
void mirror_layout_x(t_sheet_layout_state& layout, int L);
