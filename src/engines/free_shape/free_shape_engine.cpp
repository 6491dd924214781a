#include "engines/free_shape/free_shape_engine.h"

#include <algorithm>
#include <cmath>

namespace {

bool in_range(int32_t i, size_t size)
{
    return i >= 0 && static_cast<size_t>(i) < size;
}

double positive_or(double value, double fallback)
{
    return value > 0 && std::isfinite(value) ? value : fallback;
}

t_polygon* hole_polygon(t_hole_list& holes, int32_t h)
{
    if (!in_range(h, holes.size())) return nullptr;
    return holes[h].outline.polygon.get();
}

void set_vertex(t_polygon* polygon, int32_t k, double x, double y, int32_t tag)
{
    if (polygon == nullptr || !in_range(k, polygon->vertices.size())) return;
    polygon->vertices[k] = {x, y, tag};
    polygon->arcs[k].is_arc = 0;
    polygon->arcs[k].bulge = 0;
}

void set_arc(t_polygon* polygon, int32_t k, double centre_x, double centre_y, int32_t direction, int32_t tag)
{
    if (polygon == nullptr || !in_range(k, polygon->arcs.size())) return;
    t_vertex_arc& arc = polygon->arcs[k];
    arc.is_arc = 1;
    arc.bulge = 0;
    arc.centre_x = centre_x;
    arc.centre_y = centre_y;
    arc.direction = direction != 0 ? 1 : 0;
    arc.tag = tag;
}

t_circle circle_at(double centre_x, double centre_y, double radius)
{
    t_circle circle;
    circle.centre_x = centre_x;
    circle.centre_y = centre_y;
    circle.radius = radius;
    return circle;
}

void set_hole(t_engine_hole& hole, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
              double radius, int32_t index)
{
    hole.outline.clear();
    if (kind == kind_circle)
        hole.outline.circle = std::make_unique<t_circle>(circle_at(centre_x, centre_y, radius));
    else if (kind == kind_polygon)
        hole.outline.polygon = std::make_unique<t_polygon>(std::max(vertex_count, 0));
    hole.index = index;
}

t_edge_info edge_info(const t_polygon& polygon, int32_t k)
{
    const t_vertex& v = polygon.vertices[k];
    const t_vertex_arc& arc = polygon.arcs[k];
    return {v.x, v.y, arc.is_arc, arc.centre_x, arc.centre_y, arc.direction};
}

std::optional<t_edge_info> polygon_edge(const t_polygon* polygon, int32_t k)
{
    if (polygon == nullptr || !in_range(k, polygon->vertices.size())) return std::nullopt;
    return edge_info(*polygon, k);
}

t_hole_info hole_info(const t_engine_hole& hole)
{
    t_hole_info info;
    info.index = hole.index;
    if (hole.outline.polygon) {
        info.vertex_count = hole.outline.polygon->vertex_count();
    } else if (hole.outline.circle) {
        info.is_circle = true;
        info.centre_x = hole.outline.circle->centre_x;
        info.centre_y = hole.outline.circle->centre_y;
        info.radius = hole.outline.circle->radius;
    }
    return info;
}

}  // namespace

t_free_shape_settings t_free_shape_settings::bounded() const
{
    t_free_shape_settings s = *this;
    s.optimization_level = std::clamp(optimization_level, 1, max_optimization_level);
    s.precision = positive_or(precision, 1e-6);
    s.arc_tolerance = positive_or(arc_tolerance, 0.1);
    s.cutter_diameter = positive_or(cutter_diameter, 0);
    s.resolution = positive_or(resolution, 1.0);
    s.starting_direction = starting_direction != 0 ? 1 : 0;
    s.num_threads = std::clamp(num_threads, 1, max_thread_count);
    return s;
}

// ---- input --------------------------------------------------------------------------------------

t_free_shape_part* t_free_shape_engine::writable_part(int32_t i)
{
    if (!control.is_idle() || !in_range(i, parts.size())) return nullptr;
    return &parts[i];
}

