// The free-shape phase over the whole project: one engine run per material that needs the free-shape
// engine, then the statistics.

#include "project/engine_time.h"
#include "project/free_shape_driver.h"
#include "project/free_shape_result_sheets.h"
#include "project/group_rows.h"
#include "project/project.h"
#include "project/project_statistics.h"
#include "project/row_lookup.h"
#include "project/run_phases.h"

#include <algorithm>
#include <vector>

namespace {

// One material: its parts and stock, the engine run, and the label and material of the sheets the
// run added.
void run_free_shape_group(t_project& p, const std::wstring& material, t_free_shape_engine_run run,
                          t_error_with_info& result)
{
    t_parts_table group_parts;
    const std::int32_t demand = collect_group_parts(
        p.parts, [&](const t_part_record& part) { return is_free_shape_group_part(part, material); }, group_parts);
    if (group_parts.rows.empty()) return;
    t_stock_table group_stock;
    collect_group_stock(
        p.stock, [&](const t_stock_record& row) { return is_free_shape_group_stock(row, material); }, demand,
        group_stock);
    if (group_stock.rows.empty()) {
        result.code = k_result_not_all_placed;
        return;
    }
    const std::size_t first_new = p.sheets_any.count();
    t_free_shape_engine& engine = *p.free_shape_engine;
    set_free_shape_engine_parameters(engine, p.technical_parameters.true_shape);
    if (feed_free_shape_engine(engine, group_parts, group_stock, p.technical_parameters.true_shape) > 0) {
        const t_engine_time_scope timing;
        run(engine);
    }
    p.placed_free_shape = add_quantity(p.placed_free_shape, p.run_placed_free_shape);
    for (std::size_t s = first_new; s < p.sheets_any.count(); ++s) {
        t_any_sheet_result& sheet = p.sheets_any[s];
        const t_stock_record* row = row_of(p.stock.rows, sheet.stock_index);
        sheet.label = row ? row->label : std::wstring();
        sheet.material = material;
    }
    if (demand != 0 && demand != p.run_placed_free_shape && result.code == k_result_ok)
        result.code = k_result_not_all_placed;
}

void free_shape_solution_callback(void* user_data)
{
    const t_engine_time_scope conversion(-1.0);
    auto& p = *static_cast<t_project*>(user_data);
    const t_free_shape_run_counts counts =
        collect_free_shape_sheets(*p.free_shape_engine, p.sheets_any, p.parts, p.stock, p.technical_parameters);
    p.run_layouts_free_shape = counts.layouts;
    p.run_placed_free_shape = counts.placed;
}

} // namespace

void run_free_shape_engine(t_free_shape_engine& engine)
{
    engine.optimize(engine.progress, engine.solution, engine.after_prepass);
}

t_error_with_info run_free_shape_phase_with(t_project& p, t_progress_function progress, t_free_shape_engine_run run)
{
    t_error_with_info result;
    p.progress = progress;
    p.placed_free_shape = 0;
    p.free_shape_engine->solution = {free_shape_solution_callback, &p};

    // The tables do not change during the phase, so a material found not to need the engine is
    // remembered too rather than tested again at each of its rows.
    std::vector<std::wstring> handled;
    std::vector<std::wstring> not_free_shape;
    for (std::size_t i = 0; i < p.parts.rows.size(); ++i) {
        p.progress.call();
        if (p.stop) break;
        p.run_placed_free_shape = 0;
        const std::wstring& material = p.parts.rows[i].material;
        if (std::find(handled.begin(), handled.end(), material) != handled.end()) continue;
        if (std::find(not_free_shape.begin(), not_free_shape.end(), material) != not_free_shape.end()) continue;
        if (!p.parts.material_needs_free_shape_engine(material) && !p.stock.material_needs_free_shape_engine(material)) {
            not_free_shape.push_back(material);
            continue;
        }
        handled.push_back(material);
        run_free_shape_group(p, handled.back(), run, result);
    }

    build_statistics_any(p);
    p.progress.call();
    return result;
}

t_error_with_info run_free_shape_phase(t_project& p, t_progress_function progress)
{
    return run_free_shape_phase_with(p, progress, run_free_shape_engine);
}
