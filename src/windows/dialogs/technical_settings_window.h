#pragma once

// The technical settings of the project on three pages: "Rectangular" (the sheet engine's lengths,
// waste rule and strategy), "Linear" (the bar engine's lengths, precision, pieces per bar and what
// to minimise) and "Others" (the sheet engine's level, the price basis, the finest fraction). The
// caller loads the pages, shows the dialog and, only after 5100, stores them: Ok ends it once every
// field passes its check, Cancel and the close box end it with 5101. The sheet fields no control
// shows travel in a working copy of the whole sheet block, which the multi-stage dialog edits and
// Restore resets; the project changes only through the caller's stores.

#include "project/technical_parameters.h"
#include "windows/kept_dialog.h"

#include <wx/dialog.h>

#include <cstdint>

class wxButton;
class wxChoice;
class wxNotebook;
class wxPanel;
class wxRadioBox;
class wxRadioButton;
class wxSlider;
class wxSpinCtrl;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

class Tf_technical_settings_window : public wxDialog {
public:
    explicit Tf_technical_settings_window(wxWindow* parent);

    // Loading shows the values; a choice a control cannot show leaves that control as it was, a
    // sheet strategy other than 1 or 2 shows "From edge to edge", a level or a fraction index out
    // of range shows at the nearer end. The Rectangular page makes the block the working block.
    void load_linear_page(const t_technical_parameters& parameters);
    void load_rectangular_page(const t_rectangular_parameters& block);
    void load_others_page(const t_technical_parameters& parameters);
    // After 5100, whose checks have passed. The linear page writes its five fields, and the pieces
    // per bar and what to minimise only where the controls were changed from what they were loaded
    // with, so values they cannot show survive. The sheet block becomes the working block with the
    // page's entries.
    void store_linear_page(t_technical_parameters& parameters) const;
    void store_rectangular_page(t_rectangular_parameters& block) const;
    int selected_fraction_index() const;
    int selected_price_basis() const;

    // Each check takes the fields in order: an empty length becomes "0", an empty precision
    // "0.001"; the first refused field has shown its message and has the focus, and stops it.
    bool check_linear_page();
    bool check_rectangular_page();

    void refresh_texts();
    void on_show(wxShowEvent& event);
    void on_ok_clicked(wxCommandEvent& event);
    // After a Yes, the pages show a default set of parameters; nothing is written.
    void on_restore_clicked(wxCommandEvent& event);
    void on_optimization_type_clicked(wxCommandEvent& event);
    // The multi-stage dialog on the working block, with the fraction selected now.
    void on_additional_clicked(wxCommandEvent& event);

    t_rectangular_parameters working_sheet_block;

    wxNotebook* notebook = nullptr;
    wxPanel* rectangular_page = nullptr;
    wxPanel* linear_page = nullptr;
    wxPanel* others_page = nullptr;

    // Rectangular.
    wxStaticText* sheet_cut_thickness_label = nullptr;
    wxTextCtrl* sheet_cut_thickness_text = nullptr;
    wxStaticText* minimal_break_size_label = nullptr;
    wxTextCtrl* minimal_break_size_text = nullptr;
    wxStaticText* maximal_cut_length_label = nullptr;
    wxTextCtrl* maximal_cut_length_text = nullptr;
    wxStaticText* sheet_minimal_useful_size_label = nullptr;
    wxTextCtrl* sheet_minimal_useful_size_text = nullptr;
    wxRadioBox* waste_type_box = nullptr;
    wxStaticBox* optimization_type_box = nullptr;
    wxRadioButton* edge_to_edge_radio = nullptr;
    wxRadioButton* follow_contour_radio = nullptr;
    wxRadioButton* multiple_stages_radio = nullptr;
    wxButton* additional_button = nullptr;

    // Linear.
    wxStaticText* bar_cut_thickness_label = nullptr;
    wxTextCtrl* bar_cut_thickness_text = nullptr;
    wxStaticText* bar_minimal_useful_size_label = nullptr;
    wxTextCtrl* bar_minimal_useful_size_text = nullptr;
    wxStaticText* precision_label = nullptr;
    wxTextCtrl* precision_text = nullptr;
    wxStaticBox* waste_range_box = nullptr;
    wxStaticText* waste_at_least_label = nullptr;
    wxTextCtrl* waste_at_least_text = nullptr;
    wxStaticText* waste_at_most_label = nullptr;
    wxTextCtrl* waste_at_most_text = nullptr;
    wxStaticText* max_pieces_label = nullptr;
    wxSpinCtrl* max_pieces_spin = nullptr;
    wxRadioBox* minimize_box = nullptr;

    // Others.
    wxStaticBox* level_box = nullptr;
    wxSlider* level_slider = nullptr;
    wxRadioBox* price_box = nullptr;
    wxStaticText* fraction_label = nullptr;
    wxChoice* fraction_choice = nullptr;

    wxButton* ok_button = nullptr;
    wxButton* restore_button = nullptr;
    wxButton* cancel_button = nullptr;

private:
    void create_controls();
    wxPanel* build_rectangular_page();
    wxPanel* build_linear_page();
    wxPanel* build_others_page();
    void build_buttons(wxSizer& sizer);
    void enable_additional();
    // The finest fraction allowed now, as the exponent k of 1/2^k.
    int fraction_power() const;

    // What the two linear controls that cannot show every value were loaded with.
    std::int32_t loaded_max_pieces_per_bar = 0;
    std::int32_t loaded_optimization_type = 0;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_technical_settings_window> g_technical_settings_window;
