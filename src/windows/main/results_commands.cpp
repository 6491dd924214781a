// The commands of the results toolbar: saving tables, solutions, images and drawings, printing,
// statistics, the tabular view and adhesive labels. Not built yet.

#include "windows/main/main_window.h"

void Tf_main_window::on_first_save_clicked(wxCommandEvent&) {}

void Tf_main_window::on_second_save_clicked(wxCommandEvent&) {}

void Tf_main_window::on_dxf_save_clicked(wxCommandEvent&) {}

void Tf_main_window::on_print_preview_image_b_clicked(wxCommandEvent&) {}

void Tf_main_window::on_statistics_clicked(wxCommandEvent&) {}

void Tf_main_window::on_tabular_clicked(wxCommandEvent&) {}

void Tf_main_window::on_labels_clicked(wxCommandEvent&) {}
