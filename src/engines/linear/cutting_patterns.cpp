#include "engines/linear/cutting_patterns.h"

#include <algorithm>
#include <cmath>

int t_cutting_pattern::piece_count() const
{
    int total = 0;
    for (int count : multiplicity) total += count;
    return total;
}

void t_cutting_pattern::reset()
{
    stock_class = -1;
    std::fill(multiplicity.begin(), multiplicity.end(), 0);
    bar_count = 0.0;
    remaining_length = 0.0;
    occupied_length = 0.0;
    dual_value = 0.0;
    source_bar = -1;
}

namespace {

// How many pieces of a class fit into what is left. A class of no length (a zero piece with no kerf)
// fits as often as there are pieces, rather than dividing by zero.
int pieces_that_fit(const t_pattern_piece_class& piece, double remaining)
{
    if (piece.length <= 0) return piece.quantity;
    double fit = std::trunc(remaining / piece.length);
    if (fit < 0.0) fit = 0.0;
    return fit < piece.quantity ? static_cast<int>(fit) : piece.quantity;
}

// Bars of a pattern that a still uncovered amount needs, rounded up; 0 once it is covered.
int bars_needed(int uncovered, int multiplicity)
{
    return uncovered <= 0 ? 0 : (uncovered + multiplicity - 1) / multiplicity;
}

// The recursive step of the exact method: patterns in list order, lower counts first, the first
// cover found at a given cost staying the best.
struct t_exact_count_search {
    const std::vector<t_pattern_piece_class>& pieces;
    const std::vector<t_pattern_stock_class>& stocks;
    std::vector<t_cutting_pattern>& list;
    const std::vector<int>& last;
    std::vector<int> counts;
    std::vector<int> covered;
    double best = 1.7e308;

    void run(int d, double cost)
    {
        const int pattern_total = static_cast<int>(list.size());
        if (d > pattern_total) return;
        bool uncovered = false;
        for (size_t k = 0; k < pieces.size(); ++k)
            if (covered[k] < pieces[k].quantity) {
                uncovered = true;
                break;
            }
        if (!uncovered) {
            if (cost <= best - 1e-6) {
                best = cost;
                for (int p = 0; p < pattern_total; ++p) list[p].bar_count = counts[p];
            }
            return;
        }
        if (d == pattern_total) return;
        const t_cutting_pattern& pattern = list[d];
        int lo = 0;
        int hi = 0;
        for (size_t k = 0; k < pieces.size(); ++k) {
            const int multiplicity = pattern.multiplicity[k];
            if (multiplicity == 0) continue;
            const int need = bars_needed(pieces[k].quantity - covered[k], multiplicity);
            hi = std::max(hi, need);
            if (last[k] == d) lo = std::max(lo, need);
        }
        const double bar_cost = stocks[pattern.stock_class].cost;
        for (int c = lo; c <= hi; ++c) {
            counts[d] = c;
            for (size_t k = 0; k < pieces.size(); ++k) covered[k] += c * pattern.multiplicity[k];
            run(d + 1, cost + c * bar_cost);
            for (size_t k = 0; k < pieces.size(); ++k) covered[k] -= c * pattern.multiplicity[k];
            counts[d] = 0;
        }
    }
};

// The limited enumeration's recursion; see enumerate_pattern_counts.
struct t_limited_count_search {
    const std::vector<t_pattern_piece_class>& pieces;
    const std::vector<t_pattern_stock_class>& stocks;
    std::vector<t_cutting_pattern>& list;
    double leaf_limit;
    std::vector<int> covered;
    std::vector<int> used_bars;
    std::vector<int> counts;
    double best_cost = 0.0;
    double best_length = 0.0;
    double leaves = 0.0;

