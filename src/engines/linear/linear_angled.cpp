#include "engines/linear/linear_angled.h"

#include "engines/linear/linear_bar_layout.h"
#include "engines/linear/linear_bar_solver.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

void set_up_for_bar(t_linear_engine_context& context, const t_linear_engine_bar& bar, bool with_bar_angles)
{
    auto& solver = *context.solver;
    solver.stock.length = bar.bar_length;
    if (with_bar_angles) {
        solver.stock.angle_1 = bar.angle_1;
        solver.stock.angle_2 = bar.angle_2;
    }
    solver.settings = context.settings;
}

std::vector<std::vector<int>> permutations_of(int n)
{
    if (n <= 1) return {std::vector<int>(n > 0 ? 1 : 0, 0)};
    const auto shorter = permutations_of(n - 1);
    std::vector<std::vector<int>> all;
    for (int block = 0; block < n; ++block) {
        for (const auto& order : shorter) {
            auto longer = order;
            longer.insert(longer.begin() + (n - 1 - block), n - 1);
            all.push_back(std::move(longer));
        }
    }
    return all;
}

} // namespace

const std::vector<std::vector<int>>& piece_permutations(int n)
{
    static const std::array<std::vector<std::vector<int>>, 6> tables = {
        permutations_of(0), permutations_of(1), permutations_of(2),
        permutations_of(3), permutations_of(4), permutations_of(5)};
    return tables[static_cast<std::size_t>(std::clamp(n, 0, 5))];
}

void relayout_with_angles(t_linear_engine_context& context, t_linear_engine_solution& solution)
{
    if (solution.bars.empty()) return;
    auto& solver = *context.solver;
    const auto& pieces = context.pieces;
    solution.placed_length = 0;
    solution.bars_with_remainder = 0;
    solution.total_remainder = 0.0;
    solution.total_waste = 0.0;
    solution.total_value = 0.0;
    std::vector<t_linear_engine_bar> kept;
    std::vector<t_linear_engine_bar_entry> entries;
    t_linear_bar_layout layout;
    for (auto& bar : solution.bars) {
        const int n = bar.piece_count();
        layout.reset();
        layout.order.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) layout.order[i] = bar.entries[i].piece;
        set_up_for_bar(context, bar, false);
        const int count = solver.fill_layout(n, pieces, layout, entries);
        entries.resize(static_cast<std::size_t>(count));
        // Pieces the real angles no longer let onto this bar are unplaced again.
        for (const auto& old_entry : bar.entries) {
            bool still = false;
            for (const auto& entry : entries) still = still || entry.piece == old_entry.piece;
            if (!still) solution.piece_to_stock[old_entry.piece] = -1;
        }
        if (count == 0) {
            solution.used_length -= bar.bar_length;
            solution.total_cost -= bar.cost;
            continue;
        }
        bar.entries = entries;
        bar.placed_length = layout.placed_length;
        bar.value = 0.0;
        for (const auto& entry : entries) bar.value += pieces[entry.piece].value;
        const auto done = layout.finish_bar(context.settings.angled_end_cut, bar.bar_length, bar.angle_2,
                                            context.settings.cutter_thickness, &pieces[entries.back().piece], &entries.back());
        bar.remainder = done.remainder;
        bar.remainder_start_angle = done.remainder_start_angle;
        bar.remainder_end_angle = done.remainder_end_angle;
        bar.tail_length = done.tail_length;
        solution.placed_length += bar.placed_length;
        solution.total_remainder += bar.remainder;
        solution.total_waste += bar.tail_length;
        solution.total_value += bar.value;
        if (bar.remainder > 1e-6) ++solution.bars_with_remainder;
        kept.push_back(std::move(bar));
    }
    solution.bars = std::move(kept);
    std::fill(solution.stock_to_bar.begin(), solution.stock_to_bar.end(), -1);
    for (int b = 0; b < solution.bar_count(); ++b) solution.stock_to_bar[solution.bars[b].stock_index] = b;
}

bool improve_angled_bars(t_linear_engine_context& context, t_linear_engine_solution& solution)
{
    const double t = context.settings.tolerance;
    const auto& pieces = context.pieces;
    auto& solver = *context.solver;
    bool changed = false;
    t_linear_bar_layout layout;
    std::vector<t_linear_engine_bar_entry> entries;
    for (auto& bar : solution.bars) {
        // Each bar stays sound whether it is improved or not, so a stop may come between any two.
        if (context.poll_stop()) break;
        const int n = bar.piece_count();
        if (n < 2 || n > 5) continue;
        bool fine = true;
        double previous_end = 90.0;
        for (int i = 0; i < n && fine; ++i) {
            double start = 90.0;
            double end = 90.0;
            turned_angles(pieces[bar.entries[i].piece], bar.entries[i], start, end);
            const double facing = i == 0 ? 90.0 : previous_end;
            fine = std::fabs(start - facing) <= t;
            previous_end = end;
        }
        if (fine) continue;
        double best = bar.bar_length;
        std::vector<t_linear_engine_bar_entry> remembered;
        for (const auto& permutation : piece_permutations(n)) {
            layout.reset();
            layout.order.resize(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) layout.order[i] = bar.entries[permutation[i]].piece;
            set_up_for_bar(context, bar, true);
            const int count = solver.fill_layout(n, pieces, layout, entries);
            if (count == n && layout.extent < best - t) {
                best = layout.extent;
                remembered.assign(entries.begin(), entries.begin() + n);
            }
        }
        if (!remembered.empty()) {
            bar.entries = remembered;
            changed = true;
        }
    }
    return changed;
}
