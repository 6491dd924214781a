#pragma once

// Decides how many bars to cut with each cutting pattern: minimum stock cost such that every piece
// class's demand is covered, relaxed to fractional counts. A two-phase tableau simplex written for
// this one model, its constraint rows held sparse (a pattern holds few of many classes, and a pivot
// changes only the rows its column touches); it returns the fractional bar counts and the dual price
// of every piece class.

#include <cstddef>
#include <vector>

#include "engines/linear/cutting_patterns.h"

// A dense matrix of doubles stored row after row. `columns` may shrink below `stride` when the
// trailing columns are dropped (the artificial columns after phase one); the storage stays put.
// One constraint row of the tableau: its entries that are not zero, by ascending column. An entry
// left out is zero, which is what the dense arithmetic would hold there up to the sign of a zero.
struct t_lp_sparse_row {
    std::vector<int> columns;
    std::vector<double> values;

    // The entry at column (0 when absent).
    double at(int column) const;
};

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
    // The constraint row that leaves for an entering column, given that column's entry in every
    // row; -1 for an unbounded direction.
    static int ratio_test(const std::vector<double>& column_entries, const t_lp_matrix& rhs,
                          const std::vector<int>& basis);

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

    // Row r stands for piece class r; columns run over the patterns, the m surplus and the m
    // artificial columns, of which only the first constraint_columns are still in use.
    std::vector<t_lp_sparse_row> constraints;
    int constraint_columns = 0;
    std::vector<double> entering_entries; // the entering column's entry in each row, per pivot
    t_lp_matrix phase_one_row;
    t_lp_matrix cost_row;
    t_lp_matrix rhs;        // m constraint values, then the cost value, then the phase-one value
    std::vector<int> basis; // basic column of each constraint row
};
