// Benchmark of the sheet engine on rectangle instances: every instance runs with the parts kept in
// their orientation and with rotation allowed, kerf 0, at the chosen levels (100, the default a user
// gets, and 1) and with each chosen strategy. Prints per instance the sheets each strategy used, the
// fewest of them and the best known 3-stage guillotine value, then each strategy's seconds (median of
// the runs) and peak memory; then per class and in total each strategy's sheets and gap against the
// best known totals, and the same for the best of the strategies. The engine gets the settings a
// user's run with default technical parameters hands it. Every plan is checked by the layout checker
// before its figures count.
//
// usage: tavlo_bench_sheet PATH... [--dump FILE] [--runs N] [--level N]... [--mode oriented|rotation]
//        [--strategy N]... [--stages N] [--threads N] [--stop-after MS]   (strategy 0 "From edge to
//        edge" by default; several are reported side by side, the dump keeping each strategy's plans
//        together; --stages sets the number of stages of strategy 2; --threads the threads a search
//        may use, by default those of a user's run; --stop-after asks each run to stop MS ms after its
//        start, as the progress dialog's Stop does, and prints how long the run took to end after it)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/engines/sheet/strategy_check.h"
#include "../tests/engines/stop_timer.h"
#include "common/bench_arguments.h"
#include "common/heap_counter.h"
#include "project/run_preparation.h"
#include "project/sheet_driver.h"

namespace {

struct t_instance {
    std::string name;     // e.g. berkey1987/Class_01.2bp_20_1
    std::string klass;    // e.g. berkey1987/Class_01
    double scale = 1.0;   // lengths in the file times scale are the engine's integers
    int best_oriented = -1;
    int best_rotation = -1;
    struct t_line {
        std::string length, width;
        int quantity;
    };
    std::vector<t_line> sheets;
    std::vector<t_line> parts;
    double kerf = 0.0;
};

int decimals_of(const std::string& number)
{
    const size_t dot = number.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

int best_after(const std::string& text, const std::string& key)
{
    const size_t at = text.find(key);
    if (at == std::string::npos) return -1;
    return std::atoi(text.c_str() + at + key.size());
}

bool read_instance(const std::filesystem::path& path, const std::filesystem::path& root, t_instance& out)
{
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int decimals = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            const size_t stage = line.find("3-stage");
            if (stage != std::string::npos) {
                const std::string rest = line.substr(stage);
                out.best_oriented = best_after(rest, "oriented ");
                out.best_rotation = best_after(rest, "with rotation ");
            }
            continue;
        }
        std::istringstream fields(line);
        std::string kind, a, b;
        int quantity = 0;
        fields >> kind;
        if (kind == "kerf") {
            fields >> a;
            out.kerf = std::atof(a.c_str());
            decimals = std::max(decimals, decimals_of(a));
            continue;
        }
        if (!(fields >> a >> b >> quantity) || quantity < 0) return false;
        decimals = std::max({decimals, decimals_of(a), decimals_of(b)});
        if (kind == "sheet") out.sheets.push_back({a, b, quantity});
        else if (kind == "part") out.parts.push_back({a, b, quantity});
        else return false;
    }
    out.scale = std::pow(10.0, decimals);
    std::filesystem::path relative = std::filesystem::relative(path, root);
    relative.replace_extension();
    out.name = relative.generic_string();
    const std::string stem = path.stem().string();
    out.klass = relative.parent_path().generic_string() + "/" + stem.substr(0, stem.find('.'));
    return !out.sheets.empty() && !out.parts.empty();
}

int scaled(const std::string& number, double scale)
{
    return static_cast<int>(std::llround(std::atof(number.c_str()) * scale));
}

