#pragma once

// The results side: the toolbar of result commands, the notebook of results pages and the status
// line under it. The pages are built with the side but shown by rebuild_results_pages only when
// they have results: the Rectangular page for sheets, the Linear page for bars; free-shape results
// have no page. The side holds the toolbar's commands (saving tables, solutions, images and
// drawings, printing, statistics, the tabular view and adhesive labels), which act on the page the
// notebook shows. The run's Accept button (run.h) sits first on its toolbar.

#include "windows/lazy_file_dialog.h"

#include <memory>

class Tf_main_window;
class wxBookCtrlEvent;
class wxBoxSizer;
class wxButton;
class wxCommandEvent;
class wxNotebook;
class wxPanel;
class wxStaticText;
class wxWindow;
class t_layout_page;

class t_results_side {
public:
    explicit t_results_side(Tf_main_window& frame);
    ~t_results_side();
    t_results_side(const t_results_side&) = delete;
    t_results_side& operator=(const t_results_side&) = delete;

    // Once, with the frame: the panel in parent with everything on it, its pages among it, and the
    // DXF file dialog.
    void build(wxWindow* parent);
    // The toolbar's and the pages' captions again from the text table, the panel laid out again.
    void refresh_texts();
    // The menus and built dialogs go (the frame closing).
    void release();

    // The results pages for the result lists: Rectangular for sheets, Linear for bars; then the
    // result buttons.
    void rebuild_results_pages();
    void add_results_pages();
    // The result buttons enabled when they have something to act on: the saves, Tabular and Labels
    // a results page, Print the sheets, Statistics any result; then the 2D controls and Accept.
    void enable_result_buttons();
    void on_results_page_changed(wxBookCtrlEvent& event);

    // The commands of the toolbar.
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

    wxPanel* panel = nullptr;
    wxBoxSizer* results_panel_sizer = nullptr;
    wxBoxSizer* results_toolbar_sizer = nullptr;
    // Left to right, after the run's Accept (run.h).
    wxButton* save_table_button = nullptr;
    wxButton* save_solution_button = nullptr;
    wxButton* save_dxf_button = nullptr;
    wxButton* print_button = nullptr;
    wxButton* statistics_button = nullptr;
    wxButton* tabular_button = nullptr;
    wxButton* labels_button = nullptr;
    wxNotebook* results_notebook = nullptr;
    // The Rectangular page; rebuild_results_pages adds it when there are sheets.
    std::unique_ptr<t_layout_page> layout_page;
    wxStaticText* status_text = nullptr;  // the pointer's position on the shown sheet
    t_lazy_file_dialog dxf_save_dialog;

private:
    // The page the notebook shows: Linear, Rectangular or none (free-shape results only).
    enum class t_page { none, linear, rectangular };
    t_page shown_page() const;

    void build_toolbar(wxWindow* toolbar_window);
    void build_pages();
    wxString choose_dxf_path();

    Tf_main_window& frame_;
};
