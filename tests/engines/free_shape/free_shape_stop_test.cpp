// Stop during jobs that run for seconds: the progress function asks for the stop 0.2 s into the run,
// as the project's does when the progress dialog's Stop is pressed; the run returns within 0.5 s
// on the processor (a loaded machine's wait for one left out)
// and delivers placements the checker accepts.

#include <gtest/gtest.h>

#include <cmath>

#include "../stop_timer.h"
#include "run_fixture.h"

namespace {

struct t_stop_watch {
    t_free_shape_engine* engine = nullptr;
    const t_stop_timer* timer = nullptr;

    static void on_progress(void* user_data)
    {
        auto* watch = static_cast<t_stop_watch*>(user_data);
        if (watch->timer->raised()) watch->engine->control.request_stop();
    }
};

// count stars of seven corners, turning by step, on sheets of 200 by 100.
void star_job(t_free_shape_engine& engine, int32_t count, double step, int32_t level, int32_t threads)
{
    engine.settings.optimization_level = level;
    engine.settings.num_threads = threads;
    engine.settings.resolution = 0.5;
    engine.set_part_count(count);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t corners = 7;
        engine.set_part(i, kind_polygon, corners, 0, 0, 0, 0, step, 0, 0, 1, 100 + i);
        for (int32_t k = 0; k < corners; ++k) {
            const double angle = 2 * M_PI * k / corners;
            const double r = (k % 2 == 0 ? 6.0 : 3.0) + (i % 5);
            engine.set_part_vertex(i, k, r * std::cos(angle), r * std::sin(angle), k);
        }
    }
    engine.set_sheet_count(count);
    for (int32_t s = 0; s < count; ++s) set_rectangle_sheet(engine, s, 200, 100);
}

TEST(FreeShapeStop, a_stop_answers_within_half_a_second_with_sound_placements)
{
    struct t_case {
        const char* name;
        int32_t count;
        double step;
        int32_t level;
        int32_t threads;
    };
    const t_case cases[] = {
        {"300 stars at level 100 on one thread", 300, 45, 100, 1},
        {"300 stars at level 100 on eight threads", 300, 45, 100, 8},
        {"3,000 stars turning by 5 degrees on four threads", 3000, 5, 1, 4},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_free_shape_engine engine;
        star_job(engine, c.count, c.step, c.level, c.threads);
        const t_stop_timer stop(std::chrono::milliseconds(200));
        t_stop_watch watch{&engine, &stop};
        engine.progress = {t_stop_watch::on_progress, &watch};
        const t_captured_run run = run_engine(engine);
        const double wall = stop.seconds_since_stop();
        ASSERT_GE(wall, 0.0) << "the job ended before the stop: it no longer tests one";
        EXPECT_LT(stop.seconds_on_processor_since_stop(), k_stop_answer_seconds) << wall << " s in all";
        // A stop that preparation sees ends the run with nothing to deliver.
        EXPECT_LE(run.solution_calls, 1);
        EXPECT_EQ(check_placements(run.checked, 0, 0, 1e-4), "");
        EXPECT_TRUE(engine.control.is_idle());
    }
}

} // namespace
