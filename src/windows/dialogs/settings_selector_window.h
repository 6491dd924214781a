#pragma once

// The settings selector: which kind of setting to edit. Its buttons end it with the command's code
// (k_settings_technical to k_settings_language, control_ids.h); Escape and Ctrl+W end it with
// k_selector_no_choice and the close box with k_dialog_cancel, which run nothing.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxButton;

class Tf_settings_selector_window : public wxDialog {
public:
    explicit Tf_settings_selector_window(wxWindow* parent);

    void set_texts();
    // Showing: texts of the language in force, centred on the parent.
    void on_show(wxShowEvent& event);
    void on_char_hook(wxKeyEvent& event);

    wxButton* technical_button = nullptr;
    wxButton* interface_button = nullptr;
    wxButton* language_button = nullptr;
    wxButton* defaults_button = nullptr;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_settings_selector_window> g_settings_selector_window;
