#include "engines/free_shape/free_shape_engine.h"

#include <gtest/gtest.h>

#include "engines/free_shape/engine_fixture.h"

namespace {

TEST(FreeShapeEngine, angle_tables_from_a_rotation_step)
{
    struct t_case {
        double step;
        int32_t count;
        double last;
    } cases[] = {
        {90, 4, 270}, {0, 1, 0}, {5e-7, 1, 0}, {-30, 1, 0}, {7, 51, 350}, {400, 0, 0},
        {1e-5, max_angle_count, 359.9},  // coarsened to a bounded table
    };
    t_free_shape_engine engine;
    engine.set_part_count(1);
    for (const t_case& c : cases) {
        set_rectangle_part(engine, 0, 2, 1, c.step);
        const t_free_shape_part& part = engine.parts[0];
        EXPECT_EQ(part.angle_count, c.count) << c.step;
        if (c.count > 0) {
            EXPECT_NEAR(part.angles[c.count - 1], c.last, 1e-9) << c.step;
        }
        EXPECT_EQ(part.angles[0], 0) << c.step;
    }
}

TEST(FreeShapeEngine, circle_parts_and_explicit_angles)
{
    t_free_shape_engine engine;
    engine.set_part_count(3);
    engine.set_part(0, kind_circle, 0, 5, 5, 2, 0, 10, 0, 0, 1, 7);
    EXPECT_EQ(engine.parts[0].angle_count, 1);  // one orientation without holes
    EXPECT_TRUE(engine.parts[0].circle);
    EXPECT_FALSE(engine.parts[0].polygon);

    engine.set_part_angles(1, kind_polygon, 3, 0, 0, 0, 0, 0, 0, 0, 0, 8);
    EXPECT_EQ(engine.parts[1].angle_count, 1);
    EXPECT_EQ(engine.parts[1].rotation_step, 0);

    engine.set_part_angles(2, kind_circle, 0, 1, 1, 1, 2, 3, 0, 0, 0, 9);
    EXPECT_EQ(engine.parts[2].angle_count, 3);
    EXPECT_EQ(engine.parts[2].holes_count(), 2);
    engine.set_part_angle(2, 1, 45);
    engine.set_part_angle(2, 3, 99);  // beyond the table
    EXPECT_EQ(engine.parts[2].angles, (std::vector<double>{0, 45, 0}));
}

TEST(FreeShapeEngine, setters_ignore_bad_indices_and_a_busy_engine)
{
    t_free_shape_engine engine;
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, 4, 2, 90, 1);
    engine.set_part_vertex(0, 4, 9, 9, 0);  // k equal to the corner count
    engine.set_part_vertex(1, 0, 9, 9, 0);  // row equal to the part count
    engine.set_part_arc(0, -1, 9, 9, 1, 0);
    engine.set_part(0, kind_polygon, -1, 0, 0, 0, 0, 0, 0, 0, 0, 5);  // negative corner count
    const t_polygon& polygon = *engine.parts[0].polygon;
    EXPECT_EQ(polygon.vertices[3].y, 2);
    EXPECT_EQ(polygon.vertices[0].x, 0);
    EXPECT_EQ(engine.parts[0].part_id, 100);

    set_rectangle_part_hole(engine, 0, 0, {1, 0.5, 2, 1.5}, 1);
    EXPECT_EQ(engine.parts[0].holes[0].accepts_parts, 1);
    EXPECT_EQ(engine.parts[0].holes[0].usable, 1);
    EXPECT_EQ(engine.parts[0].holes[0].outline.polygon->vertices[2].x, 2);

    engine.set_sheet_count(1);
    engine.set_sheet(0, kind_polygon, 4, 0, 0, 0, 1, 0, 3);
    engine.set_sheet_hole(0, 0, kind_circle, 0, 5, 5, 1, 2.5, 4);
    EXPECT_EQ(engine.sheets[0].holes[0].accepts_parts, 0);
    EXPECT_EQ(engine.sheets[0].holes[0].value, 2.5);
    engine.set_sheet_vertex_of_hole(0, 0, 0, 1, 1, 0);  // a circle hole has no corners
    EXPECT_FALSE(engine.sheets[0].holes[0].outline.polygon);

    engine.control.start();
    engine.set_part_vertex(0, 0, 9, 9, 0);
    engine.set_part_count(5);
    EXPECT_EQ(engine.parts[0].polygon->vertices[0].x, 0);
    EXPECT_EQ(engine.part_count(), 1);
    EXPECT_FALSE(engine.get_sheet(0));

    engine.control.finish();
    engine.set_part_count(-3);
    EXPECT_EQ(engine.part_count(), 0);
    set_rectangle_part(engine, 0, 1, 1, 0);  // no table: nothing happens
}

