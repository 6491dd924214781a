// Start through its handlers: the refusals before a run, the run on its own thread under the progress
// box (fake phases that end at once or run until stopped), the report by result code, the results
// pages and buttons, Accept and Undo Accept, and forgetting a solution.

#include "windows/harness/app_session.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/parts/parts_commands.h"
#include "windows/main/run.h"
#include "windows/main/optimization_worker.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"

#include "editor/layout_view_state.h"
#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "project/project.h"
#include "texts/languages.h"
#include "windows/dialogs/optimization_progress_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <new>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// What the fake phases saw and what they leave in the result lists.
struct t_fake_run {
    std::atomic<int> calls{0};
    std::atomic<bool> ended{false};
    std::atomic<bool> stopped{false};   // the slow phase ended by the stop flag, not by its own deadline
    std::atomic<int> progress_calls{0};
    std::int32_t seeds_seen = -1;     // the three seeds, when all were equal; else -2
    bool results_from_file_seen = true;
    bool sheets = true;  // what the run leaves: one sheet layout, one bar, one free-shape sheet
    bool bars = false;
    bool free_shapes = false;
    bool place_everything = true;
    std::int32_t code = 0;  // the sheet phase's outcome
};

t_fake_run g_fake;

void leave_results(t_project& p)
{
    if (g_fake.sheets) {
        for (int copy = 0; copy < 2; ++copy) {
            t_sheet_result sheet;
            sheet.board.length = t_mixed_number::from_double(1000);
            sheet.board.width = t_mixed_number::from_double(500);
            sheet.board.id = 0;
            sheet.quantity = 1;
            p.sheets_2d.append(std::move(sheet));
        }
    }
    if (g_fake.bars) {
        t_bar_result bar;
        bar.length = t_mixed_number::from_double(6000);
        bar.quantity = 1;
        p.bars.append(std::move(bar));
    }
    if (g_fake.free_shapes) {
        t_any_sheet_result sheet;
        sheet.quantity = 3;
        p.sheets_any.append(std::move(sheet));
    }
    p.summary_2d.piece_count = 1;
    p.placed_2d = g_fake.place_everything ? p.parts.total_enabled_quantity() : 1;
}

void record_start(const t_project& p)
{
    ++g_fake.calls;
    const t_technical_parameters& t = p.technical_parameters;
    const bool equal = t.rectangular.random_seed == t.linear.random_seed &&
                       t.linear.random_seed == t.true_shape.random_seed;
    g_fake.seeds_seen = equal ? t.rectangular.random_seed : -2;
    g_fake.results_from_file_seen = g_main_window->results_side->layout_page->layout_view().results_from_file;
}

t_error_with_info fast_phase(t_project& p, t_progress_function)
{
    record_start(p);
    leave_results(p);
    t_error_with_info outcome;
    outcome.code = g_fake.code;
    outcome.values[0] = t_mixed_number::from_double(1e300);
    g_fake.ended = true;
    return outcome;
}

// Works, as an engine does, until its stop flag rises, calling the progress function on the way;
// gives up after a minute, unstopped, so that a lost stop fails the test instead of hanging it.
t_error_with_info slow_phase(t_project& p, t_progress_function progress)
{
    record_start(p);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!p.stop && std::chrono::steady_clock::now() < deadline) {
        progress.call();
        ++g_fake.progress_calls;
        std::this_thread::sleep_for(2ms);
    }
    g_fake.stopped = p.stop.load();
    leave_results(p);
    g_fake.ended = true;
    return {};
}

t_error_with_info nothing_phase(t_project&, t_progress_function) { return {}; }

t_error_with_info throwing_phase(t_project& p, t_progress_function)
{
    record_start(p);
    throw std::bad_alloc();
}

void use_phases(t_error_with_info (*sheet)(t_project&, t_progress_function))
{
    optimization_worker_setup().phases = {sheet, nothing_phase, nothing_phase};
}

// Ends the shown progress box by a click on its Stop button once ready(box) holds, first doing what
// the test asks with the box on show. It looks every 10 ms; after half a minute it clicks Stop all the
// same, and the test's own checks then fail.
struct t_stop_when {
    using t_box = Tf_optimization_progress_window;
    wxTimer timer;
    explicit t_stop_when(std::function<bool(t_box&)> ready, std::function<void(t_box&)> before = nullptr)
    {
        const auto give_up = std::chrono::steady_clock::now() + 30s;
        timer.Bind(wxEVT_TIMER, [this, ready, before, give_up](wxTimerEvent&) {
            t_box* box = g_progress_window.find();
            if (box == nullptr || !box->IsModal()) return;
            if (!ready(*box) && std::chrono::steady_clock::now() < give_up) return;
            timer.Stop();
            pump_events();  // on the screen, as the toolkit hears from the X server, as a user finds it
            if (before) before(*box);
            click(*box->stop_button);
        });
        timer.Start(10);
    }
};

