// Start and Stop of the windowed application, through the Start button's handler with the real
// phases, in a fresh home under the display in force:
// - from the press of Start to the progress box on screen, with a project of 1,000 part rows and
//   200 stock rows whose grids count as edited (the checks and the read-back included);
// - per engine, on a job that runs about ten seconds undisturbed (timed once first): from the press
//   of Stop to the return of Start's handler (join, regrouping, report and pages included), with
//   the stops spread over the first seconds of the run, and of that the time the run's thread took
//   to end.
//
// - with N part rows (--marking-rows, 200,000 by default), of which a few sheets hold a handful:
//   from the press of Stop right after the progress box is up to the return of Start's handler,
//   then on their own the marking of the unplaced rows in red and the greying of disabled rows
//   (what the next Start does first), with the process's peak memory.
//
//   tavlo_bench_start_stop [--runs N] [--engine sheet|linear|free_shape|marking]... [--linear-pieces N]
//                          [--linear-level N] [--free-shape-copies N] [--marking-rows N]
//
// The jobs: the sheet instance Class_09 100_1 at level 500 with turns allowed; N bar pieces (5,000)
// of distinct lengths, ends at 45 or 90 degrees, at level N (2); the swim strip with every part and
// the strip's length N times (5), at level 100 on 8 threads. Prints the median and the worst of the
// runs in ms, and every run.

#include "common/app_bench.h"
#include "common/free_shape_instance.h"
#include "common/linear_generated_jobs.h"
#include "common/project_jobs.h"
#include "common/window_bench.h"
#include "files/interface_layout.h"
#include "project/project.h"
#include "tables/row_coloring.h"
#include "windows/dialogs/optimization_progress_window.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/table_side.h"

#include <wx/button.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

double ms_between(t_clock::time_point from, t_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// What the progress box does once it is on screen; null lets the run end by itself.
std::function<void(Tf_optimization_progress_window&)> g_on_progress_shown;

// Start pressed as a user presses it; returns when its handler does.
void press_start()
{
    wxCommandEvent press(wxEVT_BUTTON, g_main_window->start_button->GetId());
    press.SetEventObject(g_main_window->start_button);
    g_main_window->start_button->GetEventHandler()->ProcessEvent(press);
}

void press_stop(Tf_optimization_progress_window& box)
{
    wxCommandEvent press(wxEVT_BUTTON, box.stop_button->GetId());
    press.SetEventObject(box.stop_button);
    box.stop_button->GetEventHandler()->ProcessEvent(press);
}

// The project's tables replaced and shown in the grids, as an opened file leaves them. The grids
// hold text only, so a read-back would drop the outlines of free shapes.
void show_project(const std::function<void(t_project&)>& fill)
{
    t_project& p = *g_project;
    p.parts.rows.clear();
    p.stock.rows.clear();
    fill(p);
    g_main_window->parts_side->fill_grid();
    g_main_window->stock_side->fill_grid();
}

void fill_large_input(t_project& p)
{
    for (int i = 0; i < 1000; ++i) {
        t_part_record part;
        part.kind = k_kind_rectangle;
        part.length = t_mixed_number::from_double(100 + i % 700);
        part.width = t_mixed_number::from_double(50 + (i * 37) % 500);
        part.quantity = 1 + i % 4;
        part.material = L"wood";
        part.label = L"part " + std::to_wstring(i);
        part.id = i;
        p.parts.rows.push_back(std::move(part));
    }
    for (int i = 0; i < 200; ++i) p.stock.rows.push_back(wood_sheet(2800 - i, 10, i));
}

int g_linear_pieces = 5000;
int g_marking_rows = 200000;
int g_linear_level = 2;
int g_free_shape_copies = 5;

struct t_engine_job {
    const char* name;
    std::function<bool(t_project&)> fill;  // false when its instance cannot be read
};

std::filesystem::path shared_bench() { return TAVLO_SHARED_BENCH_DIR; }

std::vector<t_engine_job> engine_jobs()
{
    return {
        {"sheet",
         [](t_project& p) {
             t_sheet_instance instance;
             if (!read_sheet_instance(shared_bench() / "sheet/martello1998/Class_09.2bp_100_1.txt", instance))
                 return false;
             fill_sheet(p, instance, true, 0);
             p.technical_parameters.rectangular.optimization_level = 500;
             return true;
         }},
        {"linear",
         [](t_project& p) {
             // Every piece of a length of its own, each end at 45 or 90 degrees.
             fill_linear(p, generate_angled_job(20261243u, g_linear_pieces, g_linear_pieces, 6000, g_linear_pieces,
                                                300, 300 + g_linear_pieces, 3, 0));
             p.technical_parameters.linear.optimization_level = g_linear_level;
             return true;
         }},
        {"free_shape",
         [](t_project& p) {
             t_free_shape_instance instance;
             if (!read_free_shape_instance(shared_bench() / "free_shape/esicup/swim.txt", instance)) return false;
             for (t_free_shape_line& line : instance.parts) line.quantity *= g_free_shape_copies;
             instance.length *= g_free_shape_copies;
             fill_free_shape(p, instance, 8);
             p.technical_parameters.true_shape.optimization_level = 100;
             return true;
         }},
    };
}

struct t_figures {
    std::vector<double> ms;

    void print(const char* what) const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%s: median %.0f ms, worst %.0f ms; runs", what, sorted[sorted.size() / 2], sorted.back());
        for (double value : ms) std::printf(" %.0f", value);
        std::printf("\n");
        std::fflush(stdout);
    }
};

