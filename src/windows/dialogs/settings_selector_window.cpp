#include "windows/dialogs/settings_selector_window.h"

#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/dialogs/code_buttons.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

t_kept_dialog<Tf_settings_selector_window> g_settings_selector_window;

namespace {

// "Technical...": the text and the dots, without a blank.
wxString with_dots(const char* buffer) { return wxstring_from_utf8(buffer) + "..."; }

}  // namespace

Tf_settings_selector_window::Tf_settings_selector_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_settings), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    technical_button = add_code_button(*this, *sizer, with_dots(txt_technical),
                                       settings_image(t_settings_image::technical), k_settings_technical);
    interface_button = add_code_button(*this, *sizer, with_dots(txt_interface),
                                       settings_image(t_settings_image::interface), k_settings_interface);
    // Fixed texts, in every language.
    language_button = add_code_button(*this, *sizer, "Language", settings_image(t_settings_image::language),
                                      k_settings_language);
    defaults_button = add_code_button(*this, *sizer, with_dots(txt_default_interface),
                                      settings_image(t_settings_image::default_interface),
                                      k_settings_default_interface);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_settings_selector_window::on_show, this);
    Bind(wxEVT_CHAR_HOOK, &Tf_settings_selector_window::on_char_hook, this);
}

void Tf_settings_selector_window::set_texts()
{
    SetTitle(wxstring_from_utf8(txt_settings));
    technical_button->SetLabel(with_dots(txt_technical));
    interface_button->SetLabel(with_dots(txt_interface));
    language_button->SetLabel("Language ...");
    defaults_button->SetLabel(with_dots(txt_default_interface));
}

void Tf_settings_selector_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    // Labels of another language may be wider than those the dialog was fitted to.
    Fit();
    CentreOnParent();
}

void Tf_settings_selector_window::on_char_hook(wxKeyEvent& event)
{
    if (is_close_key(event))
        EndModal(k_selector_no_choice);
    else
        event.Skip();
}
