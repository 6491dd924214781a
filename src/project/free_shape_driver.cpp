#include "project/free_shape_driver.h"
#include "project/group_rows.h"
#include "project/engine_time.h"

#include "model/record_helpers.h"
#include "project/free_shape_result_sheets.h"
#include "project/project.h"
#include "project/project_statistics.h"
#include "project/row_lookup.h"
#include "project/run_phases.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool has_main_outline(const std::unique_ptr<t_part_shape>& shape)
{
    return shape && !shape->main_shape.is_empty();
}

bool has_usable_outline(const std::unique_ptr<t_part_shape>& shape)
{
    return shape && shape->has_usable_outline();
}

// The holes that take material away; one that encloses no area is left out.
std::vector<const t_shape_outline*> holes_with_area(const t_part_shape& shape)
{
    std::vector<const t_shape_outline*> holes;
    for (const t_shape_outline& hole : shape.holes)
        if (outline_encloses_area(hole)) holes.push_back(&hole);
    return holes;
}

// Corners and arc edges of a polygon through the engine's setters for one outline; the tag of each
// corner is its position.
template <typename t_vertex_setter, typename t_arc_setter>
void feed_corners(const t_polygon& polygon, t_vertex_setter set_vertex, t_arc_setter set_arc)
{
    for (std::int32_t k = 0; k < polygon.vertex_count(); ++k) {
        const t_vertex& corner = polygon.vertices[static_cast<std::size_t>(k)];
        set_vertex(k, corner.x, corner.y);
        const t_vertex_arc& arc = polygon.arcs[static_cast<std::size_t>(k)];
        if (arc.is_arc) set_arc(k, arc.centre_x, arc.centre_y, arc.direction);
    }
}

// Corners (0, 0), (length, 0), (length, width), (0, width) of a plain rectangle.
template <typename t_vertex_setter>
void feed_rectangle(const t_mixed_number& length, const t_mixed_number& width, t_vertex_setter set_vertex)
{
    const double l = length.to_double();
    const double w = width.to_double();
    set_vertex(0, 0.0, 0.0);
    set_vertex(1, l, 0.0);
    set_vertex(2, l, w);
    set_vertex(3, 0.0, w);
}

// The part's rotation table without the angles that are no finite number; a table that had angles
// but keeps none leaves the part at its base angle.
std::vector<double> finite_angles(const std::vector<double>& table)
{
    std::vector<double> angles;
    for (const double angle : table)
        if (std::isfinite(angle)) angles.push_back(angle);
    if (angles.empty() && !table.empty()) angles.push_back(0.0);
    return angles;
}

void feed_part_row(t_free_shape_engine& engine, std::int32_t r, const t_part_record& part, std::uint8_t accepts_parts)
{
    const std::vector<double> angles = finite_angles(part.rotation_table);
    const auto angle_count = static_cast<std::int32_t>(angles.size());
    const auto head = [&](std::int32_t kind, std::int32_t corners, double cx, double cy, double radius,
                          std::int32_t holes) {
        if (angle_count != 0)
            engine.set_part_angles(r, kind, corners, cx, cy, radius, holes, angle_count, 0.0, 0.0, part.allow_mirror,
                                   part.id);
        else
            engine.set_part(r, kind, corners, cx, cy, radius, holes, part.rotation_step, 0.0, 0.0, part.allow_mirror,
                            part.id);
    };
    const auto vertex = [&](std::int32_t k, double x, double y) { engine.set_part_vertex(r, k, x, y, k); };
    const auto arc = [&](std::int32_t k, double cx, double cy, std::int32_t direction) {
        engine.set_part_arc(r, k, cx, cy, direction, k);
    };

    if (!part.shape) {
        head(kind_polygon, 4, 0.0, 0.0, 0.0, 0);
        feed_rectangle(part.length, part.width, vertex);
    } else {
        const t_shape_outline& main = part.shape->main_shape;
        const std::vector<const t_shape_outline*> kept = holes_with_area(*part.shape);
        const auto holes = static_cast<std::int32_t>(kept.size());
        if (main.polygon) {
            head(kind_polygon, main.polygon->vertex_count(), 0.0, 0.0, 0.0, holes);
            feed_corners(*main.polygon, vertex, arc);
        } else {
            head(kind_circle, 0, main.circle->centre_x, main.circle->centre_y, main.circle->radius, holes);
        }
        for (std::int32_t h = 0; h < holes; ++h) {
            const t_shape_outline& hole = *kept[static_cast<std::size_t>(h)];
            if (hole.polygon) {
                engine.set_part_hole(r, h, kind_polygon, hole.polygon->vertex_count(), 0.0, 0.0, 0.0, accepts_parts, h);
                feed_corners(
                    *hole.polygon, [&](std::int32_t k, double x, double y) { engine.set_part_vertex_of_hole(r, h, k, x, y, k); },
                    [&](std::int32_t k, double cx, double cy, std::int32_t direction) {
                        engine.set_part_arc_of_hole(r, h, k, cx, cy, direction, k);
                    });
            } else if (hole.circle) {
                engine.set_part_hole(r, h, kind_circle, 0, hole.circle->centre_x, hole.circle->centre_y,
                                     hole.circle->radius, accepts_parts, h);
            }
        }
    }
    for (std::int32_t k = 0; k < angle_count; ++k) engine.set_part_angle(r, k, angles[static_cast<std::size_t>(k)]);
}

