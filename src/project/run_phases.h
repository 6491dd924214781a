#pragma once

// The three phases of a run. Each groups the enabled parts and stock of the project by material,
// feeds its engine, turns the solutions into result records and statistics, adds what it placed to
// the project's placed count and returns its outcome (code 8 or 9 for a material group).

#include "project/error_with_info.h"
#include "project/project.h"

t_error_with_info run_sheet_phase(t_project& project, t_progress_function progress);
t_error_with_info run_linear_phase(t_project& project, t_progress_function progress);
t_error_with_info run_free_shape_phase(t_project& project, t_progress_function progress);

// How the free-shape phase runs the fed engine: the run calls the engine's solution record while
// idle and releases the engine's input and results before it returns.
using t_free_shape_engine_run = void (*)(t_free_shape_engine& engine);
// The engine's own run with the records the project installed.
void run_free_shape_engine(t_free_shape_engine& engine);
// The free-shape phase with the given engine run; run_free_shape_phase uses run_free_shape_engine.
t_error_with_info run_free_shape_phase_with(t_project& project, t_progress_function progress,
                                            t_free_shape_engine_run run);

// The phases a run goes through, in the order sheet, linear, free shape. run_optimization uses the
// three above; tests hand in their own.
struct t_run_phases {
    t_error_with_info (*sheet)(t_project&, t_progress_function) = run_sheet_phase;
    t_error_with_info (*linear)(t_project&, t_progress_function) = run_linear_phase;
    t_error_with_info (*free_shape)(t_project&, t_progress_function) = run_free_shape_phase;
};

// run_optimization on the given project with the given phases.
t_error_with_info run_optimization_with(t_project& project, const t_run_phases& phases, t_progress_function progress);
