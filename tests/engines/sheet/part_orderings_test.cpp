#include "engines/sheet/part_orderings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace {

std::vector<t_solver_part> parts_of(std::initializer_list<std::array<int, 3>> sizes)
{
    std::vector<t_solver_part> parts;
    for (const auto& [length, width, fit] : sizes) {
        t_solver_part p;
        p.length = length;
        p.width = width;
        p.sheet_fit_count = fit;
        p.index = static_cast<int>(parts.size());
        parts.push_back(p);
    }
    return parts;
}

std::vector<int> identity(int n)
{
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

TEST(PartSorts, equal_keys_still_move_across_the_pivot)
{
    // The exact steps of the quicksort decide the order of equal parts; runs repeat only with them.
    const auto parts = parts_of({{10, 10, 1}, {10, 10, 1}, {10, 10, 1}, {10, 10, 1}});
    std::vector<int> order = identity(4);
    const std::vector<uint8_t> rotation(4, 0);
    sort_parts_by_area(parts, order, rotation, 0, 3);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 0, 1}));
}

TEST(PartSorts, fit_count_first_then_each_key_larger_first)
{
    const auto parts = parts_of({{1000, 10, 2}, {999, 500, 2}, {50, 50, 1}, {400, 300, 2}});
    const std::vector<uint8_t> rotation(4, 0);
    std::vector<int> order = identity(4);
    sort_parts_by_area(parts, order, rotation, 0, 3);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 0}));
    order = identity(4);
    sort_parts_by_long_side(parts, order, rotation, 0, 3);
    // Long sides 1000 and 999 differ.
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1, 3}));
    order = identity(4);
    sort_parts_by_short_side(parts, order, rotation, 0, 3);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 0}));
    // A range of one element is left alone.
    order = {3, 2, 1, 0};
    sort_parts_by_area(parts, order, rotation, 2, 2);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
}

TEST(GroupOrders, whole_runs_move_and_turned_twins_are_other_groups)
{
    // 600 x 400 and 400 x 600 are different groups.
    const auto parts = parts_of({{600, 400, 1}, {400, 600, 1}, {400, 600, 1}, {100, 100, 1}, {100, 100, 1},
                                 {100, 100, 1}});
    const std::vector<uint8_t> rotation(6, 0);
    std::vector<int> order(6);
    order_groups_by_count(parts, order, rotation, 6);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 1, 2, 0}));
    order_groups_by_area(parts, order, rotation, 6);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 3, 4, 5}));
}

// The group orders are defined by neighbour exchanges: runs change places while the later one ranks
// higher, so equal runs keep their sequence. Random runs with many ties in count and area must come
// out in exactly that order.
TEST(GroupOrders, come_out_as_exchanging_neighbouring_runs_leaves_them)
{
    struct t_run {
        int start, count;
        double area;
    };
    const auto exchanged = [](std::vector<t_run> runs, bool by_count) {
        const auto higher = [by_count](const t_run& later, const t_run& earlier) {
            if (by_count && later.count != earlier.count) return later.count > earlier.count;
            return later.area > earlier.area;
        };
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t s = 0; s + 1 < runs.size(); ++s)
                if (higher(runs[s + 1], runs[s])) {
                    std::swap(runs[s], runs[s + 1]);
                    moved = true;
                }
        }
        std::vector<int> order;
        for (const t_run& run : runs)
            for (int k = 0; k < run.count; ++k) order.push_back(run.start + k);
        return order;
    };
    t_random_state random;
    random.seed(5);
    for (int job = 0; job < 20; ++job) {
        // Sizes 2 x 6, 3 x 4, 4 x 3 and 6 x 2 share one area; a run of one size follows another.
        std::vector<t_solver_part> parts;
        std::vector<t_run> runs;
        for (int r = 0; r < 60; ++r) {
            const int sizes[][2] = {{2, 6}, {3, 4}, {4, 3}, {6, 2}, {5, 5}, {1, 1}};
            const int* size = sizes[random.below(6)];
            if (!parts.empty() && parts.back().length == size[0] && parts.back().width == size[1]) continue;
            const int count = 1 + static_cast<int>(random.below(3));
            runs.push_back({static_cast<int>(parts.size()), count, static_cast<double>(count * size[0] * size[1])});
            for (int k = 0; k < count; ++k) {
                t_solver_part p;
                p.length = size[0];
                p.width = size[1];
                p.index = static_cast<int>(parts.size());
                parts.push_back(p);
            }
        }
        const int n = static_cast<int>(parts.size());
        const std::vector<uint8_t> rotation(n, 0);
        std::vector<int> order(n, -1);
        order_groups_by_count(parts, order, rotation, n);
        EXPECT_EQ(order, exchanged(runs, true)) << "job " << job;
        order_groups_by_area(parts, order, rotation, n);
        EXPECT_EQ(order, exchanged(runs, false)) << "job " << job;
    }
}

// 100,000 runs whose counts rise while their areas fall: every run must pass every other one. The
// exchanges took minutes on the processor for that (and a Stop waited for them); a sort takes
// milliseconds.
TEST(GroupOrders, many_runs_in_reverse_take_a_moment)
{
    std::vector<t_solver_part> parts;
    const int runs = 100000;
    for (int r = 0; r < runs; ++r)
        for (int k = 0; k < 1 + r / (runs / 4); ++k) {
            t_solver_part p;
            p.length = 2 * runs - r;
            p.width = 1;
            p.index = static_cast<int>(parts.size());
            parts.push_back(p);
        }
    const int n = static_cast<int>(parts.size());
    const std::vector<uint8_t> rotation(n, 0);
    std::vector<int> order(n);
    const std::clock_t start = std::clock();
    order_groups_by_count(parts, order, rotation, n);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_LT(seconds, 0.5);
    // The runs of four come first, in their own sequence.
    EXPECT_EQ(parts[order[0]].length, 2 * runs - 3 * (runs / 4));
    EXPECT_EQ(parts[order[n - 1]].length, 2 * runs - (runs / 4 - 1));
}

