// Benchmark of the free-shape engine on the irregular strip packing sets: each instance is one
// sheet of the given length and width, cutter 0, the instance's rotation angles, filled along its
// length. Prints per instance the density (part area over width times used length) against the
// best known, the seconds (median of the runs), the peak heap and the resolution (band height)
// used, for each configuration: level 1 (the default a user gets), level 100 on 1 thread and on 8.
// With --sheets the parts go onto COUNT identical finite sheets of the strip's width instead, each
// holding 1/SHARE of the parts' area, and the sheets used are reported.
// Every plan is checked by the placement checker of the tests before its figures count; a dump can
// be checked again, without the engine, by bench/check_free_shape_dump.py.
//
// usage: tavlo_bench_free_shape PATH... [--dump FILE] [--runs N] [--bands N] [--sheets COUNT:SHARE]
//        [--config LEVEL:THREADS[:pass]]...   (default 1:8, 100:1, 100:8; --bands: bands across the
//        width; ":pass" times the full-level search pass by itself)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/engines/free_shape/placement_checker.h"
#include "common/bench_arguments.h"
#include "common/free_shape_instance.h"
#include "common/heap_counter.h"
#include "project/run_preparation.h"

namespace {

// One placed part as the solution format writes it.
struct t_placement {
    int line = 0;
    double angle = 0;
    int mirror = 0;
    double dx = 0, dy = 0;
    bool matched = false;
};

// The rotation, mirroring and shift that carry the part's corners onto the placed outline.
t_placement match_placement(const t_free_shape_line& part, const std::vector<t_point>& placed, int line)
{
    t_placement out;
    out.line = line;
    if (placed.size() != part.corners.size()) return out;
    const double size = std::max(1.0, std::hypot(placed[1].x - placed[0].x, placed[1].y - placed[0].y));
    for (int mirror = 0; mirror < 2 && !out.matched; ++mirror) {
        auto corner = [&](size_t k) { return t_point{mirror ? -part.corners[k].x : part.corners[k].x, part.corners[k].y}; };
        const t_point p0 = corner(0), p1 = corner(1);
        const double turn = std::atan2(placed[1].y - placed[0].y, placed[1].x - placed[0].x) -
                            std::atan2(p1.y - p0.y, p1.x - p0.x);
        const double degrees = turn * 180 / M_PI;
        const t_point r0 = rotate_point(p0, {0, 0}, degrees);
        const double dx = placed[0].x - r0.x, dy = placed[0].y - r0.y;
        bool all = true;
        for (size_t k = 0; k < placed.size() && all; ++k) {
            t_point r = rotate_point(corner(k), {0, 0}, degrees);
            all = std::hypot(r.x + dx - placed[k].x, r.y + dy - placed[k].y) <= 1e-6 * size * 100;
        }
        if (!all) continue;
        double a = std::fmod(degrees, 360);
        if (a < 0) a += 360;
        if (std::fabs(a - std::round(a)) < 1e-6) a = std::round(a);
        if (a >= 360) a -= 360;
        out = {line, a, mirror, dx, dy, true};
    }
    return out;
}

// The sheets a job offers: the strip, or a number of identical finite sheets of its width.
struct t_sheets {
    double length = 0;
    int count = 1;
};

struct t_outcome {
    int placed = 0;
    int total = 0;
    double density = 0;
    double seconds = 0;
    long long peak = 0;
    std::string faults;
    std::vector<std::vector<t_placement>> sheets;  // per used sheet, in the order filled
};

struct t_capture {
    t_free_shape_engine* engine = nullptr;
    std::vector<int> line_of_part;
    const t_free_shape_instance* instance = nullptr;
    t_outcome* outcome = nullptr;
    t_checked_input input;  // taken before the run

