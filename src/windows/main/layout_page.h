#pragma once

// The layout page of the sheet results, a page of the results side: the sheet navigator
// (sheet_navigator.h) over the row of display options and the canvas. The page owns its controls,
// the canvas's context menus and the image file dialog, and holds their commands: choosing the
// shown sheet, the option row's buttons and display options (display_options.cpp), the editing
// commands of the context menus (layout_commands.cpp) and the two saves of the results toolbar
// while the page is current (layout_exports.cpp). The canvas itself (src/layout/layout_canvas)
// holds the view state and handles the pointer.

#include "windows/lazy_file_dialog.h"

#include <memory>

class Tf_layout_canvas;
class Tf_main_window;
class Tf_sheet_navigator;
class wxBitmap;
class wxBookCtrlBase;
class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxMenu;
class wxPanel;
class wxWindow;
struct t_layout_view_state;

class t_layout_page {
public:
    explicit t_layout_page(Tf_main_window& frame);
    ~t_layout_page();
    t_layout_page(const t_layout_page&) = delete;
    t_layout_page& operator=(const t_layout_page&) = delete;

    // Once, with the results side: the page in its notebook, hidden until the results side adds it,
    // with everything on it; the context menus and the image file dialog.
    void build(wxBookCtrlBase* notebook);
    // Every text of the page again from the text table, the option row laid out again.
    void refresh_texts();
    // The controls that mirror a setting set from the settings; no handler runs.
    void apply_display_options();
    void apply_axis_image();
    // The menus, the built dialog and the axis images go (the frame closing).
    void release();

    // The sheet navigator over the sheet list, or over none; the chosen sheet's index, -1 when there
    // is none.
    void build_layout_navigator_2d();
    void clear_layout_navigator_2d();
    int navigator_sheet_2d() const;
    // Shows sheet index of the sheet list in the layout view (index checked).
    void select_layout_2d(int index);
    // The option row's controls by the shown sheet and the state of the results.
    void enable_results_2d_controls();
    // The one view state of the layout view, held by its canvas: the shown sheet, zoom and pan,
    // the pointer, and whether the shown results were read from a project file.
    t_layout_view_state& layout_view();
    // The shown sheet's geometry and texts again (after the layout, the piece colors or the fonts
    // changed), or its texts only (a text option, the language), and the canvas repainted.
    void rebuild_layout_drawing_2d();
    void redraw_sheet_canvas();
    // Whether the results notebook shows the page now.
    bool layout_page_shown() const;
    // The margin the layout view leaves around a sheet: the height of "W" in the drawing font on
    // the layout canvas, plus 10 pixels.
    int measure_drawing_margin();
    // The canvas's handlers unbound around a modal dialog (t_canvas_events_paused), and whether a
    // dialog has them unbound now; nested pauses unbind and bind once.
    void pause_canvas();
    void resume_canvas();
    bool layout_canvas_paused() const { return canvas_pauses_ > 0; }

    // The 2D solution as a CSV or XLSX table, and the shown sheet or every sheet as images: the
    // results toolbar's two save commands while the page is current (layout_exports.cpp).
    void export_results_2d();
    void export_layout_images();

    // The display options (display_options.cpp), one row of a table each: the option row's check
    // boxes and the Additional menu's check items made, their texts from the text table, their
    // checks from the settings (no handler runs), and the one handler of them all, which stores the
    // setting and draws again what it changes.
    void build_display_option_boxes(wxWindow* parent);
    void build_display_options_menu();
    void refresh_display_option_texts();
    void check_display_options();
    void on_display_option_toggled(wxCommandEvent& event);
    // Grouping the identical sheets of the solution, or expanding them again, and the results
    // pages rebuilt. An expansion to more pieces than a run takes is refused with the run's
    // message, and false returned with nothing changed.
    bool group_layouts_2d(bool grouped);

    // The option row's buttons.
    void on_additional_clicked(wxCommandEvent& event);
    void on_centering_clicked(wxCommandEvent& event);
    void on_manual_arrange_toggled(wxCommandEvent& event);
    void on_axes_clicked(wxCommandEvent& event);

    // The context menu of what a right click on the canvas chose (a k_pointer_ code), and its
    // commands (layout_commands.cpp).
    void open_layout_menu(int choice);
    void on_delete_piece(wxCommandEvent& event);
    void on_piece_properties(wxCommandEvent& event);
    void on_insert_piece(wxCommandEvent& event);
    void on_delete_cut(wxCommandEvent& event);
    void on_change_direction(wxCommandEvent& event);

    wxPanel* panel = nullptr;
    Tf_sheet_navigator* sheet_navigator = nullptr;  // a button for each sheet the row shows
    // The option row.
    wxPanel* layout_options_panel = nullptr;
    wxCheckBox* show_part_size_check = nullptr;
    wxCheckBox* show_part_label_check = nullptr;
    wxButton* layout_additional_button = nullptr;  // shows display_options_menu
    wxButton* centering_button = nullptr;
    wxCheckBox* manual_arrange_check = nullptr;
    wxButton* axis_button = nullptr;
    Tf_layout_canvas* layout_canvas = nullptr;
    // The axis button's two images, chosen by the setting mirror.
    std::unique_ptr<wxBitmap> axis_image_normal;
    std::unique_ptr<wxBitmap> axis_image_mirrored;
    // Pop-up menus are no children of the frame: the page deletes them itself.
    std::unique_ptr<wxMenu> display_options_menu;  // check items 1011 to 1021
    std::unique_ptr<wxMenu> piece_menu;            // 1000, 1002
    std::unique_ptr<wxMenu> waste_menu;            // 1001
    std::unique_ptr<wxMenu> cut_menu;              // 1003
    std::unique_ptr<wxMenu> direction_menu;        // 1004
    t_lazy_file_dialog image_save_dialog;

private:
    void build_layout_options_panel();
    void build_menus();

    Tf_main_window& frame_;
    wxBookCtrlBase* notebook_ = nullptr;
    // How many modal dialogs have the canvas's handlers unbound.
    int canvas_pauses_ = 0;
};
