// Results back in the input frame: a search's placed outlines are turned back from the working
// frame; a hand-over's rectangle layouts become the same records directly.

#include <algorithm>
#include <cmath>

#include "engines/free_shape/free_shape_engine.h"
#include "engines/free_shape/prepared_outlines.h"
#include "engines/sheet/sheet_engine.h"

namespace {

template <typename t_point_step, typename t_polygon_step>
void transform_placed(t_free_shape_placed_part& placed, t_point_step on_point, t_polygon_step on_polygon)
{
    auto on_outline = [&](std::optional<t_polygon>* polygon, t_circle* circle) {
        if (polygon && *polygon) {
            on_polygon(**polygon);
            (*polygon)->update_bounds();
        } else if (circle) {
            t_point c = on_point({circle->centre_x, circle->centre_y});
            circle->centre_x = c.x;
            circle->centre_y = c.y;
            circle->update_bounds();
        }
    };
    on_outline(&placed.outline, placed.circle ? &*placed.circle : nullptr);
    for (t_engine_hole& hole : placed.holes) {
        if (hole.outline.polygon) {
            on_polygon(*hole.outline.polygon);
            hole.outline.polygon->update_bounds();
        } else if (hole.outline.circle) {
            t_circle& circle = *hole.outline.circle;
            t_point c = on_point({circle.centre_x, circle.centre_y});
            circle.centre_x = c.x;
            circle.centre_y = c.y;
            circle.update_bounds();
        }
    }
    t_point at = on_point({placed.x, placed.y});
    placed.x = at.x;
    placed.y = at.y;
}

// The lowest corner of the polygon's bounding box turned by angle degrees about (0, 0).
t_point lowest_turned_corner(const t_polygon& polygon, double angle)
{
    t_point lowest{1e300, 1e300};
    for (const t_point corner : {t_point{polygon.min_x, polygon.min_y}, t_point{polygon.max_x, polygon.min_y},
                                 t_point{polygon.max_x, polygon.max_y}, t_point{polygon.min_x, polygon.max_y}}) {
        const t_point turned = rotate_point(corner, {0, 0}, angle);
        lowest = {std::min(lowest.x, turned.x), std::min(lowest.y, turned.y)};
    }
    return lowest;
}

}  // namespace

void t_free_shape_placed_part::mirror_x()
{
    transform_placed(*this, [](t_point p) { return t_point{-p.x, p.y}; }, [](t_polygon& polygon) { polygon.mirror_x(); });
}

void t_free_shape_placed_part::mirror_y()
{
    transform_placed(*this, [](t_point p) { return t_point{p.x, -p.y}; }, [](t_polygon& polygon) { polygon.mirror_y(); });
}

void t_free_shape_placed_part::rotate(t_point centre, double angle)
{
    transform_placed(
        *this, [&](t_point p) { return rotate_point(p, centre, angle); },
        [&](t_polygon& polygon) { polygon.rotate(centre, angle); });
}

void t_free_shape_engine::orient_results()
{
    const uint8_t corner = run_settings.starting_corner;
    const bool along = run_settings.starting_direction != 0;
    for (t_free_shape_result_sheet& sheet : result.sheets) {
        for (t_free_shape_placed_part& placed : sheet.placed) {
            switch (corner) {
            case 0:
                if (along) {
                    placed.mirror_x();
                    placed.rotate({0, 0}, -90);
                }
                break;
            case 1:
                if (along)
                    placed.rotate({0, 0}, 90);
                else
                    placed.mirror_x();
                break;
            case 2:
                if (along) {
                    placed.mirror_y();
                    placed.rotate({0, 0}, -90);
                } else {
                    placed.rotate({0, 0}, -180);
                }
                break;
            case 3:
                if (along)
                    placed.rotate({0, 0}, -90);
                else
                    placed.mirror_y();
                break;
            default: break;
            }
        }
    }
}

