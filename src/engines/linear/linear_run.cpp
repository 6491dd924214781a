#include "engines/linear/linear_run.h"

#include "engines/linear/linear_angled.h"
#include "engines/linear/linear_bar_solver.h"
#include "engines/linear/linear_orderings.h"
#include "engines/linear/linear_strategies.h"
#include "engines/linear/pattern_method.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr int k_large_job = 30000;
// A straight-cut copy never grows beyond this, so its length stays an int whatever the angle.
constexpr double k_longest_copy = 1'000'000'000.0;

bool same_stock(const t_linear_engine_stock& a, const t_linear_engine_stock& b)
{
    return a.length == b.length && std::fabs(a.cost - b.cost) <= 1e-6 && a.priority == b.priority;
}

t_linear_stock_list slice(const t_linear_stock_list& order, int first, int last)
{
    t_linear_stock_list part;
    if (order.items.empty()) return part;
    part.items.assign(order.items.begin() + first, order.items.begin() + last + 1);
    return part;
}

// Number of runs of equal length in an order.
int length_runs(const t_linear_stock_list& order)
{
    int runs = 0;
    for (int i = 0; i < order.count(); ++i)
        if (i == 0 || order.items[i].length != order.items[i - 1].length) ++runs;
    return runs;
}

// The straight pieces of a kept bar are cut longest first.
void sort_straight_bars(t_linear_engine_solution& kept, const t_linear_piece_list& pieces)
{
    std::vector<int> length_of;
    for (const auto& piece : pieces.items) {
        if (piece.index >= static_cast<int>(length_of.size())) length_of.resize(piece.index + 1, -1);
        length_of[piece.index] = piece.length;
    }
    std::vector<bool> exactly_straight(length_of.size(), false);
    for (const auto& piece : pieces.items)
        exactly_straight[piece.index] = piece.angle_1 == 90.0 && piece.angle_2 == 90.0;
    for (auto& bar : kept.bars) {
        auto& entries = bar.entries;
        const bool straight = std::all_of(entries.begin(), entries.end(),
                                          [&](const auto& entry) { return exactly_straight[entry.piece]; });
        if (!straight) continue;
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (std::size_t j = i + 1; j < entries.size(); ++j)
                if (length_of[entries[i].piece] < length_of[entries[j].piece]) std::swap(entries[i], entries[j]);
    }
}

void copy_into_pool(std::vector<t_linear_engine_bar>& pool, const t_linear_engine_solution& solution)
{
    const int raise = static_cast<int>(pool.size());
    for (auto bar : solution.bars) {
        bar.pattern_id += raise;
        pool.push_back(std::move(bar));
    }
}

// True when the angled pass's plan should replace the kept one.
bool angled_pass_wins(const t_linear_engine_solution& p, const t_linear_engine_solution& k)
{
    if (p.bars.empty()) return false;
    if (k.bars.empty()) return true;
    if (p.placed_length != k.placed_length) return p.placed_length > k.placed_length;
    if (p.used_length != k.used_length) return p.used_length < k.used_length;
    if (std::fabs(p.total_remainder - k.total_remainder) > 1e-5) return p.total_remainder > k.total_remainder;
    if (p.bars_with_remainder != k.bars_with_remainder) return p.bars_with_remainder < k.bars_with_remainder;
    return p.largest_remainder() > k.largest_remainder() + 1e-5;
}

void merge_class(t_linear_engine_solution& into, t_linear_engine_solution& part)
{
    const int bars_before = into.bar_count();
    into.placed_length += part.placed_length;
    into.used_length += part.used_length;
    into.bars_with_remainder += part.bars_with_remainder;
    into.total_remainder += part.total_remainder;
    into.total_cost += part.total_cost;
    into.total_value += part.total_value;
    into.total_waste += part.total_waste;
    for (std::size_t i = 0; i < part.piece_to_stock.size() && i < into.piece_to_stock.size(); ++i)
        if (part.piece_to_stock[i] != -1) into.piece_to_stock[i] = part.piece_to_stock[i];
    for (std::size_t i = 0; i < part.stock_to_bar.size() && i < into.stock_to_bar.size(); ++i)
        if (part.stock_to_bar[i] != -1) into.stock_to_bar[i] = part.stock_to_bar[i] + bars_before;
    for (auto& bar : part.bars) into.bars.push_back(std::move(bar));
    part.bars.clear();
}

} // namespace

