#pragma once

// The about box: the product, its version and its maker with the web address, e-mail address and
// location. F1 while it is open shows the versions of the project code, the settings and the three
// cutting engines. The main window makes it once and shows it modally; OK and the close box end it.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxButton;
class wxStaticText;

class Tf_about_window : public wxDialog {
public:
    explicit Tf_about_window(wxWindow* parent);

    void set_texts();
    // Showing: centred on the parent, texts of the language in force, the program's version.
    void on_show(wxShowEvent& event);
    // F1 shows the version box; every key then goes on to the dialog's own handling.
    void on_char_hook(wxKeyEvent& event);
    // Opens the maker's web address in the browser; the box stays open.
    void on_web_address_clicked(wxCommandEvent& event);

    wxStaticText* product_text = nullptr;
    wxStaticText* version_text = nullptr;
    wxStaticText* manufacturer_caption = nullptr;
    wxStaticText* maker_text = nullptr;
    wxButton* web_address_button = nullptr;
    wxStaticText* email_text = nullptr;
    wxStaticText* made_in_caption = nullptr;
    wxStaticText* location_text = nullptr;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_about_window> g_about_window;
