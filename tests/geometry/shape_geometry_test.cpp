#include "geometry/shape_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tol = 1e-6;

t_polygon make_polygon(std::initializer_list<t_point> corners)
{
    t_polygon polygon(static_cast<int32_t>(corners.size()));
    int32_t i = 0;
    for (t_point p : corners) {
        polygon.vertices[i].x = p.x;
        polygon.vertices[i].y = p.y;
        polygon.vertices[i].tag = i;
        ++i;
    }
    return polygon;
}

void set_arc(t_polygon& polygon, int32_t i, double cx, double cy, bool clockwise)
{
    polygon.arcs[i].is_arc = 1;
    polygon.arcs[i].centre_x = cx;
    polygon.arcs[i].centre_y = cy;
    polygon.arcs[i].direction = clockwise ? 1 : 0;
}

// Square of side 2 whose bottom edge is a half circle about (1, 0), bulging downwards when
// counter-clockwise and into the square when clockwise.
t_polygon square_with_half_circle(bool clockwise)
{
    t_polygon polygon = make_polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    set_arc(polygon, 0, 1, 0, clockwise);
    polygon.complete_arcs();
    return polygon;
}

TEST(ArcPointAngle, cardinal_points_and_rounding_at_the_ends)
{
    struct t_case {
        t_point point;
        double radius;
        double angle;
    } cases[] = {
        {{1, 0}, 1, 0},
        {{0, 1}, 1, 90},
        {{-1, 0}, 1, 180},
        {{0, -1}, 1, 270},
        {{1.000000000001, 0}, 1, 0},
        {{0, -1.000000000001}, 1, 270},
        {{1, 1}, std::sqrt(2.0), 45},
        {{-1, -1}, std::sqrt(2.0), 225},
        {{3, 4}, 0, 0},  // no circle to measure on
    };
    for (const t_case& c : cases) {
        double angle = arc_point_angle(c.point, {0, 0}, c.radius);
        EXPECT_NEAR(angle, c.angle, 1e-9) << c.point.x << "," << c.point.y;
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
    }
}

TEST(VertexArc, sweep_follows_direction_and_equal_angles_make_a_full_turn)
{
    t_vertex_arc arc;
    arc.radius = 1;
    arc.start_x = 1;
    arc.end_y = 1;  // from 0 to 90 degrees
    arc.update_angles();
    EXPECT_NEAR(arc.sweep_angle, 90, 1e-9);
    arc.direction = 1;
    arc.update_angles();
    EXPECT_NEAR(arc.sweep_angle, 270, 1e-9);

    arc.direction = 0;
    arc.end_x = 1;
    arc.end_y = 0;
    arc.update_angles();
    EXPECT_NEAR(arc.sweep_angle, 360, 1e-9);
}

TEST(VertexArc, bulge_of_minus_one_is_a_clockwise_half_circle)
{
    t_vertex_arc arc;
    arc.end_x = 2;
    arc.bulge = -1;
    arc.from_bulge();
    EXPECT_EQ(arc.is_arc, 1);
    EXPECT_EQ(arc.direction, 1);
    EXPECT_NEAR(arc.radius, 1, 1e-12);
    EXPECT_NEAR(arc.centre_x, 1, 1e-12);
    EXPECT_NEAR(arc.centre_y, 0, 1e-12);
    EXPECT_NEAR(arc.sweep_angle, 180, 1e-9);
    EXPECT_NEAR(arc.start_angle, 180, 1e-9);
    EXPECT_NEAR(arc.end_angle, 0, 1e-9);

    // A positive bulge below 1 leaves the centre on the left of the chord.
    t_vertex_arc flat;
    flat.end_x = 2;
    flat.bulge = 0.5;
    flat.from_bulge();
    EXPECT_EQ(flat.direction, 0);
    EXPECT_NEAR(flat.radius, 1.25, 1e-12);
    EXPECT_NEAR(flat.centre_x, 1, 1e-12);
    EXPECT_NEAR(flat.centre_y, 0.75, 1e-12);
}

