#include "engines/free_shape/improvement_loop.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#include "engines/free_shape/rotation_sets.h"

namespace {

// Scratch of one thread: its caches, its work grid and what it evaluated.
struct t_thread_scratch {
    t_fit_cache plain_cache;
    t_fit_cache grown_cache;
    t_band_decomposition grid;
    int64_t evaluations[2] = {0, 0};
    int64_t reused = 0;

    void evaluate(t_free_shape_candidate& candidate, const t_evaluation_context& c)
    {
        evaluate_candidate(candidate, c, plain_cache, grown_cache, grid);
        if (candidate.strategy < 2) ++evaluations[candidate.strategy];
    }
};

// Adds what the threads evaluated to the search's counts (on the calling thread, after the batch).
void count_batch(std::vector<t_thread_scratch>& scratch, int32_t n, const t_evaluation_context& c)
{
    t_search_counts* counts = c.counts;
    for (t_thread_scratch& s : scratch) {
        if (counts != nullptr) {
            counts->evaluations[0] += s.evaluations[0];
            counts->evaluations[1] += s.evaluations[1];
            counts->reused += s.reused;
        }
        s.evaluations[0] = s.evaluations[1] = s.reused = 0;
    }
    if (counts != nullptr) counts->largest_batch = std::max(counts->largest_batch, n);
}

void evaluate_chunk(std::vector<t_free_shape_candidate>& candidates, int32_t first, int32_t count,
                    const t_evaluation_context& c, t_thread_scratch& scratch)
{
    for (int32_t n = first; n < first + count; ++n) {
        scratch.evaluate(candidates[n], c);
        if (c.report_and_check()) return;
    }
}

// On the calling thread: a candidate equal in strategy and choices to an earlier one of the batch
// takes over its result instead of being evaluated.
void evaluate_batch_single(std::vector<t_free_shape_candidate>& candidates, int32_t first, int32_t n,
                           const t_evaluation_context& c, t_thread_scratch& scratch)
{
    for (int32_t m = first; m < first + n; ++m) {
        int32_t same = -1;
        for (int32_t i = first; i < m && same < 0; ++i)
            if (candidates[i].same_choices(candidates[m])) same = i;
        if (same >= 0) {
            candidates[m] = candidates[same];
            ++scratch.reused;
        } else {
            scratch.evaluate(candidates[m], c);
        }
        if (c.report_and_check()) return;
    }
}

// The first chunk on the calling thread, which reports progress and polls meanwhile; every other
// chunk on a worker thread of its own, which only counts its steps.
void evaluate_batch_threaded(std::vector<t_free_shape_candidate>& candidates, int32_t first, int32_t n, int32_t k,
                             const t_evaluation_context& c, std::vector<t_thread_scratch>& scratch)
{
    const t_batch_split split = split_batch(n, k);
    std::vector<std::thread> workers;
    std::vector<int32_t> left_over;  // chunks whose thread could not be started
    for (int32_t t = 1; t < split.threads; ++t) {
        const int32_t start = t * split.chunk;
        const int32_t count = std::min(split.chunk, n - start);
        try {
            workers.emplace_back(evaluate_chunk, std::ref(candidates), first + start, count, std::cref(c),
                                 std::ref(scratch[t]));
        } catch (const std::system_error&) {
            left_over.push_back(t);
        }
    }
    if (split.threads > 0) evaluate_chunk(candidates, first, std::min(split.chunk, n), c, scratch[0]);
    for (std::thread& worker : workers) worker.join();
    // Evaluation depends only on the candidate, so a chunk evaluated here gives what its thread would.
    for (int32_t t : left_over) {
        const int32_t start = t * split.chunk;
        evaluate_chunk(candidates, first + start, std::min(split.chunk, n - start), c, scratch[t]);
    }
}

void mutate(t_free_shape_candidate& candidate, t_engine_random& random)
{
    const int32_t n = candidate.part_count;
    int32_t p = 0, q = 0;
    do {
        p = random.next() % n;
        q = random.next() % n;
    } while (p == q);
    std::swap(candidate.order[p], candidate.order[q]);
    const int32_t t = random.next() % n;
    std::vector<uint8_t>& choices = candidate.choices[t];
    const int32_t u = random.next() % static_cast<int32_t>(choices.size());
    choices[u] = static_cast<uint8_t>(1 - choices[u]);
    if (random.next() / 32767.0 < 0.1) candidate.strategy = candidate.strategy == 0 ? 1 : 0;
    candidate.evaluated = 0;
}

int32_t best_of(const std::vector<t_free_shape_candidate>& candidates, int32_t n)
{
    int32_t best = 0;
    for (int32_t j = 1; j < n; ++j)
        if (candidates[j].better_than(candidates[best])) best = j;
    return best;
}

void run_improvement_loop(const t_evaluation_context& c, const t_improvement_settings& s, int32_t round_limit,
                          t_engine_random& random, t_free_shape_candidate& result)
{
    const std::vector<int32_t>& list = *c.sheet_parts;
    const int32_t n = std::clamp(s.level, 1, max_candidates_per_round);
    const int32_t k = std::min(n, std::max(s.num_threads, 1));
    std::vector<t_thread_scratch> scratch(static_cast<size_t>(k));
    if (c.counts != nullptr) ++c.counts->loops;

    std::vector<t_free_shape_candidate> candidates(static_cast<size_t>(2 * n));
    for (t_free_shape_candidate& candidate : candidates) candidate.setup(*c.parts, list, c.settings->precision);
    for (int32_t j = 0; j < n; ++j) {
        t_free_shape_candidate& candidate = candidates[j];
        for (size_t i = 0; i < list.size(); ++i)
            choose_variants((*c.parts)[list[i]], j % rotation_set_mode_count, c.settings->precision,
                            candidate.choices[i], random);
        candidate.strategy = j >= rotation_set_mode_count ? strategy_smallest_envelope : strategy_lowest;
        candidate.evaluated = 0;
    }
    auto evaluate = [&](int32_t first) {
        if (k == 1)
            evaluate_batch_single(candidates, first, n, c, scratch[0]);
        else
            evaluate_batch_threaded(candidates, first, n, k, c, scratch);
        count_batch(scratch, n, c);
    };
    evaluate(0);
    result = candidates[best_of(candidates, n)];

    int32_t stale_rounds = 0;
    while (stale_rounds < round_limit) {
        if (c.report_and_check()) break;
        if (c.counts != nullptr) ++c.counts->rounds;
        for (int32_t i = 0; i < n; ++i) {
            candidates[n + i] = candidates[i];
            if (candidates[n + i].part_count != 1) mutate(candidates[n + i], random);
        }
        evaluate(n);
        for (int32_t i = 0; i < n; ++i)
            if (candidates[n + i].better_than(candidates[i])) candidates[i] = candidates[n + i];
        const t_free_shape_candidate& best = candidates[best_of(candidates, n)];
        if (best.better_than(result)) {
            result = best;
            stale_rounds = 0;
        } else {
            ++stale_rounds;
        }
    }
}

}  // namespace

t_batch_split split_batch(int32_t n, int32_t k)
{
    if (n <= 0 || k <= 0) return {};
    t_batch_split split;
    split.chunk = n / k + (n % k != 0 ? 1 : 0);
    for (int32_t t = 0; t < k && t * split.chunk < n; ++t) ++split.threads;
    return split;
}

void improve_sheet(const t_evaluation_context& c, const t_improvement_settings& s, t_engine_random& random,
                   t_free_shape_candidate& result)
{
    const int32_t round_limit = s.optimization_level / 100 + 1;
    run_improvement_loop(c, s, round_limit, random, result);
    if (c.halted() || s.optimization_level <= max_candidates_per_round) return;
    t_free_shape_candidate second;
    second.setup(*c.parts, *c.sheet_parts, c.settings->precision);
    run_improvement_loop(c, s, round_limit, random, second);
    if (second.better_than(result)) result = second;
}
