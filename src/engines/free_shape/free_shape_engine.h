#pragma once

// The free-shape cutting engine: places polygon and circle parts with arcs and holes on polygon or
// circle sheets. It is fed through setters while idle, prepares its input into band
// decompositions, searches sheet by sheet and hands its result sheets to the solution callback;
// every run ends by releasing input and result again.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engines/engine_callback.h"
#include "engines/run_control.h"
#include "engines/free_shape/band_decomposition.h"
#include "engines/free_shape/free_shape_input.h"
#include "engines/engine_random.h"
#include "engines/free_shape/free_shape_result.h"
#include "engines/free_shape/search_counts.h"

struct t_free_shape_candidate;
struct t_evaluation_context;
class t_sheet_engine;
struct t_editor_layout_state;

// The settings block, in the order of the project's true-shape parameters.
struct t_free_shape_settings {
    int32_t optimization_level = 1;
    double precision = 1e-6;
    double arc_tolerance = 0.1;  // degrees
    double cutter_diameter = 0;
    uint8_t rotation_center = 1;  // 0 the given centre, 1 bounding-box centre, 2 centroid
    double resolution = 1.0;      // band height
    uint8_t starting_corner = 0;  // 0..3
    uint8_t starting_direction = 0;
    uint8_t cutter_type = 0;  // 0 grown outlines keep the cutter to sheet edges too; 1 gap between parts
    int32_t random_seed = 0;
    uint8_t allow_part_in_part = 1;  // decided per part hole instead
    int32_t num_threads = 4;

    // The same settings with every value that may come from a file brought into a workable range.
    t_free_shape_settings bounded() const;
};

inline constexpr int32_t max_optimization_level = 1000;
inline constexpr int32_t max_thread_count = 64;
// Rotation tables are cut down to this many angles.
inline constexpr int32_t max_angle_count = 3600;
// The tallest sheet never needs more bands than this; a finer resolution is coarsened.
inline constexpr double max_sheet_band_count = 20000;

struct t_placed_part_info {
    int32_t kind = 0;
    int32_t vertex_count = 0;
    double centre_x = 0, centre_y = 0, radius = 0;  // circles
    double angle = 0;
    uint8_t mirrored = 0;
    int32_t holes_count = 0;
    double x = 0, y = 0;
    int32_t sheet_index = 0;
    int32_t part_row = 0;
    int32_t stock_id = 0;
    int32_t part_id = 0;
};

struct t_result_sheet_info {
    int32_t sheet_index = 0;
    int32_t stock_id = 0;
    int32_t kind = 0;
    int32_t placed_count = 0;
    double placed_area = 0;
};

struct t_sheet_info {
    int32_t kind = 0;
    int32_t group_key = 0;
    int32_t holes_count = 0;
    double inset = 0;
    double net_area = 0;
    double centre_x = 0, centre_y = 0, radius = 0;
    int32_t vertex_count = 0;
};

struct t_edge_info {
    double x = 0, y = 0;  // the corner
    uint8_t is_arc = 0;
    double centre_x = 0, centre_y = 0;
    uint8_t direction = 0;
};

struct t_hole_info {
    bool is_circle = false;
    double centre_x = 0, centre_y = 0, radius = 0;
    int32_t vertex_count = 0;
    int32_t index = -1;
};

struct t_placed_edge_info {
    t_edge_info edge;
    int32_t sheet_index = 0;
    int32_t hole_index = -1;  // the input part's hole, for hole corners
};

class t_free_shape_engine {
public:
    std::string version = "2025.07.18.0";
    t_free_shape_settings settings;
    // The settings of the current run, bounded; taken by prepare.
    t_free_shape_settings run_settings;
    // Band height and cutter diameter of the current run after bounding them by the sheets.
    double band_height = 1.0;
    double cutter = 0;

    int32_t shape_slot_count = 0;
    t_band_decomposition_set part_bands;
    t_band_decomposition_set part_bands_plain;  // cutter type 1 only
    t_band_decomposition_set sheet_bands;
    std::vector<int32_t> sheet_order;  // the sheets the search fills, in input order
    std::vector<int32_t> part_order;   // by bounding-box area, descending
    double x_scale = 1.0;
    double prepass_seconds = 0;

    std::vector<t_free_shape_part> parts;
    std::vector<int32_t> part_group;
    int32_t distinct_part_count = 0;
    int32_t identical_run_count = 0;

    std::vector<t_free_shape_sheet> sheets;
    std::vector<int32_t> sheet_group;
    int32_t distinct_sheet_count = 0;
    int32_t sheet_run_count = 0;
    std::vector<int32_t> sheet_run_last;
    std::vector<int32_t> sheet_run_of_position;

