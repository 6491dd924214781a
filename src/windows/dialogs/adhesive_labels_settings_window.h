#pragma once

// The label settings dialog ("Adhesive labels"): the font, labels per row and column, the number of
// labels the command is about to print, the page margins and the label margin in percent, what each
// label shows, and the custom message. "Print" checks the fields (rows and columns 1 to 100,
// margins numbers not below 0, each opposite pair of page margins and twice the label margin below
// 100) and ends the dialog with k_print_labels; a refused field shows why and takes the focus.

#include "files/adhesive_labels_settings.h"
#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

// The code the dialog's "Print" button ends it with.
inline constexpr int k_print_labels = 10001;

class Tf_adhesive_labels_parts_settings_window : public wxDialog {
public:
    explicit Tf_adhesive_labels_parts_settings_window(wxWindow* parent);

    void set_texts();
    void on_show(wxShowEvent& event);
    void on_font_clicked(wxCommandEvent& event);
    void on_print_clicked(wxCommandEvent& event);
    // Reads every field into settings as the Print check does; false, with the reason shown and the
    // field focused, at the first field that cannot be printed.
    bool read_fields(t_adhesive_labels_settings& settings);
    void show_font();

    t_font_record font;  // the font chosen, until the dialog is read back
    wxButton* font_button = nullptr;
    wxStaticText* font_text = nullptr;
    wxTextCtrl* rows_text = nullptr;
    wxTextCtrl* columns_text = nullptr;
    wxTextCtrl* labels_count_text = nullptr;  // read only
    wxTextCtrl* top_margin_text = nullptr;
    wxTextCtrl* left_margin_text = nullptr;
    wxTextCtrl* right_margin_text = nullptr;
    wxTextCtrl* bottom_margin_text = nullptr;
    wxTextCtrl* label_margin_text = nullptr;
    wxCheckBox* show_label_check = nullptr;
    wxCheckBox* show_custom_text_check = nullptr;
    wxCheckBox* show_date_check = nullptr;
    wxCheckBox* show_size_check = nullptr;
    wxCheckBox* show_material_check = nullptr;
    wxCheckBox* show_customer_check = nullptr;
    wxTextCtrl* custom_text = nullptr;
    wxButton* print_button = nullptr;
    wxButton* cancel_button = nullptr;
    // Captions set again with the texts.
    wxStaticText* rows_caption = nullptr;
    wxStaticText* columns_caption = nullptr;
    wxStaticText* labels_count_caption = nullptr;
    wxStaticText* paper_caption = nullptr;
    wxStaticText* top_caption = nullptr;
    wxStaticText* left_caption = nullptr;
    wxStaticText* right_caption = nullptr;
    wxStaticText* bottom_caption = nullptr;
    wxStaticText* label_margin_caption = nullptr;
    wxStaticText* custom_caption = nullptr;
};

// The one dialog, made on first use by a label command.
extern t_kept_dialog<Tf_adhesive_labels_parts_settings_window> g_adhesive_labels_settings_window;

// The dialog from the record: every edited field, and the sum of the three label counts.
void adhesive_labels_settings_to_window(const t_adhesive_labels_settings& settings);
// The dialog's fields back into the record (not the label counts) and print_all_parts set to 1;
// fields that do not read as numbers leave their value. The Print check runs before this.
void adhesive_labels_settings_from_window(t_adhesive_labels_settings& settings);

// A label command's question: the dialog (made on first use with parent) filled from the program's
// label settings and shown; on "Print" the settings are read back and true returned, on anything
// else they stay as they were.
bool ask_adhesive_labels_settings(wxWindow* parent);
