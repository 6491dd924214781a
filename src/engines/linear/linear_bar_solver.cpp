#include "engines/linear/linear_bar_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int k_population_size = 8;

double folded(double angle)
{
    return angle > 90.0 ? 180.0 - angle : angle;
}

// Layout a beats layout b when it puts more length into pieces, or as much in a shorter extent;
// equal layouts never replace each other, so the first one found stays.
bool beats(const t_linear_bar_layout& a, const t_linear_bar_layout& b, double tolerance)
{
    if (a.placed_length != b.placed_length) return a.placed_length > b.placed_length;
    return a.extent < b.extent - tolerance;
}

void random_swaps(std::vector<int>& order, int n, int swaps, t_engine_random& random)
{
    for (int s = 0; s < swaps; ++s) {
        const int a = random.next() % n;
        const int b = random.next() % n;
        std::swap(order[a], order[b]);
    }
}

} // namespace

void t_linear_bar_solver::set_piece_count(int n)
{
    if (!finished) return;
    if (n <= 0) {
        pieces.clear();
        use_mark.clear();
        pattern.clear();
        return;
    }
    pieces.assign(static_cast<std::size_t>(n), t_linear_engine_piece{});
    for (auto& piece : pieces) piece.angle_1 = piece.angle_2 = 90.0;
    use_mark.assign(static_cast<std::size_t>(n), 0);
}

bool t_linear_bar_solver::waste_acceptable(double r) const
{
    return !(settings.waste_less_equal_to < r && r < settings.waste_greater_equal_to);
}

void t_linear_bar_solver::select_candidates()
{
    candidates.clear();
    candidate_of.clear();
    const double h = settings.profile_height;
    const double L = stock.length;
    double running = 0.0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& piece = pieces[i];
        double overlap = 0.0;
        for (double angle : {folded(piece.angle_1), folded(piece.angle_2)})
            if (std::fabs(angle - 90.0) > settings.tolerance) overlap += h / std::tan(angle * std::numbers::pi / 180.0);
        const double effective = piece.length - overlap;
        const bool same_as_previous = i > 0 && piece.length == pieces[i - 1].length &&
                                      std::fabs(piece.angle_1 - pieces[i - 1].angle_1) <= 1e-6 &&
                                      std::fabs(piece.angle_2 - pieces[i - 1].angle_2) <= 1e-6 &&
                                      std::fabs(piece.value - pieces[i - 1].value) <= 1e-6;
        running = same_as_previous ? running + effective : effective;
        if (running <= L) {
            t_linear_engine_piece candidate;
            candidate.length = piece.length;
            candidate.angle_1 = piece.angle_1;
            candidate.angle_2 = piece.angle_2;
            candidate.value = piece.value;
            candidates.push_back(candidate);
            candidate_of.push_back(static_cast<int>(i));
        }
    }
    candidate_mark.assign(candidates.size(), 0);
}

void t_linear_bar_solver::solve()
{
    std::fill(use_mark.begin(), use_mark.end(), 0);
    use_mark.resize(pieces.size(), 0);
    pattern_copies.clear();
    placed_count = 0;
    finished = false;
    pattern.assign(pieces.size(), t_linear_engine_bar_entry{});

    select_candidates();
    working_entries.assign(pieces.size(), t_linear_engine_bar_entry{});

    if (!candidates.empty()) {
        const bool angled = std::any_of(pieces.begin(), pieces.end(), [this](const auto& piece) {
            return std::fabs(piece.angle_1 - 90.0) > settings.tolerance || std::fabs(piece.angle_2 - 90.0) > settings.tolerance;
        });
        if (angled) {
            search_angled();
        } else {
            if (exact_length_budget < stock.length)
                fill_greedy();
            else
                fill_exact();
            if (settings.max_pieces_per_bar > 0 && placed_count > settings.max_pieces_per_bar) {
                std::fill(candidate_mark.begin(), candidate_mark.end(), 0);
                placed_count = 0;
                fill_greedy();
            }
        }
        std::fill(use_mark.begin(), use_mark.end(), 0);
        for (std::size_t c = 0; c < candidates.size(); ++c)
            if (candidate_mark[c] == 1) use_mark[candidate_of[c]] = 1;
        for (int k = 0; k < placed_count; ++k) {
            pattern[k] = working_entries[k];
            pattern[k].piece = candidate_of[working_entries[k].piece];
        }
    }
    pattern.resize(static_cast<std::size_t>(placed_count));

    finished = true;
    build_pattern_copies();
    deliver.call();
    pattern.clear();
    pattern_copies.clear();
}

