#include "engines/linear/linear_bar_delivery.h"

#include "engines/linear/linear_bar_solver.h"

#include <algorithm>

namespace {

void append_bar(const t_linear_bar_solver& solver, t_bar_delivery_target& target,
                const std::vector<t_linear_engine_bar_entry>& pattern, int stock_position)
{
    auto& solution = *target.solution;
    const auto& pieces = target.piece_list->items;
    const auto& stock = target.stock_list->items[stock_position];
    t_linear_engine_bar bar;
    bar.bar_length = solver.stock.length;
    bar.last_cut = solver.last_cut;
    const int count = solver.finished ? solver.placed_count : 0;
    bar.entries.reserve(static_cast<std::size_t>(count));
    for (int j = 0; j < count && j < static_cast<int>(pattern.size()); ++j) {
        const auto& piece = pieces[target.piece_map[pattern[j].piece]];
        t_linear_engine_bar_entry entry = pattern[j];
        entry.piece = piece.index;
        bar.entries.push_back(entry);
        solution.piece_to_stock[piece.index] = stock.index;
        bar.placed_length += piece.length;
    }
    bar.stock_index = stock.index;
    bar.remainder = solver.remainder;
    bar.remainder_start_angle = solver.remainder_start_angle;
    bar.remainder_end_angle = solver.remainder_end_angle;
    bar.cost = solver.stock_cost;
    bar.value = solver.finished ? solver.placed_value : 0.0;
    bar.tail_length = solver.tail_length;

    solution.placed_length += bar.placed_length;
    bar.pattern_id = solution.bar_count();
    solution.total_remainder += bar.remainder;
    solution.total_cost += bar.cost;
    solution.total_value += bar.value;
    if (bar.remainder > 0.0) ++solution.bars_with_remainder;
    solution.stock_to_bar[stock.index] = bar.pattern_id;
    solution.bars.push_back(std::move(bar));
}

void deliver_repeated(t_linear_engine_context& context, t_bar_delivery_target& target, bool summing)
{
    const auto& solver = *context.solver;
    const int left = target.stock_list->count() - target.solution->bar_count();
    if (left <= 0) return;
    const int bars = std::min(static_cast<int>(solver.pattern_copies.size()), left);
    for (int i = 0; i < bars; ++i) {
        append_bar(solver, target, solver.pattern_copies[i], target.stock_position + i);
        if (summing) context.trial_remainder += target.solution->bars.back().remainder;
    }
}

} // namespace

void deliver_repeated_bars(void* context, void* target)
{
    deliver_repeated(*static_cast<t_linear_engine_context*>(context), *static_cast<t_bar_delivery_target*>(target),
                     false);
}

void deliver_repeated_bars_summing(void* context, void* target)
{
    deliver_repeated(*static_cast<t_linear_engine_context*>(context), *static_cast<t_bar_delivery_target*>(target),
                     true);
}

void record_trial(void* user_data, void*)
{
    auto& context = *static_cast<t_linear_engine_context*>(user_data);
    const auto& solver = *context.solver;
    context.trial_piece_count = solver.finished ? solver.placed_count : 0;
    context.trial_remainder = solver.remainder;
    context.trial_cost = solver.stock_cost;
    context.trial_value = solver.finished ? solver.placed_value : 0.0;
}

void deliver_one_bar(void* context, void* target)
{
    const auto& solver = *static_cast<t_linear_engine_context*>(context)->solver;
    if (!solver.finished || solver.placed_count <= 0 || solver.pattern_copies.empty()) return;
    auto& where = *static_cast<t_bar_delivery_target*>(target);
    append_bar(solver, where, solver.pattern_copies[0], where.stock_position);
}