TEST(VertexArc, complete_arc_keeps_or_derives_the_bulge)
{
    t_polygon polygon = square_with_half_circle(true);
    const t_vertex_arc& arc = polygon.arcs[0];
    EXPECT_NEAR(arc.radius, 1, 1e-12);
    EXPECT_NEAR(arc.sweep_angle, 180, 1e-9);
    EXPECT_NEAR(arc.bulge, 1, 1e-9);  // non-negative whatever the direction
    EXPECT_EQ(arc.end_x, 2);

    t_vertex_arc given;
    given.is_arc = 1;
    given.sweep_angle = 90;
    given.bulge = 0.3;
    given.from_bulge();
    EXPECT_EQ(given.bulge, 0.3);
}

TEST(Polygon, area_of_a_square_with_a_half_circle)
{
    EXPECT_NEAR(square_with_half_circle(false).signed_area(), 4 + pi / 2, 1e-9);
    EXPECT_NEAR(square_with_half_circle(true).signed_area(), 4 - pi / 2, 1e-9);
    EXPECT_EQ(t_polygon().signed_area(), 0);

    t_shape_outline outline;
    outline.polygon = std::make_unique<t_polygon>(make_polygon({{0, 0}, {0, 3}, {5, 3}, {5, 0}}));
    outline.update_area();
    EXPECT_NEAR(outline.polygon->area, 15, 1e-12);
    EXPECT_EQ(outline.polygon->is_counter_clockwise, 0);

    outline.polygon.reset();
    outline.circle = std::make_unique<t_circle>();
    outline.circle->radius = 2;
    outline.update_area();
    EXPECT_NEAR(outline.circle->area, 4 * pi, 1e-12);
}

TEST(Polygon, bounds_include_the_bulge_of_arcs)
{
    t_polygon down = square_with_half_circle(false);
    down.update_bounds();
    EXPECT_NEAR(down.min_y, -1, 1e-12);
    EXPECT_NEAR(down.height, 3, 1e-12);
    EXPECT_NEAR(down.width, 2, 1e-12);

    t_polygon inward = square_with_half_circle(true);
    inward.update_bounds();
    EXPECT_NEAR(inward.min_y, 0, 1e-12);

    t_polygon empty;
    empty.update_bounds();
    EXPECT_EQ(empty.min_x, 0);
    EXPECT_EQ(empty.max_y, 0);
}

TEST(VertexArc, extent_across_zero_degrees)
{
    struct t_case {
        double start_angle;
        double sweep;
        bool clockwise;
        bool reaches_max_x;
    } cases[] = {
        {350, 20, false, true},  // passes 360
        {10, 20, true, true},    // passes 0
        {10, 20, false, false},
        {200, 20, true, false},
    };
    for (const t_case& c : cases) {
        t_vertex_arc arc;
        arc.is_arc = 1;
        arc.radius = 1;
        arc.direction = c.clockwise ? 1 : 0;
        arc.start_angle = c.start_angle;
        arc.sweep_angle = c.sweep;
        double end = c.start_angle + (c.clockwise ? -c.sweep : c.sweep);
        t_point p1 = rotate_point({1, 0}, {0, 0}, c.start_angle);
        t_point p2 = rotate_point({1, 0}, {0, 0}, end);
        t_box box = arc.extent(p1, p2);
        EXPECT_EQ(box.max_x == 1, c.reaches_max_x) << c.start_angle << " " << c.clockwise;
    }

    // A clockwise arc from 30 degrees by 300 passes 0, 270 and 180.
    t_vertex_arc wide;
    wide.is_arc = 1;
    wide.radius = 1;
    wide.direction = 1;
    wide.start_angle = 30;
    wide.sweep_angle = 300;
    t_box box = wide.extent(rotate_point({1, 0}, {0, 0}, 30), rotate_point({1, 0}, {0, 0}, 90));
    EXPECT_EQ(box.max_x, 1);
    EXPECT_EQ(box.min_y, -1);
    EXPECT_EQ(box.min_x, -1);
}

