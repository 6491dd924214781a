#include "model/part_record.h"
#include "model/parts_table.h"
#include "model/stock_table.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

t_part_record shaped_part(std::unique_ptr<t_part_shape> shape, double rotation_step = 0)
{
    t_part_record p;
    p.kind = 0;
    p.material = L"oak";
    p.shape = std::move(shape);
    p.rotation_step = rotation_step;
    p.allow_rotation = 0; // what a copy derives from a step of 0
    return p;
}

TEST(PartShape, equality_is_by_outline_and_hole_order)
{
    const t_shape_outline small = rectangle_outline(1, 1);
    const t_shape_outline round = circle_outline(2);
    const auto a = shape_of(rectangle_outline(10, 10), {small, round});
    // The same corners listed from another corner are the same outline.
    const auto shifted = shape_of(polygon_outline({{10, 0}, {10, 10}, {0, 10}, {0, 0}}), {small, round});
    EXPECT_TRUE(a->equals(*shifted));
    EXPECT_FALSE(a->equals(*shape_of(rectangle_outline(10, 10), {round, small})));
    EXPECT_FALSE(a->equals(*shape_of(rectangle_outline(10, 10), {small})));
    EXPECT_FALSE(shape_of(circle_outline(5))->equals(*shape_of(rectangle_outline(10, 10))));

    // An outline with neither polygon nor circle equals nothing, itself included.
    const t_part_shape empty;
    EXPECT_FALSE(empty.equals(empty));
    EXPECT_FALSE(empty.is_axis_parallel_rectangle());
}

TEST(PartShape, parts_compare_and_copy_their_shapes_deeply)
{
    t_part_record a = shaped_part(shape_of(rectangle_outline(10, 10), {rectangle_outline(1, 1)}));
    t_part_record copy(a);
    ASSERT_TRUE(copy.shape);
    EXPECT_NE(copy.shape.get(), a.shape.get());
    EXPECT_TRUE(a.same_part(copy));
    copy.shape->holes.clear();
    EXPECT_FALSE(a.same_part(copy));
    copy.shape.reset();
    EXPECT_FALSE(a.same_part(copy));
    EXPECT_FALSE(copy.same_part(a));

    t_part_record empty_outline = shaped_part(std::make_unique<t_part_shape>());
    EXPECT_FALSE(empty_outline.same_part(empty_outline));
}

TEST(PartShape, which_engine_cuts_a_shaped_part)
{
    struct t_case {
        const char* name;
        t_part_record part;
        bool linear;
        bool sheet_engine;
    };
    t_case cases[] = {
        {"rectangle polygon", shaped_part(shape_of(rectangle_outline(10, 5))), false, true},
        {"rectangle polygon at 45 degrees", shaped_part(shape_of(rectangle_outline(10, 5)), 45), false,
         false},
        {"rectangle with a hole", shaped_part(shape_of(rectangle_outline(10, 5), {rectangle_outline(1, 1)})),
         false, false},
        {"circle", shaped_part(shape_of(circle_outline(3))), false, false},
        {"triangle", shaped_part(shape_of(polygon_outline({{0, 0}, {4, 0}, {0, 3}}))), false, false},
        {"slanted quadrilateral", shaped_part(shape_of(polygon_outline({{0, 0}, {4, 1}, {4, 3}, {0, 3}}))),
         false, false},
        {"empty outline with zero width", shaped_part(std::make_unique<t_part_shape>()), false, false},
        {"rectangle polygon of no width", shaped_part(shape_of(rectangle_outline(10, 0))), false, false},
    };
    for (const t_case& c : cases) {
        EXPECT_EQ(c.part.is_linear(), c.linear) << c.name;
        EXPECT_EQ(c.part.fits_sheet_engine(), c.sheet_engine) << c.name;
        EXPECT_EQ(c.part.is_rectangle(), c.sheet_engine) << c.name;
    }

    t_parts_table table;
    table.rows.push_back(shaped_part(shape_of(rectangle_outline(10, 5))));
    EXPECT_FALSE(table.material_needs_free_shape_engine(L"oak"));
    table.rows.push_back(shaped_part(shape_of(circle_outline(3))));
    EXPECT_TRUE(table.material_needs_free_shape_engine(L"oak"));
}

