#include "layout/layout_canvas.h"

#include "drawing/sheet_drawing.h"
#include "editor/layout_editor_engine.h"
#include "editor/layout_pointer.h"
#include "files/program_settings.h"
#include "layout/dc_text_measurer.h"
#include "layout/drawing_painter.h"
#include "model/sheet_result.h"
#include "project/project.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Pixels per length unit added or taken away by one notch of the wheel.
constexpr double k_zoom_step = 0.05;
// The zoom stays strictly between these multiples of the fit.
constexpr double k_least_zoom_of_fit = 0.1;
constexpr double k_most_zoom_of_fit = 10.0;

bool positive_finite(double value) { return value > 0.0 && std::isfinite(value); }

// Cut toward zero to three decimals, in the shortest general form of the numeric locale in force.
wxString coordinate_text(double value)
{
    const double cut = std::trunc(value * 1000.0) / 1000.0;
    char text[32];
    std::snprintf(text, sizeof text, "%g", cut == 0.0 ? 0.0 : cut);
    return wxString::FromUTF8(text);
}

template <typename Event>
void go_on(Event& event)
{
    event.Skip();
}

}  // namespace

Tf_layout_canvas::Tf_layout_canvas(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxWANTS_CHARS)
{
    // Every pixel is painted here, from the kept picture.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_CROSS));
    Bind(wxEVT_PAINT, &Tf_layout_canvas::on_paint, this);
    Bind(wxEVT_SIZE, &Tf_layout_canvas::on_size, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &Tf_layout_canvas::on_capture_lost, this);
    bind_input();
}

// ---- showing a sheet -----------------------------------------------------------------------

int Tf_layout_canvas::margin() const { return g_program_settings.show_info_2d.drawing_margin; }

bool Tf_layout_canvas::drawable() const
{
    const wxSize size = GetClientSize();
    return size.GetWidth() > 2 * margin() && size.GetHeight() > 2 * margin();
}

// Only a sheet still in the solution is touched: a list replaced without forget_sheet has freed
// the one shown.
void Tf_layout_canvas::unlink_shown_sheet()
{
    if (view.selected_sheet == nullptr || g_project == nullptr) return;
    const auto& sheets = g_project->sheets_2d.items;
    if (std::none_of(sheets.begin(), sheets.end(),
                     [this](const std::unique_ptr<t_sheet_result>& sheet) { return sheet.get() == view.selected_sheet; }))
        return;
    for (t_placed_piece& piece : view.selected_sheet->pieces) piece.drawing_rectangle = nullptr;
    for (t_cut_line& cut : view.selected_sheet->cuts) cut.drawing_rectangle = nullptr;
}

void Tf_layout_canvas::forget_sheet()
{
    unlink_shown_sheet();
    if (g_layout_editor_engine != nullptr) detach_sheet_from_editor(*g_layout_editor_engine, view);
    view.edited = {};
    view.selected_sheet = nullptr;
    view.selected_sheet_index = -1;
    view.dragged_piece_index = -1;
    view.hover_piece_index = view.hover_cut_index = -1;
    view.selected_piece_index = view.selected_waste_index = view.selected_cut_index = -1;
    drawing.clear();
    ++generation_;
    Refresh(false);
}

void Tf_layout_canvas::show_sheet(t_sheet_result* sheet, int index)
{
    forget_sheet();
    if (sheet == nullptr || g_project == nullptr) return;
    ::show_sheet(view, sheet, index, g_project->technical_parameters.rectangular);
    build_sheet_2d(drawing, *sheet, g_program_settings, true);
    // Unconditional, as a new sheet needs its own zoom; a canvas not sized yet keeps the last.
    fit_to_canvas();
    add_texts();
    place_origin();
    ++generation_;
    Refresh(false);
}

bool Tf_layout_canvas::fit_to_canvas()
{
    const wxSize size = GetClientSize();
    const int m = margin();
    const double zoom = std::min((size.GetWidth() - 2.0 * m) / (drawing.max_x - drawing.min_x),
                                 (size.GetHeight() - 2.0 * m) / (drawing.max_y - drawing.min_y));
    if (!positive_finite(zoom) || !drawable()) return false;
    view.zoom = view.fit_zoom = zoom;
    return true;
}

