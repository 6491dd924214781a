// Benchmark of whole runs: the instances of the shared collection go through run_optimization
// (number checks, scaling, drivers, result conversion, statistics) instead of the bare engine, each
// prepared as Start prepares a user's run.
// Prints per instance the bars or sheets used against the reference (for free shapes the density
// against the best known, in percent), the seconds of the run (median of the runs), the seconds
// inside the engines and the time outside them, in milliseconds and as a share of the run; then the
// totals per folder (free shapes: mean densities). Every plan is checked before its figures count:
// every piece placed, every bar within its length, every sheet piece on its board and clear of the
// others, every free shape inside its sheet, clear of the others and as large as its part.
//
// usage: tavlo_bench_project PATH... [--runs N] [--level N] [--threads N] [--mode oriented|rotation]
//        [--strategy N]... [--generated]
//        (sheets run in both modes unless --mode names one, with each strategy given, 0 unless one
//        is; with several, a row per mode gives the fewest sheets any of them used; --generated adds
//        the generated job of 10,000 bar pieces; --threads: the free-shape engine's threads, 8
//        unless given)

#include "../tests/engines/free_shape/placement_checker.h"
#include "common/bench_arguments.h"
#include "common/free_shape_instance.h"
#include "common/linear_generated_jobs.h"
#include "common/linear_instance.h"
#include "common/project_jobs.h"
#include "model/record_helpers.h"
#include "project/engine_time.h"
#include "project/project.h"
#include "project/run_phases.h"
#include "project/run_preparation.h"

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

namespace {

// The plan as the result lists hold it; an empty text when it is feasible.
std::string check_bars(const t_project& p, double kerf)
{
    for (const auto& bar : p.bars.items) {
        double need = 0.0;
        bool angled = false;
        for (std::size_t j = 0; j < bar->pieces.size(); ++j) {
            need += bar->pieces[j].length.to_double() + (j > 0 ? kerf : 0.0);
            angled = angled || bar->pieces[j].a1 != 90.0 || bar->pieces[j].a2 != 90.0;
        }
        if (bar->pieces.empty()) return "an empty bar";
        if (!angled && need > bar->length.to_double() + 1e-6) return "an overfull bar";
    }
    return {};
}

std::string check_sheets(const t_project& p)
{
    for (const auto& sheet : p.sheets_2d.items) {
        const double length = sheet->board.length.to_double();
        const double width = sheet->board.width.to_double();
        const auto& pieces = sheet->pieces;
        for (std::size_t a = 0; a < pieces.size(); ++a) {
            const t_placed_piece& q = pieces[a];
            if (q.top_x.to_double() < -1e-6 || q.top_y.to_double() < -1e-6 || q.bottom_x.to_double() > length + 1e-6
                || q.bottom_y.to_double() > width + 1e-6)
                return "a piece off its board";
            for (std::size_t b = a + 1; b < pieces.size(); ++b) {
                const t_placed_piece& r = pieces[b];
                const bool apart = q.bottom_x.to_double() <= r.top_x.to_double() + 1e-6
                                   || r.bottom_x.to_double() <= q.top_x.to_double() + 1e-6
                                   || q.bottom_y.to_double() <= r.top_y.to_double() + 1e-6
                                   || r.bottom_y.to_double() <= q.top_y.to_double() + 1e-6;
                if (!apart) return "two pieces overlap";
            }
        }
    }
    return {};
}

// The free-shape sheets through the engine tests' placement checker, and every piece as large as its
// part; the density of the strip as used (part area over width times the used length).
std::string check_free_shapes(const t_project& p, const t_free_shape_instance& instance, double& density)
{
    std::vector<t_checked_sheet> checked;
    double area = 0.0;
    double used = 0.0;
    for (const auto& sheet : p.sheets_any.items) {
        t_checked_sheet c;
        c.outline = checked_ring(sheet->outline);
        for (const t_engine_hole& hole : sheet->holes) c.holes.push_back(checked_ring(hole.outline));
        for (const t_any_placed_piece& piece : sheet->pieces) {
            if (piece.part_index < 0 || piece.part_index >= static_cast<std::int32_t>(instance.parts.size()))
                return "a piece of no part";
            const double part_area = instance.parts[static_cast<std::size_t>(piece.part_index)].area;
            if (std::fabs(piece.area - part_area) > 1e-6 * std::max(1.0, part_area)) return "a piece of the wrong size";
            if (!piece.outline.polygon) return "a piece without its outline";
            area += part_area * sheet->quantity;
            used = std::max(used, piece.outline.polygon->max_x);
            t_checked_part part;
            part.part_index = piece.part_index;
            part.outline = checked_ring(piece.outline);
            c.placed.push_back(std::move(part));
        }
        for (std::int32_t q = 0; q < sheet->quantity; ++q) checked.push_back(c);
    }
    density = used > 0.0 ? 100.0 * area / (instance.width * used) : 0.0;
    const std::string faults = check_placements(checked, 0, 0, 1e-6 * instance.width);
    return faults.empty() ? std::string() : faults.substr(0, faults.find('\n'));
}

enum class t_kind { bars, sheets, free_shapes };

struct t_outcome {
    double used = 0;
    double seconds = 0.0;
    double engine_seconds = 0.0;
    std::string fault;
};

template <typename t_fill>
t_outcome run_project(t_fill fill, int level, t_kind kind, double kerf, const t_free_shape_instance* free_shapes)
{
    t_project p;
    g_project = &p;
    fill(p);
    prepare_run(p);
    p.technical_parameters.linear.optimization_level = level;
    p.technical_parameters.rectangular.optimization_level = level;
    p.technical_parameters.true_shape.optimization_level = level;
    engine_time().seconds = 0.0;
    const auto start = std::chrono::steady_clock::now();
    const t_error_with_info result = run_optimization_with(p, t_run_phases{}, {});
    t_outcome outcome;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.engine_seconds = engine_time().seconds;
    const std::int32_t demand = p.parts.total_enabled_quantity();
    const std::int32_t placed = kind == t_kind::sheets ? p.placed_2d
                                : kind == t_kind::bars ? p.placed_1d
                                                       : p.placed_free_shape;
    if (result.code != k_result_ok || placed != demand)
        outcome.fault = "code " + std::to_string(result.code) + ", " + std::to_string(placed) + " of " +
                        std::to_string(demand) + " placed";
    else if (kind == t_kind::sheets)
        outcome.fault = check_sheets(p);
    else if (kind == t_kind::bars)
        outcome.fault = check_bars(p, kerf);
    if (kind == t_kind::free_shapes) {
        const std::string fault = check_free_shapes(p, *free_shapes, outcome.used);
        if (outcome.fault.empty()) outcome.fault = fault;
    } else if (kind == t_kind::sheets) {
        for (const auto& sheet : p.sheets_2d.items) outcome.used += sheet->quantity;
    } else {
        for (const auto& bar : p.bars.items) outcome.used += bar->quantity;
    }
    // The statistics must add up to the result lists.
    if (outcome.fault.empty()) {
        const std::uint32_t counted = kind == t_kind::sheets ? p.summary_2d.piece_count
                                      : kind == t_kind::bars ? p.summary_1d.piece_count
                                                             : static_cast<std::uint32_t>(p.summary_any.piece_count);
        if (counted != static_cast<std::uint32_t>(demand)) outcome.fault = "statistics disagree with the results";
    }
    g_project = nullptr;
    return outcome;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0) return 0.0;
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct t_totals {
    int instances = 0;
    double used = 0;
    double reference = 0;
    bool averaged = false; // densities: shown as means
    int failed = 0;
    double seconds = 0.0;
    double max_outside_ms = 0.0;
    double max_outside_share = 0.0;
    std::vector<double> shares;
};

struct t_bench {
    int runs = 3;
    int level = 100;
    std::map<std::string, t_totals> folders;
    bool all_ok = true;

