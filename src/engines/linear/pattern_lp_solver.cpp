#include "engines/linear/pattern_lp_solver.h"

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
    constraints.allocate(m, n);
    phase_one_row.allocate(1, n);
    cost_row.allocate(1, n);
    rhs.allocate(m + 2, 1);
    basis.assign(static_cast<size_t>(m), 0);

    for (int p = 0; p < pattern_total; ++p) {
        double column_sum = 0.0;
        for (int k = 0; k < m; ++k) {
            const double multiplicity = patterns[p].multiplicity[k];
            constraints.at(k, p) = multiplicity;
            column_sum += multiplicity;
        }
        phase_one_row.at(0, p) = column_sum;
        cost_row.at(0, p) = costs[p];
    }
    double demand_sum = 0.0;
    for (int k = 0; k < m; ++k) {
        constraints.at(k, pattern_total + k) = -1.0;
        constraints.at(k, pattern_total + m + k) = 1.0;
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
int t_pattern_lp::ratio_test(const t_lp_matrix& constraints, const t_lp_matrix& rhs, const std::vector<int>& basis,
                             int column)
{
    double best = 1.7e308;
    int chosen = -1;
    for (int i = 0; i < constraints.rows; ++i) {
        const double entry = constraints.at(i, column);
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
    const int row = ratio_test(constraints, rhs, basis, column);
    if (row < 0) return false;
    basis[row] = column;
    pivot(row, column);
    return true;
}

void t_pattern_lp::pivot(int row, int column)
{
    const double p = constraints.at(row, column);
    const int n = constraints.columns;
    const double row_rhs = rhs.at(row, 0);
    for (int i = 0; i < constraints.rows; ++i) {
        if (i == row) continue;
        const double f = constraints.at(i, column) / p;
        if (f == 0.0) continue;
        for (int j = 0; j < n; ++j) constraints.at(i, j) -= f * constraints.at(row, j);
        rhs.at(i, 0) -= f * row_rhs;
    }
    const int m = constraints.rows;
    auto eliminate = [&](t_lp_matrix& objective, int value_row) {
        const double f = objective.at(0, column) / p;
        if (f == 0.0) return;
        for (int j = 0; j < objective.columns; ++j) objective.at(0, j) -= f * constraints.at(row, j);
        rhs.at(value_row, 0) -= f * row_rhs;
    };
    eliminate(phase_one_row, m + 1);
    eliminate(cost_row, m);
    for (int j = 0; j < n; ++j) constraints.at(row, j) /= p;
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
        constraints.columns -= m;
        phase_one_row.columns -= m;
        cost_row.columns -= m;
        for (int pivots = 0; pivots < max_pivots_per_phase; ++pivots)
            if (!pivot_step(t_phase::two)) break;
    }
    constraints.release();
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
    constraints.release();
    phase_one_row.release();
    cost_row.release();
    rhs.release();
    basis.clear();
}
