#pragma once

// The main frame: a row of large buttons at the top, and below it the data side (parts and stock
// tables) and the results side, left and right of a splitter, or as the two pages of a notebook
// when "Two panels" is on. The frame only composes: each panel and each group of commands lives in a
// file of its own, named in the comments below. No event table: every handler is bound at run time.
// The dialogs its commands show are kept beside their classes (windows/kept_dialog.h), made with
// the frame as their parent the first time.

#include "windows/lazy_file_dialog.h"

#include <wx/frame.h>
#include <wx/string.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxBookCtrlEvent;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxGrid;
class wxImageList;
class wxNotebook;
class wxPanel;
class wxSplitterWindow;
template <class t_layout>
class t_table_side;
struct t_column_layout_parts;
struct t_column_layout_stock;
using t_parts_side = t_table_side<t_column_layout_parts>;
using t_stock_side = t_table_side<t_column_layout_stock>;
class t_run;
class t_bar_results_page;
class t_about_and_updates;
class t_parts_commands;
class t_project_commands;
class t_settings_commands;
class t_results_side;
struct t_export_1d_results_csv_options;
struct t_export_table_csv_options;
struct t_import_column_order;
struct t_import_template;

enum class t_sort_direction;

class Tf_main_window : public wxFrame {
public:
    Tf_main_window();
    ~Tf_main_window() override;

    // Construction and the frame's own handlers (main_window.cpp).
    void build_layout();
    void on_size(wxSizeEvent& event);
    void on_two_panel_page_changed(wxBookCtrlEvent& event);
    // Data and results side by side on the splitter, or as two pages when "Two panels" is on.
    void apply_two_panels();

    // The top toolbar (top_toolbar.cpp): Start binds to the run, Settings, Project, About and
    // Updates to their commands (settings_commands.h, project_commands.h, about_and_updates.h).
    void build_top_toolbar(wxWindow* toolbar_window);
    void on_exit_clicked(wxCommandEvent& event);
    void on_two_panels_clicked(wxCommandEvent& event);

    // The data side (data_panel.cpp): the PIECES panel above the STOCK panel on data_splitter, each
    // one t_table_side built from its design (table_side.h, table_designs.cpp).
    void build_data_panel();
    // The data side's least width: its captions and toolbar rows at their best sizes.
    void fit_data_side_to_toolbars();
    // Row text colors of the parts grid: grey for disabled parts, which also takes away red marks;
    // red for the parts of which the current solution left pieces unplaced (data_grids.cpp).
    void grey_disabled_parts();
    void mark_unplaced_parts();

    // What the table commands share (data_panel.cpp). The import dialog over the chosen file, with
    // the table's template and stored column assignment; true when the user confirmed, and the
    // confirmed assignment is then stored. A file that cannot be read ends it with a box.
    bool run_import_dialog(const wxString& path, const t_import_template& import_template,
                           t_import_column_order& stored_order);
    // The table CSV options, then the file chosen in dialog; the path with ".csv" added where it had
    // none, or "" when cancelled.
    wxString choose_table_export_path(t_lazy_file_dialog& dialog, const char* name,
                                      t_export_table_csv_options& options);
    // Whether the project holds any result (sheets, bars or free-shape sheets).
    static bool has_results();
    // The fraction exponent of the cell checks: the precision setting + 1.
    int fraction_exponent() const;

    // Showing and closing the frame (show_and_close.cpp).
    void on_show(wxShowEvent& event);
    void on_close(wxCloseEvent& event);
    // Every text of the frame again from the text table: at the first show and after a change of
    // language (frame_texts.cpp).
    void refresh_texts();
    void refresh_top_toolbar_texts();

    // Controls and settings in step (control_states.cpp). The two apply operations set states
    // only: no handler of the controls runs.
    void apply_display_options();
    void apply_interface_layout();
    // The column widths the user left and the two sash positions, into the interface layout.
    void capture_column_widths();

    // What passes between the panels (main_window.cpp): a forgotten solution reaches the parts and
    // the results side.
    void discard_results();
    // The one place that resets every pointer into the project's result lists (the shown sheet,
    // the dragged piece, ...): called wherever the lists are emptied, regrouped or replaced.
    void forget_result_pointers();

    // The option dialogs that the table and results commands show, with the layout canvas's
    // handlers paused (option_dialogs.cpp). The Sort dialog names the column and gives the
    // direction chosen, none when cancelled; the export options are true on OK.
    std::optional<t_sort_direction> choose_sort_direction(const wxString& column_caption);
    bool ask_results_export_options(t_export_1d_results_csv_options& options);
    bool ask_table_export_options(t_export_table_csv_options& options);

    // Made here.
    wxSplitterWindow* main_splitter = nullptr;
    wxPanel* data_panel = nullptr;
    wxNotebook* two_panel_notebook = nullptr;  // hidden unless "Two panels" is on
    wxImageList* page_images = nullptr;        // owned by two_panel_notebook
    std::unique_ptr<t_run> run;                // Start, the progress box, Accept (run.h)
    std::unique_ptr<t_bar_results_page> bar_page;  // the Linear results page (results_page_1d.h)
    std::unique_ptr<t_parts_commands> parts_commands;  // the parts' own commands (parts/parts_commands.h)
    std::unique_ptr<t_settings_commands> settings_commands;  // the Settings button's (settings_commands.h)
    std::unique_ptr<t_project_commands> project_commands;    // the Project button's (project_commands.h)
    std::unique_ptr<t_about_and_updates> about_and_updates;  // About and Updates (about_and_updates.h)
    // Built on first use, with the texts of the language in force when the frame was built.
    t_lazy_file_dialog table_export_dialog;
    t_lazy_file_dialog solution_export_dialog;
    // Set once the stored sash positions were applied to a maximised frame.
    bool sashes_applied = false;

    // The top toolbar.
    wxBoxSizer* top_toolbar_sizer = nullptr;
    wxButton* start_button = nullptr;
    wxButton* settings_button = nullptr;
    wxButton* project_button = nullptr;
    wxButton* about_button = nullptr;
    wxButton* updates_button = nullptr;
    wxButton* exit_button = nullptr;
    wxCheckBox* two_panels_check = nullptr;

    // The data side: the parts above, the stock below.
    wxSplitterWindow* data_splitter = nullptr;
    std::unique_ptr<t_parts_side> parts_side;
    std::unique_ptr<t_stock_side> stock_side;
    int context_menu_row = -1;  // the grid row of the last right click; -1 below the last row

    // The results side (results_side.h): its toolbar, its notebook of the layout page (its own,
    // layout_page.h) and the bar page, and its status line.
    std::unique_ptr<t_results_side> results_side;

private:
    void delete_menus_and_dialogs();
};

// Unbinds the layout canvas's handlers for as long as it lives, around a modal dialog that a command
// shows, and binds them again after; nested pauses unbind and bind once (t_layout_page).
class t_canvas_events_paused {
public:
    explicit t_canvas_events_paused(Tf_main_window& window);
    ~t_canvas_events_paused();
    t_canvas_events_paused(const t_canvas_events_paused&) = delete;
    t_canvas_events_paused& operator=(const t_canvas_events_paused&) = delete;

private:
    Tf_main_window& window_;
};
