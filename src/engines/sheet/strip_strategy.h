#pragma once

#include "engines/engine_callback.h"
#include "engines/sheet/placement_helpers.h"
#include "engines/sheet/sheet_random.h"
#include "engines/sheet/sheet_records.h"

class t_sheet_solver;

// Strategy 2, "Multiple stages": fills the solver's sheet with one staged layout of strips, the trims
// arranged so that the search keeps them clear at the far edges, and hands it to the solution
// callback once; the cuts come sorted by stage when all strips are to be cut first, else in
// guillotine order.
void run_strip_strategy(t_sheet_solver& solver, int variant, t_divisor_pair_table& divisors,
                        const t_engine_callback& progress, const t_engine_callback& solution, t_random_state& random);
