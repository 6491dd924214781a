// The linear phase over the whole project: one engine run per material and width.

#include "project/linear_driver.h"
#include "project/group_rows.h"
#include "project/engine_time.h"
#include "project/project.h"
#include "project/project_statistics.h"
#include "project/row_lookup.h"
#include "project/run_phases.h"
#include "project/scaling.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct t_linear_group_key {
    std::wstring material;
    double width = 0.0;

    bool operator==(const t_linear_group_key&) const = default;
};

// One material and width: the group's parts and stock, its scale, the engine run, and the
// material and labels of the bars it added.
void run_linear_group(t_project& p, const t_linear_group_key& key, t_error_with_info& result)
{
    t_parts_table group_parts;
    const std::int32_t demand = collect_group_parts(
        p.parts, [&](const t_part_record& part) { return is_linear_group_part(part, key.material, key.width); },
        group_parts);
    if (group_parts.rows.empty()) return;
    t_stock_table group_stock;
    const std::int32_t bar_bound = collect_group_stock(
        p.stock, [&](const t_stock_record& row) { return is_linear_group_stock(row, key.material, key.width); },
        demand, group_stock);
    if (group_stock.rows.empty()) {
        result.code = k_result_not_all_placed;
        return;
    }
    t_mixed_number offending;
    if (!find_group_scale(group_parts, group_stock, p.technical_parameters, k_scale_mode_linear, p.scale_1d,
                          p.scale_digits_1d, offending)) {
        result.code = k_result_scale_failed;
        result.values[0] = offending;
        return;
    }
    const std::size_t first_new = p.bars.count();
    set_linear_engine_parameters(*p.linear_engine, p.technical_parameters.linear, p.scale_1d);
    feed_linear_engine(*p.linear_engine, group_parts, demand, group_stock, bar_bound, p.technical_parameters,
                       p.scale_1d);
    p.placed_1d = add_quantity(p.placed_1d, p.run_placed_1d);
    for (std::size_t b = first_new; b < p.bars.count(); ++b) {
        t_bar_result& bar = p.bars[b];
        bar.material = key.material;
        for (t_bar_piece& piece : bar.pieces) {
            const t_part_record* part = row_of(p.parts.rows, piece.id);
            piece.label = part ? part->label : std::wstring();
        }
    }
    if (demand != 0 && demand != p.run_placed_1d && result.code == k_result_ok) result.code = k_result_not_all_placed;
}

void linear_solution_callback(void* user_data)
{
    const t_engine_time_scope conversion(-1.0);
    auto& p = *static_cast<t_project*>(user_data);
    t_linear_engine& engine = *p.linear_engine;
    p.run_placed_1d = engine.control.is_idle() ? engine.context.placed_piece_count : 0;
    p.run_layouts_1d = engine.control.is_idle() ? engine.bar_count() : 0;
    collect_result_bars(engine, p.bars, p.parts, p.stock, p.scale_1d, p.first_fraction_index,
                        p.technical_parameters);
}

} // namespace

t_error_with_info run_linear_phase(t_project& p, t_progress_function progress)
{
    t_error_with_info result;
    p.scale_1d = 1.0;
    p.scale_digits_1d = 0;
    p.progress = progress;
    p.placed_1d = 0;
    p.linear_engine->solution_handler = {linear_solution_callback, &p};

    // Any part row opens a key, enabled or not, linear or not; the group may turn out empty.
    std::vector<t_linear_group_key> opened;
    for (std::size_t i = 0; i < p.parts.rows.size(); ++i) {
        p.progress.call();
        if (p.stop) break;
        p.run_placed_1d = 0;
        t_linear_group_key key{p.parts.rows[i].material, p.parts.rows[i].width.to_double()};
        if (std::find(opened.begin(), opened.end(), key) != opened.end()) continue;
        opened.push_back(key);
        run_linear_group(p, opened.back(), result);
    }

    build_statistics_1d(p);
    total_statistics_1d(p);
    p.progress.call();
    return result;
}
