#pragma once

// Growing an outline by a distance with exact arcs: every edge moves outwards, every convex corner
// is rounded by an arc of that radius, and the loops that concave corners leave are cut away by a
// walk along the shifted edges. The helpers below are the walk's edge tests.

#include <optional>

#include "geometry/shape_geometry.h"

struct t_lowest_point {
    t_point point;
    double angle = 0;    // on the arc: 270 for its bottom point, else its start angle
    bool level = false;  // the point is level with the arc's end corner
};

// Lowest point of the arc from start to end (its start corner, or its bottom point when it passes
// that).
t_lowest_point lowest_point(const t_vertex_arc& arc, t_point start, t_point end, double tol);

// Whether p lies in the box of the segment p1-p2 (only the long extent of an axis-parallel one).
bool point_in_segment_box(t_point p, t_point p1, t_point p2, double tol);

struct t_edge_crossing {
    t_point point;
    double angle_on_current = 0;  // arc walks only
    double angle_on_edge = 0;     // arc edges only
};

// Where the remaining part of a straight edge (segment_start to segment_end) meets another edge,
// straight or the arc edge_arc; when two points qualify the one nearer to current.
std::optional<t_edge_crossing> segment_intersection(t_point segment_start, t_point segment_end,
                                                    t_point edge_start, t_point edge_end, t_point current,
                                                    const t_vertex_arc& edge_arc, double tol);

// Where the arc current_arc, walked on from current_angle to its end angle, meets another edge,
// straight or the arc edge_arc; the first such point along the walk.
std::optional<t_edge_crossing> arc_intersection(t_point edge_start, t_point edge_end, const t_vertex_arc& current_arc,
                                                double current_angle, const t_vertex_arc& edge_arc, double tol);
