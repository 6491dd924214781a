#include "geometry/outline_offset.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double open_end = 1e200;

double radians(double degrees)
{
    return degrees * pi / 180;
}

double distance(t_point a, t_point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

t_point on_circle(t_point centre, double radius, double angle)
{
    return {centre.x + radius * std::cos(radians(angle)), centre.y + radius * std::sin(radians(angle))};
}

t_point arc_centre(const t_vertex_arc& arc)
{
    return {arc.centre_x, arc.centre_y};
}

// Points of the circle at height y, the left one first; none when the height misses it.
std::vector<t_point> circle_at_height(t_point centre, double radius, double y, double tol)
{
    double dy = y - centre.y;
    if (std::fabs(dy) > radius + tol) return {};
    double h = std::sqrt(std::max(0.0, radius * radius - dy * dy));
    return {{centre.x - h, y}, {centre.x + h, y}};
}

// Points where the line through p1 and p2 (not horizontal) meets the circle, the lower one first;
// none when the discriminant is not above min_discriminant.
std::vector<t_point> line_meets_circle(t_point p1, t_point p2, t_point centre, double radius, double min_discriminant)
{
    // x = e + cx + k y along the line.
    double k = (p2.x - p1.x) / (p2.y - p1.y);
    double e = p1.x - k * p1.y - centre.x;
    double a = k * k + 1;
    double b = 2 * (k * e - centre.y);
    double c = e * e + centre.y * centre.y - radius * radius;
    double discriminant = b * b - 4 * a * c;
    if (discriminant <= min_discriminant) return {};
    double root = std::sqrt(discriminant);
    double y_low = (-b - root) / (2 * a);
    double y_high = (-b + root) / (2 * a);
    return {{centre.x + e + k * y_low, y_low}, {centre.x + e + k * y_high, y_high}};
}

bool is_horizontal(t_point p1, t_point p2, double tol)
{
    return std::fabs(p1.y - p2.y) <= tol;
}

// Passes a comparison a <= b when the two lie within tol.
bool at_most(double a, double b, double tol)
{
    return a <= b + tol;
}

}  // namespace

bool t_vertex_arc::contains_angle(double from, double to, double angle, double tol) const
{
    if (!is_clockwise()) {
        if (from < to - tol) return angle >= from - tol && angle <= to + tol;
        // The range wraps through 0.
        if (angle >= from - tol && angle != 360) return true;
        return angle <= to + tol;
    }
    if (from > to + tol) return angle <= from + tol && angle >= to - tol;
    if (angle >= to - tol && angle <= 360 + tol) return true;
    return angle <= from + tol;
}

t_lowest_point lowest_point(const t_vertex_arc& arc, t_point start, t_point end, double tol)
{
    t_lowest_point answer{start, arc.start_angle, false};
    if (end.y < start.y - tol) answer.point.y = end.y;
    double f = arc.start_angle;
    double s = arc.sweep_angle;
    bool passes_bottom;
    if (!arc.is_clockwise())
        passes_bottom = (at_most(f, 270, tol) && at_most(270, f + s, tol)) ||
                        (at_most(f, 630, tol) && at_most(630, f + s, tol));
    else
        passes_bottom = (at_most(270, f, tol) && at_most(f - s, 270, tol)) ||
                        (at_most(0, f, tol) && at_most(f - s, -90, tol));
    t_point bottom{arc.centre_x, arc.centre_y - arc.radius};
    if (passes_bottom && bottom.y <= answer.point.y + tol) {
        answer.point = bottom;
        answer.angle = 270;
    }
    answer.level = std::fabs(answer.point.y - end.y) <= tol;
    return answer;
}

bool point_in_segment_box(t_point p, t_point p1, t_point p2, double tol)
{
    bool in_x = p.x >= std::min(p1.x, p2.x) - tol && p.x <= std::max(p1.x, p2.x) + tol;
    bool in_y = p.y >= std::min(p1.y, p2.y) - tol && p.y <= std::max(p1.y, p2.y) + tol;
    if (std::fabs(p1.y - p2.y) <= tol) return in_x;
    if (std::fabs(p1.x - p2.x) <= tol) return in_y;
    return in_x && in_y;
}

