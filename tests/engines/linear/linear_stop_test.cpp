// Stop during jobs that run for seconds: the progress function asks for the stop 0.2 s into the run,
// as the project's does when the progress dialog's Stop is pressed; the run returns within 0.5 s
// on the processor (a loaded machine's wait for one left out)
// and delivers a sound partial plan.
#include "../stop_timer.h"
#include "linear_plan_checker.h"
#include "linear_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// count pieces of distinct lengths from 300 up, ends of 45, 60, 90 or 135 and 45, 90 or 120 degrees.
std::vector<t_test_piece> angled_pieces(int count)
{
    std::uint32_t state = 20261243u;
    const auto next = [&state](int below) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    };
    const double starts[] = {45.0, 60.0, 90.0, 135.0};
    const double ends[] = {45.0, 90.0, 120.0};
    std::vector<t_test_piece> pieces;
    for (int i = 0; i < count; ++i) pieces.push_back({300 + i, 1, starts[next(4)], ends[next(3)]});
    return pieces;
}

struct t_long_job {
    const char* name;
    int pieces;
    std::vector<t_test_stock> stocks;
    std::uint32_t level;
    int profile_height;
};

TEST(LinearStop, a_stop_answers_within_half_a_second_with_a_sound_partial_plan)
{
    const t_long_job jobs[] = {
        {"5,000 angled pieces at level 1", 5000, {{6000, 5000}}, 1, 0},
        {"5,000 angled pieces on a profile 40 high", 5000, {{6000, 5000}}, 1, 40},
        // Several bar lengths: the strategies that try each length for every bar come first.
        {"5,000 angled pieces on bars of two lengths", 5000, {{6000, 3000}, {6500, 3000}}, 1, 0},
        {"2,000 angled pieces at level 200", 2000, {{6000, 2000}}, 200, 0},
    };
    for (const t_long_job& job : jobs) {
        SCOPED_TRACE(job.name);
        t_linear_harness h;
        h.set_job(angled_pieces(job.pieces), job.stocks);
        h.engine.context.settings.optimization_level = job.level;
        h.engine.context.settings.profile_height = job.profile_height;
        h.engine.context.settings.cutter_thickness = 3;
        const t_stop_timer stop(std::chrono::milliseconds(200));
        h.stop_after = [&stop](int) { return stop.raised(); };
        const t_linear_run_result& result = h.run();
        const double wall = stop.seconds_since_stop();
        ASSERT_GE(wall, 0.0) << "the job ended before the stop: it no longer tests one";
        EXPECT_LT(stop.seconds_on_processor_since_stop(), k_stop_answer_seconds) << wall << " s in all";
        EXPECT_EQ(result.deliveries, 1);
        EXPECT_GT(result.placed_piece_count, 0);
        for (const std::string& problem :
             check_linear_plan(plan_job_of(h.engine.context), result.solution, result.placed_piece_count))
            ADD_FAILURE() << problem;
    }
}

} // namespace