void Tf_layout_canvas::place_origin()
{
    const double m = margin();
    const double x = m - drawing.min_x * view.zoom;
    const double y = m - drawing.min_y * view.zoom;
    view.origin_x = view.pan_start_origin_x = std::isfinite(x) ? static_cast<int>(std::clamp(x, -1e9, 1e9)) : 0;
    view.origin_y = view.pan_start_origin_y = std::isfinite(y) ? static_cast<int>(std::clamp(y, -1e9, 1e9)) : 0;
}

void Tf_layout_canvas::centre()
{
    if (view.selected_sheet == nullptr) return;
    view.zoom = view.fit_zoom;
    place_origin();
    redraw_texts();
}

void Tf_layout_canvas::add_texts()
{
    const t_sheet_result* sheet = view.selected_sheet;
    if (sheet == nullptr || g_project == nullptr) return;
    wxClientDC dc(this);
    t_dc_text_measurer measurer(dc);
    add_sheet_texts_2d(measurer, *sheet, view.selected_sheet_index, static_cast<int>(g_project->sheets_2d.count()),
                       drawing, view.zoom, g_program_settings, g_program_settings.font, 1.0);
}

void Tf_layout_canvas::rebuild_drawing()
{
    if (view.selected_sheet == nullptr) return;
    build_sheet_2d(drawing, *view.selected_sheet, g_program_settings, true);
    add_texts();
    ++generation_;
    Refresh(false);
}

void Tf_layout_canvas::redraw_texts()
{
    if (view.selected_sheet == nullptr) return;
    drawing.clear_texts();
    add_texts();
    ++generation_;
    Refresh(false);
}

// ---- binding -------------------------------------------------------------------------------

void Tf_layout_canvas::bind_input()
{
    if (input_bound_) return;
    input_bound_ = true;
    Bind(wxEVT_MOTION, &Tf_layout_canvas::on_motion, this);
    Bind(wxEVT_MOUSEWHEEL, &Tf_layout_canvas::on_mouse_wheel, this);
    Bind(wxEVT_LEFT_DOWN, &Tf_layout_canvas::on_left_down, this);
    Bind(wxEVT_LEFT_UP, &Tf_layout_canvas::on_left_up, this);
    Bind(wxEVT_RIGHT_UP, &Tf_layout_canvas::on_right_up, this);
    Bind(wxEVT_CHAR, &Tf_layout_canvas::on_char, this);
    Bind(wxEVT_ENTER_WINDOW, &Tf_layout_canvas::on_enter, this);
    Bind(wxEVT_LEAVE_WINDOW, &Tf_layout_canvas::on_leave, this);
}

void Tf_layout_canvas::unbind_input()
{
    if (!input_bound_) return;
    input_bound_ = false;
    Unbind(wxEVT_MOTION, &Tf_layout_canvas::on_motion, this);
    Unbind(wxEVT_MOUSEWHEEL, &Tf_layout_canvas::on_mouse_wheel, this);
    Unbind(wxEVT_LEFT_DOWN, &Tf_layout_canvas::on_left_down, this);
    Unbind(wxEVT_LEFT_UP, &Tf_layout_canvas::on_left_up, this);
    Unbind(wxEVT_RIGHT_UP, &Tf_layout_canvas::on_right_up, this);
    Unbind(wxEVT_CHAR, &Tf_layout_canvas::on_char, this);
    Unbind(wxEVT_ENTER_WINDOW, &Tf_layout_canvas::on_enter, this);
    Unbind(wxEVT_LEAVE_WINDOW, &Tf_layout_canvas::on_leave, this);
    // A pan that a dialog interrupts ends here: its release would reach nobody.
    if (HasCapture()) ReleaseMouse();
}

// ---- the glue ------------------------------------------------------------------------------

