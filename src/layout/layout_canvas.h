#pragma once

// The layout view's canvas: one sheet of the 2D solution drawn from its drawing model, fitted to
// the window, zoomed by the wheel, panned by a left drag, with the piece or cut under the pointer
// highlighted and, with "Manual arrange" on, pieces dragged, turned and dropped through the editing
// glue. It owns the one view state of the layout view and the drawing of the shown sheet. What the
// canvas cannot do itself (the coordinate label, the context menus) it hands to its page through
// two hooks.
//
// Painting goes through a picture of the sheet kept between paints: a paint that only moves a
// dragged piece's outline copies the picture and draws the dashed outline over it.

#include "editor/drawing_list.h"
#include "editor/layout_view_state.h"
#include "editor/sheet_editing.h"

#include <wx/bitmap.h>
#include <wx/window.h>

#include <functional>
#include <optional>

class wxDC;
struct t_sheet_result;

class Tf_layout_canvas : public wxWindow {
public:
    explicit Tf_layout_canvas(wxWindow* parent);

    t_layout_view_state view;
    t_drawing_list drawing;  // of the shown sheet, its pieces and cuts linked to their rectangles

    // The model point under the pointer, as the coordinate label shows it.
    std::function<void(const wxString&)> show_position;
    // What a right click chose (k_pointer_removable_cut, k_pointer_turnable_cut, k_pointer_piece,
    // k_pointer_read_only_piece, k_pointer_waste): the page opens the matching menu.
    std::function<void(int choice)> open_menu;

    // Shows sheet index of the 2D solution (null: none): drawing with links, fit, texts, repaint.
    void show_sheet(t_sheet_result* sheet, int index);
    // No sheet shown, no drag, no highlight, the editor's write-back detached and the drawing gone:
    // before the result lists are emptied, regrouped or replaced.
    void forget_sheet();

    // Zoom and origin so that the drawing fills the canvas less the margin. False, with the last
    // zoom kept, while the canvas is not above twice the margin in both directions: GTK sizes
    // windows late, and the next size event fits again.
    bool fit_to_canvas();
    // Zoom of the last fit, origin for it.
    void centre();
    // Geometry and texts again (after the layout or the piece colors changed), or the texts only
    // (after the zoom, the size, a text option or the language changed); each repaints.
    void rebuild_drawing();
    void redraw_texts();

    // Modal dialogs pause the pointer and key handlers; painting, sizing and a lost capture stay
    // bound, so that the canvas never shows stale content and a pan always ends.
    void bind_input();
    void unbind_input();
    bool input_bound() const { return input_bound_; }

    // The glue's view of the shown sheet: project, editor engine, this view and the two settings.
    // None without a project or an engine.
    std::optional<t_sheet_editing> editing();
    // The pointer handlers work only while no run is in progress and the 2D solution has sheets.
    static bool pointer_allowed();
    // "(mx; my)" of the model point under the pixel, each cut to three decimals.
    wxString position_text(int x, int y) const;
    // How many times the sheet's picture was drawn afresh (not copied): for tests and benchmarks.
    int pictures_drawn() const { return pictures_drawn_; }

    void on_paint(wxPaintEvent& event);
    void on_motion(wxMouseEvent& event);
    void on_mouse_wheel(wxMouseEvent& event);
    void on_left_down(wxMouseEvent& event);
    void on_left_up(wxMouseEvent& event);
    void on_right_up(wxMouseEvent& event);
    void on_size(wxSizeEvent& event);
    void on_char(wxKeyEvent& event);
    void on_enter(wxMouseEvent& event);
    void on_leave(wxMouseEvent& event);
    void on_capture_lost(wxMouseCaptureLostEvent& event);

private:
    int margin() const;
    int canvas_height() const { return GetClientSize().GetHeight(); }
    bool drawable() const;
    void add_texts();
    void place_origin();
    // The picture of the sheet for the current view; drawn only when something it shows changed.
    const wxBitmap& picture();
    void draw_drag_outline(wxDC& dc) const;
    // After the glue: repaint, or rebuild and repaint.
    void follow(int code);
    void unlink_shown_sheet();

    // What the kept picture was drawn for.
    struct t_picture_key {
        double zoom = 0.0;
        int origin_x = 0;
        int origin_y = 0;
        int width = 0;
        int height = 0;
        bool mirror = false;
        int hover_piece = -1;
        int hover_cut = -1;
        unsigned generation = 0;
        bool operator==(const t_picture_key&) const = default;
    };
    t_picture_key picture_key() const;

    wxBitmap picture_;
    std::optional<t_picture_key> picture_key_;
    unsigned generation_ = 0;  // counts changes of the drawing
    int pictures_drawn_ = 0;
    bool input_bound_ = false;
};
