#pragma once

// What a strategy gives when stopped at one of its progress reports. The fixtures make every poll
// report (a poll interval of zero), so the reports counted are the polls the strategy made, however
// long each took. A stop at the first report, the strategy's first poll once its parts are counted,
// leaves the sheet empty without a search; a stop at a later one delivers what was laid by then.
// Either way the solution is delivered once, and the strategy polls at most polls_after_stop times
// more before it ends.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

struct t_stopped_strategy {
    int solutions = 0;
    bool pieces = false;
    int reports = 0;
};

// Stops at the first two reports and at stops spread over a whole run of whole_run_reports, so that
// each search of the strategy meets one.
inline void expect_prompt_stops(int whole_run_reports, int polls_after_stop,
                                const std::function<t_stopped_strategy(int stop_after_reports)>& run_stopped)
{
    std::vector<int> stops{1, 2};
    for (int eighth = 1; eighth < 8; ++eighth) stops.push_back(2 + (whole_run_reports - 2) * eighth / 8);
    for (const int stop : stops) {
        const t_stopped_strategy stopped = run_stopped(stop);
        EXPECT_EQ(stopped.solutions, 1) << "stopped at report " << stop;
        EXPECT_EQ(stopped.pieces, stop > 1) << "stopped at report " << stop;
        EXPECT_LE(stopped.reports, stop + polls_after_stop) << "stopped at report " << stop;
    }
}