std::optional<t_edge_crossing> segment_intersection(t_point segment_start, t_point segment_end,
                                                    t_point edge_start, t_point edge_end, t_point current,
                                                    const t_vertex_arc& edge_arc, double tol)
{
    if (edge_arc.is_arc != 1) {
        double rx = segment_end.x - segment_start.x, ry = segment_end.y - segment_start.y;
        double sx = edge_end.x - edge_start.x, sy = edge_end.y - edge_start.y;
        double det = rx * sy - ry * sx;
        if (std::fabs(det) <= tol) return std::nullopt;
        double t = ((edge_start.x - segment_start.x) * sy - (edge_start.y - segment_start.y) * sx) / det;
        t_point p{segment_start.x + t * rx, segment_start.y + t * ry};
        if (!point_in_segment_box(p, segment_start, segment_end, tol) || !point_in_segment_box(p, edge_start, edge_end, tol))
            return std::nullopt;
        return t_edge_crossing{p, 0, 0};
    }
    t_point centre = arc_centre(edge_arc);
    std::vector<t_point> candidates;
    if (is_horizontal(segment_start, segment_end, tol)) {
        candidates = circle_at_height(centre, edge_arc.radius, segment_start.y, tol);
    } else {
        candidates = line_meets_circle(segment_start, segment_end, centre, edge_arc.radius, 0);
        std::reverse(candidates.begin(), candidates.end());  // the higher one first
    }
    std::optional<t_edge_crossing> best;
    double best_distance = 0;
    for (t_point p : candidates) {
        double angle = arc_point_angle(p, centre, edge_arc.radius);
        if (!edge_arc.contains_angle(edge_arc.start_angle, edge_arc.end_angle, angle, tol)) continue;
        if (!point_in_segment_box(p, segment_start, segment_end, tol)) continue;
        double d = distance(current, p);
        if (!best || d < best_distance) {
            best = t_edge_crossing{p, 0, angle};
            best_distance = d;
        }
    }
    return best;
}

std::optional<t_edge_crossing> arc_intersection(t_point edge_start, t_point edge_end, const t_vertex_arc& current_arc,
                                                double current_angle, const t_vertex_arc& edge_arc, double tol)
{
    t_point centre = arc_centre(current_arc);
    double radius = std::fabs(current_arc.radius);
    std::vector<t_point> candidates;
    bool edge_is_arc = edge_arc.is_arc == 1;
    if (!edge_is_arc) {
        if (is_horizontal(edge_start, edge_end, tol))
            candidates = circle_at_height(centre, radius, edge_start.y, tol);
        else
            candidates = line_meets_circle(edge_start, edge_end, centre, radius, tol);
    } else {
        t_point other = arc_centre(edge_arc);
        double other_radius = std::fabs(edge_arc.radius);
        double h = distance(centre, other);
        if (h <= tol || h > radius + other_radius + tol || h < std::fabs(radius - other_radius) - tol)
            return std::nullopt;
        double u = (radius * radius - other_radius * other_radius + h * h) / (2 * h);
        double w = std::sqrt(std::max(0.0, radius * radius - u * u));
        double dx = (other.x - centre.x) / h, dy = (other.y - centre.y) / h;
        t_point base{centre.x + u * dx, centre.y + u * dy};
        candidates = {{base.x + w * dy, base.y - w * dx}, {base.x - w * dy, base.y + w * dx}};
    }
    std::optional<t_edge_crossing> best;
    for (t_point p : candidates) {
        double angle = arc_point_angle(p, centre, radius);
        double edge_angle = 0;
        if (!current_arc.contains_angle(current_angle, current_arc.end_angle, angle, tol)) continue;
        if (edge_is_arc) {
            edge_angle = arc_point_angle(p, arc_centre(edge_arc), std::fabs(edge_arc.radius));
            if (!current_arc.contains_angle(current_arc.start_angle, current_arc.end_angle, angle, tol)) continue;
            if (!edge_arc.contains_angle(edge_arc.start_angle, edge_arc.end_angle, edge_angle, tol)) continue;
        } else if (!point_in_segment_box(p, edge_start, edge_end, tol)) {
            continue;
        }
        // A second point replaces the first only when the walk reaches it first.
        if (best && !current_arc.contains_angle(current_angle, best->angle_on_current, angle, tol)) continue;
        best = t_edge_crossing{p, angle, edge_angle};
    }
    return best;
}