    t_band_decomposition work_grid;
    t_free_shape_result result;
    // What the last run's search did; kept after the run.
    t_search_counts search_counts;
    uint8_t negate_angles = 0;
    uint8_t axes_swapped = 0;
    // Idle, stop and progress of the run. The caller's functions (progress, poll, solution) are
    // called from the run's own thread only; the search's worker threads raise the counter.
    t_run_control control;
    double int_scale = 0;
    // The temporary sheet engine of an all-rectangle run, only while it runs.
    t_sheet_engine* sheet_engine = nullptr;
    // Which part each part of the sheet engine is.
    std::vector<int32_t> hand_over_parts;

    t_engine_callback progress;
    t_engine_callback solution;
    t_engine_callback after_prepass;
    // Called at fixed points of a run; the project's hook asks for a stop when the user stopped.
    t_engine_callback poll;
    t_engine_random random;

    t_free_shape_engine() = default;
    t_free_shape_engine(const t_free_shape_engine&) = delete;
    t_free_shape_engine& operator=(const t_free_shape_engine&) = delete;

    int32_t part_count() const { return static_cast<int32_t>(parts.size()); }
    int32_t sheet_count() const { return static_cast<int32_t>(sheets.size()); }

    // Each part of the engine lives in a file of its own, named in its heading below.

    // ---- input (free_shape_engine.cpp; idle only; out-of-range indices do nothing) ----
    void set_part_count(int32_t n);
    void set_part(int32_t i, int32_t kind, int32_t vertex_count, double centre_x, double centre_y, double radius,
                  int32_t hole_count, double rotation_step, double rotation_centre_x, double rotation_centre_y,
                  uint8_t allow_mirror, int32_t part_id);
    void set_part_angles(int32_t i, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
                         double radius, int32_t hole_count, int32_t angle_count, double rotation_centre_x,
                         double rotation_centre_y, uint8_t allow_mirror, int32_t part_id);
    void set_part_vertex(int32_t i, int32_t k, double x, double y, int32_t tag);
    void set_part_arc(int32_t i, int32_t k, double centre_x, double centre_y, int32_t direction, int32_t tag);
    void set_part_angle(int32_t i, int32_t k, double angle);
    void set_part_hole(int32_t i, int32_t h, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
                       double radius, uint8_t accepts_parts, int32_t index);
    void set_part_vertex_of_hole(int32_t i, int32_t h, int32_t k, double x, double y, int32_t tag);
    void set_part_arc_of_hole(int32_t i, int32_t h, int32_t k, double centre_x, double centre_y, int32_t direction,
                              int32_t tag);
    void set_sheet_count(int32_t n);
    void set_sheet(int32_t i, int32_t kind, int32_t vertex_count, double centre_x, double centre_y, double radius,
                   int32_t hole_count, double inset, int32_t stock_id);
    void set_sheet_vertex(int32_t i, int32_t k, double x, double y, int32_t tag);
    void set_sheet_arc(int32_t i, int32_t k, double centre_x, double centre_y, int32_t direction, int32_t tag);
    void set_sheet_hole(int32_t i, int32_t h, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
                        double radius, double value, int32_t index);
    void set_sheet_vertex_of_hole(int32_t i, int32_t h, int32_t k, double x, double y, int32_t tag);
    void set_sheet_arc_of_hole(int32_t i, int32_t h, int32_t k, double centre_x, double centre_y, int32_t direction,
                               int32_t tag);

    // ---- results (free_shape_engine.cpp; idle only; none for indices out of range) ----
    int32_t result_sheet_count() const { return static_cast<int32_t>(result.sheets.size()); }
    std::optional<t_placed_part_info> get_placed_part(int32_t s, int32_t j) const;
    std::optional<t_result_sheet_info> get_result_sheet(int32_t s) const;
    std::optional<t_sheet_info> get_sheet(int32_t i) const;
    std::optional<t_edge_info> get_sheet_vertex(int32_t i, int32_t k) const;
    std::optional<t_edge_info> get_sheet_arc(int32_t i, int32_t k) const { return get_sheet_vertex(i, k); }
    std::optional<t_hole_info> get_sheet_hole(int32_t i, int32_t h) const;
    std::optional<t_edge_info> get_sheet_vertex_of_hole(int32_t i, int32_t h, int32_t k) const;
    std::optional<t_edge_info> get_sheet_arc_of_hole(int32_t i, int32_t h, int32_t k) const
    {
        return get_sheet_vertex_of_hole(i, h, k);
    }
    std::optional<t_placed_edge_info> get_placed_vertex(int32_t s, int32_t j, int32_t k) const;
    std::optional<t_hole_info> get_placed_hole(int32_t s, int32_t j, int32_t h) const;
    std::optional<t_placed_edge_info> get_placed_vertex_of_hole(int32_t s, int32_t j, int32_t h, int32_t k) const;

