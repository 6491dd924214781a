// The results side (toolbar, notebook, status line), and showing and closing the frame. For now the
// results side holds its notebook, whose pages are built but not added, and the status line; closing
// only stops the run timer and lets the frame go.

#include "windows/main/main_window.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>

void Tf_main_window::build_results_panel()
{
    results_panel_sizer = new wxBoxSizer(wxVERTICAL);
    results_notebook = new wxNotebook(results_panel, wxID_ANY);
    build_layout_page_2d();
    build_results_page_1d();
    status_text = new wxStaticText(results_panel, wxID_ANY, "         ");
    results_panel_sizer->Add(results_notebook, 1, wxEXPAND, 0);
    results_panel_sizer->Add(status_text, 0, wxEXPAND | wxALL, 2);
    results_panel->SetSizer(results_panel_sizer);
}

void Tf_main_window::on_show(wxShowEvent& event) { event.Skip(); }

void Tf_main_window::on_close(wxCloseEvent& event)
{
    run_timer->Stop();
    event.Skip();
}

void Tf_main_window::set_default_column_widths() {}
