#include "project/sheet_driver.h"
#include "project/engine_time.h"

#include "project/engine_units.h"

#include <algorithm>

bool material_goes_to_sheet_phase(const t_parts_table& parts, const t_stock_table& stock, const std::wstring& material)
{
    return !parts.material_needs_free_shape_engine(material) && !stock.material_needs_free_shape_engine(material);
}

bool is_sheet_group_part(const t_part_record& part, const std::wstring& material)
{
    return part.use_it && part.material == material && part.fits_sheet_engine();
}

bool is_sheet_group_stock(const t_stock_record& stock, const std::wstring& material)
{
    return stock.use_it && stock.material == material && stock.is_rectangle();
}

void set_sheet_engine_parameters(t_sheet_engine& engine, const t_rectangular_parameters& rectangular, double scale)
{
    if (!engine.control.is_idle()) return;
    t_sheet_engine_parameters& p = engine.context.parameters;
    p.random_seed = rectangular.random_seed;
    p.cutter_thickness = non_negative(to_engine_units(rectangular.cutter_thickness, scale));
    p.minimal_break_width = non_negative(to_engine_units(rectangular.minimal_break_width, scale));
    p.minimal_break_length_2d = non_negative(to_engine_units(rectangular.minimal_break_length_2d, scale));
    p.optimization_level = rectangular.optimization_level <= 0 ? 1 : rectangular.optimization_level;
    p.cut_all_strips_first = rectangular.cut_all_strips_first;
    const std::int32_t direction = rectangular.first_direction_multi_stages;
    p.first_direction_multi_stages = (direction >= 0 && direction <= 2) ? direction : 2;
    p.single_piece_strips = rectangular.single_piece_strips;
    if (rectangular.waste_type == 0 || rectangular.waste_type == 1) p.waste_type = rectangular.waste_type;
    p.only_pieces_of_the_same_size_in_a_strip = rectangular.only_pieces_of_the_same_size_in_a_strip ? 1 : 0;
    p.number_of_stages = rectangular.number_of_stages <= 0 ? 2 : rectangular.number_of_stages;
    p.size_tolerance = non_negative(to_engine_units(rectangular.size_tolerance, scale));
    p.maximal_cut_length = non_negative(to_engine_units(rectangular.maximal_cut_length, scale));
    p.minimal_useful_size = to_engine_units(rectangular.minimal_useful_size, scale);
    p.num_threads = std::max(rectangular.num_threads, 1);
}

void feed_sheet_engine(t_sheet_engine& engine, const t_parts_table& group_parts, std::int32_t piece_count,
                       const t_stock_table& group_stock, std::int32_t sheet_entry_count,
                       const t_rectangular_parameters& rectangular, double scale)
{
    if (piece_count <= 0 || sheet_entry_count <= 0 || group_parts.rows.empty() || !engine.control.is_idle()) return;
    // The first part decides for the whole group: with no rotation rule set, every part and sheet
    // keeps its grain; otherwise the rotation rules hold and the grain is ignored.
    const bool grain_mode = group_parts.rows.front().allow_rotation == 255;

    engine.set_part_count(piece_count);
    std::int32_t k = 0;
    for (const t_part_record& part : group_parts.rows) {
        t_mixed_number length = part.length;
        t_mixed_number width = part.width;
        if (rectangular.subtract_band_thickness_from_part_size) {
            length.subtract_assign(part.edge_band.left_thick);
            length.subtract_assign(part.edge_band.right_thick);
            width.subtract_assign(part.edge_band.top_thick);
            width.subtract_assign(part.edge_band.bottom_thick);
        }
        if (rectangular.add_grinding_thickness_to_part_size) {
            length.add_assign(part.grinding.left_thick);
            length.add_assign(part.grinding.right_thick);
            width.add_assign(part.grinding.top_thick);
            width.add_assign(part.grinding.bottom_thick);
        }
        const std::int32_t l = to_engine_units(length, scale);
        const std::int32_t w = to_engine_units(width, scale);
        for (std::int32_t u = 0; u < part.quantity && k < piece_count; ++u, ++k) {
            if (grain_mode) {
                if (static_cast<std::size_t>(k) >= engine.context.parts.size()) continue;
                t_sheet_engine_part& record = engine.context.parts[static_cast<std::size_t>(k)];
                record.length = l;
                record.width = w;
                record.tag = part.id;
                record.pre_rotated = 0;
                record.index = k;
                record.grain = part.grain;
            } else {
                engine.set_part(k, l, w, part.allow_rotation, part.id);
            }
        }
    }

    engine.set_sheet_count(sheet_entry_count);
    std::int32_t e = 0;
    for (const t_stock_record& row : group_stock.rows) {
        if (row.quantity <= 0) continue;
        const std::int32_t n = std::min(row.quantity, piece_count);
        t_mixed_number length = row.length;
        t_mixed_number width = row.width;
        const t_four_sides trim = row.trim.without_negatives();
        std::int32_t top = 0, left = 0, bottom = 0, right = 0;
        if (rectangular.trim_everything_from_beginning) {
            length.subtract_assign(trim.left_thick);
            length.subtract_assign(trim.right_thick);
            width.subtract_assign(trim.top_thick);
            width.subtract_assign(trim.bottom_thick);
        } else {
            top = to_engine_units(trim.top_thick, scale);
            left = to_engine_units(trim.left_thick, scale);
            bottom = to_engine_units(trim.bottom_thick, scale);
            right = to_engine_units(trim.right_thick, scale);
        }
        const std::int32_t l = to_engine_units(length, scale);
        const std::int32_t w = to_engine_units(width, scale);
        const std::uint8_t grain = grain_mode ? row.grain : 255;
        for (std::int32_t j = 0; j < n && e < sheet_entry_count; ++j, ++e)
            engine.set_sheet(e, l, w, top, left, bottom, right, row.id, row.priority, grain, row.price);
        if (e >= sheet_entry_count) break;
    }

    const std::int32_t strategy = rectangular.which_optimization_engine;
    if (strategy < 0 || strategy > 2) {
        engine.clear_input();
        return;
    }
    std::uint8_t& flag = strategy == 0   ? engine.context.run_strategy_0
                         : strategy == 1 ? engine.context.run_strategy_1
                                         : engine.context.run_strategy_2;
    flag = 1;
    engine.cursor_index = -1;
    const t_engine_callback progress = engine.progress;
    const t_engine_callback solution = engine.solution_handler;
    {
        const t_engine_time_scope timing;
        engine.optimize(progress, solution);
    }
    flag = 0;
}
