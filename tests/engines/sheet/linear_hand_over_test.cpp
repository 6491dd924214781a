// Jobs whose parts and sheets share one dimension go to the linear engine and come back as strips.

#include <gtest/gtest.h>

#include <random>

#include "layout_checker.h"
#include "sheet_job.h"

namespace {

t_layout_check_result check(const t_sheet_job& job, const t_sheet_outcome& out)
{
    const t_layout_check_input input{job.parts, job.sheets, job.parameters.cutter_thickness};
    return check_sheet_solution(input, out.layouts, out.part_sheet, out.sheet_layout, out.placed);
}

TEST(SameDimensionKind, common_width_first_then_common_length)
{
    t_sheet_job job;
    job.add_sheet(2000, 300);
    job.add_part(500, 300);
    EXPECT_EQ(same_dimension_kind(job.parts, job.sheets), 1);
    job.add_part(700, 300);
    EXPECT_EQ(same_dimension_kind(job.parts, job.sheets), 1);
    t_sheet_job by_length;
    by_length.add_sheet(300, 2000, 2);
    by_length.add_part(300, 500);
    by_length.add_part(300, 800);
    EXPECT_EQ(same_dimension_kind(by_length.parts, by_length.sheets), 2);
    by_length.add_sheet(400, 2000);
    EXPECT_EQ(same_dimension_kind(by_length.parts, by_length.sheets), 0);
    t_sheet_job mixed;
    mixed.add_sheet(2000, 300);
    mixed.add_part(500, 300);
    mixed.add_part(500, 200);
    EXPECT_EQ(same_dimension_kind(mixed.parts, mixed.sheets), 0);
}

TEST(LinearHandOver, a_common_width_gives_strips_side_by_side_along_x)
{
    t_sheet_job job;
    job.add_sheet(2000, 300, 2);
    job.add_part(500, 300, 3);
    job.parameters.cutter_thickness = 4;
    const t_sheet_outcome out = run_sheet_job(job);
    ASSERT_EQ(out.solution_calls, 1);
    EXPECT_EQ(out.placed, 3);
    ASSERT_EQ(out.layouts.size(), 1u);
    const t_editor_layout_state& layout = out.layouts[0];
    EXPECT_EQ(layout.length, 2000);
    EXPECT_EQ(layout.width, 300);
    ASSERT_EQ(layout.piece_count, 3);
    for (const t_sheet_engine_piece& p : layout.pieces) {
        EXPECT_EQ(p.y1, 0);
        EXPECT_EQ(p.y2, 300);
        EXPECT_EQ(p.x2 - p.x1, 500);
    }
    // A cut after each piece, the last one separating the remainder.
    ASSERT_EQ(layout.cut_count, 3);
    for (const t_sheet_engine_cut& c : layout.cuts) {
        EXPECT_EQ(c.x1, c.x2);
        EXPECT_EQ(c.y2 - c.y1, 300);
        EXPECT_EQ(c.thickness, 4);
    }
    ASSERT_EQ(layout.free_area_count, 1);
    EXPECT_EQ(layout.free_areas[0].x2, 2000);
    // Like every other layout it carries its totals.
    EXPECT_DOUBLE_EQ(layout.used_area, 450000.0);
    EXPECT_NEAR(layout.utilisation, 75.0, 1e-9);
    EXPECT_EQ(layout.extent_y, 300);
    EXPECT_EQ(layout.extent_x, std::max({layout.pieces[0].x2, layout.pieces[1].x2, layout.pieces[2].x2}));
    EXPECT_TRUE(check(job, out).ok()) << check(job, out).text();
}

TEST(LinearHandOver, a_common_length_gives_strips_stacked_along_y)
{
    t_sheet_job job;
    job.add_sheet(300, 2000, 2);
    job.add_part(300, 500, 4);
    job.add_part(300, 1900);
    const t_sheet_outcome out = run_sheet_job(job);
    EXPECT_EQ(out.placed, 5);
    ASSERT_EQ(out.layouts.size(), 2u);
    for (const t_editor_layout_state& layout : out.layouts) {
        EXPECT_EQ(layout.length, 300);
        EXPECT_EQ(layout.width, 2000);
        for (const t_sheet_engine_piece& p : layout.pieces) {
            EXPECT_EQ(p.x1, 0);
            EXPECT_EQ(p.x2, 300);
        }
        for (const t_sheet_engine_cut& c : layout.cuts) EXPECT_EQ(c.y1, c.y2);
    }
    EXPECT_TRUE(check(job, out).ok()) << check(job, out).text();
}

TEST(LinearHandOver, trims_along_the_bar_are_honoured_and_across_it_keep_the_job_two_dimensional)
{
    t_sheet_job job;
    job.add_sheet(2000, 300, 1, {0, 30, 0, 20});
    job.add_part(650, 300, 3);
    job.add_part(400, 300);
    t_sheet_outcome out = run_sheet_job(job);
    // 1950 usable: three pieces of 650 fill it and the fourth does not fit.
    EXPECT_EQ(out.placed, 3);
    ASSERT_EQ(out.layouts.size(), 1u);
    for (const t_sheet_engine_piece& p : out.layouts[0].pieces) {
        EXPECT_GE(p.x1, 30);
        EXPECT_LE(p.x2, 1980);
    }
    EXPECT_EQ(out.part_sheet[3], -1);
    EXPECT_TRUE(check(job, out).ok()) << check(job, out).text();

    // A top trim narrows the sheet below the parts' width: no bar can say that. Turned the parts
    // fit across the sheet's length, which the two-dimensional run finds.
    t_sheet_job across;
    across.add_sheet(2000, 300, 1, {10, 0, 0, 0});
    across.add_part(250, 300, 2);
    out = run_sheet_job(across);
    EXPECT_EQ(out.placed, 2);
    ASSERT_EQ(out.layouts.size(), 1u);
    for (const t_sheet_engine_piece& p : out.layouts[0].pieces) EXPECT_EQ(p.rotated, 1);
    EXPECT_TRUE(check(across, out).ok()) << check(across, out).text();
}

// A bar lays every part as it is given; where the grain makes a part lie turned, the job stays
// two-dimensional, where it keeps parts as given the hand-over still runs.
TEST(LinearHandOver, parts_the_grain_turns_keep_the_job_two_dimensional)
{
    struct t_case {
        const char* what;
        uint8_t part_grain;
        int placed;
        int same_dimension;  // after the run: 0 when the job stayed two-dimensional
    } const cases[] = {
        {"grain across the sheet's", 2, 0, 0},
        {"no grain of its own on a grained sheet", 255, 0, 0},
        {"grain along the sheet's", 1, 3, 1},
        {"grain-free", 0, 3, 1},
    };
    for (const t_case& c : cases) {
        t_sheet_job job;
        job.add_sheet(2000, 300, 1, {}, 0, 1);
        job.add_part(500, 300, 3, 255, c.part_grain);
        t_sheet_engine engine;
        const t_sheet_outcome out = run_sheet_job(engine, job);
        EXPECT_EQ(out.placed, c.placed) << c.what;
        EXPECT_EQ(engine.context.same_dimension, c.same_dimension) << c.what;
        EXPECT_TRUE(check(job, out).ok()) << c.what << "\n" << check(job, out).text();
    }
}

TEST(LinearHandOver, strategy_one_layouts_carry_no_cuts_and_unplaceable_pieces_stay_unplaced)
{
    t_sheet_job job;
    job.add_sheet(1000, 200, 2);
    job.add_part(400, 200, 3);
    job.add_part(1500, 200);
    job.strategy = 1;
    const t_sheet_outcome out = run_sheet_job(job);
    EXPECT_EQ(out.placed, 3);
    EXPECT_EQ(out.part_sheet[3], -1);
    for (const t_editor_layout_state& layout : out.layouts) EXPECT_EQ(layout.cut_count, 0);
    EXPECT_TRUE(check(job, out).ok()) << check(job, out).text();
}

TEST(LinearHandOver, a_stop_reaches_the_linear_engine)
{
    t_sheet_job job;
    job.add_sheet(6000, 100, 60);
    for (int k = 0; k < 120; ++k) job.add_part(300 + 37 * (k % 23), 100);
    job.parameters.optimization_level = 200;
    int after_stop = 0;
    const t_sheet_outcome out = run_sheet_job(job, [&after_stop](t_sheet_engine& engine, int calls) {
        if (calls >= 3) {
            engine.control.request_stop();
            ++after_stop;
        }
    });
    EXPECT_EQ(out.solution_calls, 1);
    EXPECT_LT(after_stop, 50);
    EXPECT_TRUE(check(job, out).ok()) << check(job, out).text();
}

}  // namespace

