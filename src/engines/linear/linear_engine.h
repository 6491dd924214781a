#pragma once

// The one-dimensional cutting engine: pieces (lengths with two end angles) and stock bars (lengths
// with a priority and a cost), all integers already scaled by the caller, are cut into bars with as
// little waste as possible. The caller fills the engine while it is idle, calls `optimize`, and
// reads the result only inside its solution handler, which is called exactly once per run.

#include "engines/engine_callback.h"
#include "engines/engine_random.h"
#include "engines/linear/linear_solution.h"
#include "engines/run_control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One piece to cut; several equal pieces are several records.
struct t_linear_engine_piece {
    int length = 0;
    // First key of two piece orderings; always 0 as written by `set_piece`.
    int group = 0;
    // The caller's identifier.
    int tag = 0;
    // Position in the engine's piece array; bars name pieces by it.
    int index = 0;
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    double value = 0.0;

    bool straight() const;
};

// One usable stock bar; several equal bars are several records.
struct t_linear_engine_stock {
    int length = 0;
    int priority = 0;
    int tag = 0;
    // Position in the engine's stock array.
    int index = 0;
    double cost = 1.0;
    double angle_1 = 90.0;
    double angle_2 = 90.0;
};

// A run of consecutive equal pieces of a piece list.
struct t_linear_piece_class {
    int length = 0;
    int count = 0;
    int first = 0;
    double angle_1 = 90.0;
    double angle_2 = 90.0;
};

// A run of consecutive equal entries of a stock order.
struct t_linear_stock_class {
    int length = 0;
    int count = 0;
    double cost = 0.0;
    int first = 0;
};

// The working piece list of a run: a copy of the engine's pieces in the order the run needs.
struct t_linear_piece_list {
    std::vector<t_linear_engine_piece> items;

    int count() const { return static_cast<int>(items.size()); }
    // Classes of neighbouring equal pieces; `class_of_index` (sized one more than the largest index)
    // gives each listed piece's class, -1 elsewhere.
    void build_classes(std::vector<t_linear_piece_class>& classes, std::vector<int>& class_of_index) const;
    // Every piece has both ends within 1e-6 of 90 degrees (also for an empty list).
    bool all_straight() const;
};

// A working stock order of a run.
struct t_linear_stock_list {
    std::vector<t_linear_engine_stock> items;

    int count() const { return static_cast<int>(items.size()); }
    void build_classes(std::vector<t_linear_stock_class>& classes, std::vector<int>& class_of_index) const;
};

class t_linear_bar_solver;

// The settings of a run, written by the caller while the engine is idle and handed whole to the
// single-bar solver. The caller keeps them in range; the engine does not clamp them again.
struct t_linear_settings {
    std::uint32_t random_seed = 0;
    // The bar-length search is off unless min_bar_length >= 1 and max_bar_length >= min_bar_length.
    int min_bar_length = 0;
    int max_bar_length = 0;
    int bar_length_step = 1;
    bool ox_rotation_allowed = true;
    bool oy_rotation_allowed = true;
    bool oz_rotation_allowed = true;
    // 1..200.
    std::uint32_t optimization_level = 1;
    // 0 least material, 1 least cost, 2 most value.
    int optimization_type = 0;
    // When 1, the cut that separates a bar's remainder follows the last piece's angle.
    int angled_end_cut = 0;
    // 0 = no limit.
    int max_pieces_per_bar = 0;
    // A remainder strictly between the two is not acceptable; 0 and 0 = no rule.
    int waste_less_equal_to = 0;
    int waste_greater_equal_to = 0;
    double allowance = 0.0;
    int profile_height = 0;
    int cutter_thickness = 0;
    double tolerance = 1e-5;
};

// Everything a run reads and writes.
struct t_linear_engine_context {
    t_engine_callback progress;
    t_engine_callback strategy_progress;
    t_engine_callback length_progress;
    // Idle, stop and progress of the run.
    t_run_control control;
    // Figures of the last trial solve (`record_trial`).
    int trial_piece_count = 0;
    double trial_remainder = 0.0;
    double trial_cost = 0.0;
    double trial_value = 0.0;
    std::unique_ptr<t_linear_bar_solver> solver;
    int rounds_without_improvement = 0;
    int max_rounds_without_improvement = 10;
    // Node counter of the value search.
    int visit_count = 0;
    bool all_costs_equal = true;
    // Last position of each stock class in order A.
    std::vector<int> stock_classes;
    t_linear_settings settings;
    // The run's generator, reseeded with the settings' seed before every strategy and every angled
    // search.
    t_engine_random random;
    std::vector<t_linear_engine_piece> pieces;
    std::vector<t_linear_engine_stock> stocks;
    t_linear_engine_solution solution;
    int placed_piece_count = 0;

    // At every turn of a loop that may run long: the caller's progress function gets its turn now
    // and then (t_run_control::poll), and true means the run should stop.
    bool poll_stop() { return control.poll(progress); }

    t_linear_engine_context();
    ~t_linear_engine_context();
    t_linear_engine_context(const t_linear_engine_context&) = delete;
    t_linear_engine_context& operator=(const t_linear_engine_context&) = delete;
};

class t_linear_engine {
public:
    std::string version = "3.11.2.7";
    // Last bar fetched by `bar`; the caller resets it to -1 before a run.
    int cursor_index = -1;
    t_linear_engine_context context;
    // Idle, stop and progress, as every engine has them.
    t_run_control& control = context.control;
    t_engine_callback progress;
    t_engine_callback strategy_progress;
    t_engine_callback solution_handler;
    t_engine_callback length_progress;

    // The setters write nothing while a run is active.
    // n <= 0 empties the array.
    void set_piece_count(int n);
    // Ignored for an index out of range. Angles outside (1e-6, 179.999999) make both ends straight;
    // a negative value becomes 0.
    void set_piece(int i, int length, double angle_1, double angle_2, double value, int tag);
    // n <= 0 empties the array.
    void set_stock_count(int n);
    // Writes stock entry i as a caller must: only while idle, for an index in range and a length not
    // negative.
    bool set_stock(int i, int length, int priority, int tag, double cost, double angle_1 = 90.0,
                   double angle_2 = 90.0);

    int piece_count() const { return static_cast<int>(context.pieces.size()); }
    int stock_count() const { return static_cast<int>(context.stocks.size()); }

    // Runs on the given stock, or the bar-length search when its range is set. Returns when the
    // solution handler has been called.
    void run();
    void optimize();
    void optimize_bar_length();

    // Reading the result inside the solution handler.
    int bar_count() const { return context.solution.bar_count(); }
    // Null for a position outside 0..bar_count()-1.
    const t_linear_engine_bar* bar(int i);
};

// Turned end angles of a piece: a turn about x mirrors both, about y reverses and mirrors, about z
// reverses; applied in that order. Returns the left (start) and right (end) angle.
void turned_angles(const t_linear_engine_piece& piece, const t_linear_engine_bar_entry& entry, double& start,
                   double& end);
