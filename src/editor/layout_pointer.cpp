#include "editor/layout_pointer.h"

#include "editor/drawing_list.h"
#include "model/sheet_result.h"
#include "project/engine_units.h"
#include "project/project.h"

namespace {

void highlight_piece(t_sheet_result& sheet, int i, bool on)
{
    if (checked_index(sheet.pieces, i) < 0) return;
    if (t_drawing_rectangle* rect = sheet.pieces[static_cast<std::size_t>(i)].drawing_rectangle)
        rect->pen_color = on ? k_highlight_color : 0;
}

void highlight_cut(t_sheet_result& sheet, int i, bool on)
{
    if (checked_index(sheet.cuts, i) < 0) return;
    if (t_drawing_rectangle* rect = sheet.cuts[static_cast<std::size_t>(i)].drawing_rectangle)
        rect->pen_color = rect->fill_color = on ? k_highlight_color : 0;
}

// Removes the hover highlight of a piece; true when there was one.
bool clear_hovered_piece(t_layout_view_state& view, t_sheet_result& sheet)
{
    const int i = checked_index(sheet.pieces, view.hover_piece_index);
    view.hover_piece_index = -1;
    highlight_piece(sheet, i, false);
    return i >= 0;
}

bool clear_hovered_cut(t_layout_view_state& view, t_sheet_result& sheet)
{
    const int i = checked_index(sheet.cuts, view.hover_cut_index);
    view.hover_cut_index = -1;
    highlight_cut(sheet, i, false);
    return i >= 0;
}

void end_drag(t_layout_view_state& view)
{
    if (t_placed_piece* piece = dragged_piece(view)) piece->manually_rotated = 0;
    view.dragged_piece_index = -1;
}

void pan_to(const t_sheet_editing& editing, int x, int y)
{
    t_layout_view_state& view = editing.view;
    view.origin_x = view.pan_start_origin_x + (x - view.press_x);
    const int dy = y - view.press_y;
    view.origin_y = editing.options.mirror ? view.pan_start_origin_y - dy : view.pan_start_origin_y + dy;
}

template <typename T, typename Hit>
int first_hit(const std::vector<T>& items, Hit hit)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (hit(items[i])) return static_cast<int>(i);
    return -1;
}

int hover(const t_sheet_editing& editing, t_sheet_result& sheet, int x, int y, int height)
{
    t_layout_view_state& view = editing.view;
    const t_pixel_mapping mapping = view_mapping(editing, height);
    const int cut = first_hit(sheet.cuts, [&](const t_cut_line& c) { return point_near_cut(x, y, c, mapping); });
    const int hovered_cut = checked_index(sheet.cuts, view.hover_cut_index);
    if (cut >= 0) {
        if (cut == hovered_cut) return k_pointer_nothing;
        clear_hovered_cut(view, sheet);
        highlight_cut(sheet, cut, true);
        view.hover_cut_index = cut;
        clear_hovered_piece(view, sheet);
        return k_pointer_redraw;
    }
    if (clear_hovered_cut(view, sheet)) return k_pointer_redraw;
    const int piece =
        first_hit(sheet.pieces, [&](const t_placed_piece& p) { return point_in_piece(x, y, p, mapping); });
    if (piece >= 0) {
        if (piece == checked_index(sheet.pieces, view.hover_piece_index)) return k_pointer_nothing;
        clear_hovered_piece(view, sheet);
        highlight_piece(sheet, piece, true);
        view.hover_piece_index = piece;
        return k_pointer_redraw;
    }
    return clear_hovered_piece(view, sheet) ? k_pointer_redraw : k_pointer_nothing;
}

