#pragma once

// The "Print" dialog of the sheet printout: the radio box "Direction" ("As it is", "Rotated",
// "Automatic"), OK (5100) and Cancel (5101). Texts follow the language in force each time it shows.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxRadioBox;

class Tf_print_direction_selector_window : public wxDialog {
public:
    explicit Tf_print_direction_selector_window(wxWindow* parent);

    void set_texts();
    void on_show(wxShowEvent& event);
    // 0 as it is, 1 rotated, 2 automatic.
    int direction() const;

    wxRadioBox* direction_box = nullptr;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_print_direction_selector_window> g_print_direction_selector_window;
