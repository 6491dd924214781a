#pragma once

// The single project: the input tables and their undo copies, the technical parameters, the cutting
// engines, the result lists, the statistics, and the counters, times and outcome of the last run.
// Reached through g_project; the settings start-up makes it and the shut-down deletes it.

#include "engines/free_shape/free_shape_engine.h"
#include "engines/linear/linear_engine.h"
#include "engines/sheet/sheet_engine.h"
#include "model/bar_result.h"
#include "model/any_sheet_result.h"
#include "model/edge_bands.h"
#include "model/extra_components.h"
#include "model/parts_table.h"
#include "model/sheet_result.h"
#include "model/stock_table.h"
#include "project/error_with_info.h"
#include "project/statistics_tables.h"
#include "project/technical_parameters.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

// The progress function of a run with its caller's data: called on every engine step, on the
// optimization thread and, in the free-shape phase, on its worker threads too; none does nothing.
using t_progress_function = t_engine_callback;

// Location index of an offending input value (number checks and result codes): a part row r is r,
// a stock row r is the number of parts + r, a technical parameter a negative code (-1 to -6 the
// rectangular lengths, -11 to -14 the linear ones), an extra-components quantity -25.
inline constexpr std::int32_t k_location_none = -100;
inline constexpr std::int32_t k_location_extra_components = -25;

class t_project {
public:
    t_project();
    // The engines go first, in the order sheet, linear, free shape.
    ~t_project();
    t_project(const t_project&) = delete;
    t_project& operator=(const t_project&) = delete;

    std::string format_version = "2025.10.24.2";

    // Copies taken when a solution is applied to the stock; no part rows means nothing to undo.
    t_parts_table parts_backup;
    t_extra_components_table extra_components_backup;
    t_stock_table stock_backup;
    t_edge_band_table edge_bands_backup;
    t_extra_component_stock_table extra_component_stock_backup;

    // The powers of ten that turned the lengths of the linear and the sheet phase into integers.
    double scale_1d = 1.0;
    double scale_2d = 1.0;
    std::int32_t scale_digits_2d = 0;
    std::int32_t scale_digits_1d = 0;

    // Pieces placed by each phase of the current run, and by the last engine run of each kind.
    std::int32_t placed_2d = 0;
    std::int32_t placed_1d = 0;
    std::int32_t placed_free_shape = 0;
    std::int32_t run_placed_2d = 0;
    std::int32_t run_layouts_2d = 0;
    std::int32_t run_placed_1d = 0;
    std::int32_t run_layouts_1d = 0;
    std::int32_t run_layouts_free_shape = 0;
    std::int32_t run_placed_free_shape = 0;

    t_parts_table parts;
    t_stock_table stock;
    t_extra_components_table extra_components;
    t_edge_band_table edge_bands;
    t_extra_component_stock_table extra_component_stock;

    // Stored by each phase driver when it starts; kept after the run.
    t_progress_function progress;

    // The engines, with the project's progress functions installed; each phase driver installs its
    // engine's solution function when it starts.
    std::unique_ptr<t_sheet_engine> sheet_engine;
    std::unique_ptr<t_linear_engine> linear_engine;
    std::unique_ptr<t_free_shape_engine> free_shape_engine;

    // Where the number checks found the first fraction and the first decimal that is not a whole
    // number. Results are turned into fractions exactly when a fraction was found.
    std::int32_t first_fraction_index = k_location_none;
    std::int32_t first_decimal_index = k_location_none;

    // Raised except while a run is in progress; the GUI thread raises it to stop a run, the engine
    // progress functions read it on the optimization thread and the free-shape workers.
    std::atomic<bool> stop{true};

    // Seconds of each phase of the last run (steady clock).
    double time_2d = 0.0;
    double time_1d = 0.0;
    double time_free_shape = 0.0;

    t_technical_parameters technical_parameters;

    t_list_of_sheets_2d sheets_2d;
    t_list_of_bars bars;
    t_list_of_sheets_any sheets_any;

    t_stock_table utilized_stock_2d;
    t_stock_table utilized_stock_1d;
    t_stock_table utilized_stock_any;
    t_parts_table utilized_parts_2d;
    t_parts_table utilized_parts_1d;
    t_parts_table utilized_parts_any;
    t_stats_waste_table_2d reused_waste_2d;
    t_stats_waste_table_2d garbage_waste_2d;
    t_stats_waste_table_1d reused_waste_1d;
    t_stats_waste_table_1d garbage_waste_1d;
    // Emptied and refilled by the sheet driver on every run.
    t_edge_band_table edge_band_usage_2d;
    t_stats_materials_table_2d materials_2d;
    t_stats_materials_table_1d materials_1d;
    t_stats_materials_table_any materials_any;
    t_stats_summary_2d summary_2d;
    t_stats_summary_1d summary_1d;
    t_stats_summary_any summary_any;

    t_error_with_info last_result;

    // Empties the result lists and the statistics tables, and zeroes the three summaries and the
    // phase times, so that a refused or stopped run never shows the figures of an earlier one.
    void clear_results();
    // Some result list (sheets, bars, free-shape sheets) holds a result.
    bool has_results() const;
    // The first-run sample: three parts and two stock sheets of "wood", both tables unsaved.
    void fill_sample_data();
    // Recomputes summary_any (all but its seconds) from materials_any; returns the total sheet area.
    double total_free_shape_statistics();

    // Number checks before a run.
    // The first decimal that is not a whole number: parts, parameters, extra components in demand,
    // stock. Sets first_decimal_index.
    bool find_first_non_integral(double& value);
    bool find_non_integral_setting(double& value, std::int32_t& index) const;
    // The first value that carries a fraction: parts, parameters, stock, extra components in stock.
    // Sets first_fraction_index.
    bool find_first_fraction(t_mixed_number& value);
    bool find_fractional_setting(t_mixed_number& value, std::int32_t& index) const;
    // Every fraction a multiple of 1/2^k and not below it; else the first offender and its location.
    bool check_fraction_rounding(std::int32_t k, t_mixed_number& value, std::int32_t& index) const;
    bool find_unrounded_fraction_in_parts(std::int32_t k, t_mixed_number& value, std::int32_t& index) const;

    // Applying a solution to the stock, and its one level of undo (GUI thread, no run active).
    void apply_solution_to_stock();
    void undo_apply_to_stock();

    // Engine progress functions: each raises the running engine's stop flag when the project's is
    // up, and calls the project's progress function when one is set (the sheet one calls it first).
    // The free-shape one is also the engine's poll at fixed points of its run, on its workers too.
    static void sheet_progress_callback(void* project);
    static void linear_progress_callback(void* project);
    static void free_shape_progress_callback(void* project);
};

extern t_project* g_project;

// Optimizes g_project from end to end: number checks, then the sheet, linear and free-shape phases,
// then the result code. Stored in last_result and returned as a copy.
t_error_with_info run_optimization(t_progress_function progress);

// Messages of codes 10 and 11, in the current language.
std::string build_mixed_units_message(std::int32_t decimal_index, double decimal_value, std::int32_t fraction_index,
                                      const t_mixed_number& fraction_value, std::int32_t parts_count,
                                      std::int32_t stock_count);
std::string build_fraction_rounding_message(std::int32_t index, const t_mixed_number& value,
                                            std::int32_t parts_count, std::int32_t stock_count, std::int32_t k);
