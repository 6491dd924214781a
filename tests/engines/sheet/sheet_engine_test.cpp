// The engine as a caller sees it: setters, the run and its callbacks, the driver's grain, repeat and
// priority rules, stopping, and random jobs that the layout checker must accept.

#include "engines/sheet/sheet_engine.h"
#include "engines/sheet/sheet_pass_plan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "sheet_job.h"
#include "strategy_check.h"

namespace {

t_layout_check_result check(const t_sheet_job& job, const t_sheet_outcome& out)
{
    const t_layout_check_input input{job.parts, job.sheets, job.parameters.cutter_thickness};
    return check_sheet_solution(input, out.layouts, out.part_sheet, out.sheet_layout, out.placed);
}

TEST(SheetEngine, setters_act_only_while_idle_and_in_range)
{
    t_sheet_engine engine;
    EXPECT_STREQ(t_sheet_engine::version, "4.7.12.28");
    EXPECT_EQ(std::strlen(t_sheet_engine::version), 9u);
    engine.set_sheet_count(2);
    engine.set_sheet(0, 100, 50, 1, 2, 3, 4, 9, 1, 2, -5.0);
    EXPECT_EQ(engine.context.sheets[0].price, 0.0);
    EXPECT_EQ(engine.context.sheets[0].trims, (t_four_trims{1, 2, 3, 4}));
    engine.set_sheet(0, 100, 50, 0, 0, 0, 0, 9, 1, 2, 12.5);
    EXPECT_EQ(engine.context.sheets[0].price, 12.5);
    engine.set_sheet(5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0.0);
    engine.set_part_count(1);
    engine.set_part(0, 30, 20, 0, 77);
    EXPECT_EQ(engine.context.parts[0].tag, 77);
    EXPECT_EQ(engine.context.parts[0].grain, 255);

    engine.control.start();
    engine.set_part_count(5);
    engine.set_part(0, 1, 1, 1, 1);
    EXPECT_EQ(engine.context.parts.size(), 1u);
    EXPECT_EQ(engine.context.parts[0].tag, 77);
    engine.control.finish();
}

TEST(SheetEngine, no_parts_or_no_sheets_returns_at_once_and_a_run_consumes_its_input)
{
    t_sheet_engine engine;
    t_sheet_job parts_only;
    parts_only.add_part(10, 10);
    t_sheet_outcome out = run_sheet_job(engine, parts_only);
    EXPECT_EQ(out.solution_calls, 0);
    EXPECT_TRUE(engine.control.is_idle());
    engine.set_sheet_count(1);
    EXPECT_EQ(engine.context.sheets.size(), 1u);

    t_sheet_job job;
    job.add_sheet(100, 100);
    job.add_part(40, 40, 3);
    out = run_sheet_job(engine, job);
    EXPECT_EQ(out.solution_calls, 1);
    EXPECT_EQ(out.placed, 3);
    EXPECT_TRUE(engine.context.parts.empty());
    EXPECT_TRUE(engine.context.sheets.empty());
    EXPECT_EQ(engine.layout_count(), 0);
    int calls = 0;
    engine.context.run_strategy_0 = 1;
    engine.optimize({}, {[](void* d) { ++*static_cast<int*>(d); }, &calls});
    EXPECT_EQ(calls, 0);
}

TEST(SheetEngine, nothing_to_place_still_delivers_once)
{
    t_sheet_job too_big;
    too_big.add_sheet(100, 100);
    too_big.add_part(200, 10, 2);
    t_sheet_outcome out = run_sheet_job(too_big);
    EXPECT_EQ(out.solution_calls, 1);
    EXPECT_TRUE(out.layouts.empty());
    EXPECT_EQ(out.placed, 0);
    EXPECT_EQ(out.part_sheet, (std::vector<int>{-1, -1}));

    t_sheet_job no_strategy;
    no_strategy.add_sheet(100, 100);
    no_strategy.add_part(20, 30);
    no_strategy.strategy = -1;
    out = run_sheet_job(no_strategy);
    EXPECT_EQ(out.solution_calls, 1);
    EXPECT_TRUE(out.layouts.empty());

    // Parts without area and sheets without room are bad input, not a crash.
    t_sheet_job degenerate;
    degenerate.add_sheet(0, 100);
    degenerate.add_sheet(100, 100);
    degenerate.add_part(0, 10);
    degenerate.add_part(10, -4);
    degenerate.add_part(10, 10);
    out = run_sheet_job(degenerate);
    EXPECT_EQ(out.placed, 1);
    EXPECT_EQ(out.part_sheet[2], 1);
    EXPECT_TRUE(check(degenerate, out).ok()) << check(degenerate, out).text();
}

TEST(SheetEngine, records_written_directly_with_a_wrong_index_are_renumbered)
{
    t_sheet_engine engine;
    engine.set_part_count(2);
    engine.set_sheet_count(1);
    engine.set_sheet(0, 100, 100, 0, 0, 0, 0, 1, 0, 255, 0.0);
    engine.context.sheets[0].index = 40;
    for (t_sheet_engine_part& p : engine.context.parts) {
        p.length = 40;
        p.width = 30;
        p.index = 1000;
    }
    engine.context.run_strategy_0 = 1;
    t_sheet_outcome out;
    t_sheet_job_run run{&engine, &out, {}};
    engine.optimize({}, {&sheet_job_solution, &run});
    EXPECT_EQ(out.placed, 2);
    EXPECT_EQ(out.part_sheet, (std::vector<int>{0, 0}));
}

TEST(SheetEngine, layouts_are_read_by_position_inside_the_handler)
{
    t_sheet_job job;
    job.add_sheet(100, 100, 3);
    job.add_part(90, 90, 3);
    const t_sheet_outcome out = run_sheet_job(job);
    ASSERT_EQ(out.layouts.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out.layouts[i].sheet_index, i);
    t_sheet_engine engine;
    EXPECT_EQ(engine.layout(0), nullptr);
    EXPECT_EQ(engine.layout(-1), nullptr);
}

TEST(SheetDriver, one_part_runs_with_a_stall_limit_of_three)
{
    t_sheet_engine engine;
    t_sheet_job job;
    job.add_sheet(100, 100);
    job.add_part(50, 50);
    const t_sheet_outcome out = run_sheet_job(engine, job);
    EXPECT_EQ(out.placed, 1);
    EXPECT_EQ(engine.context.solver_stall_limit, 3);
}

// The size classes and the second phase, at their edges: c parts per sheet times sheet sizes, the
// level; repeats and stall limit of the first phase, level and passes of the second.
TEST(SheetPassPlan, follows_the_size_classes_and_the_level)
{
    struct t_case {
        int c, level, parts;
        t_sheet_pass_plan plan;
    } const cases[] = {
        {2, 100, 2, {10, 10, 100, 5}},     // up to 49: m = 7 x 2 = 14
        {2, 6, 2, {10, 10, 6, 3}},         // m = 7
        {2, 5, 2, {10, 10, 5, 0}},         // level 5 or less: no second phase
        {1, 100, 1, {1, 3, 100, 5}},       // one part
        {49, 500, 2, {10, 10, 400, 10}},   // m = 7 x 5 = 35
        {50, 500, 2, {10, 10, 400, 10}},   // m = 5 x 5 = 25
        {99, 6, 2, {10, 10, 6, 2}},        // m = 5
        {100, 500, 2, {10, 10, 400, 5}},   // m = 4 x 5 = 20
        {199, 100, 2, {10, 10, 100, 3}},   // m = 4 x 2 = 8
        {200, 100, 2, {5, 5, 100, 3}},     // m = 3 x 2 = 6
        {400, 6, 2, {5, 5, 6, 1}},         // m = 3
        {500, 300, 2, {5, 5, 300, 3}},     // m = 2 x 4 = 8
        {501, 300, 2, {3, 6, 200, 3}},     // m = 2 x 3 = 6
        {600, 500, 2, {3, 6, 200, 3}},
        {1000, 300, 2, {3, 6, 200, 1}},
        {1001, 300, 2, {2, 5, 100, 1}},
        {1999, 300, 2, {2, 5, 100, 1}},
        {2000, 300, 2, {1, 5, 100, 1}},
        {5001, 300, 2, {1, 5, 20, 1}},
        {10001, 300, 2, {1, 5, 10, 1}},
        {10001, 5, 2, {1, 5, 5, 0}},
    };
    for (const t_case& t : cases) {
        const t_sheet_pass_plan plan = sheet_pass_plan(t.c, t.level, t.parts);
        EXPECT_EQ(plan.repeats, t.plan.repeats) << "c " << t.c << " level " << t.level;
        EXPECT_EQ(plan.stall_limit, t.plan.stall_limit) << "c " << t.c << " level " << t.level;
        EXPECT_EQ(plan.level, t.plan.level) << "c " << t.c << " level " << t.level;
        EXPECT_EQ(plan.passes, t.plan.passes) << "c " << t.c << " level " << t.level;
    }
}

// Three fixed 60 x 30 parts of which two fit a 110 x 60 sheet, always as one 60 x 60 block beside a
// 50 x 60 rest: no search can better its first layout, so each search breeds exactly the stall
// limit's generations. c = 3: ten repeats of the five
// variants in two comparison modes, stall limit 10; the second phase as the plan gives it, its
// searches with population N = its level. Strategy 1 searches the sheet, the sheet turned (it is
// not square) and a rival block layout.
TEST(SheetDriver, a_job_that_never_improves_runs_the_passes_and_generations_of_its_plan)
{
    struct t_level {
        int level;
        int second_passes;
        int population;
    } const levels[] = {{1, 0, 1}, {5, 0, 1}, {6, 3, 6}, {100, 5, 100}, {300, 10, 300}, {500, 10, 400}};
    const int searches_per_call[3] = {1, 3, 1};
    for (const int strategy : {0, 1, 2}) {
        for (const t_level& l : levels) {
            t_sheet_job job;
            job.strategy = strategy;
            job.add_sheet(110, 60);
            job.add_part(60, 30, 3, 0);
            job.parameters.optimization_level = l.level;
            t_sheet_engine engine;
            const t_sheet_outcome out = run_sheet_job(engine, job);
            const t_sheet_search_counts& n = engine.context.search_counts;
            const int calls = 100 + l.second_passes;
            const std::string label = "strategy " + std::to_string(strategy) + " level " + std::to_string(l.level);
            EXPECT_EQ(out.placed, 2) << label;
            EXPECT_EQ(n.passes[0], 100) << label;
            EXPECT_EQ(n.passes[1], l.second_passes) << label;
            EXPECT_EQ(n.strategy_calls, calls) << label;
            EXPECT_EQ(n.stall_limit, 10) << label;
            EXPECT_EQ(n.largest_population, l.population) << label;
            EXPECT_EQ(n.searches, calls * searches_per_call[strategy]) << label;
            EXPECT_EQ(n.generations, 10LL * n.searches) << label;
        }
    }
}

TEST(SheetDriver, levels_of_five_or_less_skip_the_second_phase)
{
    t_sheet_job job;
    job.add_sheet(1000, 600, 4);
    job.add_part(330, 170, 9);
    job.add_part(210, 140, 12);
    job.add_part(95, 80, 15);
    auto effort_at = [&](int level) {
        t_sheet_job j = job;
        j.parameters.optimization_level = level;
        t_sheet_engine engine;
        run_sheet_job(engine, j);
        const t_sheet_search_counts& n = engine.context.search_counts;
        return std::vector<long long>{n.passes[0], n.passes[1], n.strategy_calls, n.searches, n.generations};
    };
    const std::vector<long long> at_5 = effort_at(5);
    EXPECT_EQ(effort_at(1), at_5);
    EXPECT_EQ(at_5[1], 0);
    EXPECT_GT(effort_at(6)[1], 0);
}

TEST(SheetDriver, a_layout_is_repeated_on_identical_sheets)
{
    t_sheet_job job;
    job.add_sheet(500, 300, 2, {5, 5, 5, 5}, 0, 255, 3.0);
    job.add_part(240, 140, 8);
    const t_sheet_outcome out = run_sheet_job(job);
    ASSERT_EQ(out.layouts.size(), 2u);
    ASSERT_EQ(out.layouts[0].piece_count, 4);
    ASSERT_EQ(out.layouts[1].piece_count, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out.layouts[0].pieces[i].x1, out.layouts[1].pieces[i].x1);
        EXPECT_EQ(out.layouts[0].pieces[i].y1, out.layouts[1].pieces[i].y1);
    }
    EXPECT_TRUE(check(job, out).ok()) << check(job, out).text();

