#pragma once

// What the sheet engine's last run did, counted so that its effort can be watched from outside
// (tests, benchmarks): a changed search shows in these numbers even where its plans look alike.

#include <algorithm>
#include <cstdint>

struct t_sheet_search_counts {
    int32_t passes[2] = {0, 0};      // runs of the fill steps in the first and in the second phase
    int32_t strategy_calls = 0;      // sheets handed to the strategy
    int32_t stall_limit = 0;         // generations without a new best that end a search
    int32_t searches = 0;            // evolutionary searches run (a strategy may run several)
    int32_t largest_population = 0;  // the largest N of a search (its population is 4N or 2N)
    int64_t generations = 0;         // bred over all searches

    void add_search(int population, int bred)
    {
        ++searches;
        largest_population = std::max(largest_population, population);
        generations += bred;
    }
};
