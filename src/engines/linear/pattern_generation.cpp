#include "engines/linear/pattern_generation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "engines/linear/pattern_lp_solver.h"

namespace {

bool precedes(const std::pair<double, int>& a, const std::pair<double, int>& b)
{
    if (a.first > b.first + 1e-10) return true;
    return std::fabs(a.first - b.first) <= 1e-10 && a.second < b.second;
}

bool is_unreached(double value) { return std::fabs(value - -1.0) <= 1e-6; }

// The grid the knapsack works on: one position per `unit` of length. Lengths that share a divisor
// are counted in that divisor, which changes nothing; only when even that needs more memory than the
// limit are the piece lengths rounded up to a coarser unit, which keeps every pattern feasible.
struct t_knapsack_grid {
    std::int64_t unit = 1;
    std::int64_t positions = 0; // grid positions 0 .. positions - 1
};

constexpr std::size_t knapsack_bytes_per_position = sizeof(double) + 3 * sizeof(int);

t_knapsack_grid knapsack_grid(std::int64_t length, std::int64_t divisor)
{
    const std::int64_t most = static_cast<std::int64_t>(knapsack_memory_limit / knapsack_bytes_per_position);
    t_knapsack_grid grid;
    grid.unit = divisor;
    if (length / divisor + 1 > most) {
        const std::int64_t step = divisor * (most - 1);
        grid.unit = divisor * ((length + step - 1) / step);
    }
    grid.positions = length / grid.unit + 1;
    return grid;
}

void solve_with_column_generation(const std::vector<t_pattern_piece_class>& pieces,
                                  const std::vector<t_pattern_stock_class>& stocks,
                                  std::vector<t_cutting_pattern>& list, bool solve_once, int waste_less,
                                  int waste_greater, int kerf)
{
    const int m = static_cast<int>(pieces.size());
    std::vector<double> duals(static_cast<size_t>(m), 0.0);
    std::vector<double> demand(static_cast<size_t>(m), 0.0);
    for (int k = 0; k < m; ++k) demand[k] = pieces[k].quantity;
    for (t_cutting_pattern& pattern : list) pattern.bar_count = 0.0;
    const bool no_waste_rule = waste_less == 0 && waste_greater == 0;
    int added = 0;
    t_pattern_lp lp;
    std::vector<double> costs;
    for (;;) {
        costs.clear();
        for (const t_cutting_pattern& pattern : list) costs.push_back(stocks[pattern.stock_class].cost);
        if (!lp.solve(list, m, costs, demand, duals) || solve_once) return;

        t_cutting_pattern work(m);
        double value = 0.0;
        int found = -1;
        if (no_waste_rule)
            for (int s = static_cast<int>(stocks.size()) - 1; s >= 0 && found < 0; --s)
                if (price_pattern_greedy(duals, pieces, stocks[s], work, value)) found = s;
        for (int s = static_cast<int>(stocks.size()) - 1; s >= 0 && found < 0; --s)
            if (price_pattern_knapsack(duals, pieces, stocks[s], work, value, waste_less, waste_greater, kerf))
                found = s;
        if (found < 0) return;
        work.stock_class = found;
        list.push_back(std::move(work));
        if (++added > max_priced_patterns) return;
        for (t_cutting_pattern& pattern : list) pattern.bar_count = 0.0;
    }
}

} // namespace

void sort_by_ratio(std::vector<std::pair<double, int>>& pairs, int first, int last)
{
    while (first < last) {
        const std::pair<double, int> pivot = pairs[(first + last) / 2];
        int i = first;
        int j = last;
        for (;;) {
            while (precedes(pairs[i], pivot)) ++i;
            while (precedes(pivot, pairs[j])) --j;
            if (j < i) break;
            std::swap(pairs[i], pairs[j]);
            ++i;
            --j;
            if (j < i) break;
        }
        if (first < j) sort_by_ratio(pairs, first, j);
        first = i;
    }
}

void seed_patterns(const std::vector<t_pattern_piece_class>& pieces, const std::vector<t_pattern_stock_class>& stocks,
                   std::vector<t_cutting_pattern>& list, int waste_less, int waste_greater)
{
    const int m = static_cast<int>(pieces.size());
    const bool waste_rule = waste_less != 0 || waste_greater != 0;
    for (int i = 0; i < m; ++i) {
        const int length = pieces[i].length;
        int chosen = -1;
        for (size_t j = 0; j < stocks.size() && chosen < 0; ++j) {
            const std::int64_t leftover = static_cast<std::int64_t>(stocks[j].length) - length;
            if (leftover >= 0 && leftover >= waste_greater && (waste_less == 0 || leftover <= waste_less))
                chosen = static_cast<int>(j);
        }
        if (chosen < 0) continue;
        const double stock_length = stocks[chosen].length;
        t_cutting_pattern seed(m);
        seed.stock_class = chosen;
        seed.remaining_length = stock_length;
        if (waste_rule) {
            int count = length > 0 ? static_cast<int>(std::trunc(stock_length / length)) : pieces[i].quantity;
            count = std::min({pieces[i].quantity, count, 1});
            seed.multiplicity[i] = count;
            seed.occupied_length = static_cast<double>(count) * length;
        } else {
            for (int step = 0; step < m; ++step) {
                const int k = (i + step) % m;
                const t_pattern_piece_class& piece = pieces[k];
                int count = piece.quantity;
                if (piece.length > 0)
                    count = std::min(count, static_cast<int>(std::trunc(seed.remaining_length / piece.length)));
                if (count < 0) count = 0;
                seed.multiplicity[k] = count;
                seed.occupied_length += static_cast<double>(count) * piece.length;
                seed.remaining_length -= static_cast<double>(count) * piece.length;
            }
        }
        seed.remaining_length = stock_length - seed.occupied_length;
        list.push_back(std::move(seed));
    }
}

