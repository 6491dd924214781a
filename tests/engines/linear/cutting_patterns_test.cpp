#include "engines/linear/cutting_patterns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using t_pieces = std::vector<t_pattern_piece_class>;
using t_stocks = std::vector<t_pattern_stock_class>;

std::vector<double> bar_counts(const std::vector<t_cutting_pattern>& list)
{
    std::vector<double> counts;
    for (const t_cutting_pattern& pattern : list) counts.push_back(pattern.bar_count);
    return counts;
}

TEST(CuttingPatterns, enumeration_fills_the_last_class_as_far_as_it_fits)
{
    // Bar 1003 (1000 with kerf 3); classes 503 and 303.
    const t_pieces pieces{{503, 5, 0}, {303, 5, 5}};
    std::vector<t_cutting_pattern> list;
    std::vector<int> last(2, 0);
    t_cutting_pattern work(2);
    work.stock_class = 0;
    work.remaining_length = 1003;
    enumerate_patterns(work, 0, pieces, list, last);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].multiplicity, (std::vector<int>{0, 3}));
    EXPECT_DOUBLE_EQ(list[0].occupied_length, 909.0);
    EXPECT_DOUBLE_EQ(list[0].remaining_length, 94.0);
    EXPECT_EQ(list[1].multiplicity, (std::vector<int>{1, 1}));
    EXPECT_EQ(last, (std::vector<int>{1, 1}));
}

TEST(CuttingPatterns, exact_method_covers_the_demand_with_the_fewest_bars)
{
    struct t_case {
        int quantity;
        double bars;
    };
    for (const t_case c : {t_case{5, 2.0}, t_case{10, 4.0}, t_case{3, 1.0}}) {
        std::vector<t_cutting_pattern> list;
        ASSERT_TRUE(solve_patterns_exactly({{303, c.quantity, 0}}, {{1003, 4, 0, 1.0}}, list, 1));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].multiplicity[0], 3);
        EXPECT_DOUBLE_EQ(list[0].bar_count, c.bars) << c.quantity << " pieces";
    }
}

TEST(CuttingPatterns, exact_method_prefers_cheaper_stock_and_keeps_the_first_of_equal_cost)
{
    const t_pieces pieces{{303, 3, 0}};
    std::vector<t_cutting_pattern> equal;
    ASSERT_TRUE(solve_patterns_exactly(pieces, {{1003, 5, 0, 1.0}, {1003, 5, 5, 1.0}}, equal, 1));
    // Lower counts of earlier patterns are tried first: the cover by the second pattern comes first.
    EXPECT_EQ(bar_counts(equal), (std::vector<double>{0.0, 1.0}));

    std::vector<t_cutting_pattern> cheaper;
    ASSERT_TRUE(solve_patterns_exactly(pieces, {{1003, 5, 0, 1.0}, {1003, 5, 5, 2.0}}, cheaper, 1));
    EXPECT_EQ(bar_counts(cheaper), (std::vector<double>{1.0, 0.0}));

    // Two classes: 2 x 503 needs two short bars or one long one at a lower cost.
    std::vector<t_cutting_pattern> mixed;
    ASSERT_TRUE(solve_patterns_exactly({{503, 2, 0}, {303, 1, 2}}, {{1003, 9, 0, 1.0}, {2003, 9, 9, 1.5}}, mixed, 1));
    double short_bars = 0.0, long_bars = 0.0;
    for (const t_cutting_pattern& pattern : mixed) (pattern.stock_class == 0 ? short_bars : long_bars) += pattern.bar_count;
    EXPECT_DOUBLE_EQ(short_bars, 0.0);
    EXPECT_DOUBLE_EQ(long_bars, 1.0);
}

TEST(CuttingPatterns, exact_method_without_a_cover_leaves_every_count_at_zero)
{
    std::vector<t_cutting_pattern> list;
    ASSERT_TRUE(solve_patterns_exactly({{303, 2, 0}, {1503, 1, 2}}, {{1003, 4, 0, 1.0}}, list, 1));
    ASSERT_FALSE(list.empty());
    for (const t_cutting_pattern& pattern : list) {
        EXPECT_EQ(pattern.multiplicity[1], 0);
        EXPECT_DOUBLE_EQ(pattern.bar_count, 0.0);
    }
}