TEST(Polygon, equals_under_a_cyclic_shift_only_from_the_first_match)
{
    t_polygon a = make_polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    set_arc(a, 1, 5, 2, false);
    t_polygon b = make_polygon({{4, 4}, {0, 4}, {0, 0}, {4, 0}});
    set_arc(b, 3, 5, 2, false);
    a.area = b.area = 16;
    EXPECT_TRUE(a.equals(b, tol));
    EXPECT_TRUE(b.equals(a, tol));

    t_polygon other_centre = b;
    other_centre.arcs[3].centre_x = 6;
    EXPECT_FALSE(a.equals(other_centre, tol));
    t_polygon other_area = b;
    other_area.area = 17;
    EXPECT_FALSE(a.equals(other_area, tol));

    // The first corner of c that matches a's first corner is the wrong shift; the second one would
    // fit, but no later candidate is tried.
    t_polygon p = make_polygon({{0, 0}, {1, 0}, {0, 0}, {2, 0}});
    t_polygon q = make_polygon({{0, 0}, {2, 0}, {0, 0}, {1, 0}});
    EXPECT_FALSE(p.equals(q, tol));
    EXPECT_FALSE(t_polygon().equals(t_polygon(), tol));
}

TEST(Polygon, rotation_and_mirroring_of_arc_angles)
{
    t_polygon polygon = make_polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    set_arc(polygon, 0, 1, 0, false);
    polygon.arcs[0].start_angle = 350;
    polygon.arcs[0].end_angle = 0;
    polygon.rotate({0, 0}, 30);
    EXPECT_NEAR(polygon.arcs[0].start_angle, 20, 1e-9);
    EXPECT_NEAR(polygon.arcs[0].end_angle, 30, 1e-9);
    EXPECT_NEAR(polygon.arcs[0].end_x, polygon.vertices[1].x, 1e-12);
    EXPECT_NEAR(polygon.arcs[0].centre_x, std::cos(pi / 6), 1e-12);

    t_polygon mirrored = make_polygon({{0, 0}, {2, 0}, {2, 2}});
    set_arc(mirrored, 0, 1, 0, false);
    mirrored.arcs[0].start_angle = 0;
    mirrored.arcs[0].end_angle = 200;
    mirrored.mirror_y();
    EXPECT_EQ(mirrored.arcs[0].start_angle, 360);
    EXPECT_EQ(mirrored.arcs[0].end_angle, 160);
    EXPECT_EQ(mirrored.arcs[0].direction, 1);
    mirrored.mirror_x();
    EXPECT_EQ(mirrored.arcs[0].start_angle, 180);  // 540 - 360
    EXPECT_EQ(mirrored.arcs[0].end_angle, 20);
    EXPECT_EQ(mirrored.arcs[0].direction, 0);
    EXPECT_EQ(mirrored.arcs[0].centre_x, -1);
}

TEST(Polygon, translate_moves_corners_arcs_and_bounds)
{
    t_polygon polygon = square_with_half_circle(false);
    polygon.update_bounds();
    polygon.translate(10, 20);
    EXPECT_EQ(polygon.vertices[2].x, 12);
    EXPECT_EQ(polygon.arcs[0].centre_y, 20);
    EXPECT_EQ(polygon.arcs[0].end_x, 12);
    EXPECT_NEAR(polygon.min_y, 19, 1e-12);
    EXPECT_NEAR(polygon.height, 3, 1e-12);
}

