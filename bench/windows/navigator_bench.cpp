// What the sheet results make a user wait for as their number grows, in time and memory, under the
// display in force:
//
//   tavlo_bench_navigator [--layouts N]... [--run-sheets N] [--runs N]
//
// --layouts N (1,000, 10,000 and 100,000 unless given): a project of N distinct sheet layouts, each
// with three pieces of twenty part rows and every second one standing for two sheets, is written
// first by a child process; then, in a fresh process, the program starts with it (from the start of
// the windows to the frame shown and idle), ungroups it and groups it again through the display
// option, pages through the navigator (100 places spread from the first sheet to the last, a sheet
// chosen and shown at each), exports everything to a project file through the Project button and
// closes (from the close to the frame destroyed).
// --run-sheets N (6,000; 0 leaves it out): a run that cuts N one-piece sheets, through the Start
// button's handler, once with "group layouts" on and once off: from the press of Start to its
// handler's return with the results shown, of that the run's own time, then the close.
//
// Each process runs --runs times (3); each step's median in ms is printed with the largest peak of
// resident memory (VmHWM) in MB the processes reached by its end. Opening is followed by the
// reading alone, in a process of its own: the project and the statistics of its results, with no
// window. Each figure is checked before it is reported: the sheets the list holds, the sheet shown,
// the last sheet reached. Small sizes end in seconds: --layouts 200 --run-sheets 100 --runs 1.

#include "common/app_bench.h"
#include "common/window_bench.h"
#include "files/project_file.h"
#include "project/project.h"
#include "project/project_statistics.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/optimization_progress_window.h"
#include "windows/main/app.h"
#include "windows/main/layout_page.h"
#include "windows/main/main_window.h"
#include "windows/main/project_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/table_side.h"
#include "files/program_settings.h"
#include "windows/main/sheet_navigator.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/menu.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void fail(const char* what) { fail_bench("tavlo_bench_navigator", what); }

// One line a step, read by the parent: the step, ms, peak MB.
void report(const char* step, double ms) { std::printf("step\t%s\t%.3f\t%.1f\n", step, ms, peak_megabytes()); }

t_mixed_number len(double value) { return t_mixed_number::from_double(value); }

// ---- the project of many layouts ---------------------------------------------------------------

constexpr int k_part_rows = 20;

double part_length(int row) { return 300 + 17 * row; }
double part_width(int row) { return 200 + 11 * row; }

t_placed_piece piece(int row, double x, double y)
{
    t_placed_piece p;
    p.length = len(part_length(row));
    p.width = len(part_width(row));
    p.top_x = len(x);
    p.top_y = len(y);
    p.bottom_x = len(x + part_length(row));
    p.bottom_y = len(y + part_width(row));
    p.part_index = row;
    p.label = L"part " + std::to_wstring(row);
    return p;
}

t_cut_line cut(double x1, double y1, double x2, double y2)
{
    t_cut_line c;
    c.top_x = len(x1);
    c.top_y = len(y1);
    c.bottom_x = len(x2);
    c.bottom_y = len(y2);
    c.thickness = len(4);
    return c;
}

// Three pieces side by side along the top, moved right by a whole number of mm and down by a
// tenth of one that differ from one layout to the next, so that no two layouts are the same.
t_sheet_result distinct_layout(int i)
{
    t_sheet_result s;
    s.board.length = len(2800);
    s.board.width = len(2070);
    s.board.bottom_x = len(2800);
    s.board.bottom_y = len(2070);
    s.board.material = L"wood";
    s.board.id = 0;
    s.quantity = 1 + i % 2;
    const double dx = i % 1000;
    const double dy = (i / 1000) % 1000 / 10.0;
    double x = dx;
    double height = 0;
    for (int k = 0; k < 3; ++k) {
        const int row = (i + 7 * k) % k_part_rows;
        s.pieces.push_back(piece(row, x, dy));
        x += part_length(row) + 4;
        height = std::max(height, dy + part_width(row));
        s.cuts.push_back(cut(x - 4, dy, x - 4, dy + part_width(row)));
    }
    s.cuts.push_back(cut(0, height, 2800, height));
    t_waste_area below;
    below.top_y = len(height + 4);
    below.bottom_x = len(2800);
    below.bottom_y = len(2070);
    below.length = len(2800);
    below.width = len(2070 - height - 4);
    s.wastes.push_back(below);
    return s;
}

void write_layouts_project(const std::filesystem::path& path, int layouts)
{
    t_project project;
    for (int row = 0; row < k_part_rows; ++row) {
        t_part_record part;
        part.kind = k_kind_rectangle;
        part.length = len(part_length(row));
        part.width = len(part_width(row));
        part.quantity = 1;
        part.material = L"wood";
        part.label = L"part " + std::to_wstring(row);
        part.id = row;
        project.parts.rows.push_back(part);
    }
    t_stock_record stock;
    stock.kind = k_kind_rectangle;
    stock.length = len(2800);
    stock.width = len(2070);
    stock.quantity = 1;
    stock.material = L"wood";
    stock.id = 0;
    project.stock.rows.push_back(stock);
    for (int i = 0; i < layouts; ++i) project.sheets_2d.append(distinct_layout(i));
    if (!write_project_file(path.wstring(), project, t_project_sections{})) fail("the project was not written");
}

