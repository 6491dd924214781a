// Random free-shape jobs against the placement checker: polygons with arcs, circles, parts with
// holes that may take other parts, sheets with holes, every starting corner and direction, both
// cutter types. And a job's result does not depend on the number of threads.

#include <gtest/gtest.h>

#include <cmath>

#include "run_fixture.h"

namespace {

struct t_job_settings {
    int32_t level = 1;
    int32_t threads = 2;
};

void set_star_part(t_free_shape_engine& engine, int32_t i, const t_polygon& star, double step, uint8_t mirror,
                   int32_t holes)
{
    engine.set_part(i, kind_polygon, star.vertex_count(), 0, 0, 0, holes, step, 0, 0, mirror, 100 + i);
    for (int32_t k = 0; k < star.vertex_count(); ++k) {
        engine.set_part_vertex(i, k, star.vertices[k].x, star.vertices[k].y, k);
        if (star.arcs[k].is_arc == 1)
            engine.set_part_arc(i, k, star.arcs[k].centre_x, star.arcs[k].centre_y, star.arcs[k].direction, k);
    }
}

// A job of its seed: the cutter and the gap the checker asks for come back.
void make_job(t_free_shape_engine& engine, uint32_t seed, const t_job_settings& job, double& gap, double& edge_gap)
{
    t_test_random random{seed};
    engine.settings.optimization_level = job.level;
    engine.settings.num_threads = job.threads;
    engine.settings.random_seed = static_cast<int32_t>(seed);
    engine.settings.starting_corner = static_cast<uint8_t>(random.uniform(0, 3.999));
    engine.settings.starting_direction = random.uniform(0, 1) < 0.5 ? 0 : 1;
    engine.settings.cutter_type = random.uniform(0, 1) < 0.3 ? 1 : 0;
    engine.settings.cutter_diameter = random.uniform(0, 1) < 0.3 ? 0 : random.uniform(0.1, 1.2);
    engine.settings.resolution = random.uniform(0.3, 0.8);
    gap = engine.settings.cutter_diameter;
    edge_gap = engine.settings.cutter_type == 0 ? gap : 0;

    const int32_t count = 4 + static_cast<int32_t>(random.uniform(0, 10));
    engine.set_part_count(count);
    const double steps[] = {0, 90, 180, 45, 30};
    for (int32_t i = 0; i < count; ++i) {
        double kind = random.uniform(0, 1);
        double step = steps[static_cast<int32_t>(random.uniform(0, 4.999))];
        uint8_t mirror = random.uniform(0, 1) < 0.3 ? 1 : 0;
        if (kind < 0.2) {
            set_circle_part(engine, i, random.uniform(1, 3));
        } else if (kind < 0.35) {
            // A ring: a large circle hole, a little off centre, that may take other parts.
            double r = random.uniform(5, 8);
            double hole = r * random.uniform(0.5, 0.7);
            set_circle_part(engine, i, r, step == 0 ? 90 : step, 1);
            engine.set_part_hole(i, 0, kind_circle, 0, r + random.uniform(0, 0.25) * r, r, hole, 1, 0);
        } else if (kind < 0.5) {
            set_rectangle_part(engine, i, random.uniform(1, 8), random.uniform(1, 6), step, 1, mirror);
            t_box box{0.3, 0.3, 0.3 + random.uniform(0.2, 0.5), 0.3 + random.uniform(0.2, 0.5)};
            set_rectangle_part_hole(engine, i, 0, box, 1);
        } else {
            int32_t corners = 3 + static_cast<int32_t>(random.uniform(0, 8));
            t_polygon star = random_star(random, corners, 0.4, 0.3);
            bool holed = random.uniform(0, 1) < 0.3;
            set_star_part(engine, i, star, step, mirror, holed ? 1 : 0);
            if (holed) engine.set_part_hole(i, 0, kind_circle, 0, 0, 0, 2.5, 1, 0);
        }
    }
    const int32_t sheets = 1 + static_cast<int32_t>(random.uniform(0, 2.999));
    engine.set_sheet_count(sheets);
    for (int32_t s = 0; s < sheets; ++s) {
        if (random.uniform(0, 1) < 0.25) {
            engine.set_sheet(s, kind_circle, 0, 15, 15, 15, 0, 0, 500 + s);
            continue;
        }
        double w = random.uniform(15, 35), h = random.uniform(12, 25);
        bool holed = random.uniform(0, 1) < 0.5;
        set_rectangle_sheet(engine, s, w, h, holed ? 1 : 0);
        if (holed) {
            double x = random.uniform(2, w - 6), y = random.uniform(2, h - 6);
            set_rectangle_sheet_hole(engine, s, 0, {x, y, x + random.uniform(1, 4), y + random.uniform(1, 4)});
        }
    }
}

TEST(FreeShapeRandomJobs, every_placement_passes_the_checker)
{
    int32_t placed = 0, nested_jobs = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        t_free_shape_engine engine;
        double gap = 0, edge_gap = 0;
        make_job(engine, seed, {seed % 3 == 0 ? 4 : 1, 2}, gap, edge_gap);
        t_captured_run run = run_engine(engine);
        ASSERT_EQ(run.solution_calls, 1) << seed;
        EXPECT_EQ(check_placements(run.checked, gap, edge_gap, 1e-4), "") << "seed " << seed;
        placed += run.placed_count;
        for (const t_checked_sheet& sheet : run.checked)
            for (const t_checked_part& part : sheet.placed)
                for (const t_checked_part& other : sheet.placed)
                    for (const t_checked_ring& hole : other.usable_holes)
                        if (&part != &other && ring_within(part.outline, hole, 1e-4)) ++nested_jobs;
    }
    EXPECT_GT(placed, 200);
    EXPECT_GT(nested_jobs, 0);  // part-in-part did happen somewhere
}

// Plans and effort do not depend on the number of threads, one included: the generations of these
// jobs hold candidates with the same choices in another order, which are no twins.
TEST(FreeShapeRandomJobs, any_thread_count_gives_the_same_plan_and_effort)
{
    for (uint32_t seed = 100; seed < 106; ++seed) {
        std::vector<std::vector<t_placed_signature>> first_plan;
        t_search_counts first_counts;
        for (int32_t threads : {1, 2, 3, 8}) {
            t_free_shape_engine engine;
            double gap = 0, edge_gap = 0;
            make_job(engine, seed, {30, threads}, gap, edge_gap);
            const std::vector<std::vector<t_placed_signature>> plan = run_engine(engine).placements;
            const t_search_counts& counts = engine.search_counts;
            if (threads == 1) {
                first_plan = plan;
                first_counts = counts;
                continue;
            }
            EXPECT_EQ(plan, first_plan) << "seed " << seed << ", " << threads << " threads";
            for (int32_t strategy : {0, 1}) {
                EXPECT_EQ(counts.evaluations[strategy], first_counts.evaluations[strategy])
                    << "seed " << seed << ", " << threads << " threads, strategy " << strategy;
                EXPECT_EQ(counts.reused[strategy], first_counts.reused[strategy])
                    << "seed " << seed << ", " << threads << " threads, strategy " << strategy;
            }
            EXPECT_EQ(counts.rounds, first_counts.rounds) << "seed " << seed << ", " << threads << " threads";
        }
    }
}

}  // namespace
