#include "engines/linear/pattern_lp_solver.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

t_cutting_pattern pattern_of(std::initializer_list<int> multiplicity, double bar_count = 0.0)
{
    t_cutting_pattern pattern(static_cast<int>(multiplicity.size()));
    pattern.multiplicity = multiplicity;
    pattern.stock_class = 0;
    pattern.bar_count = bar_count;
    return pattern;
}

t_lp_matrix row_of(std::initializer_list<double> values)
{
    t_lp_matrix row;
    row.allocate(1, static_cast<int>(values.size()));
    int j = 0;
    for (double v : values) row.at(0, j++) = v;
    return row;
}

TEST(PatternLp, single_pattern_takes_the_demand_and_prices_the_class_at_its_cost)
{
    std::vector<t_cutting_pattern> patterns{pattern_of({1})};
    std::vector<double> duals;
    t_pattern_lp lp;
    ASSERT_TRUE(lp.solve(patterns, 1, {2.0}, {3.0}, duals));
    EXPECT_DOUBLE_EQ(patterns[0].bar_count, 3.0);
    ASSERT_EQ(duals.size(), 1u);
    EXPECT_DOUBLE_EQ(duals[0], 2.0);
}

// min xA + xB + 0.7 xC with 2 xA + xC >= 4 and 3 xB + xC >= 6. Solved by hand: xC = 4, xB = 2/3,
// xA = 0 (cost 3.4667); duals y2 = 1/3 from B and y1 = 0.7 - 1/3 from C.
TEST(PatternLp, small_programme_matches_its_hand_solution)
{
    std::vector<t_cutting_pattern> patterns{pattern_of({2, 0}, -7.0), pattern_of({0, 3}, -7.0),
                                            pattern_of({1, 1}, -7.0)};
    std::vector<double> duals;
    t_pattern_lp lp;
    ASSERT_TRUE(lp.solve(patterns, 2, {1.0, 1.0, 0.7}, {4.0, 6.0}, duals));
    EXPECT_DOUBLE_EQ(patterns[0].bar_count, -7.0) << "a pattern out of the basis keeps its count";
    EXPECT_NEAR(patterns[1].bar_count, 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(patterns[2].bar_count, 4.0, 1e-9);
    EXPECT_NEAR(duals[0], 0.7 - 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(duals[1], 1.0 / 3.0, 1e-9);

    // The same object solves again from scratch.
    for (auto& pattern : patterns) pattern.bar_count = 0.0;
    ASSERT_TRUE(lp.solve(patterns, 2, {1.0, 1.0, 2.0}, {4.0, 6.0}, duals));
    EXPECT_NEAR(patterns[0].bar_count, 2.0, 1e-9);
    EXPECT_NEAR(patterns[1].bar_count, 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(patterns[2].bar_count, 0.0);
}

TEST(PatternLp, class_that_no_pattern_holds_is_infeasible_and_writes_nothing)
{
    std::vector<t_cutting_pattern> patterns{pattern_of({2, 0}, 5.0)};
    std::vector<double> duals;
    t_pattern_lp lp;
    EXPECT_FALSE(lp.solve(patterns, 2, {1.0}, {4.0, 1.0}, duals));
    EXPECT_DOUBLE_EQ(patterns[0].bar_count, 5.0);
}

TEST(PatternLp, degenerate_tie_in_the_ratio_test_still_drives_the_artificials_out)
{
    // Both rows reach ratio 3 at once; one artificial stays basic at zero until a surplus column
    // replaces it.
    std::vector<t_cutting_pattern> patterns{pattern_of({1, 1})};
    std::vector<double> duals;
    t_pattern_lp lp;
    ASSERT_TRUE(lp.solve(patterns, 2, {1.0}, {3.0, 3.0}, duals));
    EXPECT_DOUBLE_EQ(patterns[0].bar_count, 3.0);
    EXPECT_NEAR(duals[0] + duals[1], 1.0, 1e-9);
}

TEST(PatternLp, unbounded_direction_in_phase_two_ends_the_phase_without_failing)
{
    // A negative cost makes over-production pay: the surplus column enters and nothing bounds it.
    std::vector<t_cutting_pattern> patterns{pattern_of({1})};
    std::vector<double> duals;
    t_pattern_lp lp;
    ASSERT_TRUE(lp.solve(patterns, 1, {-2.0}, {3.0}, duals));
    EXPECT_DOUBLE_EQ(patterns[0].bar_count, 3.0);
    EXPECT_DOUBLE_EQ(duals[0], -2.0);
}

TEST(PatternLp, phase_one_cut_short_by_the_pivot_limit_fails)
{
    // One single-class pattern per class: phase one needs one pivot per class.
    for (int m : {201, 202}) {
        std::vector<t_cutting_pattern> patterns;
        for (int k = 0; k < m; ++k) {
            t_cutting_pattern pattern(m);
            pattern.stock_class = 0;
            pattern.multiplicity[k] = 1;
            patterns.push_back(pattern);
        }
        std::vector<double> duals;
        t_pattern_lp lp;
        const bool solved = lp.solve(patterns, m, std::vector<double>(m, 1.0), std::vector<double>(m, 1.0), duals);
        EXPECT_EQ(solved, m <= t_pattern_lp::max_pivots_per_phase) << m << " classes";
        EXPECT_DOUBLE_EQ(patterns[0].bar_count, solved ? 1.0 : 0.0);
    }
}

TEST(PatternLp, entering_column_ties)
{
    using phase = t_pattern_lp::t_phase;
    struct t_case {
        std::initializer_list<double> row;
        phase which;
        int expected;
    };
    const t_case cases[] = {
        {{5.0, 5.0000005}, phase::one, 1},
        {{5.0000005, 5.0}, phase::one, 1}, // within 1e-6 below the best still replaces it
        {{5.0, 7.0, 6.999}, phase::one, 1},
        {{0.0000005, -1.0}, phase::one, -1},
        {{-3.0, -3.0000005}, phase::two, 0},
        {{-3.0, -3.5}, phase::two, 1},
        {{-0.0000005, 2.0}, phase::two, -1},
    };
    for (const t_case& c : cases) EXPECT_EQ(t_pattern_lp::entering_column(row_of(c.row), c.which), c.expected);
}

TEST(PatternLp, ratio_tie_lets_the_smaller_basic_column_leave)
{
    std::vector<double> column = {2.0, 1.0, 0.0000005}; // the last too small to be a pivot
    t_lp_matrix rhs;
    rhs.allocate(5, 1);
    rhs.at(0, 0) = 6.0;
    rhs.at(1, 0) = 3.0000001;
    rhs.at(2, 0) = 0.0;
    EXPECT_EQ(t_pattern_lp::ratio_test(column, rhs, {7, 4, 1}), 1);
    EXPECT_EQ(t_pattern_lp::ratio_test(column, rhs, {4, 7, 1}), 0);
    column[0] = -1.0;
    column[1] = 0.0;
    EXPECT_EQ(t_pattern_lp::ratio_test(column, rhs, {4, 7, 1}), -1);
}

} // namespace