bool price_pattern_greedy(const std::vector<double>& duals, const std::vector<t_pattern_piece_class>& pieces,
                          const t_pattern_stock_class& stock, t_cutting_pattern& work, double& value)
{
    const int m = static_cast<int>(pieces.size());
    std::vector<std::pair<double, int>> order;
    order.reserve(static_cast<size_t>(m));
    for (int k = 0; k < m; ++k)
        order.emplace_back(pieces[k].length > 0 ? duals[k] / pieces[k].length : 0.0, k);
    if (m > 1) sort_by_ratio(order, 0, m - 1);

    work.reset();
    value = 0.0;
    const double length = stock.length;
    double used = 0.0;
    for (const auto& [ratio, k] : order) {
        if (length <= used) break;
        const t_pattern_piece_class& piece = pieces[k];
        if (piece.length <= 0 || length < piece.length + used) continue;
        if (std::fabs(duals[k]) <= 1e-6 || duals[k] < 0.0) continue;
        const int count = static_cast<int>(std::trunc((length - used) / piece.length));
        work.multiplicity[k] = count;
        value += count * duals[k];
        used += static_cast<double>(count) * piece.length;
    }
    work.occupied_length = used;
    work.remaining_length = length - used;
    work.dual_value = value;
    return value > stock.cost + 1e-6;
}

bool price_pattern_knapsack(const std::vector<double>& duals, const std::vector<t_pattern_piece_class>& pieces,
                            const t_pattern_stock_class& stock, t_cutting_pattern& work, double& value,
                            int waste_less, int waste_greater, int kerf)
{
    const int m = static_cast<int>(pieces.size());
    const std::int64_t length = stock.length;
    std::int64_t divisor = 0;
    for (int j = 0; j < m; ++j)
        if (duals[j] > 1e-6 && pieces[j].length > 0) divisor = std::gcd(divisor, std::int64_t{pieces[j].length});
    if (length < 0 || divisor == 0) return false;
    const t_knapsack_grid grid = knapsack_grid(length, divisor);
    const size_t positions = static_cast<size_t>(grid.positions);

    std::vector<double> best_value(positions, -1.0);
    std::vector<int> last_class(positions, -1);
    std::vector<int> reached_length(positions, 0); // the real length the best value at a position stands for
    std::vector<int> reached;
    reached.reserve(std::min<size_t>(positions, 1024));
    best_value[0] = 0.0;
    reached.push_back(0);
    double champion_value = -1.0;
    std::int64_t champion = -1;

    for (int j = 0; j < m; ++j) {
        if (duals[j] <= 1e-6 || pieces[j].length <= 0) continue;
        const std::int64_t step = (pieces[j].length + grid.unit - 1) / grid.unit;
        for (size_t r = 0; r < reached.size(); ++r) {
            const int entry = reached[r];
            const std::int64_t t = entry + step;
            if (t >= grid.positions) continue;
            if (is_unreached(best_value[t])) reached.push_back(static_cast<int>(t));
            const double candidate = best_value[entry] + duals[j];
            if (is_unreached(best_value[t]) ||
                (std::fabs(best_value[t] - candidate) > 1e-6 && candidate > best_value[t])) {
                best_value[t] = candidate;
                last_class[t] = j;
                reached_length[t] = reached_length[entry] + pieces[j].length;
                const std::int64_t leftover = length - reached_length[t] - kerf;
                if (best_value[t] > champion_value && (leftover >= waste_greater || leftover <= waste_less)) {
                    champion_value = best_value[t];
                    champion = t;
                }
            }
        }
    }
    if (champion < 0 || std::fabs(champion_value - stock.cost) <= 1e-5 || champion_value < stock.cost) return false;

    work.reset();
    value = champion_value;
    work.dual_value = champion_value;
    for (std::int64_t t = champion; t != 0;) {
        const int k = last_class[t];
        work.multiplicity[k] += 1;
        work.occupied_length += pieces[k].length;
        t -= (pieces[k].length + grid.unit - 1) / grid.unit;
    }
    work.remaining_length = static_cast<double>(length) - work.occupied_length;
    return true;
}

void solve_patterns_by_lp(const std::vector<t_pattern_piece_class>& pieces,
                          const std::vector<t_pattern_stock_class>& stocks, std::vector<t_cutting_pattern>& list,
                          unsigned level, int waste_less, int waste_greater, int kerf)
{
    bool solve_once = false;
    if (static_cast<int>(list.size()) <= max_enumerated_patterns && waste_less == 0 && waste_greater == 0) {
        const double leaves = enumerate_pattern_counts(pieces, stocks, list, level);
        if (leaves < pattern_count_leaf_limit(level)) return;
        solve_once = true;
    } else {
        list.clear();
        seed_patterns(pieces, stocks, list, waste_less, waste_greater);
    }
    if (list.empty()) return;
    solve_with_column_generation(pieces, stocks, list, solve_once, waste_less, waste_greater, kerf);
}