t_free_shape_sheet* t_free_shape_engine::writable_sheet(int32_t i)
{
    if (!control.is_idle() || !in_range(i, sheets.size())) return nullptr;
    return &sheets[i];
}

void t_free_shape_engine::set_part_count(int32_t n)
{
    if (!control.is_idle()) return;
    parts.clear();
    part_group.clear();
    if (n <= 0) return;
    parts.resize(n);
    part_group.assign(n, 0);
    for (int32_t i = 0; i < n; ++i) {
        parts[i].kind = kind_polygon;
        parts[i].index = i;
    }
}

void t_free_shape_engine::fill_angle_table(t_free_shape_part& part, double step) const
{
    part.angles.clear();
    if (std::fabs(step) <= settings.precision || step < 0 || !std::isfinite(step)) {
        part.angle_count = 1;
        part.angles = {0};
        return;
    }
    double count = std::trunc(360 / step);
    // A step finer than the table allows is coarsened so that the angles still go round.
    if (count > max_angle_count) {
        count = max_angle_count;
        step = 360.0 / max_angle_count;
    }
    part.angle_count = static_cast<int32_t>(count);
    for (int32_t k = 0; k <= part.angle_count; ++k) part.angles.push_back(k * step);
}

// The shared part of set_part and set_part_angles: the row cleared and filled with its outline and
// holes; make_angles builds the angle table of a part that can turn.
template <typename t_make_angles>
void t_free_shape_engine::fill_part(int32_t i, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
                                    double radius, int32_t hole_count, double rotation_centre_x,
                                    double rotation_centre_y, uint8_t allow_mirror, int32_t part_id,
                                    t_make_angles make_angles)
{
    t_free_shape_part* part = writable_part(i);
    if (part == nullptr || vertex_count < 0) return;
    part->clear();
    int32_t holes = std::max(hole_count, 0);
    if (kind == kind_polygon) {
        make_angles(*part);
        part->polygon.emplace(vertex_count);
        part->polygon_work.emplace(vertex_count);
    } else if (kind == kind_circle) {
        part->circle = circle_at(centre_x, centre_y, radius);
        part->circle_work = t_circle{};
        if (holes == 0) {
            // A circle without holes looks the same at every angle.
            part->angle_count = 1;
            part->angles = {0};
        } else {
            make_angles(*part);
        }
    }
    if (kind == kind_polygon || (kind == kind_circle && holes > 0)) {
        part->holes.resize(holes);
        part->holes_work.resize(holes);
    }
    part->input_angle_count = part->angle_count;
    part->allow_mirror = allow_mirror;
    part->part_id = part_id;
    part->index = i;
    part->kind = static_cast<uint8_t>(kind);
    part->rotation_center_x = rotation_centre_x;
    part->rotation_center_y = rotation_centre_y;
}

void t_free_shape_engine::set_part(int32_t i, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
                                   double radius, int32_t hole_count, double rotation_step, double rotation_centre_x,
                                   double rotation_centre_y, uint8_t allow_mirror, int32_t part_id)
{
    fill_part(i, kind, vertex_count, centre_x, centre_y, radius, hole_count, rotation_centre_x, rotation_centre_y,
              allow_mirror, part_id, [&](t_free_shape_part& part) { fill_angle_table(part, rotation_step); });
    if (t_free_shape_part* part = writable_part(i); part && vertex_count >= 0) part->rotation_step = rotation_step;
}

void t_free_shape_engine::set_part_angles(int32_t i, int32_t kind, int32_t vertex_count, double centre_x,
                                          double centre_y, double radius, int32_t hole_count, int32_t angle_count,
                                          double rotation_centre_x, double rotation_centre_y, uint8_t allow_mirror,
                                          int32_t part_id)
{
    int32_t count = std::clamp(angle_count, 1, max_angle_count);
    fill_part(i, kind, vertex_count, centre_x, centre_y, radius, hole_count, rotation_centre_x, rotation_centre_y,
              allow_mirror, part_id, [&](t_free_shape_part& part) {
                  part.angle_count = count;
                  part.angles.assign(count, 0);
              });
}

