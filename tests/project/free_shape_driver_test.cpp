#include "project/free_shape_driver.h"
#include "project/project.h"
#include "project/run_phases.h"
#include "project_rows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<t_part_shape> circle_shape(double radius, double hole_radius = 0.0)
{
    auto shape = std::make_unique<t_part_shape>();
    shape->main_shape.circle = std::make_unique<t_circle>();
    shape->main_shape.circle->centre_x = radius;
    shape->main_shape.circle->centre_y = radius;
    shape->main_shape.circle->radius = radius;
    if (hole_radius > 0.0) {
        t_shape_outline hole;
        hole.circle = std::make_unique<t_circle>();
        hole.circle->centre_x = radius;
        hole.circle->centre_y = radius;
        hole.circle->radius = hole_radius;
        shape->holes.push_back(std::move(hole));
    }
    return shape;
}

// A triangle: no sheet engine can cut it.
std::unique_ptr<t_part_shape> triangle_shape(double size)
{
    auto shape = std::make_unique<t_part_shape>();
    shape->main_shape.polygon = std::make_unique<t_polygon>(3);
    auto& v = shape->main_shape.polygon->vertices;
    v[1].x = size;
    v[2].y = size;
    shape->main_shape.polygon->arcs[2].is_arc = 1;
    shape->main_shape.polygon->arcs[2].centre_x = 0.0;
    shape->main_shape.polygon->arcs[2].centre_y = size / 2;
    return shape;
}

t_part_record& add_part(t_project& p, const wchar_t* material, double length, double width, std::int32_t quantity)
{
    return add_part_row(p, material, 2, length, width, quantity);
}

t_stock_record& add_sheet(t_project& p, const wchar_t* material, double length, double width, std::int32_t quantity)
{
    return add_stock_row(p, material, 2, length, width, quantity, 80.0);
}

t_project* g_project_under_test = nullptr;
bool g_stop_after_run = false;

// The stand-in search, then the stop flag raised when a test asks for it.
void place_all_then_maybe_stop(t_free_shape_engine& engine)
{
    place_all_on_first_sheet(engine);
    if (g_stop_after_run) g_project_under_test->stop = true;
}

struct FreeShapePhase : ::testing::Test {
    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_project& p() { return *project; }
    FreeShapePhase() { g_project_under_test = project.get(); }
    ~FreeShapePhase() override
    {
        g_project_under_test = nullptr;
        g_stop_after_run = false;
    }
    t_error_with_info run(t_free_shape_engine_run engine_run = place_all_then_maybe_stop)
    {
        p().stop = false;
        return run_free_shape_phase_with(p(), nullptr, engine_run);
    }
};

} // namespace

TEST(free_shape_driver, engine_parameters)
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

    engine.done = 0; // a run is active: precision, seed and threads only
    t.precision = 0.01;
    t.random_seed = 10;
    t.starting_corner = 2;
    set_free_shape_engine_parameters(engine, t);
    EXPECT_DOUBLE_EQ(engine.settings.precision, 0.01);
    EXPECT_EQ(engine.settings.random_seed, 10);
    EXPECT_EQ(engine.settings.starting_corner, 0);
    engine.done = 1;
}

TEST(free_shape_driver, feed_rows_per_unit_of_quantity)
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

TEST(free_shape_driver, feed_polygon_outline_with_an_arc)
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

TEST_F(FreeShapePhase, a_free_shape_sheet_takes_the_whole_material_and_names_its_sheets)
{
    add_part(p(), L"glass", 300.0, 200.0, 2);
    add_part(p(), L"glass", 100.0, 100.0, 1);
    add_sheet(p(), L"glass", 0.0, 0.0, 5).shape = circle_shape(500.0);
    const t_error_with_info result = run();
    EXPECT_EQ(result.code, k_result_ok);
    EXPECT_EQ(p().placed_free_shape, 3);
    ASSERT_EQ(p().sheets_any.count(), 1u);
    const t_any_sheet_result& sheet = p().sheets_any[0];
    EXPECT_EQ(sheet.material, L"glass");
    EXPECT_EQ(sheet.label, L"stock 0");
    EXPECT_EQ(sheet.num_pieces(), 3u);
    EXPECT_EQ(sheet.pieces[2].label, L"part 1");
    // The statistics add up to the sheets.
    ASSERT_EQ(p().materials_any.count(), 1u);
    EXPECT_EQ(p().summary_any.piece_count, 3);
    EXPECT_EQ(p().utilized_parts_any.count(), 2u);
    EXPECT_EQ(p().utilized_stock_any.count(), 1u);
    EXPECT_NEAR(p().summary_any.stock_area.to_double(), 250000.0 * 3.14159265358979323846, 1e-6);
}

