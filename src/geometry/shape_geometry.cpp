#include "geometry/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double degrees_per_radian = 180.0 / pi;
constexpr double bulge_tolerance = 1e-6;

double distance(t_point a, t_point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

void widen(t_box& box, double x, double y)
{
    box.min_x = std::min(box.min_x, x);
    box.min_y = std::min(box.min_y, y);
    box.max_x = std::max(box.max_x, x);
    box.max_y = std::max(box.max_y, y);
}

// One step back into [0, 360) after a turn; angles already there stay.
double wrap_turned_angle(double angle)
{
    if (angle >= 360) return angle - 360;
    if (angle < -1e-6) return angle + 360;
    return angle;
}

}  // namespace

bool has_bulge(double bulge)
{
    return std::fabs(bulge) > bulge_tolerance;
}

double arc_point_angle(t_point point, t_point centre, double radius)
{
    if (radius == 0) return 0;
    double sy = (point.y - centre.y) / radius;
    double sx = (point.x - centre.x) / radius;
    auto snap = [](double v) {
        if (v >= 0.99999999999) return 1.0;
        if (v <= -0.99999999999) return -1.0;
        return v;
    };
    sy = snap(sy);
    sx = snap(sx);
    if (std::isnan(sx) || std::isnan(sy)) return 0;
    double a = std::asin(sy);
    double b = std::acos(sx);
    double angle;
    if (a >= 0)
        angle = b <= pi / 2 ? a : b;
    else
        angle = b <= pi / 2 ? a + 2 * pi : pi - a;
    return angle * degrees_per_radian;
}

t_point rotate_point(t_point point, t_point centre, double angle)
{
    double a = angle / degrees_per_radian;
    double c = std::cos(a);
    double s = std::sin(a);
    double dx = point.x - centre.x;
    double dy = point.y - centre.y;
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

double arc_sweep(double start_angle, double end_angle, bool clockwise)
{
    if (!clockwise) return end_angle > start_angle ? end_angle - start_angle : end_angle + 360 - start_angle;
    return start_angle > end_angle ? start_angle - end_angle : 360 - end_angle + start_angle;
}

// ---- t_vertex_arc --------------------------------------------------------------------------------

void t_vertex_arc::update_angles()
{
    t_point centre{centre_x, centre_y};
    start_angle = arc_point_angle({start_x, start_y}, centre, radius);
    end_angle = arc_point_angle({end_x, end_y}, centre, radius);
    sweep_angle = arc_sweep(start_angle, end_angle, is_clockwise());
}

void t_vertex_arc::from_bulge()
{
    if (is_arc == 1) {
        if (!has_bulge(bulge)) bulge = std::tan(sweep_angle / degrees_per_radian / 4);
        return;
    }
    t_point start{start_x, start_y};
    t_point end{end_x, end_y};
    double chord = distance(start, end);
    double half_angle = 2 * std::atan(bulge);
    radius = std::fabs((chord / 2) / std::sin(half_angle));
    double m = arc_point_angle(end, start, chord) / degrees_per_radian;
    m += bulge <= bulge_tolerance ? -pi / 2 : pi / 2;
    m -= half_angle;
    centre_x = start_x + radius * std::cos(m);
    centre_y = start_y + radius * std::sin(m);
    sweep_angle = 4 * std::atan(std::fabs(bulge)) * degrees_per_radian;
    direction = bulge < -bulge_tolerance ? 1 : 0;
    t_point centre{centre_x, centre_y};
    start_angle = arc_point_angle(start, centre, distance(start, centre));
    end_angle = arc_point_angle(end, centre, distance(end, centre));
    is_arc = 1;
}

t_box t_vertex_arc::extent(t_point p1, t_point p2) const
{
    t_box box{std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y)};
    double r = std::fabs(radius);
    double f = start_angle;
    double s = sweep_angle;
    bool to_max_x = false, to_max_y = false, to_min_x = false, to_min_y = false;
    if (!is_clockwise()) {
        // The arc runs from f to f + s; it passes each extreme point at most twice.
        auto passes = [&](double a) { return f <= a && f + s >= a; };
        to_max_y = passes(90) || passes(450);
        to_min_x = passes(180) || passes(540);
        to_min_y = passes(270) || passes(630);
        to_max_x = passes(360);
    } else {
        auto passes = [&](double a) { return f >= a && f - s <= a; };
        to_max_x = passes(0);
        to_max_y = passes(90);
        to_min_x = passes(180);
        to_min_y = passes(270);
        if (f >= 0) {
            to_min_y = to_min_y || f - s <= -90;
            to_min_x = to_min_x || f - s <= -180;
            to_max_y = to_max_y || f - s <= -270;
        }
    }
    if (to_max_x) box.max_x = std::max(box.max_x, centre_x + r);
    if (to_min_x) box.min_x = std::min(box.min_x, centre_x - r);
    if (to_max_y) box.max_y = std::max(box.max_y, centre_y + r);
    if (to_min_y) box.min_y = std::min(box.min_y, centre_y - r);
    return box;
}

