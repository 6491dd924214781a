#pragma once

// What a placement search did, counted so that its effort can be watched from outside (tests,
// benchmarks): a changed search shows in these numbers even where its plans look alike.

#include <cstdint>

struct t_search_counts {
    // Per placement strategy: candidates evaluated, and candidates that took over the result of an
    // equal one instead.
    int64_t evaluations[2] = {0, 0};
    int64_t reused[2] = {0, 0};
    int64_t rounds = 0;               // mutation rounds over all improvement loops
    int32_t loops = 0;                // improvement loops run
    int32_t largest_batch = 0;        // most candidates of one batch
    int32_t passes = 0;               // sheet loops run
    int32_t kept_pass = 0;            // the pass whose result stands: 1 the quick one, 2 the full level

    int64_t evaluated() const { return evaluations[0] + evaluations[1]; }
    int64_t candidates(int32_t strategy) const { return evaluations[strategy] + reused[strategy]; }
};