std::optional<t_sheet_editing> Tf_layout_canvas::editing()
{
    if (g_project == nullptr || g_layout_editor_engine == nullptr) return std::nullopt;
    const t_layout_view_options options{g_program_settings.mirror != 0, g_program_settings.manual_arrange_mode_2d != 0};
    return t_sheet_editing{*g_project, *g_layout_editor_engine, view, options};
}

bool Tf_layout_canvas::pointer_allowed()
{
    return g_project != nullptr && g_project->stop && !g_project->sheets_2d.empty();
}

wxString Tf_layout_canvas::position_text(int x, int y) const
{
    const double mx = (x - view.origin_x) / view.zoom;
    const double my =
        (g_program_settings.mirror != 0 ? canvas_height() - view.origin_y - y : y - view.origin_y) / view.zoom;
    return "(" + coordinate_text(mx) + "; " + coordinate_text(my) + ")";
}

void Tf_layout_canvas::follow(int code)
{
    if (code == k_pointer_rebuild) rebuild_drawing();
    else if (code == k_pointer_redraw) Refresh(false);
}

// ---- painting ------------------------------------------------------------------------------

Tf_layout_canvas::t_picture_key Tf_layout_canvas::picture_key() const
{
    const wxSize size = GetClientSize();
    return {view.zoom,      view.origin_x,          view.origin_y,        size.GetWidth(), size.GetHeight(),
            g_program_settings.mirror != 0, view.hover_piece_index, view.hover_cut_index, generation_};
}

const wxBitmap& Tf_layout_canvas::picture()
{
    const t_picture_key key = picture_key();
    if (picture_key_ == key && picture_.IsOk()) return picture_;
    if (!picture_.IsOk() || picture_.GetWidth() != key.width || picture_.GetHeight() != key.height)
        picture_.Create(key.width, key.height);
    wxMemoryDC dc(picture_);
    draw_drawing_list(drawing, dc, key.width, key.height, view.zoom, 1.0, view.origin_x, view.origin_y, key.mirror,
                      true);
    dc.SelectObject(wxNullBitmap);
    picture_key_ = key;
    ++pictures_drawn_;
    return picture_;
}

// The piece's rectangle at the press, moved with the pointer and turned about its upper left
// corner when Space or a right click turned it: a white line under black dashes, seen on any fill.
void Tf_layout_canvas::draw_drag_outline(wxDC& dc) const
{
    const t_placed_piece* piece = dragged_piece(view);
    if (piece == nullptr) return;
    t_pixel_rect r = view.drag_piece_rect;
    if (piece->manually_rotated != 0) std::swap(r.width, r.height);
    const int x = r.x + view.mouse_x - view.press_x;
    const int y = r.y + view.mouse_y - view.press_y;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(x, y, r.width, r.height);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH));
    dc.DrawRectangle(x, y, r.width, r.height);
}

void Tf_layout_canvas::on_paint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    if (view.selected_sheet == nullptr || !drawable()) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        return;
    }
    dc.DrawBitmap(picture(), 0, 0);
    draw_drag_outline(dc);
}

void Tf_layout_canvas::on_size(wxSizeEvent& event)
{
    if (view.selected_sheet != nullptr) {
        if (drawable() && fit_to_canvas()) {
            place_origin();
            redraw_texts();
        }
        Refresh(false);
    }
    go_on(event);
}

// ---- the pointer ---------------------------------------------------------------------------

void Tf_layout_canvas::on_mouse_wheel(wxMouseEvent& event)
{
    go_on(event);
    if (!pointer_allowed() || view.selected_sheet == nullptr || view.mouse_x < 0 || view.mouse_y < 0) return;
    const int rotation = event.GetWheelRotation();
    const double s = rotation >= 0 ? 1.0 : -1.0;
    const double zoom = view.zoom + k_zoom_step * s;
    if (zoom > 0.0 && k_least_zoom_of_fit * view.fit_zoom < zoom && zoom < k_most_zoom_of_fit * view.fit_zoom) {
        // The model point under the pointer keeps its pixel.
        const double px = (view.mouse_x - view.origin_x) / view.zoom;
        const double py = (g_program_settings.mirror != 0 ? canvas_height() - view.origin_y - view.mouse_y
                                                           : view.mouse_y - view.origin_y) /
                          view.zoom;
        view.origin_x += static_cast<int>(s * px * -k_zoom_step);
        view.origin_y += static_cast<int>(s * py * -k_zoom_step);
        view.zoom = zoom;
    }
    redraw_texts();
}