bool run_under_way(Tf_optimization_progress_window&) { return g_fake.progress_calls > 0; }

const t_prompt* last_box()
{
    const auto& asked = test_desktop().asked();
    for (auto prompt = asked.rbegin(); prompt != asked.rend(); ++prompt)
        if (prompt->kind == t_prompt_kind::message_box) return &*prompt;
    return nullptr;
}

std::size_t modal_prompts()
{
    std::size_t count = 0;
    for (const t_prompt& prompt : test_desktop().asked()) count += prompt.kind == t_prompt_kind::modal_dialog;
    return count;
}

std::vector<wxString> page_titles(const wxNotebook& notebook)
{
    std::vector<wxString> titles;
    for (std::size_t i = 0; i < notebook.GetPageCount(); ++i) titles.push_back(notebook.GetPageText(i));
    return titles;
}

// The three saves, Print, Statistics, Tabular and Labels, 1 for enabled.
std::string result_buttons_enabled(const Tf_main_window& w)
{
    std::string enabled;
    for (const wxButton* button :
         {w.results_side->save_table_button, w.results_side->save_solution_button, w.results_side->save_dxf_button,
          w.results_side->print_button, w.results_side->statistics_button, w.results_side->tabular_button,
          w.results_side->labels_button})
        enabled += button->IsEnabled() ? '1' : '0';
    return enabled;
}

const t_column_layout_parts& parts_columns() { return g_interface_layout.columns.parts; }
const t_column_layout_stock& stock_columns() { return g_interface_layout.columns.stock; }

bool row_is_red(const wxGrid& grid, int row)
{
    return grid.GetCellTextColour(row, parts_columns().label.position) == wxColour(255, 0, 0);
}

// What applying a solution changes in a table: its rows' quantities, and the rows offcuts add.
template <typename t_table>
std::vector<std::int32_t> quantities(const t_table& table)
{
    std::vector<std::int32_t> result;
    for (const auto& row : table.rows) result.push_back(row.quantity);
    return result;
}

void set_seeds(std::int32_t seed)
{
    t_technical_parameters& t = g_project->technical_parameters;
    t.rectangular.random_seed = t.linear.random_seed = t.true_shape.random_seed = seed;
}

struct OptimizationStart : ::testing::Test {
    std::unique_ptr<t_app_session> session;

    void SetUp() override
    {
        apply_language("English");
        g_program_settings = t_program_settings{};
        g_interface_layout.reset_defaults();
        g_fake.calls = 0;
        g_fake.ended = false;
        g_fake.stopped = false;
        g_fake.progress_calls = 0;
        g_fake.seeds_seen = -1;
        g_fake.results_from_file_seen = true;
        g_fake.sheets = true;
        g_fake.bars = g_fake.free_shapes = false;
        g_fake.place_everything = true;
        g_fake.code = 0;
        use_phases(fast_phase);
        session = std::make_unique<t_app_session>();
        ASSERT_NE(g_main_window, nullptr);
        ASSERT_FALSE(g_project->parts.rows.empty());
    }

    void TearDown() override
    {
        session.reset();
        reset_optimization_worker_setup();
    }

    static Tf_main_window& window() { return *g_main_window; }

    // Start with the progress box running its real modal loop until the run or a stop ends it; the
    // boxes the run then shows are answered OK.
    static void start(int boxes = 0)
    {
        test_desktop().let_modal_run();
        for (int box = 0; box < boxes; ++box) test_desktop().answer_message(wxOK);
        click(*window().start_button);
    }

    // A solution on show, as a finished run leaves it.
    static void show_a_solution()
    {
        start();
        ASSERT_EQ(g_accept_state, t_accept_state::can_apply);
        ASSERT_FALSE(g_project->sheets_2d.empty());
        g_fake.calls = 0;
    }
};

