#pragma once

// A checker of free-shape results that trusts only plain geometry and what the project receives.
// Every placed part is rebuilt from the outline the caller handed in, turned by the reported angle,
// mirrored when reported so and moved to the reported position; the rebuilt part must match the
// outline the engine hands out, use an angle of its part's table and mirror only where its part may.
// It must lie inside its sheet and outside the sheet's holes, keep the cutter's width to its
// neighbours (and, for cutter type 0, to the sheet's edges and holes), and lie inside another part
// only within a hole of it that accepts parts. Outlines are flattened into fine polylines; slow and
// simple on purpose.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engines/free_shape/free_shape_engine.h"
#include "outline_checker.h"

// An outline as the checks see it: a fine polyline, or an exact circle.
struct t_checked_ring {
    std::vector<t_point> points;  // for a circle, points on it (probes only)
    t_box box;
    bool is_circle = false;
    t_point centre;
    double radius = 0;
};

inline t_checked_ring checked_ring(const t_shape_outline& outline)
{
    t_checked_ring ring;
    if (outline.polygon) {
        ring.points = flatten(*outline.polygon, 256);
    } else {
        ring.is_circle = true;
        ring.centre = {outline.circle->centre_x, outline.circle->centre_y};
        ring.radius = outline.circle->radius;
        ring.points = flatten(*outline.circle, 64);
    }
    ring.box = {1e300, 1e300, -1e300, -1e300};
    for (const t_point& p : ring.points) {
        ring.box.min_x = std::min(ring.box.min_x, p.x);
        ring.box.min_y = std::min(ring.box.min_y, p.y);
        ring.box.max_x = std::max(ring.box.max_x, p.x);
        ring.box.max_y = std::max(ring.box.max_y, p.y);
    }
    if (ring.is_circle)
        ring.box = {ring.centre.x - ring.radius, ring.centre.y - ring.radius, ring.centre.x + ring.radius,
                    ring.centre.y + ring.radius};
    return ring;
}

inline double centre_distance(const t_checked_ring& circle, t_point p)
{
    return std::hypot(p.x - circle.centre.x, p.y - circle.centre.y);
}

inline bool ring_inside(const t_checked_ring& ring, t_point p)
{
    return ring.is_circle ? centre_distance(ring, p) < ring.radius : inside(ring.points, p);
}

inline double ring_distance_to(const t_checked_ring& ring, t_point p)
{
    return ring.is_circle ? std::fabs(centre_distance(ring, p) - ring.radius) : distance_to(ring.points, p);
}

inline double segment_distance(t_point a, t_point b, t_point p)
{
    double dx = b.x - a.x, dy = b.y - a.y;
    double length = dx * dx + dy * dy;
    double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// A proper crossing: each segment's ends lie clearly on both sides of the other (touching within
// tol does not count).
inline bool segments_cross(t_point a, t_point b, t_point c, t_point d, double tol)
{
    auto side = [](t_point p, t_point q, t_point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    double ab = std::hypot(b.x - a.x, b.y - a.y), cd = std::hypot(d.x - c.x, d.y - c.y);
    double e1 = tol * cd, e2 = tol * ab;
    double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > e1 && d2 < -e1) || (d1 < -e1 && d2 > e1)) && ((d3 > e2 && d4 < -e2) || (d3 < -e2 && d4 > e2));
}

// A polyline crosses a circle when it has corners clearly inside and clearly outside, or an edge
// between two outside corners cuts clearly into it.
inline bool polyline_crosses_circle(const t_checked_ring& poly, const t_checked_ring& circle, double tol)
{
    bool in = false, out = false;
    for (const t_point& p : poly.points) {
        double d = centre_distance(circle, p);
        in = in || d < circle.radius - tol;
        out = out || d > circle.radius + tol;
    }
    if (in && out) return true;
    if (in) return false;
    for (size_t i = 0, j = poly.points.size() - 1; i < poly.points.size(); j = i++)
        if (segment_distance(poly.points[j], poly.points[i], circle.centre) < circle.radius - tol) return true;
    return false;
}

inline bool rings_cross(const t_checked_ring& a, const t_checked_ring& b, double tol)
{
    if (a.is_circle && b.is_circle) {
        double d = std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y);
        return d > std::fabs(a.radius - b.radius) + tol && d < a.radius + b.radius - tol;
    }
    if (b.is_circle) return polyline_crosses_circle(a, b, tol);
    if (a.is_circle) return polyline_crosses_circle(b, a, tol);
    for (size_t i = 0, j = a.points.size() - 1; i < a.points.size(); j = i++)
        for (size_t k = 0, l = b.points.size() - 1; k < b.points.size(); l = k++)
            if (segments_cross(a.points[j], a.points[i], b.points[l], b.points[k], tol)) return true;
    return false;
}

