#pragma once

// Running the free-shape engine in tests: the solution callback copies what the checks need before
// the run releases its result.

#include <cstdint>
#include <vector>

#include "engine_fixture.h"
#include "placement_checker.h"

struct t_placed_signature {
    int32_t part_index = 0;
    double angle = 0;
    uint8_t mirrored = 0;
    double x = 0;
    double y = 0;
    bool operator==(const t_placed_signature&) const = default;
};

struct t_captured_run {
    t_free_shape_engine* engine = nullptr;
    int32_t solution_calls = 0;
    int32_t placed_count = 0;
    double placed_area = 0;
    std::vector<int32_t> sheet_indices;
    std::vector<std::vector<t_placed_signature>> placements;  // per result sheet
    std::vector<t_checked_sheet> checked;
    t_checked_input input;  // taken before the run

    static void on_solution(void* user_data)
    {
        auto* run = static_cast<t_captured_run*>(user_data);
        const t_free_shape_engine& engine = *run->engine;
        ++run->solution_calls;
        run->placed_count = engine.result.placed_count;
        run->placed_area = engine.result.placed_area;
        for (int32_t s = 0; s < engine.result_sheet_count(); ++s) {
            run->sheet_indices.push_back(engine.get_result_sheet(s)->sheet_index);
            std::vector<t_placed_signature> sheet;
            for (int32_t j = 0; j < engine.get_result_sheet(s)->placed_count; ++j) {
                t_placed_part_info info = *engine.get_placed_part(s, j);
                sheet.push_back({info.part_row, info.angle, info.mirrored, info.x, info.y});
            }
            run->placements.push_back(sheet);
        }
        run->checked = capture_result(engine, run->input);
    }

    int32_t placed_on(int32_t s) const { return static_cast<int32_t>(placements[s].size()); }
};

inline t_captured_run run_engine(t_free_shape_engine& engine)
{
    t_captured_run run;
    run.engine = &engine;
    run.input = capture_input(engine);
    engine.solution = {t_captured_run::on_solution, &run};
    engine.optimize();
    run.engine = nullptr;
    return run;
}

inline void set_circle_part(t_free_shape_engine& engine, int32_t i, double r, double step = 0, int32_t holes = 0)
{
    engine.set_part(i, kind_circle, 0, r, r, r, holes, step, 0, 0, 0, 100 + i);
}

// A right triangle with legs w (along x) and h (along y).
inline void set_triangle_part(t_free_shape_engine& engine, int32_t i, double w, double h, double step,
                              uint8_t mirror = 0)
{
    engine.set_part(i, kind_polygon, 3, 0, 0, 0, 0, step, 0, 0, mirror, 100 + i);
    engine.set_part_vertex(i, 0, 0, 0, 0);
    engine.set_part_vertex(i, 1, w, 0, 1);
    engine.set_part_vertex(i, 2, 0, h, 2);
}