void bench_start(int runs)
{
    show_project(fill_large_input);
    t_figures figures;
    for (int run = 0; run < runs; ++run) {
        g_main_window->parts_side->file.edited();
        g_main_window->stock_side->file.edited();
        t_clock::time_point shown;
        g_on_progress_shown = [&shown](Tf_optimization_progress_window& box) {
            shown = t_clock::now();
            press_stop(box);
        };
        const auto pressed = t_clock::now();
        press_start();
        figures.ms.push_back(ms_between(pressed, shown));
    }
    figures.print("Start to the progress box on screen, 1,000 part rows and 200 stock rows");
}

void bench_stop(const t_engine_job& job, int runs)
{
    bool filled = true;
    show_project([&](t_project& p) { filled = job.fill(p); });
    if (!filled) {
        std::fprintf(stderr, "tavlo_bench_start_stop: the %s job cannot be read\n", job.name);
        return;
    }
    g_on_progress_shown = nullptr;
    const auto started = t_clock::now();
    press_start();
    std::printf("%s: the job runs %.1f s undisturbed (code %d, %d + %d + %d of %d pieces placed)\n", job.name,
                ms_between(started, t_clock::now()) / 1000, g_project->last_result.code, g_project->placed_2d,
                g_project->placed_1d, g_project->placed_free_shape, g_project->parts.total_enabled_quantity());

    t_figures figures;
    t_figures reaction;  // of which the run's thread took to end
    wxTimer stop_timer;
    Tf_optimization_progress_window* shown_box = nullptr;
    std::optional<t_clock::time_point> stopped;
    t_clock::time_point run_ended;
    std::thread watcher;
    stop_timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        stopped = t_clock::now();
        watcher = std::thread([&run_ended] {
            while (!g_optimisation_done.load()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            run_ended = t_clock::now();
        });
        press_stop(*shown_box);
    });
    for (int run = 0; run < runs; ++run) {
        const int delay_ms = 1000 + 500 * run;
        stopped.reset();
        g_on_progress_shown = [&, delay_ms](Tf_optimization_progress_window& box) {
            shown_box = &box;
            stop_timer.StartOnce(delay_ms);
        };
        press_start();
        const auto returned = t_clock::now();
        stop_timer.Stop();
        if (watcher.joinable()) watcher.join();
        if (!stopped) {
            std::fprintf(stderr, "tavlo_bench_start_stop: the %s job ended before the stop at %d ms\n", job.name,
                         delay_ms);
            return;
        }
        figures.ms.push_back(ms_between(*stopped, returned));
        reaction.ms.push_back(ms_between(*stopped, run_ended));
    }
    figures.print((std::string(job.name) + ": Stop to the return of Start's handler").c_str());
    reaction.print((std::string(job.name) + ":   of which Stop to the end of the run's thread").c_str());
}

