// Whole runs through run_optimization: bars, sheets and free shapes of several materials, with the
// engines' own runs.

#include "project/project.h"
#include "project/run_preparation.h"
#include "project_rows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

t_stock_record& add_stock(t_project& p, const wchar_t* material, std::uint8_t kind, double length, double width,
                          std::int32_t quantity)
{
    return add_stock_row(p, material, kind, length, width, quantity, 50.0);
}

// Bars and sheets of wood and steel; glass and acryl need free shapes (a circle part, a sheet that
// is a circle).
void fill_mixed_project(t_project& p)
{
    add_part_row(p, L"wood", 2, 600.0, 400.0, 4).allow_rotation = 1;
    add_part_row(p, L"wood", 2, 300.0, 200.0, 6).allow_rotation = 1;
    add_part_row(p, L"wood", 1, 1200.0, 0.0, 3);
    add_part_row(p, L"steel", 1, 2500.0, 0.0, 4);
    add_part_row(p, L"steel", 1, 900.0, 40.0, 2);
    add_part_row(p, L"steel", 2, 500.0, 500.0, 2);
    add_part_row(p, L"glass", 0, 0.0, 0.0, 3).shape = circle_shape(100.0, 30.0);
    add_part_row(p, L"glass", 2, 200.0, 100.0, 2).rotation_step = 90.0;
    add_part_row(p, L"acryl", 0, 0.0, 0.0, 5).shape = triangle_shape(150.0);
    add_part_row(p, L"acryl", 2, 120.0, 80.0, 2);
    add_part_row(p, L"wood", 2, 700.0, 700.0, 5).use_it = 0; // neither demanded nor placed
    add_stock(p, L"wood", 2, 2000.0, 1000.0, 5);
    add_stock(p, L"wood", 1, 3000.0, 0.0, 5);
    add_stock(p, L"steel", 1, 6000.0, 0.0, 5);
    add_stock(p, L"steel", 1, 3000.0, 40.0, 2);
    add_stock(p, L"steel", 2, 1000.0, 1000.0, 2);
    add_stock(p, L"glass", 2, 1000.0, 500.0, 3);
    add_stock(p, L"acryl", 2, 0.0, 0.0, 2).shape = circle_shape(300.0);
}

template <typename t_list>
std::int32_t placed_in(const t_list& list)
{
    std::int32_t n = 0;
    for (const auto& item : list.items) n += item->quantity * static_cast<std::int32_t>(item->num_pieces());
    return n;
}

template <typename t_list>
std::int32_t layouts_in(const t_list& list)
{
    std::int32_t n = 0;
    for (const auto& item : list.items) n += item->quantity;
    return n;
}

std::int32_t quantity_of(const t_parts_table& table)
{
    std::int32_t n = 0;
    for (const t_part_record& row : table.rows) n += row.quantity;
    return n;
}

std::int32_t quantity_of(const t_stock_table& table)
{
    std::int32_t n = 0;
    for (const t_stock_record& row : table.rows) n += row.quantity;
    return n;
}

struct WholeRun : ::testing::Test {
    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_project& p() { return *project; }
    WholeRun() { g_project = project.get(); }
    ~WholeRun() override { g_project = nullptr; }
};

} // namespace

TEST_F(WholeRun, every_enabled_part_is_placed_and_the_statistics_add_up)
{
    fill_mixed_project(p());
    const t_error_with_info result = run_optimization({});
    EXPECT_EQ(result.code, k_result_ok);
    EXPECT_EQ(p().placed_2d, 4 + 6 + 2);
    EXPECT_EQ(p().placed_1d, 3 + 4 + 2);
    EXPECT_EQ(p().placed_free_shape, 3 + 2 + 5 + 2);
    EXPECT_EQ(placed_in(p().sheets_2d), p().placed_2d);
    EXPECT_EQ(placed_in(p().bars), p().placed_1d);
    EXPECT_EQ(placed_in(p().sheets_any), p().placed_free_shape);
    EXPECT_TRUE(p().stop);

    EXPECT_EQ(p().summary_2d.piece_count, static_cast<std::uint32_t>(p().placed_2d));
    EXPECT_EQ(p().summary_1d.piece_count, static_cast<std::uint32_t>(p().placed_1d));
    EXPECT_EQ(p().summary_any.piece_count, p().placed_free_shape);
    EXPECT_EQ(quantity_of(p().utilized_parts_2d), p().placed_2d);
    EXPECT_EQ(quantity_of(p().utilized_parts_1d), p().placed_1d);
    EXPECT_EQ(quantity_of(p().utilized_parts_any), p().placed_free_shape);
    EXPECT_EQ(p().utilized_parts_any.count(), 4u); // one row per free-shape part, however many pieces
    EXPECT_EQ(quantity_of(p().utilized_stock_2d), layouts_in(p().sheets_2d));
    EXPECT_EQ(quantity_of(p().utilized_stock_any), layouts_in(p().sheets_any));
    EXPECT_EQ(p().materials_2d.count(), 2u);  // wood and steel
    EXPECT_EQ(p().materials_1d.count(), 2u);  // wood and steel (both widths in one row)
    EXPECT_EQ(p().materials_any.count(), 2u); // glass and acryl
    EXPECT_GT(p().summary_2d.used_percent, 0.0);
    EXPECT_LE(p().summary_2d.used_percent, 100.0);

    // The free-shape summary is the sum of its sheets.
    double used = 0.0;
    double stock = 0.0;
    for (const auto& sheet : p().sheets_any.items) {
        used += sheet->quantity * sheet->used_area;
        stock += sheet->quantity * sheet->sheet_area;
    }
    EXPECT_NEAR(p().summary_any.used_area.to_double(), used, 1e-6);
    EXPECT_NEAR(p().summary_any.stock_area.to_double(), stock, 1e-6);
    EXPECT_GT(p().summary_any.used_percent, 0.0);
    EXPECT_LE(p().summary_any.used_percent, 100.0);

    // Every result names its material, and no material crossed into another kind of layout.
    for (const auto& sheet : p().sheets_2d.items) {
        EXPECT_NE(sheet->board.material, L"glass");
        EXPECT_NE(sheet->board.material, L"acryl");
    }
    for (const auto& sheet : p().sheets_any.items) {
        EXPECT_TRUE(sheet->material == L"glass" || sheet->material == L"acryl");
        const t_stock_record& row = p().stock.rows[static_cast<std::size_t>(sheet->stock_index)];
        EXPECT_EQ(sheet->material, row.material);
        EXPECT_EQ(sheet->label, row.label);
        for (const t_any_placed_piece& piece : sheet->pieces)
            EXPECT_EQ(p().parts.rows[static_cast<std::size_t>(piece.part_index)].material, sheet->material);
    }
}

