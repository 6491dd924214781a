#pragma once

// The direction of a sort of the parts table: Ascending ends the dialog with k_sort_ascending,
// Descending with k_sort_descending (control_ids.h); Escape, Ctrl+W and the close box end it with
// k_dialog_cancel, and nothing is sorted. The line above the buttons names the column.

#include "model/part_sorting.h"
#include "windows/kept_dialog.h"

#include <wx/dialog.h>

#include <optional>

class wxButton;
class wxStaticText;

class Tf_sort_options_window : public wxDialog {
public:
    explicit Tf_sort_options_window(wxWindow* parent);

    void set_texts();
    // Showing: texts of the language in force, centred on the parent.
    void on_show(wxShowEvent& event);
    void on_char_hook(wxKeyEvent& event);
    // The caption of the column to sort, shown above the buttons; the dialog is laid out again.
    void set_column_caption(const wxString& caption);

    wxButton* ascending_button = nullptr;
    wxButton* descending_button = nullptr;
    // 22 blanks until the first caption, which hold the dialog's width.
    wxStaticText* column_text = nullptr;
};

// The direction the dialog's answer names; none for k_dialog_cancel.
std::optional<t_sort_direction> sort_direction_of(int answer);

// The one Sort dialog, made on first use by the parts Sort command.
extern t_kept_dialog<Tf_sort_options_window> g_sort_options_window;