// Smallest distance between the two outlines (which do not cross).
inline double ring_distance(const t_checked_ring& a, const t_checked_ring& b)
{
    if (a.is_circle && b.is_circle) {
        double d = std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y);
        return d >= a.radius + b.radius ? d - a.radius - b.radius : std::fabs(a.radius - b.radius) - d;
    }
    if (a.is_circle || b.is_circle) {
        const t_checked_ring& circle = a.is_circle ? a : b;
        const t_checked_ring& poly = a.is_circle ? b : a;
        double farthest = 0, nearest = 1e300;
        for (const t_point& p : poly.points) farthest = std::max(farthest, centre_distance(circle, p));
        for (size_t i = 0, j = poly.points.size() - 1; i < poly.points.size(); j = i++)
            nearest = std::min(nearest, segment_distance(poly.points[j], poly.points[i], circle.centre));
        return farthest <= circle.radius ? circle.radius - farthest : std::fabs(nearest - circle.radius);
    }
    double best = 1e300;
    for (const t_point& p : a.points) best = std::min(best, distance_to(b.points, p));
    for (const t_point& p : b.points) best = std::min(best, distance_to(a.points, p));
    return best;
}

inline bool boxes_apart(const t_box& a, const t_box& b, double gap)
{
    return a.max_x + gap < b.min_x || b.max_x + gap < a.min_x || a.max_y + gap < b.min_y || b.max_y + gap < a.min_y;
}

inline bool strictly_inside(const t_checked_ring& ring, t_point p, double tol)
{
    return ring_inside(ring, p) && ring_distance_to(ring, p) > tol;
}

// Corners, edge midpoints and a grid of points inside the ring: enough to see two rings that
// overlap without their edges crossing (equal shapes on top of each other).
inline std::vector<t_point> probe_points(const t_checked_ring& ring, double tol)
{
    std::vector<t_point> probes = ring.points;
    if (!ring.is_circle)
        for (size_t i = 0, j = ring.points.size() - 1; i < ring.points.size(); j = i++)
            probes.push_back({(ring.points[i].x + ring.points[j].x) / 2, (ring.points[i].y + ring.points[j].y) / 2});
    for (int gx = 1; gx < 10; ++gx)
        for (int gy = 1; gy < 10; ++gy) {
            t_point p{ring.box.min_x + (ring.box.max_x - ring.box.min_x) * gx / 10,
                      ring.box.min_y + (ring.box.max_y - ring.box.min_y) * gy / 10};
            if (strictly_inside(ring, p, tol)) probes.push_back(p);
        }
    return probes;
}

inline bool rings_overlap(const t_checked_ring& a, const t_checked_ring& b, double tol)
{
    if (rings_cross(a, b, tol)) return true;
    for (const t_point& p : probe_points(a, tol))
        if (strictly_inside(b, p, tol)) return true;
    for (const t_point& p : probe_points(b, tol))
        if (strictly_inside(a, p, tol)) return true;
    return false;
}

// a lies within b: no crossing edges, no probe of a outside b beyond tol.
inline bool ring_within(const t_checked_ring& a, const t_checked_ring& b, double tol)
{
    if (rings_cross(a, b, tol)) return false;
    for (const t_point& p : probe_points(a, tol))
        if (!ring_inside(b, p) && ring_distance_to(b, p) > tol) return false;
    return true;
}

struct t_checked_part {
    int32_t part_index = 0;
    t_checked_ring outline;  // rebuilt from the input and the reported placement
    std::vector<t_checked_ring> usable_holes;
    // What the engine hands out for the same part, and the rebuilt holes beside its holes; empty
    // when a caller checks outlines it has only in one form.
    std::vector<t_checked_ring> delivered;
    std::vector<t_checked_ring> rebuilt;
    std::string fault;  // a reported angle or mirroring the part does not allow
};

struct t_checked_sheet {
    int32_t sheet_index = 0;
    t_checked_ring outline;
    std::vector<t_checked_ring> holes;
    std::vector<t_checked_part> placed;
};

// An outline as plain numbers, the way a caller hands it in and the project reads it back: corners,
// each with the edge that leaves it (straight, or an arc about a centre in a direction), or a circle.
struct t_plain_edge {
    t_point corner;
    bool is_arc = false;
    t_point centre;
    bool clockwise = false;
};

struct t_plain_outline {
    std::vector<t_plain_edge> edges;
    bool is_circle = false;
    t_point centre;
    double radius = 0;
};

