#include "project/free_shape_result_sheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

t_polygon rectangle(double x, double y, double length, double width)
{
    t_polygon polygon(4);
    const double xs[] = {x, x + length, x + length, x};
    const double ys[] = {y, y, y + width, y + width};
    for (int k = 0; k < 4; ++k) {
        polygon.vertices[static_cast<std::size_t>(k)].x = xs[k];
        polygon.vertices[static_cast<std::size_t>(k)].y = ys[k];
    }
    polygon.update_bounds();
    polygon.area = length * width;
    return polygon;
}

t_polygon square(double x, double y, double size)
{
    return rectangle(x, y, size, size);
}

// The free-shape engine as it stands when it calls its solution record: idle, input and results in
// place.
struct t_fixture {
    t_free_shape_engine engine;
    t_parts_table parts;
    t_stock_table stock;
    t_technical_parameters technical;
    t_list_of_sheets_any sheets;

    t_fixture()
    {
        t_part_record part;
        part.label = L"gear";
        part.customer = L"Ola";
        part.color = 0x00ff00;
        part.rotation_step = 90.0;
        part.id = 0;
        parts.rows.push_back(part);
        t_stock_record row;
        row.price = 50.0;
        row.id = 0;
        stock.rows.push_back(row);
    }
    // Input sheet rows: each a square of the given size.
    void set_square_sheets(std::initializer_list<double> sizes, std::int32_t stock_id = 0, double net_area = 2.0)
    {
        engine.set_sheet_count(static_cast<std::int32_t>(sizes.size()));
        std::int32_t i = 0;
        for (double size : sizes) {
            engine.set_sheet(i, kind_polygon, 4, 0, 0, 0, 0, 0.0, stock_id);
            const t_polygon corners = square(0.0, 0.0, size);
            for (std::int32_t k = 0; k < 4; ++k)
                engine.set_sheet_vertex(i, k, corners.vertices[static_cast<std::size_t>(k)].x,
                                        corners.vertices[static_cast<std::size_t>(k)].y, k);
            engine.sheets[static_cast<std::size_t>(i)].net_area = net_area;
            ++i;
        }
    }
    void set_square_part(std::int32_t part_id)
    {
        engine.set_part_count(1);
        engine.set_part(0, kind_polygon, 4, 0, 0, 0, 0, 0.0, 0, 0, 0, part_id);
    }
    // A result sheet of input sheet `sheet` holding squares of size 1 at the given x positions.
    t_free_shape_result_sheet& add_result(std::int32_t sheet, std::initializer_list<double> xs, double placed_area)
    {
        t_free_shape_result_sheet result;
        result.sheet_index = sheet;
        result.placed_area = placed_area;
        for (double x : xs) {
            t_free_shape_placed_part placed;
            placed.kind = kind_polygon;
            placed.outline = square(x, 0.0, 1.0);
            placed.part_index = 0;
            placed.x = x;
            placed.part_id = engine.parts.empty() ? 0 : engine.parts[0].part_id;
            result.placed.push_back(placed);
            ++engine.result.placed_count;
        }
        engine.result.sheets.push_back(result);
        return engine.result.sheets.back();
    }
    t_free_shape_run_counts collect() { return collect_free_shape_sheets(engine, sheets, parts, stock, technical); }
};

} // namespace

TEST(FreeShapeResultSheets, identical_sheets_merge_and_prices_follow_the_covered_area)
{
    struct t_case {
        std::int32_t price_per_what;
        double sheet_price;
        double piece_price;
    } cases[] = {
        {0, 37.5, 37.5}, // 50 per sheet of net area 2, of which the piece covers 1.5
        {1, 75.0, 75.0}, // 50 per unit of area
    };
    for (const t_case& c : cases) {
        t_fixture f;
        f.technical.price_per_what = c.price_per_what;
        f.set_square_part(0);
        f.set_square_sheets({2.0, 2.0, 2.0});
        // The engine's own figure (as a hand-over reports it, grown by the cutter) is not the
        // covered area: the pieces' outlines are.
        for (std::int32_t s = 0; s < 3; ++s) f.add_result(s, {0.0}, 1.6).placed[0].outline = rectangle(0.0, 0.0, 1.5, 1.0);
        const t_free_shape_run_counts counts = f.collect();
        EXPECT_EQ(counts.layouts, 3);
        EXPECT_EQ(counts.placed, 3);
        ASSERT_EQ(f.sheets.count(), 1u);
        const t_any_sheet_result& sheet = f.sheets[0];
        EXPECT_EQ(sheet.quantity, 3);
        EXPECT_DOUBLE_EQ(sheet.price, c.sheet_price);
        EXPECT_DOUBLE_EQ(sheet.stock_price, 50.0);
        EXPECT_DOUBLE_EQ(sheet.used_area, 1.5);
        EXPECT_DOUBLE_EQ(sheet.sheet_area, 2.0);
        ASSERT_EQ(sheet.num_pieces(), 1u);
        const t_any_placed_piece& piece = sheet.pieces[0];
        EXPECT_DOUBLE_EQ(piece.price, c.piece_price);
        EXPECT_DOUBLE_EQ(piece.area, 1.5);
        EXPECT_EQ(piece.label, L"gear");
        EXPECT_EQ(piece.customer, L"Ola");
        EXPECT_EQ(piece.color, 0x00ff00);
        EXPECT_DOUBLE_EQ(piece.rotation_step, 90.0);
        EXPECT_EQ(piece.part_index, 0);
        EXPECT_DOUBLE_EQ(sheet.outline.polygon->area, 4.0);
    }
}

