// Whole runs through run_optimization: bars, sheets and free shapes of several materials.

#include "project/free_shape_driver.h"
#include "project/project.h"
#include "project/run_phases.h"
#include "project_rows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void add_stock(t_project& p, const wchar_t* material, std::uint8_t kind, double length, double width,
               std::int32_t quantity)
{
    add_stock_row(p, material, kind, length, width, quantity, 50.0);
}

// Bars and sheets of wood and steel, and glass that needs free shapes.
void fill_mixed_project(t_project& p)
{
    add_part_row(p, L"wood", 2, 600.0, 400.0, 4).allow_rotation = 1;
    add_part_row(p, L"wood", 2, 300.0, 200.0, 6).allow_rotation = 1;
    add_part_row(p, L"wood", 1, 1200.0, 0.0, 3);
    add_part_row(p, L"steel", 1, 2500.0, 0.0, 4);
    add_part_row(p, L"steel", 1, 900.0, 40.0, 2);
    add_part_row(p, L"steel", 2, 500.0, 500.0, 2);
    t_part_record& round = add_part_row(p, L"glass", 0, 0.0, 0.0, 3);
    round.shape = std::make_unique<t_part_shape>();
    round.shape->main_shape.circle = std::make_unique<t_circle>();
    round.shape->main_shape.circle->centre_x = 100.0;
    round.shape->main_shape.circle->centre_y = 100.0;
    round.shape->main_shape.circle->radius = 100.0;
    add_part_row(p, L"glass", 2, 200.0, 100.0, 2);
    add_part_row(p, L"wood", 2, 700.0, 700.0, 5).use_it = 0; // neither demanded nor placed
    add_stock(p, L"wood", 2, 2000.0, 1000.0, 5);
    add_stock(p, L"wood", 1, 3000.0, 0.0, 5);
    add_stock(p, L"steel", 1, 6000.0, 0.0, 5);
    add_stock(p, L"steel", 1, 3000.0, 40.0, 2);
    add_stock(p, L"steel", 2, 1000.0, 1000.0, 2);
    add_stock(p, L"glass", 2, 1000.0, 500.0, 3);
}

t_error_with_info free_shape_phase_with_stand_in(t_project& p, t_progress_function progress)
{
    return run_free_shape_phase_with(p, progress, place_all_on_first_sheet);
}

std::int32_t sum_bars(const t_project& p)
{
    std::int32_t n = 0;
    for (const auto& bar : p.bars.items) n += bar->quantity * static_cast<std::int32_t>(bar->num_pieces());
    return n;
}

std::int32_t sum_sheets(const t_project& p)
{
    std::int32_t n = 0;
    for (const auto& sheet : p.sheets_2d.items) n += sheet->quantity * static_cast<std::int32_t>(sheet->num_pieces());
    return n;
}

std::int32_t sum_free_shapes(const t_project& p)
{
    std::int32_t n = 0;
    for (const auto& sheet : p.sheets_any.items) n += sheet->quantity * static_cast<std::int32_t>(sheet->num_pieces());
    return n;
}

struct OptimizationRun : ::testing::Test {
    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_project& p() { return *project; }
    OptimizationRun() { g_project = project.get(); }
    ~OptimizationRun() override { g_project = nullptr; }
    t_error_with_info run_with_stand_in()
    {
        t_run_phases phases;
        phases.free_shape = free_shape_phase_with_stand_in;
        return run_optimization_with(p(), phases, nullptr);
    }
};

} // namespace