// Start discards the last results and hands every engine the seed 1, whatever the settings held.
TEST_F(WholeRun, a_run_prepared_as_start_prepares_it_gives_every_engine_the_seed_1)
{
    fill_mixed_project(p());
    run_optimization({});
    ASSERT_GT(p().sheets_2d.count(), 0u);
    p().technical_parameters.rectangular.random_seed = 0;
    p().technical_parameters.linear.random_seed = 7;
    p().technical_parameters.true_shape.random_seed = 0;
    prepare_run(p());
    EXPECT_EQ(p().sheets_2d.count(), 0u);
    EXPECT_EQ(p().bars.count(), 0u);
    EXPECT_EQ(p().sheets_any.count(), 0u);
    EXPECT_EQ(p().summary_2d.piece_count, 0u);

    EXPECT_EQ(run_optimization({}).code, k_result_ok);
    EXPECT_EQ(p().sheet_engine->context.parameters.random_seed, 1);
    EXPECT_EQ(p().linear_engine->context.settings.random_seed, 1u);
    EXPECT_EQ(p().free_shape_engine->settings.random_seed, 1);
}

TEST_F(WholeRun, the_same_input_gives_the_same_plans)
{
    fill_mixed_project(p());
    prepare_run(p());
    run_optimization({});
    std::vector<t_sheet_result> sheets;
    for (const auto& sheet : p().sheets_2d.items) sheets.push_back(*sheet);
    std::vector<t_bar_result> bars;
    for (const auto& bar : p().bars.items) bars.push_back(*bar);
    t_list_of_sheets_any free_sheets;
    std::swap(free_sheets, p().sheets_any);

    prepare_run(p());
    run_optimization({});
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
    ASSERT_EQ(p().sheets_any.count(), free_sheets.count());
    for (std::size_t i = 0; i < free_sheets.count(); ++i) {
        EXPECT_TRUE(p().sheets_any[i].same_layout(free_sheets[i], 1e-6));
        EXPECT_EQ(p().sheets_any[i].quantity, free_sheets[i].quantity);
        EXPECT_EQ(p().sheets_any[i].material, free_sheets[i].material);
    }
}

TEST_F(WholeRun, parts_that_cannot_be_placed_give_code_9)
{
    fill_mixed_project(p());
    add_part_row(p(), L"steel", 1, 7000.0, 0.0, 1);                         // longer than every bar of steel
    add_part_row(p(), L"acryl", 0, 0.0, 0.0, 1).shape = circle_shape(400.0); // larger than the round sheets
    const t_error_with_info result = run_optimization({});
    EXPECT_EQ(result.code, k_result_not_all_placed);
    EXPECT_EQ(p().placed_1d, 3 + 4 + 2);
    EXPECT_EQ(p().placed_free_shape, 3 + 2 + 5 + 2);
    EXPECT_EQ(p().summary_1d.piece_count, static_cast<std::uint32_t>(p().placed_1d));
    EXPECT_EQ(p().summary_any.piece_count, p().placed_free_shape);
}

TEST_F(WholeRun, fractional_lengths_through_run_optimization)
{
    add_part_row(p(), L"wood", 2, 600.0, 400.0, 4);
    add_part_row(p(), L"wood", 1, 1200.5, 0.0, 3);
    add_part_row(p(), L"glass", 0, 0.0, 0.0, 1).shape = circle_shape(50.25);
    add_stock(p(), L"wood", 2, 2000.0, 1000.0, 5);
    add_stock(p(), L"wood", 1, 3000.0, 0.0, 5);
    add_stock(p(), L"glass", 2, 1000.0, 500.0, 1);
    const t_error_with_info result = run_optimization({});
    EXPECT_EQ(result.code, k_result_ok);
    EXPECT_EQ(placed_in(p().sheets_2d), 4);
    EXPECT_EQ(placed_in(p().bars), 3);
    EXPECT_EQ(placed_in(p().sheets_any), 1);
    EXPECT_DOUBLE_EQ(p().scale_1d, 10.0);
    EXPECT_EQ(p().last_result.code, k_result_ok);
}