// ---- t_polygon -----------------------------------------------------------------------------------

t_polygon::t_polygon(int32_t count)
{
    if (count > 0) {
        vertices.resize(count);
        arcs.resize(count);
    }
}

void t_polygon::clear()
{
    vertices.clear();
    arcs.clear();
    width = 0;
    height = 0;
    min_x = min_y = empty_min_bound;
    max_x = max_y = empty_max_bound;
}

void t_polygon::set_arc_end_points(int32_t i)
{
    t_vertex_arc& arc = arcs[i];
    const t_vertex& a = vertices[i];
    const t_vertex& b = vertices[next(i)];
    arc.start_x = a.x;
    arc.start_y = a.y;
    arc.end_x = b.x;
    arc.end_y = b.y;
}

void t_polygon::update_arc_end_points()
{
    for (int32_t i = 0; i < vertex_count(); ++i) set_arc_end_points(i);
}

void t_polygon::remove_corner(int32_t i)
{
    vertices.erase(vertices.begin() + i);
    arcs.erase(arcs.begin() + i);
}

void t_polygon::complete_arcs()
{
    for (int32_t i = 0; i < vertex_count(); ++i) {
        t_vertex_arc& arc = arcs[i];
        if (arc.is_arc != 1 && !has_bulge(arc.bulge)) continue;
        set_arc_end_points(i);
        if (arc.is_arc == 1) {
            arc.radius = distance({arc.centre_x, arc.centre_y}, vertex_point(i));
            arc.update_angles();
            if (!has_bulge(arc.bulge)) arc.bulge = std::tan(arc.sweep_angle / degrees_per_radian * 0.25);
        } else {
            arc.from_bulge();
        }
    }
}

void t_polygon::update_bounds()
{
    if (vertices.empty()) {
        min_x = min_y = max_x = max_y = 0;
        width = height = 0;
        return;
    }
    t_box box{empty_min_bound, empty_min_bound, empty_max_bound, empty_max_bound};
    for (const t_vertex& v : vertices) widen(box, v.x, v.y);
    for (int32_t i = 0; i < vertex_count(); ++i) {
        if (arcs[i].is_arc != 1) continue;
        t_box e = arcs[i].extent(vertex_point(i), vertex_point(next(i)));
        widen(box, e.min_x, e.min_y);
        widen(box, e.max_x, e.max_y);
    }
    min_x = box.min_x;
    min_y = box.min_y;
    max_x = box.max_x;
    max_y = box.max_y;
    width = max_x - min_x;
    height = max_y - min_y;
}

double t_polygon::signed_area() const
{
    double sum = 0;
    double segments = 0;
    for (int32_t i = 0; i < vertex_count(); ++i) {
        const t_vertex& a = vertices[i];
        const t_vertex& b = vertices[next(i)];
        sum += a.x * b.y - a.y * b.x;
        const t_vertex_arc& arc = arcs[i];
        if (arc.is_arc != 1) continue;
        double sweep = arc.sweep_angle / degrees_per_radian;
        double segment = arc.radius * arc.radius * (sweep - std::sin(sweep)) / 2;
        segments += arc.is_clockwise() ? -segment : segment;
    }
    return sum / 2 + segments;
}

