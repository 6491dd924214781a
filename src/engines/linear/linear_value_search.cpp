// The value search: depth-first over orders of the stock entries and, for each bar, over sets of
// the free pieces, for the most valuable plan. One node budget bounds the whole search.
#include "engines/linear/linear_strategies.h"

#include <vector>

namespace {

struct t_value_search {
    t_linear_engine_context& context;
    const t_linear_piece_list& pieces;
    const t_linear_stock_list& stocks;
    int budget = 0;
    std::vector<bool> piece_used;

    bool spent() const { return context.visit_count >= budget; }

    struct t_bar_search {
        int bar_length = 0;
        std::vector<int> chosen;
        std::vector<int> best;
        bool has_pattern = false;
        double best_value = 0.0;
        double best_remainder = 0.0;
    };

    void search_bar(t_bar_search& bar, int after, long long used, double value)
    {
        const int kerf = context.settings.cutter_thickness;
        const int limit = context.settings.max_pieces_per_bar;
        if (!bar.chosen.empty()) {
            const double remainder = static_cast<double>(bar.bar_length - used);
            bool take = !bar.has_pattern;
            if (!take && context.settings.optimization_type == 2) take = value > bar.best_value;
            if (!take && context.settings.optimization_type == 0) take = remainder < bar.best_remainder;
            if (take) {
                bar.has_pattern = true;
                bar.best = bar.chosen;
                bar.best_value = value;
                bar.best_remainder = remainder;
            }
            ++context.visit_count;
        }
        if (spent() || (limit > 0 && static_cast<int>(bar.chosen.size()) >= limit) || used >= bar.bar_length) return;
        for (int q = after + 1; q < pieces.count(); ++q) {
            if (piece_used[q]) continue;
            const long long length = pieces.items[q].length;
            long long child = 0;
            if (bar.bar_length >= used + length + kerf)
                child = used + length + kerf;
            else if (bar.bar_length >= used + length)
                child = bar.bar_length;
            else
                continue;
            bar.chosen.push_back(q);
            search_bar(bar, q, child, value + pieces.items[q].value);
            bar.chosen.pop_back();
            if (spent()) return;
        }
    }

    // Builds one plan bar by bar in the given order of stock positions; false when the budget ran out.
    bool build(const std::vector<int>& order, t_linear_engine_solution& candidate)
    {
        piece_used.assign(static_cast<std::size_t>(pieces.count()), false);
        int left = pieces.count();
        std::vector<t_linear_engine_bar> bars;
        for (int position : order) {
            if (left == 0) break;
            if (context.poll_stop() || spent()) return false;
            const auto& entry = stocks.items[position];
            t_bar_search search;
            search.bar_length = entry.length;
            search_bar(search, -1, 0, 0.0);
            if (spent() && !search.has_pattern) return false;
            if (!search.has_pattern) continue;
            t_linear_engine_bar bar;
            bar.bar_length = entry.length;
            bar.cost = entry.cost;
            bar.stock_index = entry.index;
            bar.remainder = search.best_remainder;
            bar.value = search.best_value;
            for (int q : search.best) {
                piece_used[q] = true;
                --left;
                bar.entries.push_back({false, false, false, pieces.items[q].index});
                bar.placed_length += pieces.items[q].length;
                candidate.piece_to_stock[pieces.items[q].index] = entry.index;
            }
            bars.push_back(std::move(bar));
        }
        if (spent()) return false;
        for (auto& bar : bars) {
            bar.pattern_id = candidate.bar_count();
            candidate.stock_to_bar[bar.stock_index] = bar.pattern_id;
            candidate.placed_length += bar.placed_length;
            candidate.used_length += bar.bar_length;
            candidate.total_remainder += bar.remainder;
            candidate.total_cost += bar.cost;
            candidate.total_value += bar.value;
            if (bar.remainder > 0.0) ++candidate.bars_with_remainder;
            candidate.bars.push_back(std::move(bar));
        }
        candidate.total_waste = candidate.used_length - candidate.placed_length;
        return true;
    }
};

} // namespace

void value_search_orders(t_linear_engine_context& context, t_linear_engine_solution& solution,
                         const t_linear_piece_list& pieces, const t_linear_stock_list& stocks)
{
    t_value_search search{context, pieces, stocks, static_cast<int>(context.settings.optimization_level) * 1000, {}};
    const int n = stocks.count();
    if (n == 0) return;
    // Iterative depth-first enumeration of orders; equal neighbouring lengths are never permuted
    // among themselves.
    std::vector<int> order;
    std::vector<bool> in_order(static_cast<std::size_t>(n), false);
    std::vector<int> next_try{0};
    while (!next_try.empty() && !search.spent() && !context.poll_stop()) {
        if (static_cast<int>(order.size()) == n) {
            t_linear_engine_solution candidate;
            candidate.set_counts(solution.stock_list_count, solution.piece_list_count, solution.stock_count,
                                 solution.piece_count);
            candidate.reset();
            if (search.build(order, candidate) && candidate.bar_count() > 0 &&
                (solution.bars.empty() || candidate.is_better(solution, context.settings.optimization_type, 1e-5)))
                solution = std::move(candidate);
            next_try.pop_back();
            in_order[order.back()] = false;
            order.pop_back();
            continue;
        }
        int& i = next_try.back();
        while (i < n && (in_order[i] || (i > 0 && stocks.items[i].length == stocks.items[i - 1].length &&
                                          !in_order[i - 1])))
            ++i;
        if (i >= n) {
            next_try.pop_back();
            if (!order.empty()) {
                in_order[order.back()] = false;
                order.pop_back();
            }
            continue;
        }
        order.push_back(i);
        in_order[i] = true;
        ++i;
        next_try.push_back(0);
    }
}
