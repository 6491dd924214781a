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

class Tf_layout_canvas;
class wxBitmap;
class wxBookCtrlBase;
class wxBookCtrlEvent;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxGrid;
class wxImageList;
class wxMenu;
class wxNotebook;
class wxPanel;
class wxSplitterWindow;
class wxStaticText;
template <class t_layout>
class t_table_side;
struct t_column_layout_parts;
struct t_column_layout_stock;
using t_parts_side = t_table_side<t_column_layout_parts>;
using t_stock_side = t_table_side<t_column_layout_stock>;
class Tf_sheet_navigator;
class t_run;
class t_bar_results_page;
struct t_export_1d_results_csv_options;
struct t_export_table_csv_options;
struct t_import_column_order;
struct t_import_template;
struct t_layout_view_state;

enum class t_sort_direction;

class Tf_main_window : public wxFrame {
public:
    Tf_main_window();
    ~Tf_main_window() override;

    // Construction and the frame's own handlers (main_window.cpp).
    void build_layout();
    void on_size(wxSizeEvent& event);
    void on_two_panel_page_changed(wxBookCtrlEvent& event);
    void bind_page_changed(wxBookCtrlBase* notebook, void (Tf_main_window::*handler)(wxBookCtrlEvent&));

    // The top toolbar (top_toolbar.cpp).
    void build_top_toolbar(wxWindow* toolbar_window);
    void on_exit_clicked(wxCommandEvent& event);
    void on_updates_clicked(wxCommandEvent& event);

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

    // The commands only the parts have (parts/parts_commands.cpp): their file, the sort, the labels
    // and the part colors.
    void open_parts_file();
    void on_parts_save_clicked();
    void on_parts_save_as();
    void append_parts_file();
    void sort_parts();
    void parts_print_adhesive_labels();
    void pick_part_colour(int row);
    // Saves the parts table as a parts list; false when it could not be written.
    bool save_parts_file(const wxString& path);
    // Asks for the file to save the parts to; false when the user cancelled. The chosen path
    // becomes the parts' open file.
    bool choose_parts_save_path();
    // The parts Save button and the file name shown above the parts grid, as the parts table's
    // saved flag and the grid's edited flag say.
    void update_parts_file_status();
    // Asks whether to save parts that changed in the table or the grid, and saves them on Yes;
    // false when the command must stop: Cancel, or Yes without a file chosen or written.
    bool offer_to_save_parts(const char* question, wxWindow* parent);
    // The question before the parts are replaced or cleared: "Do you want to save the parts?".
    bool ask_to_save_parts();
    // The question before the stock is cleared: "Do you want to delete the data?", Yes or No.
    bool ask_to_delete_stock();
    // Reads the stock grid and saves the stock list: stock.xml when the table changed, and in any
    // case a new backup copy; false when stock.xml could not be written.
    bool save_stock_list();

    // Printing the tables (table_printing.cpp): the cells of the grid's filled rows (those with a
    // Length) under the title through the print dialog, which offers the selection when asked, or
    // "The data are empty!" when none is filled; a printer fault is logged naming the reporting
    // function and source. The label settings, then the preview of the parts' adhesive labels; a
    // preview that cannot be made is logged for source.
    void print_table_grid(wxGrid& grid, int length_column, const wxString& title, bool offer_selection,
                          const char* function, const char* source);
    void print_parts_adhesive_labels(const char* source);

    // The results side (results_panel.cpp).
    void build_results_panel();
    void build_results_toolbar(wxWindow* toolbar_window);

    // Showing and closing the frame (show_and_close.cpp).
    void on_show(wxShowEvent& event);
    void on_close(wxCloseEvent& event);
    // Every text of the frame again from the text table: at the first show and after a change of
    // language (frame_texts.cpp).
    void refresh_texts();
    void refresh_top_toolbar_texts();
    void refresh_results_toolbar_texts();
    void refresh_layout_view_texts();

    // Controls and settings in step (control_states.cpp). The two apply operations set states
    // only: no handler of the controls runs.
    void apply_display_options();
    void apply_interface_layout();
    // The column widths the user left and the two sash positions, into the interface layout.
    void capture_column_widths();

    // The results pages kept in step with the result lists (results_pages.cpp). The pages for the
    // result lists: Rectangular for sheets, Linear for bars; then the result buttons.
    void rebuild_results_pages();
    void add_results_pages();
    // The result buttons enabled when they have something to act on: the saves, Tabular and Labels
    // a results page, Print the sheets, Statistics any result; then the 2D controls and Accept.
    void enable_result_buttons();
    void on_results_page_changed(wxBookCtrlEvent& event);
    // Forgets the shown solution and rebuilds the results side.
    void discard_results();
    // The one place that resets every pointer into the project's result lists (the shown sheet,
    // the dragged piece, ...): called wherever the lists are emptied, regrouped or replaced.
    void forget_result_pointers();

