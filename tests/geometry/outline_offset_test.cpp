#include "geometry/outline_offset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double tol = 1e-6;
constexpr double atol = 0.1;
constexpr double pi = std::numbers::pi;

t_polygon make_polygon(std::initializer_list<t_point> corners)
{
    t_polygon polygon(static_cast<int32_t>(corners.size()));
    int32_t i = 0;
    for (t_point p : corners) polygon.vertices[i++] = {p.x, p.y, 7};
    return polygon;
}

double edge_length(const t_polygon& p, int32_t i)
{
    return std::hypot(p.vertices[p.next(i)].x - p.vertices[i].x, p.vertices[p.next(i)].y - p.vertices[i].y);
}

// Every corner of the grown outline lies at the distance from the original outline's corners or
// edges; checked here for straight-edged originals through the distance to the nearest edge.
double distance_to_outline(const t_polygon& p, t_point q)
{
    double best = 1e300;
    for (int32_t i = 0; i < p.vertex_count(); ++i) {
        t_point a = p.vertex_point(i), b = p.vertex_point(p.next(i));
        double dx = b.x - a.x, dy = b.y - a.y;
        double t = std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        best = std::min(best, std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y));
    }
    return best;
}

TEST(OutlineOffset, square_grows_into_four_lines_and_four_quarter_arcs)
{
    t_polygon square = make_polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    t_polygon grown = square.offset_copy(1, tol, atol);
    ASSERT_EQ(grown.vertex_count(), 8);
    int32_t arcs = 0;
    for (int32_t i = 0; i < 8; ++i) {
        const t_vertex_arc& arc = grown.arcs[i];
        EXPECT_EQ(grown.vertices[i].tag, 0);
        if (arc.is_arc == 1) {
            ++arcs;
            EXPECT_NEAR(arc.radius, 1, 1e-9);
            EXPECT_NEAR(arc.sweep_angle, 90, 1e-6);
            EXPECT_EQ(arc.direction, 0);
            EXPECT_EQ(arc.start_x, grown.vertices[i].x);
        } else {
            EXPECT_NEAR(edge_length(grown, i), 10, 1e-6);
        }
    }
    EXPECT_EQ(arcs, 4);
    EXPECT_NEAR(grown.min_x, -1, 1e-9);
    EXPECT_NEAR(grown.min_y, -1, 1e-9);
    EXPECT_NEAR(grown.max_x, 11, 1e-9);
    EXPECT_NEAR(grown.max_y, 11, 1e-9);
    EXPECT_NEAR(grown.signed_area(), 100 + 40 + pi, 1e-6);

    t_polygon in_place = square;
    in_place.offset(1, tol, atol);
    EXPECT_EQ(in_place.vertex_count(), 8);
}