    // A repeat saves the strategy call of the second sheet: prices within 1e-6 are the same sheet,
    // further apart they are not.
    auto strategy_calls_with_prices = [](double a, double b) {
        t_sheet_job j;
        j.add_sheet(500, 300, 1, {}, 0, 255, a);
        j.add_sheet(500, 300, 1, {}, 0, 255, b);
        j.add_part(240, 140, 8);
        t_sheet_engine engine;
        run_sheet_job(engine, j);
        return engine.context.search_counts.strategy_calls;
    };
    EXPECT_EQ(strategy_calls_with_prices(1.0, 1.0), strategy_calls_with_prices(1.0, 1.0 + 1e-7));
    EXPECT_LT(strategy_calls_with_prices(1.0, 1.0), strategy_calls_with_prices(1.0, 1.1));
}

// Parts of one size whose permissions differ. Every strategy lays the two that may turn turned on
// the first 500 x 800 sheet (two fit either way); a repeat of that layout must not hand the turn to
// the fixed ones (nor to the ones the grain holds): the second sheet lays them as given.
TEST(SheetDriver, a_repeat_never_turns_a_part_that_may_not_turn)
{
    struct t_case {
        const char* what;
        uint8_t sheet_grain;
        uint8_t free_rotate, free_grain;    // two parts that may lie either way
        uint8_t fixed_rotate, fixed_grain;  // two that must lie as given
    } const cases[] = {
        {"rotation permissions", 255, 255, 255, 0, 255},
        {"grain-free and grain-bound parts", 1, 0, 0, 0, 1},
    };
    for (const t_case& c : cases) {
        for (const int strategy : {0, 1, 2}) {
            t_sheet_job job;
            job.strategy = strategy;
            job.add_sheet(500, 800, 2, {}, 0, c.sheet_grain);
            job.add_part(400, 300, 2, c.free_rotate, c.free_grain);
            job.add_part(400, 300, 2, c.fixed_rotate, c.fixed_grain);
            job.parameters.optimization_level = 5;
            const t_sheet_outcome out = run_sheet_job(job);
            EXPECT_EQ(out.placed, 4) << c.what << ", strategy " << strategy;
            int turned = 0;
            for (const t_editor_layout_state& layout : out.layouts)
                for (const t_sheet_engine_piece& p : layout.pieces) turned += p.rotated;
            EXPECT_EQ(turned, 2) << c.what << ", strategy " << strategy;
            const t_layout_check_result verdict = check_strategy_solution(
                strategy, {job.parts, job.sheets, job.parameters.cutter_thickness}, out);
            EXPECT_TRUE(verdict.ok()) << c.what << ", strategy " << strategy << "\n" << verdict.text();
        }
    }
}

