// The bar results page: its grid and side panel. Not built yet.

#include "windows/main/main_window.h"

void Tf_main_window::build_results_page_1d() {}

void Tf_main_window::sync_results_grid_1d_size() {}

void apply_results_grid_1d_column_widths(wxGrid&, const t_column_layout_results_1d&) {}
