#pragma once

#include <cstdint>
#include <vector>

#include "engines/engine_callback.h"
#include "engines/run_control.h"
#include "engines/sheet/block_layout_search.h"
#include "engines/sheet/placement_helpers.h"
#include "engines/sheet/sheet_random.h"
#include "engines/sheet/sheet_records.h"

// The inner solver through which the run driver hands one sheet and its candidate parts to a
// strategy; the strategy leaves one layout in `layout` and calls `solution` once.
class t_sheet_solver {
public:
    t_sheet_solver();

    // Only while idle: n candidate slots, each reset (tag -1, solver index its position).
    void set_part_capacity(int n);
    // Counts how many identical copies of the finished layout the remaining candidates fill, and
    // names their parts in the repeat pieces; sets `copies` (1 when no repeat is complete).
    void repeat_layout();
    // Whether a candidate of the piece's size, either way round, is still free.
    bool has_free_twin(const t_sheet_engine_piece& piece, int count) const;
    // The copies themselves: repeat_layout's work once a copy may start.
    void make_copies(int pieces, int slots, int count);
    // Empties `layout` for a strategy on `sheet`: no pieces, cuts or free areas, a piece slot and a
    // mark per candidate, totals and extents 0.
    void start_layout();
    // Between the long steps of a strategy: the run's poll (progress once a poll interval has
    // passed), true when the run is to stop.
    bool poll(const t_engine_callback& progress) { return control != nullptr && control->poll(progress); }

    t_sheet_engine_parameters parameters = t_sheet_engine_parameters::solver_defaults();
    t_block_layout_search block_search;
    t_sheet_engine_sheet sheet;
    double ratio = 0.1;
    int copies = 0;
    bool idle = true;  // no strategy runs
    // The run whose stop request ends every search of the solver soon.
    t_run_control* control = nullptr;
    t_sheet_layout_state layout;
    t_sheet_layout_state second_layout;
    std::vector<t_solver_part> candidates;
    int candidate_count = 0;
    int stall_limit = 1;
    // Where the strategies count their searches; none when null.
    t_sheet_search_counts* counts = nullptr;
    t_engine_callback progress;
    t_engine_callback solution;
};