TEST(OutlineOffset, l_shape_grows_without_a_loop_at_the_reflex_corner)
{
    t_polygon l_shape = make_polygon({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    t_polygon grown = l_shape.offset_copy(1, tol, atol);
    // Five convex corners give five arcs; the reflex corner becomes one sharp corner at (5, 5).
    int32_t arcs = 0;
    bool has_reflex_corner = false;
    for (int32_t i = 0; i < grown.vertex_count(); ++i) {
        arcs += grown.arcs[i].is_arc;
        t_point p = grown.vertex_point(i);
        EXPECT_NEAR(distance_to_outline(l_shape, p), 1, 1e-9) << p.x << "," << p.y;
        if (std::fabs(p.x - 5) < 1e-9 && std::fabs(p.y - 5) < 1e-9) has_reflex_corner = true;
    }
    EXPECT_EQ(arcs, 5);
    EXPECT_TRUE(has_reflex_corner);
    EXPECT_EQ(grown.vertex_count(), 11);
    EXPECT_NEAR(grown.min_x, -1, 1e-9);
    EXPECT_NEAR(grown.max_x, 11, 1e-9);
    EXPECT_NEAR(grown.max_y, 11, 1e-9);
    // The L's area, a strip along its perimeter of 40, less the square where two strips overlap
    // at the reflex corner, and five quarter circles.
    EXPECT_NEAR(grown.signed_area(), 64 + 40 - 1 + 5 * pi / 4, 1e-6);
}

TEST(OutlineOffset, concave_arc_smaller_than_the_distance_turns_over)
{
    // Square of side 4 whose top edge dips in by a clockwise arc of radius 0.5 about (2, 4).
    t_polygon dipped = make_polygon({{0, 0}, {4, 0}, {4, 4}, {2.5, 4}, {1.5, 4}, {0, 4}});
    dipped.arcs[3].is_arc = 1;
    dipped.arcs[3].direction = 1;  // from (2.5, 4) round below the centre to (1.5, 4)
    dipped.arcs[3].centre_x = 2;
    dipped.arcs[3].centre_y = 4;
    dipped.complete_arcs();
    ASSERT_NEAR(dipped.arcs[3].start_angle, 0, 1e-9);
    ASSERT_NEAR(dipped.arcs[3].end_angle, 180, 1e-9);

    t_polygon raw;
    t_polygon grown = dipped.offset_copy(1, tol, atol, &raw);
    const t_vertex_arc& flipped = raw.arcs[6];
    ASSERT_EQ(flipped.is_arc, 1);
    EXPECT_NEAR(flipped.radius, 0.5, 1e-12);
    EXPECT_NEAR(flipped.start_angle, 180, 1e-9);
    EXPECT_NEAR(flipped.end_angle, 360, 1e-9);
    EXPECT_NEAR(raw.vertices[6].x, 1.5, 1e-12);
    EXPECT_NEAR(raw.vertices[7].x, 2.5, 1e-12);
    EXPECT_GE(grown.width, 6 - tol);
    EXPECT_GE(grown.height, 6 - tol);
}

TEST(OutlineOffset, growing_by_zero_or_less_changes_nothing)
{
    for (double d : {0.0, 5e-7, -2.0}) {
        t_polygon square = make_polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        square.offset(d, tol, atol);
        EXPECT_EQ(square.vertex_count(), 4) << d;
        EXPECT_EQ(square.vertices[2].x, 10) << d;
        EXPECT_EQ(square.vertices[2].tag, 7) << d;
    }
}

TEST(OutlineOffset, a_walk_that_goes_wrong_gives_the_grown_box)
{
    // A bow tie crosses itself; whatever the walk makes of it, the result covers the grown box.
    t_polygon bow_tie = make_polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    bow_tie.update_bounds();
    t_polygon grown = bow_tie.offset_copy(1, tol, atol);
    EXPECT_GE(grown.width, 12 - tol);
    EXPECT_GE(grown.height, 12 - tol);

    t_polygon line = make_polygon({{0, 0}, {10, 0}});
    t_polygon grown_line = line.offset_copy(1, tol, atol);
    EXPECT_GE(grown_line.width, 12 - tol);
    EXPECT_GE(grown_line.height, 2 - tol);
    EXPECT_EQ(t_polygon().offset_copy(1, tol, atol).vertex_count(), 0);
}

TEST(OutlineOffset, remove_degenerate)
{
    t_polygon chain = make_polygon({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}});
    chain.remove_degenerate(tol, atol);
    ASSERT_EQ(chain.vertex_count(), 4);
    EXPECT_EQ(chain.vertices[1].x, 10);
    EXPECT_EQ(chain.vertices[1].y, 0);

    t_polygon nearly_full = make_polygon({{0, 0}, {10, 0}, {10, 10}});
    nearly_full.arcs[1].is_arc = 1;
    nearly_full.arcs[1].radius = 3;
    nearly_full.arcs[1].start_angle = 10;
    nearly_full.arcs[1].end_angle = 9.95;
    nearly_full.arcs[1].sweep_angle = 359.95;
    nearly_full.arcs[2].is_arc = 1;
    nearly_full.arcs[2].radius = -2;
    nearly_full.arcs[2].start_angle = 0;
    nearly_full.arcs[2].end_angle = 90;
    nearly_full.arcs[2].sweep_angle = 90;
    nearly_full.remove_degenerate(tol, atol);
    ASSERT_EQ(nearly_full.vertex_count(), 3);
    EXPECT_EQ(nearly_full.arcs[1].is_arc, 0);
    EXPECT_EQ(nearly_full.arcs[2].radius, 2);
}

TEST(OutlineOffset, contains_angle_across_zero)
{
    t_vertex_arc ccw;
    t_vertex_arc cw;
    cw.direction = 1;
    struct t_case {
        const t_vertex_arc* arc;
        double from, to, angle;
        bool inside;
    } cases[] = {
        {&ccw, 350, 10, 355, true}, {&ccw, 350, 10, 5, true},   {&ccw, 350, 10, 180, false},
        {&ccw, 350, 10, 360, false}, {&ccw, 10, 350, 180, true}, {&ccw, 10, 350, 5, false},
        {&cw, 10, 350, 5, true},     {&cw, 10, 350, 355, true},  {&cw, 10, 350, 180, false},
        {&cw, 350, 10, 180, true},   {&cw, 350, 10, 5, false},
    };
    for (const t_case& c : cases)
        EXPECT_EQ(c.arc->contains_angle(c.from, c.to, c.angle, tol), c.inside)
            << c.arc->direction << " " << c.from << ".." << c.to << " " << c.angle;
}

TEST(OutlineOffset, lowest_point_and_segment_box)
{
    t_vertex_arc arc;
    arc.is_arc = 1;
    arc.radius = 1;
    arc.start_angle = 180;
    arc.sweep_angle = 180;  // counter-clockwise through the bottom
    t_lowest_point low = lowest_point(arc, {-1, 0}, {1, 0}, tol);
    EXPECT_EQ(low.angle, 270);
    EXPECT_EQ(low.point.y, -1);
    EXPECT_FALSE(low.level);

    arc.start_angle = 0;  // the upper half
    low = lowest_point(arc, {1, 0}, {-1, 0}, tol);
    EXPECT_EQ(low.angle, 0);
    EXPECT_TRUE(low.level);

    EXPECT_TRUE(point_in_segment_box({5, 3}, {0, 3}, {10, 3}, tol));
    EXPECT_FALSE(point_in_segment_box({11, 3}, {0, 3}, {10, 3}, tol));
    EXPECT_TRUE(point_in_segment_box({7, 2}, {0, 0}, {10, 4}, tol));
    EXPECT_FALSE(point_in_segment_box({7, 5}, {0, 0}, {10, 4}, tol));
}

}  // namespace
