#pragma once

// The import dialog: a delimited text file becomes rows of the parts or the stock table. The file
// is previewed with the chosen list separator, one row per line with a tick box, and a click on a
// column header offers the table's fields for that column. OK checks the ticked cells and ends the
// dialog with 5100 only when every one is acceptable; Cancel ends it with 5101. The import session
// (src/import/) holds the cells, the assignment and the ticks; this only shows them.
//
// One dialog serves every import of a run, so its separator choices last until the program ends.

#include "import/import_session.h"
#include "windows/kept_dialog.h"

#include <wx/dialog.h>
#include <wx/listctrl.h>

#include <filesystem>
#include <memory>

class wxListEvent;
class wxMenu;
class wxRadioBox;
class wxStaticText;

// The preview: a virtual report list with a tick box per row; column 0 numbers the rows from 1,
// column c + 1 shows file column c under the caption of its field. Unticked rows are greyed.
class t_list_view_data_with_checkboxes : public wxListCtrl {
public:
    t_list_view_data_with_checkboxes(wxWindow* parent, t_import_session& session);
    ~t_list_view_data_with_checkboxes() override;

    // The columns and rows again from the session.
    void reload();

protected:
    wxItemAttr* OnGetItemAttr(long item) const override;
    wxString OnGetItemText(long item, long column) const override;
    bool OnGetItemIsChecked(long item) const override;

private:
    void on_item_check_toggled(wxListEvent& event);
    // The width the column needs for its caption and the texts of its first rows.
    int fitted_width(long column, const wxString& caption) const;

    t_import_session& session_;
    mutable wxItemAttr ticked_attr_;
    mutable wxItemAttr unticked_attr_;
};

class Tf_import_data_window : public wxDialog {
public:
    explicit Tf_import_data_window(wxWindow* parent);

    // Before each showing: the table's template (kept by the caller) and its stored assignment,
    // and a new column menu offering the template's fields.
    void prepare_import_data_window(const t_import_template& import_template,
                                    const t_import_column_order& stored_order);
    // Reads the file with the separator chosen and shows it. False, after a box captioned "Error"
    // that names the file, when it cannot be read.
    bool load_preview();

    void refresh_texts();
    void on_show(wxShowEvent& event);
    void on_separator_changed(wxCommandEvent& event);
    void on_column_header_click(wxListEvent& event);
    void on_column_menu(wxCommandEvent& event);
    void on_ok(wxCommandEvent& event);
    // The check of the ticked cells; a refusal is shown, its row selected and scrolled into view. An
    // import without a ticked row is refused with "The data are empty!".
    bool validate();

    // After 5100: what the table's fill takes.
    const t_import_session& session() const { return session_; }
    // Once the table is filled: the file's cells go (the next showing reads the file again).
    void release_file();
    // The decimal separator the rows are read with: the decimal point of the user's locale when
    // "System setting" is chosen, else '.'.
    char decimal_separator() const;

    wxRadioBox* list_separator_box = nullptr;
    wxRadioBox* decimal_separator_box = nullptr;
    wxStaticText* preview_label = nullptr;
    t_list_view_data_with_checkboxes* list = nullptr;
    std::unique_ptr<wxMenu> column_menu;
    int clicked_column = -1;  // the list column whose header was clicked last
    char list_separator = ';';  // the separator of the last preview
    std::filesystem::path file_path;  // set by the command before each showing

private:
    t_import_session session_;
};

// The one import dialog, made by the first import with the main window as parent.
extern t_kept_dialog<Tf_import_data_window> g_import_data_window;

// The first byte of the user's decimal point when it is one byte, else '.'.
char import_decimal_point();
