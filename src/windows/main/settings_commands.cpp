// The Settings command of the top toolbar and what it sets: the selector's commands, the table font
// and the grid column widths. Each dialog is made on first use as a child of the frame and shown
// with the layout canvas's handlers paused.

#include "windows/main/settings_commands.h"

#include "columns/table_columns.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "layout/fonts.h"
#include "project/project.h"
#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/column_widths.h"
#include "windows/dialogs/choose_language_window.h"
#include "windows/dialogs/interface_settings_window.h"
#include "windows/dialogs/settings_selector_window.h"
#include "windows/dialogs/technical_settings_window.h"
#include "windows/main/layout_page.h"
#include "windows/main/main_window.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/results_side.h"
#include "windows/main/table_side.h"
#include "windows/virtual_grid_table.h"
#include "windows/wx_text.h"

#include <wx/grid.h>

#include <initializer_list>

namespace {

int show_paused(Tf_main_window& frame, wxDialog& dialog)
{
    t_canvas_events_paused paused(frame);
    return desktop().show_modal(dialog);
}

void set_grid_font(wxGrid* grid, const wxFont& font)
{
    if (grid == nullptr) return;
    grid->SetLabelFont(font);
    grid->SetDefaultCellFont(font);
}

void size_rows(wxGrid* grid)
{
    if (grid != nullptr) size_rows_to_texts(*grid);
}

}  // namespace

t_settings_commands::t_settings_commands(Tf_main_window& frame) : frame_(frame) {}

void t_settings_commands::on_settings_clicked(wxCommandEvent&)
{
    run_settings_command(show_paused(frame_, g_settings_selector_window.get(&frame_)));
}

void t_settings_commands::run_settings_command(int code)
{
    switch (code) {
    case k_settings_technical: edit_technical_settings(); break;
    case k_settings_interface: on_interface_settings(); break;
    case k_settings_default_interface: restore_defaults(); break;
    case k_settings_language: change_language(); break;
    }
}

void t_settings_commands::edit_technical_settings()
{
    if (g_project == nullptr) return;
    Tf_technical_settings_window& dialog = g_technical_settings_window.get(&frame_);
    t_technical_parameters& parameters = g_project->technical_parameters;
    dialog.load_linear_page(parameters);
    dialog.load_rectangular_page(parameters.rectangular);
    dialog.load_others_page(parameters);
    if (show_paused(frame_, dialog) != k_dialog_ok) return;
    parameters.round_to_fractional_power_of_2_index = dialog.selected_fraction_index();
    parameters.price_per_what = dialog.selected_price_basis();
    dialog.store_linear_page(parameters);
    dialog.store_rectangular_page(parameters.rectangular);
    frame_.discard_results();
}

void t_settings_commands::on_interface_settings()
{
    Tf_interface_settings_window& dialog = g_interface_settings_window.get(&frame_);
    dialog.interface_settings_to_window(g_program_settings, g_interface_layout.font_grid);
    if (show_paused(frame_, dialog) != k_dialog_ok) return;
    // Assigning the table font marks it, so the statistics and tabular views take it from now on.
    dialog.interface_settings_from_window(g_program_settings, g_interface_layout.font_grid);
    apply_table_font();
    apply_grid_column_widths();  // the texts take other widths in the new font
    t_layout_page& page = *frame_.results_side->layout_page;
    g_program_settings.show_info_2d.drawing_margin = page.measure_drawing_margin();
    if (page.layout_page_shown()) page.rebuild_layout_drawing_2d();
}

void t_settings_commands::restore_defaults()
{
    if (desktop().message_box(wxstring_from_utf8(txt_this_will_restore_all_parameters_to_their),
                              wxstring_from_utf8(txt_info), wxYES_NO | wxICON_QUESTION | wxCENTRE, &frame_) != wxYES)
        return;
    g_program_settings.set_defaults();
    g_interface_layout.reset_defaults();
    // As the next start would find them: a default face that is not installed becomes the system's.
    make_font_record_usable(g_program_settings.font);
    make_font_record_usable(g_program_settings.font_print);
    make_font_record_usable(g_interface_layout.font_grid);
    reset_all_column_widths(g_interface_layout.columns);
    set_default_column_visibility(g_interface_layout.columns);
    frame_.apply_display_options();
    frame_.apply_interface_layout();
    g_program_settings.show_info_2d.drawing_margin = frame_.results_side->layout_page->measure_drawing_margin();
    frame_.results_side->rebuild_results_pages();
}

void t_settings_commands::change_language()
{
    Tf_choose_language_window& chooser = g_choose_language_window.get(&frame_);
    chooser.select_language(find_language_index(g_program_settings.language));
    chooser.CentreOnParent();
    if (show_paused(frame_, chooser) != k_dialog_ok) return;
    g_program_settings.set_language(utf8_from_wxstring(chooser.selected_name()).c_str());
    apply_language(g_program_settings.language);
    frame_.refresh_texts();
    apply_grid_column_widths();  // the captions take other widths in the new language
    t_layout_page& page = *frame_.results_side->layout_page;
    if (page.layout_page_shown()) page.redraw_sheet_canvas();
}

void t_settings_commands::apply_table_font()
{
    wxFont font;
    set_font_from_record(font, g_interface_layout.font_grid);
    const std::initializer_list<wxGrid*> grids{frame_.parts_side->grid, frame_.stock_side->grid,
                                               frame_.bar_page->results_grid_1d};
    for (wxGrid* grid : grids) {
        set_grid_font(grid, font);
        size_rows(grid);
    }
}

void t_settings_commands::apply_grid_column_widths()
{
    frame_.parts_side->apply_column_widths();
    frame_.stock_side->apply_column_widths();
    frame_.bar_page->apply_column_widths();
}
