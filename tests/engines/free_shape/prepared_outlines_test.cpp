#include "engines/free_shape/prepared_outlines.h"

#include <gtest/gtest.h>

#include "engines/free_shape/engine_fixture.h"
#include "engines/free_shape/outline_checker.h"

namespace {

constexpr double precision = 1e-6;

t_free_shape_part rectangle_part(double w, double h, double step, std::vector<t_box> holes = {})
{
    t_free_shape_engine engine;
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, w, h, step, static_cast<int32_t>(holes.size()));
    for (size_t k = 0; k < holes.size(); ++k) set_rectangle_part_hole(engine, 0, static_cast<int32_t>(k), holes[k], 1);
    t_free_shape_part part = std::move(engine.parts[0]);
    part.polygon->complete_arcs();
    for (t_engine_hole& hole : part.holes) hole.outline.polygon->complete_arcs();
    part.measure();
    return part;
}

TEST(CornerFrame, transforms_and_flags)
{
    struct t_case {
        uint8_t corner, direction;
        t_point moved;
        uint8_t negate, swapped;
    } cases[] = {
        {0, 0, {3, 1}, 0, 0},   {0, 1, {1, 3}, 1, 1},   {1, 0, {-3, 1}, 1, 0}, {1, 1, {1, -3}, 0, 1},
        {2, 0, {-3, -1}, 0, 0}, {2, 1, {-1, -3}, 1, 1}, {3, 0, {3, -1}, 1, 0}, {3, 1, {-1, 3}, 0, 1},
        {7, 1, {3, 1}, 0, 0},
    };
    for (const t_case& c : cases) {
        t_corner_frame frame{c.corner, c.direction};
        t_point p = frame.apply(t_point{3, 1});
        EXPECT_NEAR(p.x, c.moved.x, 1e-12) << int(c.corner) << int(c.direction);
        EXPECT_NEAR(p.y, c.moved.y, 1e-12) << int(c.corner) << int(c.direction);
        EXPECT_EQ(frame.negate_angles(), c.negate) << int(c.corner) << int(c.direction);
        EXPECT_EQ(frame.axes_swapped(), c.swapped) << int(c.corner) << int(c.direction);
    }
}

TEST(PreparedOutlines, growth_distance_by_cutter_type)
{
    EXPECT_EQ(growth_distance(2.5, 1, 1, precision), 3);
    EXPECT_EQ(growth_distance(2.5, 0, 1, precision), 2.5);
    EXPECT_EQ(growth_distance(2, 1, 1, precision), 2);
    EXPECT_NEAR(growth_distance(2.0000000001, 1, 0.5, precision), 2, 1e-9);
}

TEST(PreparedOutlines, distinct_angles_of_squares_and_rectangles)
{
    t_preparation_settings s;
    t_free_shape_part square = rectangle_part(5, 5, 90);
    prepare_polygon(square, s);
    EXPECT_EQ(square.angle_count, 1);
    t_free_shape_part oblong = rectangle_part(1, 2, 90);
    prepare_polygon(oblong, s);
    ASSERT_EQ(oblong.angle_count, 2);
    EXPECT_EQ(oblong.distinct_angles, (std::vector<double>{0, 90}));
    EXPECT_NEAR(oblong.angle_outlines[1].width, 2, 1e-9);
    EXPECT_NEAR(oblong.angle_outlines[1].min_x, 0, 1e-9);
    // A hole off centre tells the four turns of a square apart.
    t_free_shape_part holed = rectangle_part(5, 5, 90, {{1, 1, 2, 2}});
    prepare_polygon(holed, s);
    EXPECT_EQ(holed.angle_count, 4);
}