// The engine's settings as a user's run hands them over: the default technical parameters prepared
// as Start prepares them, at the chosen level, with the instance's kerf.
t_sheet_engine_parameters user_parameters(const t_instance& instance, int level)
{
    t_project project;
    prepare_run(project);
    t_rectangular_parameters& rectangular = project.technical_parameters.rectangular;
    rectangular.optimization_level = level;
    rectangular.cutter_thickness = t_mixed_number::from_double(instance.kerf);
    t_sheet_engine engine;
    set_sheet_engine_parameters(engine, rectangular, instance.scale);
    return engine.context.parameters;
}

t_sheet_job job_of(const t_instance& instance, bool rotation, int level, int strategy, int stages, int threads)
{
    t_sheet_job job;
    job.parameters = user_parameters(instance, level);
    if (threads > 0) job.parameters.num_threads = threads;
    job.strategy = strategy;
    for (const auto& s : instance.sheets)
        job.add_sheet(scaled(s.length, instance.scale), scaled(s.width, instance.scale), s.quantity);
    for (const auto& p : instance.parts)
        job.add_part(scaled(p.length, instance.scale), scaled(p.width, instance.scale), p.quantity,
                     rotation ? 1 : 0);
    if (stages > 0) job.parameters.number_of_stages = stages;
    return job;
}

std::string number_text(int value, double scale)
{
    std::ostringstream o;
    o << value / scale;
    return o.str();
}

void dump(std::ostream& out, const t_instance& instance, bool rotation, int level, const t_sheet_outcome& outcome,
          int part_count)
{
    const double s = instance.scale;
    out << "instance " << instance.name << "\n";
    out << "# " << (rotation ? "rotation" : "oriented") << " level " << level << "\n";
    for (const t_editor_layout_state& layout : outcome.layouts) {
        out << "sheet " << number_text(layout.length, s) << " " << number_text(layout.width, s) << "\n";
        for (const t_sheet_engine_piece& p : layout.pieces)
            out << "piece " << number_text(p.x1, s) << " " << number_text(p.y1, s) << " "
                << number_text(p.x2 - p.x1, s) << " " << number_text(p.y2 - p.y1, s) << "\n";
        for (const t_sheet_engine_cut& c : layout.cuts)
            out << "cut " << number_text(c.x1, s) << " " << number_text(c.y1, s) << " " << number_text(c.x2, s)
                << " " << number_text(c.y2, s) << "\n";
    }
    out << "unplaced " << part_count - outcome.placed << "\n";
    out << "end\n";
}

void collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& files)
{
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(path)) {
        files.push_back(path);
    }
}

// One strategy's run of one instance: the median seconds of the runs, and whether the plan passed.
struct t_result {
    int sheets = 0;
    double seconds = 0.0;
    long long peak = 0;
    bool feasible = true;
};

// One run, stopped stop_after_ms after its start when that is above 0; prints the time from the stop
// to the run's return.
t_sheet_outcome run_once(const std::string& name, const t_sheet_job& job, int stop_after_ms)
{
    if (stop_after_ms <= 0) return run_sheet_job(job);
    const t_stop_timer stop{std::chrono::milliseconds(stop_after_ms)};
    const t_sheet_outcome outcome = run_sheet_job(job, [&stop](t_sheet_engine& engine, int) {
        if (stop.raised()) engine.control.request_stop();
    });
    const double wall = stop.seconds_since_stop();
    if (wall < 0.0)
        std::printf("%s ended before the stop\n", name.c_str());
    else
        std::printf("%s stop answered in %.3f s (%.3f s on the processor)\n", name.c_str(), wall,
                    stop.seconds_on_processor_since_stop());
    return outcome;
}