TEST(FreeShapeEngine, arcs_are_set_on_the_input_polygon)
{
    t_free_shape_engine engine;
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 10, 10);
    engine.set_sheet_arc(0, 1, 10, 5, 7, 11);
    std::optional<t_edge_info> edge = engine.get_sheet_arc(0, 1);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->is_arc, 1);
    EXPECT_EQ(edge->direction, 1);
    EXPECT_EQ(edge->centre_x, 10);
    EXPECT_EQ(edge->x, 10);
    EXPECT_EQ(engine.sheets[0].polygon->arcs[1].tag, 11);
    engine.set_sheet_vertex(0, 1, 10, 0, 0);  // a corner set again has a straight edge
    EXPECT_EQ(engine.get_sheet_arc(0, 1)->is_arc, 0);
    EXPECT_EQ(engine.get_sheet(0)->vertex_count, 4);
    EXPECT_FALSE(engine.get_sheet_vertex(0, 4));
}

TEST(FreeShapeEngine, placed_part_queries)
{
    t_free_shape_engine engine;
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, 4, 2, 90, 1);
    set_rectangle_part_hole(engine, 0, 0, {1, 0.5, 2, 1.5}, 0);
    engine.parts[0].holes[0].index = 6;
    engine.parts[0].distinct_angles = {0, 90};
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 20, 10);

    t_free_shape_placed_part placed;
    placed.kind = kind_polygon;
    placed.outline = *engine.parts[0].polygon;
    placed.holes = engine.parts[0].holes;
    placed.angle_index = 1;
    placed.angle = 90;
    placed.mirrored = 1;
    placed.x = 3;
    placed.y = 4;
    t_free_shape_result_sheet sheet;
    sheet.sheet_index = 0;
    sheet.placed_area = 7;
    sheet.placed.push_back(placed);
    engine.result.sheets.push_back(sheet);

    std::optional<t_placed_part_info> info = engine.get_placed_part(0, 0);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->vertex_count, 4);
    EXPECT_EQ(info->angle, 90);
    EXPECT_EQ(info->mirrored, 1);
    EXPECT_EQ(info->holes_count, 1);
    EXPECT_EQ(info->x, 3);
    EXPECT_EQ(info->stock_id, 500);
    EXPECT_EQ(info->part_id, 100);
    EXPECT_FALSE(engine.get_placed_part(0, 1));
    EXPECT_FALSE(engine.get_placed_part(1, 0));
    EXPECT_EQ(engine.get_result_sheet(0)->placed_count, 1);
    EXPECT_EQ(engine.get_result_sheet(0)->placed_area, 7);
    EXPECT_EQ(engine.get_placed_vertex(0, 0, 2)->edge.x, 4);
    EXPECT_EQ(engine.get_placed_hole(0, 0, 0)->vertex_count, 4);
    std::optional<t_placed_edge_info> hole_corner = engine.get_placed_vertex_of_hole(0, 0, 0, 1);
    ASSERT_TRUE(hole_corner);
    EXPECT_EQ(hole_corner->edge.x, 2);
    EXPECT_EQ(hole_corner->hole_index, 6);

    engine.control.start();
    EXPECT_FALSE(engine.get_placed_part(0, 0));
}

TEST(FreeShapeEngine, settings_from_files_are_bounded)
{
    t_free_shape_settings s;
    s.optimization_level = -4;
    s.precision = 0;
    s.cutter_diameter = -3;
    s.resolution = 0;
    s.num_threads = 0;
    s.starting_direction = 7;
    t_free_shape_settings b = s.bounded();
    EXPECT_EQ(b.optimization_level, 1);
    EXPECT_EQ(b.precision, 1e-6);
    EXPECT_EQ(b.cutter_diameter, 0);
    EXPECT_EQ(b.resolution, 1.0);
    EXPECT_EQ(b.num_threads, 1);
    EXPECT_EQ(b.starting_direction, 1);
    s.optimization_level = 1 << 30;
    s.num_threads = 1000;
    s.resolution = std::numeric_limits<double>::quiet_NaN();
    b = s.bounded();
    EXPECT_EQ(b.optimization_level, max_optimization_level);
    EXPECT_EQ(b.num_threads, max_thread_count);
    EXPECT_EQ(b.resolution, 1.0);
}

TEST(FreeShapeEngine, own_random_sequence)
{
    t_engine_random random;
    random.seed(1);
    EXPECT_EQ(random.next(), 41);
    EXPECT_EQ(random.next(), 18467);
    EXPECT_EQ(random.next(), 6334);
    random.seed(0);
    EXPECT_EQ(random.next(), 38);
}

}  // namespace
