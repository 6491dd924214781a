#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engines/engine_callback.h"
#include "engines/sheet/block_layout_search.h"
#include "engines/sheet/hoare_sort.h"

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

// Judges the 2N seeded candidates, reports progress once, then breeds generations until `go_on()`
// refuses (it is asked before each one and reports progress) or `limit` generations in a row bring no
// new best. A generation overwrites child slot 4N - 1 - k with candidate k's genome altered by
// mutate(child, k) and judged by judge(child) (true on a new best), lets each of the first five
// take its child's genome when the child is better, and sorts the ranks after them; the mutation
// rate halves after every third generation without a new best. Returns the generations bred.
template <class Candidate, class Go_on, class Mutate, class Judge, class Score_of, class Compare_scores>
int breed_generations(std::vector<Candidate>& population, int population_size, int limit, double& mutation_rate,
                       const t_engine_callback& progress, const Go_on& go_on, const Mutate& mutate,
                       const Judge& judge, const Score_of& score_of, const Compare_scores& compare_scores)
{
    for (int k = 0; k < 2 * population_size; ++k) judge(population[k]);
    progress.call();
    const int elite = std::min(2 * population_size, 5);
    const int total = 4 * population_size;
    int stall = 0;
    int halving = 0;
    int bred = 0;
    while (go_on() && stall < limit) {
        ++bred;
        bool improved = false;
        for (int k = 0; k < 2 * population_size; ++k) {
            Candidate& child = population[total - 1 - k];
            child.copy_genome(population[k]);
            mutate(child, k);
            if (judge(child)) improved = true;
            if (k < elite && compare_scores(score_of(child), score_of(population[k])) == -1)
                population[k].copy_genome(child);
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
