// The run's own logic on fake phases (run_optimization_with): their order, the codes, a stop, the
// phase times, the refusals; whole_run_test.cpp runs the engines themselves.

#include "project_fixture.h"

#include "project/run_phases.h"

#include <chrono>
#include <string>
#include <thread>

namespace {

// What the fake phases do, set by each test.
struct t_fake_phase {
    std::int32_t code = 0;
    std::int32_t placed = 0;
    bool raise_stop = false;
    bool sleep = false;
    int calls = 0;
    bool saw_stop_down = false;
    std::chrono::steady_clock::time_point entered;  // of the last call
    std::chrono::steady_clock::time_point left;
};

t_fake_phase g_sheet;
t_fake_phase g_linear;
t_fake_phase g_free_shape;
std::string g_order;

t_error_with_info fake(t_fake_phase& phase, char letter, std::int32_t& placed, t_project& project)
{
    phase.entered = std::chrono::steady_clock::now();
    ++phase.calls;
    g_order += letter;
    phase.saw_stop_down = !project.stop;
    placed += phase.placed;
    if (phase.sleep) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (phase.raise_stop) project.stop = true;
    t_error_with_info outcome;
    outcome.code = phase.code;
    outcome.values[0] = decimal(phase.code);
    phase.left = std::chrono::steady_clock::now();
    return outcome;
}

double seconds_between(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

const t_run_phases k_fakes{
    [](t_project& p, t_progress_function) { return fake(g_sheet, 's', p.placed_2d, p); },
    [](t_project& p, t_progress_function) { return fake(g_linear, 'l', p.placed_1d, p); },
    [](t_project& p, t_progress_function) { return fake(g_free_shape, 'f', p.placed_free_shape, p); },
};

class RunOptimization : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        g_sheet = g_linear = g_free_shape = t_fake_phase{};
        g_order.clear();
        add_part(part(decimal(500), decimal(800), 4));
        add_part(part(decimal(300), decimal(700), 6));
        add_stock(sheet(decimal(2000), decimal(1000), 5));
    }
    t_error_with_info run() { return run_optimization_with(p(), k_fakes, {}); }
};

TEST_F(RunOptimization, phases_in_order_and_everything_placed)
{
    g_sheet.placed = 4;
    g_linear.placed = 5;
    g_free_shape.placed = 1;
    const t_error_with_info result = run();
    EXPECT_EQ(result.code, k_result_ok);
    EXPECT_EQ(g_order, "slf");
    EXPECT_TRUE(g_sheet.saw_stop_down && g_linear.saw_stop_down && g_free_shape.saw_stop_down);
    EXPECT_TRUE(p().stop);
    EXPECT_EQ(p().placed_2d + p().placed_1d + p().placed_free_shape, 10);
}

TEST_F(RunOptimization, codes_of_the_phases_and_the_run)
{
    struct t_case {
        std::int32_t sheet, linear, free_shape, placed;
        std::int32_t expected;
    };
    const t_case cases[] = {
        {9, 8, 0, 10, 9}, // the sheet record comes first
        {0, 8, 9, 10, 9}, // then the free-shape record
        {0, 8, 0, 10, 8},
        {0, 0, 0, 9, k_result_not_all_placed},
        {0, 0, 0, 10, k_result_ok},
        {0, 0, 0, 11, k_result_ok},
    };
    for (const t_case& c : cases) {
        g_sheet = g_linear = g_free_shape = t_fake_phase{};
        g_sheet.code = c.sheet;
        g_linear.code = c.linear;
        g_free_shape.code = c.free_shape;
        g_sheet.placed = c.placed;
        const t_error_with_info result = run();
        EXPECT_EQ(result.code, c.expected) << c.sheet << " " << c.linear << " " << c.free_shape;
        EXPECT_EQ(p().last_result.code, c.expected);
        if (c.expected == 8) {
            EXPECT_DOUBLE_EQ(result.values[0].to_double(), 8.0);
        }
    }
}

TEST_F(RunOptimization, stop_during_the_sheet_phase_skips_the_others)
{
    g_sheet.raise_stop = true;
    g_sheet.placed = 3;
    const t_error_with_info result = run();
    EXPECT_EQ(g_order, "s");
    EXPECT_DOUBLE_EQ(p().time_1d, 0.0);
    EXPECT_DOUBLE_EQ(p().time_free_shape, 0.0);
    EXPECT_EQ(result.code, k_result_not_all_placed);

    g_order.clear();
    g_sheet = t_fake_phase{};
    g_linear.raise_stop = true;
    g_linear.calls = 0;
    run();
    EXPECT_EQ(g_order, "sl");
}