void feed_sheet_row(t_free_shape_engine& engine, std::int32_t r, const t_stock_record& stock, std::int32_t position)
{
    const auto vertex = [&](std::int32_t k, double x, double y) { engine.set_sheet_vertex(r, k, x, y, k); };
    const auto arc = [&](std::int32_t k, double cx, double cy, std::int32_t direction) {
        engine.set_sheet_arc(r, k, cx, cy, direction, k);
    };
    if (!stock.shape) {
        engine.set_sheet(r, kind_polygon, 4, 0.0, 0.0, 0.0, 0, 0.0, stock.id);
        feed_rectangle(stock.length, stock.width, vertex);
        return;
    }
    const t_shape_outline& main = stock.shape->main_shape;
    const std::vector<const t_shape_outline*> kept = holes_with_area(*stock.shape);
    const auto holes = static_cast<std::int32_t>(kept.size());
    if (main.polygon) {
        engine.set_sheet(r, kind_polygon, main.polygon->vertex_count(), 0.0, 0.0, 0.0, holes, 0.0, stock.id);
        feed_corners(*main.polygon, vertex, arc);
    } else if (main.circle) {
        engine.set_sheet(r, kind_circle, 0, main.circle->centre_x, main.circle->centre_y, main.circle->radius, holes,
                         0.0, stock.id);
    }
    for (std::int32_t h = 0; h < holes; ++h) {
        const t_shape_outline& hole = *kept[static_cast<std::size_t>(h)];
        if (hole.polygon) {
            engine.set_sheet_hole(r, h, kind_polygon, hole.polygon->vertex_count(), 0.0, 0.0, 0.0, 0.0, position);
            feed_corners(
                *hole.polygon, [&](std::int32_t k, double x, double y) { engine.set_sheet_vertex_of_hole(r, h, k, x, y, k); },
                [&](std::int32_t k, double cx, double cy, std::int32_t direction) {
                    engine.set_sheet_arc_of_hole(r, h, k, cx, cy, direction, k);
                });
        } else if (hole.circle) {
            engine.set_sheet_hole(r, h, kind_circle, 0, hole.circle->centre_x, hole.circle->centre_y,
                                  hole.circle->radius, 0.0, position);
        }
    }
}

} // namespace

bool is_free_shape_group_part(const t_part_record& part, const std::wstring& material)
{
    if (!part.use_it || part.material != material || part.kind == k_kind_bar) return false;
    return has_main_outline(part.shape) || !is_exactly_zero(part.width);
}

bool is_free_shape_group_stock(const t_stock_record& stock, const std::wstring& material)
{
    if (!stock.use_it || stock.material != material || stock.kind == k_kind_bar) return false;
    return has_usable_outline(stock.shape) || stock.is_rectangle();
}

bool has_free_shape_outline(const t_part_record& part)
{
    return part.shape ? has_usable_outline(part.shape) : part.is_rectangle();
}

void set_free_shape_engine_parameters(t_free_shape_engine& engine, const t_true_shape_parameters& true_shape)
{
    if (!engine.control.is_idle()) return;
    t_free_shape_settings& s = engine.settings;
    s.precision = true_shape.precision > 1e-8 ? true_shape.precision : 1e-6;
    s.random_seed = true_shape.random_seed;
    s.num_threads = true_shape.num_threads;
    s.cutter_diameter = true_shape.cutter_diameter;
    if (true_shape.cutter_type == 0 || true_shape.cutter_type == 1) s.cutter_type = true_shape.cutter_type;
    s.optimization_level = true_shape.optimization_level <= 0 ? 1 : true_shape.optimization_level;
    s.starting_corner = true_shape.starting_corner <= 3 ? true_shape.starting_corner : 0;
    s.starting_direction = true_shape.starting_direction <= 1 ? true_shape.starting_direction : 0;
    s.resolution = true_shape.resolution > 0.0 ? true_shape.resolution : 1.0;
    s.rotation_center = 1;
}

std::int32_t feed_free_shape_engine(t_free_shape_engine& engine, const t_parts_table& group_parts,
                                    const t_stock_table& group_stock, const t_true_shape_parameters& true_shape)
{
    if (!engine.control.is_idle()) return 0;
    std::int32_t rows = 0;
    for (const t_part_record& part : group_parts.rows)
        if (has_free_shape_outline(part)) rows = add_quantity(rows, part.quantity);
    std::int32_t sheets = 0;
    for (const t_stock_record& row : group_stock.rows) sheets = add_quantity(sheets, std::min(row.quantity, rows));
    if (rows == 0 || sheets == 0) return 0;

    engine.set_part_count(rows);
    std::int32_t r = 0;
    for (const t_part_record& part : group_parts.rows) {
        if (!has_free_shape_outline(part)) continue;
        for (std::int32_t u = 0; u < part.quantity && r < rows; ++u, ++r)
            feed_part_row(engine, r, part, true_shape.allow_part_in_part);
    }
    engine.set_sheet_count(sheets);
    std::int32_t e = 0;
    for (std::size_t i = 0; i < group_stock.rows.size(); ++i) {
        const t_stock_record& row = group_stock.rows[i];
        const std::int32_t n = std::min(row.quantity, rows);
        for (std::int32_t j = 0; j < n && e < sheets; ++j, ++e)
            feed_sheet_row(engine, e, row, static_cast<std::int32_t>(i));
    }
    return rows;
}
