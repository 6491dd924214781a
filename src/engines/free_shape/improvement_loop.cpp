#include "engines/free_shape/improvement_loop.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "engines/free_shape/rotation_sets.h"

namespace {

// Scratch of one thread: its caches, its work grid and what it did.
struct t_thread_scratch {
    t_fit_cache plain_cache;
    t_fit_cache grown_cache;
    t_band_decomposition grid;
    int64_t evaluations[2] = {0, 0};
    int64_t reused[2] = {0, 0};

    void evaluate(t_free_shape_candidate& candidate, const t_evaluation_context& c)
    {
        evaluate_candidate(candidate, c, plain_cache, grown_cache, grid);
        if (candidate.strategy < 2) ++evaluations[candidate.strategy];
    }
    void take_over(t_free_shape_candidate& candidate, const t_free_shape_candidate& equal)
    {
        candidate = equal;
        if (candidate.strategy < 2) ++reused[candidate.strategy];
    }
};

// Adds what the threads did to the search's counts (on the calling thread, after the batch).
void count_batch(std::vector<t_thread_scratch>& scratch, int32_t n, const t_evaluation_context& c)
{
    t_search_counts* counts = c.counts;
    for (t_thread_scratch& s : scratch) {
        for (int32_t strategy = 0; strategy < 2 && counts != nullptr; ++strategy) {
            counts->evaluations[strategy] += s.evaluations[strategy];
            counts->reused[strategy] += s.reused[strategy];
        }
        s.evaluations[0] = s.evaluations[1] = s.reused[0] = s.reused[1] = 0;
    }
    if (counts != nullptr) counts->largest_batch = std::max(counts->largest_batch, n);
}

// The candidates of a batch go to the threads one at a time, the costly smallest-envelope ones
// first, so that no thread is left with a run of them at the end. A candidate equal to an earlier
// one in strategy, choices and order (most of a first population) would place exactly as it does
// and takes over its result instead. Evaluation depends only on the candidate, so neither the
// number of threads nor which thread takes which changes a result or the count of evaluations.
struct t_hand_out {
    std::vector<int32_t> order;  // positions in the batch, in the order they are handed out
    std::vector<std::pair<int32_t, int32_t>> twins;  // (candidate, the earlier one it equals)
    std::atomic<int32_t> next{0};

    t_hand_out(const std::vector<t_free_shape_candidate>& candidates, int32_t first, int32_t n)
    {
        std::vector<int32_t> originals;
        for (int32_t i = first; i < first + n; ++i) {
            auto equal = std::find_if(originals.begin(), originals.end(),
                                      [&](int32_t j) { return candidates[j].same_proposal(candidates[i]); });
            if (equal != originals.end())
                twins.emplace_back(i, *equal);
            else
                originals.push_back(i);
        }
        for (int32_t i : originals)
            if (candidates[i].strategy == strategy_smallest_envelope) order.push_back(i);
        for (int32_t i : originals)
            if (candidates[i].strategy != strategy_smallest_envelope) order.push_back(i);
    }
    // Evaluates candidates until none is left or the run is to end.
    void work(std::vector<t_free_shape_candidate>& candidates, const t_evaluation_context& c,
              t_thread_scratch& scratch)
    {
        for (int32_t i = next++; i < static_cast<int32_t>(order.size()); i = next++) {
            scratch.evaluate(candidates[order[i]], c);
            if (c.report_and_check()) return;
        }
    }
};

void evaluate_on_threads(std::vector<t_free_shape_candidate>& candidates, int32_t first, int32_t n, int32_t k,
                         const t_evaluation_context& c, std::vector<t_thread_scratch>& scratch)
{
    t_hand_out hand_out(candidates, first, n);
    std::vector<std::thread> workers;
    // A thread that cannot be started leaves its share to the others.
    for (int32_t t = 1; t < k; ++t) {
        try {
            workers.emplace_back(&t_hand_out::work, &hand_out, std::ref(candidates), std::cref(c), std::ref(scratch[t]));
        } catch (const std::system_error&) {
        }
    }
    hand_out.work(candidates, c, scratch[0]);
    for (std::thread& worker : workers) worker.join();
    for (const auto& [twin, original] : hand_out.twins) scratch[0].take_over(candidates[twin], candidates[original]);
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
    auto evaluate = [&](int32_t first) { evaluate_batch(candidates, first, n, s.num_threads, c); };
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

void evaluate_batch(std::vector<t_free_shape_candidate>& candidates, int32_t first, int32_t n, int32_t threads,
                    const t_evaluation_context& c)
{
    const int32_t k = std::min(n, std::max(threads, 1));
    std::vector<t_thread_scratch> scratch(static_cast<size_t>(std::max(k, 1)));
    evaluate_on_threads(candidates, first, n, k, c, scratch);
    count_batch(scratch, n, c);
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
