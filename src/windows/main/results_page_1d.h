#pragma once

// The bar results page: a side panel of show options above a virtual grid of the bar layouts, a row
// per layout, the cells asked of the bar list as the grid draws them. It builds its page into the
// results notebook (which adds it while there are bars), sets its own texts and checks, keeps its
// grid's widths, and holds the commands that act on the bars: the table export and the export of
// the bars one by one.

#include "windows/lazy_file_dialog.h"

#include <wx/string.h>

#include <filesystem>
#include <memory>

class Tf_main_window;
class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxGrid;
class wxMenu;
class wxPanel;
class wxWindow;
class t_results_provider_1d;
struct t_bar_result;
struct t_column_layout_results_1d;

enum class t_file_format { none, csv, xlsx };

class t_bar_results_page {
public:
    explicit t_bar_results_page(Tf_main_window& frame);
    ~t_bar_results_page();
    t_bar_results_page(const t_bar_results_page&) = delete;
    t_bar_results_page& operator=(const t_bar_results_page&) = delete;

    // Once, with the frame: the page in the notebook, hidden, its side panel above its grid.
    void build(wxWindow* notebook);
    // Every text again from the text table, and the grid drawn again.
    void refresh_texts();
    // The show options' checks from the settings, and the Columns items from the column layout; no
    // handler runs.
    void apply_display_options();
    void check_column_items();
    // The grid's stored column widths; and the widths the user left, into the column layout.
    void apply_column_widths();
    void capture_column_widths();
    // The menus go (the frame closing).
    void release();

    // Rows for the bar layouts and columns up to the last visible one, told to the grid exactly;
    // false when the grid had them already.
    bool sync_results_grid_1d_size();
    // After a show option or a column changed, with bar results shown: size, widths and cells again.
    void refresh_results_grid_1d();
    // The bar at the current row of the grid, or the first bar when no row is current; null when
    // there are no bars.
    const t_bar_result* current_bar() const;
    // The bar results table (a row per bar layout) and the bars one by one, as CSV or XLSX: the
    // export options, the file, then "Cannot save the file" when it could not be written.
    void export_results_grid_1d();
    void export_results_1d();

    wxPanel* results_1d_page = nullptr;
    wxPanel* results_1d_side_panel = nullptr;
    wxCheckBox* results_1d_label_check = nullptr;
    wxCheckBox* results_1d_group_check = nullptr;
    wxButton* results_1d_columns_button = nullptr;
    wxButton* results_1d_additional_button = nullptr;
    std::unique_ptr<wxMenu> results_1d_additional_menu;
    std::unique_ptr<wxMenu> results_1d_columns_menu;
    wxGrid* results_grid_1d = nullptr;

private:
    void build_results_1d_options_panel(wxWindow* panel);
    void create_results_grid_1d();
    void on_results_1d_label_toggled(wxCommandEvent& event);
    void on_results_1d_group_toggled(wxCommandEvent& event);
    void on_results_1d_customer_toggled(wxCommandEvent& event);
    void on_results_1d_column_toggled(wxCommandEvent& event);
    // The file of an export from the dialog proposing the name ("" proposes none), with the format
    // its extension (or else the type chosen) names; none when the user cancelled.
    t_file_format choose_export_file(t_lazy_file_dialog& dialog, const wxString& proposed_name,
                                     std::filesystem::path& path);

    t_results_provider_1d* results_provider_1d = nullptr;  // owned by results_grid_1d
    Tf_main_window& frame_;
};

// Gives the bar results grid the stored widths of its columns.
void apply_results_grid_1d_column_widths(wxGrid& grid, const t_column_layout_results_1d& columns);