TEST(SheetDriver, grain_rules_decide_the_orientation)
{
    struct t_case {
        const char* what;
        uint8_t part_grain;
        uint8_t sheet_grain;
        uint8_t may_rotate;
        int length, width;   // the part
        int placed;
        int rotated;         // -1 when unplaced
    } cases[] = {
        {"against the sheet's grain: turned only", 1, 2, 255, 100, 300, 1, 1},
        {"against the grain and too long turned", 2, 1, 255, 300, 100, 0, -1},
        {"with the sheet's grain: never turned", 1, 1, 255, 100, 300, 0, -1},
        {"a grain-neutral sheet turns any part", 1, 0, 0, 100, 300, 1, 1},
        {"a grain-free part on a grained sheet turns", 0, 1, 0, 100, 300, 1, 1},
        {"no sheet grain keeps the permission", 1, 255, 0, 100, 300, 0, -1},
    };
    for (const t_case& c : cases) {
        t_sheet_job job;
        job.add_sheet(1000, 200, 1, {}, 0, c.sheet_grain);
        job.add_part(c.length, c.width, 1, c.may_rotate, c.part_grain);
        const t_sheet_outcome out = run_sheet_job(job);
        EXPECT_EQ(out.placed, c.placed) << c.what;
        if (c.placed == 1) {
            ASSERT_EQ(out.layouts.size(), 1u) << c.what;
            EXPECT_EQ(out.layouts[0].pieces[0].rotated, c.rotated) << c.what;
        }
        EXPECT_TRUE(check(job, out).ok()) << c.what << "\n" << check(job, out).text();
    }
}