TEST(PreparedOutlines, grown_outline_of_a_100_by_50_part)
{
    t_preparation_settings s;
    s.cutter_diameter = 2;
    s.growth_distance = 2;
    t_free_shape_part part = rectangle_part(100, 50, 90, {{40, 20, 60, 30}});
    prepare_polygon(part, s);
    ASSERT_EQ(part.angle_count, 2);
    for (int32_t j = 0; j < 2; ++j) {
        const t_grown_outline& grown = part.grown_outlines[j];
        double w = j == 0 ? 100 : 50, h = j == 0 ? 50 : 100;
        EXPECT_NEAR(grown.polygon.width, w + 4, 1e-6) << j;
        EXPECT_NEAR(grown.polygon.height, h + 4, 1e-6) << j;
        EXPECT_NEAR(grown.polygon.min_x, 0, 1e-9) << j;
        EXPECT_NEAR(grown.polygon.min_y, 0, 1e-9) << j;
        EXPECT_NEAR(grown.min_x, -2, 1e-9) << j;
        EXPECT_NEAR(grown.max_x, w + 2, 1e-9) << j;
        EXPECT_NEAR(grown.max_y, h + 2, 1e-9) << j;
    }
    const t_polygon& hole = *part.grown_angle_holes[0][0].outline.polygon;
    EXPECT_NEAR(hole.min_x, 42, 1e-6);
    EXPECT_NEAR(hole.min_y, 22, 1e-6);
    // Turned by 90 about the box centre: the hole spans y 40..60 of the 50 x 100 outline.
    const t_polygon& turned = *part.grown_angle_holes[1][0].outline.polygon;
    EXPECT_NEAR(turned.min_y, 42, 1e-6);
    EXPECT_NEAR(turned.min_x, 22, 1e-6);
}

TEST(PreparedOutlines, grown_holes_follow_the_rounded_growth)
{
    // Cutter type 1 grows by the cutter rounded up to whole bands, 3 here; holes move with it.
    t_preparation_settings s;
    s.cutter_diameter = 2.5;
    s.growth_distance = growth_distance(2.5, 1, 1, precision);
    t_free_shape_part part = rectangle_part(100, 50, 0, {{40, 20, 60, 30}});
    prepare_polygon(part, s);
    EXPECT_NEAR(part.grown_outlines[0].polygon.width, 106, 1e-6);
    const t_polygon& hole = *part.grown_angle_holes[0][0].outline.polygon;
    EXPECT_NEAR(hole.min_x, 43, 1e-6);
    EXPECT_NEAR(hole.min_y, 23, 1e-6);
    EXPECT_NEAR(part.angle_holes[0][0].outline.polygon->min_x, 40, 1e-9);
}

TEST(PreparedOutlines, circle_parts_and_sheets)
{
    t_free_shape_engine engine;
    engine.set_part_count(1);
    engine.set_part(0, kind_circle, 0, 50, 60, 10, 0, 10, 0, 0, 1, 1);
    t_free_shape_part part = std::move(engine.parts[0]);
    part.measure();
    t_preparation_settings s;
    s.cutter_diameter = 1;
    s.growth_distance = 1;
    prepare_circle(part, s);
    EXPECT_EQ(part.angle_count, 1);
    EXPECT_EQ(part.circle_placed->centre_x, 10);
    EXPECT_EQ(part.grown_circle->circle.radius, 11);
    EXPECT_EQ(part.grown_circle->circle.centre_x, 11);
    EXPECT_EQ(part.grown_circle->min_x, -1);
    EXPECT_EQ(part.grown_circle->max_y, 21);
    EXPECT_EQ(part.rotation_center_x, 50);

    engine.set_sheet_count(1);
    engine.set_sheet(0, kind_circle, 0, 300, 300, 100, 0, 5, 9);
    t_free_shape_sheet sheet = std::move(engine.sheets[0]);
    prepare_circle(sheet, s);
    EXPECT_EQ(sheet.circle_placed->radius, 95);
    EXPECT_EQ(sheet.circle_placed->centre_x, 95);
    EXPECT_EQ(sheet.circle_placed->centre_y, 95);
    EXPECT_EQ(sheet.circle_work->radius, 100);
}

