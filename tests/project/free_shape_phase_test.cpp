#include "project/free_shape_driver.h"
#include "project/project.h"
#include "project/run_phases.h"
#include "project_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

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
    t_error_with_info run(t_free_shape_engine_run engine_run = place_all_then_maybe_stop,
                          t_progress_function progress = {})
    {
        p().stop = false;
        return run_free_shape_phase_with(p(), progress, engine_run);
    }
};

} // namespace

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

// Every piece lies within the sheet's bounds, no nearer its edges than the margin.
void expect_inside(const t_any_sheet_result& sheet, double margin)
{
    const t_polygon& board = *sheet.outline.polygon;
    for (const t_any_placed_piece& piece : sheet.pieces) {
        double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
        if (piece.outline.circle) {
            const t_circle& c = *piece.outline.circle;
            min_x = c.centre_x - c.radius, max_x = c.centre_x + c.radius;
            min_y = c.centre_y - c.radius, max_y = c.centre_y + c.radius;
        } else {
            const t_polygon& o = *piece.outline.polygon;
            min_x = o.min_x, max_x = o.max_x, min_y = o.min_y, max_y = o.max_y;
        }
        EXPECT_GE(min_x, board.min_x + margin - 1e-6) << "piece " << piece.part_index;
        EXPECT_GE(min_y, board.min_y + margin - 1e-6) << "piece " << piece.part_index;
        EXPECT_LE(max_x, board.max_x - margin + 1e-6) << "piece " << piece.part_index;
        EXPECT_LE(max_y, board.max_y - margin + 1e-6) << "piece " << piece.part_index;
    }
}

std::int32_t pieces_of(const t_project& p)
{
    std::int32_t n = 0;
    for (const auto& sheet : p.sheets_any.items) n += sheet->quantity * static_cast<std::int32_t>(sheet->num_pieces());
    return n;
}

TEST_F(FreeShapePhase, the_engine_search_places_shapes_inside_their_sheets_in_the_input_frame)
{
    add_part(p(), L"glass", 0.0, 0.0, 4).shape = triangle_shape(80.0);
    add_part(p(), L"glass", 0.0, 0.0, 2).shape = circle_shape(50.0, 20.0);
    add_part(p(), L"glass", 300.0, 200.0, 1).rotation_step = 90.0;
    add_sheet(p(), L"glass", 1000.0, 500.0, 3);
    p().technical_parameters.true_shape.starting_corner = 2;
    p().technical_parameters.true_shape.cutter_diameter = 2.0;
    p().technical_parameters.true_shape.num_threads = 2;
    EXPECT_EQ(run(run_free_shape_engine).code, k_result_ok);
    EXPECT_EQ(p().placed_free_shape, 7);
    EXPECT_EQ(pieces_of(p()), 7);
    EXPECT_EQ(p().summary_any.piece_count, 7);
    ASSERT_GE(p().sheets_any.count(), 1u);
    // The triangle's third edge is a half circle bulging out.
    const double triangle = 3200.0 + 3.14159265358979323846 * 800.0;
    for (const auto& sheet : p().sheets_any.items) {
        EXPECT_EQ(sheet->material, L"glass");
        EXPECT_EQ(sheet->stock_index, 0);
        EXPECT_DOUBLE_EQ(sheet->sheet_area, 500000.0);
        expect_inside(*sheet, 2.0);
        double net = 0.0;
        for (const t_any_placed_piece& piece : sheet->pieces) {
            ASSERT_GE(piece.part_index, 0);
            ASSERT_LT(piece.part_index, 3);
            EXPECT_EQ(piece.label, p().parts.rows[static_cast<std::size_t>(piece.part_index)].label);
            net += piece.net_area;
            if (piece.part_index == 0) {
                EXPECT_NEAR(piece.area, triangle, 1e-6);
            }
            if (piece.part_index == 1) {
                ASSERT_TRUE(piece.outline.circle);
                ASSERT_EQ(piece.num_holes(), 1);
                EXPECT_EQ(piece.holes[0].index, 0);
                // The hole travels with its part.
                EXPECT_NEAR(piece.holes[0].outline.circle->centre_x, piece.outline.circle->centre_x, 1e-6);
                EXPECT_NEAR(piece.holes[0].outline.circle->centre_y, piece.outline.circle->centre_y, 1e-6);
                EXPECT_NEAR(piece.net_area, 3.14159265358979323846 * (2500.0 - 400.0), 1e-6);
            }
            if (piece.part_index == 2) {
                EXPECT_NEAR(piece.area, 60000.0, 1e-6);
            }
        }
        EXPECT_NEAR(sheet->used_area, net, 1e-6);
    }
    // The engine is idle and holds nothing of the run.
    EXPECT_TRUE(p().free_shape_engine->control.is_idle());
    EXPECT_EQ(p().free_shape_engine->part_count(), 0);
    EXPECT_EQ(p().free_shape_engine->result_sheet_count(), 0);
}