// ---- the steps ---------------------------------------------------------------------------------

Tf_main_window& frame() { return *g_main_window; }

std::size_t sheet_count() { return g_project->sheets_2d.count(); }

// The group option of the Additional menu, as a click sets it.
void set_grouping(bool grouped)
{
    frame().results_side->layout_page->display_options_menu->Check(k_menu_group_layouts, grouped);
    wxCommandEvent click(wxEVT_MENU, k_menu_group_layouts);
    click.SetInt(grouped ? 1 : 0);
    frame().GetEventHandler()->ProcessEvent(click);
    pump();
}

void timed(const char* step, const std::function<void()>& work)
{
    const t_clock::time_point start = t_clock::now();
    work();
    report(step, ms_since(start));
}

void page_through()
{
    Tf_sheet_navigator& navigator = *frame().results_side->layout_page->sheet_navigator;
    const std::size_t count = sheet_count();
    for (int place = 0; place <= 100; ++place) {
        navigator.scroll_to(count * static_cast<std::size_t>(place) / 100);
        const std::size_t shown = navigator.first_shown() + navigator.shown_count() - 1;
        navigator.press(shown);
        pump();
        if (frame().results_side->layout_page->navigator_sheet_2d() != static_cast<int>(shown))
            fail("the pressed sheet is not the chosen one");
    }
    if (frame().results_side->layout_page->navigator_sheet_2d() != static_cast<int>(count) - 1)
        fail("paging did not reach the last sheet");
}

// The Project button's export of everything to a file beside the project, checked for its sheets
// and removed.
void export_everything()
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tavlo_bench_navigator_export_" + std::to_string(getpid()) + ".xml");
    bench_desktop().chosen_file = wxString(path.string());
    frame().project_commands->export_project_everything();
    bench_desktop().chosen_file.clear();
    std::error_code error;
    const bool written = std::filesystem::file_size(path, error) > 0 && !error;
    std::filesystem::remove(path, error);
    if (!written) fail("the project was not exported");
}

int g_layouts = 0;       // of the project the program starts with; 0 for a run
int g_run_sheets = 0;    // of the run
bool g_grouped = true;   // the run's results
t_clock::time_point g_open_started;
t_clock::time_point g_close_started;

void bench_layouts()
{
    report("open", ms_since(g_open_started));
    const auto expected = static_cast<std::size_t>(g_layouts);
    if (sheet_count() != expected || frame().results_side->layout_page->navigator_sheet_2d() != 0)
        fail("the project's sheets are not shown");
    timed("ungroup", [] { set_grouping(false); });
    if (sheet_count() != expected + expected / 2) fail("ungrouping did not give every sheet a layout");
    timed("group", [] { set_grouping(true); });
    if (sheet_count() != expected) fail("grouping did not give back the layouts");
    timed("page through", page_through);
    timed("export", export_everything);
}

void press_start()
{
    wxCommandEvent press(wxEVT_BUTTON, frame().start_button->GetId());
    press.SetEventObject(frame().start_button);
    frame().start_button->GetEventHandler()->ProcessEvent(press);
}

// One part row of n pieces, each alone on a sheet of one stock row of n sheets.
void bench_run()
{
    t_project& p = *g_project;
    p.parts.rows.clear();
    p.stock.rows.clear();
    t_part_record part;
    part.kind = k_kind_rectangle;
    part.length = len(500);
    part.width = len(400);
    part.quantity = g_run_sheets;
    part.material = L"wood";
    part.id = 0;
    p.parts.rows.push_back(part);
    t_stock_record stock;
    stock.kind = k_kind_rectangle;
    stock.length = len(600);
    stock.width = len(500);
    stock.quantity = g_run_sheets;
    stock.material = L"wood";
    stock.id = 0;
    p.stock.rows.push_back(stock);
    p.technical_parameters.rectangular.optimization_level = 1;
    frame().parts_side->fill_grid();
    frame().stock_side->fill_grid();
    g_program_settings.show_info_2d.group_similar_layout = g_grouped ? 1 : 0;
    frame().results_side->layout_page->check_display_options();
    pump();
    timed("run shown", [] {
        press_start();
        pump();
    });
    report("of which the run", p.time_2d * 1000);
    const std::size_t expected = g_grouped ? 1 : static_cast<std::size_t>(g_run_sheets);
    if (sheet_count() != expected || p.placed_2d != g_run_sheets) fail("the run's sheets are not shown");
}

class t_bench_app : public t_Vell_app_WX {
public:
    int OnRun() override
    {
        // A warning goes to the standard error, never into a box at the exit after the display is
        // gone, where the toolkit would abort.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxLog::DontCreateOnDemand();
        wxLog::SetLogLevel(wxLOG_Warning);
        g_open_started = t_clock::now();
        start_gui();
        g_main_window->CallAfter([] {
            if (g_layouts > 0) bench_layouts();
            else bench_run();
            g_close_started = t_clock::now();
            g_main_window->Close(true);
        });
        return wxApp::OnRun();
    }
    int OnExit() override
    {
        report("close", ms_since(g_close_started));
        return t_Vell_app_WX::OnExit();
    }
};

