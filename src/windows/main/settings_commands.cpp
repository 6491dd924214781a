// The Settings, Project and "Two panels" commands of the top toolbar. Not built yet: the data and
// results sides stay on the splitter.

#include "windows/main/main_window.h"

void Tf_main_window::on_settings_clicked(wxCommandEvent&) {}

void Tf_main_window::on_project_clicked(wxCommandEvent&) {}

void Tf_main_window::on_two_panels_clicked(wxCommandEvent&) {}

void Tf_main_window::apply_two_panels() {}
