#pragma once

#include <vector>

#include "engines/engine_callback.h"
#include "engines/run_control.h"
#include "engines/sheet/placement_helpers.h"
#include "engines/sheet/sheet_random.h"
#include "engines/sheet/sheet_search_counts.h"
#include "engines/sheet/sheet_records.h"
#include "engines/sheet/skyline_decoder.h"

// Skyline search: fills one rectangle of a sheet with the working parts by an evolutionary search
// over part orders and rotation bits decoded on skylines, once as given and once turned by 90
// degrees; the better result competes with the block layout search's re-packed layout, and the
// winner, with its free rectangles, is written into a layout state.

// -1 when a is better (less waste, then the lower y extent, then fewer x segments), 1 when b is.
int compare_skyline_candidates(const t_skyline_candidate& a, const t_skyline_candidate& b);

// Changes the genome of a child of parent `parent`: rotation flips, and for the parents from the
// sixth on also exchanges in the order.
void mutate_skyline_candidate(t_skyline_candidate& child, const std::vector<t_solver_part>& parts, double rate,
                              int parent, t_random_state& random);

// Writes the candidate's pieces, free areas and scores into the layout; per part the placed byte as
// -1 or 0. The layout keeps its own length and width.
void copy_skyline_candidate_to_layout(const t_skyline_candidate& candidate, t_sheet_layout_state& layout);

class t_skyline_search {
public:
    // Fills `area` (sheet coordinates) of the sheet. The out layout's arrays are sized for the part
    // count by the caller; its pieces and free areas come out in sheet coordinates when the area is
    // the whole sheet and relative to the area's corner otherwise. The sheet's trims are left as they
    // were. A run on the whole sheet also lays the sheet's trim strips in front of the free areas.
    void run(t_sheet_layout_state& out, const std::vector<t_solver_part>& parts, const t_sheet_free_area& area,
             t_sheet_engine_sheet& sheet, int variant, int capacity, t_divisor_pair_table& divisors,
             const t_engine_callback& progress, t_random_state& random);

    // Seeds the first N candidates of a population (N = the population's half size).
    void seed_population(std::vector<t_skyline_candidate>& population, int n, const std::vector<t_solver_part>& parts,
                         int variant, t_random_state& random) const;

    // Calls the progress callback; true when the search is to stop.
    bool poll(const t_engine_callback& progress);
    // A stop was asked for: the search ends soon and delivers what it found.
    bool stopped() const { return control != nullptr && control->stop_requested(); }

    t_sheet_engine_parameters parameters;
    // The run whose stop request ends the search; none: it runs to its end.
    t_run_control* control = nullptr;
    int generation_limit = 1;
    double mutation_rate = 0.1;
    // Where the run's effort is counted; none when null.
    t_sheet_search_counts* counts = nullptr;

private:
    // One evolutionary pass on the usable rectangle of `best`; `best` takes every improvement.
    void run_pass(std::vector<t_skyline_candidate>& population, t_skyline_candidate& best,
                  const std::vector<t_solver_part>& parts, std::vector<t_sheet_engine_piece>& scratch,
                  const t_engine_callback& progress, t_random_state& random);
    // The same search on the problem turned by 90 degrees; when its result wins, `best` takes it
    // turned back.
    void run_turned_pass(t_skyline_candidate& best, const std::vector<t_solver_part>& parts, int variant,
                         std::vector<t_sheet_engine_piece>& scratch, const t_engine_callback& progress,
                         t_random_state& random);
    // The block layout search's best layout of the same problem, re-packed on the skylines; false,
    // with no rival, when the search was stopped.
    bool build_rival(t_skyline_candidate& rival, const std::vector<t_solver_part>& parts,
                     const t_sheet_engine_sheet& usable, int variant, int capacity, t_divisor_pair_table& divisors,
                     const t_engine_callback& progress, t_random_state& random);
    t_skyline_candidate empty_candidate(int n, int length, int width, int capacity) const;
};
