#include "project/free_shape_result_sheets.h"

#include "project/row_lookup.h"
#include "project/statistics_tables.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

using t_edge_query = std::function<std::optional<t_edge_info>(std::int32_t k)>;

// Arc edges come with their centre and direction only: each runs from its corner to the next, its
// radius is the distance from the centre to its start. Then bounds and area.
void finish_polygon(t_polygon& polygon)
{
    polygon.update_arc_end_points();
    polygon.update_arc_geometry();
    polygon.update_bounds();
    const double signed_area = polygon.signed_area();
    polygon.area = std::fabs(signed_area);
    if (signed_area < -1e-6) polygon.is_counter_clockwise = 0;
}

void finish_circle(t_circle& circle)
{
    circle.update_bounds();
    circle.area = circle.radius * 3.14159265358979323846 * circle.radius;
}

t_polygon read_polygon(std::int32_t count, const t_edge_query& edge_at)
{
    t_polygon polygon(count);
    for (std::int32_t k = 0; k < polygon.vertex_count(); ++k) {
        const std::optional<t_edge_info> edge = edge_at(k);
        if (!edge) continue;
        polygon.vertices[static_cast<std::size_t>(k)].x = edge->x;
        polygon.vertices[static_cast<std::size_t>(k)].y = edge->y;
        polygon.vertices[static_cast<std::size_t>(k)].tag = k;
        t_vertex_arc& arc = polygon.arcs[static_cast<std::size_t>(k)];
        arc.is_arc = edge->is_arc;
        arc.centre_x = edge->centre_x;
        arc.centre_y = edge->centre_y;
        arc.direction = edge->direction;
        arc.tag = k;
    }
    finish_polygon(polygon);
    return polygon;
}

t_shape_outline circle_outline(double centre_x, double centre_y, double radius)
{
    t_shape_outline outline;
    outline.circle = std::make_unique<t_circle>();
    outline.circle->centre_x = centre_x;
    outline.circle->centre_y = centre_y;
    outline.circle->radius = radius;
    finish_circle(*outline.circle);
    return outline;
}

t_shape_outline polygon_outline(std::int32_t count, const t_edge_query& edge_at)
{
    t_shape_outline outline;
    outline.polygon = std::make_unique<t_polygon>(read_polygon(count, edge_at));
    return outline;
}

t_engine_hole read_hole(const t_hole_info& info, const t_edge_query& edge_at)
{
    t_engine_hole hole;
    hole.index = info.index;
    hole.outline = info.is_circle ? circle_outline(info.centre_x, info.centre_y, info.radius)
                                  : polygon_outline(info.vertex_count, edge_at);
    return hole;
}

double stock_price_at(const t_stock_table& stock, std::int32_t id)
{
    const t_stock_record* row = row_of(stock.rows, id);
    return row ? row->price : 0.0;
}

void read_piece(const t_free_shape_engine& engine, std::int32_t s, std::int32_t j, const t_parts_table& parts,
                double unit_price, const t_technical_parameters& technical, double sheet_net_area,
                t_any_placed_piece& piece)
{
    const std::optional<t_placed_part_info> info = engine.get_placed_part(s, j);
    if (!info) return;
    piece.rotation_angle = info->angle;
    piece.placement_flag = info->mirrored;
    piece.placement_x = info->x;
    piece.placement_y = info->y;
    piece.engine_part_index = info->part_id;
    piece.part_index = info->part_id;
    if (const t_part_record* part = copy_part_labels(parts.rows, piece.part_index, piece))
        piece.rotation_step = part->rotation_step;
    if (info->kind == kind_circle)
        piece.outline = circle_outline(info->centre_x, info->centre_y, info->radius);
    else
        piece.outline = polygon_outline(info->vertex_count, [&](std::int32_t k) -> std::optional<t_edge_info> {
            const auto placed = engine.get_placed_vertex(s, j, k);
            if (!placed) return std::nullopt;
            return placed->edge;
        });

    for (std::int32_t h = 0; h < info->holes_count; ++h) {
        const std::optional<t_hole_info> hole_info = engine.get_placed_hole(s, j, h);
        if (!hole_info) continue;
        std::int32_t input_index = hole_info->index;
        t_engine_hole hole = read_hole(*hole_info, [&](std::int32_t k) -> std::optional<t_edge_info> {
            const auto placed = engine.get_placed_vertex_of_hole(s, j, h, k);
            if (!placed) return std::nullopt;
            if (placed->hole_index >= 0) input_index = placed->hole_index;
            return placed->edge;
        });
        hole.index = input_index;
        piece.holes.push_back(std::move(hole));
    }
    piece.update_areas();
    // Per sheet, a piece carries the share of the sheet's price that its own net area covers, so
    // the pieces of a sheet add up to the sheet's price.
    if (technical.price_per_what == 1)
        piece.price = piece.net_area * unit_price;
    else
        piece.price = safe_divide(unit_price, sheet_net_area) * piece.net_area;
}

} // namespace

