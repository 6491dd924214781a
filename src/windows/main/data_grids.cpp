// The calls of the frame into the parts and stock grids. Until the grids exist there is nothing to
// fill, no widths to apply and no rows to colour, and reading a grid only clears its edited flag.

#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"

bool g_parts_grid_edited = false;
bool g_stock_grid_edited = false;

void Tf_main_window::fill_parts_grid() {}

void Tf_main_window::fill_stock_grid() {}

void Tf_main_window::read_parts_grid() { g_parts_grid_edited = false; }

void Tf_main_window::read_stock_grid() { g_stock_grid_edited = false; }

void Tf_main_window::apply_parts_column_widths() {}

void Tf_main_window::apply_stock_column_widths() {}

void Tf_main_window::refresh_grid_column_labels() {}

void Tf_main_window::grey_disabled_parts() {}

void Tf_main_window::mark_unplaced_parts() {}