TEST_F(OptimizationStart, a_finished_run_closes_the_box_by_the_main_timer_and_shows_its_results)
{
    window().results_side->layout_page->layout_view().results_from_file = true;
    set_seeds(0);
    const std::size_t boxes_before = modal_prompts();
    start();
    EXPECT_EQ(g_fake.calls, 1);
    EXPECT_TRUE(g_fake.ended.load()) << "joined before the handler returned";
    EXPECT_EQ(g_fake.seeds_seen, 1) << "every engine runs with the seed 1";
    EXPECT_FALSE(g_fake.results_from_file_seen);
    EXPECT_EQ(modal_prompts(), boxes_before + 1);
    const Tf_optimization_progress_window* box = g_progress_window.find();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetParent(), &window());
    EXPECT_FALSE(box->IsShown());
    EXPECT_FALSE(window().run->timer->IsRunning());
    EXPECT_TRUE(g_project->stop.load());
    EXPECT_EQ(last_box(), nullptr) << "code 0 tells nothing";

    EXPECT_EQ(g_accept_state, t_accept_state::can_apply);
    EXPECT_TRUE(window().run->accept_button->IsEnabled());
    EXPECT_EQ(window().run->accept_button->GetLabel(), "Accept");
    EXPECT_EQ(result_buttons_enabled(window()), "1111111");
    EXPECT_EQ(page_titles(*window().results_side->results_notebook), std::vector<wxString>{"Rectangular"});
    EXPECT_EQ(g_project->sheets_2d.count(), 1u) << "the two equal layouts are grouped";
    EXPECT_EQ(g_project->sheets_2d[0].quantity, 2);
    EXPECT_EQ(window().results_side->layout_page->layout_view().selected_sheet, &g_project->sheets_2d[0]);
    EXPECT_EQ(window().results_side->layout_page->layout_view().selected_sheet_index, 0);

    // A second Start reuses the box, which starts again from 0.
    start();
    EXPECT_EQ(g_progress_window.find(), box);
    EXPECT_EQ(g_fake.calls, 2);
}

TEST_F(OptimizationStart, a_stopped_run_keeps_what_it_placed_and_reports_code_9)
{
    use_phases(slow_phase);
    g_fake.place_everything = false;
    g_program_settings.show_info_2d.group_similar_layout = 0;
    t_stop_when stop(run_under_way);
    start(1);
    EXPECT_TRUE(g_fake.stopped.load()) << "the stop reached the run";
    EXPECT_TRUE(g_fake.ended.load());
    EXPECT_FALSE(window().run->timer->IsRunning()) << "no later tick closes the hidden box";
    EXPECT_FALSE(g_progress_window.find()->IsShown());
    ASSERT_NE(last_box(), nullptr);
    EXPECT_EQ(last_box()->caption, "Info");
    EXPECT_TRUE(last_box()->text.StartsWith("Not all pieces have been optimized. Possible causes:"));
    EXPECT_NE(last_box()->style & wxICON_ERROR, 0);
    EXPECT_EQ(g_project->sheets_2d.count(), 2u) << "expanded, as the option says";
    EXPECT_EQ(g_accept_state, t_accept_state::can_apply);
    EXPECT_TRUE(row_is_red(*window().parts_side->grid, 0)) << "the layouts hold none of the parts";
    pump_events();
    EXPECT_FALSE(g_progress_window.find()->IsShown());

    window().discard_results();
    EXPECT_FALSE(row_is_red(*window().parts_side->grid, 0));
}

// The run lowers its stop flag as it begins: a Stop that came first must still reach it. The run's
// thread gets going only after the GUI thread, the box ended by Stop, has raised the flag (lowered
// here after the click, so that its rise is that moment).
TEST_F(OptimizationStart, a_stop_before_the_run_thread_gets_going_still_stops_the_run)
{
    use_phases(slow_phase);
    std::atomic<bool> stop_clicked{false};
    optimization_worker_setup().start_thread = [&stop_clicked](std::function<void()> body) {
        return std::thread([&stop_clicked, body = std::move(body)] {
            const auto give_up = std::chrono::steady_clock::now() + 30s;
            while (!(stop_clicked && g_project->stop) && std::chrono::steady_clock::now() < give_up)
                std::this_thread::sleep_for(1ms);
            body();
        });
    };
    test_desktop().answer_modal([&stop_clicked](wxDialog& box) {
        click(*static_cast<Tf_optimization_progress_window&>(box).stop_button);
        g_project->stop = false;
        stop_clicked = true;
        return 0;
    });
    click(*window().start_button);
    EXPECT_EQ(g_fake.calls, 1);
    EXPECT_TRUE(g_fake.stopped.load()) << "the stop reached the run";
    EXPECT_TRUE(g_fake.ended.load());
}

