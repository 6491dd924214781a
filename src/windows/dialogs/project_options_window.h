#pragma once

// The import/export options of a project: which sections of the file to read or write, and the
// project's comment, editable for an export and shown for an import. A checked Results takes the
// offered parts, stock and technical parameters with it (apply_results_rule).

#include "windows/kept_dialog.h"
#include "files/project_transfer.h"

#include <wx/dialog.h>

#include <array>
#include <string>

class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class Tf_project_import_export_options_window : public wxDialog {
public:
    explicit Tf_project_import_export_options_window(wxWindow* parent);

    void set_texts();
    // Showing: texts of the language in force, centred on the parent.
    void on_show(wxShowEvent& event);
    void on_results_toggled(wxCommandEvent& event);

    // Each box enabled and checked when its section is offered, the comment box editable when the
    // choice says so, then the Results rule. The caller sets the comment box's text.
    void project_sections_choice_to_window(const t_project_sections_choice& choice);
    // The take flags from the four boxes; returns the comment without its trailing white space.
    std::wstring project_sections_choice_from_window(t_project_sections_choice& choice) const;
    void apply_results_rule();

    wxCheckBox* parts_check = nullptr;
    wxCheckBox* stock_check = nullptr;
    wxCheckBox* technical_check = nullptr;
    wxCheckBox* results_check = nullptr;
    wxStaticText* comment_caption = nullptr;
    wxTextCtrl* comment_text = nullptr;

private:
    std::array<wxCheckBox*, 3> section_checks() const { return {parts_check, stock_check, technical_check}; }

    // The offers of the last filling: parts, stock, technical parameters.
    std::array<bool, 3> offered_{};
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_project_import_export_options_window> g_project_options_window;
