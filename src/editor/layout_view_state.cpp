#include "editor/layout_view_state.h"

#include "model/sheet_result.h"
#include "project/scaling.h"

void show_sheet(t_layout_view_state& view, t_sheet_result* sheet, int index, const t_rectangular_parameters& parameters)
{
    view.selected_sheet = sheet;
    view.selected_sheet_index = sheet ? index : -1;
    view.hover_cut_index = view.hover_piece_index = -1;
    view.dragged_piece_index = -1;
    view.selected_piece_index = view.selected_waste_index = view.selected_cut_index = -1;
    view.scale_factor = 1.0;
    view.scale_digits = 0;
    view.scale_found = false;
    if (!sheet) return;
    t_mixed_number offending;
    view.scale_found = find_sheet_result_scale(*sheet, parameters, view.scale_factor, view.scale_digits, offending);
}

t_placed_piece* dragged_piece(const t_layout_view_state& view)
{
    if (!view.selected_sheet) return nullptr;
    const int i = checked_index(view.selected_sheet->pieces, view.dragged_piece_index);
    return i < 0 ? nullptr : &view.selected_sheet->pieces[i];
}

bool sheet_is_read_only(const t_layout_view_state& view, const t_sheet_result& sheet)
{
    return sheet.applied_to_stock != 0 || view.results_from_file || !view.scale_found;
}
