#include "engines/linear/linear_solution.h"

#include <gtest/gtest.h>

namespace {

t_linear_engine_solution with_bars(int placed, int used, double remainder, int bars = 1)
{
    t_linear_engine_solution s;
    s.set_counts(4, 4, 4, 4);
    s.reset();
    for (int b = 0; b < bars; ++b) {
        t_linear_engine_bar bar;
        bar.remainder = remainder / bars;
        bar.pattern_id = b;
        s.bars.push_back(bar);
    }
    s.placed_length = placed;
    s.used_length = used;
    s.total_remainder = remainder;
    s.bars_with_remainder = remainder > 0 ? bars : 0;
    return s;
}

TEST(LinearSolution, comparison_order)
{
    const t_linear_engine_solution empty;
    const auto a = with_bars(900, 1000, 100);
    EXPECT_FALSE(empty.is_better(a, 0, 1e-5));
    EXPECT_TRUE(a.is_better(empty, 0, 1e-5));
    EXPECT_TRUE(with_bars(950, 2000, 0).is_better(a, 0, 1e-5)) << "more placed wins first";
    EXPECT_TRUE(with_bars(900, 900, 0).is_better(a, 0, 1e-5)) << "then less used";
    auto cheaper = with_bars(900, 1000, 100);
    cheaper.total_cost = 1.0;
    auto dearer = with_bars(900, 900, 100);
    dearer.total_cost = 2.0;
    EXPECT_TRUE(cheaper.is_better(dearer, 1, 1e-5)) << "type 1 looks at cost before the used length";
    EXPECT_FALSE(cheaper.is_better(dearer, 0, 1e-5));
    EXPECT_TRUE(with_bars(900, 1000, 100, 1).is_better(with_bars(900, 1000, 100, 2), 0, 1e-5))
        << "fewer bars with a remainder";
}

TEST(LinearSolution, ties_keep_the_first)
{
    const auto a = with_bars(900, 1000, 100);
    auto b = with_bars(900, 1000, 100.000001);
    EXPECT_FALSE(a.is_better(b, 0, 1e-5));
    EXPECT_FALSE(b.is_better(a, 0, 1e-5));
}

TEST(LinearSolution, append_renumbers_and_merges)
{
    t_linear_engine_solution target;
    target.set_counts(4, 4, 4, 4);
    target.reset();
    auto other = with_bars(500, 1000, 50, 2);
    other.bars[0].pattern_id = 3;
    other.bars[1].pattern_id = 7;
    other.stock_to_bar[2] = 1;
    other.piece_to_stock[1] = 2;
    target.append(other);
    ASSERT_EQ(target.bar_count(), 2);
    EXPECT_EQ(target.bars[0].pattern_id, 3) << "an empty list takes the ids unchanged";
    EXPECT_EQ(target.bars[1].pattern_id, 7);
    EXPECT_TRUE(other.bars.empty());

    auto more = with_bars(100, 200, 0, 1);
    more.bars[0].pattern_id = 0;
    more.stock_to_bar[3] = 0;
    more.piece_to_stock[1] = 3;
    more.piece_to_stock[2] = 3;
    target.append(more);
    EXPECT_EQ(target.bars[2].pattern_id, 8);
    EXPECT_EQ(target.stock_to_bar[3], 2);
    EXPECT_EQ(target.piece_to_stock[1], 2) << "a placed piece keeps its bar";
    EXPECT_EQ(target.piece_to_stock[2], 3);
    EXPECT_EQ(target.placed_length, 600);
    EXPECT_EQ(target.used_length, 1200);
}

TEST(LinearSolution, bar_clear_keeps_angles)
{
    t_linear_engine_bar bar;
    bar.angle_1 = 45.0;
    bar.remainder_start_angle = 135.0;
    bar.entries.resize(2);
    bar.start_bottom_x = {0.0, 1.0};
    bar.pattern_id = 4;
    bar.clear();
    EXPECT_EQ(bar.piece_count(), 0);
    EXPECT_TRUE(bar.start_bottom_x.empty());
    EXPECT_EQ(bar.pattern_id, -1);
    EXPECT_DOUBLE_EQ(bar.angle_1, 45.0);
    EXPECT_DOUBLE_EQ(bar.remainder_start_angle, 135.0);
}

} // namespace
