// Stop during jobs that run for seconds: the progress function asks for the stop 0.2 s into the run,
// as the project's does when the progress dialog's Stop is pressed; the run returns within 0.5 s
// on the processor (a loaded machine's wait for one left out)
// and delivers a solution the layout checker accepts. A stop asked for as a large job starts ends it
// before any sheet is laid.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <set>
#include <thread>
#include <utility>

#include "../stop_timer.h"
#include "strategy_check.h"

namespace {

t_sheet_job identical_parts(int count, int strategy, int level)
{
    t_sheet_job job;
    job.strategy = strategy;
    job.add_sheet(2800, 2070, count);
    job.add_part(400, 300, count, 1);
    job.parameters.optimization_level = level;
    job.parameters.random_seed = 1;
    return job;
}

// count distinct sizes from 100 to 1200 by 100 to 800, of 1 to most_copies parts each.
t_sheet_job distinct_parts(int count, int strategy, int level, int most_copies = 1)
{
    t_sheet_job job;
    job.strategy = strategy;
    job.add_sheet(2800, 2070, count);
    std::uint32_t state = 20261245u;
    const auto next = [&state](int below) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    };
    std::set<std::pair<int, int>> sizes;
    while (static_cast<int>(sizes.size()) < count) {
        const std::pair<int, int> size{100 + next(1101), 100 + next(701)};
        if (sizes.insert(size).second)
            job.add_part(size.first, size.second, most_copies > 1 ? 1 + next(most_copies) : 1, 1);
    }
    job.parameters.optimization_level = level;
    job.parameters.random_seed = 1;
    return job;
}

// Asks the run for its stop from another thread as soon as the run is under way: the thread waits for
// the run itself, not for a time, so the first polls of the preparation see the stop however fast the
// machine gets through it, where a stop at the first report waited for a poll interval to pass.
class t_stop_as_run_starts {
public:
    explicit t_stop_as_run_starts(t_run_control& control)
        : thread_([this, &control] {
              while (control.is_idle() && !done_.load()) std::this_thread::yield();
              control.request_stop();
          })
    {
    }
    ~t_stop_as_run_starts()
    {
        done_.store(true);
        thread_.join();
    }
    t_stop_as_run_starts(const t_stop_as_run_starts&) = delete;
    t_stop_as_run_starts& operator=(const t_stop_as_run_starts&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// count parts of 20 by 10 that all go onto one sheet: one layout of many thousand pieces.
t_sheet_job one_sheet_of_small_parts(int count, int strategy)
{
    t_sheet_job job;
    job.strategy = strategy;
    job.add_sheet(2800, 2070, 1);
    job.add_part(20, 10, count, 1);
    job.parameters.optimization_level = 1;
    job.parameters.random_seed = 1;
    return job;
}

TEST(SheetStop, a_stop_answers_within_half_a_second_with_a_sound_solution)
{
    struct t_case {
        const char* name;
        t_sheet_job job;
    };
    const t_case cases[] = {
        {"20,000 parts on one sheet, edge to edge", one_sheet_of_small_parts(20000, 0)},
        {"20,000 parts on one sheet, following the contour", one_sheet_of_small_parts(20000, 1)},
        {"20,000 parts on one sheet, in stages", one_sheet_of_small_parts(20000, 2)},
        {"100,000 identical parts, edge to edge", identical_parts(100000, 0, 1)},
        {"100,000 identical parts, following the contour", identical_parts(100000, 1, 1)},
        {"100,000 identical parts, in stages", identical_parts(100000, 2, 1)},
        {"2,000 distinct parts at level 100, edge to edge", distinct_parts(2000, 0, 100)},
        {"2,000 distinct parts at level 100, following the contour", distinct_parts(2000, 1, 100)},
        {"2,000 distinct parts at level 100, in stages", distinct_parts(2000, 2, 100)},
        {"200,000 distinct parts at level 100, edge to edge", distinct_parts(200000, 0, 100)},
        {"200,000 distinct parts at level 100, following the contour", distinct_parts(200000, 1, 100)},
        {"200,000 distinct parts at level 100, in stages", distinct_parts(200000, 2, 100)},
        {"100,000 distinct sizes of 1 to 3 parts at level 100, following the contour",
         distinct_parts(100000, 1, 100, 3)},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        const t_stop_timer stop(std::chrono::milliseconds(200));
        const t_sheet_outcome out = run_sheet_job(c.job, [&stop](t_sheet_engine& engine, int) {
            if (stop.raised()) engine.control.request_stop();
        });
        const double wall = stop.seconds_since_stop();
        ASSERT_GE(wall, 0.0) << "the job ended before the stop: it no longer tests one";
        EXPECT_LT(stop.seconds_on_processor_since_stop(), k_stop_answer_seconds) << wall << " s in all";
        EXPECT_EQ(out.solution_calls, 1);
        const t_layout_check_result verdict =
            check_strategy_solution(c.job.strategy, {c.job.parts, c.job.sheets, 0}, out);
        EXPECT_TRUE(verdict.ok()) << verdict.text();
    }
}

// A stop asked for as a large job starts, which the run's first polls see whenever they come, ends
// the run before a sheet is handed to the strategy: sorting the sheets, counting the sheets each
// part fits, sorting the parts and preparing a pass each give the run its turn. Nothing is laid; the
// solution is still delivered once.
TEST(SheetStop, a_stop_as_a_large_job_starts_ends_it_before_any_sheet_is_laid)
{
    struct t_case {
        const char* name;
        t_sheet_job job;
    };
    const t_case cases[] = {
        {"200,000 distinct parts, edge to edge", distinct_parts(200000, 0, 100)},
        {"200,000 distinct parts, following the contour", distinct_parts(200000, 1, 100)},
        {"100,000 distinct sizes of 1 to 3 parts, in stages", distinct_parts(100000, 2, 100, 3)},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_sheet_engine engine;
        t_sheet_outcome out;
        {
            const t_stop_as_run_starts stop(engine.control);
            out = run_sheet_job(engine, c.job);
        }
        EXPECT_EQ(engine.context.search_counts.strategy_calls, 0);
        EXPECT_EQ(out.placed, 0);
        EXPECT_EQ(out.solution_calls, 1);
    }
}

} // namespace
