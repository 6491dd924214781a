// Strategies 1 and 2 through the whole engine: random jobs of every kind the driver hands them must
// pass the layout checker and repeat for their seed; strategy 2 keeps to its stages.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "strategy_check.h"

namespace {

t_layout_check_result check(const t_sheet_job& job, const t_sheet_outcome& out)
{
    t_layout_check_input input;
    input.parts = job.parts;
    input.sheets = job.sheets;
    input.kerf = job.parameters.cutter_thickness;
    return check_strategy_solution(job.strategy, input, out);
}

t_sheet_job random_job(std::mt19937& rng, int strategy)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    t_sheet_job job;
    job.strategy = strategy;
    // Every fourth job in units of 1 to 10, where rounding of halves meets pieces one unit wide.
    const int unit = pick(0, 3) == 0 ? 100 : 1;
    const int sizes = pick(1, 3);
    for (int s = 0; s < sizes; ++s) {
        const t_four_trims trims{pick(0, 2) ? 0 : pick(1, 15) / unit, pick(0, 2) ? 0 : pick(1, 15) / unit,
                                 pick(0, 2) ? 0 : pick(1, 15) / unit, pick(0, 2) ? 0 : pick(1, 15) / unit};
        const uint8_t grain = static_cast<uint8_t>(pick(0, 3) == 0 ? pick(0, 2) : 255);
        job.add_sheet(pick(300, 1200) / unit, pick(200, 900) / unit, pick(1, 4), trims, pick(0, 1), grain, pick(0, 2));
    }
    const int kinds = pick(1, 8);
    for (int k = 0; k < kinds; ++k) {
        const uint8_t may_rotate = static_cast<uint8_t>(pick(0, 1) ? 255 : 0);
        const uint8_t grain = static_cast<uint8_t>(pick(0, 3) == 0 ? pick(0, 2) : 255);
        job.add_part(std::max(pick(20, 600) / unit, 1), std::max(pick(20, 500) / unit, 1), pick(1, 6), may_rotate,
                     grain);
    }
    t_sheet_engine_parameters& p = job.parameters;
    p.cutter_thickness = unit == 1 ? pick(0, 6) : pick(0, 3) / 3;
    p.minimal_break_width = pick(0, 3) ? -1 : pick(0, 20);
    p.minimal_break_length_2d = pick(0, 3) ? -1 : pick(0, 20);
    p.maximal_cut_length = pick(0, 5) ? 0 : pick(400, 1000);
    p.waste_type = pick(0, 1);
    p.optimization_level = pick(1, 8);
    p.random_seed = pick(0, 3);
    p.number_of_stages = pick(1, 4);
    p.first_direction_multi_stages = pick(0, 2);
    p.cut_all_strips_first = static_cast<uint8_t>(pick(0, 1));
    p.only_pieces_of_the_same_size_in_a_strip = static_cast<uint8_t>(pick(0, 3) == 0);
    p.single_piece_strips = pick(0, 3) == 0 ? 1 : 0;
    p.size_tolerance = pick(0, 2) ? 0 : pick(1, 30);
    p.minimal_useful_size = pick(0, 1) ? 0 : pick(10, 100);
    return job;
}

}  // namespace

TEST(SheetStrategiesRandomJobs, every_plan_passes_the_checker_and_repeats_for_its_seed)
{
    for (int strategy : {1, 2}) {
        std::mt19937 rng(4242 + strategy);
        for (int round = 0; round < 60; ++round) {
            const t_sheet_job job = random_job(rng, strategy);
            const t_sheet_outcome out = run_sheet_job(job);
            const t_layout_check_result verdict = check(job, out);
            ASSERT_TRUE(verdict.ok()) << "strategy " << strategy << " round " << round << "\n" << verdict.text();
            ASSERT_EQ(out.solution_calls, 1);
            if (round % 10 == 0) {
                EXPECT_TRUE(same_outcome(out, run_sheet_job(job))) << "strategy " << strategy << " round " << round;
            }
        }
    }
}

// Every cut of strategy 2 stays within the set number of stages (the stage after the last one only
// trims pieces to size) and runs along x exactly when the first direction and its stage say so.
// Sheets without trims: a block inside a near trim lays one more cut to part the trim off.
TEST(SheetStrategiesRandomJobs, strip_cuts_keep_to_their_stages_and_first_direction)
{
    std::mt19937 rng(777);
    for (int round = 0; round < 60; ++round) {
        t_sheet_job job = random_job(rng, 2);
        for (t_sheet_engine_sheet& sheet : job.sheets) sheet.trims = t_four_trims{};
        const t_sheet_outcome out = run_sheet_job(job);
        const int stages = job.parameters.number_of_stages;
        const int first = job.parameters.first_direction_multi_stages;
        for (const t_editor_layout_state& layout : out.layouts) {
            for (int i = 0; i < layout.cut_count; ++i) {
                const t_sheet_engine_cut& c = layout.cuts[i];
                EXPECT_GE(c.level, 0);
                EXPECT_LE(c.level, stages) << "round " << round;
                const bool along_x = c.y1 == c.y2;
                EXPECT_EQ(along_x, (first + c.level) % 2 == 0)
                    << "round " << round << " cut " << i << " level " << c.level;
            }
            EXPECT_EQ(layout.relative_cuts.size(), static_cast<size_t>(layout.cut_count));
        }
    }
}

// A stop asked for through the engine reaches every search of strategies 1 and 2 (the skyline passes,
// the rival block search, the nested fills, the strip search) within a few reports, and what was
// found by then is delivered as a sound plan.
TEST(SheetStrategiesRandomJobs, a_stop_delivers_a_sound_solution_at_once)
{
    for (int strategy : {1, 2}) {
        t_sheet_job job;
        job.strategy = strategy;
        job.add_sheet(2000, 1000, 30);
        for (int k = 0; k < 40; ++k) job.add_part(100 + 17 * k, 80 + 11 * (k % 7), 3);
        job.parameters.optimization_level = 100;
        job.parameters.cutter_thickness = 4;
        job.parameters.number_of_stages = 3;
        for (const int stop_at : {1, 50, 400}) {
            const t_sheet_outcome out = run_sheet_job(job, [stop_at](t_sheet_engine& engine, int calls) {
                if (calls >= stop_at) engine.control.request_stop();
            });
            EXPECT_EQ(out.solution_calls, 1);
            EXPECT_LT(out.progress_calls, stop_at + 20) << "strategy " << strategy;
            EXPECT_TRUE(check(job, out).ok()) << check(job, out).text();
        }
    }
}
