#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engines/engine_callback.h"
#include "engines/worker_pool.h"
#include "engines/sheet/block_layout_search.h"
#include "engines/sheet/hoare_sort.h"
#include "engines/sheet/sheet_random.h"

// The evolutionary loop the block and the strip layout search share: a population of 4N candidates,
// the first 2N seeded, children bred from them into the last 2N, the best layout kept apart. What a
// candidate is, how it mutates and how two compare stays with each search.

// Sorts population[first..last] by score_of, compare_scores(a, b) < 0 putting a first. The scores are
// taken once and the sort moves slot numbers; the candidates then move once each. The steps are those
// of sorting the candidates themselves, so is the order.
template <class Candidate, class Score_of, class Compare_scores>
void sort_candidates(std::vector<Candidate>& population, int first, int last, const Score_of& score_of,
                     const Compare_scores& compare_scores)
{
    const int count = last - first + 1;
    if (count < 2) return;
    using t_score = decltype(score_of(population[first]));
    std::vector<t_score> scores;
    scores.reserve(count);
    std::vector<int> slots(count);
    for (int i = 0; i < count; ++i) {
        scores.push_back(score_of(population[first + i]));
        slots[i] = first + i;
    }
    hoare_sort(
        0, count - 1, [&](int i) { return &scores[slots[i] - first]; },
        [&](const t_score* a, const t_score* b) { return compare_scores(*a, *b) < 0; },
        [&](int i, int j) { std::swap(slots[i], slots[j]); });
    // Follow each cycle of the permutation: position i takes the candidate of slot slots[i].
    for (int i = 0; i < count; ++i) {
        if (slots[i] == first + i) continue;
        Candidate held = std::move(population[first + i]);
        int j = i;
        while (slots[j] != first + i) {
            const int from = slots[j] - first;
            population[first + j] = std::move(population[first + from]);
            slots[j] = first + j;
            j = from;
        }
        population[first + j] = std::move(held);
        slots[j] = first + j;
    }
}

// Judges candidate c, just decoded into `scratch`: its empty free areas are dropped, and when
// compare(c, best) finds it better the best copies its genome and swaps arrays with the scratch.
// True on an improvement.
template <class Candidate, class Compare>
bool judge_decoded(Candidate& c, Candidate& best, t_block_layout_arrays& scratch, const Compare& compare)
{
    compact_free_areas(scratch.free_areas, c.free_area_count);
    if (compare(c, best) != -1) return false;
    best.copy_genome(c);
    best.arrays.swap(scratch);
    return true;
}

// The pool for a search of n parts with population N and up to `threads` threads: none where one
// thread does as well, for want of threads, of children to share, or of parts to make a decoding
// outweigh handing it over.
inline std::unique_ptr<t_worker_pool> make_search_pool(int threads, int n, int population_size)
{
    constexpr int k_least_parts = 64;
    constexpr int k_least_children = 8;
    const int workers = std::min(threads, 2 * population_size);
    if (workers < 2 || 2 * population_size < k_least_children || n < k_least_parts) return nullptr;
    return std::make_unique<t_worker_pool>(workers);
}

// Seeds pairs 0 .. count - 1 by seed(i, random), each with as many draws as draws_of(i) says: in
// turn, or side by side on the pool's threads, each pair from where the draws of the pairs before it
// end, so that the seeds are the same either way.
template <class Seed, class Draws_of>
void seed_pairs(int count, t_random_state& random, t_worker_pool* pool, const Seed& seed, const Draws_of& draws_of)
{
    if (pool == nullptr || pool->size() < 2) {
        for (int i = 0; i < count; ++i) seed(i, random);
        return;
    }
    std::vector<t_random_state> starts(count);
    for (int i = 0; i < count; ++i) {
        starts[i] = random;
        skip_draws(random, draws_of(i));
    }
    // One pair at a time: the pairs that sort and those that shuffle differ in cost.
    pool->run(count, [&](int i, int) { seed(i, starts[i]); }, 1);
}

// What a search does to its candidates, for breed_generations: go_on() is asked before each generation
// on the calling thread (it reports progress there); mutate(child, k, random) alters child k with as
// many draws from `random` as candidate k's mutation_draws(rate, k) says; decode(c, arrays) decodes
// c into the arrays, on any thread.
template <class Go_on, class Mutate, class Decode>
struct t_breeding_steps {
    Go_on go_on;
    Mutate mutate;
    Decode decode;
};