void t_free_shape_engine::take_sheet_engine_solution(const t_sheet_engine& engine)
{
    const t_sheet_solution& solution = engine.solution();
    if (solution.layouts.empty()) return;
    // The sheet engine marks "none" with -1; this engine's maps use the sheet count.
    const int32_t none = sheet_count();
    result.part_sheet.assign(parts.size(), none);
    result.sheet_result.assign(sheets.size(), none);
    for (size_t e = 0; e < hand_over_parts.size() && e < solution.part_sheet.size(); ++e)
        if (solution.part_sheet[e] >= 0) result.part_sheet[hand_over_parts[e]] = solution.part_sheet[e];
    for (size_t k = 0; k < sheets.size() && k < solution.sheet_layout.size(); ++k)
        if (solution.sheet_layout[k] >= 0) result.sheet_result[k] = solution.sheet_layout[k];
    result.part_count = part_count();
    result.sheet_count = sheet_count();
    result.sheets.clear();
    result.placed_count = 0;
    result.placed_area = 0;
    for (const t_editor_layout_state& layout : solution.layouts) {
        t_free_shape_result_sheet sheet;
        convert_sheet_layout(sheet, layout);
        result.placed_count += sheet.count();
        result.placed_area += sheet.placed_area;
        result.sheets.push_back(std::move(sheet));
    }
}

void t_free_shape_engine::convert_sheet_layout(t_free_shape_result_sheet& out, const t_editor_layout_state& layout) const
{
    const double s = int_scale;
    const double g = run_settings.cutter_type == 0 ? cutter : 0;
    out.sheet_index = layout.sheet_index;
    out.placed.clear();
    // The sheet engine's rectangles are grown by the cutter and know nothing of part holes; the
    // placed area is what the parts themselves cover, as after this engine's own search.
    out.placed_area = 0;
    const int32_t count = std::min<int32_t>(layout.piece_count, static_cast<int32_t>(layout.pieces.size()));
    for (int32_t j = 0; j < count; ++j) {
        const t_sheet_engine_piece& piece = layout.pieces[j];
        if (piece.part < 0 || piece.part >= static_cast<int32_t>(hand_over_parts.size())) continue;
        const int32_t k = hand_over_parts[piece.part];
        const t_free_shape_part& part = parts[k];
        const t_polygon& input = *part.polygon;
        out.placed_area += part.net_area;
        t_free_shape_placed_part placed;
        placed.kind = kind_polygon;
        placed.part_index = k;
        placed.part_id = part.part_id;
        placed.angle_index = piece.rotated != 0 ? 1 : 0;
        // The angle comes from the piece itself (a square or a step of 270 has one distinct angle
        // only): the quarter turn the part allows.
        placed.angle = piece.rotated != 0 ? part.quarter_turn(run_settings.precision) : 0;
        const double x1 = piece.x1 / s, y1 = piece.y1 / s, x2 = piece.x2 / s, y2 = piece.y2 / s;
        t_polygon outline(4);
        outline.vertices[0] = {x1 + g, y1 + g, 0};
        outline.vertices[1] = {x2 - g, y1 + g, 1};
        outline.vertices[2] = {x2 - g, y2 - g, 2};
        outline.vertices[3] = {x1 + g, y2 - g, 3};
        outline.update_arc_end_points();
        outline.update_bounds();
        placed.outline = std::move(outline);
        // The position moves the input outline, turned by the angle about (0, 0), onto the
        // rectangle: its lowest corner to the rectangle's.
        const t_point lowest = lowest_turned_corner(input, placed.angle);
        placed.x = x1 + g - lowest.x;
        placed.y = y1 + g - lowest.y;
        for (const t_engine_hole& source : part.holes) {
            t_engine_hole hole;
            hole.index = source.index;
            hole.accepts_parts = source.accepts_parts;
            hole.usable = source.usable;
            hole.outline = source.outline;
            if (placed.angle != 0) rotate_outline(hole.outline, {0, 0}, placed.angle);
            translate_outline(hole.outline, placed.x, placed.y);
            update_outline_bounds(hole.outline);
            placed.holes.push_back(std::move(hole));
        }
        out.placed.push_back(std::move(placed));
    }
    if (out.sheet_index >= 0 && out.sheet_index < sheet_count() && sheets[out.sheet_index].polygon) {
        const t_polygon& sheet = *sheets[out.sheet_index].polygon;
        for (t_free_shape_placed_part& placed : out.placed) {
            placed.outline->translate(sheet.min_x, sheet.min_y);
            placed.outline->update_bounds();
            for (t_engine_hole& hole : placed.holes) {
                translate_outline(hole.outline, sheet.min_x, sheet.min_y);
                update_outline_bounds(hole.outline);
            }
            placed.x += sheet.min_x;
            placed.y += sheet.min_y;
        }
    }
}
