#pragma once

// The language chooser: the 37 interface languages, each under its own name, in 3 columns. OK ends
// it with 5100, Cancel and the close box with 5101. The caller sets the selection and centres it.

#include "texts/languages.h"
#include "windows/kept_dialog.h"

#include <wx/dialog.h>

#include <array>

class wxRadioBox;

// The chooser's items, index for index the native names of the language list; empty until filled.
extern std::array<wxString, k_language_count> g_language_choice_names;

void fill_language_choice_names();

class Tf_choose_language_window : public wxDialog {
public:
    // parent may be null (the first run).
    explicit Tf_choose_language_window(wxWindow* parent);

    wxRadioBox* language_choice = nullptr;

    void select_language(int index);
    // The selected entry's text, as listed.
    wxString selected_name() const;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_choose_language_window> g_choose_language_window;
