#pragma once

// The best filling of one sheet that an evolutionary loop finds: a population of candidates, one
// per rotation-set mode, each producing one mutant per round (two parts swapped, one variant choice
// flipped, sometimes the strategy switched); a mutant replaces its parent only when strictly
// better, and the loop ends after a number of rounds without improvement. The mutants of a round
// are evaluated in parallel, handed to the threads one at a time, the calling thread among them,
// which alone reports progress and polls; every random number is drawn on the calling thread, so
// the result does not depend on timing.

#include <cstdint>
#include <vector>

#include "engines/free_shape/candidate_placement.h"
#include "engines/engine_random.h"

inline constexpr int32_t max_candidates_per_round = 42;

struct t_improvement_settings {
    int32_t level = 1;               // of the search pass: candidates per round, at most 42
    int32_t optimization_level = 1;  // the run's: patience, and a second loop above 42
    int32_t num_threads = 1;
};

// Fills result (set up by the caller for the sheet's part list) with the best candidate found.
void improve_sheet(const t_evaluation_context& context, const t_improvement_settings& settings,
                   t_engine_random& random, t_free_shape_candidate& result);

// Gives candidates first .. first + n - 1 their results, each the result of its own evaluation on
// any number of threads (a candidate equal to an earlier one in every respect takes over its result).
void evaluate_batch(std::vector<t_free_shape_candidate>& candidates, int32_t first, int32_t n, int32_t threads,
                    const t_evaluation_context& context);