TEST(PreparedOutlines, sheets_turn_with_the_starting_corner)
{
    struct t_case {
        uint8_t corner, direction;
        double width, height;
        t_point hole_min;
    } cases[] = {
        {0, 0, 30, 10, {5, 2}},
        {3, 1, 10, 30, {4, 5}},  // turned by 90 degrees
        {2, 0, 30, 10, {20, 4}},  // turned by 180 degrees
    };
    for (const t_case& c : cases) {
        t_free_shape_engine engine;
        engine.set_sheet_count(1);
        set_rectangle_sheet(engine, 0, 30, 10, 1);
        set_rectangle_sheet_hole(engine, 0, 0, {5, 2, 10, 6});
        t_free_shape_sheet sheet = std::move(engine.sheets[0]);
        sheet.measure();
        t_preparation_settings s;
        s.frame = {c.corner, c.direction};
        prepare_polygon(sheet, s);
        const t_polygon& placed = sheet.polygon_placed->polygon;
        EXPECT_NEAR(placed.width, c.width, 1e-9) << int(c.corner);
        EXPECT_NEAR(placed.height, c.height, 1e-9) << int(c.corner);
        EXPECT_NEAR(placed.min_x, 0, 1e-9) << int(c.corner);
        const t_polygon& hole = *sheet.holes_placed[0].outline.polygon;
        EXPECT_NEAR(hole.min_x, c.hole_min.x, 1e-9) << int(c.corner);
        EXPECT_NEAR(hole.min_y, c.hole_min.y, 1e-9) << int(c.corner);
        EXPECT_FALSE(placed.is_clockwise(precision)) << int(c.corner);
    }
}

}  // namespace

namespace {

// Every turned outline sits inside its grown outline, the growth distance away from its edge, and
// its holes moved by the same shift.
TEST(PreparedOutlines, grown_outlines_register_with_every_turned_outline)
{
    for (uint8_t corner = 0; corner < 4; ++corner) {
        for (uint8_t direction = 0; direction < 2; ++direction) {
            t_free_shape_engine engine;
            engine.set_part_count(1);
            engine.set_part(0, kind_polygon, 5, 0, 0, 0, 1, 90, 0, 0, 0, 1);
            t_point corners[] = {{0, 0}, {8, 0}, {8, 3}, {3, 3}, {0, 6}};
            for (int32_t k = 0; k < 5; ++k) engine.set_part_vertex(0, k, corners[k].x, corners[k].y, k);
            engine.set_part_arc(0, 1, 8, 1.5, 0, 1);  // a half circle bulging to the right
            set_rectangle_part_hole(engine, 0, 0, {1, 1, 2, 2}, 1);
            t_free_shape_part part = std::move(engine.parts[0]);
            part.polygon->complete_arcs();
            part.holes[0].outline.polygon->complete_arcs();
            part.measure();
            t_preparation_settings s;
            s.growth_distance = 1.5;
            s.cutter_diameter = 1.5;
            s.frame = {corner, direction};
            prepare_polygon(part, s);
            ASSERT_EQ(part.angle_count, 4);
            for (int32_t j = 0; j < 4; ++j) {
                std::vector<t_point> grown = flatten(part.grown_outlines[j].polygon);
                t_polygon moved = part.angle_outlines[j];
                moved.translate(1.5, 1.5);
                for (t_point p : flatten(moved)) {
                    EXPECT_TRUE(inside(grown, p)) << int(corner) << int(direction) << " angle " << j;
                    EXPECT_GT(distance_to(grown, p), 1.5 - 1e-3) << int(corner) << int(direction) << " angle " << j;
                }
                const t_polygon& hole = *part.angle_holes[j][0].outline.polygon;
                const t_polygon& grown_hole = *part.grown_angle_holes[j][0].outline.polygon;
                EXPECT_NEAR(grown_hole.min_x, hole.min_x + 1.5, 1e-6);
                EXPECT_NEAR(grown_hole.min_y, hole.min_y + 1.5, 1e-6);
            }
        }
    }
}

}  // namespace
