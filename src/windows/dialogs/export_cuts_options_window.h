#pragma once

// How cut coordinates are written as text: the X and Y prefixes, the separator, the prefixes and
// suffixes of the start and end coordinates, and whether a cut's end stands on the line of its
// start. The tabular view asks it before it saves the cut text and the statistics window before it
// shows its cut options; whichever comes first makes the one dialog, its own window the parent.

#include "files/export_cuts_settings.h"
#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class Tf_export_cuts_options_window : public wxDialog {
public:
    explicit Tf_export_cuts_options_window(wxWindow* parent);

    // Fills the fields from the record; the end fields are enabled only when start and end stand
    // on separate lines.
    void export_cuts_settings_to_window(const t_export_cuts_settings& settings);
    // The seven texts (disabled fields too) and the same-line flag into the record; its other
    // fields stay.
    void export_cuts_settings_from_window(t_export_cuts_settings& settings) const;

    void on_same_line_toggled(wxCommandEvent& event);
    // Shown: the caption in the language in force, the focus on the X prefix, centred on the parent.
    void on_show(wxShowEvent& event);

    wxStaticText* separator_label = nullptr;
    wxStaticText* x_prefix_label = nullptr;
    wxStaticText* y_prefix_label = nullptr;
    wxTextCtrl* separator_text = nullptr;
    wxTextCtrl* x_prefix_text = nullptr;
    wxTextCtrl* y_prefix_text = nullptr;
    wxStaticText* start_prefix_label = nullptr;
    wxStaticText* start_suffix_label = nullptr;
    wxTextCtrl* start_prefix_text = nullptr;
    wxTextCtrl* start_suffix_text = nullptr;
    wxCheckBox* same_line_check = nullptr;
    wxStaticText* end_prefix_label = nullptr;
    wxStaticText* end_suffix_label = nullptr;
    wxTextCtrl* end_prefix_text = nullptr;
    wxTextCtrl* end_suffix_text = nullptr;

private:
    void enable_end_fields();
};

// The one dialog, made by the first question.
extern t_kept_dialog<Tf_export_cuts_options_window> g_export_cuts_options_window;

// The question: the dialog (made on first use with parent), filled from settings and shown
// modally; true on OK, with the choice in settings, which any other ending leaves untouched.
bool ask_export_cuts_settings(wxWindow* parent, t_export_cuts_settings& settings);
