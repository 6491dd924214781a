#include "project/linear_driver.h"
#include "project/project.h"
#include "project/run_phases.h"
#include "project_rows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void add_part(t_project& p, const wchar_t* material, double length, double width, std::int32_t quantity)
{
    add_part_row(p, material, 1, length, width, quantity);
}

void add_bar_stock(t_project& p, const wchar_t* material, double length, double width, std::int32_t quantity)
{
    add_stock_row(p, material, 1, length, width, quantity, 60.0);
}

std::int32_t placed_pieces(const t_list_of_bars& bars, const std::wstring& material, double width)
{
    std::int32_t n = 0;
    for (const auto& bar : bars.items)
        if (bar->material == material && bar->width.to_double() == width)
            n += bar->quantity * static_cast<std::int32_t>(bar->num_pieces());
    return n;
}

struct LinearPhase : ::testing::Test {
    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_project& p() { return *project; }
    t_error_with_info run()
    {
        p().stop = false;
        return run_linear_phase(p(), {});
    }
};

} // namespace

TEST_F(LinearPhase, widths_form_groups_and_each_is_cut_from_its_own_stock)
{
    add_part(p(), L"steel", 2500.0, 0.0, 3);
    add_part(p(), L"steel", 1500.0, 40.0, 2);
    add_part(p(), L"alu", 1000.0, 0.0, 4);
    add_bar_stock(p(), L"steel", 6000.0, 0.0, 5);
    add_bar_stock(p(), L"steel", 6000.0, 40.0, 5);
    add_bar_stock(p(), L"alu", 3000.0, 0.0, 5);
    const t_error_with_info result = run();
    EXPECT_EQ(result.code, k_result_ok);
    EXPECT_EQ(placed_pieces(p().bars, L"steel", 0.0), 3);
    EXPECT_EQ(placed_pieces(p().bars, L"steel", 40.0), 2);
    EXPECT_EQ(placed_pieces(p().bars, L"alu", 0.0), 4);
    EXPECT_EQ(p().placed_1d, 9);
    for (const auto& bar : p().bars.items)
        for (const t_bar_piece& piece : bar->pieces) EXPECT_EQ(piece.label, p().parts.rows[piece.id].label);
    // The statistics add up to the bars.
    EXPECT_EQ(p().summary_1d.piece_count, 9u);
    EXPECT_EQ(p().materials_1d.count(), 2u);
    double stock_length = 0.0;
    for (const auto& bar : p().bars.items) stock_length += bar->quantity * bar->length.to_double();
    EXPECT_DOUBLE_EQ(p().summary_1d.stock_length.to_double(), stock_length);
}

TEST_F(LinearPhase, width_zero_stock_never_serves_a_wider_profile)
{
    add_part(p(), L"steel", 2500.0, 0.0, 1);
    add_part(p(), L"steel", 1500.0, 40.0, 2);
    add_bar_stock(p(), L"steel", 6000.0, 0.0, 5);
    EXPECT_EQ(run().code, k_result_not_all_placed);
    EXPECT_EQ(placed_pieces(p().bars, L"steel", 0.0), 1);
    EXPECT_EQ(p().placed_1d, 1);
}

TEST_F(LinearPhase, a_disabled_row_opens_the_key_for_later_rows)
{
    add_part(p(), L"steel", 2500.0, 0.0, 1);
    p().parts.rows[0].use_it = 0;
    add_part(p(), L"steel", 2000.0, 0.0, 2);
    add_bar_stock(p(), L"steel", 6000.0, 0.0, 5);
    EXPECT_EQ(run().code, k_result_ok);
    EXPECT_EQ(placed_pieces(p().bars, L"steel", 0.0), 2); // one group, run once
}

TEST_F(LinearPhase, unscalable_length_gives_code_8_and_a_later_group_without_stock_code_9)
{
    add_part(p(), L"steel", 0.1234567891, 0.0, 1);
    add_bar_stock(p(), L"steel", 6000.0, 0.0, 1);
    add_part(p(), L"alu", 100.0, 0.0, 1);
    add_bar_stock(p(), L"alu", 1000.0, 0.0, 1);
    t_error_with_info result = run();
    EXPECT_EQ(result.code, k_result_scale_failed);
    EXPECT_NEAR(result.values[0].to_double(), 0.1234567891, 1e-12);
    EXPECT_EQ(placed_pieces(p().bars, L"alu", 0.0), 1); // later groups still run

    add_part(p(), L"wood", 100.0, 0.0, 1); // no stock of this material
    p().bars.clear();
    EXPECT_EQ(run().code, k_result_not_all_placed);
}

TEST_F(LinearPhase, the_same_input_gives_the_same_bars)
{
    add_part(p(), L"steel", 2450.0, 0.0, 5);
    add_part(p(), L"steel", 1330.0, 0.0, 7);
    add_part(p(), L"steel", 780.0, 0.0, 4);
    add_bar_stock(p(), L"steel", 6000.0, 0.0, 20);
    EXPECT_EQ(run().code, k_result_ok);
    std::vector<t_bar_result> first;
    for (const auto& bar : p().bars.items) first.push_back(*bar);
    p().clear_results();
    EXPECT_EQ(run().code, k_result_ok);
    ASSERT_EQ(p().bars.count(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(p().bars[i].same_bar(first[i]));
        EXPECT_EQ(p().bars[i].quantity, first[i].quantity);
    }
}

namespace {

t_project* g_stopping_project = nullptr;

// Raises the stop flag as soon as the first group has delivered its bars.
void stop_after_first_bars(void*)
{
    if (g_stopping_project->bars.count() > 0) g_stopping_project->stop = true;
}

} // namespace

TEST_F(LinearPhase, a_stop_keeps_the_bars_so_far_and_runs_no_further_group)
{
    add_part(p(), L"steel", 2500.0, 0.0, 2);
    add_part(p(), L"alu", 1000.0, 0.0, 2);
    add_bar_stock(p(), L"steel", 6000.0, 0.0, 5);
    add_bar_stock(p(), L"alu", 3000.0, 0.0, 5);
    g_stopping_project = &p();
    p().stop = false;
    const t_error_with_info result = run_linear_phase(p(), {stop_after_first_bars, nullptr});
    EXPECT_EQ(result.code, k_result_ok);
    EXPECT_EQ(placed_pieces(p().bars, L"steel", 0.0), 2);
    EXPECT_EQ(placed_pieces(p().bars, L"alu", 0.0), 0);
    EXPECT_EQ(p().summary_1d.piece_count, 2u); // the statistics are still built
    g_stopping_project = nullptr;
}