TEST_F(OptimizationRun, every_enabled_part_is_placed_and_the_statistics_add_up)
{
    fill_mixed_project(p());
    const t_error_with_info result = run_with_stand_in();
    EXPECT_EQ(result.code, k_result_ok);
    EXPECT_EQ(p().placed_2d, 4 + 6 + 2);
    EXPECT_EQ(p().placed_1d, 3 + 4 + 2);
    EXPECT_EQ(p().placed_free_shape, 3 + 2);
    EXPECT_EQ(sum_sheets(p()), p().placed_2d);
    EXPECT_EQ(sum_bars(p()), p().placed_1d);
    EXPECT_EQ(sum_free_shapes(p()), p().placed_free_shape);
    EXPECT_TRUE(p().stop);

    EXPECT_EQ(p().summary_2d.piece_count, static_cast<std::uint32_t>(p().placed_2d));
    EXPECT_EQ(p().summary_1d.piece_count, static_cast<std::uint32_t>(p().placed_1d));
    EXPECT_EQ(p().summary_any.piece_count, p().placed_free_shape);
    std::int32_t utilized = 0;
    for (const t_part_record& row : p().utilized_parts_2d.rows) utilized += row.quantity;
    EXPECT_EQ(utilized, p().placed_2d);
    utilized = 0;
    for (const t_part_record& row : p().utilized_parts_1d.rows) utilized += row.quantity;
    EXPECT_EQ(utilized, p().placed_1d);
    std::int32_t sheets_used = 0;
    for (const auto& sheet : p().sheets_2d.items) sheets_used += sheet->quantity;
    std::int32_t stock_used = 0;
    for (const t_stock_record& row : p().utilized_stock_2d.rows) stock_used += row.quantity;
    EXPECT_EQ(stock_used, sheets_used);
    EXPECT_EQ(p().materials_2d.count(), 2u);  // wood and steel
    EXPECT_EQ(p().materials_1d.count(), 2u);  // wood and steel (both widths in one row)
    EXPECT_EQ(p().materials_any.count(), 1u); // glass
    EXPECT_GT(p().summary_2d.used_percent, 0.0);
    EXPECT_LE(p().summary_2d.used_percent, 100.0);

    // Every result names its material, and no material crossed into another kind of layout.
    for (const auto& sheet : p().sheets_2d.items) EXPECT_NE(sheet->board.material, L"glass");
    for (const auto& sheet : p().sheets_any.items) EXPECT_EQ(sheet->material, L"glass");
}

TEST_F(OptimizationRun, the_same_input_gives_the_same_plans)
{
    fill_mixed_project(p());
    run_with_stand_in();
    std::vector<t_sheet_result> sheets;
    for (const auto& sheet : p().sheets_2d.items) sheets.push_back(*sheet);
    std::vector<t_bar_result> bars;
    for (const auto& bar : p().bars.items) bars.push_back(*bar);
    const std::size_t free_sheets = p().sheets_any.count();

    run_with_stand_in();
    ASSERT_EQ(p().sheets_2d.count(), sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        EXPECT_TRUE(p().sheets_2d[i].same_layout(sheets[i], 1e-6));
        EXPECT_EQ(p().sheets_2d[i].quantity, sheets[i].quantity);
    }
    ASSERT_EQ(p().bars.count(), bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_TRUE(p().bars[i].same_bar(bars[i]));
        EXPECT_EQ(p().bars[i].quantity, bars[i].quantity);
    }
    EXPECT_EQ(p().sheets_any.count(), free_sheets);
}

TEST_F(OptimizationRun, parts_that_cannot_be_placed_give_code_9)
{
    fill_mixed_project(p());
    add_part_row(p(), L"steel", 1, 7000.0, 0.0, 1); // longer than every bar of steel
    const t_error_with_info result = run_with_stand_in();
    EXPECT_EQ(result.code, k_result_not_all_placed);
    EXPECT_EQ(p().placed_1d, 3 + 4 + 2);
    EXPECT_EQ(p().summary_1d.piece_count, static_cast<std::uint32_t>(p().placed_1d));
}

TEST_F(OptimizationRun, bars_and_sheets_through_run_optimization)
{
    add_part_row(p(), L"wood", 2, 600.0, 400.0, 4);
    add_part_row(p(), L"wood", 1, 1200.5, 0.0, 3);
    add_stock(p(), L"wood", 2, 2000.0, 1000.0, 5);
    add_stock(p(), L"wood", 1, 3000.0, 0.0, 5);
    const t_error_with_info result = run_optimization(nullptr);
    EXPECT_EQ(result.code, k_result_ok);
    EXPECT_EQ(sum_sheets(p()), 4);
    EXPECT_EQ(sum_bars(p()), 3);
    EXPECT_DOUBLE_EQ(p().scale_1d, 10.0);
    EXPECT_EQ(p().last_result.code, k_result_ok);

    // Free shapes have no engine search yet: their parts count as unplaced.
    t_part_record& round = add_part_row(p(), L"glass", 0, 0.0, 0.0, 1);
    round.shape = std::make_unique<t_part_shape>();
    round.shape->main_shape.circle = std::make_unique<t_circle>();
    round.shape->main_shape.circle->radius = 50.0;
    add_stock(p(), L"glass", 2, 1000.0, 500.0, 1);
    EXPECT_EQ(run_optimization(nullptr).code, k_result_not_all_placed);
    EXPECT_EQ(sum_sheets(p()), 4);
}
