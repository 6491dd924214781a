// The Settings, Project and "Two panels" commands of the top toolbar. Not built yet.

#include "windows/main/main_window.h"

void Tf_main_window::on_settings_clicked(wxCommandEvent&) {}

void Tf_main_window::on_project_clicked(wxCommandEvent&) {}

void Tf_main_window::on_two_panels_clicked(wxCommandEvent&) {}
