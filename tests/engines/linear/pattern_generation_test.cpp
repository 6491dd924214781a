#include "engines/linear/pattern_generation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using t_pieces = std::vector<t_pattern_piece_class>;
using t_stocks = std::vector<t_pattern_stock_class>;

double total_bars(const std::vector<t_cutting_pattern>& list)
{
    double total = 0.0;
    for (const t_cutting_pattern& pattern : list) total += pattern.bar_count;
    return total;
}

void expect_demand_covered(const t_pieces& pieces, const std::vector<t_cutting_pattern>& list)
{
    for (size_t k = 0; k < pieces.size(); ++k) {
        double covered = 0.0;
        for (const t_cutting_pattern& pattern : list) covered += pattern.multiplicity[k] * pattern.bar_count;
        EXPECT_GE(covered, pieces[k].quantity - 1e-6) << "class " << k;
    }
}

TEST(PatternGeneration, sort_by_ratio_orders_descending_with_close_ratios_by_index)
{
    std::vector<std::pair<double, int>> pairs{{0.5, 0}, {2.0, 1}, {0.5 + 1e-11, 2}, {3.0, 3}, {0.5, 4}, {-1.0, 5}};
    sort_by_ratio(pairs, 0, static_cast<int>(pairs.size()) - 1);
    std::vector<int> order;
    for (const auto& pair : pairs) order.push_back(pair.second);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 0, 2, 4, 5}));
}

TEST(PatternGeneration, seeds_follow_the_waste_rule_for_their_stock_class)
{
    const t_pieces pieces{{300, 4, 0}, {700, 2, 4}};
    const t_stocks stocks{{1000, 5, 0, 1.0}, {1500, 5, 5, 1.0}};
    struct t_case {
        int waste_less;
        int waste_greater;
        std::vector<int> seed_stock; // stock class of each seed in order
    };
    const t_case cases[] = {
        {0, 0, {0, 0}},
        {10, 500, {}},   // a leftover between 500 and 10: none
        {0, 500, {0, 1}}, // 300 leaves 700 on 1000; 700 needs 1500 to leave 800
        {400, 0, {0}},    // 300 leaves 700 or 1200: no seed; 700 leaves 300
    };
    for (const t_case& c : cases) {
        std::vector<t_cutting_pattern> list;
        seed_patterns(pieces, stocks, list, c.waste_less, c.waste_greater);
        std::vector<int> seed_stock;
        for (const t_cutting_pattern& seed : list) {
            seed_stock.push_back(seed.stock_class);
            EXPECT_DOUBLE_EQ(seed.occupied_length + seed.remaining_length, stocks[seed.stock_class].length);
            if (c.waste_less != 0 || c.waste_greater != 0) {
                EXPECT_EQ(seed.piece_count(), 1);
            }
        }
        EXPECT_EQ(seed_stock, c.seed_stock) << c.waste_less << " " << c.waste_greater;
    }
    // Without a rule a seed is filled cyclically from its own class on.
    std::vector<t_cutting_pattern> list;
    seed_patterns(pieces, stocks, list, 0, 0);
    EXPECT_EQ(list[0].multiplicity, (std::vector<int>{3, 0}));
    EXPECT_EQ(list[1].multiplicity, (std::vector<int>{1, 1}));
    EXPECT_DOUBLE_EQ(list[1].remaining_length, 0.0);
}

TEST(PatternGeneration, pricing_thresholds)
{
    // One class of length 100 on a bar of 100 with cost 10: the pattern's value is its dual.
    const t_pieces pieces{{100, 5, 0}};
    const t_pattern_stock_class stock{100, 5, 0, 10.0};
    struct t_case {
        double dual;
        bool greedy;
        bool knapsack;
    };
    const t_case cases[] = {
        {10.0000005, false, false}, // greedy needs more than 10.000001
        {10.000002, true, false},   // knapsack needs more than 1e-5 above
        {10.00002, true, true},
        {1e-6, false, false}, // a dual of exactly 1e-6 counts as none
    };
    for (const t_case& c : cases) {
        t_cutting_pattern work(1);
        double value = -5.0;
        EXPECT_EQ(price_pattern_greedy({c.dual}, pieces, stock, work, value), c.greedy) << c.dual;
        value = -5.0;
        EXPECT_EQ(price_pattern_knapsack({c.dual}, pieces, stock, work, value, 0, 0, 0), c.knapsack) << c.dual;
        if (c.knapsack) {
            EXPECT_DOUBLE_EQ(value, c.dual);
            EXPECT_EQ(work.multiplicity[0], 1);
        } else {
            EXPECT_DOUBLE_EQ(value, -5.0) << "a knapsack that finds nothing leaves value alone";
        }
    }
}

TEST(PatternGeneration, greedy_takes_the_best_ratio_first_and_ignores_quantities)
{
    const t_pieces pieces{{300, 1, 0}, {200, 1, 1}, {50, 1, 2}};
    t_cutting_pattern work(3);
    double value = 0.0;
    // Ratios 1/300, 0.9/200 = 0.0045, 0.1/50 = 0.002: 200 fills 1000 five times.
    ASSERT_TRUE(price_pattern_greedy({1.0, 0.9, 0.1}, pieces, {1000, 1, 0, 1.0}, work, value));
    EXPECT_EQ(work.multiplicity, (std::vector<int>{0, 5, 0}));
    EXPECT_NEAR(value, 4.5, 1e-12);
    EXPECT_DOUBLE_EQ(work.remaining_length, 0.0);
}

