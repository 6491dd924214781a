#include "engines/sheet/skyline_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "solver_records.h"

namespace {

t_skyline_candidate scored(double used, int extent_y, int x_segments)
{
    t_skyline_candidate c;
    c.length = 100;
    c.width = 100;
    c.used_area = used;
    c.extent_y = extent_y;
    c.x_segment_count = x_segments;
    return c;
}

t_skyline_candidate genome(const std::vector<int>& order)
{
    t_skyline_candidate c;
    c.part_count = static_cast<int>(order.size());
    c.allocate_genome();
    c.order = order;
    return c;
}

}  // namespace

TEST(SkylineSearch, better_candidate_has_less_waste_then_lower_extent_then_fewer_segments)
{
    struct t_case {
        t_skyline_candidate a, b;
        int expected;
    };
    const t_case cases[] = {
        {scored(5000.0, 90, 5), scored(4999.0, 10, 1), -1},
        {scored(5000.0, 90, 5), scored(5000.005, 80, 5), 1},  // equal waste: the lower y extent
        {scored(5000.0, 80, 4), scored(5000.0, 80, 5), -1},
        {scored(5000.0, 80, 5), scored(5000.0, 80, 5), 0},  // a later equal candidate never replaces
    };
    for (const t_case& c : cases) {
        EXPECT_EQ(compare_skyline_candidates(c.a, c.b), c.expected);
        EXPECT_EQ(compare_skyline_candidates(c.b, c.a), -c.expected);
    }
}

// A seed of 0 keeps the generator at zero: every index drawn is 0, so a parent from the sixth on
// exchanges order[0] with itself and only part 0 can flip, once per mutation step.
TEST(SkylineSearch, seed_zero_mutation_only_flips_part_zero)
{
    const std::vector<t_solver_part> parts{solver_part(10, 20, 0, 1), solver_part(30, 40, 1, 1),
                                           solver_part(50, 60, 2, 1)};
    struct t_case {
        double rate;
        int parent;
        uint8_t may_rotate;
        uint8_t expected_bit;
    };
    const t_case cases[] = {
        {0.0, 6, 1, 1},  // one step
        {0.4, 6, 1, 0},  // int(3 x 0.4) + 1 = 2 steps
        {0.0, 2, 1, 1},  // the first five parents only flip
        {0.0, 6, 0, 0},  // part 0 may not turn
    };
    for (const t_case& c : cases) {
        std::vector<t_solver_part> p = parts;
        p[0].may_rotate = c.may_rotate;
        t_skyline_candidate child = genome({2, 0, 1});
        t_random_state random;
        random.seed(0);
        mutate_skyline_candidate(child, p, c.rate, c.parent, random);
        EXPECT_EQ(child.order, (std::vector<int>{2, 0, 1}));
        EXPECT_EQ(child.rotation[0], c.expected_bit) << c.rate << " " << c.parent;
        EXPECT_EQ(child.rotation[1], 0);
        EXPECT_EQ(child.rotation[2], 0);
        EXPECT_EQ(random.s0, 0u);
    }
}

// With one parent (level 1) the driver's variant picks its order; the sixth parent of a larger
// population starts from a shuffle of the groups.
TEST(SkylineSearch, single_parent_takes_its_order_from_the_variant)
{
    const std::vector<t_solver_part> parts{solver_part(10, 5, 0, 0), solver_part(30, 5, 1, 0),
                                           solver_part(20, 5, 2, 0)};
    t_skyline_search search;
    struct t_case {
        int variant;
        std::vector<int> order;
    };
    const t_case cases[] = {{3, {1, 2, 0}}, {0, {1, 2, 0}}, {7, {0, 1, 2}}};
    for (const t_case& c : cases) {
        std::vector<t_skyline_candidate> population(2, genome({0, 0, 0}));
        t_random_state random;
        random.seed(1);
        search.seed_population(population, 3, parts, c.variant, random);
        EXPECT_EQ(population[0].order, c.order) << c.variant;
        EXPECT_EQ(population[0].rotation, (std::vector<uint8_t>{0, 0, 0}));
    }
}
