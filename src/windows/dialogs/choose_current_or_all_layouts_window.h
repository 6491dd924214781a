#pragma once

// Whether a sheet export saves the shown sheet's image or every sheet's. OK ends it with 5100,
// Cancel with 5101; the caller reads current_selected() after OK.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxRadioButton;

class Tf_choose_current_or_all_layouts_window : public wxDialog {
public:
    explicit Tf_choose_current_or_all_layouts_window(wxWindow* parent);

    wxRadioButton* current_image = nullptr;
    wxRadioButton* all_images = nullptr;

    // "Save all images" selected, caption and labels from the text table, centred on the parent.
    void prepare_to_show();
    bool current_selected() const;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_choose_current_or_all_layouts_window> g_choose_current_or_all_layouts_window;