t_result run_instance(const std::string& name, const t_sheet_job& job, int strategy, int runs, int stop_after_ms,
                      t_sheet_outcome& outcome)
{
    t_result result;
    std::vector<double> seconds;
    for (int r = 0; r < runs; ++r) {
        const long long base = start_heap_peak();
        const auto start = std::chrono::steady_clock::now();
        outcome = run_once(name, job, stop_after_ms);
        const auto end = std::chrono::steady_clock::now();
        seconds.push_back(std::chrono::duration<double>(end - start).count());
        result.peak = std::max(result.peak, heap_peak_above(base));
    }
    std::sort(seconds.begin(), seconds.end());
    result.seconds = seconds[seconds.size() / 2];
    t_layout_check_input check{job.parts, job.sheets, job.parameters.cutter_thickness};
    const t_layout_check_result verdict = check_strategy_solution(strategy, check, outcome);
    const bool complete = outcome.placed == static_cast<int>(job.parts.size());
    result.sheets = static_cast<int>(outcome.layouts.size());
    result.feasible = verdict.ok() && complete;
    if (!result.feasible)
        std::printf("%s strategy %d INFEASIBLE (%d of %zu placed) %s\n", name.c_str(), strategy,
                    outcome.placed, job.parts.size(), verdict.text().c_str());
    return result;
}

// Sums per class and over all instances, one column per strategy.
struct t_totals {
    std::vector<int> sheets;  // by strategy
    std::vector<double> seconds;
    std::vector<double> max_seconds;
    int best_of = 0;  // the fewest sheets any strategy used, summed
    int best = 0;
    int instances = 0;
    int failed = 0;

    void add(const std::vector<t_result>& results, int best_known)
    {
        const size_t n = results.size();
        sheets.resize(n, 0);
        seconds.resize(n, 0.0);
        max_seconds.resize(n, 0.0);
        int fewest = results.empty() ? 0 : results[0].sheets;
        for (size_t s = 0; s < n; ++s) {
            sheets[s] += results[s].sheets;
            seconds[s] += results[s].seconds;
            max_seconds[s] = std::max(max_seconds[s], results[s].seconds);
            fewest = std::min(fewest, results[s].sheets);
            failed += results[s].feasible ? 0 : 1;
        }
        best_of += fewest;
        best += best_known;
        instances += 1;
    }
};