void Tf_layout_canvas::on_left_down(wxMouseEvent& event)
{
    go_on(event);
    // Space reaches the canvas only with the focus.
    SetFocus();
    if (!pointer_allowed() || view.selected_sheet == nullptr) return;
    const int x = event.GetX();
    const int y = event.GetY();
    view.mouse_x = x;
    view.mouse_y = y;
    if (g_program_settings.manual_arrange_mode_2d == 0) {
        view.press_x = x;
        view.press_y = y;
        view.pan_start_origin_x = view.origin_x;
        view.pan_start_origin_y = view.origin_y;
        if (!HasCapture()) CaptureMouse();
        return;
    }
    if (const auto edit = editing()) start_piece_drag(*edit, x, y, canvas_height());
}

void Tf_layout_canvas::on_motion(wxMouseEvent& event)
{
    go_on(event);
    if (!pointer_allowed() || view.selected_sheet == nullptr) return;
    const auto edit = editing();
    if (!edit) return;
    const int x = event.GetX();
    const int y = event.GetY();
    follow(on_layout_mouse_move(*edit, x, y, event.LeftIsDown(), canvas_height()));
    if (show_position) show_position(position_text(x, y));
}

void Tf_layout_canvas::on_left_up(wxMouseEvent& event)
{
    go_on(event);
    if (HasCapture()) ReleaseMouse();
    const t_sheet_result* sheet = view.selected_sheet;
    if (!pointer_allowed() || sheet == nullptr || sheet->applied_to_stock != 0 ||
        g_project->technical_parameters.rectangular.which_optimization_engine != 0)
        return;
    const auto edit = editing();
    if (!edit) return;
    follow(on_layout_left_release(*edit, event.GetX(), event.GetY()));
    SetCursor(wxCursor(wxCURSOR_CROSS));
}

void Tf_layout_canvas::on_right_up(wxMouseEvent& event)
{
    go_on(event);
    if (!pointer_allowed() || view.selected_sheet == nullptr) return;
    const auto edit = editing();
    if (!edit) return;
    const int code = on_layout_right_press(*edit, event.GetX(), event.GetY(), canvas_height());
    switch (code) {
    case k_pointer_redraw: Refresh(false); break;
    case k_pointer_removable_cut:
    case k_pointer_turnable_cut:
    case k_pointer_piece:
    case k_pointer_read_only_piece:
        Refresh(false);
        Update();
        if (open_menu) open_menu(code);
        break;
    case k_pointer_waste:
        if (open_menu) open_menu(code);
        break;
    default: break;
    }
}

void Tf_layout_canvas::on_char(wxKeyEvent& event)
{
    go_on(event);
    const t_sheet_result* sheet = view.selected_sheet;
    t_placed_piece* piece = dragged_piece(view);
    if (sheet == nullptr || event.GetKeyCode() != ' ' || piece == nullptr) return;
    if (!piece_may_turn(*piece, sheet->board)) return;
    piece->manually_rotated = piece->manually_rotated != 0 ? 0 : 1;
    Refresh(false);
}

// Coming back in ends whatever the pointer left behind, as leaving does: a drag (with its turn)
// and the highlights, which a leave lost to a modal dialog would otherwise keep.
void Tf_layout_canvas::on_enter(wxMouseEvent& event)
{
    go_on(event);
    follow(cancel_layout_hover(view));
}

void Tf_layout_canvas::on_leave(wxMouseEvent& event)
{
    go_on(event);
    if (cancel_layout_hover(view) == k_pointer_redraw) Refresh(false);
    SetCursor(wxCursor(wxCURSOR_CROSS));
}

void Tf_layout_canvas::on_capture_lost(wxMouseCaptureLostEvent&)
{
    if (cancel_layout_hover(view) == k_pointer_redraw) Refresh(false);
    SetCursor(wxCursor(wxCURSOR_CROSS));
}
