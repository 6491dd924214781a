#pragma once

// The settings of the sheet engine's multiple-stage strategy: the direction of the first cut, the
// number of stages, three rules for the strips and the tolerance for height. The technical settings
// dialog opens it on its working copy of the sheet block; nothing reaches the project unless that
// dialog ends with Ok. OK ends it with 5100 once the tolerance passes its check; Cancel and the close
// box end it with 5101.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxRadioBox;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;
struct t_rectangular_parameters;

class Tf_technical_settings_multi_stage_window : public wxDialog {
public:
    explicit Tf_technical_settings_multi_stage_window(wxWindow* parent);

    // The six multi-stage fields into the controls, and back after 5100. A direction other than 0
    // or 1 leaves the radio box on the choice it had; the stages show within 2 to 10.
    void load(const t_rectangular_parameters& block);
    void store(t_rectangular_parameters& block) const;

    void refresh_texts();
    void on_show(wxShowEvent& event);
    // The tolerance must be a length of at least 0 whose fraction is a multiple of the finest
    // fraction that fraction_index names; an empty text is no number.
    void on_ok_clicked(wxCommandEvent& event);

    // The fraction list's index in the opener when it opened this dialog: 0 is 1/2, 4 is 1/32.
    int fraction_index = 4;

    wxRadioBox* direction_box = nullptr;
    wxStaticText* stages_label = nullptr;
    wxSpinCtrl* stages_spin = nullptr;
    wxCheckBox* strips_first_check = nullptr;
    wxCheckBox* single_piece_strips_check = nullptr;
    wxCheckBox* same_height_check = nullptr;
    wxStaticText* tolerance_label = nullptr;
    wxTextCtrl* tolerance_text = nullptr;

private:
    void create_controls();
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_technical_settings_multi_stage_window> g_technical_settings_multi_stage_window;
