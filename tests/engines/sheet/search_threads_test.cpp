// Searches on several threads: each child of a generation draws from where the draws of the
// children before it end, so the generator's skip must land exactly where drawing would, and every
// mutation must say truly how many draws it takes; then any number of threads gives one plan.

#include <gtest/gtest.h>

#include <atomic>
#include <random>

#include "engines/sheet/block_layout_search.h"
#include "engines/sheet/part_orderings.h"
#include "engines/sheet/sheet_random.h"
#include "engines/sheet/strip_layout_search.h"

namespace {

bool same_state(const t_random_state& a, const t_random_state& b) { return a.s0 == b.s0 && a.s1 == b.s1; }

std::vector<t_solver_part> mixed_parts(int n)
{
    std::vector<t_solver_part> parts(n);
    for (int k = 0; k < n; ++k) {
        parts[k].length = 10 + k;
        parts[k].width = 5 + k % 7;
        parts[k].may_rotate = static_cast<uint8_t>(k % 3 == 0 ? 0 : 1);
        parts[k].index = k;
    }
    return parts;
}

}  // namespace

TEST(SkipDraws, lands_where_drawing_one_by_one_does)
{
    for (const uint32_t seed : {1u, 7u, 0xDEADBEEFu}) {
        for (const uint64_t draws : {0ull, 1ull, 2ull, 3ull, 63ull, 64ull, 1000ull, 123457ull}) {
            t_random_state drawn;
            drawn.seed(seed);
            drawn.next();  // a state whose words differ
            t_random_state skipped = drawn;
            for (uint64_t d = 0; d < draws; ++d) drawn.next();
            skip_draws(skipped, draws);
            EXPECT_TRUE(same_state(drawn, skipped)) << "seed " << seed << ", " << draws << " draws";
        }
    }
}

// For either search's candidate, across part counts, rates and the child ranks where the kind of
// mutation changes: the draws a mutation takes are those it announces.
TEST(MutationDraws, are_the_draws_a_mutation_takes)
{
    for (const int n : {1, 2, 9, 64, 301}) {
        const std::vector<t_solver_part> parts = mixed_parts(n);
        std::vector<uint8_t> turnable(n);
        for (int k = 0; k < n; ++k) turnable[k] = parts[k].may_rotate != 0;
        for (const double rate : {0.0, 0.003, 0.1, 0.4, 1.0}) {
            for (const int child : {0, 4, 5, 9, 10, 11, 150}) {
                t_random_state start;
                start.seed(99);
                start.next();

                t_block_layout_candidate block;
                block.allocate_genome(n);
                for (int k = 0; k < n; ++k) block.order[k] = k;
                t_random_state random = start;
                block.mutate(turnable, rate, child, random);
                t_random_state expected = start;
                skip_draws(expected, block.mutation_draws(rate, child));
                EXPECT_TRUE(same_state(random, expected)) << "block: " << n << " parts, rate " << rate << ", child " << child;

                t_strip_layout_candidate strip;
                strip.allocate_genome(n);
                for (int k = 0; k < n; ++k) strip.order[k] = k;
                random = start;
                strip.mutate(parts, rate, child, random);
                expected = start;
                skip_draws(expected, strip.mutation_draws(rate, child));
                EXPECT_TRUE(same_state(random, expected)) << "strip: " << n << " parts, rate " << rate << ", child " << child;
            }
        }
    }
}

// Runs of identical parts: none to shuffle, few enough to exchange, and many enough to spread.
TEST(ShuffleDraws, are_the_draws_a_shuffle_takes)
{
    for (const int groups : {1, 2, 3, 500, 501, 777}) {
        std::vector<t_solver_part> parts;
        for (int g = 0; g < groups; ++g)
            for (int copy = 0; copy < 1 + g % 3; ++copy) {
                t_solver_part part;
                part.length = 10 + g;
                part.width = 10;
                part.index = static_cast<int>(parts.size());
                parts.push_back(part);
            }
        const int n = static_cast<int>(parts.size());
        std::vector<int> order(n);
        t_random_state random;
        random.seed(5);
        t_random_state expected = random;
        shuffle_groups(parts, order, n, random);
        skip_draws(expected, shuffle_draws(parts, n));
        EXPECT_TRUE(same_state(random, expected)) << groups << " runs";
    }
}

