#pragma once

// Runs one job through a sheet engine as a caller does: fills parts and sheets, raises a strategy
// flag, and copies what the solution handler may read while it is being called.

#include <functional>
#include <tuple>
#include <vector>

#include "engines/sheet/sheet_engine.h"

struct t_sheet_job {
    std::vector<t_sheet_engine_part> parts;
    std::vector<t_sheet_engine_sheet> sheets;
    t_sheet_engine_parameters parameters = t_sheet_engine_parameters::engine_defaults();
    int strategy = 0;

    void add_part(int length, int width, int count = 1, uint8_t may_rotate = 255, uint8_t grain = 255)
    {
        for (int i = 0; i < count; ++i) {
            t_sheet_engine_part p;
            p.length = length;
            p.width = width;
            p.may_rotate = may_rotate;
            p.grain = grain;
            p.index = static_cast<int>(parts.size());
            p.tag = 1000 + p.index;
            parts.push_back(p);
        }
    }
    void add_sheet(int length, int width, int count = 1, t_four_trims trims = {}, int priority = 0,
                   uint8_t grain = 255, double price = 0.0)
    {
        for (int i = 0; i < count; ++i) {
            t_sheet_engine_sheet s;
            s.length = length;
            s.width = width;
            s.trims = trims;
            s.priority = priority;
            s.grain = grain;
            s.price = price;
            s.index = static_cast<int>(sheets.size());
            s.tag = 500 + s.index;
            sheets.push_back(s);
        }
    }
};

struct t_sheet_outcome {
    int solution_calls = 0;
    int progress_calls = 0;
    std::vector<t_editor_layout_state> layouts;
    std::vector<int> part_sheet;
    std::vector<int> sheet_layout;
    int placed = 0;
};

struct t_sheet_job_run {
    t_sheet_engine* engine = nullptr;
    t_sheet_outcome* outcome = nullptr;
    // Called on every progress report; may ask the engine to stop.
    std::function<void(t_sheet_engine&, int)> on_progress;
};

inline void sheet_job_progress(void* data)
{
    auto* run = static_cast<t_sheet_job_run*>(data);
    ++run->outcome->progress_calls;
    if (run->on_progress) run->on_progress(*run->engine, run->outcome->progress_calls);
}

inline void sheet_job_solution(void* data)
{
    auto* run = static_cast<t_sheet_job_run*>(data);
    t_sheet_engine& engine = *run->engine;
    t_sheet_outcome& out = *run->outcome;
    ++out.solution_calls;
    out.layouts.clear();
    for (int i = 0; i < engine.layout_count(); ++i) out.layouts.push_back(*engine.layout(i));
    out.part_sheet = engine.solution().part_sheet;
    out.sheet_layout = engine.solution().sheet_layout;
    out.placed = engine.placed_count();
}

// Two runs made the same plan: the same layouts on the same sheets, each piece and cut where the
// other has it, the same parts placed.
inline bool same_outcome(const t_sheet_outcome& a, const t_sheet_outcome& b)
{
    if (a.layouts.size() != b.layouts.size() || a.part_sheet != b.part_sheet || a.placed != b.placed) return false;
    const auto piece = [](const t_sheet_engine_piece& p) {
        return std::tie(p.x1, p.y1, p.x2, p.y2, p.part, p.rotated);
    };
    const auto cut = [](const t_sheet_engine_cut& c) {
        return std::tie(c.x1, c.y1, c.x2, c.y2, c.thickness, c.level, c.spare, c.count);
    };
    for (size_t l = 0; l < a.layouts.size(); ++l) {
        const t_editor_layout_state& x = a.layouts[l];
        const t_editor_layout_state& y = b.layouts[l];
        if (x.sheet_index != y.sheet_index || x.piece_count != y.piece_count || x.cut_count != y.cut_count ||
            x.free_area_count != y.free_area_count)
            return false;
        for (int i = 0; i < x.piece_count; ++i)
            if (piece(x.pieces[i]) != piece(y.pieces[i])) return false;
        for (int i = 0; i < x.cut_count; ++i)
            if (cut(x.cuts[i]) != cut(y.cuts[i])) return false;
    }
    return true;
}

inline t_sheet_outcome run_sheet_job(t_sheet_engine& engine, const t_sheet_job& job,
                                     std::function<void(t_sheet_engine&, int)> on_progress = {})
{
    engine.set_part_count(static_cast<int>(job.parts.size()));
    for (size_t i = 0; i < job.parts.size(); ++i) {
        engine.context.parts[i] = job.parts[i];
        engine.context.parts[i].index = static_cast<int>(i);
    }
    engine.set_sheet_count(static_cast<int>(job.sheets.size()));
    for (size_t i = 0; i < job.sheets.size(); ++i) {
        const t_sheet_engine_sheet& s = job.sheets[i];
        engine.set_sheet(static_cast<int>(i), s.length, s.width, s.trims.top, s.trims.left, s.trims.bottom,
                         s.trims.right, s.tag, s.priority, s.grain, s.price);
    }
    engine.context.parameters = job.parameters;
    engine.context.run_strategy_0 = job.strategy == 0;
    engine.context.run_strategy_1 = job.strategy == 1;
    engine.context.run_strategy_2 = job.strategy == 2;
    engine.cursor_index = -1;
    t_sheet_outcome outcome;
    t_sheet_job_run run{&engine, &outcome, std::move(on_progress)};
    engine.optimize({&sheet_job_progress, &run}, {&sheet_job_solution, &run});
    engine.context.run_strategy_0 = engine.context.run_strategy_1 = engine.context.run_strategy_2 = 0;
    return outcome;
}

inline t_sheet_outcome run_sheet_job(const t_sheet_job& job, std::function<void(t_sheet_engine&, int)> on_progress = {})
{
    t_sheet_engine engine;
    return run_sheet_job(engine, job, std::move(on_progress));
}
