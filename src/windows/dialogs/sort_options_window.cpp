#include "windows/dialogs/sort_options_window.h"

#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/dialogs/code_buttons.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

t_kept_dialog<Tf_sort_options_window> g_sort_options_window;

std::optional<t_sort_direction> sort_direction_of(int answer)
{
    if (answer == k_sort_ascending) return t_sort_direction::ascending;
    if (answer == k_sort_descending) return t_sort_direction::descending;
    return std::nullopt;
}

Tf_sort_options_window::Tf_sort_options_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_sort), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    column_text = new wxStaticText(this, wxID_ANY, wxString(22, ' '));
    sizer->Add(column_text, 0, wxEXPAND | wxALL, 10);
    ascending_button = add_code_button(*this, *sizer, wxstring_from_utf8(txt_ascending),
                                       t_button_image::sort_ascending, k_sort_ascending);
    descending_button = add_code_button(*this, *sizer, wxstring_from_utf8(txt_descending),
                                        t_button_image::sort_descending, k_sort_descending);
    SetSizerAndFit(sizer);
    Bind(wxEVT_CHAR_HOOK, &Tf_sort_options_window::on_char_hook, this);
    Bind(wxEVT_SHOW, &Tf_sort_options_window::on_show, this);
}

void Tf_sort_options_window::set_texts()
{
    SetTitle(wxstring_from_utf8(txt_sort));
    ascending_button->SetLabel(wxstring_from_utf8(txt_ascending));
    descending_button->SetLabel(wxstring_from_utf8(txt_descending));
}

void Tf_sort_options_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    Fit();
    CentreOnParent();
}

void Tf_sort_options_window::on_char_hook(wxKeyEvent& event)
{
    if (is_close_key(event))
        EndModal(k_dialog_cancel);
    else
        event.Skip();
}

void Tf_sort_options_window::set_column_caption(const wxString& caption)
{
    column_text->SetLabelText(caption);
    Fit();
}