namespace {

// One search of many distinct parts on one sheet, on the given threads: its layout, its effort and
// where it left the generator.
struct t_search_result {
    t_sheet_layout_state layout;
    t_sheet_search_counts counts;
    t_random_state random;
};

// Stops the search at its progress report number `stop_at` (0: never).
struct t_stop_at_report {
    t_run_control control;
    int stop_at = 0;
    int reports = 0;
    static void report(void* data)
    {
        auto* self = static_cast<t_stop_at_report*>(data);
        if (++self->reports == self->stop_at) self->control.request_stop();
    }
};

template <class Search>
t_search_result search_on(int threads, uint8_t may_rotate, int stop_at = 0)
{
    std::vector<t_solver_part> parts = mixed_parts(120);
    for (t_solver_part& part : parts) {
        part.length = 40 + (part.index * 37) % 300;
        part.width = 30 + (part.index * 53) % 200;
        part.may_rotate = may_rotate != 0 && part.index % 4 != 0 ? 1 : 0;
    }
    t_sheet_engine_sheet sheet;
    sheet.length = 1400;
    sheet.width = 1000;
    Search search;
    search.parameters.optimization_level = 8;
    search.parameters.number_of_stages = 3;
    search.parameters.cutter_thickness = 3;
    search.parameters.num_threads = threads;
    search.rounds_limit = 4;
    search.mutation_rate = 0.2;
    t_search_result result;
    search.counts = &result.counts;
    result.layout.capacity = static_cast<int>(parts.size());
    result.layout.allocate();
    result.random.seed(3);
    t_divisor_pair_table divisors;
    t_stop_at_report stop{{}, stop_at};
    search.control = &stop.control;
    search.run(result.layout, parts, sheet, 0, result.layout.capacity, divisors,
               t_engine_callback{&t_stop_at_report::report, &stop}, result.random);
    return result;
}

template <class Search>
void expect_same_search_on_any_threads(const char* name)
{
    for (const uint8_t may_rotate : {uint8_t{0}, uint8_t{1}}) {
        const t_search_result alone = search_on<Search>(1, may_rotate);
        ASSERT_GT(alone.counts.generations, 3) << name;
        for (const int threads : {2, 5}) {
            const t_search_result shared = search_on<Search>(threads, may_rotate);
            const std::string where = std::string(name) + ", rotation " + std::to_string(may_rotate) + ", " +
                                      std::to_string(threads) + " threads";
            EXPECT_EQ(shared.counts.generations, alone.counts.generations) << where;
            EXPECT_TRUE(same_state(shared.random, alone.random)) << where;
            ASSERT_EQ(shared.layout.piece_count, alone.layout.piece_count) << where;
            ASSERT_EQ(shared.layout.cut_count, alone.layout.cut_count) << where;
            for (int i = 0; i < alone.layout.piece_count; ++i) {
                const t_sheet_engine_piece& p = alone.layout.pieces[i];
                const t_sheet_engine_piece& q = shared.layout.pieces[i];
                EXPECT_TRUE(p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2 && p.part == q.part)
                    << where << ", piece " << i;
            }
            for (int i = 0; i < alone.layout.cut_count; ++i) {
                const t_sheet_engine_cut& c = alone.layout.cuts[i];
                const t_sheet_engine_cut& d = shared.layout.cuts[i];
                EXPECT_TRUE(c.x1 == d.x1 && c.y1 == d.y1 && c.x2 == d.x2 && c.y2 == d.y2) << where << ", cut " << i;
            }
        }
    }
}

}  // namespace

TEST(SearchThreads, either_search_finds_the_same_layout_with_the_same_effort_on_any_threads)
{
    expect_same_search_on_any_threads<t_block_layout_search>("block search");
    expect_same_search_on_any_threads<t_strip_layout_search>("strip search");
}

// A stop raised while a generation is shared out ends the search before the next one, on any number
// of threads, with the best layout found so far. Reports come after the seeds and before each
// generation.
TEST(SearchThreads, a_stop_ends_the_search_before_the_next_generation)
{
    for (const int threads : {1, 3}) {
        const t_search_result block = search_on<t_block_layout_search>(threads, 1, 3);
        EXPECT_EQ(block.counts.generations, 1) << threads << " threads";
        EXPECT_GT(block.layout.piece_count, 0);
        const t_search_result strip = search_on<t_strip_layout_search>(threads, 1, 4);
        EXPECT_EQ(strip.counts.generations, 2) << threads << " threads";
        EXPECT_GT(strip.layout.piece_count, 0);
    }
}