// ---- removing degenerate edges ------------------------------------------------------------------

void t_polygon::remove_degenerate(double tol, double atol)
{
    for (int32_t i = 0; i < vertex_count();) {
        t_vertex_arc& arc = arcs[i];
        if (arc.is_arc == 1) {
            if (std::fabs(arc.start_angle - arc.end_angle) <= tol || std::fabs(arc.sweep_angle - 360) <= atol ||
                std::fabs(arc.sweep_angle) <= atol) {
                arc.is_arc = 0;
            } else if (std::fabs(arc.radius) <= tol) {
                remove_corner(i);
                continue;
            }
        }
        ++i;
    }
    for (int32_t j = 0; j < vertex_count();) {
        if (arcs[j].is_arc == 1) {
            arcs[j].radius = std::fabs(arcs[j].radius);
        } else if (distance(vertex_point(j), vertex_point(next(j))) <= tol) {
            remove_corner(j);
            continue;
        }
        ++j;
    }
    for (int32_t j = 0; vertex_count() >= 3 && j < vertex_count();) {
        int32_t j1 = next(j);
        int32_t j2 = next(j1);
        t_point a = vertex_point(j), b = vertex_point(j1), c = vertex_point(j2);
        double doubled_area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (arcs[j].is_arc != 1 && arcs[j1].is_arc != 1 && std::fabs(doubled_area) <= tol) {
            remove_corner(j1);
            continue;
        }
        ++j;
    }
}

// ---- offsetting ---------------------------------------------------------------------------------