void make_free_shape_sheet(const t_free_shape_engine& engine, std::int32_t s, const t_parts_table& parts,
                           const t_stock_table& stock, const t_technical_parameters& technical,
                           t_any_sheet_result& sheet)
{
    const std::optional<t_result_sheet_info> result = engine.get_result_sheet(s);
    if (!result) return;
    sheet.stock_index = result->stock_id;
    sheet.stock_price = stock_price_at(stock, result->stock_id);
    const std::int32_t input = result->sheet_index;
    const std::optional<t_sheet_info> info = engine.get_sheet(input);
    if (info) {
        sheet.engine_sheet_index = info->group_key;
        sheet.sheet_value = info->inset;
        sheet.sheet_area = info->net_area;
        if (info->kind == kind_circle)
            sheet.outline = circle_outline(info->centre_x, info->centre_y, info->radius);
        else
            sheet.outline = polygon_outline(info->vertex_count,
                                            [&](std::int32_t k) { return engine.get_sheet_vertex(input, k); });
        for (std::int32_t h = 0; h < info->holes_count; ++h) {
            const std::optional<t_hole_info> hole = engine.get_sheet_hole(input, h);
            if (!hole) continue;
            sheet.holes.push_back(
                read_hole(*hole, [&](std::int32_t k) { return engine.get_sheet_vertex_of_hole(input, h, k); }));
        }
    }
    sheet.pieces.resize(static_cast<std::size_t>(std::max(result->placed_count, 0)));
    for (std::int32_t j = 0; j < static_cast<std::int32_t>(sheet.pieces.size()); ++j)
        read_piece(engine, s, j, parts, sheet.stock_price, technical, sheet.sheet_area,
                   sheet.pieces[static_cast<std::size_t>(j)]);
    // The area the parts cover is what their outlines less their holes cover. The engine's own
    // figure is that after a search, but after the hand-over to the sheet engine it is the area of
    // the rectangles as that engine placed them: grown by the cutter, holes not taken off.
    sheet.used_area = 0.0;
    for (const t_any_placed_piece& piece : sheet.pieces) sheet.used_area += piece.net_area;
}

t_free_shape_run_counts collect_free_shape_sheets(const t_free_shape_engine& engine, t_list_of_sheets_any& sheets,
                                                  const t_parts_table& parts, const t_stock_table& stock,
                                                  const t_technical_parameters& technical)
{
    t_free_shape_run_counts counts;
    if (!engine.control.is_idle()) return counts;
    counts.layouts = engine.result_sheet_count();
    counts.placed = engine.result.placed_count;
    t_layout_index<t_any_sheet_result> listed(sheets, k_record_tolerance);
    for (std::int32_t s = 0; s < counts.layouts; ++s) {
        t_any_sheet_result sheet;
        make_free_shape_sheet(engine, s, parts, stock, technical, sheet);
        sheet.quantity = 1;
        const double price = sheet.stock_price;
        sheet.price = technical.price_per_what == 1 ? price * sheet.used_area
                                                    : safe_divide(price, sheet.sheet_area) * sheet.used_area;
        if (t_any_sheet_result* same = listed.find(sheet)) {
            same->quantity = saturating_add(same->quantity, 1);
            continue;
        }
        t_any_sheet_result& added = sheets.append(std::move(sheet));
        added.count_enclosing_holes(technical.true_shape.precision);
        listed.add(added);
    }
    return counts;
}