int straight_copy_length(const t_linear_engine_piece& piece, int kerf, double allowance, double tolerance)
{
    double theta = piece.angle_1;
    for (double candidate : {180.0 - piece.angle_1, piece.angle_2, 180.0 - piece.angle_2})
        if (candidate < theta - tolerance) theta = candidate;
    double widened = 0.0;
    if (kerf != 0) {
        widened = kerf / std::cos((90.0 - theta) * std::numbers::pi / 180.0);
        if (!std::isfinite(widened) || widened > k_longest_copy) widened = k_longest_copy;
        const double whole = std::floor(widened);
        widened = widened - whole <= 1e-5 ? whole : std::ceil(widened);
    }
    const double length = static_cast<double>(piece.length) + std::trunc(widened) - kerf + std::trunc(allowance);
    return static_cast<int>(std::clamp(length, static_cast<double>(INT_MIN), k_longest_copy));
}

void prepare_stock(t_linear_engine_context& context, t_linear_stock_orders& orders, t_linear_piece_list& pieces)
{
    const double t = context.settings.tolerance;
    auto& a = orders.a;
    a.items = context.stocks;
    if (a.count() > 1) sort_stock_longest_first(a, t);
    if (!pieces.items.empty()) {
        const int shortest = pieces.items.front().length;
        while (!a.items.empty() && a.items.back().length < shortest) a.items.pop_back();
    }
    if (!a.items.empty()) {
        const int longest = a.items.front().length;
        while (!pieces.items.empty() && pieces.items.back().length > longest) pieces.items.pop_back();
    }
    if (a.items.empty() || pieces.items.empty()) return;

    // Identical bars beyond the number of pieces can never be used.
    std::vector<t_linear_engine_stock> kept{a.items.front()};
    int run = 1;
    for (int i = 1; i < a.count(); ++i) {
        run = same_stock(a.items[i], a.items[i - 1]) ? run + 1 : 1;
        if (run <= pieces.count()) kept.push_back(a.items[i]);
    }
    a.items = std::move(kept);

    if (pieces.count() > 1) sort_pieces_for_filling(pieces);
    orders.b = a;
    if (orders.b.count() > 1) sort_stock_descending(orders.b, t);
    sort_stock_ascending(a, t);
    context.all_costs_equal = true;
    if (context.settings.optimization_type == 1) {
        orders.c = a;
        orders.d = a;
        if (a.count() > 1) {
            sort_stock_by_cost(orders.c, t);
            sort_stock_by_unit_cost(orders.d, t);
        }
        for (int i = 1; i < orders.c.count(); ++i)
            if (orders.c.items[i].cost != orders.c.items[i - 1].cost) context.all_costs_equal = false;
    }
    if (context.settings.optimization_type == 2 && pieces.count() >= 2) sort_pieces_by_value(pieces);
}

