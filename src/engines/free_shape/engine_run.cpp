// One free-shape run from start to delivery: preparation, then either the hand-over of an
// all-rectangle problem to a temporary sheet engine or the placement search, the solution callback
// while the engine is idle, and the release of every input and result.

#include <chrono>
#include <cmath>
#include <memory>

#include "engines/free_shape/free_shape_engine.h"
#include "engines/sheet/sheet_engine.h"

namespace {

inline constexpr double integer_limit = 214748364;

// Raises scale (a power of ten) until value x scale is integral; false past the limit.
bool scale_to_integer(double value, double& scale, int32_t& digits)
{
    double a = value * scale;
    while (std::fabs(a - std::round(a)) > 1e-6) {
        ++digits;
        scale *= 10;
        a *= 10;
        if (scale > integer_limit || a > integer_limit) return false;
    }
    return true;
}

int32_t scaled(double value, double scale)
{
    return static_cast<int32_t>(std::floor(value * scale + 0.5));
}

// Forwards a stop to the sheet engine; the poll first, so that a stop asked for while the sheet
// engine runs reaches it too.
void sheet_engine_progress(void* user_data)
{
    auto* engine = static_cast<t_free_shape_engine*>(user_data);
    if (engine->poll.function != nullptr) engine->poll.call();
    if (engine->control.stop_requested() && engine->sheet_engine != nullptr)
        engine->sheet_engine->control.request_stop();
}

void sheet_engine_solution(void* user_data)
{
    auto* engine = static_cast<t_free_shape_engine*>(user_data);
    if (engine->sheet_engine != nullptr) engine->take_sheet_engine_solution(*engine->sheet_engine);
}

double seconds_since(std::chrono::steady_clock::time_point started)
{
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    return std::floor(elapsed.count() * 1000) / 1000;
}

}  // namespace

bool t_free_shape_engine::all_rectangles() const
{
    for (const t_free_shape_part& part : parts)
        if (part.kind != kind_polygon || !part.polygon || !part.polygon->is_rectangle(1e-6)) return false;
    for (const t_free_shape_sheet& sheet : sheets)
        if (sheet.kind != kind_polygon || !sheet.polygon || !sheet.polygon->is_rectangle(1e-6) || !sheet.holes.empty())
            return false;
    return true;
}

bool t_free_shape_engine::find_integer_scale(double& scale, int32_t& digits, double& offending) const
{
    scale = 1;
    digits = 0;
    std::vector<double> values;
    for (const t_free_shape_part& part : parts) {
        values.push_back(part.polygon->width);
        values.push_back(part.polygon->height);
    }
    for (const t_free_shape_sheet& sheet : sheets) {
        values.push_back(sheet.polygon->width);
        values.push_back(sheet.polygon->height);
    }
    values.push_back(cutter);
    for (double v : values) {
        if (!scale_to_integer(v, scale, digits)) {
            offending = v;
            return false;
        }
    }
    for (double v : values) {
        if (v * scale > integer_limit) {
            offending = v;
            return false;
        }
    }
    return true;
}

void t_free_shape_engine::optimize(const t_engine_callback& progress_record, const t_engine_callback& solution_record,
                                   const t_engine_callback& after_prepass_record)
{
    progress = progress_record;
    solution = solution_record;
    after_prepass = after_prepass_record;
    optimize();
}

void t_free_shape_engine::optimize()
{
    if (!control.is_idle()) return;
    prepass_seconds = 0;
    search_counts = {};
    control.start();
    random.seed(static_cast<uint32_t>(settings.random_seed));
    run_preparation();
    if (parts.empty() || sheets.empty()) {
        release_orders();
        clear_run_data();
        control.finish();
        return;
    }
    double scale = 1, offending = 0;
    int32_t digits = 0;
    if (!control.stop_requested() && all_rectangles() && find_integer_scale(scale, digits, offending)) {
        int_scale = scale;
        auto engine = std::make_unique<t_sheet_engine>();
        sheet_engine = engine.get();
        t_sheet_engine_parameters& p = engine->context.parameters;
        if (engine->control.is_idle()) {
            p.cutter_thickness = run_settings.cutter_type != 0 ? std::max(0, scaled(cutter, int_scale)) : 0;
            p.optimization_level = std::max(1, run_settings.optimization_level);
            p.random_seed = run_settings.random_seed;
            p.num_threads = std::max(1, run_settings.num_threads);
        }
        run_sheet_engine(*engine);
        sheet_engine = nullptr;
        engine.reset();
        control.finish();
        release_orders();
        solution.call();
        result.clear();
        clear_run_data();
        return;
    }
    if (!control.stop_requested()) {
        result.prepare();
        auto started = std::chrono::steady_clock::now();
        search();
        orient_results();
        result.search_seconds = seconds_since(started);
    }
    control.finish();
    release_orders();
    solution.call();
    clear_run_data();
}

void t_free_shape_engine::run_sheet_engine(t_sheet_engine& engine)
{
    // A part that has no placeable form (a rotation step above 360, or too large for every sheet in
    // every orientation) is not handed over.
    hand_over_parts.clear();
    std::vector<uint8_t> turns;
    for (int32_t j = 0; j < part_count(); ++j) {
        const uint8_t may_rotate = parts[j].quarter_turn(run_settings.precision) != 0 ? 1 : 0;
        if (parts[j].variant_count == 0 && may_rotate == 0) continue;
        hand_over_parts.push_back(j);
        turns.push_back(may_rotate);
    }
    engine.set_part_count(static_cast<int32_t>(hand_over_parts.size()));
    const double grow = run_settings.cutter_type == 0 ? 2 * cutter : 0;
    for (size_t e = 0; e < hand_over_parts.size(); ++e) {
        const t_free_shape_part& part = parts[hand_over_parts[e]];
        engine.set_part(static_cast<int32_t>(e), scaled(grow + part.polygon->width, int_scale),
                        scaled(grow + part.polygon->height, int_scale), turns[e], part.part_id);
    }
    engine.set_sheet_count(sheet_count());
    for (int32_t j = 0; j < sheet_count(); ++j) {
        const t_polygon& outline = *sheets[j].polygon;
        engine.set_sheet(j, scaled(outline.width, int_scale), scaled(outline.height, int_scale), 0, 0, 0, 0,
                         sheets[j].stock_id, 0, 255, 0.0);
    }
    engine.status = -1;
    engine.context.run_strategy_1 = 1;
    engine.optimize({sheet_engine_progress, this}, {sheet_engine_solution, this});
    engine.context.run_strategy_1 = 0;
    hand_over_parts.clear();
}
