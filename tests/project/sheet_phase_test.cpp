#include "project/project.h"
#include "project/run_phases.h"
#include "project_rows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

t_part_record& add_part(t_project& p, const wchar_t* material, double length, double width, std::int32_t quantity)
{
    return add_part_row(p, material, 2, length, width, quantity);
}

t_stock_record& add_sheet(t_project& p, const wchar_t* material, double length, double width, std::int32_t quantity)
{
    return add_stock_row(p, material, 2, length, width, quantity, 100.0);
}

std::int32_t placed_pieces(const t_list_of_sheets_2d& sheets, const std::wstring& material)
{
    std::int32_t n = 0;
    for (const auto& sheet : sheets.items)
        if (sheet->board.material == material) n += sheet->quantity * static_cast<std::int32_t>(sheet->num_pieces());
    return n;
}

struct SheetPhase : ::testing::Test {
    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_project& p() { return *project; }
    t_error_with_info run()
    {
        p().stop = false;
        return run_sheet_phase(p(), {});
    }
};

} // namespace

TEST_F(SheetPhase, materials_run_in_order_and_boards_carry_their_stock_row)
{
    add_part(p(), L"A", 600.0, 400.0, 6).allow_rotation = 1;
    add_part(p(), L"B", 500.0, 300.0, 4);
    add_part(p(), L"A", 300.0, 200.0, 3);
    add_sheet(p(), L"B", 1200.0, 800.0, 10).grain = 1;
    add_sheet(p(), L"A", 2000.0, 1000.0, 10).grain = 2;
    EXPECT_EQ(run().code, k_result_ok);
    EXPECT_EQ(placed_pieces(p().sheets_2d, L"A"), 9);
    EXPECT_EQ(placed_pieces(p().sheets_2d, L"B"), 4);
    EXPECT_EQ(p().placed_2d, 13);
    bool seen_b = false;
    for (const auto& sheet : p().sheets_2d.items) {
        const t_sheet_board& board = sheet->board;
        if (board.material == L"B") seen_b = true;
        EXPECT_FALSE(seen_b && board.material == L"A"); // every layout of A comes first
        const t_stock_record& row = p().stock.rows[static_cast<std::size_t>(board.id)];
        EXPECT_EQ(board.label, row.label);
        EXPECT_EQ(board.grain, row.grain); // also for A, fed in rotation mode
        EXPECT_EQ(board.material, row.material);
    }
    // The statistics add up to the layouts.
    EXPECT_EQ(p().summary_2d.piece_count, 13u);
    double stock_area = 0.0;
    for (const auto& sheet : p().sheets_2d.items)
        stock_area += sheet->quantity * sheet->board.length.to_double() * sheet->board.width.to_double();
    EXPECT_DOUBLE_EQ(p().summary_2d.stock_area.to_double(), stock_area);
    EXPECT_NEAR(p().summary_2d.used_area.to_double(), 6 * 240000.0 + 3 * 60000.0 + 4 * 150000.0, 1e-6);
}

TEST_F(SheetPhase, a_true_shape_leaves_the_material_to_the_free_shape_phase)
{
    add_part(p(), L"glass", 600.0, 400.0, 2);
    t_part_record& round = add_part(p(), L"glass", 0.0, 0.0, 1);
    round.kind = 0;
    round.shape = std::make_unique<t_part_shape>();
    round.shape->main_shape.circle = std::make_unique<t_circle>();
    round.shape->main_shape.circle->radius = 100.0;
    add_part(p(), L"wood", 600.0, 400.0, 1);
    add_sheet(p(), L"glass", 2000.0, 1000.0, 2);
    add_sheet(p(), L"wood", 2000.0, 1000.0, 2);
    EXPECT_EQ(run().code, k_result_ok);
    EXPECT_EQ(placed_pieces(p().sheets_2d, L"glass"), 0);
    EXPECT_EQ(placed_pieces(p().sheets_2d, L"wood"), 1);
}

TEST_F(SheetPhase, missing_stock_and_unknown_strategy_give_code_9)
{
    add_part(p(), L"A", 600.0, 400.0, 2);
    add_part(p(), L"B", 600.0, 400.0, 2);
    add_sheet(p(), L"B", 2000.0, 1000.0, 2);
    EXPECT_EQ(run().code, k_result_not_all_placed);
    EXPECT_EQ(placed_pieces(p().sheets_2d, L"B"), 2); // later materials still run

    p().clear_results();
    p().technical_parameters.rectangular.which_optimization_engine = 3;
    EXPECT_EQ(run().code, k_result_not_all_placed);
    EXPECT_EQ(p().sheets_2d.count(), 0u);
}

