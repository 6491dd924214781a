// The About box and the update check. Not built yet.

#include "windows/main/main_window.h"

void Tf_main_window::on_about_clicked(wxCommandEvent&) {}

void Tf_main_window::check_for_updates() {}