// A rectangle with a rectangular hole: no sheet engine part, yet the free-shape engine hands an
// all-rectangle problem over to one.
std::unique_ptr<t_part_shape> frame_shape(double length, double width, double border)
{
    auto rectangle = [](double x0, double y0, double x1, double y1) {
        auto polygon = std::make_unique<t_polygon>(4);
        polygon->vertices[0] = {x0, y0, 0};
        polygon->vertices[1] = {x1, y0, 1};
        polygon->vertices[2] = {x1, y1, 2};
        polygon->vertices[3] = {x0, y1, 3};
        polygon->update_bounds();
        return polygon;
    };
    auto shape = std::make_unique<t_part_shape>();
    shape->main_shape.polygon = rectangle(0, 0, length, width);
    t_shape_outline hole;
    hole.polygon = rectangle(border, border, length - border, width - border);
    shape->holes.push_back(std::move(hole));
    return shape;
}

TEST_F(FreeShapePhase, an_all_rectangle_material_comes_back_from_the_hand_over_ungrown)
{
    add_part(p(), L"frames", 0.0, 0.0, 3).shape = frame_shape(400.0, 300.0, 50.0);
    add_part(p(), L"frames", 250.0, 100.0, 4);
    add_sheet(p(), L"frames", 1000.0, 500.0, 2);
    p().technical_parameters.true_shape.cutter_diameter = 3.0; // type 0: parts grown on each side
    EXPECT_EQ(run(run_free_shape_engine).code, k_result_ok);
    EXPECT_EQ(p().placed_free_shape, 7);
    EXPECT_EQ(pieces_of(p()), 7);
    for (const auto& sheet : p().sheets_any.items) {
        expect_inside(*sheet, 3.0);
        double net = 0.0;
        for (const t_any_placed_piece& piece : sheet->pieces) net += piece.net_area;
        EXPECT_NEAR(sheet->used_area, net, 1e-6);
        for (const t_any_placed_piece& piece : sheet->pieces) {
            const t_polygon& o = *piece.outline.polygon;
            const bool frame = piece.part_index == 0;
            EXPECT_NEAR(piece.area, frame ? 120000.0 : 25000.0, 1e-6);
            EXPECT_NEAR(o.width + o.height, frame ? 700.0 : 350.0, 1e-6);
            ASSERT_EQ(piece.num_holes(), frame ? 1 : 0);
            if (!frame) continue;
            const t_polygon& hole = *piece.holes[0].outline.polygon;
            EXPECT_NEAR(hole.min_x, o.min_x + 50.0, 1e-6);
            EXPECT_NEAR(hole.min_y, o.min_y + 50.0, 1e-6);
            EXPECT_NEAR(hole.max_x, o.max_x - 50.0, 1e-6);
            EXPECT_NEAR(hole.max_y, o.max_y - 50.0, 1e-6);
            EXPECT_NEAR(piece.net_area, 120000.0 - 300.0 * 200.0, 1e-6);
        }
    }
}

TEST_F(FreeShapePhase, a_shape_no_sheet_can_hold_stays_unplaced_with_code_9)
{
    add_part(p(), L"A", 0.0, 0.0, 2).shape = triangle_shape(80.0);
    add_part(p(), L"A", 0.0, 0.0, 1).shape = circle_shape(400.0);
    add_sheet(p(), L"A", 1000.0, 500.0, 1);
    EXPECT_EQ(run(run_free_shape_engine).code, k_result_not_all_placed);
    EXPECT_EQ(p().placed_free_shape, 2);
    EXPECT_EQ(pieces_of(p()), 2);
    EXPECT_TRUE(p().free_shape_engine->control.is_idle());
}

// The user's Stop as the progress function sees it: raised once the engine runs.
void stop_once_the_engine_runs(void*)
{
    if (g_project_under_test != nullptr && !g_project_under_test->free_shape_engine->control.is_idle())
        g_project_under_test->stop = true;
}

TEST_F(FreeShapePhase, a_stop_inside_the_engine_run_ends_it_and_skips_later_materials)
{
    add_part(p(), L"A", 0.0, 0.0, 6).shape = triangle_shape(80.0);
    add_part(p(), L"B", 0.0, 0.0, 2).shape = triangle_shape(80.0);
    add_sheet(p(), L"A", 1000.0, 500.0, 2);
    add_sheet(p(), L"B", 1000.0, 500.0, 1);
    p().technical_parameters.true_shape.optimization_level = 20;
    EXPECT_EQ(run(run_free_shape_engine, {stop_once_the_engine_runs, nullptr}).code, k_result_not_all_placed);
    EXPECT_TRUE(p().free_shape_engine->control.is_idle());
    EXPECT_EQ(p().free_shape_engine->part_count(), 0);
    EXPECT_LT(p().placed_free_shape, 6);
    for (const auto& sheet : p().sheets_any.items) EXPECT_EQ(sheet->material, L"A");
    EXPECT_EQ(p().summary_any.piece_count, p().placed_free_shape);
    EXPECT_EQ(pieces_of(p()), p().placed_free_shape);
}
