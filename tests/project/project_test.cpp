#include "project_fixture.h"

namespace {

using Project = ProjectTest;

TEST_F(Project, new_project_state)
{
    EXPECT_TRUE(p().parts.rows.empty());
    EXPECT_TRUE(p().stock.rows.empty());
    EXPECT_EQ(p().parts.saved, 1);
    EXPECT_EQ(p().stock.saved, 1);
    EXPECT_EQ(p().extra_components.saved, 1);
    EXPECT_EQ(p().edge_bands.changed, 0);
    EXPECT_TRUE(p().stop);
    EXPECT_EQ(p().first_fraction_index, k_location_none);
    EXPECT_EQ(p().first_decimal_index, k_location_none);
    EXPECT_DOUBLE_EQ(p().scale_1d, 1.0);
    EXPECT_DOUBLE_EQ(p().scale_2d, 1.0);
    EXPECT_EQ(p().last_result.code, k_result_ok);
    EXPECT_EQ(p().format_version, "2025.10.24.2");
    EXPECT_TRUE(p().technical_parameters.equals(t_technical_parameters{}));
    ASSERT_TRUE(p().linear_engine && p().sheet_engine && p().free_shape_engine);
    EXPECT_EQ(p().linear_engine->progress.user_data, &p());
    EXPECT_EQ(p().linear_engine->strategy_progress.user_data, &p());
    EXPECT_EQ(p().sheet_engine->progress.user_data, &p());
    EXPECT_EQ(p().free_shape_engine->progress.user_data, &p());
    EXPECT_EQ(p().free_shape_engine->poll.user_data, &p());
    EXPECT_TRUE(p().sheet_engine->control.is_idle());
    EXPECT_TRUE(p().free_shape_engine->control.is_idle());
}

int g_progress_calls = 0;
void count_progress(void*)
{
    ++g_progress_calls;
}

TEST_F(Project, engine_progress_passes_the_stop_on_and_calls_the_progress_function)
{
    g_progress_calls = 0;
    p().progress = {count_progress, nullptr};
    p().stop = false;
    p().linear_engine->control.start();
    p().linear_engine->progress.call();
    EXPECT_EQ(g_progress_calls, 1);
    EXPECT_FALSE(p().linear_engine->control.stop_requested());
    p().stop = true;
    p().linear_engine->strategy_progress.call();
    EXPECT_EQ(g_progress_calls, 2);
    EXPECT_TRUE(p().linear_engine->control.stop_requested());
    p().linear_engine->control.finish();

    p().stop = false;
    p().sheet_engine->control.start();
    p().free_shape_engine->control.start();
    p().sheet_engine->progress.call();
    p().free_shape_engine->progress.call();
    p().free_shape_engine->poll.call();
    EXPECT_EQ(g_progress_calls, 5);
    EXPECT_FALSE(p().sheet_engine->control.stop_requested());
    EXPECT_FALSE(p().free_shape_engine->control.stop_requested());

    p().stop = true;
    p().progress = {}; // no function: nothing to call, the stop still passes on
    p().sheet_engine->progress.call();
    p().free_shape_engine->poll.call();
    EXPECT_EQ(g_progress_calls, 5);
    EXPECT_TRUE(p().sheet_engine->control.stop_requested());
    EXPECT_TRUE(p().free_shape_engine->control.stop_requested());
    p().sheet_engine->control.finish();
    p().free_shape_engine->control.finish();
}

TEST_F(Project, clear_results_empties_results_statistics_summaries_and_times)
{
    p().clear_results(); // nothing to clear: nothing fails
    p().bars.append(t_bar_result{});
    p().sheets_2d.append(t_sheet_result{});
    p().sheets_any.append(t_any_sheet_result{});
    p().utilized_stock_2d.rows.push_back(sheet(decimal(1), decimal(1)));
    p().utilized_parts_any.rows.push_back(part(decimal(1), decimal(1)));
    p().reused_waste_1d.rows.emplace_back();
    p().garbage_waste_2d.rows.emplace_back();
    p().materials_1d.rows.emplace_back();
    p().materials_any.rows.emplace_back();
    p().summary_2d.used_area = decimal(5);
    p().summary_2d.seconds = 2.0;
    p().summary_1d.used_percent = 50.0;
    p().summary_any.piece_count = 4;
    p().time_2d = 1.0;
    p().time_1d = 2.0;
    p().time_free_shape = 3.0;
    p().edge_band_usage_2d.rows.emplace_back(L"oak");
    p().placed_2d = 7;
    p().last_result.code = 9;

    p().clear_results();
    EXPECT_TRUE(p().bars.empty() && p().sheets_2d.empty() && p().sheets_any.empty());
    EXPECT_TRUE(p().utilized_stock_2d.rows.empty() && p().utilized_parts_any.rows.empty());
    EXPECT_TRUE(p().reused_waste_1d.rows.empty() && p().garbage_waste_2d.rows.empty());
    EXPECT_TRUE(p().materials_1d.rows.empty() && p().materials_any.rows.empty());
    EXPECT_DOUBLE_EQ(p().summary_2d.used_area.to_double(), 0.0);
    EXPECT_DOUBLE_EQ(p().summary_2d.seconds, 0.0);
    EXPECT_DOUBLE_EQ(p().summary_1d.used_percent, 0.0);
    EXPECT_EQ(p().summary_any.piece_count, 0);
    EXPECT_DOUBLE_EQ(p().time_2d + p().time_1d + p().time_free_shape, 0.0);
    // The band usage, the counters and the outcome stay as the run left them.
    EXPECT_EQ(p().edge_band_usage_2d.rows.size(), 1u);
    EXPECT_EQ(p().placed_2d, 7);
    EXPECT_EQ(p().last_result.code, 9);
}

TEST_F(Project, sample_data)
{
    p().fill_sample_data();
    ASSERT_EQ(p().parts.rows.size(), 3u);
    ASSERT_EQ(p().stock.rows.size(), 2u);
    EXPECT_EQ(p().parts.total_enabled_quantity(), 17);
    EXPECT_EQ(p().parts.rows[1].label, L"Drawer");
    EXPECT_DOUBLE_EQ(p().parts.rows[2].length.to_double(), 800.0);
    EXPECT_DOUBLE_EQ(p().parts.rows[2].width.to_double(), 700.0);
    EXPECT_EQ(p().parts.rows[2].grain, 0);
    EXPECT_EQ(p().parts.rows[2].id, 2);
    EXPECT_EQ(p().stock.rows[0].quantity, 10);
    EXPECT_EQ(p().stock.rows[1].quantity, 7);
    EXPECT_DOUBLE_EQ(p().stock.rows[1].length.to_double(), 2000.0);
    EXPECT_EQ(p().stock.rows[1].label, L"window");
    EXPECT_EQ(p().stock.rows[1].grain, 2);
    for (const t_part_record& row : p().parts.rows) EXPECT_EQ(row.material, L"wood");
    for (const t_stock_record& row : p().stock.rows) EXPECT_EQ(row.material, L"wood");
    EXPECT_EQ(p().parts.saved, 0);
    EXPECT_EQ(p().stock.saved, 0);
}

TEST_F(Project, free_shape_totals)
{
    p().summary_any.seconds = 1.5;
    EXPECT_DOUBLE_EQ(p().total_free_shape_statistics(), 0.0);
    EXPECT_DOUBLE_EQ(p().summary_any.used_percent, 0.0);
    EXPECT_DOUBLE_EQ(p().summary_any.seconds, 1.5);

    t_stats_material_row_any a;
    a.material = L"A";
    a.parts_area = decimal(300);
    a.sheet_area = decimal(1000);
    a.cost = 2.0;
    a.price = 3.0;
    a.piece_count = 4;
    t_stats_material_row_any empty_sheet; // no sheet area: its percentage is 0, not a division by 0
    empty_sheet.parts_area = decimal(100);
    p().materials_any.rows = {a, empty_sheet};
    EXPECT_DOUBLE_EQ(p().total_free_shape_statistics(), 1000.0);
    EXPECT_DOUBLE_EQ(p().materials_any.rows[0].percent, 30.0);
    EXPECT_DOUBLE_EQ(p().materials_any.rows[1].percent, 0.0);
    EXPECT_DOUBLE_EQ(p().summary_any.used_area.to_double(), 400.0);
    EXPECT_DOUBLE_EQ(p().summary_any.used_percent, 40.0);
    EXPECT_EQ(p().summary_any.piece_count, 4);
    EXPECT_DOUBLE_EQ(p().summary_any.parts_price, 2.0);
    EXPECT_DOUBLE_EQ(p().summary_any.stock_price, 3.0);
    EXPECT_DOUBLE_EQ(p().summary_any.seconds, 1.5);
}

} // namespace
