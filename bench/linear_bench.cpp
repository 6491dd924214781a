// Benchmark of the linear engine on the bar instances of the shared collection: bars used against
// the reference of each instance, time and peak memory, at the project's default level 100 and at
// level 1 (or the levels asked for), with the settings a user's run with default technical
// parameters hands the engine. Every plan passes the engine tests' plan checker before its figures
// count. Each run is a child process, so the peak
// memory is that of one instance.
//
//   tavlo_bench_linear PATH... [--dump FILE] [--runs N] [--level N]... [--generated] [--pattern-jobs]
//   (levels 100 and 1 unless --level names others; the first level's plans go to the dump)

#include "common/bench_arguments.h"
#include "common/linear_generated_jobs.h"
#include "common/linear_instance.h"
#include "../tests/engines/linear/linear_plan_checker.h"
#include "engines/linear/linear_engine.h"
#include "project/linear_driver.h"
#include "project/run_preparation.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct t_outcome {
    bool ok = false;
    int bars = 0;
    int unplaced = 0;
    double seconds = 0.0;
    double peak_mb = 0.0;
    std::string error;
    std::string dump;
};

int decimals_needed(const t_linear_instance& instance)
{
    for (int d = 0; d <= 6; ++d) {
        const double f = std::pow(10.0, d);
        bool whole = std::fabs(instance.kerf * f - std::round(instance.kerf * f)) < 1e-6;
        for (const auto* rows : {&instance.bars, &instance.pieces})
            for (const auto& row : *rows) whole = whole && std::fabs(row.length * f - std::round(row.length * f)) < 1e-6;
        if (whole) return d;
    }
    return 6;
}

struct t_capture {
    t_linear_engine* engine = nullptr;
    t_linear_engine_solution solution;
    int placed_piece_count = 0;
    int deliveries = 0;
};

void on_solution(void* data)
{
    auto& capture = *static_cast<t_capture*>(data);
    ++capture.deliveries;
    capture.solution = capture.engine->context.solution;
    capture.placed_piece_count = capture.engine->context.placed_piece_count;
}

