#include "engines/linear/linear_strategies.h"

#include "engines/linear/linear_bar_delivery.h"
#include "engines/linear/linear_bar_solver.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double k_selection_tolerance = 1e-5;

struct t_solver_use {
    bool repeat = false;
    bool set_budget = false;
    int budget = 0;
    void (*progress)(void*, void*) = count_generations_without_improvement;
    void (*deliver)(void*, void*) = deliver_one_bar;
};

// A solve that is not repeated looks only at its candidates, and of a run of identical straight
// pieces only those that fit one after another are candidates. Handing the solver just those gives
// the same solve for a fraction of the copying when thousands of equal pieces wait.
void keep_future_candidates(const t_linear_piece_list& pieces, int bar_length, std::vector<int>& piece_map)
{
    std::size_t kept = 0;
    long long running = 0;
    for (std::size_t j = 0; j < piece_map.size(); ++j) {
        const auto& piece = pieces.items[piece_map[j]];
        const bool same_as_previous = j > 0 && [&] {
            const auto& previous = pieces.items[piece_map[j - 1]];
            return piece.length == previous.length && std::fabs(piece.angle_1 - previous.angle_1) <= 1e-6 &&
                   std::fabs(piece.angle_2 - previous.angle_2) <= 1e-6 &&
                   std::fabs(piece.value - previous.value) <= 1e-6;
        }();
        running = same_as_previous ? running + piece.length : piece.length;
        if (running <= bar_length) piece_map[kept++] = piece_map[j];
    }
    piece_map.resize(kept);
}

// Copies entry `position` of the stock order, the settings and the candidates (unplaced pieces not
// longer than the bar) into the solver. Returns the number of candidates; 0 means nothing to solve.
int set_up_solver(t_linear_engine_context& context, t_linear_engine_solution& solution,
                  const t_linear_piece_list& pieces, const t_linear_stock_list& stocks, int position,
                  const t_solver_use& use, t_bar_delivery_target& target)
{
    auto& solver = *context.solver;
    const auto& entry = stocks.items[position];
    solver.stock = entry;
    solver.stock_cost = entry.cost;
    solver.settings = context.settings;
    solver.repeat_patterns = use.repeat;
    if (use.set_budget) solver.exact_length_budget = use.budget;
    solver.progress = {use.progress, &context, nullptr};
    solver.deliver = {use.deliver, &context, &target};

    target.solution = &solution;
    target.piece_list = &pieces;
    target.stock_list = &stocks;
    target.piece_map.clear();
    bool angled = false;
    for (int q = 0; q < pieces.count(); ++q) {
        const auto& piece = pieces.items[q];
        if (solution.piece_to_stock[piece.index] != -1 || piece.length > entry.length) continue;
        target.piece_map.push_back(q);
        angled = angled || std::fabs(piece.angle_1 - 90.0) > solver.settings.tolerance ||
                 std::fabs(piece.angle_2 - 90.0) > solver.settings.tolerance;
    }
    if (!use.repeat && !angled) keep_future_candidates(pieces, entry.length, target.piece_map);
    const int count = static_cast<int>(target.piece_map.size());
    if (count == 0) return 0;
    solver.set_piece_count(count);
    for (int j = 0; j < count; ++j) solver.pieces[j] = pieces.items[target.piece_map[j]];
    context.rounds_without_improvement = 0;
    return count;
}

// Used length and waste of a plan whose bars came from the solver.
void sum_solver_bars(t_linear_engine_solution& solution)
{
    solution.used_length = 0;
    solution.total_waste = 0.0;
    for (const auto& bar : solution.bars) {
        solution.used_length += bar.bar_length;
        solution.total_waste += bar.tail_length;
    }
}

void fill_first_stock(t_linear_engine_context& context, t_linear_engine_solution& solution,
                      const t_linear_piece_list& pieces, const t_linear_stock_list& stocks, bool quick)
{
    t_solver_use use;
    use.repeat = true;
    use.deliver = quick ? deliver_repeated_bars_summing : deliver_repeated_bars;
    if (quick) {
        use.progress = stop_search_at_once;
        context.trial_remainder = 0.0;
        context.trial_cost = 0.0;
    }
    t_bar_delivery_target target;
    while (solution.bar_count() < stocks.count()) {
        context.progress.call();
        if (context.control.stop_requested()) break;
        const int offered = set_up_solver(context, solution, pieces, stocks, 0, use, target);
        if (offered == 0) break;
        const int before = solution.bar_count();
        target.stock_position = before;
        context.solver->solve();
        if (solution.bar_count() == before) break;
        if (solution.bars.back().piece_count() == offered) break;
    }
    sum_solver_bars(solution);
}