// ---- the processes -----------------------------------------------------------------------------

// Runs work in a child process with a fresh home, its step lines added to steps; false when it
// failed.
bool in_child(const std::function<int()>& work, std::map<std::string, std::vector<double>>* steps,
              std::map<std::string, double>* peaks)
{
    int ends[2];
    if (pipe(ends) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        const std::string home = make_bench_home();
        if (home.empty()) std::_Exit(1);
        const int code = work();
        std::fflush(stdout);
        std::filesystem::remove_all(home);
        std::_Exit(code);
    }
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        char name[64];
        double ms = 0;
        double peak = 0;
        if (steps == nullptr || std::sscanf(line.c_str(), "step\t%63[^\t]\t%lf\t%lf", name, &ms, &peak) != 3) continue;
        (*steps)[name].push_back(ms);
        (*peaks)[name] = std::max((*peaks)[name], peak);
    }
    return true;
}

int run_application(const std::string& project)
{
    // The progress box runs until the run ends.
    bench_desktop().on_modal = [](wxDialog& dialog) {
        return dynamic_cast<Tf_optimization_progress_window*>(&dialog) != nullptr;
    };
    set_desktop(&bench_desktop());
    wxApp::SetInstance(new t_bench_app);
    std::string self = "tavlo_bench_navigator";
    std::vector<char*> arguments{self.data()};
    std::string argument = project;
    if (!project.empty()) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    int count = static_cast<int>(arguments.size()) - 1;
    return wxEntry(count, arguments.data());
}

void print_steps(const std::vector<std::string>& order, std::map<std::string, std::vector<double>>& steps,
                 std::map<std::string, double>& peaks)
{
    for (const std::string& step : order) {
        if (steps[step].empty()) continue;
        std::printf("  %-14s %10.1f ms  peak %8.1f MB\n", step.c_str(), median(steps[step]), peaks[step]);
    }
    std::fflush(stdout);
}

// What the start reads before any window: the project, and the statistics of its results.
int read_project(const std::filesystem::path& path)
{
    t_project project;
    g_project = &project;
    std::string message;
    const t_clock::time_point start = t_clock::now();
    if (!load_project_inputs(path.wstring(), &message)) fail(message.c_str());
    build_statistics_1d(project);
    build_statistics_2d(project);
    report("of which reading", ms_since(start));
    if (project.sheets_2d.count() != static_cast<std::size_t>(g_layouts)) fail("the project's sheets were not read");
    g_project = nullptr;
    return 0;
}

void bench_layouts_case(int layouts, int runs)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tavlo_bench_navigator_" + std::to_string(getpid()) + ".xml");
    if (!in_child([&] {
            write_layouts_project(path, layouts);
            return 0;
        },
                  nullptr, nullptr))
        fail("the project was not written");
    std::printf("%d distinct layouts (%.1f MB file):\n", layouts,
                static_cast<double>(std::filesystem::file_size(path)) / 1e6);
    std::map<std::string, std::vector<double>> steps;
    std::map<std::string, double> peaks;
    for (int run = 0; run < runs; ++run) {
        g_layouts = layouts;
        if (!in_child([&] { return read_project(path); }, &steps, &peaks)) fail("the project was not read");
        if (!in_child([&] { return run_application(path.string()); }, &steps, &peaks)) fail("a run failed");
    }
    std::filesystem::remove(path);
    print_steps({"open", "of which reading", "ungroup", "group", "page through", "export", "close"}, steps, peaks);
}

void bench_run_case(int sheets, bool grouped, int runs)
{
    std::printf("a run of %d one-piece sheets, grouped %s:\n", sheets, grouped ? "on" : "off");
    std::map<std::string, std::vector<double>> steps;
    std::map<std::string, double> peaks;
    for (int run = 0; run < runs; ++run) {
        g_layouts = 0;
        g_run_sheets = sheets;
        g_grouped = grouped;
        if (!in_child([] { return run_application(""); }, &steps, &peaks)) fail("a run failed");
    }
    print_steps({"run shown", "of which the run", "close"}, steps, peaks);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int> layouts;
    int run_sheets = 6000;
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        const bool value = i + 1 < argc;
        if (std::strcmp(argv[i], "--layouts") == 0 && value) {
            layouts.push_back(std::max(1, std::atoi(argv[++i])));
        } else if (std::strcmp(argv[i], "--run-sheets") == 0 && value) {
            run_sheets = std::max(0, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--runs") == 0 && value) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: tavlo_bench_navigator [--layouts N]... [--run-sheets N] [--runs N]\n");
            return 2;
        }
    }
    if (std::getenv("DISPLAY") == nullptr) fail("no display; run it under xvfb-run");
    if (layouts.empty()) layouts = {1000, 10000, 100000};
    for (int n : layouts) bench_layouts_case(n, runs);
    if (run_sheets > 0)
        for (bool grouped : {true, false}) bench_run_case(run_sheets, grouped, runs);
    return 0;
}