std::string number_text(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// The settings of a user's run with default technical parameters, prepared as Start prepares them,
// at the chosen level, with the instance's kerf.
void set_user_parameters(t_linear_engine& engine, int level, double kerf, double scale)
{
    t_project project;
    prepare_run(project);
    t_linear_parameters& linear = project.technical_parameters.linear;
    linear.optimization_level = level;
    linear.cutter_thickness = t_mixed_number::from_double(kerf);
    set_linear_engine_parameters(engine, linear, scale);
}

// Runs one instance at one level and checks the plan.
t_outcome run_instance(const t_linear_instance& instance, int level)
{
    t_outcome outcome;
    const double scale = std::pow(10.0, decimals_needed(instance));
    t_linear_engine engine;
    int piece_total = 0;
    for (const auto& row : instance.pieces) piece_total += row.quantity;
    engine.set_piece_count(piece_total);
    int i = 0;
    for (const auto& row : instance.pieces)
        for (int q = 0; q < row.quantity; ++q, ++i)
            engine.set_piece(i, static_cast<int>(std::lround(row.length * scale)), row.angle_1, row.angle_2, 0.0, 0);
    int stock_total = 0;
    for (const auto& row : instance.bars) stock_total += std::min(row.quantity, piece_total);
    engine.set_stock_count(stock_total);
    i = 0;
    for (std::size_t r = 0; r < instance.bars.size(); ++r)
        for (int q = 0; q < std::min(instance.bars[r].quantity, piece_total); ++q, ++i)
            engine.set_stock(i, static_cast<int>(std::lround(instance.bars[r].length * scale)), 0,
                             static_cast<int>(r), 1.0);
    set_user_parameters(engine, level, instance.kerf, scale);
    engine.context.settings.profile_height = static_cast<int>(std::lround(instance.profile_height * scale));
    t_capture capture;
    capture.engine = &engine;
    engine.solution_handler = {on_solution, &capture};

    const auto start = std::chrono::steady_clock::now();
    engine.run();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const auto& solution = capture.solution;
    const auto& pieces = engine.context.pieces;
    std::vector<int> seen(pieces.size(), 0);
    std::ostringstream dump;
    dump << "instance " << instance.name << "\n";
    outcome.ok = capture.deliveries == 1;
    if (!outcome.ok) outcome.error = "delivered " + std::to_string(capture.deliveries) + " times";
    const std::vector<std::string> problems =
        check_linear_plan(plan_job_of(engine.context), solution, capture.placed_piece_count);
    if (!problems.empty()) {
        outcome.ok = false;
        outcome.error = problems.front();
        return outcome;
    }
    for (const auto& bar : solution.bars) {
        const auto& stock = engine.context.stocks.at(bar.stock_index);
        dump << "bar " << number_text(stock.length / scale);
        for (std::size_t e = 0; e < bar.entries.size(); ++e) {
            const auto& piece = pieces.at(bar.entries[e].piece);
            ++seen[bar.entries[e].piece];
            double a1 = 90.0;
            double a2 = 90.0;
            turned_angles(piece, bar.entries[e], a1, a2);
            dump << " " << number_text(piece.length / scale);
            if (a1 != 90.0 || a2 != 90.0) dump << ":" << a1 << ":" << a2;
        }
        dump << "\n";
    }
    for (int count : seen)
        if (count == 0) ++outcome.unplaced;
    outcome.bars = solution.bar_count();
    outcome.dump = dump.str();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    outcome.peak_mb = usage.ru_maxrss / 1024.0;
    return outcome;
}

// The same in a child process, so that its peak memory is its own.
t_outcome run_in_child(const t_linear_instance& instance, int level)
{
    int channel[2];
    if (pipe(channel) != 0) return run_instance(instance, level);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const auto outcome = run_instance(instance, level);
        std::ostringstream out;
        out << outcome.ok << " " << outcome.bars << " " << outcome.unplaced << " " << outcome.seconds << " "
            << outcome.peak_mb << "\n" << outcome.error << "\n" << outcome.dump;
        const std::string text = out.str();
        std::size_t written = 0;
        while (written < text.size()) {
            const auto n = write(channel[1], text.data() + written, text.size() - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string text;
    char buffer[65536];
    for (;;) {
        const auto n = read(channel[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    t_outcome outcome;
    std::istringstream in(text);
    if (!(in >> outcome.ok >> outcome.bars >> outcome.unplaced >> outcome.seconds >> outcome.peak_mb)) {
        outcome.ok = false;
        outcome.error = "the run ended abnormally";
        return outcome;
    }
    std::string line;
    std::getline(in, line);
    std::getline(in, outcome.error);
    outcome.dump.assign(std::istreambuf_iterator<char>(in), {});
    return outcome;
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The figures of one level over the instances of a folder.
struct t_level_totals {
    int bars = 0;
    int reached = 0;
    std::vector<double> seconds;
};

struct t_folder_totals {
    int instances = 0;
    int reference = 0;
    std::vector<t_level_totals> levels;
    double peak_mb = 0.0;
};

} // namespace

int main(int argc, char** argv)
{
    const char* const usage =
        "usage: tavlo_bench_linear PATH... [--dump FILE] [--runs N] [--level N]... [--generated] [--pattern-jobs]\n";
    std::vector<std::filesystem::path> paths;
    std::string dump_path;
    int runs = 3;
    std::vector<int> levels;
    bool generated = false;
    bool pattern_jobs = false;
    const std::vector<t_bench_option> options = {
        {"--dump", true, [&](const std::string& v) { return dump_path = v, !v.empty(); }},
        {"--runs", true, [&](const std::string& v) { return read_int_at_least(v, 1, runs); }},
        {"--level", true,
         [&](const std::string& v) {
             int level = 0;
             if (!read_int_within(v, 1, 200, level)) return false;
             levels.push_back(level);
             return true;
         }},
        {"--generated", false, [&](const std::string&) { return generated = true; }},
        {"--pattern-jobs", false, [&](const std::string&) { return pattern_jobs = true; }},
    };
    std::string error;
    if (!read_bench_arguments(argc, argv, options, paths, error)) {
        std::cerr << "tavlo_bench_linear: " << error << "\n" << usage;
        return 2;
    }
    if (levels.empty()) levels = {100, 1};
    std::vector<t_linear_instance> instances;
    for (const auto& path : paths) {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(path)) {
            for (const auto& item : std::filesystem::directory_iterator(path))
                if (item.path().extension() == ".txt") files.push_back(item.path());
            std::sort(files.begin(), files.end());
        } else {
            files.push_back(path);
        }
        for (const auto& file : files) {
            t_linear_instance instance;
            std::string error;
            if (!read_linear_instance(file.string(), instance, error)) {
                std::cerr << error << "\n";
                return 1;
            }
            instance.folder = file.parent_path().filename().string();
            if (instance.name.empty()) instance.name = file.stem().string();
            instances.push_back(std::move(instance));
        }
    }
    if (generated) instances.push_back(generated_linear_instance());
    if (pattern_jobs)
        for (auto& job : pattern_method_jobs()) instances.push_back(std::move(job));
    if (instances.empty()) {
        std::cerr << usage;
        return 2;
    }

    std::ofstream dump;
    if (!dump_path.empty()) {
        dump.open(dump_path);
        if (!dump) {
            std::cerr << dump_path << ": cannot be written\n";
            return 1;
        }
    }
    std::map<std::string, t_folder_totals> folders;
    std::printf("%-22s %5s", "instance", "ref");
    for (const int level : levels) std::printf(" | L%-3d %5s %5s %9s %8s", level, "bars", "diff", "seconds", "peakMB");
    std::printf("\n");
    bool all_ok = true;
    for (const auto& instance : instances) {
        const int reference = instance.reference;
        auto& totals = folders[instance.folder];
        totals.levels.resize(levels.size());
        ++totals.instances;
        totals.reference += reference;
        std::printf("%-22s %5d", instance.name.c_str(), reference);
        bool unplaced = false;
        for (std::size_t l = 0; l < levels.size(); ++l) {
            std::vector<double> seconds;
            t_outcome result;
            double peak = 0.0;
            for (int r = 0; r < runs; ++r) {
                result = run_in_child(instance, levels[l]);
                seconds.push_back(result.seconds);
                peak = std::max(peak, result.peak_mb);
            }
            if (!result.ok) {
                std::fprintf(stderr, "%s: plan rejected at level %d: %s\n", instance.name.c_str(), levels[l],
                             result.error.c_str());
                all_ok = false;
            }
            unplaced = unplaced || result.unplaced > 0;
            std::printf(" |      %5d %+5d %9.4f %8.1f", result.bars, result.bars - reference, median(seconds), peak);
            std::fflush(stdout);
            t_level_totals& level = totals.levels[l];
            level.bars += result.bars;
            level.reached += result.bars <= reference ? 1 : 0;
            level.seconds.push_back(median(seconds));
            totals.peak_mb = std::max(totals.peak_mb, peak);
            if (dump && l == 0) dump << result.dump << "end\n";
        }
        std::printf("%s\n", unplaced ? "  (pieces unplaced)" : "");
        if (instance.folder == "pattern_jobs" && instance.name.starts_with("straight_"))
            std::printf("%-22s LP value %.2f bars\n", "", pattern_lp_value(instance));
    }
    std::printf("\n%-14s %5s %6s", "folder", "count", "ref");
    for (const int level : levels)
        std::printf(" | L%-3d %6s %7s %8s %9s %9s", level, "bars", "above", "reached", "median s", "max s");
    std::printf("\n");
    for (const auto& [name, t] : folders) {
        std::printf("%-14s %5d %6d", name.c_str(), t.instances, t.reference);
        for (const t_level_totals& level : t.levels) {
            const double above = t.reference > 0 ? 100.0 * (level.bars - t.reference) / t.reference : 0.0;
            std::printf(" |      %6d %6.2f%% %4d/%-3d %9.4f %9.4f", level.bars, above, level.reached, t.instances,
                        median(level.seconds), *std::max_element(level.seconds.begin(), level.seconds.end()));
        }
        std::printf("   peak %.1f MB\n", t.peak_mb);
    }
    return all_ok ? 0 : 1;
}
