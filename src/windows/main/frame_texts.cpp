// Every text of the frame set again from the text table, area by area: at the first show and after
// each change of language. Controls that are not built yet are skipped. Fixed in every language:
// "Start", "XY", the item "Delete cut" and the file-type tool tips. Never set again, so they keep the
// language the frame was built in: Copy and Paste of the grids' menus, and the messages of the
// project, result, image and DXF file dialogs.

#include "windows/main/main_window.h"

#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/main/gui_state.h"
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

// "Sizes (Piece)": a text with another in brackets after it.
wxString bracketed(const char* outer, const char* inner) { return text(outer) + " (" + text(inner) + ")"; }

wxString joined(const char* first, const char* second) { return text(first) + "+" + text(second); }

void set_label(wxWindow* control, const wxString& label, const wxString& tool_tip = {})
{
    if (control == nullptr) return;
    control->SetLabel(label);
    if (!tool_tip.empty()) control->SetToolTip(tool_tip);
}

void set_fitted_label(wxWindow* control, const wxString& label)
{
    if (control == nullptr) return;
    control->SetLabel(label);
    control->SetSize(control->GetBestSize());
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
    refresh_grid_column_labels();
    if (results_grid_1d != nullptr) results_grid_1d->Refresh(true);
    refresh_parts_panel_texts();
    refresh_parts_column_toggle_texts();
    refresh_stock_panel_texts();
    refresh_stock_column_toggle_texts();
    lay_out(parts_panel);
    lay_out(stock_panel);
    fit_data_side_to_toolbars();
    refresh_top_toolbar_texts();
    refresh_results_toolbar_texts();
    refresh_results_1d_panel_texts();
    refresh_layout_view_texts();
    refresh_results_1d_column_toggle_texts();
}

void Tf_main_window::refresh_parts_panel_texts()
{
    set_fitted_label(parts_caption, text(txt_pieces_caps));
    set_label(parts_clear_button, text(txt_clear));
    set_label(parts_open_button, text(txt_open), "xml");
    set_label(parts_save_button, text(txt_save), "xml");
    set_label(parts_sort_button, text(txt_sort));
    set_label(parts_labels_button, text(txt_sticker), text(txt_adhesive_labels));
    set_label(parts_import_button, text(txt_import), "csv");
    set_label(parts_columns_button, text(txt_columns));
    set_label(parts_additional_button, text(txt_additional));
    lay_out(parts_panel);
    set_item_labels(parts_additional_menu.get(), {
                                                     {k_menu_parts_save_as, text(txt_save_as)},
                                                     {k_menu_parts_print, text(txt_print)},
                                                     {k_menu_parts_open_append, joined(txt_open, txt_append)},
                                                     {k_menu_parts_import_append, joined(txt_import, txt_append)},
                                                     {k_menu_parts_export, text(txt_export)},
                                                     {k_menu_parts_append_rows, text(txt_append_more_rows)},
                                                     {k_menu_parts_group_identical, text(txt_group_identical_parts)},
                                                 });
    set_item_labels(parts_context_menu.get(), {{k_menu_parts_delete_row, text(txt_delete_row)}});
    parts_save_dialog.set_message(text(txt_save));
    parts_export_dialog.set_message(text(txt_export));
    parts_open_dialog.set_message(text(txt_open));
    parts_import_dialog.set_message(text(txt_import));
}

void Tf_main_window::refresh_parts_column_toggle_texts()
{
    set_item_labels(parts_columns_menu.get(), {
                                                  {k_menu_parts_column_color, text(txt_color)},
                                                  {k_menu_parts_column_customer, text(txt_customer)},
                                                  {k_menu_parts_column_enabled, text(txt_enabled)},
                                                  {k_menu_parts_column_width, text(txt_width)},
                                                  {k_menu_parts_column_texture, text(txt_texture)},
                                                  {k_menu_parts_column_material, text(txt_material)},
                                                  {k_menu_parts_column_label, text(txt_label)},
                                              });
}

void Tf_main_window::refresh_stock_panel_texts()
{
    set_fitted_label(stock_caption, text(txt_stock_caps));
    set_fitted_label(stock_print_button, text(txt_print));
    set_label(stock_columns_button, text(txt_columns));
    set_label(stock_additional_button, text(txt_additional));
    set_label(stock_import_button, text(txt_import), "csv");
    lay_out(stock_panel);
    set_item_labels(stock_additional_menu.get(), {
                                                     {k_menu_stock_append_rows, text(txt_append_more_rows)},
                                                     {k_menu_stock_export, text(txt_export)},
                                                     {k_menu_stock_import_append, joined(txt_import, txt_append)},
                                                     {k_menu_stock_clear, text(txt_clear)},
                                                     {k_menu_stock_group_identical, text(txt_group_identical_parts)},
                                                 });
    set_item_labels(stock_context_menu.get(), {{k_menu_stock_delete_row, text(txt_delete_row)}});
    stock_export_dialog.set_message(text(txt_export));
    stock_import_dialog.set_message(text(txt_import));
}

void Tf_main_window::refresh_stock_column_toggle_texts()
{
    set_item_labels(stock_columns_menu.get(), {
                                                  {k_menu_stock_column_enabled, text(txt_enabled)},
                                                  {k_menu_stock_column_width, text(txt_width)},
                                                  {k_menu_stock_column_priority, text(txt_priority)},
                                                  {k_menu_stock_column_price, text(txt_price)},
                                                  {k_menu_stock_column_texture, text(txt_texture)},
                                                  {k_menu_stock_column_material, text(txt_material)},
                                                  {k_menu_stock_column_label, text(txt_label)},
                                              });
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
    set_label(accept_button, text(g_accept_state == 2 ? txt_undo_accept : txt_accept));
    for (std::size_t page = 0; page < results_notebook->GetPageCount(); ++page) {
        const wxWindow* shown = results_notebook->GetPage(page);
        if (shown == results_1d_page) results_notebook->SetPageText(page, text(txt_linear));
        else if (shown == layout_page) results_notebook->SetPageText(page, text(txt_rectangular));
    }
    results_toolbar_sizer->Layout();
    results_panel->Layout();  // the toolbar may take another number of rows
}

void Tf_main_window::refresh_results_1d_panel_texts()
{
    set_label(results_1d_label_check, bracketed(txt_label, txt_piece));
    set_label(results_1d_group_check, text(txt_group_identical_parts));
    set_item_labels(results_1d_additional_menu.get(),
                    {{k_menu_results_1d_show_customer, text(txt_show_customer_name)}});
    set_label(results_1d_columns_button, text(txt_columns));
    set_label(results_1d_additional_button, text(txt_additional));
    lay_out(results_1d_side_panel);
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

void Tf_main_window::refresh_results_1d_column_toggle_texts()
{
    set_item_labels(results_1d_columns_menu.get(), {
                                                       {k_menu_results_1d_column_material, text(txt_material)},
                                                       {k_menu_results_1d_column_label, text(txt_label)},
                                                       {k_menu_results_1d_column_waste, text(txt_waste_2)},
                                                       {k_menu_results_1d_column_waste_percent,
                                                        text(txt_waste_percent)},
                                                       {k_menu_results_1d_column_price, text(txt_price)},
                                                   });
}
