#include "model/number_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberHelpers, compare_with_tolerance)
{
    EXPECT_EQ(compare_with_tolerance(1.0, 1.0000005, 1e-6), 0);
    EXPECT_EQ(compare_with_tolerance(1.0, 1.1, 1e-6), -1);
    EXPECT_EQ(compare_with_tolerance(1.1, 1.0, 1e-6), 1);
    EXPECT_EQ(compare_with_tolerance(1.0, 1.5, 0.5), 0);
}

TEST(NumberHelpers, round_to_decimals)
{
    struct t_case {
        double x;
        int n;
        double expected;
    };
    const t_case cases[] = {
        {2.345, 2, 2.35}, {-2.345, 2, -2.35}, {0.5, 0, 1},      {-0.5, 0, -1},   {1.005, 2, 1.0},
        {0.49, 0, 0},     {1234.5678, 1, 1234.6}, {3e18, 0, 3e18}, {1e300, 2, 1e300}, {12.0, 3, 12.0},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(round_to_decimals(c.x, c.n), c.expected);
    }
    EXPECT_TRUE(std::isnan(round_to_decimals(std::nan(""), 2)));
    EXPECT_EQ(round_to_decimals(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}

} // namespace
