#include "project/run_phases.h"

#include <chrono>

namespace {

using t_phase = t_error_with_info (*)(t_project&, t_progress_function);

// Runs one phase; gives its outcome and its duration in seconds on the steady clock (the processor
// time of the process would count every worker thread).
t_error_with_info timed_phase(t_phase phase, t_project& project, t_progress_function progress, double& seconds)
{
    const auto start = std::chrono::steady_clock::now();
    t_error_with_info outcome = phase(project, progress);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

// A run refused by the number checks: no phase runs and the stop flag is up again.
t_error_with_info refuse(t_project& p, const t_error_with_info& outcome)
{
    p.last_result = outcome;
    p.stop = true;
    return p.last_result;
}

} // namespace

t_error_with_info run_optimization_with(t_project& p, const t_run_phases& phases, t_progress_function progress)
{
    p.stop = false;
    // An apply to the stock before this run can no longer be undone.
    p.parts_backup.clear();
    p.stock_backup.clear();
    p.clear_results();

    t_error_with_info sheet_outcome;
    t_error_with_info linear_outcome;
    t_error_with_info free_shape_outcome;
    double decimal_value = 0.0;
    t_mixed_number fraction_value;
    p.find_first_non_integral(decimal_value);
    p.find_first_fraction(fraction_value);
    if (p.first_fraction_index != k_location_none && p.first_decimal_index != k_location_none) {
        sheet_outcome.code = k_result_mixed_units;
        sheet_outcome.decimal_value = decimal_value;
        sheet_outcome.values[0] = fraction_value;
        sheet_outcome.detail_index = p.first_decimal_index;
        sheet_outcome.second_index = p.first_fraction_index;
        return refuse(p, sheet_outcome);
    }
    t_mixed_number unrounded;
    std::int32_t unrounded_index = k_location_none;
    if (!p.check_fraction_rounding(p.technical_parameters.round_to_fractional_power_of_2_index + 1, unrounded,
                                   unrounded_index)) {
        sheet_outcome.code = k_result_fraction_not_rounded;
        sheet_outcome.values[0] = unrounded;
        sheet_outcome.detail_index = unrounded_index;
        return refuse(p, sheet_outcome);
    }

    const std::int32_t demand = p.parts.total_enabled_quantity();
    if (demand > k_max_pieces_per_run) {
        sheet_outcome.code = k_result_scale_failed;
        sheet_outcome.values[0] = t_mixed_number::from_double(demand);
        return refuse(p, sheet_outcome);
    }
    p.placed_2d = 0;
    p.placed_1d = 0;
    p.placed_free_shape = 0;

    // The sheet phase always runs: the stop flag has just been lowered.
    sheet_outcome = timed_phase(phases.sheet, p, progress, p.time_2d);
    p.summary_2d.seconds = p.time_2d;
    if (!p.stop) {
        linear_outcome = timed_phase(phases.linear, p, progress, p.time_1d);
        p.summary_1d.seconds = p.time_1d;
    }
    if (!p.stop) {
        free_shape_outcome = timed_phase(phases.free_shape, p, progress, p.time_free_shape);
        p.summary_any.seconds = p.time_free_shape;
    }
    p.stop = true;

    p.last_result.reset();
    if (sheet_outcome.code != k_result_ok)
        p.last_result = sheet_outcome;
    else if (free_shape_outcome.code != k_result_ok)
        p.last_result = free_shape_outcome;
    else if (linear_outcome.code != k_result_ok)
        p.last_result = linear_outcome;
    else if (static_cast<std::int64_t>(demand) >
             static_cast<std::int64_t>(p.placed_2d) + p.placed_1d + p.placed_free_shape)
        p.last_result.code = k_result_not_all_placed;
    return p.last_result;
}

t_error_with_info run_optimization(t_progress_function progress)
{
    if (g_project == nullptr) return {};
    return run_optimization_with(*g_project, t_run_phases{}, progress);
}
