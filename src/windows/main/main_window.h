#pragma once

// The main frame: a row of large buttons at the top, and below it the data side (parts and stock
// tables) and the results side, left and right of a splitter, or as the two pages of a notebook
// when "Two panels" is on. The frame only composes: each panel and each group of commands lives in a
// file of its own, named in the comments below. No event table: every handler is bound at run time.

#include "windows/lazy_file_dialog.h"

#include <wx/frame.h>
#include <wx/string.h>

#include <memory>

class wxBookCtrlBase;
class wxBookCtrlEvent;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxImageList;
class wxNotebook;
class wxPanel;
class wxSplitterWindow;
class wxStaticText;
class wxTimer;
class wxTimerEvent;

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

    // The data side: panel, grids and parts commands (data_panel.cpp, data_grids.cpp).
    void build_data_panel();
    // Clear a grid and fill it again from its table of the project.
    void fill_parts_grid();
    void fill_stock_grid();
    // Read an edited grid back into its table and clear its edited flag; an unedited grid is left.
    void read_parts_grid();
    void read_stock_grid();
    // Saves the parts table as a parts list; false when it could not be written.
    bool save_parts_file(const wxString& path);

    // The results side, showing and closing (results_panel.cpp).
    void build_results_panel();
    void on_show(wxShowEvent& event);
    void on_close(wxCloseEvent& event);
    // Column widths from the captions: the first run and the restored defaults.
    void set_default_column_widths();

    // A run and its results (optimisation_start.cpp).
    void on_start_clicked(wxCommandEvent& event);
    void on_timer(wxTimerEvent& event);
    void rebuild_results_pages();
    void enable_result_buttons();

    // The commands of the top toolbar (settings_commands.cpp; about_and_updates.cpp).
    void on_settings_clicked(wxCommandEvent& event);
    void on_project_clicked(wxCommandEvent& event);
    void on_two_panels_clicked(wxCommandEvent& event);
    void on_about_clicked(wxCommandEvent& event);
    void check_for_updates();

    // The layout page of the sheet results (layout_page.cpp).
    void build_layout_page_2d();
    void bind_layout_canvas_events();
    void unbind_layout_canvas_events();
    // The margin the layout view leaves around a sheet: the height of "W" in the drawing font on
    // the layout canvas, plus 10 pixels.
    int measure_drawing_margin();
    // Whether a modal dialog has the canvas's handlers unbound now (t_canvas_events_paused).
    bool layout_canvas_paused() const { return canvas_pauses_ > 0; }

    // The bar results page (results_page_1d.cpp).
    void build_results_page_1d();
    void sync_results_grid_1d_size();

    // Made here.
    wxSplitterWindow* main_splitter = nullptr;
    wxPanel* data_panel = nullptr;
    wxPanel* results_panel = nullptr;
    wxNotebook* two_panel_notebook = nullptr;  // hidden unless "Two panels" is on
    wxImageList* page_images = nullptr;        // owned by two_panel_notebook
    std::unique_ptr<wxTimer> run_timer;        // id 1300, started by Start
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

    // The data side.
    wxSplitterWindow* data_splitter = nullptr;  // parts above, stock below
    wxPanel* parts_panel = nullptr;
    wxPanel* stock_panel = nullptr;
    wxStaticText* parts_caption = nullptr;
    wxStaticText* stock_caption = nullptr;

    // The results side.
    wxBoxSizer* results_panel_sizer = nullptr;
    wxNotebook* results_notebook = nullptr;
    wxStaticText* status_text = nullptr;
    wxWindow* layout_canvas = nullptr;

private:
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