    // The commands of the results toolbar (results_commands.cpp).
    void on_save_table_clicked(wxCommandEvent& event);
    void on_save_solution_clicked(wxCommandEvent& event);
    void on_save_dxf_clicked(wxCommandEvent& event);
    void on_print_preview_image_b_clicked(wxCommandEvent& event);
    void on_statistics_clicked(wxCommandEvent& event);
    void on_tabular_clicked(wxCommandEvent& event);
    void on_labels_clicked(wxCommandEvent& event);
    // The DXF options, the file, then the drawing of every bar, or of the shown sheet or every
    // sheet; "Cannot save the file" when it could not be written. False when a dialog was
    // cancelled, true once both were accepted.
    bool export_bars_dxf();
    bool export_sheets_dxf();
    // The label settings for the pieces of the current bar or of the shown sheet, then on Print
    // their labels in a preview.
    void handle_adhesive_labels_solution_1d();
    void handle_adhesive_labels_solution_2d();

    // The commands of the top toolbar (settings_commands.cpp; about_and_updates.cpp).
    void on_settings_clicked(wxCommandEvent& event);
    void on_project_clicked(wxCommandEvent& event);
    void on_two_panels_clicked(wxCommandEvent& event);
    // Data and results side by side on the splitter, or as two pages when "Two panels" is on.
    void apply_two_panels();
    // The commands of the settings selector's codes (k_settings_technical to
    // k_settings_language); other codes run nothing.
    void run_settings_command(int code);
    // The project's technical parameters in their dialog; an OK stores them and forgets the
    // results, which no longer match them.
    void edit_technical_settings();
    // The fonts and colors in their dialog; an OK applies them to the grids and the layout view.
    void on_interface_settings();
    // After a Yes, the program settings and the interface layout back to their defaults, applied
    // at once; the texts keep their language until the next start.
    void restore_defaults();
    // The interface language in its chooser; an OK loads it and sets every text again.
    void change_language();
    // The table font on the parts, stock and bar result grids, their rows fitted to it.
    void apply_table_font();
    // The column widths of the parts, stock and bar result grids: the stored ones, or the widths of
    // their captions and texts where none is kept (again after a change of font or language).
    void apply_grid_column_widths();
    void on_about_clicked(wxCommandEvent& event);
    void check_for_updates();

    // The project commands (project_commands.cpp): the selector, then the command of its code
    // (k_project_import to k_project_about); other codes run nothing.
    void run_project_selector();
    void run_project_command(int code);
    void import_project();
    void export_project();
    void export_project_everything();
    void edit_project_description();

    // The option dialogs that the table and results commands show, with the layout canvas's
    // handlers paused (option_dialogs.cpp). The Sort dialog names the column and gives the
    // direction chosen, none when cancelled; the export options are true on OK.
    std::optional<t_sort_direction> choose_sort_direction(const wxString& column_caption);
    bool ask_results_export_options(t_export_1d_results_csv_options& options);
    bool ask_table_export_options(t_export_table_csv_options& options);

    // The layout page of the sheet results (layout_page.cpp): builds into layout_page.
    void build_layout_page_2d();
    void bind_layout_canvas_events();
    void unbind_layout_canvas_events();
    // The sheet navigator over the sheet list, or over none; the chosen sheet's index, -1 when there
    // is none.
    void build_layout_navigator_2d();
    void clear_layout_navigator_2d();
    int navigator_sheet_2d() const;
    // Shows sheet index of the sheet list in the layout view (index checked).
    void select_layout_2d(int index);
    // The layout view's controls by the shown sheet and the state of the results.
    void enable_results_2d_controls();
    // The one view state of the layout view, held by its canvas: the shown sheet, zoom and pan,
    // the pointer, and whether the shown results were read from a project file.
    t_layout_view_state& layout_view();
    // The shown sheet's geometry and texts again (after the layout, the piece colors or the fonts
    // changed), or its texts only (a text option, the language), and the canvas repainted.
    void rebuild_layout_drawing_2d();
    void redraw_sheet_canvas();
    // Whether the results notebook shows the layout page now.
    bool layout_page_shown() const;
    // The 2D solution as a CSV or XLSX table, and the shown sheet or every sheet as images: the
    // results toolbar's two save commands while the layout page is current.
    void export_results_2d();
    void export_layout_images();
    // The display options (display_options.cpp), one row of a table each: the option row's check
    // boxes and the Additional menu's check items made, their texts from the text table, their
    // checks from the settings (no handler runs), and the one handler of them all, which stores the
    // setting and draws again what it changes.
    void build_display_option_boxes(wxWindow* panel);
    void build_display_options_menu();
    void refresh_display_option_texts();
    void check_display_options();
    void on_display_option_toggled(wxCommandEvent& event);
    // Grouping the identical sheets of the solution, or expanding them again, and the results
    // pages rebuilt. An expansion to more pieces than a run takes is refused with the run's
    // message, and false returned with nothing changed.
    bool group_layouts_2d(bool grouped);
    // The option row.
    void build_layout_options_panel(wxWindow* panel);
    void on_additional_clicked(wxCommandEvent& event);
    void on_centering_clicked(wxCommandEvent& event);
    void on_manual_arrange_toggled(wxCommandEvent& event);
    void on_axes_clicked(wxCommandEvent& event);
    // The context menu of what a right click on the canvas chose (a k_pointer_ code).
    void open_layout_menu(int choice);
    // The margin the layout view leaves around a sheet: the height of "W" in the drawing font on
    // the layout canvas, plus 10 pixels.
    int measure_drawing_margin();
    // Whether a modal dialog has the canvas's handlers unbound now (t_canvas_events_paused).
    bool layout_canvas_paused() const { return canvas_pauses_ > 0; }
    // The canvas's context menus.
    void on_delete_piece(wxCommandEvent& event);
    void on_piece_properties(wxCommandEvent& event);
    void on_insert_piece(wxCommandEvent& event);
    void on_delete_cut(wxCommandEvent& event);
    void on_change_direction(wxCommandEvent& event);