TEST_F(SheetPhase, every_strategy_places_every_part_the_same_way_twice)
{
    add_part(p(), L"A", 720.0, 450.0, 5).allow_rotation = 1;
    add_part(p(), L"A", 380.0, 290.0, 7).allow_rotation = 1;
    add_part(p(), L"A", 1200.0, 150.0, 3).allow_rotation = 0;
    add_sheet(p(), L"A", 2440.0, 1220.0, 10);
    for (std::int32_t strategy = 0; strategy < 3; ++strategy) {
        p().technical_parameters.rectangular.which_optimization_engine = strategy;
        p().clear_results();
        EXPECT_EQ(run().code, k_result_ok) << strategy;
        EXPECT_EQ(placed_pieces(p().sheets_2d, L"A"), 15) << strategy;
        std::vector<t_sheet_result> first;
        for (const auto& sheet : p().sheets_2d.items) first.push_back(*sheet);
        p().clear_results();
        run();
        ASSERT_EQ(p().sheets_2d.count(), first.size()) << strategy;
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_TRUE(p().sheets_2d[i].same_layout(first[i], 1e-6)) << strategy;
            EXPECT_EQ(p().sheets_2d[i].quantity, first[i].quantity) << strategy;
        }
    }
}

TEST_F(SheetPhase, edge_band_usage_of_the_layouts)
{
    t_part_record& part = add_part(p(), L"A", 600.0, 400.0, 3);
    part.allow_rotation = 0;
    part.edge_band.top_name = L"oak";
    part.edge_band.left_name = L"oak";
    p().technical_parameters.rectangular.edge_band_tollerance = len(20.0);
    add_sheet(p(), L"A", 2000.0, 1000.0, 2);
    EXPECT_EQ(run().code, k_result_ok);
    ASSERT_EQ(p().edge_band_usage_2d.count(), 1u);
    EXPECT_DOUBLE_EQ(p().edge_band_usage_2d.rows[0].quantity.to_double(), 3 * ((600.0 + 20.0) + (400.0 + 20.0)));
}

namespace {

t_project* g_stopping_project = nullptr;

// Raises the stop flag once the first material has delivered its layouts.
void stop_after_first_layouts(void*)
{
    if (g_stopping_project->sheets_2d.count() > 0) g_stopping_project->stop = true;
}

} // namespace

TEST_F(SheetPhase, a_stop_starts_no_further_material_but_the_usage_is_still_counted)
{
    add_part(p(), L"A", 600.0, 400.0, 2).edge_band.top_name = L"oak";
    add_part(p(), L"B", 600.0, 400.0, 2);
    add_sheet(p(), L"A", 2000.0, 1000.0, 2);
    add_sheet(p(), L"B", 2000.0, 1000.0, 2);
    g_stopping_project = &p();
    p().stop = false;
    EXPECT_EQ(run_sheet_phase(p(), {stop_after_first_layouts, nullptr}).code, k_result_ok);
    EXPECT_EQ(placed_pieces(p().sheets_2d, L"A"), 2);
    EXPECT_EQ(placed_pieces(p().sheets_2d, L"B"), 0);
    EXPECT_EQ(p().summary_2d.piece_count, 2u);
    EXPECT_EQ(p().edge_band_usage_2d.count(), 1u);
    g_stopping_project = nullptr;
}

TEST_F(SheetPhase, fractional_input_gives_fractional_layouts)
{
    t_part_record& part = add_part(p(), L"A", 0.0, 0.0, 2);
    part.length = {1, 2, 12.0}; // 12 1/2
    part.width = {3, 4, 10.0};  // 10 3/4
    add_sheet(p(), L"A", 100.0, 50.0, 1);
    p().first_fraction_index = 0; // what the number checks of a run find for this input
    EXPECT_EQ(run().code, k_result_ok);
    ASSERT_EQ(p().sheets_2d.count(), 1u);
    const t_placed_piece& piece = p().sheets_2d[0].pieces[0];
    const t_mixed_number& along = piece.rotated ? piece.width : piece.length;
    EXPECT_EQ(along.whole, 12.0);
    EXPECT_EQ(along.numerator, 1);
    EXPECT_EQ(along.denominator, 2);
    EXPECT_DOUBLE_EQ(p().scale_2d, 100.0);
}
