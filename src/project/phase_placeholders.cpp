// Placeholders of the phase drivers still to come: until a driver is built its phase places nothing
// and reports success, so a run goes through its checks, its phase order and its result code.
// Remove this file when the drivers arrive.

#include "project/run_phases.h"

t_error_with_info run_free_shape_phase(t_project& project, t_progress_function progress)
{
    project.progress = progress;
    return {};
}