void choose_stock(t_linear_engine_context& context, t_linear_engine_solution& solution,
                  const t_linear_piece_list& pieces, const t_linear_stock_list& stocks, int budget, bool most_used)
{
    const double t = k_selection_tolerance;
    t_solver_use trial;
    trial.set_budget = true;
    trial.budget = budget;
    trial.deliver = record_trial;
    t_solver_use final_use = trial;
    final_use.deliver = deliver_one_bar;
    t_bar_delivery_target target;
    std::vector<bool> used(static_cast<std::size_t>(stocks.count()), false);

    while (solution.bar_count() < stocks.count() && !context.poll_stop()) {
        int best = -1;
        double best_remainder = 2147483647.0;
        double best_used = 0.0;
        bool tried_any = false;
        int last_length = 0;
        for (int i = 0; i < stocks.count(); ++i) {
            if (used[i] || (tried_any && stocks.items[i].length == last_length)) continue;
            if (context.poll_stop()) break;
            tried_any = true;
            last_length = stocks.items[i].length;
            if (set_up_solver(context, solution, pieces, stocks, i, trial, target) == 0) break;
            context.solver->solve();
            const double remainder = context.trial_remainder;
            if (!most_used) {
                if (context.trial_piece_count > 0 && best_remainder > remainder + t) {
                    best = i;
                    best_remainder = remainder;
                }
                continue;
            }
            const double used_length = stocks.items[i].length - remainder;
            if (used_length > best_used + t) {
                best = i;
                best_used = used_length;
                best_remainder = remainder;
            } else if (used_length >= best_used - t && best_remainder > remainder + t && context.trial_piece_count > 0) {
                best = i;
                best_remainder = remainder;
            }
        }
        if (best < 0 || context.control.stop_requested()) break;
        const int before = solution.bar_count();
        if (set_up_solver(context, solution, pieces, stocks, best, final_use, target) > 0) {
            target.stock_position = best;
            context.solver->solve();
        }
        used[best] = true;
        // A chosen entry whose solve placed nothing is only marked used; the bars already built keep
        // their own stock entries.
        if (solution.bar_count() == before) continue;
        auto& bar = solution.bars.back();
        bar.stock_index = stocks.items[best].index;
        solution.stock_to_bar[bar.stock_index] = solution.bar_count() - 1;
    }
    sum_solver_bars(solution);
}

// Bars opened for every entry of the order, as first fit and best fit start.
std::vector<t_linear_engine_bar> open_bars(t_linear_engine_solution& solution, const t_linear_stock_list& stocks)
{
    std::vector<t_linear_engine_bar> bars(static_cast<std::size_t>(stocks.count()));
    solution.total_remainder = 0.0;
    solution.total_cost = 0.0;
    solution.total_value = 0.0;
    solution.bars_with_remainder = stocks.count();
    for (int i = 0; i < stocks.count(); ++i) {
        const auto& entry = stocks.items[i];
        auto& bar = bars[i];
        bar.bar_length = entry.length;
        bar.remainder = entry.length;
        bar.cost = entry.cost;
        bar.stock_index = entry.index;
        solution.total_remainder += entry.length;
        solution.total_cost += entry.cost;
    }
    return bars;
}

void place_piece(t_linear_engine_solution& solution, t_linear_engine_bar& bar, const t_linear_engine_piece& piece,
                 int kerf)
{
    const double before = bar.remainder;
    if (bar.remainder >= piece.length + static_cast<double>(kerf)) {
        bar.remainder -= piece.length + static_cast<double>(kerf);
        bar.last_cut = kerf;
    } else {
        bar.last_cut = bar.remainder - piece.length;
        bar.remainder = 0.0;
    }
    bar.placed_length += piece.length;
    bar.value += piece.value;
    bar.entries.push_back({false, false, false, piece.index});
    solution.piece_to_stock[piece.index] = bar.stock_index;
    solution.total_remainder -= before - bar.remainder;
    solution.total_value += piece.value;
    // Counted once, when the bar becomes full: an empty piece still fits a full bar.
    if (before != 0.0 && bar.remainder == 0.0) --solution.bars_with_remainder;
}