TEST_F(OptimizationStart, a_thread_that_cannot_start_runs_nothing_and_shows_no_box)
{
    show_a_solution();
    optimization_worker_setup().start_thread = [](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    test_desktop().answer_message(wxOK);
    const std::size_t boxes_before = modal_prompts();
    click(*window().start_button);
    EXPECT_EQ(g_fake.calls, 0);
    EXPECT_EQ(modal_prompts(), boxes_before);
    ASSERT_NE(last_box(), nullptr);
    EXPECT_EQ(last_box()->caption, "Error");
    EXPECT_TRUE(last_box()->text.StartsWith("Optimization: "));
    EXPECT_FALSE(window().run->timer->IsRunning());
    EXPECT_TRUE(g_project->stop.load());
    EXPECT_TRUE(g_project->sheets_2d.empty());
    EXPECT_EQ(g_project->technical_parameters.rectangular.random_seed, 0);
    EXPECT_EQ(g_accept_state, t_accept_state::none);
    EXPECT_FALSE(window().run->accept_button->IsEnabled());
}

TEST_F(OptimizationStart, a_run_that_throws_is_told_and_the_program_goes_on)
{
    use_phases(throwing_phase);
    start(1);
    EXPECT_EQ(g_fake.calls, 1);
    ASSERT_NE(last_box(), nullptr);
    EXPECT_EQ(last_box()->caption, "Error");
    EXPECT_TRUE(g_project->stop.load());
    EXPECT_FALSE(window().run->timer->IsRunning());
    EXPECT_EQ(g_accept_state, t_accept_state::none);
}

enum class t_grid_told { none, parts, stock };

struct t_refusal_case {
    const char* name;
    std::function<void(t_project&)> change;
    const char* message;
    t_grid_told grid;  // the grid whose first Length cell becomes current
};

void PrintTo(const t_refusal_case& c, std::ostream* out) { *out << c.name; }

const t_refusal_case k_refusals[] = {
    {"no_parts", [](t_project& p) { p.parts.rows.clear(); }, "PIECES: You must enter at least one piece.",
     t_grid_told::parts},
    {"every_part_disabled",
     [](t_project& p) {
         for (t_part_record& part : p.parts.rows) part.use_it = 0;
     },
     "PIECES: You must enter at least one piece.", t_grid_told::parts},
    {"no_stock", [](t_project& p) { p.stock.rows.clear(); }, "Stock: The data cannot be empty!", t_grid_told::stock},
    {"enabled_stock_of_quantity_0",
     [](t_project& p) {
         p.stock.rows[0].quantity = 0;
         p.stock.rows[1].use_it = 0;
     },
     "Stock: The data cannot be empty!", t_grid_told::stock},
    {"materials_differ_in_case",
     [](t_project& p) {
         for (t_part_record& part : p.parts.rows) part.material = L"Wood";
         for (t_stock_record& row : p.stock.rows) row.material = L"wood";
     },
     "The optimization was not performed! Materials from Parts and Stock tables do not match! One can cut a "
     "Part only from the material with the same name in stock. Change the materials' name from the "
     "corresponding columns!",
     t_grid_told::none},
};

struct OptimizationStartRefusal : OptimizationStart, ::testing::WithParamInterface<t_refusal_case> {};

// A refusal after the grids' checks comes once the shown solution was discarded.
TEST_P(OptimizationStartRefusal, nothing_runs_and_the_solution_is_gone)
{
    show_a_solution();
    GetParam().change(*g_project);
    for (wxGrid* grid : {static_cast<wxGrid*>(window().parts_side->grid), static_cast<wxGrid*>(window().stock_side->grid)})
        grid->SetGridCursor(1, 2);
    test_desktop().answer_message(wxOK);
    click(*window().start_button);
    for (const t_grid_told told : {t_grid_told::parts, t_grid_told::stock}) {
        const wxGrid& grid = told == t_grid_told::parts ? static_cast<wxGrid&>(*window().parts_side->grid)
                                                        : static_cast<wxGrid&>(*window().stock_side->grid);
        const int length = told == t_grid_told::parts ? parts_columns().length.position
                                                      : stock_columns().length.position;
        const bool current = grid.GetGridCursorRow() == 0 && grid.GetGridCursorCol() == length;
        EXPECT_EQ(current, told == GetParam().grid) << (told == t_grid_told::parts ? "parts" : "stock");
    }
    EXPECT_EQ(g_fake.calls, 0);
    ASSERT_NE(last_box(), nullptr);
    EXPECT_EQ(last_box()->text, GetParam().message);
    EXPECT_EQ(last_box()->caption, "Message");
    EXPECT_FALSE(window().run->timer->IsRunning());
    EXPECT_TRUE(g_project->sheets_2d.empty());
    EXPECT_EQ(g_project->summary_2d.piece_count, 0u);
    EXPECT_EQ(g_project->technical_parameters.linear.random_seed, 0);
    EXPECT_EQ(g_accept_state, t_accept_state::none);
    EXPECT_EQ(window().results_side->results_notebook->GetPageCount(), 0u);
    EXPECT_EQ(window().results_side->layout_page->layout_view().selected_sheet, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptimizationStartRefusal, ::testing::ValuesIn(k_refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// One cell typed into a grid of the sample, by the default layouts' columns.
struct t_grid_check_case {
    const char* name;
    bool stock;
    int row;
    int column;
    const char* text;
    const char* message;  // null: the cell passes and the run goes ahead
};

void PrintTo(const t_grid_check_case& c, std::ostream* out) { *out << c.name; }

const t_grid_check_case k_grid_checks[] = {
    {"parts_length_not_a_number", false, 1, 0, "abc",
     "The value must be a real or fractional number. Try to replace the comma with the dot if you want to enter "
     "a real number.: abc"},
    {"parts_length_too_fine_a_fraction", false, 0, 0, "1/64",
     "The fractional values must be rounded to 1/32: 1/64"},
    {"parts_quantity_with_a_trailing_blank", false, 0, 2, "3 ", nullptr},
    {"stock_row_with_a_blank_length_is_skipped", true, 1, 0, " ", nullptr},
    {"stock_price_below_zero", true, 1, 6, "-1", "The value must be greater or equal to zero: -1"},
    {"stock_texture_not_a_grain_mark", true, 0, 4, "7", nullptr},
    {"stock_enabled_not_checked", true, 0, 8, "x", nullptr},
};

struct OptimizationStartGridCheck : OptimizationStart, ::testing::WithParamInterface<t_grid_check_case> {};

// The grids are checked before anything else: a refused cell becomes current, its message names
// its text, and the solution on show stays.
TEST_P(OptimizationStartGridCheck, a_refused_cell_stops_start_before_the_solution_goes)
{
    const t_grid_check_case& c = GetParam();
    show_a_solution();
    wxGrid& grid = c.stock ? static_cast<wxGrid&>(*window().stock_side->grid) : *window().parts_side->grid;
    grid.SetCellValue(c.row, c.column, c.text);
    (c.stock ? stock_file_state() : parts_file_state()).edited();
    if (c.message == nullptr) {
        start();
        EXPECT_EQ(g_fake.calls, 1);
        return;
    }
    test_desktop().answer_message(wxOK);
    click(*window().start_button);
    EXPECT_EQ(g_fake.calls, 0);
    ASSERT_NE(last_box(), nullptr);
    EXPECT_EQ(last_box()->text, c.message);
    EXPECT_EQ(last_box()->caption, "Message");
    EXPECT_EQ(grid.GetGridCursorRow(), c.row);
    EXPECT_EQ(grid.GetGridCursorCol(), c.column);
    EXPECT_FALSE(g_project->sheets_2d.empty());
    EXPECT_EQ(g_accept_state, t_accept_state::can_apply);
    EXPECT_EQ(page_titles(*window().results_side->results_notebook), std::vector<wxString>{"Rectangular"});
    EXPECT_EQ(g_project->technical_parameters.rectangular.random_seed, 1) << "not discarded";
}

INSTANTIATE_TEST_SUITE_P(Cases, OptimizationStartGridCheck, ::testing::ValuesIn(k_grid_checks),
                         [](const auto& info) { return std::string(info.param.name); });

struct t_report_case {
    const char* name;
    std::int32_t phase_code;  // what the sheet phase returns
    std::function<void(t_project&)> input;
    std::int32_t code;        // the run's outcome
    const char* starts;       // what the box says first; null: no box
};

void PrintTo(const t_report_case& c, std::ostream* out) { *out << c.name; }

const t_report_case k_reports[] = {
    {"code_0", 0, nullptr, 0, nullptr},
    {"code_8", 8, nullptr, 8, "The number is too big or it has too many digits after the decimal separator!: 1e+300"},
    {"code_10", 0,
     [](t_project& p) {
         p.parts.rows[0].length = t_mixed_number::from_double(500.5);
         p.parts.rows[1].length.parse_utf8("300 1/2");
     },
     10, "You cannot mix fractional values with real values!\n"},
    {"code_11", 0, [](t_project& p) { p.parts.rows[1].length.parse_utf8("300 1/1024"); }, 11,
     "The fractional values must be rounded to: 1/32\n"},
    {"code_12_of_a_phase", 12, nullptr, 12, nullptr},
};

struct OptimizationStartReport : OptimizationStart, ::testing::WithParamInterface<t_report_case> {};

TEST_P(OptimizationStartReport, the_outcome_is_told_by_its_code)
{
    const t_report_case& c = GetParam();
    g_fake.code = c.phase_code;
    if (c.input) c.input(*g_project);
    start(c.starts != nullptr ? 1 : 0);
    EXPECT_EQ(g_project->last_result.code, c.code);
    if (c.starts == nullptr) {
        EXPECT_EQ(last_box(), nullptr);
        return;
    }
    ASSERT_NE(last_box(), nullptr);
    EXPECT_TRUE(last_box()->text.StartsWith(c.starts)) << last_box()->text;
    EXPECT_EQ(last_box()->caption, "Info");
}

INSTANTIATE_TEST_SUITE_P(Cases, OptimizationStartReport, ::testing::ValuesIn(k_reports),
                         [](const auto& info) { return std::string(info.param.name); });

struct t_pages_case {
    const char* name;
    bool sheets, bars, free_shapes;
    std::vector<wxString> pages;
    bool results;
    const char* buttons;  // as result_buttons_enabled gives them: each needs something to act on
};

void PrintTo(const t_pages_case& c, std::ostream* out) { *out << c.name; }

const t_pages_case k_pages[] = {
    {"sheets", true, false, false, {"Rectangular"}, true, "1111111"},
    {"bars", false, true, false, {"Linear"}, true, "1110111"},
    {"sheets_and_bars", true, true, false, {"Rectangular", "Linear"}, true, "1111111"},
    {"free_shapes_only", false, false, true, {}, true, "0000100"},
    {"nothing", false, false, false, {}, false, "0000000"},
};

struct OptimizationStartPages : OptimizationStart, ::testing::WithParamInterface<t_pages_case> {};

TEST_P(OptimizationStartPages, the_pages_and_buttons_follow_the_result_lists)
{
    const t_pages_case& c = GetParam();
    g_fake.sheets = c.sheets;
    g_fake.bars = c.bars;
    g_fake.free_shapes = c.free_shapes;
    start();
    EXPECT_EQ(page_titles(*window().results_side->results_notebook), c.pages);
    EXPECT_EQ(result_buttons_enabled(window()), c.buttons);
    EXPECT_EQ(window().run->accept_button->IsEnabled(), c.results);
    EXPECT_EQ(g_accept_state, c.results ? t_accept_state::can_apply : t_accept_state::none);
    EXPECT_EQ(window().results_side->layout_page->panel->IsShown(), c.sheets);
    EXPECT_EQ(window().results_side->layout_page->layout_view().selected_sheet != nullptr, c.sheets);
    if (c.free_shapes) {
        EXPECT_EQ(g_project->sheets_any[0].quantity, 3) << "grouped, its count kept";
    }

    window().discard_results();
    EXPECT_EQ(window().results_side->results_notebook->GetPageCount(), 0u);
    EXPECT_EQ(result_buttons_enabled(window()), "0000000");
    EXPECT_FALSE(window().run->accept_button->IsEnabled());
    EXPECT_EQ(g_accept_state, t_accept_state::none);
    EXPECT_EQ(g_project->summary_2d.piece_count, 0u);
    EXPECT_EQ(window().results_side->layout_page->layout_view().selected_sheet, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptimizationStartPages, ::testing::ValuesIn(k_pages),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of results page refreshes the toolbar, and coming back to Rectangular shows the sheet
// that was on show.
TEST_F(OptimizationStart, switching_results_pages_refreshes_the_toolbar_and_keeps_the_sheet_on_show)
{
    g_fake.bars = true;
    g_program_settings.show_info_2d.group_similar_layout = 0;
    start();
    ASSERT_EQ(g_project->sheets_2d.count(), 2u);
    window().results_side->layout_page->select_layout_2d(1);
    wxNotebook& pages = *window().results_side->results_notebook;
    ASSERT_EQ(page_titles(pages), (std::vector<wxString>{"Rectangular", "Linear"}));
    window().results_side->print_button->Disable();
    pages.SetSelection(1);
    pump_events();
    EXPECT_TRUE(window().results_side->print_button->IsEnabled());
    pages.SetSelection(0);
    pump_events();
    EXPECT_EQ(window().results_side->layout_page->layout_view().selected_sheet_index, 1);
    EXPECT_EQ(window().results_side->layout_page->layout_view().selected_sheet, &g_project->sheets_2d[1]);
}

// The pages were laid out while hidden, at a tiny size: shown as they were, the toolkit would place
// their check boxes below their minimum (and complain on the terminal) until the next layout.
TEST_F(OptimizationStart, the_pages_a_run_adds_come_laid_out_at_the_notebooks_size)
{
    g_fake.bars = true;
    start();
    expect_check_boxes_fit(*window().results_side->layout_page->panel);
}

TEST_F(OptimizationStart, with_two_panels_a_run_that_places_something_brings_the_results_page_forward)
{
    g_interface_layout.two_panels = 1;
    wxNotebook& panels = *window().two_panel_notebook;
    panels.AddPage(new wxPanel(&panels), "Data");
    panels.AddPage(new wxPanel(&panels), "Results");
    panels.SetSelection(0);
    g_fake.sheets = false;
    start();
    EXPECT_EQ(panels.GetSelection(), 0) << "nothing placed: the pages stay";
    g_fake.sheets = true;
    start();
    EXPECT_EQ(panels.GetSelection(), 1);
    g_interface_layout.two_panels = 0;
}

TEST_F(OptimizationStart, two_runs_of_one_input_give_equal_result_lists)
{
    reset_optimization_worker_setup();
    start();
    ASSERT_FALSE(g_project->sheets_2d.empty());
    std::vector<t_sheet_result> first;
    for (const auto& sheet : g_project->sheets_2d.items) first.push_back(*sheet);
    start();
    ASSERT_EQ(g_project->sheets_2d.count(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(g_project->sheets_2d[i].same_layout(first[i], 1e-6)) << i;
        EXPECT_EQ(g_project->sheets_2d[i].quantity, first[i].quantity) << i;
    }
}

// Accept is the one transition the state table leaves to a press; the others come from runs and
// discards above.
struct t_accept_case {
    const char* name;
    t_accept_state state;
    bool results;
    bool running;  // the project's stop flag down
    t_accept_state state_after;
    const char* label_after;
    bool enabled_after;
};

void PrintTo(const t_accept_case& c, std::ostream* out) { *out << c.name; }

const t_accept_case k_accept_cases[] = {
    {"nothing_to_apply", t_accept_state::none, true, false, t_accept_state::none, "Accept", false},
    {"apply", t_accept_state::can_apply, true, false, t_accept_state::applied, "Undo Accept", true},
    {"apply_without_results", t_accept_state::can_apply, false, false, t_accept_state::can_apply, "Accept", true},
    {"apply_during_a_run", t_accept_state::can_apply, true, true, t_accept_state::can_apply, "Accept", true},
    {"undo", t_accept_state::applied, true, false, t_accept_state::none, "Accept", false},
};

struct OptimizationStartAccept : OptimizationStart, ::testing::WithParamInterface<t_accept_case> {};

TEST_P(OptimizationStartAccept, a_press_moves_the_state_as_the_table_says)
{
    const t_accept_case& c = GetParam();
    reset_optimization_worker_setup();
    start();
    ASSERT_EQ(g_accept_state, t_accept_state::can_apply);
    if (c.state == t_accept_state::applied) click(*window().run->accept_button);
    ASSERT_EQ(g_accept_state, c.state == t_accept_state::applied ? t_accept_state::applied : t_accept_state::can_apply);
    g_accept_state = c.state;
    window().run->update_accept_button();
    if (!c.results) g_project->clear_results();
    g_project->stop = !c.running;
    const auto stock_before = quantities(g_project->stock);
    wxCommandEvent press;
    window().run->on_accept_clicked(press);
    g_project->stop = true;
    EXPECT_EQ(g_accept_state, c.state_after);
    EXPECT_EQ(window().run->accept_button->GetLabel(), c.label_after);
    EXPECT_EQ(window().run->accept_button->IsEnabled(), c.enabled_after);
    const bool changed = c.state != t_accept_state::none && c.state_after != c.state;
    EXPECT_EQ(quantities(g_project->stock) != stock_before, changed);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptimizationStartAccept, ::testing::ValuesIn(k_accept_cases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string stock_quantities_in(const fs::path& file)
{
    return run_python("import sys, xml.etree.ElementTree as t\n"
                      "print(' '.join(e.text for e in t.parse(sys.argv[1]).getroot().iter('quantity')))\n",
                      file);
}

TEST_F(OptimizationStart, accept_then_undo_gives_the_tables_back_and_leaves_the_applied_stock_on_disk)
{
    reset_optimization_worker_setup();
    start();
    const auto parts_before = quantities(g_project->parts);
    const auto stock_before = quantities(g_project->stock);
    // Both clicks change the parts table, which the Save button then says.
    const auto parts_counted_as_saved = [this] {
        g_project->parts.saved = 1;
        window().parts_commands->update_parts_file_status();
        ASSERT_FALSE(window().parts_side->save_button->IsEnabled());
    };
    parts_counted_as_saved();
    click(*window().run->accept_button);
    EXPECT_TRUE(window().parts_side->save_button->IsEnabled());
    EXPECT_EQ(g_accept_state, t_accept_state::applied);
    EXPECT_NE(quantities(g_project->stock), stock_before);
    EXPECT_EQ(g_project->stock.saved, 1) << "the second save wrote the applied stock";
    const fs::path stock_file(g_stock_file_path);
    std::string applied;
    for (const t_stock_record& row : g_project->stock.rows) applied += std::to_string(row.quantity) + " ";
    applied.back() = '\n';
    EXPECT_EQ(stock_quantities_in(stock_file), applied);

    parts_counted_as_saved();
    click(*window().run->accept_button);
    EXPECT_TRUE(window().parts_side->save_button->IsEnabled());
    EXPECT_EQ(g_accept_state, t_accept_state::none);
    EXPECT_FALSE(window().run->accept_button->IsEnabled());
    EXPECT_EQ(window().run->accept_button->GetLabel(), "Accept");
    EXPECT_EQ(quantities(g_project->parts), parts_before);
    EXPECT_EQ(quantities(g_project->stock), stock_before);
    EXPECT_EQ(g_project->parts.saved, 0);
    EXPECT_EQ(g_project->stock.saved, 0);
    EXPECT_EQ(stock_quantities_in(stock_file), applied) << "written again only at close";
}

TEST_F(OptimizationStart, accept_with_a_stock_file_that_cannot_be_written_names_it_and_goes_on)
{
    reset_optimization_worker_setup();
    start();
    const fs::path file = test_home() / "a_file";
    std::ofstream(file) << "not a folder";
    const std::wstring kept_path = g_stock_file_path;
    g_stock_file_path = (file / "stock.xml").wstring();
    g_project->stock.saved = 0;
    const auto stock_before = quantities(g_project->stock);
    test_desktop().answer_message(wxOK);
    click(*window().run->accept_button);
    ASSERT_NE(last_box(), nullptr);
    EXPECT_EQ(last_box()->text, "Cannot save the file: " + (file / "stock.xml").string());
    EXPECT_EQ(last_box()->caption, "Message");
    EXPECT_EQ(g_accept_state, t_accept_state::applied);
    EXPECT_NE(quantities(g_project->stock), stock_before);
    t_stock_table shown;
    int last_blank_row = -1;
    read_grid(shown, *window().stock_side->grid, stock_columns(), last_blank_row, g_project->stock);
    EXPECT_EQ(quantities(shown), quantities(g_project->stock)) << "the grid shows the applied stock";
    g_stock_file_path = kept_path;
}

TEST_F(OptimizationStart, screenshots_of_a_run_and_of_accept)
{
    use_phases(slow_phase);
    int gauge_at_stop = -1;
    const auto gauge_moved = [](Tf_optimization_progress_window& box) { return box.gauge->GetValue() > 0; };
    t_stop_when stop(gauge_moved, [&](Tf_optimization_progress_window& box) {
        gauge_at_stop = box.gauge->GetValue();
        save_window_screenshot(box, "optimization_progress_window");
        save_screenshot(window(), "optimization_running");
    });
    start();
    EXPECT_GT(gauge_at_stop, 0) << "the gauge moved while the run went on";
    save_screenshot(window(), "optimization_results_accept");
    click(*window().run->accept_button);
    save_screenshot(window(), "optimization_results_undo_accept");
}

}  // namespace
