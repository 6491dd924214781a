#pragma once

#include <vector>

#include "engines/engine_callback.h"
#include "engines/sheet/placement_helpers.h"
#include "engines/sheet/sheet_random.h"
#include "engines/sheet/sheet_records.h"
#include "engines/sheet/skyline_search.h"

class t_sheet_solver;

// Strategy 1, "Follow the contour of the pieces": fills the solver's sheet by the skyline search,
// then fills the free rectangles it leaves with the parts still unplaced, one nested skyline search
// per rectangle, until a whole pass over them changes nothing; the layout, with its repeats on
// identical sheets counted, goes to the solution callback once.
void run_skyline_strategy(t_sheet_solver& solver, int variant, t_divisor_pair_table& divisors,
                          const t_engine_callback& progress, const t_engine_callback& solution, t_random_state& random);

// One pass over the layout's free rectangles; a nested result is taken when it leaves exactly one
// free rectangle smaller than the one it filled. True when some rectangle was filled. Stops at once
// (false) on a stop request.
bool fill_free_areas(t_skyline_search& search, t_sheet_layout_state& layout, const std::vector<t_solver_part>& parts,
                     int n, int variant, t_sheet_engine_sheet& sheet, t_divisor_pair_table& divisors,
                     const t_engine_callback& progress, t_random_state& random);

// Marks in the solver's per-part array (by solver index) the entries of a candidate list that a
// layout of that list holds (`placed` by list position, 0 = held).
void mark_placed_parts(std::vector<int>& copy_of, const std::vector<t_solver_part>& list,
                       const std::vector<int>& placed);

// Grows the free-area list by k constructed records in front.
void prepend_free_areas(t_sheet_layout_state& layout, int k);

// Puts one trim strip per trim above 0 in front of the free areas: on a layout at least as long as
// wide the left and right strips span the whole width, otherwise the top and bottom strips span the
// whole length.
void add_trim_areas(t_sheet_layout_state& layout, const t_sheet_engine_sheet& sheet);