TEST(CuttingPatterns, exact_method_gives_up_on_a_search_too_large_for_the_level)
{
    // Patterns [1] on the short bar and [909] (or [1111]) on the long one: size estimate
    // (q + 1) x (q / multiplicity + 1).
    struct t_case {
        int quantity;
        int long_bar;
        unsigned level;
        bool exact;
    };
    const t_case cases[] = {
        {9090, 9095, 1, false}, // 9091 x 11 = 100001
        {9090, 9095, 2, true},
        {9999, 11115, 1, true}, // 10000 x 10 = 100000
    };
    for (const t_case& c : cases) {
        std::vector<t_cutting_pattern> list;
        const bool exact =
            solve_patterns_exactly({{10, c.quantity, 0}}, {{15, 1, 0, 1.0}, {c.long_bar, 1, 1, 1.0}}, list, c.level);
        EXPECT_EQ(exact, c.exact) << c.quantity << " level " << c.level;
        EXPECT_EQ(list.size(), 2u);
    }
}

TEST(CuttingPatterns, exact_method_gives_up_beyond_a_thousand_patterns)
{
    // Pieces 13 and 11 of plenty on a bar of 12000: far more than 1000 ways to share it.
    std::vector<t_cutting_pattern> list;
    EXPECT_FALSE(solve_patterns_exactly({{13, 1000, 0}, {11, 1000, 0}, {7, 1000, 0}}, {{12000, 5, 0, 1.0}}, list, 200));
    EXPECT_EQ(static_cast<int>(list.size()), max_enumerated_patterns + 1);
}

TEST(CuttingPatterns, limited_enumeration_maximises_length_then_lowers_cost)
{
    const t_pieces pieces{{303, 3, 0}};
    struct t_case {
        double first_cost;
        double second_cost;
        std::vector<double> expected;
    };
    const t_case cases[] = {
        {2.0, 1.0, {0.0, 1.0}},
        {1.0, 2.0, {1.0, 0.0}},
        {1.0, 1.0, {0.0, 1.0}}, // equal length and cost: the first found stays
    };
    for (const t_case& c : cases) {
        std::vector<t_cutting_pattern> list;
        ASSERT_TRUE(solve_patterns_exactly(pieces, {{1003, 1, 0, c.first_cost}, {1003, 1, 1, c.second_cost}}, list, 1));
        for (auto& pattern : list) pattern.bar_count = 0.0;
        const double leaves = enumerate_pattern_counts(pieces, {{1003, 1, 0, c.first_cost}, {1003, 1, 1, c.second_cost}},
                                                       list, 1);
        EXPECT_DOUBLE_EQ(leaves, 3.0);
        EXPECT_EQ(bar_counts(list), c.expected);
    }
}

TEST(CuttingPatterns, limited_enumeration_respects_bars_available_and_stops_at_its_leaf_limit)
{
    // Two bars available, demand for four bars' worth: the best uses both bars, never more.
    const t_pieces pieces{{303, 12, 0}};
    const t_stocks stocks{{1003, 2, 0, 1.0}};
    std::vector<t_cutting_pattern> list;
    ASSERT_TRUE(solve_patterns_exactly(pieces, stocks, list, 1));
    EXPECT_LT(enumerate_pattern_counts(pieces, stocks, list, 1), pattern_count_leaf_limit(1));
    EXPECT_DOUBLE_EQ(list[0].bar_count, 2.0);

    // Eight single-piece patterns of 20 bars each: 21^8 combinations, cut off at 10000 leaves.
    std::vector<t_cutting_pattern> many;
    t_pieces eight;
    t_stocks bars;
    for (int k = 0; k < 8; ++k) {
        eight.push_back({100 + k, 20, k * 20});
        bars.push_back({110, 20, k * 20, 1.0});
        t_cutting_pattern pattern(8);
        pattern.stock_class = k;
        pattern.multiplicity[k] = 1;
        many.push_back(pattern);
    }
    EXPECT_DOUBLE_EQ(enumerate_pattern_counts(eight, bars, many, 1), pattern_count_leaf_limit(1));
}

} // namespace