// The right press on an editable sheet, no drag: a cut the engine can remove or turn there, else a
// piece, else a waste area.
int choose_under_pointer(const t_sheet_editing& editing, t_sheet_result& sheet, int x, int y, int height)
{
    t_layout_view_state& view = editing.view;
    const t_pixel_mapping mapping = view_mapping(editing, height);
    auto choose = [&view](int piece, int waste, int cut, int result) {
        view.selected_piece_index = piece;
        view.selected_waste_index = waste;
        view.selected_cut_index = cut;
        return result;
    };
    const int cut = first_hit(sheet.cuts, [&](const t_cut_line& c) { return point_near_cut(x, y, c, mapping); });
    if (cut >= 0 && load_sheet_into_editor(editing, sheet)) {
        int ex = 0;
        int ey = 0;
        if (editing.engine.is_cut_removable(cut)) return choose(-1, -1, cut, k_pointer_removable_cut);
        if (pixel_to_engine_units(x, y, mapping, view.scale_factor, ex, ey) &&
            editing.engine.can_change_cut_direction(cut, ex, ey))
            return choose(-1, -1, cut, k_pointer_turnable_cut);
    }
    const int piece =
        first_hit(sheet.pieces, [&](const t_placed_piece& p) { return point_in_piece(x, y, p, mapping); });
    if (piece >= 0) return choose(piece, -1, -1, k_pointer_piece);
    const int waste = first_hit(sheet.wastes, [&](const t_waste_area& w) { return point_in_waste(x, y, w, mapping); });
    if (waste >= 0) return choose(-1, waste, -1, k_pointer_waste);
    return k_pointer_nothing;
}

// Drops the dragged piece where the pointer moved it: the piece's own corner moved by the pointer's
// displacement since the press. A drop that did not move puts the piece back where it was at any
// zoom, which a corner read back from its truncated pixel would not: it may fall a pixel before the
// piece's free area. Drawn upwards, the outline turns about its upper corner on the screen, which is
// the piece's far edge in y.
bool drop_piece(const t_sheet_editing& editing, t_sheet_result& sheet, int x, int y)
{
    t_layout_view_state& view = editing.view;
    const int i = view.dragged_piece_index;
    t_placed_piece& piece = sheet.pieces[static_cast<std::size_t>(i)];
    const bool turned = piece.manually_rotated != 0;
    const double f = view.scale_factor;
    const int size_x = to_engine_units(turned ? piece.width : piece.length, f);
    const int size_y = to_engine_units(turned ? piece.length : piece.width, f);
    int dx = 0;
    int dy = 0;
    if (!pixel_to_engine_units(x - view.press_x, y - view.press_y, {view.zoom, 0, 0, 0, false}, f, dx, dy))
        return false;
    const int ex = to_engine_units(piece.top_x, f) + dx;
    const int ey = editing.options.mirror ? to_engine_units(piece.bottom_y, f) - size_y - dy
                                          : to_engine_units(piece.top_y, f) + dy;
    const std::uint8_t rotated = static_cast<std::uint8_t>((piece.rotated + (turned ? 1 : 0)) % 2);
    if (!load_sheet_into_editor(editing, sheet) ||
        !editing.engine.move_piece(i, ex, ey, ex + size_x, ey + size_y, rotated, k_orientation_choose))
        return false;
    if (turned) {
        // Bands and grinding turn with the piece, so that they still name the part's own sides.
        if (rotated != 0) {
            piece.edge_band.rotate(true);
            piece.grinding.turn_one_side_on();
        } else {
            piece.edge_band.turn_back();
            piece.edge_band.rotated = 0;
            piece.grinding.turn_back();
        }
        piece.grinding.rotated = rotated;
    }
    piece.rotated = rotated;
    return true;
}

} // namespace

t_pixel_mapping view_mapping(const t_sheet_editing& editing, int height)
{
    const t_layout_view_state& view = editing.view;
    return {view.zoom, view.origin_x, view.origin_y, height, editing.options.mirror};
}

bool piece_may_turn(const t_placed_piece& piece, const t_sheet_board& board)
{
    return piece.allow_rotation == 1 || piece.grain == 0 || board.grain == 0;
}