    int threads = 8;

    // Returns what the plan used.
    template <typename t_fill>
    double measure(const std::string& folder, const std::string& name, double reference, t_fill fill, t_kind kind,
                 double kerf, const t_free_shape_instance* free_shapes = nullptr)
    {
        std::vector<double> seconds;
        std::vector<double> outside;
        t_outcome outcome;
        for (int r = 0; r < runs; ++r) {
            outcome = run_project(fill, level, kind, kerf, free_shapes);
            seconds.push_back(outcome.seconds);
            outside.push_back(std::max(0.0, outcome.seconds - outcome.engine_seconds));
        }
        const double total = median(seconds);
        const double outside_ms = median(outside) * 1000.0;
        const double share = total > 0.0 ? 100.0 * median(outside) / total : 0.0;
        std::printf("%-40s %5.5g %5.5g %+5.4g %9.4f %9.3f %6.2f%%%s%s\n", name.c_str(), outcome.used, reference,
                    outcome.used - reference, total, outside_ms, share, outcome.fault.empty() ? "" : "  INFEASIBLE: ",
                    outcome.fault.c_str());
        t_totals& t = folders[folder];
        t.averaged = kind == t_kind::free_shapes;
        ++t.instances;
        t.used += outcome.used;
        t.reference += reference;
        t.failed += outcome.fault.empty() ? 0 : 1;
        t.seconds += total;
        t.max_outside_ms = std::max(t.max_outside_ms, outside_ms);
        t.max_outside_share = std::max(t.max_outside_share, share);
        t.shares.push_back(share);
        if (!outcome.fault.empty()) all_ok = false;
        std::fflush(stdout);
        return outcome.used;
    }

    // The fewest sheets any strategy used on one instance, counted in a folder of its own.
    void add_best(const std::string& folder, double used, double reference)
    {
        t_totals& t = folders[folder];
        ++t.instances;
        t.used += used;
        t.reference += reference;
    }
};

void collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& files)
{
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(path)) {
        files.push_back(path);
    }
}