TEST(SheetDriver, higher_priority_values_wait_until_lower_ones_can_take_nothing)
{
    t_sheet_job job;
    job.add_sheet(1000, 1000, 1, {}, 1);
    job.add_sheet(100, 100, 1, {}, 0);
    job.add_part(90, 90, 2);
    job.add_part(500, 500);
    const t_sheet_outcome out = run_sheet_job(job);
    ASSERT_EQ(out.layouts.size(), 2u);
    EXPECT_EQ(out.layouts[0].sheet_index, 1);
    EXPECT_EQ(out.layouts[0].piece_count, 1);
    EXPECT_EQ(out.layouts[1].sheet_index, 0);
    EXPECT_EQ(out.placed, 3);
}

TEST(SheetDriver, a_stop_delivers_a_sound_solution_at_once)
{
    t_sheet_job job;
    job.add_sheet(2000, 1000, 30);
    for (int k = 0; k < 40; ++k) job.add_part(100 + 17 * k, 80 + 11 * (k % 7), 3);
    job.parameters.optimization_level = 100;
    job.parameters.cutter_thickness = 4;
    for (const int stop_at : {1, 50, 400}) {
        const t_sheet_outcome out = run_sheet_job(job, [stop_at](t_sheet_engine& engine, int calls) {
            if (calls >= stop_at) engine.control.request_stop();
        });
        EXPECT_EQ(out.solution_calls, 1);
        EXPECT_LT(out.progress_calls, stop_at + 20);
        EXPECT_TRUE(check(job, out).ok()) << check(job, out).text();
    }
}