TEST(ShuffleGroups, draws_once_per_neighbour_exchange_and_never_for_one_group)
{
    const auto one_group = parts_of({{5, 5, 1}, {5, 5, 1}, {5, 5, 1}});
    std::vector<int> order(3, 0);
    t_random_state random;
    random.seed(7);
    const t_random_state before = random;
    shuffle_groups(one_group, order, 3, random);
    EXPECT_EQ(order, identity(3));
    EXPECT_EQ(random.s0, before.s0);
    EXPECT_EQ(random.s1, before.s1);

    // Two groups: exactly one draw, and the only exchange happens whatever it is.
    const auto two_groups = parts_of({{5, 5, 1}, {5, 5, 1}, {8, 8, 1}});
    shuffle_groups(two_groups, order, 3, random);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
    t_random_state expected = before;
    expected.next();
    EXPECT_EQ(random.s0, expected.s0);
    EXPECT_EQ(random.s1, expected.s1);
}

// Beyond the limit the groups move as the exchanges would move them, from four draws per group: each
// group whole, the exchanges' spread (a walk of variance g: a mean distance of sqrt(2g / pi)), and
// neighbours changing places about half the time. At the limit the exchanges are made one by one.
TEST(ShuffleGroups, many_groups_spread_as_the_exchanges_do_from_four_draws_each)
{
    const auto count_draws = [](int groups) {
        std::vector<t_solver_part> parts;
        for (int k = 0; k < groups; ++k)
            for (int twin = 0; twin < 2; ++twin) {
                t_solver_part p;
                p.length = 100 + k;
                p.width = 50;
                p.index = static_cast<int>(parts.size());
                parts.push_back(p);
            }
        t_random_state random;
        random.seed(11);
        std::vector<int> order(parts.size());
        double distance = 0.0;
        int neighbours_turned = 0;
        shuffle_groups(parts, order, static_cast<int>(parts.size()), random);
        std::vector<int> slot_of(groups, -1);
        for (int slot = 0; slot < groups; ++slot) {
            EXPECT_EQ(order[2 * slot] % 2, 0);
            EXPECT_EQ(order[2 * slot + 1], order[2 * slot] + 1) << "a group split";
            slot_of[order[2 * slot] / 2] = slot;
        }
        for (int k = 0; k < groups; ++k) distance += std::abs(slot_of[k] - k);
        for (int k = 0; k + 1 < groups; ++k) neighbours_turned += slot_of[k] > slot_of[k + 1];
        EXPECT_EQ(std::count(slot_of.begin(), slot_of.end(), -1), 0);
        long long draws = 0;
        t_random_state replay;
        replay.seed(11);
        while (replay.s0 != random.s0 || replay.s1 != random.s1) {
            replay.next();
            ++draws;
        }
        const double expected = std::sqrt(2.0 * groups / M_PI);
        EXPECT_NEAR(distance / groups, expected, 0.1 * expected) << groups;
        EXPECT_NEAR(static_cast<double>(neighbours_turned) / (groups - 1), 0.5, 0.05) << groups;
        return draws;
    };
    const int limit = k_exchanged_group_limit;
    EXPECT_EQ(count_draws(limit), static_cast<long long>(limit) * (limit - 1) / 2);
    EXPECT_EQ(count_draws(4000), 4 * 4000);
}

TEST(RandomState, follows_the_published_generator_and_seed_zero_gives_zeros)
{
    t_random_state random;
    random.seed(1);
    // rotl(1 * 0x9E3779BB, 5) * 5 in 32-bit arithmetic.
    const uint32_t x = 0x9E3779BBu;
    const uint32_t expected = ((x << 5) | (x >> 27)) * 5u;
    EXPECT_EQ(random.next(), expected);
    // The next draws go through the state update (rotations by 26 and 13, the shift by 9), as an
    // independent implementation of xoroshiro64** computes them for the seed 1.
    EXPECT_EQ(random.next(), 2147483793u);
    EXPECT_EQ(random.next(), 3456106576u);
    EXPECT_EQ(random.next(), 4028788851u);
    t_random_state zero;
    zero.seed(0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(zero.next(), 0u);
}

TEST(RandomState, draws_below_m_by_multiplication_are_the_remainders)
{
    // The edges of the 32-bit range and of m, then many draws of the generator for many m.
    for (const uint32_t m : {1u, 2u, 3u, 7u, 1000u, 4999u, 65537u, 0x7FFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
        const t_draws_below draws(m);
        t_random_state a, b;
        a.seed(m);
        b.seed(m);
        for (int i = 0; i < 20000; ++i) ASSERT_EQ(draws.next(a), b.below(m)) << m;
    }
    t_random_state edge;
    edge.s0 = 0xFFFFFFFFu;
    edge.s1 = 0x12345678u;
    t_random_state copy = edge;
    const t_draws_below draws(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(draws.next(edge), copy.below(0xFFFFFFFFu));
}

}  // namespace
