#pragma once

// What Start does to the project before a run: the results of the last run are discarded and the
// random seed of each of the three engines becomes 1, so that the same input always gives the same
// plans. A seed of 0 is not a neutral choice: the sheet engine's generator then draws nothing but 0
// and its evolutionary search never varies a candidate. The window's Start, the benchmarks and the
// whole-run tests all prepare their runs here, so every figure they report is one a user gets.

#include "project/project.h"

void prepare_run(t_project& project);

// Some enabled part has the material (exactly, letter case included) of some enabled stock row:
// otherwise a run has nothing to cut, and Start refuses it.
bool materials_match(const t_project& project);

// What forgetting a solution does to the project (a change of the input, closing the main window):
// the results and statistics go and the three seeds are 0 again, as no run has set them.
void discard_run_results(t_project& project);
