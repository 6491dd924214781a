#include "windows/dialogs/choose_language_window.h"

#include "windows/wx_text.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>

t_kept_dialog<Tf_choose_language_window> g_choose_language_window;

std::array<wxString, k_language_count> g_language_choice_names;

void fill_language_choice_names()
{
    for (int i = 0; i < k_language_count; ++i) g_language_choice_names[i] = wxstring_from_utf8(g_native_language_names[i]);
}

Tf_choose_language_window::Tf_choose_language_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Language", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    language_choice = new wxRadioBox(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, k_language_count,
                                     g_language_choice_names.data(), 3, wxRA_SPECIFY_COLS);
    language_choice->SetSelection(k_english_language_index);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(language_choice, 0, wxEXPAND, 0);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
}

void Tf_choose_language_window::select_language(int index)
{
    language_choice->SetSelection(index >= 0 && index < k_language_count ? index : k_english_language_index);
}

wxString Tf_choose_language_window::selected_name() const
{
    return language_choice->GetString(language_choice->GetSelection());
}
