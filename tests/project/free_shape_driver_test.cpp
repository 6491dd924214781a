#include "project/free_shape_driver.h"
#include "project_rows.h"

#include <gtest/gtest.h>

TEST(FreeShapeDriver, engine_parameters)
{
    t_free_shape_engine engine;
    engine.settings.cutter_type = 1;
    t_true_shape_parameters t;
    t.starting_corner = 7;
    t.cutter_type = 5;
    t.precision = 1e-9;
    t.resolution = 0.0;
    t.optimization_level = 0;
    t.rotation_center = 0;
    t.num_threads = 3;
    t.random_seed = 9;
    set_free_shape_engine_parameters(engine, t);
    EXPECT_EQ(engine.settings.starting_corner, 0);
    EXPECT_EQ(engine.settings.cutter_type, 1); // left as it was
    EXPECT_DOUBLE_EQ(engine.settings.precision, 1e-6);
    EXPECT_DOUBLE_EQ(engine.settings.resolution, 1.0);
    EXPECT_EQ(engine.settings.optimization_level, 1);
    EXPECT_EQ(engine.settings.rotation_center, 1);
    EXPECT_EQ(engine.settings.num_threads, 3);

    engine.control.start(); // a run is active: nothing is written
    t.precision = 0.01;
    t.random_seed = 10;
    t.num_threads = 5;
    t.starting_corner = 2;
    set_free_shape_engine_parameters(engine, t);
    EXPECT_DOUBLE_EQ(engine.settings.precision, 1e-6);
    EXPECT_EQ(engine.settings.random_seed, 9);
    EXPECT_EQ(engine.settings.num_threads, 3);
    EXPECT_EQ(engine.settings.starting_corner, 0);
    engine.control.finish();
}

TEST(FreeShapeDriver, feed_rows_per_unit_of_quantity)
{
    t_free_shape_engine engine;
    t_parts_table parts;
    t_part_record plain;
    plain.kind = 2;
    plain.length = len(300.0);
    plain.width = len(200.0);
    plain.quantity = 3;
    plain.id = 4;
    parts.rows.push_back(plain);
    t_part_record round;
    round.shape = circle_shape(50.0, 20.0);
    round.rotation_table = {0.0, 45.0};
    round.id = 6;
    parts.rows.push_back(std::move(round));
    t_part_record no_outline; // nothing the engine could take: not fed
    no_outline.width = len(10.0);
    no_outline.id = 7;
    parts.rows.push_back(no_outline);
    t_stock_table stock;
    t_stock_record sheet;
    sheet.length = len(1000.0);
    sheet.width = len(500.0);
    sheet.quantity = 10;
    sheet.id = 2;
    stock.rows.push_back(sheet);
    t_stock_record ring;
    ring.shape = circle_shape(400.0, 100.0);
    ring.quantity = 1;
    ring.id = 5;
    stock.rows.push_back(std::move(ring));
    t_true_shape_parameters true_shape;
    true_shape.allow_part_in_part = 0;

    EXPECT_EQ(feed_free_shape_engine(engine, parts, stock, true_shape), 4);
    ASSERT_EQ(engine.part_count(), 4);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(engine.parts[r].part_id, 4);
    const t_polygon& rectangle = *engine.parts[1].polygon;
    ASSERT_EQ(rectangle.vertex_count(), 4);
    EXPECT_DOUBLE_EQ(rectangle.vertices[2].x, 300.0);
    EXPECT_DOUBLE_EQ(rectangle.vertices[2].y, 200.0);
    const t_free_shape_part& circle = engine.parts[3];
    EXPECT_EQ(circle.kind, kind_circle);
    EXPECT_EQ(circle.part_id, 6);
    EXPECT_DOUBLE_EQ(circle.circle->radius, 50.0);
    ASSERT_EQ(circle.holes_count(), 1);
    EXPECT_EQ(circle.holes[0].accepts_parts, 0);
    EXPECT_EQ(circle.holes[0].index, 0);
    ASSERT_EQ(circle.angle_count, 2);
    EXPECT_DOUBLE_EQ(circle.angles[1], 45.0);

    ASSERT_EQ(engine.sheet_count(), 5); // 10 sheets in stock, 4 part rows; and the ring
    EXPECT_EQ(engine.sheets[3].stock_id, 2);
    EXPECT_DOUBLE_EQ(engine.sheets[3].polygon->vertices[1].x, 1000.0);
    EXPECT_EQ(engine.sheets[4].stock_id, 5);
    EXPECT_EQ(engine.sheets[4].kind, kind_circle);
    ASSERT_EQ(engine.sheets[4].holes_count(), 1);
    EXPECT_EQ(engine.sheets[4].holes[0].index, 1); // the record's position among the material's stock
}

TEST(FreeShapeDriver, feed_polygon_outline_with_an_arc)
{
    t_free_shape_engine engine;
    t_parts_table parts;
    t_part_record part;
    part.shape = triangle_shape(100.0);
    part.allow_mirror = 1;
    part.rotation_step = 90.0;
    parts.rows.push_back(std::move(part));
    t_stock_table stock;
    t_stock_record sheet;
    sheet.length = len(1000.0);
    sheet.width = len(500.0);
    stock.rows.push_back(sheet);
    ASSERT_EQ(feed_free_shape_engine(engine, parts, stock, t_true_shape_parameters{}), 1);
    const t_free_shape_part& fed = engine.parts[0];
    ASSERT_EQ(fed.polygon->vertex_count(), 3);
    EXPECT_DOUBLE_EQ(fed.polygon->vertices[1].x, 100.0);
    EXPECT_EQ(fed.polygon->arcs[2].is_arc, 1);
    EXPECT_DOUBLE_EQ(fed.polygon->arcs[2].centre_y, 50.0);
    EXPECT_EQ(fed.polygon->arcs[0].is_arc, 0);
    EXPECT_EQ(fed.allow_mirror, 1);
    EXPECT_DOUBLE_EQ(fed.rotation_step, 90.0);
}
