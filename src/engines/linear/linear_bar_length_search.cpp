// The bar-length search: which single bar length of a range serves the pieces best when any number
// of bars of that length may be used.
#include "engines/linear/linear_bar_solver.h"
#include "engines/linear/linear_orderings.h"
#include "engines/linear/linear_run.h"

namespace {

void set_candidate_length(t_linear_stock_list& order, int length, double cost)
{
    for (int i = 0; i < order.count(); ++i) order.items[i] = {length, 0, i, i, cost, 90.0, 90.0};
}

} // namespace

void optimize_bar_length(t_linear_engine_context& context, const t_engine_callback& progress,
                         const t_engine_callback& strategy_progress, const t_engine_callback& length_progress,
                         const t_engine_callback& solution_handler)
{
    context.progress = progress;
    context.strategy_progress = strategy_progress;
    context.length_progress = length_progress;
    context.control.start();
    context.stock_classes.clear();
    t_linear_piece_list pieces = run_pieces(context);
    context.random.seed(context.settings.random_seed);
    context.solver->settings = context.settings;
    if (pieces.count() > 1) sort_pieces_for_filling(pieces);

    const int n = pieces.count();
    context.stocks.assign(static_cast<std::size_t>(n), t_linear_engine_stock{});
    context.stock_classes.push_back(n - 1);
    context.all_costs_equal = true;
    auto& solution = context.solution;
    solution.set_counts(n, n, n, static_cast<int>(context.pieces.size()));
    solution.reset();
    t_linear_engine_solution best = solution;

    if (n == 0 || context.settings.max_bar_length < pieces.items.back().length) {
        deliver_solution(context, solution_handler);
        return;
    }
    const int shortest = pieces.items.back().length;
    const int step = context.settings.bar_length_step > 0 ? context.settings.bar_length_step : 1;
    const bool straight = pieces.all_straight();
    t_linear_stock_orders orders;
    orders.a.items.resize(static_cast<std::size_t>(n));
    orders.b.items.resize(static_cast<std::size_t>(n));
    if (context.settings.optimization_type == 1) {
        orders.c.items.resize(static_cast<std::size_t>(n));
        orders.d.items.resize(static_cast<std::size_t>(n));
    }
    int best_length = -1;
    for (long long v = context.settings.min_bar_length >= shortest ? context.settings.min_bar_length : shortest;
         v <= context.settings.max_bar_length && !context.control.stop_requested(); v += step) {
        const int length = static_cast<int>(v);
        for (int i = 0; i < n; ++i) context.stocks[i] = {length, 0, i, i, 0.0, 90.0, 90.0};
        for (auto* order : {&orders.a, &orders.b, &orders.c, &orders.d}) set_candidate_length(*order, length, length);
        solution.reset();
        run_strategies(context, solution, pieces, orders);
        if (solution.is_better(best, 0, 1e-5)) {
            best = solution;
            best_length = length;
        }
        if (!straight) {
            auto second = straight_copy_solution(context, solution, pieces, orders);
            if (second.is_better(solution, 0, 1e-5)) {
                solution = std::move(second);
                if (solution.is_better(best, 0, 1e-5)) {
                    best = solution;
                    best_length = length;
                }
            }
        }
        context.length_progress.call();
        if (context.control.stop_requested()) break;
    }

    solution = std::move(best);
    if (best_length >= 0) {
        // One stock entry per delivered bar, so that the bars and the stock map name the same entries.
        const int bars = solution.bar_count();
        context.stocks.assign(static_cast<std::size_t>(bars), t_linear_engine_stock{});
        solution.stock_to_bar.assign(static_cast<std::size_t>(bars), -1);
        solution.stock_count = bars;
        for (int b = 0; b < bars; ++b) {
            context.stocks[b] = {best_length, 0, b, b, 0.0, 90.0, 90.0};
            auto& bar = solution.bars[b];
            for (const auto& entry : bar.entries) solution.piece_to_stock[entry.piece] = b;
            bar.stock_index = b;
            solution.stock_to_bar[b] = b;
        }
    }
    deliver_solution(context, solution_handler);
    context.settings.min_bar_length = 0;
    context.settings.max_bar_length = 0;
    context.settings.bar_length_step = 1;
}
