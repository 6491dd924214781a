// The layout page of the sheet results: canvas, display options, sheet navigator. Until the canvas
// exists the page is not built, there are no canvas handlers to bind, the display options, the
// context menus and the redraws do nothing, and the drawing margin is measured on the results panel.
// Until the navigator exists selecting a sheet only makes it the selected one, and the navigator's
// sheet is the selected one.

#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"

#include "files/program_settings.h"
#include "layout/fonts.h"
#include "project/project.h"

#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/panel.h>

t_sheet_result* g_selected_sheet = nullptr;
int g_selected_sheet_index = -1;
t_placed_piece* g_dragged_piece = nullptr;

void Tf_main_window::build_layout_page_2d() {}

void Tf_main_window::build_layout_navigator_2d() {}

void Tf_main_window::clear_layout_navigator_2d() {}

int Tf_main_window::navigator_sheet_2d() const { return g_selected_sheet_index; }

void Tf_main_window::select_layout_2d(int index)
{
    if (g_project == nullptr || index < 0 || static_cast<std::size_t>(index) >= g_project->sheets_2d.count()) return;
    g_selected_sheet = &g_project->sheets_2d[static_cast<std::size_t>(index)];
    g_selected_sheet_index = index;
}

void Tf_main_window::enable_results_2d_controls() {}

void Tf_main_window::bind_layout_canvas_events() {}

void Tf_main_window::unbind_layout_canvas_events() {}

void Tf_main_window::rebuild_layout_drawing_2d() {}

void Tf_main_window::redraw_sheet_canvas() {}

bool Tf_main_window::layout_page_shown() const
{
    return layout_page != nullptr && results_notebook->GetCurrentPage() == layout_page;
}

void Tf_main_window::on_group_layouts_toggled(wxCommandEvent&) {}
void Tf_main_window::on_show_piece_color_toggled(wxCommandEvent&) {}
void Tf_main_window::on_show_piece_index_toggled(wxCommandEvent&) {}
void Tf_main_window::on_show_customer_toggled(wxCommandEvent&) {}
void Tf_main_window::on_show_waste_sizes_toggled(wxCommandEvent&) {}
void Tf_main_window::on_show_cut_index_toggled(wxCommandEvent&) {}
void Tf_main_window::on_show_material_name_toggled(wxCommandEvent&) {}
void Tf_main_window::on_show_sheet_label_toggled(wxCommandEvent&) {}
void Tf_main_window::on_show_utilization_toggled(wxCommandEvent&) {}
void Tf_main_window::on_show_num_pieces_toggled(wxCommandEvent&) {}
void Tf_main_window::on_delete_piece(wxCommandEvent&) {}
void Tf_main_window::on_piece_properties(wxCommandEvent&) {}
void Tf_main_window::on_insert_piece(wxCommandEvent&) {}
void Tf_main_window::on_delete_cut(wxCommandEvent&) {}
void Tf_main_window::on_change_direction(wxCommandEvent&) {}

int Tf_main_window::measure_drawing_margin()
{
    wxClientDC context(layout_canvas != nullptr ? layout_canvas : static_cast<wxWindow*>(results_panel));
    wxFont font = context.GetFont();
    set_font_from_record_scaled(font, g_program_settings.font, 1.0);
    context.SetFont(font);
    return context.GetTextExtent("W").GetHeight() + 10;
}