void run_strategies(t_linear_engine_context& context, t_linear_engine_solution& kept,
                    const t_linear_piece_list& pieces, const t_linear_stock_orders& orders)
{
    const int n = pieces.count();
    if (n == 0) return;
    const auto& a = orders.a;
    const auto& b = orders.b;
    const int m = std::max(length_runs(a), 1);
    const bool all_straight = pieces.all_straight();
    const int level = static_cast<int>(context.settings.optimization_level);
    const int type = context.settings.optimization_type;
    const int per_piece = static_cast<int>(1e9 / n);
    const int per_length = static_cast<int>(1e9 / (static_cast<double>(m) * n));
    const bool waste_rules = context.settings.waste_less_equal_to != 0 || context.settings.waste_greater_equal_to != 0;
    std::vector<t_linear_engine_bar> pool;
    bool any_ran = false;

    t_linear_engine_solution working;
    working.set_counts(kept.stock_list_count, kept.piece_list_count, kept.stock_count, kept.piece_count);

    constexpr int k_no_budget = -1;
    using t_strategy = std::function<void(t_linear_engine_solution&)>;
    const auto run = [&](int budget, bool pooled, const t_strategy& strategy) {
        context.strategy_progress.call();
        if (context.control.stop_requested()) return;
        working.reset();
        if (budget != k_no_budget) context.solver->exact_length_budget = budget;
        context.random.seed(context.settings.random_seed);
        strategy(working);
        any_ran = true;
        if (working.is_better(kept, type, 1e-5)) kept = working;
        if (pooled && !all_straight) copy_into_pool(pool, working);
    };
    const auto first_stock = [&](int budget) {
        run(budget, !waste_rules, [&](auto& s) { fill_first_stock_repeatedly(context, s, pieces, a); });
    };
    const auto least_remainder = [&](const t_linear_stock_list& order, int budget) {
        run(budget, !waste_rules, [&](auto& s) { choose_stock_least_remainder(context, s, pieces, order, budget); });
    };
    const auto most_used = [&](int budget) {
        run(budget, !waste_rules, [&](auto& s) { choose_stock_most_used(context, s, pieces, a, budget); });
    };
    const auto in_order = [&](const t_linear_stock_list& order, int budget) {
        run(budget, true, [&](auto& s) { fill_stock_in_order(context, s, pieces, order); });
    };
    const auto improve_kept = [&](bool announce) {
        if (announce) context.strategy_progress.call();
        if (!context.control.stop_requested()) improve_angled_bars(context, kept);
    };
    const bool pattern_runs = pattern_method_available() && n > k_large_job && context.settings.max_pieces_per_bar == 0;
    const auto pattern_straight = [&]() {
        run(k_no_budget, false, [&](auto& s) {
            pattern_method_straight(s, pieces, a, context.settings.cutter_thickness, context.settings.optimization_level,
                                    context.settings.waste_less_equal_to, context.settings.waste_greater_equal_to, context);
        });
    };

    if (waste_rules) {
        if (m == 1) first_stock(1'000'000'000);
        if (m > 1) {
            least_remainder(a, 1'000'000'000);
            most_used(per_length);
        }
        if (!all_straight) improve_kept(true);
        if (all_straight && pattern_runs) pattern_straight();
    } else {
        if (n <= k_large_job) {
            if (m == 1) {
                first_stock(per_piece);
                first_stock(0);
                run(0, true, [&](auto& s) { fill_first_stock_quick(context, s, pieces, a); });
            } else {
                least_remainder(a, per_length);
                most_used(per_length);
                least_remainder(b, per_length);
                least_remainder(b, 0);
                in_order(a, per_length);
                in_order(b, per_length);
                if (type == 1 && !context.all_costs_equal) {
                    in_order(orders.c, per_length);
                    in_order(orders.d, per_length);
                }
            }
        }
        if (all_straight) {
            if (pattern_runs) pattern_straight();
            if (type == 2 && n <= k_large_job)
                run(k_no_budget, false, [&](auto& s) {
                    context.visit_count = 0;
                    value_search_orders(context, s, pieces, a);
                });
            const int kerf = context.settings.cutter_thickness;
            const int limit = context.settings.max_pieces_per_bar;
            if (n <= k_large_job) run(k_no_budget, false, [&](auto& s) { first_fit(context, s, pieces, a, limit, kerf); });
            if (n <= k_large_job && b.count() > 0 && b.items.front().length != b.items.back().length)
                run(k_no_budget, false, [&](auto& s) { first_fit(context, s, pieces, b, limit, kerf); });
            if (level * 100 >= a.count() + n)
                run(k_no_budget, false, [&](auto& s) { best_fit(context, s, pieces, a, limit, kerf); });
            if (a.count() <= level * 10)
                run(k_no_budget, false, [&](auto& s) { first_fit(context, s, pieces, a, limit, kerf); });
        } else {
            if (pattern_method_available())
                run(k_no_budget, false, [&](auto& s) {
                    pattern_method_angled(s, pieces, a, context.settings.cutter_thickness, context.settings.optimization_level,
                                          context.settings.waste_less_equal_to, context.settings.waste_greater_equal_to, context, pool);
                });
            improve_kept(false);
        }
    }

    // A job no strategy of the schedule takes still gets a plan rather than nothing. Angled pieces
    // get theirs from the straight-cut pass, where first fit is laid out again with the real angles.
    if (!any_ran && all_straight && !context.control.stop_requested()) {
        working.reset();
        first_fit(context, working, pieces, a, context.settings.max_pieces_per_bar, context.settings.cutter_thickness);
        if (working.is_better(kept, type, 1e-5)) kept = working;
    }
    sort_straight_bars(kept, pieces);
}

t_linear_engine_solution straight_copy_solution(t_linear_engine_context& context,
                                                const t_linear_engine_solution& counts_from,
                                                const t_linear_piece_list& pieces, const t_linear_stock_orders& orders)
{
    t_linear_engine_solution second;
    second.set_counts(counts_from.stock_list_count, counts_from.piece_list_count, counts_from.stock_count,
                      counts_from.piece_count);
    second.reset();
    if (context.control.stop_requested()) return second;
    t_linear_piece_list copy = pieces;
    for (auto& piece : copy.items) {
        piece.length = straight_copy_length(piece, context.settings.cutter_thickness, context.settings.allowance, context.settings.tolerance);
        piece.angle_1 = 90.0;
        piece.angle_2 = 90.0;
    }
    run_strategies(context, second, copy, orders);
    relayout_with_angles(context, second);
    return second;
}

void run_angled_pass(t_linear_engine_context& context, t_linear_engine_solution& kept,
                     const t_linear_piece_list& pieces, const t_linear_stock_orders& orders)
{
    if (context.control.stop_requested()) return;
    auto second = straight_copy_solution(context, kept, pieces, orders);
    if (angled_pass_wins(second, kept)) kept = std::move(second);
}

void deliver_solution(t_linear_engine_context& context, const t_engine_callback& solution_handler)
{
    context.control.finish();
    context.placed_piece_count = 0;
    auto& solver = *context.solver;
    solver.settings = context.settings;
    for (auto& bar : context.solution.bars) {
        context.placed_piece_count += bar.piece_count();
        solver.stock.length = bar.bar_length;
        solver.compute_cut_positions(context.pieces, bar);
    }
    solution_handler.call();
    context.solution.clear();
}

// Copies the run's pieces (a negative length is no piece at all) ordered by length ascending.
t_linear_piece_list run_pieces(const t_linear_engine_context& context)
{
    t_linear_piece_list list;
    for (const auto& piece : context.pieces)
        if (piece.length >= 0) list.items.push_back(piece);
    return list;
}

void optimize(t_linear_engine_context& context, const t_engine_callback& progress,
              const t_engine_callback& strategy_progress, const t_engine_callback& solution_handler)
{
    context.progress = progress;
    context.strategy_progress = strategy_progress;
    context.control.start();
    context.stock_classes.clear();
    t_linear_piece_list pieces = run_pieces(context);
    if (pieces.count() > 1) sort_pieces_by_length(pieces);
    context.random.seed(context.settings.random_seed);
    context.solver->settings = context.settings;

    t_linear_stock_orders orders;
    prepare_stock(context, orders, pieces);
    auto& solution = context.solution;
    solution.set_counts(orders.a.count(), pieces.count(), static_cast<int>(context.stocks.size()),
                        static_cast<int>(context.pieces.size()));
    solution.reset();
    if (orders.a.items.empty() || pieces.items.empty()) {
        deliver_solution(context, solution_handler);
        return;
    }

    for (int i = 0; i < orders.a.count(); ++i)
        if (i + 1 == orders.a.count() || orders.a.items[i + 1].priority != orders.a.items[i].priority)
            context.stock_classes.push_back(i);

    if (context.stock_classes.size() == 1) {
        run_strategies(context, solution, pieces, orders);
        if (!pieces.all_straight()) run_angled_pass(context, solution, pieces, orders);
    } else {
        int first = 0;
        for (int last : context.stock_classes) {
            t_linear_stock_orders part;
            part.a = slice(orders.a, first, last);
            part.b = slice(orders.b, first, last);
            part.c = slice(orders.c, first, last);
            part.d = slice(orders.d, first, last);
            first = last + 1;
            t_linear_piece_list remaining;
            for (const auto& piece : pieces.items)
                if (solution.piece_to_stock[piece.index] == -1) remaining.items.push_back(piece);
            if (remaining.items.empty()) break;
            t_linear_engine_solution class_solution;
            class_solution.set_counts(solution.stock_list_count, solution.piece_list_count, solution.stock_count,
                                      solution.piece_count);
            class_solution.reset();
            run_strategies(context, class_solution, remaining, part);
            if (!remaining.all_straight()) run_angled_pass(context, class_solution, remaining, part);
            merge_class(solution, class_solution);
        }
    }
    deliver_solution(context, solution_handler);
    context.settings.min_bar_length = 0;
    context.settings.max_bar_length = 0;
    context.settings.bar_length_step = 1;
}