// Drops the bars that received nothing and sets the maps and sums of the kept ones.
void keep_used_bars(t_linear_engine_solution& solution, std::vector<t_linear_engine_bar>& bars)
{
    solution.placed_length = 0;
    solution.used_length = 0;
    for (auto& bar : bars) {
        if (bar.entries.empty()) {
            solution.total_remainder -= bar.remainder;
            solution.total_cost -= bar.cost;
            --solution.bars_with_remainder;
            continue;
        }
        bar.pattern_id = solution.bar_count();
        solution.stock_to_bar[bar.stock_index] = bar.pattern_id;
        solution.placed_length += bar.placed_length;
        solution.used_length += bar.bar_length;
        solution.bars.push_back(std::move(bar));
    }
    solution.total_waste = solution.used_length - solution.placed_length;
}

bool fits(const t_linear_engine_bar& bar, const t_linear_engine_piece& piece, int max_pieces_per_bar)
{
    return bar.remainder >= piece.length && (max_pieces_per_bar == 0 || bar.piece_count() < max_pieces_per_bar);
}

} // namespace

void fill_first_stock_repeatedly(t_linear_engine_context& context, t_linear_engine_solution& solution,
                                 const t_linear_piece_list& pieces, const t_linear_stock_list& stocks)
{
    fill_first_stock(context, solution, pieces, stocks, false);
}

void fill_first_stock_quick(t_linear_engine_context& context, t_linear_engine_solution& solution,
                            const t_linear_piece_list& pieces, const t_linear_stock_list& stocks)
{
    fill_first_stock(context, solution, pieces, stocks, true);
}

void choose_stock_least_remainder(t_linear_engine_context& context, t_linear_engine_solution& solution,
                                  const t_linear_piece_list& pieces, const t_linear_stock_list& stocks, int budget)
{
    choose_stock(context, solution, pieces, stocks, budget, false);
}

void choose_stock_most_used(t_linear_engine_context& context, t_linear_engine_solution& solution,
                            const t_linear_piece_list& pieces, const t_linear_stock_list& stocks, int budget)
{
    choose_stock(context, solution, pieces, stocks, budget, true);
}

void fill_stock_in_order(t_linear_engine_context& context, t_linear_engine_solution& solution,
                         const t_linear_piece_list& pieces, const t_linear_stock_list& stocks)
{
    t_solver_use use;
    t_bar_delivery_target target;
    for (int i = 0; i < stocks.count(); ++i) {
        context.progress.call();
        if (context.control.stop_requested()) break;
        if (set_up_solver(context, solution, pieces, stocks, i, use, target) == 0) break;
        target.stock_position = i;
        const int before = solution.bar_count();
        context.solver->solve();
        if (solution.bar_count() == before) continue;
        auto& bar = solution.bars.back();
        bar.stock_index = stocks.items[i].index;
        solution.stock_to_bar[bar.stock_index] = solution.bar_count() - 1;
    }
    sum_solver_bars(solution);
}

void first_fit(t_linear_engine_context& context, t_linear_engine_solution& solution, const t_linear_piece_list& pieces,
               const t_linear_stock_list& stocks, int max_pieces_per_bar, int kerf)
{
    auto bars = open_bars(solution, stocks);
    for (const auto& piece : pieces.items) {
        if (context.poll_stop()) break;
        if (solution.piece_to_stock[piece.index] != -1) continue;
        for (auto& bar : bars) {
            if (!fits(bar, piece, max_pieces_per_bar)) continue;
            place_piece(solution, bar, piece, kerf);
            break;
        }
    }
    keep_used_bars(solution, bars);
}

void best_fit(t_linear_engine_context& context, t_linear_engine_solution& solution, const t_linear_piece_list& pieces,
              const t_linear_stock_list& stocks, int max_pieces_per_bar, int kerf)
{
    auto bars = open_bars(solution, stocks);
    const int count = static_cast<int>(bars.size());
    int highest_used = -1;
    for (const auto& piece : pieces.items) {
        if (context.poll_stop()) break;
        if (solution.piece_to_stock[piece.index] != -1 || count == 0) continue;
        const int last = highest_used < 0 ? count - 1 : std::min(highest_used + 1, count - 1);
        int chosen = -1;
        double best_slack = stocks.items[count - 1].length + 1.0;
        for (int b = 0; b <= last; ++b) {
            if (!fits(bars[b], piece, max_pieces_per_bar)) continue;
            if (highest_used < 0) {
                chosen = b;
                break;
            }
            const double slack = bars[b].remainder - piece.length;
            if (slack < best_slack) {
                best_slack = slack;
                chosen = b;
            }
        }
        if (chosen < 0) continue;
        place_piece(solution, bars[chosen], piece, kerf);
        highest_used = std::max(highest_used, chosen);
    }
    keep_used_bars(solution, bars);
}
