// Random jobs, straight and angled, with and without waste rules, piece limits and priorities:
// every delivered plan must pass the checker, the run must deliver exactly once, repeat itself for
// one seed, and stay consistent when stopped early.
#include "linear_plan_checker.h"
#include "linear_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

struct t_job_generator {
    std::uint32_t state;

    int next(int below)
    {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    }
};

struct t_random_job {
    std::vector<t_test_piece> pieces;
    std::vector<t_test_stock> stocks;
    int kerf = 0;
    int profile_height = 0;
    int waste_less = 0;
    int waste_greater = 0;
    int max_pieces = 0;
    int type = 0;
    std::uint32_t level = 1;
    bool rotations[3] = {true, true, true};
    int angled_end_cut = 0;
};

t_random_job make_job(std::uint32_t seed)
{
    t_job_generator g{seed};
    t_random_job job;
    const bool angled = g.next(2) == 1;
    const double angles[] = {90.0, 45.0, 135.0, 60.0, 120.0, 30.0, 150.0};
    const int rows = 1 + g.next(12);
    for (int r = 0; r < rows; ++r) {
        t_test_piece piece{50 + g.next(1500), 1 + g.next(5)};
        if (angled && g.next(3) > 0) {
            piece.angle_1 = angles[g.next(7)];
            piece.angle_2 = angles[g.next(7)];
        }
        piece.value = g.next(4);
        job.pieces.push_back(piece);
    }
    const int stock_rows = 1 + g.next(4);
    for (int r = 0; r < stock_rows; ++r)
        job.stocks.push_back({800 + g.next(5200), 1 + g.next(15), g.next(4) == 0 ? 1 : 0, 1.0 + g.next(5)});
    job.kerf = g.next(3) == 0 ? 0 : g.next(8);
    job.profile_height = angled ? g.next(120) : 0;
    if (g.next(3) == 0) {
        job.waste_less = g.next(50);
        job.waste_greater = job.waste_less + g.next(400);
    }
    if (g.next(4) == 0) job.max_pieces = 1 + g.next(4);
    job.type = g.next(3);
    job.level = 1 + static_cast<std::uint32_t>(g.next(200));
    for (bool& r : job.rotations) r = g.next(2) == 1;
    job.angled_end_cut = g.next(5) == 0 ? 1 : 0;
    return job;
}

void configure(t_linear_harness& h, const t_random_job& job, std::uint32_t seed)
{
    h.set_job(job.pieces, job.stocks);
    auto& c = h.engine.context;
    c.settings.cutter_thickness = job.kerf;
    c.settings.profile_height = job.profile_height;
    c.settings.waste_less_equal_to = job.waste_less;
    c.settings.waste_greater_equal_to = job.waste_greater;
    c.settings.max_pieces_per_bar = job.max_pieces;
    c.settings.optimization_type = job.type;
    c.settings.optimization_level = job.level;
    c.settings.ox_rotation_allowed = job.rotations[0];
    c.settings.oy_rotation_allowed = job.rotations[1];
    c.settings.oz_rotation_allowed = job.rotations[2];
    c.settings.angled_end_cut = job.angled_end_cut;
    c.settings.random_seed = seed;
}

std::vector<std::string> problems_of(t_linear_harness& h)
{
    return check_linear_plan(plan_job_of(h.engine.context), h.result.solution, h.result.placed_piece_count);
}

TEST(LinearProperty, random_jobs_give_sound_repeatable_plans)
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("job seed " + std::to_string(seed));
        const auto job = make_job(seed);
        t_linear_harness first;
        configure(first, job, seed);
        first.run();
        ASSERT_EQ(first.result.deliveries, 1);
        const auto problems = problems_of(first);
        for (const auto& problem : problems) ADD_FAILURE() << problem;
        if (!problems.empty()) break;
        int shortest = 1 << 30;
        int longest = 0;
        for (const auto& piece : job.pieces) shortest = std::min(shortest, piece.length);
        for (const auto& stock : job.stocks) longest = std::max(longest, stock.length);
        if (shortest <= longest && job.waste_less == 0 && job.waste_greater == 0) {
            EXPECT_GT(first.result.solution.bar_count(), 0);
        }

        t_linear_harness second;
        configure(second, job, seed);
        second.run();
        EXPECT_TRUE(second.result.solution == first.result.solution) << "same seed, other plan";
    }
}

TEST(LinearProperty, stopped_runs_deliver_consistent_partial_plans)
{
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        const auto job = make_job(seed * 7919u);
        for (int k : {1, 2, 5, 13}) {
            SCOPED_TRACE("job seed " + std::to_string(seed * 7919u) + ", stop after " + std::to_string(k));
            t_linear_harness h;
            configure(h, job, seed);
            h.stop_after = [k](int calls) { return calls >= k; };
            h.run();
            ASSERT_EQ(h.result.deliveries, 1);
            for (const auto& problem : problems_of(h)) ADD_FAILURE() << problem;
        }
    }
}

} // namespace
