#pragma once

// The project's description: its comment alone, edited in a text box with OK and Cancel.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class Tf_project_about_window : public wxDialog {
public:
    explicit Tf_project_about_window(wxWindow* parent);

    void set_texts();
    // Showing: the title of the language in force, centred on the parent.
    void on_show(wxShowEvent& event);

    void set_comment(const std::wstring& comment);
    // The box's text without its trailing white space.
    std::wstring comment() const;

    wxTextCtrl* comment_text = nullptr;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_project_about_window> g_project_about_window;
