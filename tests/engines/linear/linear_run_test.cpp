#include "linear_plan_checker.h"
#include "linear_test_support.h"

#include "engines/linear/linear_angled.h"
#include "engines/linear/linear_bar_solver.h"
#include "engines/linear/linear_run.h"

#include <gtest/gtest.h>

namespace {

int bar_length_of_piece(const t_linear_run_result& r, int piece)
{
    for (const auto& bar : r.solution.bars)
        for (const auto& entry : bar.entries)
            if (entry.piece == piece) return bar.bar_length;
    return -1;
}

TEST(LinearRun, short_stock_stays_for_short_pieces)
{
    t_linear_harness h;
    h.set_job({{4000}, {500}}, {{3000}, {6000}});
    const auto& r = h.run();
    EXPECT_EQ(r.placed_piece_count, 2);
    EXPECT_EQ(bar_length_of_piece(r, 0), 6000);
    EXPECT_EQ(r.solution.stock_list_count, 2) << "the 3000 entry takes part";
}

TEST(LinearRun, nothing_to_cut_still_delivers_once)
{
    for (const auto& stocks : {std::vector<t_test_stock>{{200, 3}}, std::vector<t_test_stock>{}}) {
        t_linear_harness h;
        h.set_job({{300, 2}}, stocks);
        const auto& r = h.run();
        EXPECT_EQ(r.deliveries, 1);
        EXPECT_EQ(r.solution.bar_count(), 0);
        EXPECT_EQ(r.placed_piece_count, 0);
    }
    t_linear_harness h;
    h.set_job({}, {{1000}});
    EXPECT_EQ(h.run().deliveries, 1);
}

TEST(LinearRun, identical_stock_beyond_the_pieces_is_dropped)
{
    t_linear_harness h;
    h.set_job({{100, 10}}, {{1000, 1000}});
    EXPECT_EQ(h.run().solution.stock_list_count, 10);
}

TEST(LinearRun, priority_classes_in_turn)
{
    t_linear_harness h;
    h.set_job({{500, 10}}, {{1000, 10, 1}, {1000, 2, 0}});
    const auto& r = h.run();
    ASSERT_EQ(r.solution.bar_count(), 5);
    const auto& stocks = h.engine.context.stocks;
    EXPECT_EQ(stocks[r.solution.bars[0].stock_index].priority, 0);
    EXPECT_EQ(stocks[r.solution.bars[1].stock_index].priority, 0);
    for (int b = 2; b < 5; ++b) EXPECT_EQ(stocks[r.solution.bars[b].stock_index].priority, 1);
}

TEST(LinearRun, straight_bars_are_cut_longest_first)
{
    t_linear_harness h;
    h.set_job({{300}, {500}, {300}}, {{1100}});
    const auto& r = h.run();
    ASSERT_EQ(r.solution.bar_count(), 1);
    std::vector<int> lengths;
    for (const auto& entry : r.solution.bars[0].entries) lengths.push_back(h.engine.context.pieces[entry.piece].length);
    EXPECT_EQ(lengths, (std::vector<int>{500, 300, 300}));
}

TEST(LinearRun, straight_copy_lengths)
{
    t_linear_engine_piece piece;
    piece.length = 1000;
    piece.angle_1 = 45.0;
    piece.angle_2 = 45.0;
    EXPECT_EQ(straight_copy_length(piece, 4, 0.0, 1e-5), 1002);
    EXPECT_EQ(straight_copy_length(piece, 0, 0.0, 1e-5), 1000);
    piece.angle_1 = 60.0;
    piece.angle_2 = 90.0;
    EXPECT_EQ(straight_copy_length(piece, 4, 0.0, 1e-5), 1001) << "4 / cos 30 = 4.62 rounds up to 5";
    // A nearly flat end would need a cut millions of times the kerf: the copy is clamped, not wrapped.
    piece.angle_1 = 2e-6;
    const int clamped = straight_copy_length(piece, 200000, 0.0, 1e-5);
    EXPECT_GT(clamped, 1000);
    EXPECT_LE(clamped, 1'000'000'000);
}

TEST(LinearRun, angled_pieces_get_a_plan_that_fits_their_angles)
{
    t_linear_harness h;
    h.set_job({{1000, 3, 90, 45}, {800, 3, 135, 90}}, {{2000, 4}});
    h.engine.context.settings.cutter_thickness = 4;
    h.engine.context.settings.profile_height = 100;
    const auto& r = h.run();
    EXPECT_EQ(r.placed_piece_count, 6);
    EXPECT_EQ(r.solution.bar_count(), 3) << "each bar pairs a 45 end with a 135 end";
    const t_linear_plan_job job = plan_job_of(h.engine.context);
    EXPECT_TRUE(check_linear_plan(job, r.solution, r.placed_piece_count).empty());
}

TEST(LinearRun, relayout_unplaces_what_the_real_angles_drop)
{
    t_linear_engine_context context;
    context.settings.cutter_thickness = 4;
    context.settings.profile_height = 100;
    context.settings.waste_less_equal_to = 250;
    context.settings.waste_greater_equal_to = 400;
    context.settings.ox_rotation_allowed = context.settings.oy_rotation_allowed = context.settings.oz_rotation_allowed = false;
    context.pieces.resize(2);
    context.pieces[0] = {1000, 0, 0, 0, 90.0, 45.0, 0.0};
    context.pieces[1] = {800, 0, 0, 1, 135.0, 90.0, 0.0};
    t_linear_engine_solution solution;
    solution.set_counts(1, 2, 1, 2);
    solution.reset();
    t_linear_engine_bar bar;
    bar.bar_length = 2000;
    bar.entries = {{false, false, false, 0}, {false, false, false, 1}};
    bar.placed_length = 1804;
    solution.bars.push_back(bar);
    solution.piece_to_stock = {0, 0};
    solution.stock_to_bar = {0};
    solution.used_length = 2000;
    relayout_with_angles(context, solution);
    ASSERT_EQ(solution.bar_count(), 1);
    EXPECT_EQ(solution.bars[0].piece_count(), 1) << "the real remainder 290 breaks the waste rule";
    EXPECT_EQ(solution.piece_to_stock, (std::vector<int>{0, -1}));
    EXPECT_EQ(solution.placed_length, 1000);
    EXPECT_EQ(solution.bars[0].placed_length, 1000);
}

TEST(LinearRun, angled_bars_are_reordered_only_when_their_ends_clash)
{
    EXPECT_EQ(piece_permutations(3), (std::vector<std::vector<int>>{{0, 1, 2}, {1, 0, 2}, {0, 2, 1}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}));
    EXPECT_EQ(piece_permutations(5).size(), 120u);

    t_linear_engine_context context;
    context.settings.cutter_thickness = 4;
    context.settings.profile_height = 100;
    context.settings.ox_rotation_allowed = context.settings.oy_rotation_allowed = context.settings.oz_rotation_allowed = false;
    const auto job = [&context](std::vector<t_linear_engine_piece> pieces) {
        context.pieces = pieces;
        t_linear_engine_solution solution;
        t_linear_engine_bar bar;
        bar.bar_length = 5000;
        for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
            context.pieces[i].index = i;
            bar.entries.push_back({false, false, false, i});
        }
        solution.bars.push_back(bar);
        return solution;
    };
    auto straight = job({{300, 0, 0, 0, 90, 90, 0}, {300, 0, 0, 0, 90, 90, 0}, {300, 0, 0, 0, 90, 90, 0}});
    EXPECT_FALSE(improve_angled_bars(context, straight));
    // (45, 45) twice: the ends meet at 45 but the first left end is not straight, so orders are tried.
    auto clash = job({{800, 0, 0, 0, 90, 45, 0}, {800, 0, 0, 0, 45, 90, 0}, {800, 0, 0, 0, 135, 90, 0}});
    EXPECT_TRUE(improve_angled_bars(context, clash));
    // (1, 0, 2) and (0, 2, 1) both put the 135 start after the 45 end; the earlier order wins.
    EXPECT_EQ(clash.bars[0].entries[0].piece, 1);
    EXPECT_EQ(clash.bars[0].entries[1].piece, 0);
    EXPECT_EQ(clash.bars[0].entries[2].piece, 2);
    std::vector<t_linear_engine_piece> six(6, {300, 0, 0, 0, 45, 45, 0});
    auto many = job(six);
    EXPECT_FALSE(improve_angled_bars(context, many));
}

TEST(LinearRun, large_job_without_a_strategy_still_gets_first_fit)
{
    t_linear_harness h;
    std::vector<t_test_stock> stocks;
    for (int s = 0; s < 12; ++s) stocks.push_back({100000 + s, 4});
    h.set_job({{100, 30001}}, stocks);
    h.engine.context.settings.max_pieces_per_bar = 1000;
    h.engine.context.settings.optimization_level = 1;
    const auto& r = h.run();
    EXPECT_EQ(r.deliveries, 1);
    EXPECT_EQ(r.placed_piece_count, 30001);
    EXPECT_EQ(r.solution.bar_count(), 31);
}

// One stock length and 57 pieces: the three fills of the first entry and first fit always run; best
// fit needs level x 100 >= 57 entries + 57 pieces, the second first fit 57 entries <= level x 10.
// Here best fit is the only strategy that reaches the material bound of 22 bars.
TEST(LinearRun, the_level_adds_best_fit_and_a_second_first_fit)
{
    struct t_case {
        std::uint32_t level;
        int strategies;
        int bars;
    };
    for (const auto& c : {t_case{1, 4, 23}, t_case{2, 5, 22}, t_case{6, 6, 22}, t_case{100, 6, 22}}) {
        t_linear_harness h;
        h.set_job({{3, 9}, {14, 12}, {8, 18}, {40, 18}}, {{50, 57}});
        h.engine.context.settings.optimization_level = c.level;
        const auto& r = h.run();
        EXPECT_EQ(r.strategy_calls, c.strategies) << "level " << c.level;
        EXPECT_EQ(r.solution.bar_count(), c.bars) << "level " << c.level;
        EXPECT_EQ(r.placed_piece_count, 57);
    }
}

TEST(LinearRun, stop_during_the_first_strategy_delivers_what_it_built)
{
    t_linear_harness h;
    h.set_job({{400, 20}, {300, 20}}, {{1000, 40}});
    h.stop_after = [](int calls) { return calls >= 3; };
    const auto& r = h.run();
    EXPECT_EQ(r.deliveries, 1);
    EXPECT_GT(r.solution.bar_count(), 0);
    EXPECT_LT(r.placed_piece_count, 40);
    EXPECT_TRUE(h.engine.control.is_idle());
}

TEST(LinearRun, bar_length_search)
{
    t_linear_harness h;
    h.set_job({{300}, {700}}, {});
    int lengths_tried = 0;
    h.engine.length_progress = {[](void* count) { ++*static_cast<int*>(count); }, &lengths_tried};
    h.engine.context.settings.min_bar_length = 500;
    h.engine.context.settings.max_bar_length = 800;
    h.engine.context.settings.bar_length_step = 100;
    const auto& r = h.run();
    EXPECT_EQ(lengths_tried, 4);
    ASSERT_EQ(r.solution.bar_count(), 2);
    EXPECT_EQ(r.solution.bars[0].bar_length, 700);
    EXPECT_EQ(r.placed_piece_count, 2);
    EXPECT_EQ(h.engine.context.settings.max_bar_length, 0);
    const t_linear_plan_job job = plan_job_of(h.engine.context);
    EXPECT_TRUE(check_linear_plan(job, r.solution, r.placed_piece_count).empty());

    t_linear_harness none;
    none.set_job({{300}}, {});
    none.engine.context.settings.min_bar_length = 100;
    none.engine.context.settings.max_bar_length = 200;
    EXPECT_EQ(none.run().solution.bar_count(), 0);
    EXPECT_EQ(none.engine.context.settings.max_bar_length, 200) << "settings stay on this path";
}

} // namespace