    // Made here.
    wxSplitterWindow* main_splitter = nullptr;
    wxPanel* data_panel = nullptr;
    wxPanel* results_panel = nullptr;
    wxNotebook* two_panel_notebook = nullptr;  // hidden unless "Two panels" is on
    wxImageList* page_images = nullptr;        // owned by two_panel_notebook
    std::unique_ptr<t_run> run;                // Start, the progress box, Accept (run.h)
    std::unique_ptr<t_bar_results_page> bar_page;  // the Linear results page (results_page_1d.h)
    // Built on first use, with the texts of the language in force when the frame was built.
    t_lazy_file_dialog project_open_dialog;
    t_lazy_file_dialog project_save_dialog;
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

    // The results side: toolbar, notebook and status line.
    wxBoxSizer* results_panel_sizer = nullptr;
    wxBoxSizer* results_toolbar_sizer = nullptr;
    wxButton* save_table_button = nullptr;
    wxButton* save_solution_button = nullptr;
    wxButton* save_dxf_button = nullptr;
    wxButton* print_button = nullptr;
    wxButton* statistics_button = nullptr;
    wxButton* tabular_button = nullptr;
    wxButton* labels_button = nullptr;
    wxNotebook* results_notebook = nullptr;
    // The layout page, built with the frame as the bar page is; rebuild_results_pages adds the pages
    // that have results.
    wxPanel* layout_page = nullptr;
    wxStaticText* status_text = nullptr;  // the pointer's position on the shown sheet
    // The axis button's two images, chosen by the setting mirror.
    std::unique_ptr<wxBitmap> axis_image_normal;
    std::unique_ptr<wxBitmap> axis_image_mirrored;
    std::unique_ptr<wxMenu> display_options_menu;  // check items 1011 to 1021
    std::unique_ptr<wxMenu> piece_menu;            // 1000, 1002
    std::unique_ptr<wxMenu> waste_menu;            // 1001
    std::unique_ptr<wxMenu> cut_menu;              // 1003
    std::unique_ptr<wxMenu> direction_menu;        // 1004
    t_lazy_file_dialog image_save_dialog;
    t_lazy_file_dialog dxf_save_dialog;

    // The layout page (layout_page.cpp).
    wxPanel* layout_options_panel = nullptr;
    wxCheckBox* show_part_size_check = nullptr;
    wxCheckBox* show_part_label_check = nullptr;
    wxButton* layout_additional_button = nullptr;  // shows display_options_menu
    wxButton* centering_button = nullptr;
    wxCheckBox* manual_arrange_check = nullptr;
    wxButton* axis_button = nullptr;
    Tf_layout_canvas* layout_canvas = nullptr;
    Tf_sheet_navigator* sheet_navigator = nullptr;  // a button for each sheet the row shows

private:
    void delete_menus_and_dialogs();
    // The project commands' path of a project file to write, "" when cancelled, and the grids read
    // back into the tables for it.
    wxString choose_project_save_path();
    void read_grids_for_project_save();

    // How many modal dialogs have the layout canvas's handlers unbound (t_canvas_events_paused).
    int canvas_pauses_ = 0;
    friend class t_canvas_events_paused;
};

// Unbinds the layout canvas's handlers for as long as it lives, around a modal dialog that a command
// shows, and binds them again after; nested pauses unbind and bind once.
class t_canvas_events_paused {
public:
    explicit t_canvas_events_paused(Tf_main_window& window);
    ~t_canvas_events_paused();
    t_canvas_events_paused(const t_canvas_events_paused&) = delete;
    t_canvas_events_paused& operator=(const t_canvas_events_paused&) = delete;

private:
    Tf_main_window& window_;
};
