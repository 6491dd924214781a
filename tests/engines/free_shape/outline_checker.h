#pragma once

// Geometry the checks of the free-shape tests trust: outlines flattened into fine polylines,
// point containment by the even-odd rule and distances to an outline. Slow and simple on purpose.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/shape_geometry.h"

// A small generator of the tests' own, so that random shapes repeat.
struct t_test_random {
    uint32_t state;
    double uniform(double low, double high)
    {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * ((state >> 8) / 16777216.0);
    }
};

inline std::vector<t_point> flatten(const t_polygon& polygon, int32_t steps_per_arc = 64)
{
    std::vector<t_point> points;
    for (int32_t i = 0; i < polygon.vertex_count(); ++i) {
        t_point a = polygon.vertex_point(i);
        points.push_back(a);
        const t_vertex_arc& arc = polygon.arcs[i];
        if (arc.is_arc != 1) continue;
        double r = std::hypot(a.x - arc.centre_x, a.y - arc.centre_y);
        double start = std::atan2(a.y - arc.centre_y, a.x - arc.centre_x);
        double sweep = arc.sweep_angle * M_PI / 180 * (arc.is_clockwise() ? -1 : 1);
        for (int32_t k = 1; k < steps_per_arc; ++k) {
            double t = start + sweep * k / steps_per_arc;
            points.push_back({arc.centre_x + r * std::cos(t), arc.centre_y + r * std::sin(t)});
        }
    }
    return points;
}

inline std::vector<t_point> flatten(const t_circle& circle, int32_t steps = 256)
{
    std::vector<t_point> points;
    for (int32_t k = 0; k < steps; ++k) {
        double t = 2 * M_PI * k / steps;
        points.push_back({circle.centre_x + circle.radius * std::cos(t), circle.centre_y + circle.radius * std::sin(t)});
    }
    return points;
}

inline bool inside(const std::vector<t_point>& ring, t_point p)
{
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const t_point& a = ring[i];
        const t_point& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

inline double distance_to(const std::vector<t_point>& ring, t_point p)
{
    double best = 1e300;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        t_point a = ring[j], b = ring[i];
        double dx = b.x - a.x, dy = b.y - a.y;
        double length = dx * dx + dy * dy;
        double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return best;
}

// A star-shaped counter-clockwise polygon about (0, 0) whose edges are sometimes arcs given by a
// bulge, completed.
inline t_polygon random_star(t_test_random& random, int32_t corners, double arc_share, double max_bulge)
{
    t_polygon polygon(corners);
    for (int32_t i = 0; i < corners; ++i) {
        double angle = 2 * M_PI * (i + random.uniform(0.1, 0.9)) / corners;
        double r = random.uniform(3, 10);
        polygon.vertices[i] = {r * std::cos(angle), r * std::sin(angle), i};
        if (random.uniform(0, 1) < arc_share) polygon.arcs[i].bulge = random.uniform(-max_bulge, max_bulge);
    }
    polygon.complete_arcs();
    polygon.update_bounds();
    return polygon;
}
