#pragma once

// Evaluating one candidate: its parts are placed one after another, in its order, on a fresh copy
// of the sheet's band decomposition, each at the best position its strategy finds among the allowed
// variants, with no backtracking; parts that find no place get a second pass with the other
// variants. The result is the candidate's placements and score. No random numbers are drawn.

#include <cstdint>
#include <vector>

#include "engines/engine_callback.h"
#include "engines/run_control.h"
#include "engines/free_shape/band_decomposition.h"
#include "engines/free_shape/free_shape_candidate.h"
#include "engines/free_shape/free_shape_engine.h"
#include "engines/free_shape/search_counts.h"

// Everything an evaluation reads; shared read-only by every worker of a batch, except the run
// control's progress counter, which every one of them raises. Only the run's own thread reports
// progress and polls; the poll may ask for a stop, which every worker sees.
struct t_evaluation_context {
    const std::vector<t_free_shape_part>* parts = nullptr;
    const std::vector<int32_t>* part_group = nullptr;
    const t_free_shape_sheet* sheet = nullptr;
    const t_free_shape_settings* settings = nullptr;
    double band_height = 1.0;  // the run's bounded resolution
    double cutter = 0;         // the run's bounded cutter diameter
    const std::vector<int32_t>* sheet_parts = nullptr;
    const t_band_decomposition_set* plain_sets = nullptr;
    const t_band_decomposition_set* grown_sets = nullptr;
    const t_band_decomposition_set* sheet_sets = nullptr;
    double x_scale = 1.0;
    t_engine_callback poll;
    t_engine_callback progress;
    t_run_control* control = nullptr;
    // Raised by the calling thread only, after each batch.
    t_search_counts* counts = nullptr;

    bool halted() const { return control->stop_requested(); }
    // Counts a step of work; on the run's own thread also reports progress and polls. True when
    // the work is to end.
    bool report_and_check() const
    {
        control->count_progress();
        if (control->on_run_thread()) {
            progress.call();
            poll.call();
        }
        return halted();
    }
    bool plain_search() const { return settings->cutter_type == 1; }
};

// Positions of a search: x in scaled units, y as a band number.
struct t_fit_position {
    int32_t x = 0;
    int32_t band = 0;
};

// Whether shape fits grid at (x, band) (band <= grid bands - shape bands). On a collision next_x
// is the next x worth trying in that band, or skip is set when the band is blocked altogether.
bool test_fit(const t_band_decomposition& grid, const t_band_decomposition& shape, int32_t x, int32_t band,
              int32_t& next_x, bool& skip);
// The first fitting position in band order, then x order, from the cache's position up to
// highest_band; on success the cache and highest_band move to the position found.
bool find_lowest_fit(const t_band_decomposition& grid, const t_band_decomposition& shape, t_fit_position& out,
                     int32_t& highest_band, t_fit_cache_entry& cache);

void evaluate_candidate(t_free_shape_candidate& candidate, const t_evaluation_context& context,
                        t_fit_cache& plain_cache, t_fit_cache& grown_cache, t_band_decomposition& grid);
