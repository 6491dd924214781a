#include "model/part_shape.h"

#include "model/record_helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

bool record_outlines_equal(const t_shape_outline& a, const t_shape_outline& b, double tolerance)
{
    if (a.is_empty() || b.is_empty()) return false;
    return a.equals(b, tolerance);
}

bool t_part_shape::equals(const t_part_shape& other) const
{
    if (!record_outlines_equal(main_shape, other.main_shape, k_record_tolerance)) return false;
    if (holes.size() != other.holes.size()) return false;
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (!record_outlines_equal(holes[i], other.holes[i], k_record_tolerance)) return false;
    return true;
}

bool t_part_shape::is_axis_parallel_rectangle() const
{
    const t_polygon* polygon = main_shape.polygon.get();
    if (polygon == nullptr || polygon->vertex_count() != 4 || !holes.empty()) return false;
    return polygon->is_rectangle(k_record_tolerance) && has_usable_outline();
}

namespace {

std::size_t distinct_corner_count(const t_polygon& polygon)
{
    std::vector<t_vertex> distinct;
    for (const t_vertex& corner : polygon.vertices) {
        const auto same = [&](const t_vertex& seen) {
            return within(seen.x, corner.x) && within(seen.y, corner.y);
        };
        if (std::none_of(distinct.begin(), distinct.end(), same)) distinct.push_back(corner);
        if (distinct.size() >= 3) break;
    }
    return distinct.size();
}

// The area the corners and arcs enclose, measured on a copy whose arcs are completed from their
// centres as the free-shape engine completes them.
double enclosed_area(const t_polygon& polygon)
{
    t_polygon measured = polygon;
    measured.update_arc_end_points();
    measured.update_arc_geometry();
    return std::fabs(measured.signed_area());
}

// Whether every arc given by its centre ends on the circle through its start corner (to a thousandth
// of its radius, which rounded coordinates keep). The engine takes the radius from the start corner;
// an end corner off that circle leaves a gap or an overlap in the outline it places.
bool arcs_end_on_their_circles(const t_polygon& polygon)
{
    for (int32_t k = 0; k < polygon.vertex_count(); ++k) {
        const t_vertex_arc& arc = polygon.arcs[k];
        if (arc.is_arc == 0) continue;
        const t_vertex& start = polygon.vertices[k];
        const t_vertex& end = polygon.vertices[polygon.next(k)];
        const double to_start = std::hypot(start.x - arc.centre_x, start.y - arc.centre_y);
        const double to_end = std::hypot(end.x - arc.centre_x, end.y - arc.centre_y);
        if (!(std::fabs(to_start - to_end) <= 1e-3 * std::max(to_start, to_end) + k_record_tolerance)) return false;
    }
    return true;
}

} // namespace

bool outline_encloses_area(const t_shape_outline& outline)
{
    if (outline.polygon) {
        const t_polygon& polygon = *outline.polygon;
        if (distinct_corner_count(polygon) < 3 || !arcs_end_on_their_circles(polygon)) return false;
        const double area = enclosed_area(polygon);
        // Corners on one line leave only rounding: nothing against the box the corners span.
        double min_x = polygon.vertices.front().x, max_x = min_x;
        double min_y = polygon.vertices.front().y, max_y = min_y;
        for (const t_vertex& corner : polygon.vertices) {
            min_x = std::min(min_x, corner.x);
            max_x = std::max(max_x, corner.x);
            min_y = std::min(min_y, corner.y);
            max_y = std::max(max_y, corner.y);
        }
        return std::isfinite(area) && area > 1e-9 * (max_x - min_x) * (max_y - min_y) && area > 0.0;
    }
    if (outline.circle) {
        const double radius = outline.circle->radius;
        return std::isfinite(radius) && radius > k_record_tolerance && std::isfinite(outline.circle->centre_x)
               && std::isfinite(outline.circle->centre_y);
    }
    return false;
}