double gap_percent(int sheets, int best)
{
    return best > 0 ? 100.0 * (sheets - best) / best : 0.0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    std::string dump_path;
    int runs = 3;
    std::vector<int> levels;
    std::vector<int> strategies;
    int stages = 0;
    int threads = 0;
    int stop_after_ms = 0;
    std::vector<bool> modes = {false, true};
    const auto add_int = [](std::vector<int>& list, const std::string& text, int low, int high) {
        int value = 0;
        if (!read_int_within(text, low, high, value)) return false;
        list.push_back(value);
        return true;
    };
    const std::vector<t_bench_option> options = {
        {"--dump", true, [&](const std::string& v) { return dump_path = v, !v.empty(); }},
        {"--runs", true, [&](const std::string& v) { return read_int_at_least(v, 1, runs); }},
        {"--level", true, [&](const std::string& v) { return add_int(levels, v, 1, 1000000); }},
        {"--strategy", true, [&](const std::string& v) { return add_int(strategies, v, 0, 2); }},
        {"--stages", true, [&](const std::string& v) { return read_int_at_least(v, 1, stages); }},
        {"--threads", true, [&](const std::string& v) { return read_int_within(v, 1, 64, threads); }},
        {"--stop-after", true, [&](const std::string& v) { return read_int_at_least(v, 1, stop_after_ms); }},
        {"--mode", true,
         [&](const std::string& v) {
             if (v != "oriented" && v != "rotation") return false;
             modes = {v == "rotation"};
             return true;
         }},
    };
    std::string error;
    if (!read_bench_arguments(argc, argv, options, inputs, error)) {
        std::fprintf(stderr, "tavlo_bench_sheet: %s\n", error.c_str());
        return 2;
    }
    if (levels.empty()) levels = {100, 1};
    if (strategies.empty()) strategies = {0};
    std::vector<std::filesystem::path> files;
    for (const auto& input : inputs) collect(input, files);
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "tavlo_bench_sheet: no instance files given\n");
        return 2;
    }

    std::ofstream dump_file;
    if (!dump_path.empty()) {
        dump_file.open(dump_path);
        if (!dump_file) {
            std::fprintf(stderr, "tavlo_bench_sheet: cannot write %s\n", dump_path.c_str());
            return 2;
        }
    }

    std::vector<t_instance> instances;
    for (const auto& file : files) {
        // Names are given relative to the folder above the instance's class folder.
        t_instance instance;
        if (!read_instance(file, file.parent_path().parent_path(), instance)) {
            std::fprintf(stderr, "tavlo_bench_sheet: cannot read %s\n", file.c_str());
            return 2;
        }
        instances.push_back(instance);
    }

    // The dump keeps one strategy's plans together, in the order a single strategy writes them.
    std::vector<std::ostringstream> dumps(strategies.size());
    std::string columns;
    for (const int strategy : strategies) columns += " s" + std::to_string(strategy);
    bool all_feasible = true;
    for (const int level : levels) {
        for (const bool rotation : modes) {
            const char* mode = rotation ? "rotation" : "oriented";
            std::printf("# level %d, %s: instance, sheets by strategy (%s), best_of best, seconds by strategy, "
                        "peak_KiB by strategy\n",
                        level, mode, columns.c_str() + 1);
            std::map<std::string, t_totals> classes;
            t_totals all;
            for (const t_instance& instance : instances) {
                const int best = rotation ? instance.best_rotation : instance.best_oriented;
                std::vector<t_result> results;
                for (size_t s = 0; s < strategies.size(); ++s) {
                    const t_sheet_job job = job_of(instance, rotation, level, strategies[s], stages, threads);
                    t_sheet_outcome outcome;
                    results.push_back(run_instance(instance.name, job, strategies[s], runs, stop_after_ms, outcome));
                    all_feasible = all_feasible && results.back().feasible;
                    if (!dump_path.empty())
                        dump(dumps[s], instance, rotation, level, outcome, static_cast<int>(job.parts.size()));
                }
                std::string line = instance.name;
                int fewest = results[0].sheets;
                for (const t_result& r : results) {
                    line += ' ';
                    line += std::to_string(r.sheets);
                    fewest = std::min(fewest, r.sheets);
                }
                line.append(" ").append(std::to_string(fewest)).append(" ").append(std::to_string(best));
                char figure[64];
                for (const t_result& r : results) {
                    std::snprintf(figure, sizeof figure, " %.3f", r.seconds);
                    line += figure;
                }
                for (const t_result& r : results) line.append(" ").append(std::to_string(r.peak / 1024));
                std::printf("%s\n", line.c_str());
                classes[instance.klass].add(results, best);
                all.add(results, best);
            }
            std::printf("# level %d, %s: class instances best, sheets and gap%% by strategy (%s), best_of gap%%, "
                        "seconds and max_seconds by strategy\n",
                        level, mode, columns.c_str() + 1);
            std::vector<std::pair<std::string, t_totals>> rows(classes.begin(), classes.end());
            rows.emplace_back("all", all);
            for (const auto& [name, t] : rows) {
                std::string line = name + " " + std::to_string(t.instances) + " " + std::to_string(t.best);
                char figure[64];
                for (size_t s = 0; s < strategies.size(); ++s) {
                    std::snprintf(figure, sizeof figure, " %d %.2f", t.sheets[s], gap_percent(t.sheets[s], t.best));
                    line += figure;
                }
                std::snprintf(figure, sizeof figure, " %d %.2f", t.best_of, gap_percent(t.best_of, t.best));
                line += figure;
                for (size_t s = 0; s < strategies.size(); ++s) {
                    std::snprintf(figure, sizeof figure, " %.2f %.3f", t.seconds[s], t.max_seconds[s]);
                    line += figure;
                }
                std::printf("%s%s\n", line.c_str(), t.failed ? " INFEASIBLE" : "");
            }
            std::fflush(stdout);
        }
    }
    if (!dump_path.empty())
        for (const std::ostringstream& text : dumps) dump_file << text.str();
    return all_feasible ? 0 : 1;
}