TEST(FreeShapeResultSheets, a_sheet_of_an_earlier_material_is_not_merged)
{
    t_fixture f;
    f.set_square_part(0);
    f.set_square_sheets({2.0, 2.0});
    f.add_result(0, {0.0}, 1.0);
    f.collect();
    ASSERT_EQ(f.sheets.count(), 1u);
    f.sheets[0].material = L"steel"; // the driver names the sheets after their run
    f.collect();
    EXPECT_EQ(f.sheets.count(), 2u);
    EXPECT_EQ(f.sheets[0].quantity, 1);
}

TEST(FreeShapeResultSheets, circle_sheet_outline)
{
    t_fixture f;
    f.set_square_part(0);
    f.engine.set_sheet_count(1);
    f.engine.set_sheet(0, kind_circle, 0, 5.0, -3.0, 10.0, 0, 0.0, 0);
    f.add_result(0, {}, 0.0);
    f.collect();
    ASSERT_EQ(f.sheets.count(), 1u);
    const t_shape_outline& outline = f.sheets[0].outline;
    EXPECT_FALSE(outline.polygon);
    ASSERT_TRUE(outline.circle);
    EXPECT_DOUBLE_EQ(outline.circle->min_x, -5.0);
    EXPECT_DOUBLE_EQ(outline.circle->max_x, 15.0);
    EXPECT_DOUBLE_EQ(outline.circle->min_y, -13.0);
    EXPECT_DOUBLE_EQ(outline.circle->max_y, 7.0);
    EXPECT_DOUBLE_EQ(outline.circle->area, 100.0 * std::numbers::pi);
}

TEST(FreeShapeResultSheets, an_arc_at_the_last_corner_ends_at_the_first)
{
    t_fixture f;
    f.set_square_part(0);
    f.set_square_sheets({2.0});
    // The edge from (0, 2) back to (0, 0) bulges out to the left about (0, 1).
    f.engine.set_sheet_arc(0, 3, 0.0, 1.0, 0, 3);
    f.add_result(0, {}, 0.0);
    f.collect();
    const t_polygon& polygon = *f.sheets[0].outline.polygon;
    const t_vertex_arc& arc = polygon.arcs[3];
    EXPECT_EQ(arc.is_arc, 1);
    EXPECT_DOUBLE_EQ(arc.start_x, 0.0);
    EXPECT_DOUBLE_EQ(arc.start_y, 2.0);
    EXPECT_DOUBLE_EQ(arc.end_x, 0.0);
    EXPECT_DOUBLE_EQ(arc.end_y, 0.0);
    EXPECT_DOUBLE_EQ(arc.radius, 1.0);
}

TEST(FreeShapeResultSheets, placed_holes_keep_the_input_hole_index_and_enclose_parts)
{
    t_fixture f;
    f.engine.set_part_count(1);
    f.engine.set_part(0, kind_polygon, 4, 0, 0, 0, 1, 0.0, 0, 0, 0, 0);
    f.engine.set_part_hole(0, 0, kind_circle, 0, 5.0, 5.0, 4.0, 1, 7);
    f.set_square_sheets({20.0}, 0, 400.0);
    t_free_shape_result_sheet& result = f.add_result(0, {0.0, 2.0}, 100.0);
    result.placed[0].outline = square(0.0, 0.0, 10.0);
    t_engine_hole hole;
    hole.index = 7;
    hole.outline.circle = std::make_unique<t_circle>();
    hole.outline.circle->centre_x = 5.0;
    hole.outline.circle->centre_y = 5.0;
    hole.outline.circle->radius = 4.0;
    result.placed[0].holes.push_back(hole);
    result.placed[1].outline = square(4.0, 4.0, 2.0);
    f.collect();
    ASSERT_EQ(f.sheets.count(), 1u);
    const t_any_sheet_result& sheet = f.sheets[0];
    ASSERT_EQ(sheet.pieces[0].num_holes(), 1);
    EXPECT_EQ(sheet.pieces[0].holes[0].index, 7);
    EXPECT_NEAR(sheet.pieces[0].net_area, 100.0 - 16.0 * std::numbers::pi, 1e-9);
    EXPECT_EQ(sheet.pieces[1].enclosing_holes, 1);
    EXPECT_EQ(sheet.pieces[0].enclosing_holes, 0);
}

TEST(FreeShapeResultSheets, ids_naming_no_row_read_as_empty)
{
    t_fixture f;
    f.set_square_part(12);
    f.set_square_sheets({2.0}, 30);
    f.add_result(0, {0.0}, 1.0);
    f.collect();
    ASSERT_EQ(f.sheets.count(), 1u);
    EXPECT_EQ(f.sheets[0].stock_index, 30);
    EXPECT_DOUBLE_EQ(f.sheets[0].stock_price, 0.0);
    EXPECT_DOUBLE_EQ(f.sheets[0].price, 0.0);
    EXPECT_EQ(f.sheets[0].pieces[0].part_index, 12);
    EXPECT_EQ(f.sheets[0].pieces[0].label, L"");
}

TEST(FreeShapeResultSheets, a_busy_engine_delivers_nothing)
{
    t_fixture f;
    f.set_square_part(0);
    f.set_square_sheets({2.0});
    f.add_result(0, {0.0}, 1.0);
    f.engine.control.start();
    EXPECT_EQ(f.collect().layouts, 0);
    EXPECT_EQ(f.sheets.count(), 0u);
    f.engine.control.finish();
}