void t_free_shape_engine::set_part_vertex(int32_t i, int32_t k, double x, double y, int32_t tag)
{
    if (t_free_shape_part* part = writable_part(i); part && part->polygon) set_vertex(&*part->polygon, k, x, y, tag);
}

void t_free_shape_engine::set_part_arc(int32_t i, int32_t k, double centre_x, double centre_y, int32_t direction,
                                       int32_t tag)
{
    if (t_free_shape_part* part = writable_part(i); part && part->polygon)
        set_arc(&*part->polygon, k, centre_x, centre_y, direction, tag);
}

void t_free_shape_engine::set_part_angle(int32_t i, int32_t k, double angle)
{
    if (!in_range(i, parts.size())) return;
    t_free_shape_part& part = parts[i];
    if (k >= 0 && k < part.angle_count && in_range(k, part.angles.size())) part.angles[k] = angle;
}

void t_free_shape_engine::set_part_hole(int32_t i, int32_t h, int32_t kind, int32_t vertex_count, double centre_x,
                                        double centre_y, double radius, uint8_t accepts_parts, int32_t index)
{
    t_free_shape_part* part = writable_part(i);
    if (part == nullptr || !in_range(h, part->holes.size())) return;
    t_engine_hole& hole = part->holes[h];
    set_hole(hole, kind, vertex_count, centre_x, centre_y, radius, index);
    hole.accepts_parts = accepts_parts;
    hole.usable = accepts_parts;
}

void t_free_shape_engine::set_part_vertex_of_hole(int32_t i, int32_t h, int32_t k, double x, double y, int32_t tag)
{
    if (t_free_shape_part* part = writable_part(i)) set_vertex(hole_polygon(part->holes, h), k, x, y, tag);
}

void t_free_shape_engine::set_part_arc_of_hole(int32_t i, int32_t h, int32_t k, double centre_x, double centre_y,
                                               int32_t direction, int32_t tag)
{
    if (t_free_shape_part* part = writable_part(i))
        set_arc(hole_polygon(part->holes, h), k, centre_x, centre_y, direction, tag);
}

void t_free_shape_engine::set_sheet_count(int32_t n)
{
    if (!control.is_idle()) return;
    sheets.clear();
    sheet_group.clear();
    if (n <= 0) return;
    sheets.resize(n);
    sheet_group.assign(n, 0);
    for (int32_t i = 0; i < n; ++i) {
        sheets[i].kind = kind_polygon;
        sheets[i].index = i;
    }
}

void t_free_shape_engine::set_sheet(int32_t i, int32_t kind, int32_t vertex_count, double centre_x, double centre_y,
                                    double radius, int32_t hole_count, double inset, int32_t stock_id)
{
    t_free_shape_sheet* sheet = writable_sheet(i);
    if (sheet == nullptr || vertex_count < 0) return;
    sheet->clear();
    if (kind == kind_polygon) {
        sheet->polygon.emplace(vertex_count);
        sheet->polygon_work.emplace(vertex_count);
    } else if (kind == kind_circle) {
        sheet->circle = circle_at(centre_x, centre_y, radius);
        sheet->circle_work = t_circle{};
    }
    sheet->kind = static_cast<uint8_t>(kind);
    if (hole_count > 0) {
        sheet->holes.resize(hole_count);
        sheet->holes_work.resize(hole_count);
        sheet->holes_placed.resize(hole_count);
    }
    sheet->stock_id = stock_id;
    sheet->group_key = 0;
    sheet->index = i;
    sheet->inset = inset;
}

void t_free_shape_engine::set_sheet_vertex(int32_t i, int32_t k, double x, double y, int32_t tag)
{
    if (t_free_shape_sheet* sheet = writable_sheet(i); sheet && sheet->polygon)
        set_vertex(&*sheet->polygon, k, x, y, tag);
}

void t_free_shape_engine::set_sheet_arc(int32_t i, int32_t k, double centre_x, double centre_y, int32_t direction,
                                        int32_t tag)
{
    if (t_free_shape_sheet* sheet = writable_sheet(i); sheet && sheet->polygon)
        set_arc(&*sheet->polygon, k, centre_x, centre_y, direction, tag);
}