    // ---- preparation (part_preparation.cpp) ----
    // Measures parts and sheets, orders them and groups identical neighbours.
    void prepare();
    // Moves every shape into the working frame, builds the rotated and grown outlines, finds usable
    // holes, fixes the x scale and builds every band decomposition.
    void prepass();
    // Both steps as a run takes them: timed into prepass_seconds, then the after-prepass callback
    // and one poll.
    void run_preparation();
    // Whether prepare left something to place: at least one part and one usable sheet.
    bool has_work() const { return !parts.empty() && !sheet_order.empty(); }

    // ---- the run (engine_run.cpp) ----
    // One whole optimization on the calling thread: preparation, then the hand-over of an
    // all-rectangle problem to a temporary sheet engine or the placement search, the solution
    // callback while idle, and the release of every input and result.
    void optimize();
    void optimize(const t_engine_callback& progress_record, const t_engine_callback& solution_record,
                  const t_engine_callback& after_prepass_record);
    // Every part and sheet an axis-parallel rectangle, no sheet holes.
    bool all_rectangles() const;
    // The power of ten that makes every size integral within int32 (false, with the value that
    // failed, when there is none).
    bool find_integer_scale(double& scale, int32_t& digits, double& offending) const;
    // Hands an all-rectangle problem to a temporary sheet engine and runs it.
    void run_sheet_engine(t_sheet_engine& engine);

    // ---- search (placement_search.cpp) ----
    // The quick pass with one candidate per round, then, from level 2 on, a pass at the full level
    // that replaces the first when it places more area, or as much on fewer sheets, or on as many
    // with a lower end on the last sheet.
    void search();
    // One pass of the sheet loop into the given result.
    void fill_sheets(t_free_shape_result& into, int32_t level);
    // The parts offered for the sheet at a position of the sheet order: the unplaced ones, each run
    // of identical parts cut down to what the sheet holds by area.
    std::vector<int32_t> collect_sheet_parts(const t_free_shape_result& from, int32_t position) const;
    // What evaluating candidates for a sheet reads (the sheet's part list is held by reference).
    t_evaluation_context evaluation_context(const t_free_shape_sheet& sheet, const std::vector<int32_t>& sheet_parts);
    // The candidate's placements as placed outlines in the working frame.
    void build_result_sheet(const t_free_shape_candidate& candidate, const t_free_shape_sheet& sheet,
                            t_free_shape_result_sheet& out) const;
    // Repeats a committed layout on the identical sheets after its position; the number of sheets
    // covered, the first one included.
    int32_t repeat_layout(t_free_shape_result& into, const t_free_shape_result_sheet& layout, int32_t n,
                          int32_t position);

    // ---- result delivery (result_delivery.cpp) ----
    // Turns the placed outlines back from the working frame into the input frame.
    void orient_results();
    // The sheet engine's solution as result sheets, in the input frame.
    void take_sheet_engine_solution(const t_sheet_engine& engine);
    void convert_sheet_layout(t_free_shape_result_sheet& out, const t_editor_layout_state& layout) const;

    // ---- release (free_shape_engine.cpp) ----
    void clear_run_data();
    void release_orders();
    void destroy();

private:
    // free_shape_engine.cpp
    // Calls the poll hook; true when the run is to stop.
    bool poll_stopped();
    // Gives up a preparation step after a stop.
    void give_up();
    t_free_shape_part* writable_part(int32_t i);
    t_free_shape_sheet* writable_sheet(int32_t i);
    const t_free_shape_result_sheet* result_sheet(int32_t s) const;
    void fill_angle_table(t_free_shape_part& part, double step) const;
    template <typename t_make_angles>
    void fill_part(int32_t i, int32_t kind, int32_t vertex_count, double centre_x, double centre_y, double radius,
                   int32_t hole_count, double rotation_centre_x, double rotation_centre_y, uint8_t allow_mirror,
                   int32_t part_id, t_make_angles make_angles);
    // part_preparation.cpp
    void bound_run_lengths();
    void drop_unfitting_angles();
    void find_usable_holes();
    bool build_sheet_bands();  // false after a stop
    void count_variants();
    void build_variants(bool grown);
};
