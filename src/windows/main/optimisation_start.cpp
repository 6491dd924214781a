// Start: the checks, the run on its own thread, the progress dialog, and the state of the results.
// Not built yet: Start does nothing, there are no result pages and Accept does nothing.

#include "windows/main/main_window.h"

void Tf_main_window::on_start_clicked(wxCommandEvent&) {}

void Tf_main_window::on_timer(wxTimerEvent&) {}

void Tf_main_window::rebuild_results_pages() {}

void Tf_main_window::enable_result_buttons() {}

void Tf_main_window::on_accept_clicked(wxCommandEvent&) {}

void Tf_main_window::update_accept_button() {}

void Tf_main_window::on_results_page_changed(wxBookCtrlEvent&) {}

void Tf_main_window::discard_results() {}