TEST_F(FreeShapePhase, materials_the_sheet_engine_can_cut_are_left_alone)
{
    add_part(p(), L"wood", 300.0, 200.0, 2);
    add_sheet(p(), L"wood", 1000.0, 500.0, 2);
    t_part_record& bar = add_part(p(), L"steel", 500.0, 0.0, 2);
    bar.kind = 1;
    add_sheet(p(), L"steel", 0.0, 0.0, 1).shape = circle_shape(100.0); // no part of steel is selected
    EXPECT_EQ(run().code, k_result_ok);
    EXPECT_EQ(p().sheets_any.count(), 0u);
    EXPECT_EQ(p().placed_free_shape, 0);
}

TEST_F(FreeShapePhase, no_usable_stock_gives_code_9_and_later_materials_still_run)
{
    add_part(p(), L"glass", 0.0, 0.0, 1).shape = circle_shape(50.0);
    add_part(p(), L"acryl", 0.0, 0.0, 2).shape = triangle_shape(80.0);
    add_sheet(p(), L"acryl", 1000.0, 500.0, 1);
    EXPECT_EQ(run().code, k_result_not_all_placed);
    ASSERT_EQ(p().sheets_any.count(), 1u);
    EXPECT_EQ(p().sheets_any[0].material, L"acryl");
    EXPECT_EQ(p().placed_free_shape, 2);
}

TEST_F(FreeShapePhase, equal_sheets_of_two_materials_stay_apart)
{
    add_part(p(), L"A", 0.0, 0.0, 1).shape = triangle_shape(80.0);
    add_part(p(), L"B", 0.0, 0.0, 1).shape = triangle_shape(80.0);
    add_sheet(p(), L"A", 1000.0, 500.0, 1);
    add_sheet(p(), L"B", 1000.0, 500.0, 1);
    p().stock.rows[1].id = 0; // even the same stock row: the second run's sheet has no material yet
    EXPECT_EQ(run().code, k_result_ok);
    ASSERT_EQ(p().sheets_any.count(), 2u);
    EXPECT_EQ(p().sheets_any[0].material, L"A");
    EXPECT_EQ(p().sheets_any[1].material, L"B");
    EXPECT_EQ(p().sheets_any[0].quantity, 1);
}

TEST_F(FreeShapePhase, a_stop_in_the_first_material_runs_no_later_one)
{
    add_part(p(), L"A", 0.0, 0.0, 1).shape = triangle_shape(80.0);
    add_part(p(), L"B", 0.0, 0.0, 1).shape = triangle_shape(80.0);
    add_sheet(p(), L"A", 1000.0, 500.0, 1);
    add_sheet(p(), L"B", 1000.0, 500.0, 1);
    g_stop_after_run = true;
    EXPECT_EQ(run().code, k_result_ok);
    ASSERT_EQ(p().sheets_any.count(), 1u);
    EXPECT_EQ(p().summary_any.piece_count, 1);
}

TEST_F(FreeShapePhase, without_the_engine_search_every_free_shape_part_is_unplaced)
{
    add_part(p(), L"A", 0.0, 0.0, 2).shape = triangle_shape(80.0);
    add_sheet(p(), L"A", 1000.0, 500.0, 1);
    EXPECT_EQ(run(run_free_shape_engine).code, k_result_not_all_placed);
    EXPECT_EQ(p().sheets_any.count(), 0u);
    EXPECT_TRUE(p().free_shape_engine->is_idle());
    EXPECT_EQ(p().free_shape_engine->part_count(), 0);
}
