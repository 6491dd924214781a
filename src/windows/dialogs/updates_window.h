#pragma once

// The updates dialog of the update check: the running version, the published one in red, and
// Download, which opens the product's download page in the browser. The main window makes it once,
// puts the versions in and shows it modally; the close box ends it.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxButton;
class wxStaticText;

class Tf_updates_window : public wxDialog {
public:
    explicit Tf_updates_window(wxWindow* parent);

    void set_texts();
    // The two lines as given, shown as they read (an '&' is no mnemonic). The dialog keeps the width
    // its padded placeholders gave it, and grows only when a line would not fit.
    void set_versions(const wxString& current, const wxString& published);
    // Showing: the texts of the language in force, centred on the parent.
    void on_show(wxShowEvent& event);
    // Opens the built-in download page, never an address from the server; the dialog stays open.
    void on_download_clicked(wxCommandEvent& event);

    wxStaticText* current_version_text = nullptr;
    wxStaticText* new_version_text = nullptr;
    wxButton* download_button = nullptr;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_updates_window> g_updates_window;