// Judges the 2N seeded candidates against `best` (judge_decoded, by score_of and compare_scores),
// reports progress once, then breeds generations until `steps.go_on()` refuses or `limit` generations
// in a row bring no new best. A generation overwrites child slot 4N - 1 - k with candidate k's genome
// altered by steps.mutate, decoded and judged (see t_breeding_steps), lets each of the first five take its child's genome when the child is better,
// and sorts the ranks after them; the mutation rate halves after every third generation without a
// new best. With a pool of several threads a generation's children are bred and decoded side by
// side, each drawing from where the draws of the children before it end, and judged in turn after:
// the result is that of one thread. Returns the generations bred.
template <class Candidate, class Steps, class Score_of, class Compare_scores>
int breed_generations(std::vector<Candidate>& population, int population_size, int limit, double& mutation_rate,
                      Candidate& best, const t_engine_callback& progress, t_random_state& random,
                      t_worker_pool* pool, t_decoding_scratch& scratch, const Steps& steps,
                      const Score_of& score_of, const Compare_scores& compare_scores)
{
    const int parents = 2 * population_size;
    const int total = 4 * population_size;
    const bool side_by_side = scratch.side_by_side();
    // True when candidate k of its generation, decoded, is the new best.
    auto judge_candidate = [&](Candidate& c, int k) {
        return judge_decoded(c, best, scratch.of_candidate(k), [&](const Candidate& a, const Candidate& b) {
            return compare_scores(score_of(a), score_of(b));
        });
    };
    // Decodes population[slot] as candidate k of its generation, on `worker`.
    auto decode = [&](int slot, int k, int worker) {
        scratch.decode(k, worker, [&](t_block_layout_arrays& arrays) { steps.decode(population[slot], arrays); });
    };
    if (side_by_side) {
        pool->run(parents, [&](int k, int worker) { decode(k, k, worker); });
        for (int k = 0; k < parents; ++k) judge_candidate(population[k], k);
    } else {
        for (int k = 0; k < parents; ++k) {
            decode(k, k, 0);
            judge_candidate(population[k], k);
        }
    }
    progress.call();
    const int elite = std::min(parents, 5);
    int stall = 0;
    int halving = 0;
    int bred = 0;
    std::vector<t_random_state> starts;
    while (steps.go_on() && stall < limit) {
        ++bred;
        bool improved = false;
        auto breed = [&](int k, t_random_state& child_random, int worker) {
            Candidate& child = population[total - 1 - k];
            child.copy_genome(population[k]);
            steps.mutate(child, k, child_random);
            decode(total - 1 - k, k, worker);
        };
        auto judge = [&](int k) {
            Candidate& child = population[total - 1 - k];
            if (judge_candidate(child, k)) improved = true;
            if (k < elite && compare_scores(score_of(child), score_of(population[k])) == -1)
                population[k].copy_genome(child);
        };
        if (side_by_side) {
            starts.resize(parents);
            for (int k = 0; k < parents; ++k) {
                starts[k] = random;
                skip_draws(random, population[k].mutation_draws(mutation_rate, k));
            }
            pool->run(parents, [&](int k, int worker) { breed(k, starts[k], worker); });
            for (int k = 0; k < parents; ++k) judge(k);
        } else {
            for (int k = 0; k < parents; ++k) {
                breed(k, random, 0);
                judge(k);
            }
        }
        if (total - elite > 0) sort_candidates(population, elite, total - elite - 1, score_of, compare_scores);
        if (improved) {
            stall = 0;
            halving = 0;
        } else {
            ++stall;
            if (++halving > 2) {
                mutation_rate /= 2.0;
                halving = 0;
            }
        }
    }
    return bred;
}

template <class Search, class Candidate>
template <class Score_of, class Compare_scores>
void t_layout_search<Search, Candidate>::search(t_sheet_layout_state& layout_out,
                                                const std::vector<t_solver_part>& parts,
                                                const t_sheet_engine_sheet& sheet, int pass_type, int capacity,
                                                t_divisor_pair_table& divisors, const t_engine_callback& progress,
                                                t_random_state& random, const Score_of& score_of,
                                                const Compare_scores& compare_scores)
{
    if (capacity <= 0) return;
    Search& self = static_cast<Search&>(*this);
    const int n = static_cast<int>(parts.size());
    layout_out.length = sheet.length;
    layout_out.width = sheet.width;
    divisors.ensure(n);

    const int population_size = std::max(parameters.optimization_level, 1);
    auto set_up = [&](Candidate& c) {
        c.length = sheet.length;
        c.width = sheet.width;
        c.capacity = capacity;
        self.set_up(c);
        c.allocate_genome(n);
    };
    // The population keeps its arrays from one run to the next; only their sizes are set again.
    population_.resize(4 * population_size);
    for (Candidate& c : population_) set_up(c);
    best_ = Candidate{};
    set_up(best_);
    Search::allocate_arrays(best_.arrays, capacity);

    const std::unique_ptr<t_worker_pool> pool = make_search_pool(parameters.num_threads, n, population_size);
    scratch_.prepare(pool ? pool->size() : 1, 2 * population_size, [&](t_block_layout_arrays& arrays) {
        Search::allocate_arrays(arrays, capacity);
        arrays.positions.describe(parts);
    });
    self.seed_population(n, parts, population_size, pass_type, random, sheet, pool.get());

    const t_breeding_steps steps{
        [&] {
            if (self.cannot_improve()) return false;
            progress.call();
            return control == nullptr || !control->stop_requested();
        },
        [&](Candidate& child, int k, t_random_state& draws) { self.mutate(child, k, draws, parts); },
        [&](Candidate& c, t_block_layout_arrays& arrays) { c.decode(parts, sheet, divisors, parameters, arrays); }};
    const int bred = breed_generations(population_, population_size, n == 1 ? 2 : rounds_limit, mutation_rate, best_,
                                       progress, random, pool.get(), scratch_, steps, score_of, compare_scores);
    if (counts != nullptr) counts->add_search(population_size, bred);

    best_.copy_to_layout(layout_out);
    if (own_arrays) best_.arrays.release();
}
