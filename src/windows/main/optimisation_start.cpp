// Start: the checks, the run on its own thread, the progress dialog, and the state of the results.
// Not built yet: Start does nothing and there are no result pages.

#include "windows/main/main_window.h"

void Tf_main_window::on_start_clicked(wxCommandEvent&) {}

void Tf_main_window::on_timer(wxTimerEvent&) {}

void Tf_main_window::rebuild_results_pages() {}

void Tf_main_window::enable_result_buttons() {}
