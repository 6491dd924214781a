// The Settings and Project commands of the top toolbar and the "Two panels" box. Each dialog is made
// on first use as a child of the frame and shown with the layout canvas's handlers paused.

#include "windows/main/main_window.h"

#include "columns/table_columns.h"
#include "editor/layout_view_state.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "layout/fonts.h"
#include "project/project.h"
#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/choose_language_window.h"
#include "windows/dialogs/interface_settings_window.h"
#include "windows/dialogs/settings_selector_window.h"
#include "windows/dialogs/technical_settings_window.h"
#include "windows/main/layout_page.h"
#include "windows/main/results_side.h"
#include "windows/wx_text.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/splitter.h>

namespace {

int show_paused(Tf_main_window& frame, wxDialog& dialog)
{
    t_canvas_events_paused paused(frame);
    return desktop().show_modal(dialog);
}

}  // namespace

void Tf_main_window::on_settings_clicked(wxCommandEvent&)
{
    run_settings_command(show_paused(*this, g_settings_selector_window.get(this)));
}

void Tf_main_window::run_settings_command(int code)
{
    switch (code) {
    case k_settings_technical: edit_technical_settings(); break;
    case k_settings_interface: on_interface_settings(); break;
    case k_settings_default_interface: restore_defaults(); break;
    case k_settings_language: change_language(); break;
    }
}

void Tf_main_window::edit_technical_settings()
{
    if (g_project == nullptr) return;
    Tf_technical_settings_window& dialog = g_technical_settings_window.get(this);
    t_technical_parameters& parameters = g_project->technical_parameters;
    dialog.load_linear_page(parameters);
    dialog.load_rectangular_page(parameters.rectangular);
    dialog.load_others_page(parameters);
    if (show_paused(*this, dialog) != k_dialog_ok) return;
    parameters.round_to_fractional_power_of_2_index = dialog.selected_fraction_index();
    parameters.price_per_what = dialog.selected_price_basis();
    dialog.store_linear_page(parameters);
    dialog.store_rectangular_page(parameters.rectangular);
    discard_results();
}

void Tf_main_window::on_interface_settings()
{
    Tf_interface_settings_window& dialog = g_interface_settings_window.get(this);
    dialog.interface_settings_to_window(g_program_settings, g_interface_layout.font_grid);
    if (show_paused(*this, dialog) != k_dialog_ok) return;
    // Assigning the table font marks it, so the statistics and tabular views take it from now on.
    dialog.interface_settings_from_window(g_program_settings, g_interface_layout.font_grid);
    apply_table_font();
    apply_grid_column_widths();  // the texts take other widths in the new font
    g_program_settings.show_info_2d.drawing_margin = results_side->layout_page->measure_drawing_margin();
    if (results_side->layout_page->layout_page_shown()) results_side->layout_page->rebuild_layout_drawing_2d();
}

void Tf_main_window::restore_defaults()
{
    if (desktop().message_box(wxstring_from_utf8(txt_this_will_restore_all_parameters_to_their),
                              wxstring_from_utf8(txt_info), wxYES_NO | wxICON_QUESTION | wxCENTRE, this) != wxYES)
        return;
    g_program_settings.set_defaults();
    g_interface_layout.reset_defaults();
    // As the next start would find them: a default face that is not installed becomes the system's.
    make_font_record_usable(g_program_settings.font);
    make_font_record_usable(g_program_settings.font_print);
    make_font_record_usable(g_interface_layout.font_grid);
    reset_all_column_widths(g_interface_layout.columns);
    set_default_column_visibility(g_interface_layout.columns);
    apply_display_options();
    apply_interface_layout();
    g_program_settings.show_info_2d.drawing_margin = results_side->layout_page->measure_drawing_margin();
    results_side->rebuild_results_pages();
}

void Tf_main_window::change_language()
{
    Tf_choose_language_window& chooser = g_choose_language_window.get(this);
    chooser.select_language(find_language_index(g_program_settings.language));
    chooser.CentreOnParent();
    if (show_paused(*this, chooser) != k_dialog_ok) return;
    g_program_settings.set_language(utf8_from_wxstring(chooser.selected_name()).c_str());
    apply_language(g_program_settings.language);
    refresh_texts();
    apply_grid_column_widths();  // the captions take other widths in the new language
    if (results_side->layout_page->layout_page_shown()) results_side->layout_page->redraw_sheet_canvas();
}

void Tf_main_window::on_project_clicked(wxCommandEvent&) { run_project_selector(); }

// The data side's width is kept while the panels are pages, and the sheet on show stays on show.
void Tf_main_window::on_two_panels_clicked(wxCommandEvent&)
{
    if (main_splitter->IsSplit()) g_interface_layout.BasicDataWidth = main_splitter->GetSashPosition();
    const int sheet = results_side->layout_page->layout_view().selected_sheet_index;
    g_interface_layout.two_panels = two_panels_check->GetValue() ? 1 : 0;
    apply_two_panels();
    results_side->rebuild_results_pages();
    if (sheet > 0) results_side->layout_page->select_layout_2d(sheet);
}

// The panels leave the splitter only once it is unsplit, and return to it before it splits again.
void Tf_main_window::apply_two_panels()
{
    const bool arranged_as_pages = two_panel_notebook->GetPageCount() > 0;
    if (g_interface_layout.two_panels != 0) {
        if (arranged_as_pages) return;
        main_splitter->Unsplit();
        data_panel->Reparent(two_panel_notebook);
        results_side->panel->Reparent(two_panel_notebook);
        // Unsplitting hid the results panel, and a hidden page would get no tab.
        results_side->panel->Show();
        two_panel_notebook->AddPage(data_panel, wxstring_from_utf8(txt_data), true, 0);
        two_panel_notebook->AddPage(results_side->panel, wxstring_from_utf8(txt_results), false, 1);
        main_splitter->Hide();
        two_panel_notebook->Show();
        results_side->panel->Layout();
        Layout();
        return;
    }
    if (!arranged_as_pages) return;
    two_panel_notebook->RemovePage(1);
    two_panel_notebook->RemovePage(0);
    data_panel->Reparent(main_splitter);
    results_side->panel->Reparent(main_splitter);
    two_panel_notebook->Hide();
    main_splitter->Show();
    data_panel->Show();
    results_side->panel->Show();
    main_splitter->SplitVertically(data_panel, results_side->panel, g_interface_layout.BasicDataWidth);
    Layout();
}