TEST(Polygon, make_counter_clockwise_reverses_corners_and_moves_arcs)
{
    // Clockwise square whose edge from (2, 2) to (2, 0) bulges to the right.
    t_polygon polygon = make_polygon({{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    set_arc(polygon, 2, 2, 1, true);
    polygon.complete_arcs();
    double area_before = polygon.signed_area();
    ASSERT_TRUE(polygon.is_clockwise(tol));
    polygon.make_counter_clockwise(tol);

    EXPECT_EQ(polygon.is_counter_clockwise, 1);
    EXPECT_FALSE(polygon.is_clockwise(tol));
    // Old corner i is now at 3 - i; the arc leaves (2, 0) towards (2, 2) counter-clockwise.
    EXPECT_EQ(polygon.vertices[0].x, 2);
    EXPECT_EQ(polygon.vertices[0].y, 0);
    EXPECT_EQ(polygon.vertices[0].tag, 3);
    for (int32_t i = 1; i < 4; ++i) EXPECT_EQ(polygon.arcs[i].is_arc, 0) << i;
    const t_vertex_arc& arc = polygon.arcs[0];
    EXPECT_EQ(arc.is_arc, 1);
    EXPECT_EQ(arc.direction, 0);
    EXPECT_EQ(arc.start_y, 0);
    EXPECT_EQ(arc.end_y, 2);
    EXPECT_NEAR(arc.start_angle, 270, 1e-9);
    EXPECT_NEAR(polygon.signed_area(), -area_before, 1e-9);

    // A degenerate polygon counts as clockwise and is reversed too.
    t_polygon flat = make_polygon({{0, 0}, {1, 0}, {2, 0}});
    flat.make_counter_clockwise(tol);
    EXPECT_EQ(flat.vertices[0].x, 2);
}

TEST(Polygon, is_rectangle_in_both_corner_orders)
{
    t_polygon a = make_polygon({{0, 0}, {5, 0}, {5, 3}, {0, 3}});
    t_polygon b = make_polygon({{0, 0}, {0, 3}, {5, 3}, {5, 0}});
    EXPECT_TRUE(a.is_rectangle(tol));
    EXPECT_TRUE(b.is_rectangle(tol));
    for (int32_t i = 0; i < 4; ++i) {
        t_polygon arc = a;
        set_arc(arc, i, 2.5, 1.5, false);
        EXPECT_FALSE(arc.is_rectangle(tol)) << i;
    }
    t_polygon bulged = a;
    bulged.arcs[1].bulge = 0.2;  // an arc not yet completed is still an arc
    EXPECT_FALSE(bulged.is_rectangle(tol));
    EXPECT_FALSE(make_polygon({{0, 0}, {5, 0}, {5, 3}, {0, 3.1}}).is_rectangle(tol));
    EXPECT_FALSE(make_polygon({{0, 0}, {5, 0}, {5, 3}}).is_rectangle(tol));
}

// One arc from a corner on the unit circle about (0, 0) to the next, the polygon closed by a
// straight edge back.
struct t_split_case {
    const char* name;
    double from_angle;
    double to_angle;
    bool clockwise;
    int32_t counted;
    std::vector<t_point> points;  // the written pieces' start points
};

TEST(Polygon, split_at_vertical_tangents)
{
    auto at = [](double angle) { return rotate_point({1, 0}, {0, 0}, angle); };
    const t_point top{0, 1}, bottom{0, -1};
    const t_split_case cases[] = {
        {"ccw right to left passes the top", 45, 135, false, 3, {at(45), top, at(135)}},
        {"cw left to right passes the top", 135, 45, true, 3, {at(135), top, at(45)}},
        {"ccw left to right passes the bottom", 225, 315, false, 3, {at(225), bottom, at(315)}},
        {"ccw short way on the right", 315, 45, false, 2, {at(315), at(45)}},
        {"ccw long way on the right", 45, 315, false, 4, {at(45), top, bottom, at(315)}},
        {"ccw long way on the left", 225, 135, false, 4, {at(225), bottom, top, at(135)}},
        {"cw long way on the right", 315, 45, true, 4, {at(315), bottom, top, at(45)}},
        {"cw long way on the left", 135, 225, true, 4, {at(135), top, bottom, at(225)}},
        {"from the top point", 90, 180, false, 2, {at(90), at(180)}},
        {"full circle level on the right", 0, 0, false, 3, {at(0)}},
    };
    for (const t_split_case& c : cases) {
        t_polygon polygon = make_polygon({at(c.from_angle), at(c.to_angle)});
        if (c.from_angle == c.to_angle) polygon = make_polygon({at(c.from_angle)});
        set_arc(polygon, 0, 0, 0, c.clockwise);
        EXPECT_EQ(polygon.count_split_vertices(tol), c.counted) << c.name;
        std::vector<t_point> points;
        std::vector<t_vertex_arc> pieces;
        polygon.split_at_vertical_tangents(points, pieces, tol);
        ASSERT_EQ(points.size(), c.points.size()) << c.name;
        ASSERT_EQ(pieces.size(), points.size());
        size_t arc_pieces = points.size() - (polygon.vertex_count() == 2 ? 1 : 0);
        for (size_t k = 0; k < points.size(); ++k) {
            EXPECT_NEAR(points[k].x, c.points[k].x, 1e-12) << c.name << " " << k;
            EXPECT_NEAR(points[k].y, c.points[k].y, 1e-12) << c.name << " " << k;
            EXPECT_EQ(pieces[k].is_arc, k < arc_pieces ? 1 : 0) << c.name << " " << k;
        }
        for (size_t k = 0; k + 1 < arc_pieces; ++k) {
            EXPECT_NEAR(pieces[k].end_x, points[k + 1].x, 1e-12) << c.name;
            EXPECT_NEAR(pieces[k].radius, 1, 1e-12) << c.name;
            EXPECT_EQ(pieces[k].direction, c.clockwise ? 1 : 0) << c.name;
        }
    }
}

TEST(ShapeOutline, copies_are_deep_and_prefer_the_polygon)
{
    t_shape_outline both;
    both.polygon = std::make_unique<t_polygon>(make_polygon({{0, 0}, {1, 0}, {1, 1}}));
    both.circle = std::make_unique<t_circle>();
    t_shape_outline copy = both;
    ASSERT_TRUE(copy.polygon);
    EXPECT_FALSE(copy.circle);
    EXPECT_NE(copy.polygon.get(), both.polygon.get());
    copy.polygon->vertices[1].x = 7;
    EXPECT_EQ(both.polygon->vertices[1].x, 1);

    t_shape_outline circle;
    circle.circle = std::make_unique<t_circle>();
    circle.circle->radius = 3;
    copy.assign(circle);
    EXPECT_FALSE(copy.polygon);
    ASSERT_TRUE(copy.circle);
    EXPECT_TRUE(copy.equals(circle, tol));
    EXPECT_FALSE(copy.equals(both, tol));
    copy.assign(copy);
    EXPECT_TRUE(copy.circle);

    copy.clear();
    EXPECT_TRUE(copy.is_empty());
    EXPECT_TRUE(copy.equals(t_shape_outline{}, tol));
}

TEST(Polygon, clear_keeps_area_and_orientation)
{
    t_polygon polygon = make_polygon({{0, 0}, {1, 0}, {1, 1}});
    polygon.area = 0.5;
    polygon.is_counter_clockwise = 0;
    polygon.update_bounds();
    polygon.clear();
    EXPECT_EQ(polygon.vertex_count(), 0);
    EXPECT_TRUE(polygon.arcs.empty());
    EXPECT_EQ(polygon.min_x, empty_min_bound);
    EXPECT_EQ(polygon.max_y, empty_max_bound);
    EXPECT_EQ(polygon.width, 0);
    EXPECT_EQ(polygon.area, 0.5);
    EXPECT_EQ(polygon.is_counter_clockwise, 0);
    EXPECT_EQ(t_polygon(-3).vertex_count(), 0);
}

}  // namespace
