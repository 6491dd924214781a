#pragma once

// The process-wide state that several windows read.

#include <cstdint>

struct t_sheet_result;

// 0 nothing to apply, 1 the shown solution can be applied to the stock, 2 the last application
// can be undone.
extern int g_accept_state;
// The shown results were read from a project file: manual layout editing is refused until Start.
extern bool g_results_from_file;
// The sheet shown in the layout view; null when none (after Start, before a sheet is chosen). Held
// by layout_page.cpp.
extern t_sheet_result* g_selected_sheet;
// A grid was edited since it was last read into its table. Held by data_grids.cpp.
extern bool g_parts_grid_edited;
extern bool g_stock_grid_edited;
