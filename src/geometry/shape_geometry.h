#pragma once

// Outline geometry of the free-shape world: polygons whose edges may be circular arcs, circles, and
// the outline record that holds one of them. Lengths are in the caller's unit, angles in degrees.
// Every comparison that is not exact takes its tolerance from the caller.

#include <cstdint>
#include <memory>
#include <vector>

// The empty bounds: any real corner widens them.
inline constexpr double empty_min_bound = 1.79769e307;
inline constexpr double empty_max_bound = -1.79769e307;

struct t_point {
    double x = 0;
    double y = 0;
};

struct t_box {
    double min_x = 0;
    double min_y = 0;
    double max_x = 0;
    double max_y = 0;
};

struct t_vertex {
    double x = 0;
    double y = 0;
    int32_t tag = 0;  // carried along, never interpreted here
};

// The edge that leaves corner i and ends at corner (i + 1) mod n.
struct t_vertex_arc {
    uint8_t is_arc = 0;
    uint8_t direction = 0;  // 0 counter-clockwise, 1 clockwise
    int32_t tag = 0;
    double radius = 0;
    double start_angle = 0;
    double end_angle = 0;
    double sweep_angle = 0;
    // tan(included angle / 4); an edge with is_arc 0 and a bulge is an arc still to be built.
    double bulge = 0;
    double centre_x = 0;
    double centre_y = 0;
    double start_x = 0;
    double start_y = 0;
    double end_x = 0;
    double end_y = 0;

    bool is_clockwise() const { return direction != 0; }
    // Start, end and sweep angle from the end points, centre, radius and direction.
    void update_angles();
    // A full arc record from the end points and the bulge.
    void from_bulge();
    // Bounds of the arc from p1 to p2, widened by the circle's extreme points the arc passes.
    t_box extent(t_point p1, t_point p2) const;
    // Whether angle lies on the way from `from` to `to` in this arc's direction.
    bool contains_angle(double from, double to, double angle, double tol) const;
};

// A bulge this close to 0 means a straight edge.
bool has_bulge(double bulge);

// Angle in degrees, in [0, 360), of point about centre on a circle of the given radius; 0 when the
// radius is 0.
double arc_point_angle(t_point point, t_point centre, double radius);

// Degrees an arc turns through from start to end angle in its direction, in (0, 360].
double arc_sweep(double start_angle, double end_angle, bool clockwise);

// point turned counter-clockwise about centre by angle degrees.
t_point rotate_point(t_point point, t_point centre, double angle);

class t_polygon {
public:
    std::vector<t_vertex> vertices;
    std::vector<t_vertex_arc> arcs;  // parallel to vertices
    double area = 0;
    double perimeter = 0;
    uint8_t is_counter_clockwise = 1;
    double width = 0;
    double height = 0;
    double min_x = empty_min_bound;
    double min_y = empty_min_bound;
    double max_x = empty_max_bound;
    double max_y = empty_max_bound;

    t_polygon() = default;
    // count zeroed corners with straight edges; a negative count gives none.
    explicit t_polygon(int32_t count);

    int32_t vertex_count() const { return static_cast<int32_t>(vertices.size()); }
    t_point vertex_point(int32_t i) const { return {vertices[i].x, vertices[i].y}; }
    // Index of the corner after i.
    int32_t next(int32_t i) const { return i + 1 < vertex_count() ? i + 1 : 0; }

    void assign(const t_polygon& other) { *this = other; }
    // Drops the corners and resets size and bounds; area, perimeter and orientation stay.
    void clear();

    void complete_arcs();
    void update_bounds();
    double signed_area() const;
    // For every arc: radius from centre and corner i, then the angles (end points already set).
    void update_arc_geometry();
    // Equality up to the choice of first corner.
    bool equals(const t_polygon& other, double tol) const;

    // Every edge's start and end point from its corners.
    void update_arc_end_points();

    void rotate(t_point centre, double angle);
    void translate(double dx, double dy);
    void mirror_x();
    void mirror_y();

    bool is_clockwise(double tol) const;
    void make_counter_clockwise(double tol);
    bool is_rectangle(double tol) const;

    // Capacity needed by split_at_vertical_tangents (it may write fewer).
    int32_t count_split_vertices(double tol) const;
    // Every arc cut at its top and bottom point so that each piece is monotone in y. Piece k runs
    // from points[k] to points[k + 1] (cyclically); arc pieces carry centre, radius, direction and
    // end points, not angles.
    void split_at_vertical_tangents(std::vector<t_point>& points, std::vector<t_vertex_arc>& pieces,
                                    double tol) const;

    // Removes arcs that are no arcs, edges of no length and straight corners between collinear
    // edges.
    void remove_degenerate(double tol, double atol);
    // Replaces the outline by the set of points within distance of it (this polygon counter-
    // clockwise with completed arcs); nothing for a distance of 0 or below. Bounds and area are
    // left to the caller.
    void offset(double distance, double tol, double atol);
    // The grown outline, bounds updated; raw receives the outline before loops were cut away.
    t_polygon offset_copy(double distance, double tol, double atol, t_polygon* raw = nullptr) const;

private:
    // Start and end point of edge i from corners i and i + 1.
    void set_arc_end_points(int32_t i);
    void remove_corner(int32_t i);
};

struct t_circle {
    double radius = 0;
    double area = 0;
    double centre_x = 0;
    double centre_y = 0;
    double width = 0;
    double height = 0;
    double min_x = 0;
    double min_y = 0;
    double max_x = 0;
    double max_y = 0;

    // Bounds, width and height from centre and radius.
    void update_bounds();
    bool equals(const t_circle& other, double tol) const;
    void destroy() { *this = t_circle{}; }
};

// One outline: a polygon or a circle; where both are present the polygon counts.
class t_shape_outline {
public:
    std::unique_ptr<t_polygon> polygon;
    std::unique_ptr<t_circle> circle;

    t_shape_outline() = default;
    t_shape_outline(const t_shape_outline& other);
    t_shape_outline(t_shape_outline&& other) noexcept = default;
    t_shape_outline& operator=(const t_shape_outline& other);
    t_shape_outline& operator=(t_shape_outline&& other) noexcept = default;
    ~t_shape_outline() = default;

    // Deep copy of the other's polygon or, when it has none, of its circle.
    void assign(const t_shape_outline& other);
    void clear();
    bool is_empty() const { return !polygon && !circle; }
    // Polygon: area = |signed area| (orientation flag 0 when clearly negative); circle: pi r r.
    void update_area();
    // Polygons compare as polygons, circles as circles; two empty outlines are equal.
    bool equals(const t_shape_outline& other, double tol) const;
};
