#pragma once

// The three phases of a run. Each groups the enabled parts and stock of the project by material,
// feeds its engine, turns the solutions into result records and statistics, adds what it placed to
// the project's placed count and returns its outcome (code 8 or 9 for a material group).

#include "project/error_with_info.h"
#include "project/project.h"

t_error_with_info run_sheet_phase(t_project& project, t_progress_function progress);
t_error_with_info run_linear_phase(t_project& project, t_progress_function progress);
t_error_with_info run_free_shape_phase(t_project& project, t_progress_function progress);

// The phases a run goes through, in the order sheet, linear, free shape. run_optimization uses the
// three above; tests hand in their own.
struct t_run_phases {
    t_error_with_info (*sheet)(t_project&, t_progress_function) = run_sheet_phase;
    t_error_with_info (*linear)(t_project&, t_progress_function) = run_linear_phase;
    t_error_with_info (*free_shape)(t_project&, t_progress_function) = run_free_shape_phase;
};

// run_optimization on the given project with the given phases.
t_error_with_info run_optimization_with(t_project& project, const t_run_phases& phases, t_progress_function progress);