// The kind of an instance file from its folders: linear, sheet or free_shape.
std::string kind_of(const std::filesystem::path& file)
{
    for (auto p = file.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
        const std::string name = p.filename().string();
        if (name == "linear" || name == "sheet" || name == "free_shape") return name;
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    t_bench bench;
    std::vector<bool> modes = {false, true};
    std::vector<std::filesystem::path> files;
    bool generated = false;
    std::vector<int> strategies;
    std::vector<std::filesystem::path> paths;
    const std::vector<t_bench_option> options = {
        {"--runs", true, [&](const std::string& v) { return read_int_at_least(v, 1, bench.runs); }},
        {"--level", true, [&](const std::string& v) { return read_int_at_least(v, 1, bench.level); }},
        {"--threads", true, [&](const std::string& v) { return read_int_at_least(v, 1, bench.threads); }},
        {"--strategy", true,
         [&](const std::string& v) {
             int strategy = 0;
             if (!read_int_within(v, 0, 2, strategy)) return false;
             strategies.push_back(strategy);
             return true;
         }},
        {"--generated", false, [&](const std::string&) { return generated = true; }},
        {"--mode", true,
         [&](const std::string& v) {
             if (v != "oriented" && v != "rotation") return false;
             modes = {v == "rotation"};
             return true;
         }},
    };
    std::string error;
    if (!read_bench_arguments(argc, argv, options, paths, error)) {
        std::fprintf(stderr, "tavlo_bench_project: %s\n", error.c_str());
        return 2;
    }
    for (const auto& path : paths) collect(path, files);
    std::sort(files.begin(), files.end());
    if (strategies.empty()) strategies = {0};
    if (files.empty() && !generated) {
        std::fprintf(stderr, "usage: tavlo_bench_project PATH... [--runs N] [--level N] [--threads N] "
                             "[--mode oriented|rotation] [--strategy N]... [--generated]\n");
        return 2;
    }
    std::printf("%-40s %5s %5s %5s %9s %9s %7s\n", "instance", "used", "ref", "diff", "seconds", "out ms", "out %");
    for (const auto& file : files) {
        const std::string kind = kind_of(file);
        const std::string folder = kind + "/" + file.parent_path().filename().string();
        const std::string name = folder + "/" + file.stem().string();
        if (kind == "linear") {
            t_linear_instance instance;
            std::string error;
            if (!read_linear_instance(file.string(), instance, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 2;
            }
            bench.measure(folder, name, instance.reference, [&](t_project& p) { fill_linear(p, instance); },
                          t_kind::bars, instance.kerf);
        } else if (kind == "sheet") {
            t_sheet_instance instance;
            if (!read_sheet_instance(file, instance)) {
                std::fprintf(stderr, "tavlo_bench_project: cannot read %s\n", file.c_str());
                return 2;
            }
            for (const bool rotation : modes) {
                const std::string mode = rotation ? "rotation" : "oriented";
                const int reference = rotation ? instance.best_rotation : instance.best_oriented;
                double fewest = 0.0;
                for (std::size_t s = 0; s < strategies.size(); ++s) {
                    const int strategy = strategies[s];
                    const std::string tag = " " + mode + " s" + std::to_string(strategy);
                    const double used = bench.measure(
                        folder + tag, name + tag, reference,
                        [&](t_project& p) { fill_sheet(p, instance, rotation, strategy); }, t_kind::sheets,
                        instance.kerf);
                    fewest = s == 0 ? used : std::min(fewest, used);
                }
                if (strategies.size() > 1) bench.add_best(folder + " " + mode + " best", fewest, reference);
            }
        } else if (kind == "free_shape") {
            t_free_shape_instance instance;
            if (!read_free_shape_instance(file, instance)) {
                std::fprintf(stderr, "tavlo_bench_project: cannot read %s\n", file.c_str());
                return 2;
            }
            bench.measure(folder, name, instance.best_density,
                          [&](t_project& p) { fill_free_shape(p, instance, bench.threads); }, t_kind::free_shapes, 0.0,
                          &instance);
        }
    }
    if (generated) {
        const t_linear_instance instance = generated_linear_instance();
        bench.measure("linear/generated", "linear/generated/" + instance.name, instance.reference,
                      [&](t_project& p) { fill_linear(p, instance); }, t_kind::bars, instance.kerf);
    }
    std::printf("\n%-30s %5s %6s %6s %7s %9s %11s %8s %8s\n", "folder", "count", "used", "ref", "above", "seconds",
                "max out ms", "med out%", "max out%");
    for (const auto& [name, t] : bench.folders) {
        const double above = t.reference > 0 ? 100.0 * (t.used - t.reference) / t.reference : 0.0;
        const double shown = t.averaged ? static_cast<double>(t.instances) : 1.0;
        std::printf("%-30s %5d %6.6g %6.6g %6.2f%% %9.3f %11.3f %7.2f%% %7.2f%%%s\n", name.c_str(), t.instances,
                    t.used / shown, t.reference / shown, above, t.seconds, t.max_outside_ms, median(t.shares), t.max_outside_share,
                    t.failed ? " INFEASIBLE" : "");
    }
    return bench.all_ok ? 0 : 1;
}