// Parts of sizes of their own in one material, three sheets: most parts are left unplaced.
void fill_unplaced_rows(t_project& p)
{
    for (int i = 0; i < g_marking_rows; ++i) {
        t_part_record part;
        part.kind = k_kind_rectangle;
        part.length = t_mixed_number::from_double(100 + i % 700);
        part.width = t_mixed_number::from_double(50 + (i * 37) % 500);
        part.quantity = 1;
        part.material = L"wood";
        part.label = L"part " + std::to_wstring(i);
        part.id = i;
        p.parts.rows.push_back(std::move(part));
    }
    p.stock.rows.push_back(wood_sheet(2800, 3, 0));
    p.technical_parameters.rectangular.optimization_level = 1;
}

bool row_is_red(int row)
{
    const t_parts_grid& grid = *g_main_window->parts_side->grid;
    return grid.GetCellTextColour(row, g_interface_layout.columns.parts.label.position) == wxColour(255, 0, 0);
}

// The last part row that the run left pieces of unplaced (-1 for none): which one depends on how far
// the run got, and at a small size the last row may well be placed.
int last_unplaced_row()
{
    const t_project& p = *g_project;
    const std::vector<std::int64_t> unplaced = unplaced_quantities(p.parts, p.bars, p.sheets_2d, p.sheets_any);
    for (int row = static_cast<int>(unplaced.size()) - 1; row >= 0; --row)
        if (unplaced[static_cast<std::size_t>(row)] > 0) return row;
    return -1;
}

void bench_marking(int runs)
{
    show_project(fill_unplaced_rows);
    std::printf("marking: %d part rows, peak %.0f MB\n", g_marking_rows, peak_megabytes());
    t_figures stop;
    for (int run = 0; run < runs; ++run) {
        t_clock::time_point stopped;
        g_on_progress_shown = [&stopped](Tf_optimization_progress_window& box) {
            stopped = t_clock::now();
            press_stop(box);
        };
        press_start();
        stop.ms.push_back(ms_between(stopped, t_clock::now()));
        if (g_project->last_result.code != k_result_not_all_placed || last_unplaced_row() < 0 ||
            !row_is_red(last_unplaced_row()))
            fail_bench("tavlo_bench_start_stop", "the last unplaced part row was not marked unplaced");
    }
    const int last_red = last_unplaced_row();
    stop.print("marking: Stop right after the box is up to the return of Start's handler");
    t_figures marking;
    t_figures greying;
    for (int run = 0; run < runs; ++run) {
        t_clock::time_point start = t_clock::now();
        g_main_window->grey_disabled_parts();
        greying.ms.push_back(ms_since(start));
        if (row_is_red(last_red)) fail_bench("tavlo_bench_start_stop", "a row stayed red");
        start = t_clock::now();
        g_main_window->mark_unplaced_parts();
        marking.ms.push_back(ms_since(start));
        if (!row_is_red(last_red)) fail_bench("tavlo_bench_start_stop", "the last unplaced row is not red");
    }
    marking.print("marking: the unplaced rows in red");
    greying.print("marking: the rows back to their colors");
    std::printf("marking: peak %.0f MB\n", peak_megabytes());
}

int g_runs = 10;
std::vector<std::string> g_engines;

bool chosen(const char* engine)
{
    return g_engines.empty() || std::find(g_engines.begin(), g_engines.end(), engine) != g_engines.end();
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            g_runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--linear-pieces") == 0 && i + 1 < argc) {
            g_linear_pieces = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--linear-level") == 0 && i + 1 < argc) {
            g_linear_level = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--free-shape-copies") == 0 && i + 1 < argc) {
            g_free_shape_copies = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--marking-rows") == 0 && i + 1 < argc) {
            g_marking_rows = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--engine") == 0 && i + 1 < argc) {
            g_engines.push_back(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: tavlo_bench_start_stop [--runs N] [--engine sheet|linear|free_shape|marking]... "
                                 "[--linear-pieces N] [--linear-level N] [--free-shape-copies N] [--marking-rows N]\n");
            return 2;
        }
    }
    // The progress box runs its own modal loop; the run ends by itself unless the hook stops it.
    bench_desktop().on_modal = [](wxDialog& dialog) {
        auto* progress = dynamic_cast<Tf_optimization_progress_window*>(&dialog);
        if (progress != nullptr && g_on_progress_shown) g_on_progress_shown(*progress);
        return progress != nullptr;
    };
    return run_in_main_window("tavlo_bench_start_stop", [] {
        bench_start(g_runs);
        for (const t_engine_job& job : engine_jobs())
            if (chosen(job.name)) bench_stop(job, g_runs);
        if (chosen("marking")) bench_marking(g_runs);
    });
}