namespace {

// Every edge shifted outwards by d, with an open arc about each corner joining consecutive shifted
// edges.
t_polygon shifted_edges(const t_polygon& work, double d, double tol, double atol)
{
    int32_t n = work.vertex_count();
    t_polygon raw(2 * n);
    for (int32_t i = 0; i < n; ++i) {
        const t_vertex_arc& edge = work.arcs[i];
        t_vertex_arc& shifted = raw.arcs[2 * i];
        t_point p0 = work.vertex_point(i);
        t_point p1 = work.vertex_point(work.next(i));
        t_point a, b;
        if (edge.is_arc != 1) {
            double length = distance(p0, p1);
            double t = std::atan2(p1.y - p0.y, p1.x - p0.x);
            double normal = t - pi / 2;
            if (normal < 0) normal += 2 * pi;
            a = {p0.x + d * std::cos(normal), p0.y + d * std::sin(normal)};
            b = {a.x + length * std::cos(t), a.y + length * std::sin(t)};
        } else {
            shifted = edge;
            shifted.tag = 0;
            double r = edge.is_clockwise() ? edge.radius - d : edge.radius + d;
            if (r < -tol) {
                // A concave arc smaller than the distance turns inside out about its centre.
                r = std::fabs(r);
                shifted.start_angle += 180;
                shifted.end_angle += 180;
                if (shifted.start_angle > 360) shifted.start_angle -= 360;
                if (shifted.end_angle > 360) shifted.end_angle -= 360;
            }
            shifted.radius = r;
            a = on_circle(arc_centre(shifted), r, shifted.start_angle);
            b = on_circle(arc_centre(shifted), r, shifted.end_angle);
        }
        raw.vertices[2 * i] = {a.x, a.y, 0};
        raw.vertices[2 * i + 1] = {b.x, b.y, 0};
        shifted.start_x = a.x;
        shifted.start_y = a.y;
        shifted.end_x = b.x;
        shifted.end_y = b.y;

        t_vertex_arc& joint = raw.arcs[2 * i + 1];
        joint.is_arc = 1;
        joint.radius = d;
        joint.centre_x = p1.x;
        joint.centre_y = p1.y;
        joint.start_x = b.x;
        joint.start_y = b.y;
        joint.end_x = open_end;
    }
    for (int32_t k = 0; k < raw.vertex_count(); ++k) {
        t_vertex_arc& arc = raw.arcs[k];
        if (arc.is_arc != 1 || std::fabs(arc.end_x - open_end) > tol) continue;
        t_point end = raw.vertex_point(raw.next(k));
        arc.end_x = end.x;
        arc.end_y = end.y;
        arc.update_angles();
    }
    raw.remove_degenerate(tol, atol);
    return raw;
}

struct t_walk_start {
    int32_t edge = 0;
    t_point point;
    double angle = 0;
};

// The lowest point of the outline; among equals the last one found.
t_walk_start lowest_start(const t_polygon& raw, double tol)
{
    t_walk_start start{0, raw.vertex_point(0), raw.arcs[0].start_angle};
    double lowest = start.point.y;
    for (int32_t i = 0; i < raw.vertex_count(); ++i) {
        t_point corner = raw.vertex_point(i);
        const t_vertex_arc& arc = raw.arcs[i];
        if (corner.y <= lowest + tol) {
            start = {i, corner, arc.start_angle};
            lowest = corner.y;
        }
        if (arc.is_arc != 1) continue;
        t_lowest_point low = lowest_point(arc, corner, raw.vertex_point(raw.next(i)), tol);
        if (low.level || low.point.y > lowest + tol) continue;
        start = {i, low.point, low.angle};
        lowest = low.point.y;
    }
    return start;
}

t_vertex_arc arc_from(const t_vertex_arc& edge, double start_angle)
{
    t_vertex_arc arc;
    arc.is_arc = edge.is_arc;
    if (edge.is_arc == 1) {
        arc.centre_x = edge.centre_x;
        arc.centre_y = edge.centre_y;
        arc.radius = edge.radius;
        arc.direction = edge.direction;
        arc.start_angle = start_angle;
    }
    return arc;
}

struct t_best_crossing {
    int32_t edge = -1;
    t_edge_crossing crossing;
    double reach = 0;  // distance or angle from the current point
};

// The nearest point ahead on edge k where another edge crosses it.
t_best_crossing nearest_crossing(const t_polygon& raw, int32_t k, int32_t previous, int32_t start_edge, t_point current,
                                 double current_angle, double tol)
{
    int32_t m = raw.vertex_count();
    const t_vertex_arc& edge = raw.arcs[k];
    t_point edge_end = raw.vertex_point(raw.next(k));
    bool on_arc = edge.is_arc == 1;
    t_best_crossing best;
    best.reach = on_arc ? edge.sweep_angle + 1 : distance(raw.vertex_point(k), edge_end) + 1;
    int32_t stop_before = (k + m - 1) % m;
    int32_t after_start = (start_edge + 1) % m;
    for (int32_t visited = 0, i = (k + 1) % m; i != stop_before; ++visited, i = (i + 1) % m) {
        if (visited > 0 && i == after_start) break;
        if (i == previous || i == k) continue;
        t_point a = raw.vertex_point(i);
        t_point b = raw.vertex_point(raw.next(i));
        if (!on_arc) {
            std::optional<t_edge_crossing> found = segment_intersection(current, edge_end, a, b, current, raw.arcs[i], tol);
            if (!found) continue;
            double reach = distance(current, found->point);
            if (reach <= tol || reach > best.reach + tol) continue;
            best = {i, *found, reach};
        } else {
            std::optional<t_edge_crossing> found = arc_intersection(a, b, edge, current_angle, raw.arcs[i], tol);
            if (!found) continue;
            double c = current_angle;
            double w = found->angle_on_current;
            double reach;
            if (!edge.is_clockwise())
                reach = w <= c + tol ? w + 360 - c : w - c;
            else
                reach = c > w + tol ? c - w : c + 360 - w;
            if (std::fabs(reach) <= tol || std::fabs(reach - 360) <= tol || reach < 0 || reach >= 360 ||
                reach > best.reach + tol)
                continue;
            best = {i, *found, reach};
        }
    }
    return best;
}

// Walks the shifted edges from the lowest point, jumping across every crossing so that the loops
// behind concave corners are left out. False when the walk does not come back within its bound.
bool walk_outline(const t_polygon& raw, double tol, t_polygon& result)
{
    int32_t m = raw.vertex_count();
    if (m == 0) return false;
    t_walk_start start = lowest_start(raw, tol);
    result = t_polygon();
    auto append = [&](t_point p, const t_vertex_arc& arc) {
        result.vertices.push_back({p.x, p.y, 0});
        result.arcs.push_back(arc);
    };
    append(start.point, arc_from(raw.arcs[start.edge], start.angle));
    int32_t k = start.edge;
    int32_t previous = start.edge;
    t_point current = start.point;
    double current_angle = start.angle;
    const int32_t max_corners = 2 * m + 1;
    do {
        if (result.vertex_count() >= max_corners) return false;
        t_best_crossing best = nearest_crossing(raw, k, previous, start.edge, current, current_angle, tol);
        t_vertex_arc& open = result.arcs.back();
        if (best.edge >= 0) {
            if (open.is_arc == 1) {
                open.end_angle = best.crossing.angle_on_current;
                open.sweep_angle = best.reach;
            }
            append(best.crossing.point, arc_from(raw.arcs[best.edge], best.crossing.angle_on_edge));
            previous = k;
            k = best.edge;
            current = best.crossing.point;
            current_angle = best.crossing.angle_on_edge;
        } else {
            if (open.is_arc == 1) {
                open.end_angle = raw.arcs[k].end_angle;
                open.sweep_angle = arc_sweep(open.start_angle, open.end_angle, open.is_clockwise());
            }
            int32_t following = raw.next(k);
            const t_vertex_arc& edge = raw.arcs[following];
            append(raw.vertex_point(following), arc_from(edge, edge.start_angle));
            previous = k;
            k = following;
            current = raw.vertex_point(following);
            if (edge.is_arc == 1) current_angle = edge.start_angle;
        }
    } while (k != start.edge);

    // The walk re-entered the start edge; an arc there closes onto the first edge.
    if (result.arcs.back().is_arc == 1 && result.vertex_count() > 1) {
        t_vertex_arc& first = result.arcs.front();
        result.vertices.front() = result.vertices.back();
        first.start_angle = result.arcs.back().start_angle;
        first.sweep_angle = arc_sweep(first.start_angle, first.end_angle, first.is_clockwise());
        result.vertices.pop_back();
        result.arcs.pop_back();
    }
    return true;
}

t_polygon grown_rectangle(const t_polygon& work, double d)
{
    t_polygon rectangle(4);
    rectangle.vertices[0] = {work.min_x - d, work.min_y - d, 0};
    rectangle.vertices[1] = {work.max_x + d, work.min_y - d, 0};
    rectangle.vertices[2] = {work.max_x + d, work.max_y + d, 0};
    rectangle.vertices[3] = {work.min_x - d, work.max_y + d, 0};
    rectangle.update_arc_end_points();
    rectangle.update_bounds();
    return rectangle;
}

}  // namespace

