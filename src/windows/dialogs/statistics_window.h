#pragma once

// The statistics of the solution: a "Linear" page when there are bar results and a "Rectangular"
// page when there are sheet results, each a column of tables (utilized parts and stock, disposed
// and reused waste, the materials, the other statistics; the sheet page also the summary, a row
// per sheet layout). Each showing builds the pages from the project anew, sizes their columns from
// the column layouts and gives the grids the table font. Save writes the statistics of the shown
// page as a CSV file of the sections chosen in the statistics options dialog; the cut options
// change how the summary shows the cuts.

#include "export/statistics_export.h"
#include "windows/kept_dialog.h"
#include "windows/lazy_file_dialog.h"

#include <wx/dialog.h>

#include <memory>
#include <vector>

class wxButton;
class wxGrid;
class wxNotebook;

class Tf_statistics_window : public wxDialog {
public:
    explicit Tf_statistics_window(wxWindow* parent);

    void set_texts();
    void on_show(wxShowEvent& event);
    // The pages again from the project's results.
    void rebuild_pages();
    void on_save_csv_clicked(wxCommandEvent& event);
    void on_cut_options_clicked(wxCommandEvent& event);
    // Whether the page shown holds the sheet results.
    bool sheet_page_shown() const;

    // One table and the grid that shows it.
    struct t_shown_table {
        t_statistics_table table;
        wxGrid* grid = nullptr;
    };
    struct t_page {
        bool sheets = false;
        std::vector<t_shown_table> tables;
    };

    wxNotebook* notebook = nullptr;
    wxButton* save_button = nullptr;
    wxButton* cut_options_button = nullptr;
    wxButton* ok_button = nullptr;
    // In the notebook's order. The grids' cells read their tables, so neither moves once made.
    std::vector<std::unique_ptr<t_page>> pages;
    t_lazy_file_dialog csv_dialog;

private:
    void add_page(bool sheets);
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_statistics_window> g_statistics_window;

// The current widths of the grids' columns into their column layouts.
void statistics_window_store_column_widths(Tf_statistics_window& window);