void t_free_shape_engine::set_sheet_hole(int32_t i, int32_t h, int32_t kind, int32_t vertex_count, double centre_x,
                                         double centre_y, double radius, double value, int32_t index)
{
    t_free_shape_sheet* sheet = writable_sheet(i);
    if (sheet == nullptr || !in_range(h, sheet->holes.size())) return;
    t_engine_hole& hole = sheet->holes[h];
    set_hole(hole, kind, vertex_count, centre_x, centre_y, radius, index);
    hole.value = value;
    hole.accepts_parts = 0;
}

void t_free_shape_engine::set_sheet_vertex_of_hole(int32_t i, int32_t h, int32_t k, double x, double y, int32_t tag)
{
    if (t_free_shape_sheet* sheet = writable_sheet(i)) set_vertex(hole_polygon(sheet->holes, h), k, x, y, tag);
}

void t_free_shape_engine::set_sheet_arc_of_hole(int32_t i, int32_t h, int32_t k, double centre_x, double centre_y,
                                                int32_t direction, int32_t tag)
{
    if (t_free_shape_sheet* sheet = writable_sheet(i))
        set_arc(hole_polygon(sheet->holes, h), k, centre_x, centre_y, direction, tag);
}

// ---- results ------------------------------------------------------------------------------------

const t_free_shape_result_sheet* t_free_shape_engine::result_sheet(int32_t s) const
{
    if (!control.is_idle() || !in_range(s, result.sheets.size())) return nullptr;
    return &result.sheets[s];
}

std::optional<t_placed_part_info> t_free_shape_engine::get_placed_part(int32_t s, int32_t j) const
{
    const t_free_shape_result_sheet* sheet = result_sheet(s);
    if (sheet == nullptr || !in_range(j, sheet->placed.size())) return std::nullopt;
    const t_free_shape_placed_part& placed = sheet->placed[j];
    if (!in_range(placed.part_index, parts.size())) return std::nullopt;
    const t_free_shape_part& part = parts[placed.part_index];
    t_placed_part_info info;
    info.kind = part.kind;
    if (placed.outline) {
        info.vertex_count = placed.outline->vertex_count();
    } else if (placed.circle) {
        info.centre_x = placed.circle->centre_x;
        info.centre_y = placed.circle->centre_y;
        info.radius = placed.circle->radius;
    }
    info.angle = placed.angle;
    info.mirrored = placed.mirrored;
    info.holes_count = part.holes_count();
    info.x = placed.x;
    info.y = placed.y;
    info.sheet_index = sheet->sheet_index;
    info.part_row = placed.part_index;
    info.stock_id = in_range(sheet->sheet_index, sheets.size()) ? sheets[sheet->sheet_index].stock_id : -1;
    info.part_id = part.part_id;
    return info;
}

std::optional<t_result_sheet_info> t_free_shape_engine::get_result_sheet(int32_t s) const
{
    const t_free_shape_result_sheet* sheet = result_sheet(s);
    if (sheet == nullptr) return std::nullopt;
    t_result_sheet_info info;
    info.sheet_index = sheet->sheet_index;
    if (in_range(sheet->sheet_index, sheets.size())) {
        info.stock_id = sheets[sheet->sheet_index].stock_id;
        info.kind = sheets[sheet->sheet_index].kind;
    }
    info.placed_count = sheet->count();
    info.placed_area = sheet->placed_area;
    return info;
}

std::optional<t_sheet_info> t_free_shape_engine::get_sheet(int32_t i) const
{
    if (!control.is_idle() || !in_range(i, sheets.size())) return std::nullopt;
    const t_free_shape_sheet& sheet = sheets[i];
    t_sheet_info info;
    info.kind = sheet.kind;
    info.group_key = sheet.group_key;
    info.holes_count = sheet.holes_count();
    info.inset = sheet.inset;
    info.net_area = sheet.net_area;
    if (sheet.kind == kind_circle && sheet.circle) {
        info.centre_x = sheet.circle->centre_x;
        info.centre_y = sheet.circle->centre_y;
        info.radius = sheet.circle->radius;
    } else if (sheet.polygon) {
        info.vertex_count = sheet.polygon->vertex_count();
    }
    return info;
}

