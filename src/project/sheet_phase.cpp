// The sheet phase over the whole project: one engine run per material, then the statistics and the
// edge bands the layouts consume.

#include "project/project.h"
#include "project/engine_time.h"
#include "project/group_rows.h"
#include "project/project_statistics.h"
#include "project/row_lookup.h"
#include "project/run_phases.h"
#include "project/scaling.h"
#include "project/sheet_driver.h"
#include "project/sheet_result_conversion.h"

#include <algorithm>
#include <vector>

namespace {

// One material: the group's parts and stock, its scale, the engine run, and the label, grain and
// material of the boards it added.
void run_sheet_group(t_project& p, const std::wstring& material, t_error_with_info& result)
{
    if (!material_goes_to_sheet_phase(p.parts, p.stock, material)) return;
    t_parts_table group_parts;
    const std::int32_t demand = collect_group_parts(
        p.parts, [&](const t_part_record& part) { return is_sheet_group_part(part, material); }, group_parts);
    if (group_parts.rows.empty()) return;
    t_stock_table group_stock;
    const std::int32_t sheet_bound = collect_group_stock(
        p.stock, [&](const t_stock_record& row) { return is_sheet_group_stock(row, material); }, demand,
        group_stock);
    if (group_stock.rows.empty()) {
        result.code = k_result_not_all_placed;
        return;
    }
    t_mixed_number offending;
    if (!find_group_scale(group_parts, group_stock, p.technical_parameters, k_scale_mode_sheet, p.scale_2d,
                          p.scale_digits_2d, offending)) {
        result.code = k_result_scale_failed;
        result.values[0] = offending;
        return;
    }
    const std::size_t first_new = p.sheets_2d.count();
    set_sheet_engine_parameters(*p.sheet_engine, p.technical_parameters.rectangular, p.scale_2d);
    feed_sheet_engine(*p.sheet_engine, group_parts, demand, group_stock, sheet_bound,
                      p.technical_parameters.rectangular, p.scale_2d);
    p.placed_2d = add_quantity(p.placed_2d, p.run_placed_2d);
    for (std::size_t s = first_new; s < p.sheets_2d.count(); ++s) {
        t_sheet_board& board = p.sheets_2d[s].board;
        if (const t_stock_record* row = row_of(p.stock.rows, board.id)) {
            board.label = row->label;
            board.grain = row->grain;
        }
        board.material = material;
    }
    if (demand != 0 && demand != p.run_placed_2d && result.code == k_result_ok) result.code = k_result_not_all_placed;
}

void rebuild_edge_band_usage(t_project& p)
{
    p.edge_band_usage_2d.clear();
    for (const auto& sheet : p.sheets_2d.items)
        for (const t_placed_piece& piece : sheet->pieces)
            p.edge_band_usage_2d.add_piece_edge_bands(piece.edge_band, piece.length, piece.width, sheet->quantity,
                                                      p.technical_parameters.rectangular.edge_band_tollerance);
}

// The sheet engine's solution function: every layout of the run it ends becomes a result sheet.
void collect_result_sheets(void* user_data)
{
    const t_engine_time_scope conversion(-1.0);
    auto& p = *static_cast<t_project*>(user_data);
    const t_sheet_scaling scaling{p.scale_2d, p.scale_digits_2d, p.first_fraction_index};
    const t_sheet_run_counts counts =
        convert_result_layouts(*p.sheet_engine, p.sheets_2d, p.parts, p.stock, scaling, p.technical_parameters);
    p.run_layouts_2d = counts.layouts;
    p.run_placed_2d = counts.placed;
}

} // namespace

t_error_with_info run_sheet_phase(t_project& p, t_progress_function progress)
{
    t_error_with_info result;
    p.scale_2d = 1.0;
    p.scale_digits_2d = 0;
    p.placed_2d = 0;
    p.progress = progress;
    p.sheet_engine->solution_handler = {collect_result_sheets, &p};

    // Any part row opens its material, whatever the row holds.
    std::vector<std::wstring> opened;
    for (std::size_t i = 0; i < p.parts.rows.size(); ++i) {
        p.progress.call();
        if (p.stop) break;
        p.run_placed_2d = 0;
        const std::wstring& material = p.parts.rows[i].material;
        if (std::find(opened.begin(), opened.end(), material) != opened.end()) continue;
        opened.push_back(material);
        run_sheet_group(p, opened.back(), result);
    }

    build_statistics_2d(p);
    rebuild_edge_band_usage(p);
    total_statistics_2d(p);
    p.progress.call();
    return result;
}