inline t_plain_outline plain_outline(const t_shape_outline& outline)
{
    t_plain_outline plain;
    if (outline.circle) {
        plain.is_circle = true;
        plain.centre = {outline.circle->centre_x, outline.circle->centre_y};
        plain.radius = outline.circle->radius;
    } else if (outline.polygon) {
        const t_polygon& polygon = *outline.polygon;
        for (int32_t k = 0; k < polygon.vertex_count(); ++k) {
            const t_vertex_arc& arc = polygon.arcs[k];
            plain.edges.push_back({{polygon.vertices[k].x, polygon.vertices[k].y}, arc.is_arc == 1,
                                   {arc.centre_x, arc.centre_y}, arc.direction != 0});
        }
    }
    return plain;
}

inline t_plain_edge plain_edge(const t_edge_info& edge)
{
    return {{edge.x, edge.y}, edge.is_arc == 1, {edge.centre_x, edge.centre_y}, edge.direction != 0};
}

// Turned counter-clockwise by angle degrees about (0, 0), then mirrored x -> -x when mirrored, then
// moved by (x, y).
struct t_rigid_motion {
    double angle = 0;
    bool mirrored = false;
    double x = 0;
    double y = 0;

    t_point operator()(t_point p) const
    {
        const double r = angle * M_PI / 180;
        t_point q{p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
        if (mirrored) q.x = -q.x;
        return {q.x + x, q.y + y};
    }
    t_plain_outline operator()(const t_plain_outline& outline) const
    {
        t_plain_outline moved = outline;
        moved.centre = (*this)(outline.centre);
        for (t_plain_edge& edge : moved.edges) {
            edge.corner = (*this)(edge.corner);
            edge.centre = (*this)(edge.centre);
            edge.clockwise = edge.clockwise != mirrored;
        }
        return moved;
    }
};

// The points of a plain outline, each arc walked from its corner to the next about its centre.
inline t_checked_ring plain_ring(const t_plain_outline& outline, int32_t steps_per_arc = 256)
{
    t_checked_ring ring;
    if (outline.is_circle) {
        ring.is_circle = true;
        ring.centre = outline.centre;
        ring.radius = outline.radius;
        for (int32_t k = 0; k < 64; ++k) {
            const double t = 2 * M_PI * k / 64;
            ring.points.push_back({outline.centre.x + outline.radius * std::cos(t),
                                   outline.centre.y + outline.radius * std::sin(t)});
        }
        ring.box = {outline.centre.x - outline.radius, outline.centre.y - outline.radius,
                    outline.centre.x + outline.radius, outline.centre.y + outline.radius};
        return ring;
    }
    const size_t n = outline.edges.size();
    for (size_t k = 0; k < n; ++k) {
        const t_plain_edge& edge = outline.edges[k];
        ring.points.push_back(edge.corner);
        if (!edge.is_arc) continue;
        const t_point a = edge.corner, b = outline.edges[(k + 1) % n].corner, c = edge.centre;
        const double r = std::hypot(a.x - c.x, a.y - c.y);
        const double start = std::atan2(a.y - c.y, a.x - c.x);
        double sweep = std::atan2(b.y - c.y, b.x - c.x) - start;
        if (edge.clockwise)
            while (sweep >= 0) sweep -= 2 * M_PI;
        else
            while (sweep <= 0) sweep += 2 * M_PI;
        for (int32_t s = 1; s < steps_per_arc; ++s) {
            const double t = start + sweep * s / steps_per_arc;
            ring.points.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
        }
    }
    ring.box = {1e300, 1e300, -1e300, -1e300};
    for (const t_point& p : ring.points) {
        ring.box.min_x = std::min(ring.box.min_x, p.x);
        ring.box.min_y = std::min(ring.box.min_y, p.y);
        ring.box.max_x = std::max(ring.box.max_x, p.x);
        ring.box.max_y = std::max(ring.box.max_y, p.y);
    }
    return ring;
}

// The same outline within tol: equal circles, or the same points in the same cyclic order, read
// either way round and from any start.
inline bool same_ring(const t_checked_ring& a, const t_checked_ring& b, double tol)
{
    if (a.is_circle || b.is_circle)
        return a.is_circle && b.is_circle && std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y) <= tol &&
               std::fabs(a.radius - b.radius) <= tol;
    const size_t n = a.points.size();
    if (n == 0 || b.points.size() != n) return false;
    auto near = [tol](t_point p, t_point q) { return std::hypot(p.x - q.x, p.y - q.y) <= tol; };
    for (size_t start = 0; start < n; ++start) {
        if (!near(a.points[0], b.points[start])) continue;
        for (const int step : {1, -1}) {
            bool all = true;
            for (size_t k = 1; k < n && all; ++k)
                all = near(a.points[k], b.points[step == 1 ? (start + k) % n : (start + n - k) % n]);
            if (all) return true;
        }
    }
    return false;
}