    void run(size_t i, double cost, double length)
    {
        if (leaves >= leaf_limit) return;
        for (; i < list.size(); ++i) {
            const t_cutting_pattern& pattern = list[i];
            const int s = pattern.stock_class;
            int cap = 2000000000;
            for (size_t k = 0; k < pieces.size(); ++k)
                if (pattern.multiplicity[k] != 0)
                    cap = std::min(cap, (pieces[k].quantity - covered[k]) / pattern.multiplicity[k]);
            const int hi = std::min(stocks[s].available - used_bars[s], cap);
            if (hi <= 0) {
                counts[i] = 0;
                continue;
            }
            for (int c = 0; c <= hi; ++c) {
                double added_length = 0.0;
                for (size_t k = 0; k < pieces.size(); ++k) {
                    covered[k] += c * pattern.multiplicity[k];
                    added_length += static_cast<double>(c) * pattern.multiplicity[k] * pieces[k].length;
                }
                used_bars[s] += c;
                counts[i] = c;
                run(i + 1, cost + c * stocks[s].cost, length + added_length);
                for (size_t k = 0; k < pieces.size(); ++k) covered[k] -= c * pattern.multiplicity[k];
                used_bars[s] -= c;
                counts[i] = 0;
            }
            return;
        }
        if (length > best_length || (std::fabs(length - best_length) <= 1e-6 && cost < best_cost)) {
            for (size_t p = 0; p < list.size(); ++p) list[p].bar_count = counts[p];
            best_cost = cost;
            best_length = length;
        }
        leaves += 1.0;
    }
};

} // namespace

void enumerate_patterns(t_cutting_pattern& work, int d, const std::vector<t_pattern_piece_class>& pieces,
                        std::vector<t_cutting_pattern>& list, std::vector<int>& last)
{
    if (static_cast<int>(list.size()) > max_enumerated_patterns) return;
    const int m = static_cast<int>(pieces.size());
    if (d == m) {
        list.push_back(work);
        list.back().source_bar = -1;
        const int index = static_cast<int>(list.size()) - 1;
        for (int k = 0; k < m; ++k)
            if (work.multiplicity[k] != 0) last[k] = index;
        return;
    }
    const t_pattern_piece_class& piece = pieces[d];
    const int most = pieces_that_fit(piece, work.remaining_length);
    const int first_count = d < m - 1 ? 0 : most;
    for (int i = first_count; i <= most; ++i) {
        const double taken = static_cast<double>(i) * piece.length;
        work.multiplicity[d] = i;
        work.occupied_length += taken;
        work.remaining_length -= taken;
        enumerate_patterns(work, d + 1, pieces, list, last);
        work.occupied_length -= taken;
        work.remaining_length += taken;
        work.multiplicity[d] = 0;
    }
}

bool solve_patterns_exactly(const std::vector<t_pattern_piece_class>& pieces,
                            const std::vector<t_pattern_stock_class>& stocks,
                            std::vector<t_cutting_pattern>& list, unsigned level)
{
    const int m = static_cast<int>(pieces.size());
    std::vector<int> last(static_cast<size_t>(m), 0);
    t_cutting_pattern work(m);
    for (size_t s = 0; s < stocks.size(); ++s) {
        if (static_cast<int>(list.size()) >= max_enumerated_patterns) continue;
        work.reset();
        work.stock_class = static_cast<int>(s);
        work.remaining_length = stocks[s].length;
        enumerate_patterns(work, 0, pieces, list, last);
    }
    if (static_cast<int>(list.size()) > max_enumerated_patterns) return false;

    const std::int64_t size_limit = static_cast<std::int64_t>(level) * 100000;
    std::int64_t size = 1;
    for (const t_cutting_pattern& pattern : list) {
        int most = 0;
        for (int k = 0; k < m; ++k)
            if (pattern.multiplicity[k] != 0)
                most = std::max(most, bars_needed(pieces[k].quantity, pattern.multiplicity[k]));
        size *= static_cast<std::int64_t>(most) + 1;
        if (size > size_limit) return false;
    }

    t_exact_count_search search{pieces, stocks, list, last,
                                std::vector<int>(list.size(), 0), std::vector<int>(static_cast<size_t>(m), 0)};
    search.run(0, 0.0);
    return true;
}

double enumerate_pattern_counts(const std::vector<t_pattern_piece_class>& pieces,
                                const std::vector<t_pattern_stock_class>& stocks,
                                std::vector<t_cutting_pattern>& list, unsigned level)
{
    t_limited_count_search search{pieces,
                                  stocks,
                                  list,
                                  pattern_count_leaf_limit(level),
                                  std::vector<int>(pieces.size(), 0),
                                  std::vector<int>(stocks.size(), 0),
                                  std::vector<int>(list.size(), 0)};
    search.run(0, 0.0, 0.0);
    return search.leaves;
}