void t_polygon::update_arc_geometry()
{
    for (int32_t i = 0; i < vertex_count(); ++i) {
        t_vertex_arc& arc = arcs[i];
        if (arc.is_arc != 1) continue;
        arc.radius = distance({arc.centre_x, arc.centre_y}, vertex_point(i));
        arc.update_angles();
    }
}

bool t_polygon::equals(const t_polygon& other, double tol) const
{
    int32_t n = vertex_count();
    if (n <= 0 || n != other.vertex_count() || std::fabs(area - other.area) > tol) return false;
    auto near = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
    int32_t shift = -1;
    for (int32_t k = 0; k < n; ++k) {
        if (near(vertices[0].x, other.vertices[k].x) && near(vertices[0].y, other.vertices[k].y)) {
            shift = k;
            break;
        }
    }
    if (shift < 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t j = (i + shift) % n;
        if (!near(vertices[i].x, other.vertices[j].x) || !near(vertices[i].y, other.vertices[j].y))
            return false;
        const t_vertex_arc& a = arcs[i];
        const t_vertex_arc& b = other.arcs[j];
        if (a.is_arc != b.is_arc) return false;
        if (a.is_arc == 1 && (!near(a.centre_x, b.centre_x) || !near(a.centre_y, b.centre_y))) return false;
    }
    return true;
}

void t_polygon::rotate(t_point centre, double angle)
{
    for (t_vertex& v : vertices) {
        t_point p = rotate_point({v.x, v.y}, centre, angle);
        v.x = p.x;
        v.y = p.y;
    }
    for (t_vertex_arc& arc : arcs) {
        if (arc.is_arc != 1) continue;
        t_point c = rotate_point({arc.centre_x, arc.centre_y}, centre, angle);
        arc.centre_x = c.x;
        arc.centre_y = c.y;
        arc.start_angle = wrap_turned_angle(arc.start_angle + angle);
        arc.end_angle = wrap_turned_angle(arc.end_angle + angle);
    }
    update_arc_end_points();
}

void t_polygon::translate(double dx, double dy)
{
    for (t_vertex& v : vertices) {
        v.x += dx;
        v.y += dy;
    }
    for (t_vertex_arc& arc : arcs) {
        arc.centre_x += dx;
        arc.centre_y += dy;
        arc.start_x += dx;
        arc.start_y += dy;
        arc.end_x += dx;
        arc.end_y += dy;
    }
    min_x += dx;
    max_x += dx;
    min_y += dy;
    max_y += dy;
}

void t_polygon::mirror_x()
{
    for (t_vertex& v : vertices) v.x = -v.x;
    auto mirror = [](double a) { return a <= 180 ? 180 - a : 540 - a; };
    for (t_vertex_arc& arc : arcs) {
        arc.start_x = -arc.start_x;
        arc.end_x = -arc.end_x;
        if (arc.is_arc != 1) continue;
        arc.direction = 1 - arc.direction;
        arc.centre_x = -arc.centre_x;
        arc.start_angle = mirror(arc.start_angle);
        arc.end_angle = mirror(arc.end_angle);
    }
}

void t_polygon::mirror_y()
{
    for (t_vertex& v : vertices) v.y = -v.y;
    for (t_vertex_arc& arc : arcs) {
        arc.start_y = -arc.start_y;
        arc.end_y = -arc.end_y;
        if (arc.is_arc != 1) continue;
        arc.direction = 1 - arc.direction;
        arc.centre_y = -arc.centre_y;
        arc.start_angle = 360 - arc.start_angle;
        arc.end_angle = 360 - arc.end_angle;
    }
}

