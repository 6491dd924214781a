#pragma once

// What a strategy gives when stopped after its first or its second progress report. The first
// comes at the strategy's first poll, once its parts are counted: the sheet stays empty and no
// search runs. The second comes from the search: what it laid by then is delivered. Either way the
// solution is delivered once and the strategy reports at most once more.

#include <functional>

#include <gtest/gtest.h>

struct t_stopped_strategy {
    int solutions = 0;
    bool pieces = false;
    int reports = 0;
};

inline void expect_prompt_stops(const std::function<t_stopped_strategy(int stop_after_reports)>& run_stopped)
{
    struct t_case {
        int stop_after_reports;
        bool pieces;
        int most_reports;
    };
    for (const t_case c : {t_case{1, false, 1}, t_case{2, true, 3}}) {
        const t_stopped_strategy stopped = run_stopped(c.stop_after_reports);
        EXPECT_EQ(stopped.solutions, 1) << c.stop_after_reports;
        EXPECT_EQ(stopped.pieces, c.pieces) << c.stop_after_reports;
        EXPECT_LE(stopped.reports, c.most_reports) << c.stop_after_reports;
    }
}