// Random jobs of every kind the driver handles: trims, kerf, breaks, grain, rotation, priorities,
// a maximal cut length, waste type. The checker must accept every plan, and a run repeats exactly.
TEST(SheetEngineRandomJobs, every_plan_passes_the_checker_and_repeats_for_its_seed)
{
    std::mt19937 rng(20261227);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 80; ++round) {
        t_sheet_job job;
        const int sizes = pick(1, 3);
        for (int s = 0; s < sizes; ++s) {
            const t_four_trims trims{pick(0, 2) ? 0 : pick(1, 15), pick(0, 2) ? 0 : pick(1, 15),
                                     pick(0, 2) ? 0 : pick(1, 15), pick(0, 2) ? 0 : pick(1, 15)};
            const uint8_t grain = static_cast<uint8_t>(pick(0, 3) == 0 ? pick(0, 2) : 255);
            job.add_sheet(pick(300, 1200), pick(200, 900), pick(1, 4), trims, pick(0, 1), grain, pick(0, 2));
        }
        const int kinds = pick(1, 8);
        for (int k = 0; k < kinds; ++k) {
            const uint8_t may_rotate = static_cast<uint8_t>(pick(0, 1) ? 255 : 0);
            const uint8_t grain = static_cast<uint8_t>(pick(0, 3) == 0 ? pick(0, 2) : 255);
            job.add_part(pick(20, 600), pick(20, 500), pick(1, 6), may_rotate, grain);
        }
        job.parameters.cutter_thickness = pick(0, 6);
        job.parameters.minimal_break_width = pick(0, 3) ? -1 : pick(0, 20);
        job.parameters.minimal_break_length_2d = pick(0, 3) ? -1 : pick(0, 20);
        job.parameters.maximal_cut_length = pick(0, 5) ? 0 : pick(400, 1000);
        job.parameters.waste_type = pick(0, 1);
        job.parameters.optimization_level = pick(1, 8);
        job.parameters.random_seed = pick(0, 3);
        const t_sheet_outcome out = run_sheet_job(job);
        const t_layout_check_result verdict = check(job, out);
        ASSERT_TRUE(verdict.ok()) << "round " << round << "\n" << verdict.text();
        ASSERT_EQ(out.solution_calls, 1);
        if (round % 8 == 0) {
            EXPECT_TRUE(same_outcome(out, run_sheet_job(job))) << "round " << round;
        }
    }
}

}  // namespace