    static void on_solution(void* user_data)
    {
        auto* c = static_cast<t_capture*>(user_data);
        const t_free_shape_engine& engine = *c->engine;
        std::vector<t_checked_sheet> checked = capture_result(engine, c->input);
        c->outcome->faults = check_placements(checked, 0, 0, 1e-6 * c->instance->width);
        double area = 0, used = 0;
        for (const t_free_shape_result_sheet& sheet : engine.result.sheets) {
            std::vector<t_placement>& placements = c->outcome->sheets.emplace_back();
            for (const t_free_shape_placed_part& placed : sheet.placed) {
                const t_free_shape_line& line = c->instance->parts[c->line_of_part[placed.part_index]];
                area += line.area;
                used = std::max(used, placed.outline->max_x);
                std::vector<t_point> corners;
                for (const t_vertex& v : placed.outline->vertices) corners.push_back({v.x, v.y});
                t_placement p = match_placement(line, corners, c->line_of_part[placed.part_index]);
                if (!p.matched) c->outcome->faults += "a placement is no rigid motion of its part\n";
                placements.push_back(p);
                ++c->outcome->placed;
            }
        }
        c->outcome->density = used > 0 ? 100 * area / (c->instance->width * used) : 0;
    }
};

// The seed a user's run gives the engine: Start prepares every run with it.
int start_seed()
{
    t_project project;
    prepare_run(project);
    return project.technical_parameters.true_shape.random_seed;
}

// alone: only the pass at the full level, as the search runs it, timed by itself (a diagnostic:
// the search keeps that pass only when it places more area than the quick pass).
t_outcome run_instance(const t_free_shape_instance& instance, const t_sheets& offered, int level, int threads,
                       double resolution, bool alone)
{
    t_free_shape_engine engine;
    engine.settings.random_seed = start_seed();
    engine.settings.optimization_level = level;
    engine.settings.num_threads = threads;
    engine.settings.resolution = resolution;
    engine.settings.cutter_diameter = 0;
    // Filled along the length: the working frame's upward direction is the strip's length.
    engine.settings.starting_corner = 0;
    engine.settings.starting_direction = 1;
    t_capture capture;
    t_outcome outcome;
    int count = 0;
    for (const t_free_shape_line& line : instance.parts) count += line.quantity;
    engine.set_part_count(count);
    int i = 0;
    for (size_t l = 0; l < instance.parts.size(); ++l) {
        const t_free_shape_line& line = instance.parts[l];
        for (int q = 0; q < line.quantity; ++q, ++i) {
            const int n = static_cast<int>(line.corners.size());
            engine.set_part_angles(i, kind_polygon, n, 0, 0, 0, 0, static_cast<int>(line.angles.size()), 0, 0, 0, i);
            for (int k = 0; k < n; ++k) engine.set_part_vertex(i, k, line.corners[k].x, line.corners[k].y, k);
            for (size_t a = 0; a < line.angles.size(); ++a) engine.set_part_angle(i, static_cast<int>(a), line.angles[a]);
            capture.line_of_part.push_back(static_cast<int>(l));
        }
    }
    engine.set_sheet_count(offered.count);
    for (int s = 0; s < offered.count; ++s) {
        engine.set_sheet(s, kind_polygon, 4, 0, 0, 0, 0, 0, s);
        engine.set_sheet_vertex(s, 0, 0, 0, 0);
        engine.set_sheet_vertex(s, 1, offered.length, 0, 1);
        engine.set_sheet_vertex(s, 2, offered.length, instance.width, 2);
        engine.set_sheet_vertex(s, 3, 0, instance.width, 3);
    }
    capture.engine = &engine;
    capture.input = capture_input(engine);
    capture.instance = &instance;
    capture.outcome = &outcome;
    outcome.total = count;
    engine.solution = {t_capture::on_solution, &capture};
    const long long base = start_heap_peak();
    auto started = std::chrono::steady_clock::now();
    if (!alone) {
        engine.optimize();
    } else {
        engine.control.start();
        engine.run_preparation();
        engine.result.prepare();
        started = std::chrono::steady_clock::now();
        engine.fill_sheets(engine.result, level);
        engine.orient_results();
        outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        engine.control.finish();
        engine.solution.call();
        engine.release_orders();
        engine.clear_run_data();
    }
    if (!alone) outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    outcome.peak = heap_peak_above(base);
    return outcome;
}

struct t_config {
    int level = 1;
    int threads = 8;
    bool alone = false;
};

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> paths;
    std::string dump_path;
    int runs = 1;
    double bands = 200;
    int finite_count = 0;
    double finite_share = 0;
    std::vector<t_config> configs;
    // --sheets N[:SHARE] and --config LEVEL[:THREADS][:pass]
    const auto read_sheets = [&](const std::string& v) {
        const size_t colon = v.find(':');
        if (!read_int_at_least(v.substr(0, colon), 1, finite_count)) return false;
        finite_share = 1;
        return colon == std::string::npos || read_real_at_least(v.substr(colon + 1), 1e-3, finite_share);
    };
    const auto read_config = [&](const std::string& v) {
        t_config config;
        std::string rest = v;
        if (rest.ends_with(":pass")) {
            config.alone = true;
            rest.resize(rest.size() - 5);
        }
        const size_t colon = rest.find(':');
        config.threads = 8;
        if (!read_int_at_least(rest.substr(0, colon), 1, config.level)) return false;
        if (colon != std::string::npos && !read_int_at_least(rest.substr(colon + 1), 1, config.threads)) return false;
        configs.push_back(config);
        return true;
    };
    const std::vector<t_bench_option> options = {
        {"--dump", true, [&](const std::string& v) { return dump_path = v, !v.empty(); }},
        {"--runs", true, [&](const std::string& v) { return read_int_at_least(v, 1, runs); }},
        {"--bands", true, [&](const std::string& v) { return read_real_at_least(v, 1.0, bands); }},
        {"--sheets", true, read_sheets},
        {"--config", true, read_config},
    };
    std::string error;
    if (!read_bench_arguments(argc, argv, options, paths, error)) {
        std::fprintf(stderr, "tavlo_bench_free_shape: %s\n", error.c_str());
        return 2;
    }
    if (configs.empty()) configs = {{1, 8}, {100, 1}, {100, 8}};
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& p : paths) {
        if (std::filesystem::is_directory(p)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(p))
                if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
        } else {
            files.push_back(p);
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<t_free_shape_instance> instances;
    for (const std::filesystem::path& f : files) {
        t_free_shape_instance instance;
        if (!read_free_shape_instance(f, instance)) {
            std::fprintf(stderr, "cannot read %s\n", f.string().c_str());
            return 1;
        }
        instances.push_back(instance);
    }
    std::ofstream dump;
    if (!dump_path.empty()) dump.open(dump_path);
    int failures = 0;
    const bool finite = finite_count > 0;
    for (const t_config& config : configs) {
        std::printf("# level %d, %d thread(s)%s: instance placed/total %s seconds peak_KiB resolution\n",
                    config.level, config.threads, config.alone ? ", the full-level pass alone" : "",
                    finite ? "sheets_used" : "density% best% gap");
        double gap_sum = 0, seconds_sum = 0;
        int sheets_sum = 0;
        for (const t_free_shape_instance& instance : instances) {
            const double resolution = instance.width / bands;
            t_sheets offered{instance.length, 1};
            if (finite) {
                double area = 0;
                for (const t_free_shape_line& line : instance.parts) area += line.quantity * line.area;
                offered = {area / (finite_share * instance.width), finite_count};
            }
            std::vector<double> seconds;
            t_outcome last;
            for (int r = 0; r < runs; ++r) {
                last = run_instance(instance, offered, config.level, config.threads, resolution, config.alone);
                seconds.push_back(last.seconds);
            }
            std::sort(seconds.begin(), seconds.end());
            const double median = seconds[seconds.size() / 2];
            if (!last.faults.empty() || (!finite && last.placed != last.total)) {
                ++failures;
                std::printf("%s FAILED: %d/%d placed\n%s", instance.name.c_str(), last.placed, last.total,
                            last.faults.c_str());
                continue;
            }
            const int used = static_cast<int>(last.sheets.size());
            const double gap = instance.best_density - last.density;
            gap_sum += gap;
            sheets_sum += used;
            seconds_sum += median;
            if (finite)
                std::printf("%s %d/%d %d %.3f %lld %g\n", instance.name.c_str(), last.placed, last.total, used, median,
                            last.peak / 1024, resolution);
            else
                std::printf("%s %d/%d %.2f %.2f %.2f %.3f %lld %g\n", instance.name.c_str(), last.placed, last.total,
                            last.density, instance.best_density, gap, median, last.peak / 1024, resolution);
            std::fflush(stdout);
            if (dump) {
                dump << "# level " << config.level << ", " << config.threads << " thread(s)\ninstance " << instance.name
                     << "\n";
                dump.precision(12);
                for (const std::vector<t_placement>& sheet : last.sheets) {
                    dump << "sheet " << offered.length << " " << instance.width << "\n";
                    for (const t_placement& p : sheet)
                        dump << "place " << p.line << " " << p.angle << " " << p.mirror << " " << p.dx << " " << p.dy
                             << "\n";
                }
                dump << "unplaced " << last.total - last.placed << "\nend\n";
            }
        }
        if (instances.empty()) continue;
        if (finite)
            std::printf("# sheets used %d, total %.2f s\n", sheets_sum, seconds_sum);
        else
            std::printf("# mean gap %.2f points, total %.2f s\n", gap_sum / static_cast<double>(instances.size()),
                        seconds_sum);
    }
    return failures == 0 ? 0 : 1;
}
