#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engines/engine_callback.h"
#include "engines/run_control.h"
#include "engines/sheet/placement_helpers.h"
#include "engines/sheet/sheet_random.h"
#include "engines/sheet/sheet_records.h"
#include "engines/sheet/sheet_search_counts.h"
#include "engines/sheet/sheet_solution.h"
#include "engines/sheet/sheet_solver.h"

// The rectangular sheet engine: cuts parts from sheets with guillotine cuts. The caller fills the
// parts and sheets through the setters while the engine is idle, raises one strategy flag and calls
// `optimize`; the solution callback receives the result once, and only during that call may the
// caller read the layouts.

class t_linear_engine;
struct t_linear_engine_bar;

// The engine's state during and between runs.
class t_sheet_engine_context {
public:
    t_sheet_engine_context();
    ~t_sheet_engine_context();

    uint8_t compare_mode = 0;
    int committed_count = 0;
    int current_sheet = -1;
    int variant_count = 5;
    std::vector<int> solver_to_work;
    std::vector<int> solver_to_input;
    std::vector<int> sheet_order;
    std::vector<int> part_order;
    std::vector<int> part_rank;
    std::unique_ptr<t_sheet_solver> solver;
    t_layout_summary step_best;
    t_layout_summary candidate;
    std::vector<uint8_t> part_taken_in_step;
    std::vector<uint8_t> sheet_taken_in_step;
    int step_repeats = 0;
    t_linear_engine* linear_fallback = nullptr;
    int same_dimension = 0;
    t_sheet_solution work_solution;
    t_engine_callback progress;
    t_sheet_engine_parameters parameters = t_sheet_engine_parameters::engine_defaults();
    t_sheet_solution best_solution;
    std::vector<t_sheet_engine_part> parts;
    std::vector<t_sheet_engine_part> sorted_parts;
    std::vector<t_sheet_engine_part> step_parts;
    std::vector<t_sheet_engine_sheet> sheets;
    std::vector<t_sheet_engine_sheet> sorted_sheets;
    std::vector<t_sheet_engine_sheet> step_sheets;
    int solver_stall_limit = 5;
    // What the last run did (emptied when a run starts).
    t_sheet_search_counts search_counts;
    // Idle, stop and progress of the run.
    t_run_control control;
    int group_count = 0;
    std::vector<int> group_ends;
    int placed_count = 0;
    double solver_ratio = 0.4;
    uint8_t run_strategy_0 = 0;
    uint8_t run_strategy_2 = 0;
    uint8_t run_strategy_1 = 0;

    // The run (sheet_run_driver.cpp).
    void run(const t_engine_callback& solution_handler);
    // Sorted sheets and parts, each part's sheet fits and rank; false when a stop came meanwhile.
    bool sort_input();
    // How many sheets each part fits, either way round; the divisor table limited to the most parts
    // of one size.
    void count_sheet_fits();
    void group_sheets();
    void run_passes();
    // One pass; false when a stop cut it short.
    bool run_fill_steps(t_sheet_solution& solution, int level, int variant);
    void setup_solver(const t_sheet_engine_sheet& sheet, int level);
    bool select_parts(const t_sheet_engine_sheet& sheet, const t_sheet_solution& solution);
    void free_work_arrays();

    static void on_solver_layout(void* user_data);
    void take_solver_layout();
    void build_layout(t_editor_layout_state& layout, int copy) const;

    // The one-dimensional hand-over to a temporary linear engine (linear_hand_over.cpp).
    bool linear_hand_over_fits() const;
    void run_linear_fallback();
    static void on_linear_progress(void* user_data);
    static void on_linear_solution(void* user_data);
    void bar_to_layout(t_editor_layout_state& layout, const t_linear_engine_bar& bar, int h) const;

private:
    // sheet_run_driver.cpp: the strategy whose flag is raised; false when none is.
    bool run_selected_strategy(int variant);
    void deliver(const t_engine_callback& solution_handler);

    int resolved_break_width_ = 0;
    int resolved_break_length_ = 0;
    int fill_level_ = 1;
    t_divisor_pair_table divisors_;
    t_random_state random_;
    t_sheet_solution* fill_solution_ = nullptr;
};

// 0 none, 1 every part and sheet has one width (bars along the length), 2 one length.
int same_dimension_kind(const std::vector<t_sheet_engine_part>& parts,
                        const std::vector<t_sheet_engine_sheet>& sheets);

class t_sheet_engine {
public:
    t_sheet_engine();
    ~t_sheet_engine();
    t_sheet_engine(const t_sheet_engine&) = delete;
    t_sheet_engine& operator=(const t_sheet_engine&) = delete;

    // Each setter acts only while the engine is idle and, for an element, with an index in range.
    void set_part_count(int n);
    void set_part(int i, int length, int width, uint8_t may_rotate, int tag);
    void set_sheet_count(int n);
    void set_sheet(int i, int length, int width, int top_trim, int left_trim, int bottom_trim, int right_trim,
                   int tag, int priority, uint8_t grain, double price);
    void clear_input();

    // The run. The solution handler is called once (not at all without parts or sheets); the input is
    // gone afterwards.
    void optimize(const t_engine_callback& progress_callback, const t_engine_callback& solution_handler_callback);

    // Idle, stop and progress, as every engine has them. A stopped run delivers the best solution
    // found so far as usual.
    t_run_control& control = context.control;

    // Reading the result, inside the solution handler.
    int layout_count() const { return static_cast<int>(context.best_solution.layouts.size()); }
    // Null outside 0 .. count - 1.
    const t_editor_layout_state* layout(int i);
    int placed_count() const { return context.placed_count; }
    const t_sheet_solution& solution() const { return context.best_solution; }

    static constexpr const char* version = "4.7.12.28";

    int cursor_index = -1;
    t_sheet_engine_context context;
    t_engine_callback progress;
    t_engine_callback solution_handler;
    // -1 before a run, 0 after one that delivered.
    int status = -1;
};