t_polygon t_polygon::offset_copy(double distance, double tol, double atol, t_polygon* raw_out) const
{
    t_polygon work = *this;
    work.remove_degenerate(tol, atol);
    work.update_bounds();
    t_polygon raw = shifted_edges(work, distance, tol, atol);
    t_polygon result;
    bool walked = work.vertex_count() > 0 && walk_outline(raw, tol, result);
    if (walked) {
        result.remove_degenerate(tol, atol);
        result.update_bounds();
        walked = !(2 * distance + work.width - tol > result.width || 2 * distance + work.height - tol > result.height);
    }
    if (!walked) {
        result = work.vertex_count() > 0 ? grown_rectangle(work, distance) : t_polygon();
    } else {
        result.update_arc_end_points();
        result.update_bounds();
    }
    if (raw_out != nullptr) *raw_out = std::move(raw);
    return result;
}

void t_polygon::offset(double distance, double tol, double atol)
{
    if (distance <= tol) return;
    t_polygon grown = offset_copy(distance, tol, atol);
    for (t_vertex_arc& arc : grown.arcs)
        if (arc.is_arc == 1) arc.sweep_angle = arc_sweep(arc.start_angle, arc.end_angle, arc.is_clockwise());
    vertices = std::move(grown.vertices);
    arcs = std::move(grown.arcs);
}