// The parts and sheets as the caller handed them to the engine, taken before its run.
struct t_input_shape {
    t_plain_outline outline;
    std::vector<t_plain_outline> holes;
    std::vector<bool> hole_accepts_parts;
    // Parts: the rotations allowed, every multiple of a step, else the angles of the table.
    double rotation_step = 0;
    std::vector<double> angles;
    bool may_mirror = false;

    bool allows_angle(double angle) const
    {
        auto same = [angle](double a) {
            const double apart = std::fmod(std::fabs(a - angle), 360.0);
            return std::min(apart, 360.0 - apart) <= 1e-9;
        };
        if (rotation_step <= 1e-6) return std::any_of(angles.begin(), angles.end(), same);
        for (int32_t k = 0; k < max_angle_count; ++k)
            if (same(k * rotation_step)) return true;
        return false;
    }
};

struct t_checked_input {
    std::vector<t_input_shape> parts;
    std::vector<t_input_shape> sheets;
};

inline t_checked_input capture_input(const t_free_shape_engine& engine)
{
    t_checked_input input;
    for (const t_free_shape_part& part : engine.parts) {
        t_input_shape shape;
        t_shape_outline outline;
        if (part.polygon) outline.polygon = std::make_unique<t_polygon>(*part.polygon);
        if (part.circle) outline.circle = std::make_unique<t_circle>(*part.circle);
        shape.outline = plain_outline(outline);
        for (const t_engine_hole& hole : part.holes) {
            shape.holes.push_back(plain_outline(hole.outline));
            shape.hole_accepts_parts.push_back(hole.accepts_parts != 0);
        }
        const size_t angles = std::min(part.angles.size(), static_cast<size_t>(std::max(part.angle_count, 0)));
        shape.angles.assign(part.angles.begin(), part.angles.begin() + static_cast<std::ptrdiff_t>(angles));
        shape.rotation_step = part.rotation_step;
        shape.may_mirror = part.allow_mirror != 0;
        input.parts.push_back(std::move(shape));
    }
    for (const t_free_shape_sheet& sheet : engine.sheets) {
        t_input_shape shape;
        t_shape_outline outline;
        if (sheet.polygon) outline.polygon = std::make_unique<t_polygon>(*sheet.polygon);
        if (sheet.circle) outline.circle = std::make_unique<t_circle>(*sheet.circle);
        shape.outline = plain_outline(outline);
        for (const t_engine_hole& hole : sheet.holes) shape.holes.push_back(plain_outline(hole.outline));
        input.sheets.push_back(std::move(shape));
    }
    return input;
}

