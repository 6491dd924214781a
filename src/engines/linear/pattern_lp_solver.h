#pragma once

// Decides how many bars to cut with each cutting pattern: minimum stock cost such that every piece
// class's demand is covered, relaxed to fractional counts. A dense two-phase tableau simplex written
// for this one model; it returns the fractional bar counts and the dual price of every piece class.

#include <cstddef>
#include <vector>

#include "engines/linear/cutting_patterns.h"

// A dense matrix of doubles stored row after row. `columns` may shrink below `stride` when the
// trailing columns are dropped (the artificial columns after phase one); the storage stays put.
struct t_lp_matrix {
    int rows = 0;
    int columns = 0;
    int stride = 0;
    std::vector<double> data;

    void allocate(int row_count, int column_count);
    void release();
    double& at(int row, int column) { return data[static_cast<std::size_t>(row) * stride + column]; }
    double at(int row, int column) const { return data[static_cast<std::size_t>(row) * stride + column]; }
};

class t_pattern_lp {
public:
    // Each phase stops after this many pivots; a phase one cut short by it fails the solve.
    static constexpr int max_pivots_per_phase = 201;

    // patterns: T >= 1 patterns, each with `class_count` == m; costs: T costs of one bar of each
    // pattern's stock class; demand: m remaining quantities. On success writes every basic pattern
    // value of at least 1e-6 into that pattern's `bar_count` (others untouched) and the m dual prices
    // into duals, and returns true. On failure writes no `bar_count` and duals is unspecified.
    bool solve(std::vector<t_cutting_pattern>& patterns, int m, const std::vector<double>& costs,
               const std::vector<double>& demand, std::vector<double>& duals);

    enum class t_phase { one, two };

    // The column that enters on an objective row, or -1 when the phase is optimal.
    static int entering_column(const t_lp_matrix& row, t_phase phase);
    // The constraint row that leaves for an entering column, or -1 for an unbounded direction.
    static int ratio_test(const t_lp_matrix& constraints, const t_lp_matrix& rhs, const std::vector<int>& basis,
                          int column);

private:

    bool solve_relaxation(const std::vector<t_cutting_pattern>& patterns, int m,
                          const std::vector<double>& costs, const std::vector<double>& demand,
                          std::vector<double>& duals, std::vector<int>& basic_columns,
                          std::vector<double>& basic_values);
    void build_tableau(const std::vector<t_cutting_pattern>& patterns, int m,
                       const std::vector<double>& costs, const std::vector<double>& demand);
    bool run_phases(int pattern_count, int m);
    bool pivot_step(t_phase phase);
    void pivot(int row, int column);
    void read_duals(int pattern_count, int m, std::vector<double>& out) const;
    void release_all();

    t_lp_matrix constraints;
    t_lp_matrix phase_one_row;
    t_lp_matrix cost_row;
    t_lp_matrix rhs;        // m constraint values, then the cost value, then the phase-one value
    std::vector<int> basis; // basic column of each constraint row
};