int on_layout_mouse_move(const t_sheet_editing& editing, int x, int y, bool left_down, int height)
{
    t_layout_view_state& view = editing.view;
    view.mouse_x = x;
    view.mouse_y = y;
    t_sheet_result* sheet = view.selected_sheet;
    if (!sheet) return k_pointer_nothing;
    if (dragged_piece(view)) {
        clear_hovered_piece(view, *sheet);
        return k_pointer_redraw;
    }
    if (!editing.options.manual_arrange && left_down) {
        pan_to(editing, x, y);
        clear_hovered_piece(view, *sheet);
        return k_pointer_redraw;
    }
    return hover(editing, *sheet, x, y, height);
}

int on_layout_right_press(const t_sheet_editing& editing, int x, int y, int height)
{
    t_layout_view_state& view = editing.view;
    view.mouse_x = x;
    view.mouse_y = y;
    t_sheet_result* sheet = view.selected_sheet;
    if (!sheet) return k_pointer_nothing;
    clear_hovered_cut(view, *sheet);
    if (sheet_is_read_only(view, *sheet)) {
        const t_pixel_mapping mapping = view_mapping(editing, height);
        const int piece =
            first_hit(sheet->pieces, [&](const t_placed_piece& p) { return point_in_piece(x, y, p, mapping); });
        view.selected_piece_index = piece;
        view.selected_waste_index = view.selected_cut_index = -1;
        return piece >= 0 ? k_pointer_read_only_piece : k_pointer_nothing;
    }
    if (t_placed_piece* piece = dragged_piece(view)) {
        if (!piece_may_turn(*piece, sheet->board)) return k_pointer_nothing;
        piece->manually_rotated = piece->manually_rotated != 0 ? 0 : 1;
        return k_pointer_redraw;
    }
    return choose_under_pointer(editing, *sheet, x, y, height);
}

int on_layout_left_release(const t_sheet_editing& editing, int x, int y)
{
    t_layout_view_state& view = editing.view;
    t_sheet_result* sheet = view.selected_sheet;
    if (sheet && dragged_piece(view)) {
        view.mouse_x = x;
        view.mouse_y = y;
        const bool moved = !sheet_is_read_only(view, *sheet) && drop_piece(editing, *sheet, x, y);
        end_drag(view);
        return moved ? k_pointer_rebuild : k_pointer_redraw;
    }
    view.dragged_piece_index = -1;
    if (!editing.options.manual_arrange) pan_to(editing, x, y);
    return k_pointer_redraw;
}

int cancel_layout_hover(t_layout_view_state& view)
{
    t_sheet_result* sheet = view.selected_sheet;
    if (!sheet) return k_pointer_nothing;
    view.mouse_x = view.mouse_y = -1;
    const bool piece_cleared = clear_hovered_piece(view, *sheet);
    const bool cut_cleared = clear_hovered_cut(view, *sheet);
    if (dragged_piece(view)) {
        end_drag(view);
        return k_pointer_redraw;
    }
    view.dragged_piece_index = -1;
    return piece_cleared || cut_cleared ? k_pointer_redraw : k_pointer_nothing;
}

bool start_piece_drag(const t_sheet_editing& editing, int x, int y, int height)
{
    t_layout_view_state& view = editing.view;
    view.mouse_x = x;
    view.mouse_y = y;
    view.dragged_piece_index = -1;
    t_sheet_result* sheet = view.selected_sheet;
    if (!sheet || !editing.options.manual_arrange || sheet_is_read_only(view, *sheet) ||
        editing.project.technical_parameters.rectangular.which_optimization_engine != 0)
        return false;
    const t_pixel_mapping mapping = view_mapping(editing, height);
    const int piece =
        first_hit(sheet->pieces, [&](const t_placed_piece& p) { return point_in_piece(x, y, p, mapping); });
    if (piece < 0 || !load_sheet_into_editor(editing, *sheet)) return false;
    view.dragged_piece_index = piece;
    view.drag_piece_rect = piece_pixel_rect(sheet->pieces[static_cast<std::size_t>(piece)], mapping);
    view.press_x = x;
    view.press_y = y;
    return true;
}
