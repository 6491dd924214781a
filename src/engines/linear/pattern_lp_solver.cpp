#include "engines/linear/pattern_lp_solver.h"

#include <algorithm>
#include <climits>
#include <cmath>

void t_lp_matrix::allocate(int row_count, int column_count)
{
    rows = row_count;
    columns = column_count;
    stride = column_count;
    data.clear();
    if (row_count > 0 && column_count > 0)
        data.assign(static_cast<size_t>(row_count) * static_cast<size_t>(column_count), 0.0);
}

double t_lp_sparse_row::at(int column) const
{
    const auto found = std::lower_bound(columns.begin(), columns.end(), column);
    return found != columns.end() && *found == column ? values[static_cast<std::size_t>(found - columns.begin())] : 0.0;
}

namespace {

// row - f * pivot_row over the columns below limit, as the dense loop computes it entry by entry:
// an entry the pivot row lacks stays as it is, one only the pivot row has becomes 0 - f * value.
// Entries that come out exactly zero are left out.
void subtract_multiple(t_lp_sparse_row& row, double f, const t_lp_sparse_row& pivot_row, int limit,
                       t_lp_sparse_row& scratch)
{
    scratch.columns.clear();
    scratch.values.clear();
    std::size_t a = 0, b = 0;
    const std::size_t na = row.columns.size(), nb = pivot_row.columns.size();
    const auto keep = [&](int column, double value) {
        if (value == 0.0) return;
        scratch.columns.push_back(column);
        scratch.values.push_back(value);
    };
    while (a < na || b < nb) {
        const int ca = a < na ? row.columns[a] : INT_MAX;
        const int cb = b < nb && pivot_row.columns[b] < limit ? pivot_row.columns[b] : INT_MAX;
        if (cb == INT_MAX && b < nb) b = nb; // the pivot row's entries beyond the limit are not in use
        if (ca == INT_MAX && cb == INT_MAX) break;
        if (ca < cb) {
            keep(ca, row.values[a++]);
        } else if (cb < ca) {
            keep(cb, 0.0 - f * pivot_row.values[b++]);
        } else {
            keep(ca, row.values[a++] - f * pivot_row.values[b++]);
        }
    }
    std::swap(row, scratch);
}

} // namespace

void t_lp_matrix::release()
{
    rows = 0;
    columns = 0;
    stride = 0;
    data.clear();
    data.shrink_to_fit();
}

bool t_pattern_lp::solve(std::vector<t_cutting_pattern>& patterns, int m, const std::vector<double>& costs,
                         const std::vector<double>& demand, std::vector<double>& duals)
{
    const int pattern_total = static_cast<int>(patterns.size());
    if (pattern_total < 1 || m < 1 || static_cast<int>(costs.size()) < pattern_total ||
        static_cast<int>(demand.size()) < m)
        return false;
    for (const t_cutting_pattern& pattern : patterns)
        if (pattern.class_count() != m) return false;

    std::vector<int> basic_columns;
    std::vector<double> basic_values;
    if (!solve_relaxation(patterns, m, costs, demand, duals, basic_columns, basic_values)) return false;
    for (int k = 0; k < m; ++k)
        if (basic_columns[k] < pattern_total && basic_values[k] >= 1e-6)
            patterns[basic_columns[k]].bar_count = basic_values[k];
    return true;
}

bool t_pattern_lp::solve_relaxation(const std::vector<t_cutting_pattern>& patterns, int m,
                                    const std::vector<double>& costs, const std::vector<double>& demand,
                                    std::vector<double>& duals, std::vector<int>& basic_columns,
                                    std::vector<double>& basic_values)
{
    const int pattern_total = static_cast<int>(patterns.size());
    build_tableau(patterns, m, costs, demand);
    const bool solved = run_phases(pattern_total, m);
    if (solved) {
        basic_columns = basis;
        basic_values.assign(static_cast<size_t>(m), 0.0);
        for (int k = 0; k < m; ++k) basic_values[k] = rhs.at(k, 0);
        read_duals(pattern_total, m, duals);
    }
    release_all();
    return solved;
}

void t_pattern_lp::build_tableau(const std::vector<t_cutting_pattern>& patterns, int m,
                                 const std::vector<double>& costs, const std::vector<double>& demand)
{
    const int pattern_total = static_cast<int>(patterns.size());
    const int n = pattern_total + 2 * m;
    constraints.assign(static_cast<std::size_t>(m), t_lp_sparse_row{});
    constraint_columns = n;
    phase_one_row.allocate(1, n);
    cost_row.allocate(1, n);
    rhs.allocate(m + 2, 1);
    basis.assign(static_cast<size_t>(m), 0);

    for (int p = 0; p < pattern_total; ++p) {
        double column_sum = 0.0;
        for (int k = 0; k < m; ++k) {
            const double multiplicity = patterns[p].multiplicity[k];
            if (multiplicity != 0.0) {
                constraints[k].columns.push_back(p);
                constraints[k].values.push_back(multiplicity);
            }
            column_sum += multiplicity;
        }
        phase_one_row.at(0, p) = column_sum;
        cost_row.at(0, p) = costs[p];
    }
    double demand_sum = 0.0;
    for (int k = 0; k < m; ++k) {
        constraints[k].columns.push_back(pattern_total + k);
        constraints[k].values.push_back(-1.0);
        constraints[k].columns.push_back(pattern_total + m + k);
        constraints[k].values.push_back(1.0);
        rhs.at(k, 0) = demand[k];
        phase_one_row.at(0, pattern_total + k) = -1.0;
        basis[k] = pattern_total + m + k;
        demand_sum += demand[k];
    }
    rhs.at(m, 0) = 0.0;
    rhs.at(m + 1, 0) = demand_sum;
}

