#pragma once

// The project selector: which project command to run. Its buttons end it with the command's code
// (k_project_import to k_project_about, control_ids.h); Escape and Ctrl+W end it with
// k_selector_no_choice and the close box with k_dialog_cancel, which run nothing.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxButton;

class Tf_project_selector_window : public wxDialog {
public:
    explicit Tf_project_selector_window(wxWindow* parent);

    void set_texts();
    // Showing: texts of the language in force, centred on the parent.
    void on_show(wxShowEvent& event);
    void on_char_hook(wxKeyEvent& event);

    wxButton* import_button = nullptr;
    wxButton* export_button = nullptr;
    wxButton* export_everything_button = nullptr;
    wxButton* about_button = nullptr;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_project_selector_window> g_project_selector_window;