namespace {

TEST(LinearHandOverRandomJobs, every_plan_passes_the_checker)
{
    std::mt19937 rng(4105);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 30; ++round) {
        t_sheet_job job;
        const bool along_length = round % 2 == 0;
        const int common = pick(50, 400);
        for (int s = 0, n = pick(1, 3); s < n; ++s) {
            const int size = pick(800, 4000);
            const t_four_trims trims = along_length ? t_four_trims{0, pick(0, 20), 0, pick(0, 20)}
                                                    : t_four_trims{pick(0, 20), 0, pick(0, 20), 0};
            if (along_length)
                job.add_sheet(size, common, pick(1, 4), trims, pick(0, 1));
            else
                job.add_sheet(common, size, pick(1, 4), trims, pick(0, 1));
        }
        for (int k = 0, n = pick(1, 6); k < n; ++k) {
            const int size = pick(40, 1500);
            if (along_length)
                job.add_part(size, common, pick(1, 5));
            else
                job.add_part(common, size, pick(1, 5));
        }
        job.parameters.cutter_thickness = pick(0, 5);
        job.parameters.optimization_level = pick(1, 20);
        const t_sheet_outcome out = run_sheet_job(job);
        ASSERT_EQ(out.solution_calls, 1);
        const t_layout_check_result verdict = check(job, out);
        ASSERT_TRUE(verdict.ok()) << "round " << round << "\n" << verdict.text();
    }
}

}  // namespace
