// The generation loop of the block and strip searches, on a stand-in candidate whose scores follow a
// script: which parent breeds into which child slot, which parents take a better child, which ranks
// are sorted, how the mutation rate falls and when the loop ends, on one thread and on several.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engines/sheet/layout_generations.h"

namespace {

// A genome is its name (a seed's slot, or 100 x generation + child index), the name it was bred
// from, its waste (less is better) and the draws its last mutation took.
struct t_scripted_candidate {
    t_block_layout_arrays arrays;
    int free_area_count = 0;
    int name = -1;
    int parent = -1;
    double waste = 1e9;
    std::vector<uint32_t> draws;

    void copy_genome(const t_scripted_candidate& other)
    {
        name = other.name;
        parent = other.parent;
        waste = other.waste;
        draws = other.draws;
    }
    uint64_t mutation_draws(double, int k) const { return static_cast<uint64_t>(k % 3 + 1); }
};

double score_of(const t_scripted_candidate& c) { return c.waste; }
int compare_scores(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// The waste of child k of a generation (from 1), bred from a parent of that waste, drawing `draw` first.
using t_script = std::function<double(int generation, int k, double parent_waste, uint32_t draw)>;

struct t_breeding_run {
    int population_size = 1;
    int limit = 100;
    int generations = 100;  // go_on refuses after this many
    int threads = 1;
    uint32_t seed = 7;
    double rate = 0.4;

    std::vector<t_scripted_candidate> population;
    t_scripted_candidate best;
    t_random_state random;
    int bred = 0;
    int progress_calls = 0;
    std::vector<std::vector<double>> rates;  // [generation - 1][k]: the rate child k was bred at

    std::vector<int> names() const
    {
        std::vector<int> out;
        for (const t_scripted_candidate& c : population) out.push_back(c.name);
        return out;
    }

    // Seeds slot k with waste seed_waste(k) and breeds by the script.
    void breed(const std::function<double(int)>& seed_waste, const t_script& script)
    {
        const int parents = 2 * population_size;
        population.assign(static_cast<size_t>(4 * population_size), {});
        for (int k = 0; k < parents; ++k) {
            population[k].name = k;
            population[k].waste = seed_waste(k);
        }
        rates.assign(static_cast<size_t>(generations), std::vector<double>(parents, 0.0));
        random.seed(seed);
        std::unique_ptr<t_worker_pool> pool = threads > 1 ? std::make_unique<t_worker_pool>(threads) : nullptr;
        t_decoding_scratch scratch;
        scratch.prepare(pool ? pool->size() : 1, parents, [](t_block_layout_arrays&) {});
        int generation = 0;
        const t_breeding_steps steps{
            [&] { return generation < generations && ++generation > 0; },
            [&](t_scripted_candidate& child, int k, t_random_state& draws) {
                rates[generation - 1][k] = rate;
                child.parent = child.name;
                child.name = 100 * generation + k;
                child.draws.clear();
                for (int d = 0; d < k % 3 + 1; ++d) child.draws.push_back(draws.next());
                child.waste = script(generation, k, child.waste, child.draws[0]);
            },
            [&](t_scripted_candidate& c, t_block_layout_arrays&) { c.free_area_count = 0; }};
        const t_engine_callback progress{[](void* calls) { ++*static_cast<int*>(calls); }, &progress_calls};
        bred = breed_generations(population, population_size, limit, rate, best, progress, random, pool.get(),
                                 scratch, steps, score_of, compare_scores);
    }
};

// Seeds 20, 21, ...; every child better than its parent by 1 (ranks 5 and later by 1.5) but child 2,
// worse by 5.
double seed_of_rank(int k) { return 20 + k; }
double child_of_rank(int, int k, double parent, uint32_t)
{
    return k == 2 ? parent + 5 : k < 5 ? parent - 1 : parent - 1.5;
}

// Child k goes into slot 4N - 1 - k; the first five parents take a better child's genome; the ranks
// between them and the last five children are sorted, best first.
TEST(LayoutGenerations, children_slots_elite_and_sorted_ranks)
{
    struct t_case {
        int population_size;
        std::vector<int> names;  // by slot after one generation
    };
    const t_case cases[] = {
        // Two parents, both taking their child; nothing sorted.
        {1, {100, 101, 101, 100}},
        // Eight parents: 0-4 take their child but 2; slots 5-10 sorted: children 105 (23.5), 106
        // (24.5), parent 5 (25), child 107 (25.5), parents 6 (26), 7 (27); children 104-100 stay put.
        {4, {100, 101, 2, 103, 104, 105, 106, 5, 107, 6, 7, 104, 103, 102, 101, 100}},
    };
    for (const t_case& c : cases) {
        t_breeding_run run;
        run.population_size = c.population_size;
        run.generations = 1;
        run.breed(seed_of_rank, child_of_rank);
        EXPECT_EQ(run.bred, 1);
        EXPECT_EQ(run.progress_calls, 1);
        EXPECT_EQ(run.names(), c.names) << "population " << c.population_size;
        const int total = 4 * c.population_size;
        for (int k = 0; k < std::min(2 * c.population_size, 5); ++k)
            EXPECT_EQ(run.population[total - 1 - k].parent, k) << "population " << c.population_size;
        EXPECT_EQ(run.best.name, 100);
        EXPECT_EQ(run.best.waste, 19);
    }
}

// A parent that took its child breeds the next generation from the child's genome; the others from
// their own.
TEST(LayoutGenerations, the_next_generation_breeds_from_the_parents_kept)
{
    t_breeding_run run;
    run.population_size = 4;
    run.generations = 2;
    run.breed(seed_of_rank, child_of_rank);
    const int total = 16;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(run.population[total - 1 - k].name, 200 + k);
    const int parents_of_first_five[] = {100, 101, 2, 103, 104};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(run.population[total - 1 - k].parent, parents_of_first_five[k]) << "child " << k;
}

// Child 0 of the listed generations is a new best, every other child worse than its parent.
TEST(LayoutGenerations, rate_halves_after_every_third_stale_generation_and_the_stall_ends_the_search)
{
    struct t_case {
        std::vector<int> improving;
        int limit;
        int bred;
        std::vector<double> rates;  // by generation, as shares of the first
        double final_rate;
    };
    const t_case cases[] = {
        {{}, 7, 7, {1, 1, 1, 0.5, 0.5, 0.5, 0.25}, 0.25},
        // A new best starts both counts again.
        {{2}, 4, 6, {1, 1, 1, 1, 1, 0.5}, 0.5},
        {{3, 5}, 3, 8, {1, 1, 1, 1, 1, 1, 1, 1}, 0.5},
        // Three stale generations end the search before the halved rate is used.
        {{}, 3, 3, {1, 1, 1}, 0.5},
    };
    for (const t_case& c : cases) {
        t_breeding_run run;
        run.population_size = 3;
        run.limit = c.limit;
        const double first_rate = run.rate;
        run.breed(seed_of_rank, [&](int generation, int k, double parent, uint32_t) {
            const bool improving = std::find(c.improving.begin(), c.improving.end(), generation) != c.improving.end();
            return k == 0 && improving ? -generation : parent + 1;
        });
        EXPECT_EQ(run.bred, c.bred) << "limit " << c.limit;
        ASSERT_LE(run.bred, static_cast<int>(run.rates.size()));
        std::vector<double> rates;
        for (int g = 0; g < run.bred; ++g) {
            for (double rate : run.rates[g]) EXPECT_EQ(rate, run.rates[g][0]);
            rates.push_back(run.rates[g][0] / first_rate);
        }
        EXPECT_EQ(rates, c.rates) << "limit " << c.limit;
        EXPECT_EQ(run.rate, c.final_rate * first_rate) << "limit " << c.limit;
    }
}

// Children bred side by side draw from where a serial run would be and are judged in turn: the
// population, the best, the rate and the generator end as on one thread.
TEST(LayoutGenerations, several_threads_breed_as_one)
{
    // Wastes wander by the draws, down to 5 at the least, so that the search improves for a while.
    auto by_draws = [](int, int, double parent, uint32_t draw) {
        return std::max(parent + static_cast<int>(draw % 7) - 3, 5.0);
    };
    t_breeding_run one;
    one.population_size = 4;
    one.limit = 5;
    one.breed(seed_of_rank, by_draws);
    ASSERT_GT(one.bred, 5);
    ASSERT_LT(one.bred, one.generations);
    for (int threads : {2, 3}) {
        t_breeding_run several;
        several.population_size = 4;
        several.limit = 5;
        several.threads = threads;
        several.breed(seed_of_rank, by_draws);
        EXPECT_EQ(several.bred, one.bred) << threads;
        EXPECT_EQ(several.names(), one.names()) << threads;
        for (size_t i = 0; i < one.population.size(); ++i) {
            EXPECT_EQ(several.population[i].waste, one.population[i].waste) << threads << " threads, slot " << i;
            EXPECT_EQ(several.population[i].draws, one.population[i].draws) << threads << " threads, slot " << i;
        }
        EXPECT_EQ(several.best.name, one.best.name) << threads;
        EXPECT_EQ(several.rate, one.rate) << threads;
        EXPECT_EQ(several.random.s0, one.random.s0) << threads;
        EXPECT_EQ(several.random.s1, one.random.s1) << threads;
    }
}

}  // namespace