bool t_polygon::is_clockwise(double tol) const
{
    double sum = 0;
    for (int32_t i = 0; i < vertex_count(); ++i) {
        const t_vertex& a = vertices[i];
        const t_vertex& b = vertices[next(i)];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum < 0 || std::fabs(sum) <= tol;
}

void t_polygon::make_counter_clockwise(double tol)
{
    int32_t n = vertex_count();
    if (n == 0 || !is_clockwise(tol)) return;
    // Each edge is walked the other way round, so the record of corner i describes what used to be
    // the edge from corner i - 1.
    std::vector<t_vertex_arc> moved = arcs;
    for (int32_t i = 0; i < n; ++i) {
        const t_vertex_arc& old = arcs[i == 0 ? n - 1 : i - 1];
        t_vertex_arc& arc = moved[i];
        arc.is_arc = old.is_arc;
        // An arc still given by its bulge alone turns the other way when walked backwards.
        arc.bulge = old.is_arc == 1 ? old.bulge : -old.bulge;
        if (old.is_arc != 1) continue;
        arc.centre_x = old.centre_x;
        arc.centre_y = old.centre_y;
        arc.radius = old.radius;
        arc.direction = 1 - old.direction;
        arc.start_x = old.end_x;
        arc.start_y = old.end_y;
        arc.end_x = old.start_x;
        arc.end_y = old.start_y;
        arc.start_angle = old.end_angle;
        arc.end_angle = old.start_angle;
        arc.sweep_angle = old.sweep_angle;
    }
    arcs = std::move(moved);
    std::reverse(vertices.begin(), vertices.end());
    std::reverse(arcs.begin(), arcs.end());
    is_counter_clockwise = 1;
}

bool t_polygon::is_rectangle(double tol) const
{
    if (vertex_count() != 4) return false;
    for (const t_vertex_arc& arc : arcs)
        if (arc.is_arc == 1 || has_bulge(arc.bulge)) return false;
    auto near = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
    const std::vector<t_vertex>& v = vertices;
    bool x_first = near(v[0].x, v[1].x) && near(v[1].y, v[2].y) && near(v[2].x, v[3].x) && near(v[3].y, v[0].y);
    bool y_first = near(v[0].y, v[1].y) && near(v[1].x, v[2].x) && near(v[2].y, v[3].y) && near(v[3].x, v[0].x);
    return x_first || y_first;
}

// ---- splitting at vertical tangents ----------------------------------------------------------------

namespace {

enum class t_side { left, on_line, right };

struct t_arc_split {
    t_side start_side;
    t_side end_side;
    bool clockwise;
    double start_y;
    double end_y;
    double start_x;
    double end_x;
};

t_side side_of(double x, double centre_x, double tol)
{
    if (std::fabs(x - centre_x) <= tol) return t_side::on_line;
    return x < centre_x ? t_side::left : t_side::right;
}

t_arc_split classify(const t_vertex_arc& arc, t_point start, t_point end, double tol)
{
    return {side_of(start.x, arc.centre_x, tol), side_of(end.x, arc.centre_x, tol), arc.is_clockwise(),
            start.y, end.y, start.x, end.x};
}

bool opposite_sides(const t_arc_split& s)
{
    return (s.start_side == t_side::left && s.end_side == t_side::right) ||
           (s.start_side == t_side::right && s.end_side == t_side::left);
}

// Both end points on one side and the arc goes round the far side of the circle.
bool takes_longer_way(const t_arc_split& s, double tol)
{
    if (s.start_side == t_side::on_line || s.start_side != s.end_side) return false;
    if (std::fabs(s.end_y - s.start_y) <= tol) return true;
    bool left = s.start_side == t_side::left;
    bool end_above = s.end_y > s.start_y;
    if (s.clockwise) return left ? !end_above : end_above;
    return left ? end_above : !end_above;
}

}  // namespace

int32_t t_polygon::count_split_vertices(double tol) const
{
    int32_t count = vertex_count();
    for (int32_t i = 0; i < vertex_count(); ++i) {
        if (arcs[i].is_arc != 1) continue;
        t_arc_split s = classify(arcs[i], vertex_point(i), vertex_point(next(i)), tol);
        if (opposite_sides(s))
            count += 1;
        else if (takes_longer_way(s, tol))
            count += 2;
    }
    return count;
}

void t_polygon::split_at_vertical_tangents(std::vector<t_point>& points, std::vector<t_vertex_arc>& pieces,
                                           double tol) const
{
    points.clear();
    pieces.clear();
    points.reserve(count_split_vertices(tol));
    pieces.reserve(points.capacity());
    for (int32_t i = 0; i < vertex_count(); ++i) {
        const t_vertex_arc& arc = arcs[i];
        t_point start = vertex_point(i);
        t_point end = vertex_point(next(i));
        if (arc.is_arc != 1) {
            t_vertex_arc straight;
            straight.tag = arc.tag;
            points.push_back(start);
            pieces.push_back(straight);
            continue;
        }
        t_point centre{arc.centre_x, arc.centre_y};
        double r = distance(centre, start);
        t_point top{centre.x, centre.y + r};
        t_point bottom{centre.x, centre.y - r};
        auto add_piece = [&](t_point from, t_point to) {
            t_vertex_arc piece;
            piece.is_arc = 1;
            piece.direction = arc.direction;
            piece.tag = arc.tag;
            piece.radius = r;
            piece.centre_x = centre.x;
            piece.centre_y = centre.y;
            piece.start_x = from.x;
            piece.start_y = from.y;
            piece.end_x = to.x;
            piece.end_y = to.y;
            points.push_back(from);
            pieces.push_back(piece);
        };
        t_arc_split s = classify(arc, start, end, tol);
        if (opposite_sides(s)) {
            bool via_top;
            if (std::fabs(start.x - end.x) <= tol)
                via_top = !s.clockwise;
            else if (s.clockwise)
                via_top = s.start_side == t_side::left;
            else
                via_top = s.start_side == t_side::right;
            t_point middle = via_top ? top : bottom;
            add_piece(start, middle);
            add_piece(middle, end);
            continue;
        }
        if (takes_longer_way(s, tol)) {
            bool right = s.start_side == t_side::right;
            bool start_below = start.y < end.y - tol;
            bool start_above = start.y > end.y + tol;
            const t_point* first = nullptr;
            const t_point* second = nullptr;
            if (s.clockwise && start_below && right) {
                first = &bottom;
                second = &top;
            } else if (s.clockwise && !right) {
                first = &top;
                second = &bottom;
            } else if (!s.clockwise && !start_above && !right) {
                first = &bottom;
                second = &top;
            } else if (!s.clockwise && start_above && right) {
                first = &top;
                second = &bottom;
            }
            if (first != nullptr) {
                add_piece(start, *first);
                add_piece(*first, *second);
                add_piece(*second, end);
                continue;
            }
        }
        add_piece(start, end);
    }
}

// ---- t_circle and t_shape_outline ------------------------------------------------------------------

void t_circle::update_bounds()
{
    min_x = centre_x - radius;
    max_x = centre_x + radius;
    min_y = centre_y - radius;
    max_y = centre_y + radius;
    width = max_x - min_x;
    height = max_y - min_y;
}

bool t_circle::equals(const t_circle& other, double tol) const
{
    return std::fabs(radius - other.radius) <= tol && std::fabs(centre_x - other.centre_x) <= tol &&
           std::fabs(centre_y - other.centre_y) <= tol;
}

t_shape_outline::t_shape_outline(const t_shape_outline& other)
{
    assign(other);
}

t_shape_outline& t_shape_outline::operator=(const t_shape_outline& other)
{
    assign(other);
    return *this;
}

void t_shape_outline::assign(const t_shape_outline& other)
{
    if (&other == this) return;
    clear();
    if (other.polygon)
        polygon = std::make_unique<t_polygon>(*other.polygon);
    else if (other.circle)
        circle = std::make_unique<t_circle>(*other.circle);
}

void t_shape_outline::clear()
{
    polygon.reset();
    circle.reset();
}

void t_shape_outline::update_area()
{
    if (polygon) {
        double signed_area = polygon->signed_area();
        polygon->area = std::fabs(signed_area);
        if (signed_area < -1e-6) polygon->is_counter_clockwise = 0;
    } else if (circle) {
        circle->area = pi * circle->radius * circle->radius;
    }
}

bool t_shape_outline::equals(const t_shape_outline& other, double tol) const
{
    if (polygon || other.polygon) return polygon && other.polygon && polygon->equals(*other.polygon, tol);
    if (circle || other.circle) return circle && other.circle && circle->equals(*other.circle, tol);
    return true;
}