TEST(PatternGeneration, knapsack_finds_the_best_fill_and_obeys_its_waste_rule)
{
    // Bar 1000, kerf 0, duals 1.1 and 1.7: 2 x 450 (3.4, leaving 100), 300 + 450 (2.8, leaving 250),
    // 2 x 300 (2.2, leaving 400).
    const t_pieces pieces{{300, 9, 0}, {450, 9, 9}};
    const t_pattern_stock_class stock{1000, 5, 0, 1.0};
    struct t_case {
        int waste_less;
        int waste_greater;
        std::vector<int> expected;
    };
    const t_case cases[] = {
        {0, 0, {0, 2}},
        {0, 200, {1, 1}},  // leftovers of 200 and more
        {50, 300, {2, 0}}, // up to 50 or from 300
    };
    for (const t_case& c : cases) {
        t_cutting_pattern work(2);
        double value = 0.0;
        ASSERT_TRUE(price_pattern_knapsack({1.1, 1.7}, pieces, stock, work, value, c.waste_less, c.waste_greater, 0));
        EXPECT_EQ(work.multiplicity, c.expected) << c.waste_less << " " << c.waste_greater;
        EXPECT_DOUBLE_EQ(work.dual_value, value);
    }
}

TEST(PatternGeneration, knapsack_memory_stays_bounded_on_very_long_bars)
{
    // 600,000,000 units (6 m at 0.01 mm): lengths with a common divisor are priced exactly as the
    // same job in that divisor.
    const t_pattern_stock_class long_bar{600000000, 1, 0, 1.0};
    const t_pattern_stock_class short_bar{12, 1, 0, 1.0};
    for (const std::vector<double>& duals : {std::vector<double>{1.0, 1.6}, std::vector<double>{1.2, 1.6}}) {
        t_cutting_pattern work(2), small(2);
        double value = 0.0, small_value = 0.0;
        ASSERT_TRUE(price_pattern_knapsack(duals, {{100000000, 9, 0}, {150000000, 9, 9}}, long_bar, work, value, 0, 0, 0));
        ASSERT_TRUE(price_pattern_knapsack(duals, {{2, 9, 0}, {3, 9, 9}}, short_bar, small, small_value, 0, 0, 0));
        EXPECT_EQ(work.multiplicity, small.multiplicity);
        EXPECT_DOUBLE_EQ(value, small_value);
        EXPECT_DOUBLE_EQ(work.occupied_length, 50000000.0 * small.occupied_length);
    }
    t_cutting_pattern work(2);
    double value = 0.0;

    // Lengths without one: a coarser grid, and the pattern still fits the bar.
    ASSERT_TRUE(price_pattern_knapsack({1.0, 1.6}, {{100000007, 9, 0}, {149999993, 9, 9}}, long_bar, work, value, 0, 0, 0));
    EXPECT_LE(work.occupied_length, 600000000.0);
    EXPECT_DOUBLE_EQ(work.occupied_length + work.remaining_length, 600000000.0);
    EXPECT_GE(value, 4.8);
}

// The textbook example of the cutting-stock LP: rolls of 100, demand 97 x 45, 610 x 36, 395 x 31 and
// 211 x 14. The LP optimum is 452.25 rolls.
TEST(PatternGeneration, column_generation_reaches_the_known_lp_optimum)
{
    const t_pieces pieces{{45, 97, 0}, {36, 610, 0}, {31, 395, 0}, {14, 211, 0}};
    const t_stocks stocks{{100, 1000, 0, 1.0}};
    std::vector<t_cutting_pattern> list(max_enumerated_patterns + 1, t_cutting_pattern(4));
    solve_patterns_by_lp(pieces, stocks, list, 1, 0, 0, 0);
    EXPECT_LE(static_cast<int>(list.size()), 4 + max_priced_patterns + 1);
    EXPECT_NEAR(total_bars(list), 452.25, 1e-6);
    expect_demand_covered(pieces, list);
}

TEST(PatternGeneration, lp_method_with_a_waste_rule_and_no_seed_leaves_the_list_empty)
{
    std::vector<t_cutting_pattern> list(3, t_cutting_pattern(1));
    solve_patterns_by_lp({{300, 4, 0}}, {{1000, 5, 0, 1.0}}, list, 1, 10, 500, 0);
    EXPECT_TRUE(list.empty());
}

TEST(PatternGeneration, lp_method_uses_the_limited_enumeration_when_it_completes)
{
    const t_pieces pieces{{303, 10, 0}};
    const t_stocks stocks{{1003, 2, 0, 1.0}};
    std::vector<t_cutting_pattern> list;
    ASSERT_TRUE(solve_patterns_exactly(pieces, stocks, list, 1));
    solve_patterns_by_lp(pieces, stocks, list, 1, 0, 0, 3);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0].bar_count, 2.0) << "whole counts within the two bars available";
}

TEST(PatternGeneration, lp_method_with_waste_rules_grows_from_seeds_and_covers_the_demand)
{
    const t_pieces pieces{{303, 7, 0}, {203, 11, 7}, {153, 5, 18}};
    const t_stocks stocks{{1003, 100, 0, 1.0}, {1503, 100, 100, 1.4}};
    std::vector<t_cutting_pattern> list;
    solve_patterns_by_lp(pieces, stocks, list, 1, 0, 300, 3);
    ASSERT_GE(list.size(), 3u);
    expect_demand_covered(pieces, list);
}

} // namespace
