// The main window's commands on the largest tables it takes, in a fresh home under the display in
// force, each through its button's handler as a user presses it:
//
//   tavlo_bench_operations [--rows N]
//
// N part rows (1,000,000 by default: the piece limit), each of quantity 1, every size twice, and a
// few sheets: the grids shown from the tables, Start to the progress box on screen, Stop a second
// later to the return of Start's handler (checks, read-back, run, marking and pages included),
// Statistics and Tabular shown and closed, Accept and its undo, a CSV export of the parts, merging
// identical parts, and the close of the main window to the end of the program (the settings
// written). Each step is timed once in ms, with the
// process's peak memory; a step a window refused is printed with its box (the boxes are printed as
// they come).

#include "common/app_bench.h"
#include "common/project_jobs.h"
#include "common/window_bench.h"
#include "files/interface_layout.h"
#include "project/project.h"
#include "windows/control_ids.h"
#include "windows/dialogs/csv_options_window.h"
#include "windows/dialogs/optimization_progress_window.h"
#include "windows/main/gui_state.h"
#include "windows/main/results_side.h"
#include "windows/main/run.h"
#include "windows/main/table_side.h"

#include <wx/button.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

int g_rows = 1000000;
t_clock::time_point g_closing;

void report(const char* step, double ms)
{
    std::printf("%-34s %9.1f ms  peak %8.1f MB\n", step, ms, peak_megabytes());
    std::fflush(stdout);
}

// Times the step and reports it.
void timed(const char* step, const std::function<void()>& act)
{
    const t_clock::time_point start = t_clock::now();
    act();
    report(step, ms_since(start));
}

void press(wxWindow& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.GetEventHandler()->ProcessEvent(click);
}

template <class t_target>
void click_tool(t_target& target, void (t_target::*handler)(wxCommandEvent&))
{
    wxCommandEvent click(wxEVT_BUTTON);
    (target.*handler)(click);
}

// Sizes of their own in pairs (rows i and i + N/2 alike), one material, three kinds of sheet.
void fill_tables(t_project& p)
{
    p.parts.rows.clear();
    p.stock.rows.clear();
    p.parts.rows.reserve(static_cast<std::size_t>(g_rows));
    for (int i = 0; i < g_rows; ++i) {
        const int size = i % std::max(1, g_rows / 2);
        t_part_record part;
        part.kind = k_kind_rectangle;
        part.length = t_mixed_number::from_double(100 + size % 900);
        part.width = t_mixed_number::from_double(50 + size / 900 % 600);
        part.quantity = 1;
        part.material = L"wood";
        part.label = L"part " + std::to_wstring(size);
        part.id = i;
        p.parts.rows.push_back(std::move(part));
    }
    for (int i = 0; i < 3; ++i) p.stock.rows.push_back(wood_sheet(2800 - 100 * i, 1000, i));
    p.technical_parameters.rectangular.optimization_level = 1;
}

// Start pressed; Stop a second after the box is up.
void start_and_stop()
{
    wxTimer stop_timer;
    Tf_optimization_progress_window* shown = nullptr;
    t_clock::time_point pressed = t_clock::now();
    t_clock::time_point stopped;
    stop_timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        stopped = t_clock::now();
        press(*shown->stop_button);
    });
    bench_desktop().on_modal = [&](wxDialog& dialog) {
        shown = dynamic_cast<Tf_optimization_progress_window*>(&dialog);
        if (shown == nullptr) return false;
        report("Start to the progress box", ms_since(pressed));
        stop_timer.StartOnce(1000);
        return true;
    };
    press(*g_main_window->start_button);
    if (shown == nullptr) {
        report("Start, refused", ms_since(pressed));
        return;
    }
    report("Stop to the return of Start", ms_since(stopped));
    std::printf("  %d of %d pieces placed, on %zu layouts\n", g_project->placed_2d,
                g_project->parts.total_enabled_quantity(), g_project->sheets_2d.count());
}

// A dialog shown modally ends at once, as its OK.
bool ends_with_ok(wxDialog& dialog)
{
    dialog.EndModal(wxID_OK);
    return true;
}

void bench()
{
    std::printf("%d part rows\n", g_rows);
    report("baseline", 0.0);
    t_project& p = *g_project;
    fill_tables(p);
    timed("grids shown", [] {
        g_main_window->parts_side->fill_grid();
        g_main_window->stock_side->fill_grid();
    });
    start_and_stop();
    bench_desktop().on_modal = ends_with_ok;
    if (p.has_results()) {
        timed("Statistics shown",
              [] { click_tool(*g_main_window->results_side, &t_results_side::on_statistics_clicked); });
        timed("Tabular shown", [] { click_tool(*g_main_window->results_side, &t_results_side::on_tabular_clicked); });
        timed("Accept", [] { click_tool(*g_main_window->run, &t_run::on_accept_clicked); });
        timed("Undo Accept", [] { click_tool(*g_main_window->run, &t_run::on_accept_clicked); });
    }
    const std::filesystem::path csv =
        std::filesystem::temp_directory_path() / ("tavlo_bench_operations_" + std::to_string(getpid()) + ".csv");
    bench_desktop().chosen_file = wxString(csv.string());
    bench_desktop().on_modal = [](wxDialog& dialog) {
        if (dynamic_cast<Tf_export_table_csv_options_window*>(&dialog) == nullptr) return false;
        dialog.EndModal(k_dialog_ok);
        return true;
    };
    timed("CSV export of the parts", [] { g_main_window->parts_side->export_csv(); });
    std::error_code error;
    std::printf("  %.1f MB written\n", static_cast<double>(std::filesystem::file_size(csv, error)) / 1e6);
    std::filesystem::remove(csv, error);
    bench_desktop().on_modal = nullptr;
    timed("Merge identical parts", [] { g_main_window->parts_side->merge_identical(); });
    std::printf("  %zu rows left\n", p.parts.rows.size());
    p.parts.saved = 1;  // nothing to ask about at the close
    g_closing = t_clock::now();
    g_main_window->Close(true);
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--rows") == 0) g_rows = std::max(2, std::atoi(argv[i + 1]));
    const int code = run_in_main_window("tavlo_bench_operations", bench);
    report("close to the end of the program", ms_since(g_closing));
    return code;
}