TEST(PartShape, outlines_that_enclose_area)
{
    // A half circle on two corners: the arc alone makes area, but two corners are too few.
    t_shape_outline half_disc = polygon_outline({{0, 0}, {10, 0}});
    half_disc.polygon->arcs[0].is_arc = 1;
    half_disc.polygon->arcs[0].centre_x = 5;
    // A triangle whose corners lie on one line, its last edge an arc that bulges out.
    t_shape_outline bulging = polygon_outline({{0, 0}, {5, 0}, {10, 0}});
    bulging.polygon->arcs[2].is_arc = 1;
    bulging.polygon->arcs[2].centre_x = 5;
    // A square whose first edge is an arc about (3, 0): its end corner is 7 from the centre, not 3.
    t_shape_outline off_circle = rectangle_outline(10, 10);
    off_circle.polygon->arcs[0].is_arc = 1;
    off_circle.polygon->arcs[0].centre_x = 3;
    // The same about (5.0004, 0): rounded coordinates, off by 0.016% of the radius.
    t_shape_outline rounded = rectangle_outline(10, 10);
    rounded.polygon->arcs[0].is_arc = 1;
    rounded.polygon->arcs[0].centre_x = 5.0004;
    t_shape_outline off_grid = circle_outline(4);
    off_grid.circle->centre_x = std::numeric_limits<double>::infinity();
    struct t_case {
        const char* name;
        const t_shape_outline& outline;
        bool encloses;
    };
    const t_shape_outline square = rectangle_outline(10, 10);
    const t_shape_outline thin = rectangle_outline(1000, 1e-3);
    const t_shape_outline flat = polygon_outline({{0, 0}, {3, 3}, {6, 6}, {3, 3}});
    const t_shape_outline spot = polygon_outline({{1, 1}, {1, 1}, {1, 1}});
    const t_shape_outline round = circle_outline(4);
    const t_shape_outline negative = circle_outline(-4);
    const t_shape_outline point = circle_outline(0);
    const t_shape_outline not_a_number = circle_outline(std::numeric_limits<double>::quiet_NaN());
    const t_shape_outline empty;
    const t_case cases[] = {
        {"square", square, true},          {"thin strip", thin, true},
        {"corners on one line", flat, false}, {"corners on one spot", spot, false},
        {"arc over two corners", half_disc, false}, {"arc over corners on one line", bulging, true},
        {"circle", round, true},           {"negative radius", negative, false},
        {"radius 0", point, false},        {"radius not a number", not_a_number, false},
        {"centre not finite", off_grid, false}, {"empty outline", empty, false},
        {"arc ending off its circle", off_circle, false}, {"arc ending off by rounding", rounded, true},
    };
    for (const t_case& c : cases) EXPECT_EQ(outline_encloses_area(c.outline), c.encloses) << c.name;
}

TEST(PartShape, tables_keep_or_drop_shapes)
{
    t_parts_table parts;
    parts.rows.push_back(shaped_part(shape_of(circle_outline(3)), 90));
    parts.rows.push_back(shaped_part(nullptr, 90));
    parts.rows.push_back(shaped_part(nullptr, 45));
    parts.normalize_kinds();
    EXPECT_EQ(parts.rows[0].kind, 0);
    EXPECT_EQ(parts.rows[1].kind, 2);
    EXPECT_EQ(parts.rows[2].kind, 0);
    EXPECT_TRUE(parts.remove_shapes());
    EXPECT_FALSE(parts.rows[0].shape);
    EXPECT_FALSE(parts.remove_shapes());

    t_stock_table stock;
    for (int i = 0; i < 3; ++i) {
        t_stock_record s;
        s.kind = 0;
        s.material = L"oak";
        stock.rows.push_back(std::move(s));
    }
    stock.rows[0].shape = shape_of(circle_outline(100));
    stock.rows[1].shape = shape_of(rectangle_outline(100, 50));
    EXPECT_FALSE(stock.rows[0].is_bar_stock());
    EXPECT_FALSE(stock.rows[0].is_rectangle());
    EXPECT_TRUE(stock.rows[1].is_rectangle());
    EXPECT_TRUE(stock.material_needs_free_shape_engine(L"oak"));
    stock.rows[0].use_it = 0;
    EXPECT_FALSE(stock.material_needs_free_shape_engine(L"oak"));

    t_stock_record copy(stock.rows[1]);
    EXPECT_TRUE(copy.same_stock(stock.rows[1]));
    copy.shape->main_shape = rectangle_outline(100, 51);
    EXPECT_FALSE(copy.same_stock(stock.rows[1]));

    stock.normalize_kinds();
    EXPECT_EQ(stock.rows[0].kind, 0);
    EXPECT_EQ(stock.rows[2].kind, 2);
    EXPECT_TRUE(stock.remove_shapes());
}

} // namespace
