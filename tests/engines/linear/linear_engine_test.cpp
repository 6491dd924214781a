#include "linear_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(LinearEngine, SmokeStraightJob)
{
    t_linear_harness h;
    h.set_job({{300, 4}, {500, 2}}, {{1000, 5}});
    auto& r = h.run();
    EXPECT_EQ(r.deliveries, 1);
    EXPECT_EQ(r.placed_piece_count, 6);
    EXPECT_EQ(r.solution.bar_count(), 3);
}

} // namespace