// What the solution callback reads through the engine's result accessors, as the project does:
// every placed part rebuilt from the input by its reported placement, beside the outline and holes
// the engine hands out for it.
inline std::vector<t_checked_sheet> capture_result(const t_free_shape_engine& engine, const t_checked_input& input)
{
    std::vector<t_checked_sheet> sheets;
    for (int32_t s = 0; s < engine.result_sheet_count(); ++s) {
        const std::optional<t_result_sheet_info> result = engine.get_result_sheet(s);
        if (!result || result->sheet_index < 0 || result->sheet_index >= static_cast<int32_t>(input.sheets.size()))
            continue;
        t_checked_sheet sheet;
        sheet.sheet_index = result->sheet_index;
        const t_input_shape& board = input.sheets[static_cast<size_t>(result->sheet_index)];
        sheet.outline = plain_ring(board.outline);
        for (const t_plain_outline& hole : board.holes) sheet.holes.push_back(plain_ring(hole));
        for (int32_t j = 0; j < result->placed_count; ++j) {
            const std::optional<t_placed_part_info> info = engine.get_placed_part(s, j);
            if (!info || info->part_row < 0 || info->part_row >= static_cast<int32_t>(input.parts.size())) continue;
            const t_input_shape& source = input.parts[static_cast<size_t>(info->part_row)];
            const t_rigid_motion motion{info->angle, info->mirrored != 0, info->x, info->y};
            t_checked_part part;
            part.part_index = info->part_row;
            part.outline = plain_ring(motion(source.outline));
            t_plain_outline delivered;
            if (info->kind == kind_circle) {
                delivered.is_circle = true;
                delivered.centre = {info->centre_x, info->centre_y};
                delivered.radius = info->radius;
            }
            for (int32_t k = 0; k < info->vertex_count; ++k)
                if (const auto vertex = engine.get_placed_vertex(s, j, k)) delivered.edges.push_back(plain_edge(vertex->edge));
            part.delivered.push_back(plain_ring(delivered));
            part.rebuilt.push_back(part.outline);
            for (size_t h = 0; h < source.holes.size(); ++h) {
                const t_checked_ring hole = plain_ring(motion(source.holes[h]));
                if (source.hole_accepts_parts[h]) part.usable_holes.push_back(hole);
                t_plain_outline handed;
                if (const auto info_h = engine.get_placed_hole(s, j, static_cast<int32_t>(h))) {
                    handed.is_circle = info_h->is_circle;
                    handed.centre = {info_h->centre_x, info_h->centre_y};
                    handed.radius = info_h->radius;
                    for (int32_t k = 0; k < info_h->vertex_count; ++k)
                        if (const auto v = engine.get_placed_vertex_of_hole(s, j, static_cast<int32_t>(h), k))
                            handed.edges.push_back(plain_edge(v->edge));
                }
                part.delivered.push_back(plain_ring(handed));
                part.rebuilt.push_back(hole);
            }
            if (!source.allows_angle(info->angle)) part.fault += " turned by " + std::to_string(info->angle) + ", not an allowed angle;";
            if (info->mirrored != 0 && !source.may_mirror) part.fault += " mirrored, which it may not be;";
            sheet.placed.push_back(std::move(part));
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

// Empty when the result is sound, else what is wrong. edge_gap is kept to sheet edges and holes,
// gap between parts; tol absorbs the rounding of the band raster.
inline std::string check_placements(const std::vector<t_checked_sheet>& sheets, double gap, double edge_gap, double tol)
{
    std::ostringstream faults;
    for (const t_checked_sheet& sheet : sheets) {
        for (size_t i = 0; i < sheet.placed.size(); ++i) {
            const t_checked_part& a = sheet.placed[i];
            std::string where = "sheet " + std::to_string(sheet.sheet_index) + " part " + std::to_string(a.part_index);
            if (!a.fault.empty()) faults << where << a.fault << "\n";
            for (size_t k = 0; k < a.delivered.size() && k < a.rebuilt.size(); ++k)
                if (!same_ring(a.rebuilt[k], a.delivered[k], tol))
                    faults << where << (k == 0 ? "" : " hole " + std::to_string(k - 1))
                           << " is not where its angle, mirroring and position put it\n";
            if (!ring_within(a.outline, sheet.outline, tol)) faults << where << " leaves its sheet\n";
            else if (ring_distance(a.outline, sheet.outline) < edge_gap - tol) faults << where << " is too near the sheet edge\n";
            for (const t_checked_ring& hole : sheet.holes) {
                if (boxes_apart(a.outline.box, hole.box, edge_gap)) continue;
                // A sheet hole may lie in a usable hole of the part: the cutter runs on the hole's side
                // of that edge, over waste either way.
                bool in_part_hole = false;
                for (const t_checked_ring& own : a.usable_holes) in_part_hole = in_part_hole || ring_within(hole, own, tol);
                if (in_part_hole) continue;
                if (rings_overlap(a.outline, hole, tol))
                    faults << where << " lies over a sheet hole\n";
                else if (ring_distance(a.outline, hole) < edge_gap - tol)
                    faults << where << " is too near a sheet hole\n";
            }
            for (size_t j = 0; j < sheet.placed.size(); ++j) {
                if (j == i) continue;
                const t_checked_part& b = sheet.placed[j];
                if (boxes_apart(a.outline.box, b.outline.box, gap)) continue;
                // a nested in a usable hole of b keeps the gap to that hole's edge
                bool nested = false;
                for (const t_checked_ring& hole : b.usable_holes) {
                    if (!ring_within(a.outline, hole, tol)) continue;
                    nested = true;
                    if (ring_distance(a.outline, hole) < gap - tol) faults << where << " is too near its host's hole\n";
                }
                if (nested) continue;
                if (j < i) continue;  // each pair once
                bool b_in_a = false;
                for (const t_checked_ring& hole : a.usable_holes) b_in_a = b_in_a || ring_within(b.outline, hole, tol);
                if (b_in_a) continue;
                if (rings_overlap(a.outline, b.outline, tol))
                    faults << where << " overlaps part " << b.part_index << "\n";
                else if (ring_distance(a.outline, b.outline) < gap - tol)
                    faults << where << " is nearer than the cutter to part " << b.part_index << "\n";
            }
        }
    }
    return faults.str();
}