// Phase one's row holds negated reduced costs, so the largest positive entry enters; a later entry
// within 1e-6 below the best still replaces it. Phase two's row holds the reduced costs: the first
// entry at or below -1e-6 enters unless a later one is lower by at least 1e-6.
int t_pattern_lp::entering_column(const t_lp_matrix& row, t_phase phase)
{
    double best = 0.0;
    int chosen = -1;
    for (int j = 0; j < row.columns; ++j) {
        const double v = row.at(0, j);
        if (phase == t_phase::one) {
            if (v >= 1e-6 && v + 1e-6 >= best) {
                best = v;
                chosen = j;
            }
        } else if (v <= 1e-6 && v + 1e-6 <= best) {
            best = v;
            chosen = j;
        }
    }
    return chosen;
}

// The leaving row; among ratios within 1e-6 of each other the row whose basic column has the smaller
// index leaves. -1 when the column has no positive entry (an unbounded direction).
int t_pattern_lp::ratio_test(const std::vector<double>& column_entries, const t_lp_matrix& rhs,
                             const std::vector<int>& basis)
{
    double best = 1.7e308;
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(column_entries.size()); ++i) {
        const double entry = column_entries[static_cast<std::size_t>(i)];
        if (entry < 1e-6) continue;
        const double ratio = rhs.at(i, 0) / entry;
        if (ratio <= best - 1e-6) {
            chosen = i;
            best = ratio;
        } else if (std::fabs(ratio - best) <= 1e-6 && basis[i] < basis[chosen]) {
            chosen = i;
        }
    }
    return chosen;
}

bool t_pattern_lp::pivot_step(t_phase phase)
{
    const int column = entering_column(phase == t_phase::one ? phase_one_row : cost_row, phase);
    if (column < 0) return false;
    entering_entries.resize(constraints.size());
    for (std::size_t i = 0; i < constraints.size(); ++i) entering_entries[i] = constraints[i].at(column);
    const int row = ratio_test(entering_entries, rhs, basis);
    if (row < 0) return false;
    basis[row] = column;
    pivot(row, column);
    return true;
}

void t_pattern_lp::pivot(int row, int column)
{
    const double p = entering_entries[static_cast<std::size_t>(row)];
    const int n = constraint_columns;
    const t_lp_sparse_row& pivot_row = constraints[static_cast<std::size_t>(row)];
    const double row_rhs = rhs.at(row, 0);
    t_lp_sparse_row scratch;
    const int m = static_cast<int>(constraints.size());
    for (int i = 0; i < m; ++i) {
        if (i == row) continue;
        const double f = entering_entries[static_cast<std::size_t>(i)] / p;
        if (f == 0.0) continue;
        subtract_multiple(constraints[static_cast<std::size_t>(i)], f, pivot_row, n, scratch);
        rhs.at(i, 0) -= f * row_rhs;
    }
    auto eliminate = [&](t_lp_matrix& objective, int value_row) {
        const double f = objective.at(0, column) / p;
        if (f == 0.0) return;
        for (std::size_t e = 0; e < pivot_row.columns.size() && pivot_row.columns[e] < objective.columns; ++e)
            objective.at(0, pivot_row.columns[e]) -= f * pivot_row.values[e];
        rhs.at(value_row, 0) -= f * row_rhs;
    };
    eliminate(phase_one_row, m + 1);
    eliminate(cost_row, m);
    t_lp_sparse_row& divided = constraints[static_cast<std::size_t>(row)];
    for (std::size_t e = 0; e < divided.columns.size() && divided.columns[e] < n; ++e) divided.values[e] /= p;
    rhs.at(row, 0) /= p;
}

bool t_pattern_lp::run_phases(int pattern_total, int m)
{
    for (int pivots = 0; pivots < max_pivots_per_phase; ++pivots)
        if (!pivot_step(t_phase::one)) break;
    bool feasible = std::fabs(rhs.at(m + 1, 0)) <= 1e-6;
    for (int k = 0; feasible && k < m; ++k)
        if (basis[k] >= pattern_total + m) feasible = false;
    if (feasible) {
        // The artificial columns are out of use from here on; their entries are dropped.
        constraint_columns -= m;
        for (t_lp_sparse_row& row : constraints) {
            const auto end = std::lower_bound(row.columns.begin(), row.columns.end(), constraint_columns);
            row.values.resize(static_cast<std::size_t>(end - row.columns.begin()));
            row.columns.erase(end, row.columns.end());
        }
        phase_one_row.columns -= m;
        cost_row.columns -= m;
        for (int pivots = 0; pivots < max_pivots_per_phase; ++pivots)
            if (!pivot_step(t_phase::two)) break;
    }
    constraints.clear();
    constraints.shrink_to_fit();
    phase_one_row.release();
    return feasible;
}

void t_pattern_lp::read_duals(int pattern_total, int m, std::vector<double>& out) const
{
    out.assign(static_cast<size_t>(m), 0.0);
    for (int k = 0; k < m; ++k) out[k] = cost_row.at(0, pattern_total + k);
}

void t_pattern_lp::release_all()
{
    constraints.clear();
    constraints.shrink_to_fit();
    entering_entries.clear();
    phase_one_row.release();
    cost_row.release();
    rhs.release();
    basis.clear();
}
