// Every text of the frame set again from the text table, area by area: at the first show and after
// each change of language. Controls that are not built yet are skipped. Fixed in every language:
// "Start", "XY", the item "Delete cut" and the file-type tool tips. Never set again, so they keep the
// language the frame was built in: Copy and Paste of the grids' menus, and the messages of the
// project, result, image and DXF file dialogs.

#include "windows/main/main_window.h"

#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/main/run.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/table_side.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <initializer_list>
#include <utility>

namespace {

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

void set_label(wxWindow* control, const wxString& label, const wxString& tool_tip = {})
{
    if (control == nullptr) return;
    control->SetLabel(label);
    if (!tool_tip.empty()) control->SetToolTip(tool_tip);
}

void set_item_labels(wxMenu* menu, std::initializer_list<std::pair<int, wxString>> items)
{
    if (menu == nullptr) return;
    for (const auto& [id, label] : items)
        if (menu->FindItem(id) != nullptr) menu->SetLabel(id, label);
}

void lay_out(wxWindow* panel)
{
    if (panel != nullptr) panel->Layout();
}

}  // namespace

void Tf_main_window::refresh_texts()
{
    parts_side->refresh_texts();
    stock_side->refresh_texts();
    fit_data_side_to_toolbars();
    refresh_top_toolbar_texts();
    refresh_results_toolbar_texts();
    bar_page->refresh_texts();
    refresh_layout_view_texts();
}

void Tf_main_window::refresh_top_toolbar_texts()
{
    set_label(start_button, "Start", text(txt_start_the_search_process) + "\n");
    set_label(about_button, text(txt_about));
    set_label(settings_button, text(txt_settings));
    set_label(updates_button, text(txt_updates));
    set_label(project_button, text(txt_project));
    set_label(exit_button, text(txt_exit));
    set_label(two_panels_check, text(txt_two_panels));
    // Captions of another length in another language.
    top_toolbar_sizer->Layout();
}

void Tf_main_window::refresh_results_toolbar_texts()
{
    set_label(save_table_button, text(txt_save), "png/jpeg/bmp");
    set_label(save_solution_button, text(txt_save), "csv");
    set_label(save_dxf_button, text(txt_save), "DXF");
    set_label(print_button, text(txt_print));
    set_label(statistics_button, text(txt_statistics));
    set_label(tabular_button, text(txt_tabular));
    set_label(labels_button, text(txt_sticker), text(txt_adhesive_labels));
    run->refresh_texts();
    for (std::size_t page = 0; page < results_notebook->GetPageCount(); ++page) {
        const wxWindow* shown = results_notebook->GetPage(page);
        if (shown == bar_page->results_1d_page) results_notebook->SetPageText(page, text(txt_linear));
        else if (shown == layout_page) results_notebook->SetPageText(page, text(txt_rectangular));
    }
    results_toolbar_sizer->Layout();
    results_panel->Layout();  // the toolbar may take another number of rows
}

void Tf_main_window::refresh_layout_view_texts()
{
    refresh_display_option_texts();
    set_label(manual_arrange_check, text(txt_manual_arrange));
    set_label(axis_button, "XY", text(txt_set_the_origin_and_the_direction_of_the_axes));
    set_label(centering_button, text(txt_centering));
    set_label(layout_additional_button, text(txt_additional) + "...");
    lay_out(layout_options_panel);
    set_item_labels(piece_menu.get(), {{k_menu_delete_piece, text(txt_delete_piece)}});
    set_item_labels(waste_menu.get(), {{k_menu_insert_piece, text(txt_insert_piece)}});
    set_item_labels(piece_menu.get(), {{k_menu_piece_properties, text(txt_properties)}});
    set_item_labels(direction_menu.get(), {{k_menu_change_direction, text(txt_change_cut_direction)}});
}
