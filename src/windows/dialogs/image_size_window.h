#pragma once

// The height of the sheet images an export writes. The caller fills the field before showing it and
// reads it after OK (5100), which only ends the dialog for a whole number from 240 to 4096; an empty
// field becomes 720. A refused number is shown in a message box and the field keeps the focus.
// Cancel ends it with 5101.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class Tf_image_size_window : public wxDialog {
public:
    explicit Tf_image_size_window(wxWindow* parent);

    wxStaticText* height_label = nullptr;
    wxTextCtrl* height_field = nullptr;

    // Caption and label from the text table, centred on the parent.
    void prepare_to_show();
    void on_ok(wxCommandEvent& event);
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_image_size_window> g_image_size_window;