void t_linear_bar_solver::build_pattern_copies()
{
    pattern_copies.clear();
    if (repeat_patterns && placed_count == 0) return;
    for (auto& mark : use_mark) mark -= 1;
    pattern_copies.push_back(pattern);
    if (!repeat_patterns) return;

    // Each entry searches on from where it last found a piece: marks only grow during the
    // repetition, so every earlier matching piece is taken already.
    std::vector<std::size_t> search_from(pattern.size(), 0);
    for (;;) {
        const int copy_number = static_cast<int>(pattern_copies.size());
        std::vector<t_linear_engine_bar_entry> copy(pattern.size());
        bool complete = true;
        for (std::size_t i = 0; i < pattern.size() && complete; ++i) {
            const auto& model = pieces[pattern[i].piece];
            std::size_t j = search_from[i];
            while (j < pieces.size() &&
                   !(use_mark[j] == -1 && pieces[j].length == model.length &&
                     std::fabs(pieces[j].angle_1 - model.angle_1) <= settings.tolerance &&
                     std::fabs(pieces[j].angle_2 - model.angle_2) <= settings.tolerance))
                ++j;
            if (j == pieces.size()) {
                complete = false;
                break;
            }
            copy[i] = pattern[i];
            copy[i].piece = static_cast<int>(j);
            use_mark[j] = copy_number;
            search_from[i] = j + 1;
        }
        if (!complete) {
            for (auto& mark : use_mark)
                if (mark == copy_number) mark = -1;
            return;
        }
        pattern_copies.push_back(std::move(copy));
    }
}

void t_linear_bar_solver::search_angled()
{
    random->seed(settings.random_seed);
    const int n = static_cast<int>(candidates.size());
    std::vector<t_linear_bar_layout> population(k_population_size);
    t_linear_bar_layout best;
    best.order.assign(n, 0);
    std::vector<t_linear_engine_bar_entry> entries(n);
    std::vector<t_linear_engine_bar_entry> result;
    least_need.resize(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c) least_need[c] = least_bar_need(candidates[c]);

    const auto take_as_best = [&](const t_linear_bar_layout& layout, int count) {
        layout.copy_to(best, n);
        const t_linear_engine_piece* last = count > 0 ? &candidates[entries[count - 1].piece] : nullptr;
        const t_linear_engine_bar_entry* last_entry = count > 0 ? &entries[count - 1] : nullptr;
        const auto done = layout.finish_bar(settings.angled_end_cut, stock.length, stock.angle_2, settings.cutter_thickness, last,
                                            last_entry);
        remainder = done.remainder;
        // The cut after the last piece: the kerf, or what is left of the bar when that is less.
        last_cut = static_cast<int>(std::clamp(stock.length - layout.extent, 0.0, static_cast<double>(settings.cutter_thickness)));
        remainder_start_angle = done.remainder_start_angle;
        remainder_end_angle = done.remainder_end_angle;
        tail_length = done.tail_length;
        result.assign(entries.begin(), entries.begin() + count);
    };

    for (int k = 0; k < k_population_size; ++k) {
        auto& layout = population[k];
        layout.order.resize(n);
        for (int i = 0; i < n; ++i) layout.order[i] = i;
        if (k > 0) random_swaps(layout.order, n, n / 2, *random);
        const int count = fill_layout(n, candidates, layout, entries, &least_need);
        if (k == 0 || beats(layout, best, settings.tolerance)) take_as_best(layout, count);
    }
    improved = true;
    progress.call();
    improved = false;
    // Only the progress callback ends the search; without one it must not run on for ever.
    if (progress.function == nullptr) finished = true;

    t_linear_bar_layout work;
    work.order.resize(n);
    while (!finished) {
        for (int k = 0; k < k_population_size; ++k) {
            auto& layout = population[k];
            work.order = layout.order;
            work.first_turned = layout.first_turned;
            random_swaps(work.order, n, n / 10 + 1, *random);
            const int r = random->next();
            if (r / 32767.0 <= 0.1) work.first_turned = !work.first_turned;
            const int count = fill_layout(n, candidates, work, entries, &least_need);
            if (beats(work, layout, settings.tolerance)) {
                layout.net_length = work.net_length;
                layout.extent = work.extent;
                layout.placed_length = work.placed_length;
                layout.order = work.order;
                layout.first_turned = work.first_turned;
                if (beats(layout, best, settings.tolerance)) {
                    improved = true;
                    take_as_best(layout, count);
                }
            }
        }
        progress.call();
        improved = false;
    }

    placed_value = 0.0;
    for (const auto& entry : result) {
        candidate_mark[entry.piece] = 1;
        placed_value += candidates[entry.piece].value;
    }
    placed_count = static_cast<int>(result.size());
    std::copy(result.begin(), result.end(), working_entries.begin());
}

void count_generations_without_improvement(void* user_data, void*)
{
    auto& context = *static_cast<t_linear_engine_context*>(user_data);
    auto& solver = *context.solver;
    if (solver.improved)
        context.rounds_without_improvement = 0;
    else
        ++context.rounds_without_improvement;
    if (context.rounds_without_improvement == context.max_rounds_without_improvement || context.poll_stop()) {
        solver.finished = true;
        context.rounds_without_improvement = 0;
    }
}

void stop_search_at_once(void* user_data, void*)
{
    static_cast<t_linear_engine_context*>(user_data)->solver->finished = true;
}