std::optional<t_edge_info> t_free_shape_engine::get_sheet_vertex(int32_t i, int32_t k) const
{
    if (!control.is_idle() || !in_range(i, sheets.size()) || !sheets[i].polygon) return std::nullopt;
    return polygon_edge(&*sheets[i].polygon, k);
}

std::optional<t_hole_info> t_free_shape_engine::get_sheet_hole(int32_t i, int32_t h) const
{
    if (!control.is_idle() || !in_range(i, sheets.size()) || !in_range(h, sheets[i].holes.size())) return std::nullopt;
    return hole_info(sheets[i].holes[h]);
}

std::optional<t_edge_info> t_free_shape_engine::get_sheet_vertex_of_hole(int32_t i, int32_t h, int32_t k) const
{
    if (!control.is_idle() || !in_range(i, sheets.size()) || !in_range(h, sheets[i].holes.size())) return std::nullopt;
    return polygon_edge(sheets[i].holes[h].outline.polygon.get(), k);
}

std::optional<t_placed_edge_info> t_free_shape_engine::get_placed_vertex(int32_t s, int32_t j, int32_t k) const
{
    const t_free_shape_result_sheet* sheet = result_sheet(s);
    if (sheet == nullptr || !in_range(j, sheet->placed.size())) return std::nullopt;
    const t_free_shape_placed_part& placed = sheet->placed[j];
    std::optional<t_edge_info> edge = polygon_edge(placed.outline ? &*placed.outline : nullptr, k);
    if (!edge) return std::nullopt;
    return t_placed_edge_info{*edge, sheet->sheet_index, -1};
}

std::optional<t_hole_info> t_free_shape_engine::get_placed_hole(int32_t s, int32_t j, int32_t h) const
{
    const t_free_shape_result_sheet* sheet = result_sheet(s);
    if (sheet == nullptr || !in_range(j, sheet->placed.size())) return std::nullopt;
    const t_free_shape_placed_part& placed = sheet->placed[j];
    if (!in_range(h, placed.holes.size())) return std::nullopt;
    return hole_info(placed.holes[h]);
}

std::optional<t_placed_edge_info> t_free_shape_engine::get_placed_vertex_of_hole(int32_t s, int32_t j, int32_t h,
                                                                               int32_t k) const
{
    const t_free_shape_result_sheet* sheet = result_sheet(s);
    if (sheet == nullptr || !in_range(j, sheet->placed.size())) return std::nullopt;
    const t_free_shape_placed_part& placed = sheet->placed[j];
    if (!in_range(h, placed.holes.size())) return std::nullopt;
    std::optional<t_edge_info> edge = polygon_edge(placed.holes[h].outline.polygon.get(), k);
    if (!edge) return std::nullopt;
    int32_t hole_index = -1;
    if (in_range(placed.part_index, parts.size()) && in_range(h, parts[placed.part_index].holes.size()))
        hole_index = parts[placed.part_index].holes[h].index;
    return t_placed_edge_info{*edge, sheet->sheet_index, hole_index};
}

// ---- release ------------------------------------------------------------------------------------

void t_free_shape_engine::clear_run_data()
{
    sheet_run_last.clear();
    sheet_run_of_position.clear();
    parts.clear();
    part_group.clear();
    sheets.clear();
    sheet_group.clear();
    part_bands_plain.clear();
    part_bands.clear();
    sheet_bands.clear();
    result.clear();
}

void t_free_shape_engine::release_orders()
{
    sheet_order.clear();
    part_order.clear();
}

void t_free_shape_engine::destroy()
{
    clear_run_data();
    result.clear();
    work_grid.clear();
    release_orders();
}

bool t_free_shape_engine::poll_stopped()
{
    if (poll.function != nullptr)
        poll.call();
    else
        progress.call();
    return control.stop_requested();
}

void t_free_shape_engine::give_up()
{
    release_orders();
    clear_run_data();
}
