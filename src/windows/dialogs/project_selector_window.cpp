#include "windows/dialogs/project_selector_window.h"

#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/dialogs/code_buttons.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

t_kept_dialog<Tf_project_selector_window> g_project_selector_window;

Tf_project_selector_window::Tf_project_selector_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_project), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    import_button = add_code_button(*this, *sizer, wxstring_from_utf8(txt_import), t_button_image::project_import,
                                    k_project_import);
    export_button = add_code_button(*this, *sizer, wxstring_from_utf8(txt_export), t_button_image::project_export,
                                    k_project_export);
    export_everything_button = add_code_button(*this, *sizer, wxstring_from_utf8(txt_export_everything),
                                               t_button_image::project_export, k_project_export_everything);
    about_button =
        add_code_button(*this, *sizer, wxstring_from_utf8(txt_about), t_button_image::project_about, k_project_about);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_project_selector_window::on_show, this);
    Bind(wxEVT_CHAR_HOOK, &Tf_project_selector_window::on_char_hook, this);
}

void Tf_project_selector_window::set_texts()
{
    SetTitle(wxstring_from_utf8(txt_project));
    import_button->SetLabel(wxstring_from_utf8(txt_import));
    export_button->SetLabel(wxstring_from_utf8(txt_export));
    export_everything_button->SetLabel(wxstring_from_utf8(txt_export_everything));
    about_button->SetLabel(wxstring_from_utf8(txt_about));
}

void Tf_project_selector_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    // Labels of another language may be wider than those the dialog was fitted to.
    Fit();
    CentreOnParent();
}

void Tf_project_selector_window::on_char_hook(wxKeyEvent& event)
{
    if (is_close_key(event))
        EndModal(k_selector_no_choice);
    else
        event.Skip();
}
