// The canvas's context menus and their five commands: delete a piece, insert a piece into a waste
// area, show a piece's properties, delete a cut and change a cut's direction. The right click that
// opened the menu chose what they act on (the view's selected piece, waste area or cut) and loaded
// the shown sheet into the editor engine; each command rebuilds the drawing after its edit.

#include "windows/main/layout_page.h"

#include "editor/layout_editor_engine.h"
#include "editor/layout_pointer.h"
#include "files/interface_layout.h"
#include "layout/layout_canvas.h"
#include "model/sheet_result.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/insert_piece_rectangular_window.h"
#include "windows/dialogs/piece_2d_properties_window.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/table_side.h"
#include "windows/wx_text.h"

#include <wx/menu.h>

void t_layout_page::open_layout_menu(int choice)
{
    wxMenu* menu = nullptr;
    switch (choice) {
    case k_pointer_removable_cut: menu = cut_menu.get(); break;
    case k_pointer_turnable_cut: menu = direction_menu.get(); break;
    case k_pointer_piece:
    case k_pointer_read_only_piece:
        menu = piece_menu.get();
        menu->Enable(k_menu_delete_piece, choice == k_pointer_piece);
        break;
    case k_pointer_waste: menu = waste_menu.get(); break;
    default: return;
    }
    show_popup_menu(*layout_canvas, *menu);
}

void t_layout_page::on_delete_piece(wxCommandEvent&)
{
    t_layout_view_state& view = layout_view();
    const auto edit = layout_canvas->editing();
    if (view.selected_sheet == nullptr || !edit) {
        view.selected_piece_index = -1;
        return;
    }
    delete_piece(*edit, *view.selected_sheet, view.selected_piece_index);
    rebuild_layout_drawing_2d();
    frame_.grey_disabled_parts();
    frame_.mark_unplaced_parts();
}

// The part goes into the chosen waste area with the sheet's material and quantity, into the
// project's parts table and the parts grid's first blank row, which becomes its part index.
void t_layout_page::on_insert_piece(wxCommandEvent&)
{
    t_layout_view_state& view = layout_view();
    t_sheet_result* sheet = view.selected_sheet;
    const auto edit = layout_canvas->editing();
    if (sheet == nullptr || !edit) return;
    Tf_insert_piece_rectangular_window& insert = g_insert_piece_rectangular_window.get(&frame_);
    insert.reset();
    int answer = k_dialog_cancel;
    {
        t_canvas_events_paused paused(frame_);
        answer = desktop().show_modal(insert);
    }
    if (answer != k_dialog_ok) {
        view.selected_waste_index = -1;
        return;
    }
    t_part_record part;
    insert.to_part_record(part);
    part.material = sheet->board.material;
    part.quantity = sheet->quantity;
    const int result = insert_part(*edit, *sheet, part);
    if (result == k_insert_no_scale) {
        t_canvas_events_paused paused(frame_);
        desktop().message_box("Scale out of range!", wxstring_from_utf8(txt_error), wxOK | wxCENTRE, &frame_);
        return;
    }
    // Whatever the engine makes of it, the shown solution is no longer the one a run gave.
    g_accept_state = t_accept_state::none;
    if (result != k_insert_done) return;
    // The part as the parts table keeps it, with the board's grain.
    sheet->pieces.back().part_index = frame_.parts_side->grid->put_part_in_free_row(
        g_project->parts, g_project->parts.rows.size() - 1, g_interface_layout.columns.parts);
    rebuild_layout_drawing_2d();
    frame_.parts_side->apply_column_widths();
    frame_.parts_side->file.edited();
    frame_.results_side->enable_result_buttons();
}

void t_layout_page::on_piece_properties(wxCommandEvent&)
{
    const t_layout_view_state& view = layout_view();
    if (view.selected_sheet == nullptr) return;
    const int i = checked_index(view.selected_sheet->pieces, view.selected_piece_index);
    if (i < 0) return;
    t_piece_2d_properties_window& properties = g_piece_2d_properties_window.get(&frame_);
    properties.fill_from_piece(view.selected_sheet->pieces[static_cast<std::size_t>(i)]);
    t_canvas_events_paused paused(frame_);
    desktop().show_modal(properties);
}

// The right click loaded the shown sheet; should anything have loaded another since, it is loaded
// again, so that the engine never edits one sheet into another.
namespace {

bool engine_holds_shown_sheet(const t_sheet_editing& edit)
{
    t_sheet_result* sheet = edit.view.selected_sheet;
    return sheet != nullptr && (edit.view.edited.sheet == sheet || load_sheet_into_editor(edit, *sheet));
}

}  // namespace

void t_layout_page::on_delete_cut(wxCommandEvent&)
{
    t_layout_view_state& view = layout_view();
    const auto edit = layout_canvas->editing();
    if (edit && engine_holds_shown_sheet(*edit)) edit->engine.remove_cut(view.selected_cut_index);
    view.selected_cut_index = -1;
    rebuild_layout_drawing_2d();
}

void t_layout_page::on_change_direction(wxCommandEvent&)
{
    t_layout_view_state& view = layout_view();
    const auto edit = layout_canvas->editing();
    int ex = 0;
    int ey = 0;
    if (edit && engine_holds_shown_sheet(*edit) &&
        pixel_to_engine_units(view.mouse_x, view.mouse_y, view_mapping(*edit, layout_canvas->GetClientSize().y),
                              view.scale_factor, ex, ey))
        edit->engine.change_cut_direction(view.selected_cut_index, ex, ey);
    view.selected_cut_index = -1;
    rebuild_layout_drawing_2d();
}
