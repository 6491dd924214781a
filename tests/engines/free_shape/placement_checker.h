#pragma once

// A checker of free-shape results that trusts only plain geometry: every placed part lies inside its
// sheet and outside the sheet's holes, keeps the cutter's width to its neighbours (and, for cutter
// type 0, to the sheet's edges and holes), and lies inside another part only within a usable hole
// of it. Outlines are flattened into fine polylines; slow and simple on purpose.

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
    t_checked_ring outline;
    std::vector<t_checked_ring> usable_holes;
};

struct t_checked_sheet {
    int32_t sheet_index = 0;
    t_checked_ring outline;
    std::vector<t_checked_ring> holes;
    std::vector<t_checked_part> placed;
};

// What the solution callback copies out of the idle engine before the run releases it.
inline std::vector<t_checked_sheet> capture_result(const t_free_shape_engine& engine)
{
    std::vector<t_checked_sheet> sheets;
    for (const t_free_shape_result_sheet& result : engine.result.sheets) {
        t_checked_sheet sheet;
        sheet.sheet_index = result.sheet_index;
        const t_free_shape_sheet& input = engine.sheets[result.sheet_index];
        t_shape_outline outline;
        if (input.polygon)
            outline.polygon = std::make_unique<t_polygon>(*input.polygon);
        else
            outline.circle = std::make_unique<t_circle>(*input.circle);
        sheet.outline = checked_ring(outline);
        for (const t_engine_hole& hole : input.holes) sheet.holes.push_back(checked_ring(hole.outline));
        for (const t_free_shape_placed_part& placed : result.placed) {
            t_checked_part part;
            part.part_index = placed.part_index;
            t_shape_outline shape;
            if (placed.outline)
                shape.polygon = std::make_unique<t_polygon>(*placed.outline);
            else
                shape.circle = std::make_unique<t_circle>(*placed.circle);
            part.outline = checked_ring(shape);
            const t_free_shape_part& source = engine.parts[placed.part_index];
            for (size_t h = 0; h < placed.holes.size(); ++h)
                if (h < source.holes.size() && source.holes[h].usable != 0)
                    part.usable_holes.push_back(checked_ring(placed.holes[h].outline));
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
