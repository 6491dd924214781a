#pragma once

// The options asked before a CSV or XLSX export: "Header", the list separator and the decimal
// separator, with OK and Cancel. The bar and sheet results exports use one dialog, the table
// exports (parts, stock, the tabular view of a solution) the other; both behave alike and keep the
// user's last choice for the run. Picking one separator moves the other off ',' when both would be
// a comma; the choice made last wins.

#include "export/csv_export_options.h"
#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxRadioBox;

class Tf_csv_options_window : public wxDialog {
public:
    // The button row with a border of button_border pixels.
    Tf_csv_options_window(wxWindow* parent, int button_border);

    void set_texts();
    // Showing: texts of the language in force, the decimal point of the locale in force, centred.
    void on_show(wxShowEvent& event);
    void on_list_separator_chosen(wxCommandEvent& event);
    void on_decimal_separator_chosen(wxCommandEvent& event);

    t_csv_options_choice choice() const;

    wxCheckBox* header_check = nullptr;
    wxRadioBox* list_separator_box = nullptr;
    wxRadioBox* decimal_separator_box = nullptr;
};

class Tf_export_1d_results_csv_options_window : public Tf_csv_options_window {
public:
    explicit Tf_export_1d_results_csv_options_window(wxWindow* parent);
};

class Tf_export_table_csv_options_window : public Tf_csv_options_window {
public:
    explicit Tf_export_table_csv_options_window(wxWindow* parent);
};

// The one dialog of each kind, made on first use.
extern t_kept_dialog<Tf_export_1d_results_csv_options_window> g_export_1d_results_csv_options_window;
extern t_kept_dialog<Tf_export_table_csv_options_window> g_export_table_csv_options_window;

// The dialog's choice, with the decimal point of the locale in force; the defaults when the dialog
// was never made.
t_export_1d_results_csv_options results_1d_csv_options_from_window();
t_export_table_csv_options table_csv_options_from_window();

// An export's question: the dialog (made on first use with parent, the main window for the
// results one), "Header" checked, shown modally. True on OK, with the choice in options.
bool ask_results_1d_csv_options(wxWindow* parent, t_export_1d_results_csv_options& options);
bool ask_table_csv_options(wxWindow* parent, t_export_table_csv_options& options);