TEST_F(RunOptimization, disabled_parts_count_neither_in_demand_nor_placed)
{
    p().parts.rows[1].use_it = 0;
    g_sheet.placed = 4;
    EXPECT_EQ(run().code, k_result_ok);
    p().parts.rows[0].use_it = 0;
    g_sheet.placed = 0;
    EXPECT_EQ(run().code, k_result_ok);
}

TEST_F(RunOptimization, phase_times_on_the_steady_clock_go_into_the_summaries)
{
    g_sheet.sleep = true;
    g_free_shape.sleep = true;
    const auto before = std::chrono::steady_clock::now();
    run();
    const auto after = std::chrono::steady_clock::now();
    // Each phase's time holds its own call and lies within the gaps its neighbours leave.
    EXPECT_GE(p().time_2d, 0.02);
    EXPECT_GE(p().time_2d, seconds_between(g_sheet.entered, g_sheet.left));
    EXPECT_LE(p().time_2d, seconds_between(before, g_linear.entered));
    EXPECT_GE(p().time_1d, seconds_between(g_linear.entered, g_linear.left));
    EXPECT_LE(p().time_1d, seconds_between(g_sheet.left, g_free_shape.entered));
    EXPECT_GE(p().time_free_shape, 0.02);
    EXPECT_GE(p().time_free_shape, seconds_between(g_free_shape.entered, g_free_shape.left));
    EXPECT_LE(p().time_free_shape, seconds_between(g_linear.left, after));
    EXPECT_DOUBLE_EQ(p().summary_2d.seconds, p().time_2d);
    EXPECT_DOUBLE_EQ(p().summary_1d.seconds, p().time_1d);
    EXPECT_DOUBLE_EQ(p().summary_any.seconds, p().time_free_shape);
}

TEST_F(RunOptimization, a_refused_run_shows_no_figures_of_the_run_before)
{
    g_sheet.sleep = true;
    run();
    ASSERT_GT(p().time_2d, 0.0);
    p().summary_2d.used_area = decimal(1000);
    p().bars.append(t_bar_result{});
    p().parts.rows[0].length = decimal(2.5);
    p().parts.rows[1].length = fraction(3, 1, 2);
    g_sheet.calls = 0;
    EXPECT_EQ(run().code, k_result_mixed_units);
    EXPECT_EQ(g_sheet.calls, 0);
    EXPECT_DOUBLE_EQ(p().time_2d, 0.0);
    EXPECT_DOUBLE_EQ(p().summary_2d.seconds, 0.0);
    EXPECT_DOUBLE_EQ(p().summary_2d.used_area.to_double(), 0.0);
    EXPECT_TRUE(p().bars.empty());
}

TEST_F(RunOptimization, a_quantity_beyond_what_memory_holds_is_refused_with_its_value)
{
    p().parts.rows[0].quantity = k_max_pieces_per_run;
    const t_error_with_info result = run();
    EXPECT_EQ(result.code, k_result_scale_failed);
    EXPECT_DOUBLE_EQ(result.values[0].to_double(), k_max_pieces_per_run + 6.0);
    EXPECT_EQ(g_order, "");
    EXPECT_TRUE(p().stop);

    p().parts.rows[0].quantity = k_max_pieces_per_run - 6;
    EXPECT_EQ(run().code, k_result_not_all_placed);
}

TEST_F(RunOptimization, a_run_ends_a_pending_apply)
{
    p().parts_backup.rows.push_back(part(decimal(1), decimal(1)));
    p().stock_backup.rows.push_back(sheet(decimal(1), decimal(1)));
    p().edge_bands_backup.rows.emplace_back(L"oak");
    run();
    EXPECT_TRUE(p().parts_backup.rows.empty());
    EXPECT_TRUE(p().stock_backup.rows.empty());
    EXPECT_EQ(p().edge_bands_backup.rows.size(), 1u); // kept until the next apply replaces it
}

TEST_F(RunOptimization, global_run_uses_the_project_and_its_phases)
{
    p().last_result.code = 77;
    p().bars.append(t_bar_result{});
    const t_error_with_info result = run_optimization({});
    EXPECT_EQ(g_order, "");
    EXPECT_EQ(result.code, p().last_result.code);
    EXPECT_NE(result.code, 77);
    EXPECT_TRUE(p().stop);
    g_project = nullptr;
    EXPECT_EQ(run_optimization({}).code, k_result_ok);
}

} // namespace
