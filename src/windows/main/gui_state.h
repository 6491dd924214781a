#pragma once

// The process-wide state that several windows read.

#include <atomic>
#include <cstdint>

struct t_placed_piece;
struct t_sheet_result;

// 0 nothing to apply, 1 the shown solution can be applied to the stock, 2 the last application
// can be undone.
extern int g_accept_state;
// The shown results were read from a project file: manual layout editing is refused until Start.
extern bool g_results_from_file;
// Set by the run's thread once its run has returned; the main window's run timer reads it.
extern std::atomic<bool> g_optimisation_done;

// Pointers into the project's result lists. Whatever empties, regroups or replaces a list resets
// them all first, through Tf_main_window::forget_result_pointers.
// The sheet shown in the layout view and its index in the sheet list; null and -1 when none. Held
// by layout_page.cpp.
extern t_sheet_result* g_selected_sheet;
extern int g_selected_sheet_index;
// The piece being dragged in the layout view; null when none.
extern t_placed_piece* g_dragged_piece;

// A grid was edited since it was last read into its table. Held by data_grids.cpp.
extern bool g_parts_grid_edited;
extern bool g_stock_grid_edited;
