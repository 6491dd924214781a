// Start-up benchmark of the windowed application: from the launch of the process to the main frame
// shown and idle, in a fresh home (the first run) or with a project file as the first argument.
//
//   tavlo_bench_start_up [--runs N] [--parts N | PROJECT.xml]
//
// --parts N writes a project of N part rows and 20 stock rows of one material first and starts with it.
// Each run starts this program again as the application (--once) under the display in force, with
// HOME and the XDG folders in a new temporary folder, and reports the median and every run in ms.

#include "common/app_bench.h"
#include "files/project_file.h"
#include "windows/desktop.h"
#include "windows/main/app.h"
#include "windows/main/main_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Milliseconds since this process was started, from the kernel's start time (10 ms steps).
double ms_since_process_start()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::size_t at = text.rfind(')');
    for (int field = 2; field < 22 && at != std::string::npos; ++field) at = text.find(' ', at + 1);
    const double start_ticks = std::strtod(text.c_str() + at + 1, nullptr);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec * 1e-9) * 1000.0 - start_ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

// The application, leaving at the main frame's first idle moment.
class t_probe_app : public t_Vell_app_WX {
public:
    int OnRun() override
    {
        start_gui();
        g_main_window->Bind(wxEVT_IDLE, [](wxIdleEvent& event) {
            event.Skip();
            static bool reported = false;
            if (reported || !g_main_window->IsShown()) return;
            reported = true;
            std::printf("%.1f\n", ms_since_process_start());
            std::fflush(stdout);
            g_main_window->Close(true);
            if (!wxPendingDelete.Member(g_main_window)) {
                // A question at the close answered so that the frame stays would wait for ever.
                std::fprintf(stderr, "tavlo_bench_start_up: the main frame did not close\n");
                std::exit(1);
            }
            event.RequestMore();  // one more idle round deletes the closed frame
        });
        return wxApp::OnRun();
    }
};

// A project of parts rows of sheet parts and 20 stock sheets, all of one material.
std::string write_generated_project(int parts)
{
    t_project project;
    for (int i = 0; i < parts; ++i) {
        t_part_record part;
        part.length = t_mixed_number::from_double(100 + i % 700);
        part.width = t_mixed_number::from_double(50 + (i * 37) % 500);
        part.quantity = 1 + i % 4;
        part.material = L"wood";
        part.label = L"part " + std::to_wstring(i);
        project.parts.rows.push_back(part);
    }
    for (int i = 0; i < 20; ++i) {
        t_stock_record sheet;
        sheet.length = t_mixed_number::from_double(2800);
        sheet.width = t_mixed_number::from_double(2070);
        sheet.quantity = 10;
        sheet.material = L"wood";
        project.stock.rows.push_back(sheet);
    }
    const std::string path = "/tmp/tavlo-start-up-" + std::to_string(parts) + "-parts.xml";
    t_project_sections inputs;
    inputs.bars = inputs.sheets = false;
    if (!write_project_file(std::filesystem::path(path).wstring(), project, inputs)) return {};
    return path;
}

int run_once(int argc, char** argv)
{
    // The person at the screen answers at once: No to saving the parts at the close, Cancel to the
    // first run's language chooser.
    set_desktop(&bench_desktop());
    wxApp::SetInstance(new t_probe_app);
    return wxEntry(argc, argv);
}

double one_run(const char* self, const char* project)
{
    char folder[] = "/tmp/tavlo-start-up-XXXXXX";
    if (mkdtemp(folder) == nullptr) return -1;
    const std::string home = folder;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        close(pipe_ends[0]);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
        std::vector<const char*> arguments{self, "--once"};
        if (project != nullptr) arguments.push_back(project);
        arguments.push_back(nullptr);
        execv(self, const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    close(pipe_ends[1]);
    char buffer[64] = {};
    const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer - 1);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::remove_all(home);
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return got > 0 && ended ? std::atof(buffer) : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--once") == 0) {
        // The application sees the arguments after "--once", as the program would.
        argv[1] = argv[0];
        return run_once(argc - 1, argv + 1);
    }
    int runs = 5;
    std::string project_file;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--parts") == 0 && i + 1 < argc) project_file = write_generated_project(std::atoi(argv[++i]));
        else project_file = argv[i];
    }
    const char* project = project_file.empty() ? nullptr : project_file.c_str();
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "tavlo_bench_start_up: no display; run it under xvfb-run\n");
        return 2;
    }
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = one_run(self.c_str(), project);
        if (ms < 0) {
            std::fprintf(stderr, "tavlo_bench_start_up: run %d did not reach an idle main frame and close it\n", i + 1);
            return 1;
        }
        times.push_back(ms);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("start-up to an idle main frame (%s): median %.0f ms; runs", project ? project : "first run",
                sorted[sorted.size() / 2]);
    for (double ms : times) std::printf(" %.0f", ms);
    std::printf("\n");
    return 0;
}
