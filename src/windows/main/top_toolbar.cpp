#include "windows/main/main_window.h"

#include "editor/layout_view_state.h"
#include "files/interface_layout.h"
#include "texts/text_buffers.h"
#include "windows/images.h"
#include "windows/main/about_and_updates.h"
#include "windows/main/layout_page.h"
#include "windows/main/project_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/run.h"
#include "windows/main/settings_commands.h"
#include "windows/wx_text.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

namespace {

wxButton* make_button(wxWindow* parent, const wxString& caption, t_toolbar_image image)
{
    auto* button = new wxButton(parent, wxID_ANY, caption);
    button->SetBitmap(wxBitmapBundle::FromBitmap(toolbar_image(image)), wxTOP);
    return button;
}

}  // namespace

void Tf_main_window::build_top_toolbar(wxWindow* toolbar_window)
{
    top_toolbar_sizer = new wxBoxSizer(wxHORIZONTAL);
    // "Start" reads the same in every language.
    start_button = make_button(toolbar_window, "Start", t_toolbar_image::start);
    start_button->Bind(wxEVT_BUTTON, &t_run::on_start_clicked, run.get());
    settings_button = make_button(toolbar_window, wxstring_from_utf8(txt_settings), t_toolbar_image::settings);
    settings_button->Bind(wxEVT_BUTTON, &t_settings_commands::on_settings_clicked, settings_commands.get());
    project_button = make_button(toolbar_window, wxstring_from_utf8(txt_project), t_toolbar_image::project);
    project_button->Bind(wxEVT_BUTTON, &t_project_commands::on_project_clicked, project_commands.get());
    about_button = make_button(toolbar_window, wxstring_from_utf8(txt_about), t_toolbar_image::about);
    about_button->Bind(wxEVT_BUTTON, &t_about_and_updates::on_about_clicked, about_and_updates.get());
    updates_button = make_button(toolbar_window, wxstring_from_utf8(txt_updates), t_toolbar_image::updates);
    updates_button->Bind(wxEVT_BUTTON, &t_about_and_updates::on_updates_clicked, about_and_updates.get());
    exit_button = make_button(toolbar_window, wxstring_from_utf8(txt_exit), t_toolbar_image::exit);
    exit_button->Bind(wxEVT_BUTTON, &Tf_main_window::on_exit_clicked, this);
    two_panels_check = new wxCheckBox(toolbar_window, wxID_ANY, wxstring_from_utf8(txt_two_panels));
    two_panels_check->Bind(wxEVT_CHECKBOX, &Tf_main_window::on_two_panels_clicked, this);

    for (wxButton* button : {start_button, settings_button, project_button, about_button, updates_button, exit_button})
        top_toolbar_sizer->Add(button, 0, wxEXPAND, 0);
    top_toolbar_sizer->Add(two_panels_check, 0, wxEXPAND | wxLEFT, 10);
    toolbar_window->SetSizer(top_toolbar_sizer);
}

// Asks the frame to close, as the close box does: the close handler may still keep it open.
void Tf_main_window::on_exit_clicked(wxCommandEvent&) { Close(false); }

// The data side's width is kept while the panels are pages, and the sheet on show stays on show.
void Tf_main_window::on_two_panels_clicked(wxCommandEvent&)
{
    if (main_splitter->IsSplit()) g_interface_layout.BasicDataWidth = main_splitter->GetSashPosition();
    const int sheet = results_side->layout_page->layout_view().selected_sheet_index;
    g_interface_layout.two_panels = two_panels_check->GetValue() ? 1 : 0;
    apply_two_panels();
    results_side->rebuild_results_pages();
    if (sheet > 0) results_side->layout_page->select_layout_2d(sheet);
}
