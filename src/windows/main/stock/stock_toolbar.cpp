// The stock table's button row, its Columns, Additional and right-click menus, and the action of a
// click in the grid's Enabled column.

#include "windows/main/main_window.h"

#include "files/interface_layout.h"
#include "project/project.h"
#include "tables/grid_rows.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/main/grid_clipboard.h"
#include "windows/main/gui_state.h"
#include "windows/main/stock_grid.h"
#include "windows/main/table_controls.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace {

t_column_layout_stock& stock_columns() { return g_interface_layout.columns.stock; }

}  // namespace

void Tf_main_window::build_stock_toolbar()
{
    stock_toolbar_row = new wxBoxSizer(wxHORIZONTAL);
    stock_import_button = add_table_button(stock_panel, stock_toolbar_row, txt_import, t_table_image::import);
    stock_print_button = add_table_button(stock_panel, stock_toolbar_row, txt_print, t_table_image::print);
    stock_columns_button = add_table_button(stock_panel, stock_toolbar_row, txt_columns, t_table_image::columns);
    stock_additional_button =
        add_table_button(stock_panel, stock_toolbar_row, txt_additional, t_table_image::additional);
    stock_import_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { import_stock(); });
    stock_print_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { stock_print(); });
    stock_columns_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { show_popup_menu(*this, *stock_columns_menu); });
    stock_additional_button->Bind(wxEVT_BUTTON,
                                  [this](wxCommandEvent&) { show_popup_menu(*this, *stock_additional_menu); });
}

void Tf_main_window::build_stock_columns_menu()
{
    using t_layout = t_column_layout_stock;
    stock_columns_menu = build_columns_menu<t_layout>(
        *this,
        {
            {k_menu_stock_column_width, txt_width, &t_layout::width},
            {k_menu_stock_column_material, txt_material, &t_layout::material},
            {k_menu_stock_column_texture, txt_texture, &t_layout::grain},
            {k_menu_stock_column_label, txt_label, &t_layout::label},
            {k_menu_stock_column_price, txt_price, &t_layout::price},
            {k_menu_stock_column_priority, txt_priority, &t_layout::priority},
            {k_menu_stock_column_enabled, txt_enabled, &t_layout::use_it},
        },
        [this](t_column_entry t_layout::*entry) {
            if (stock_grid != nullptr) toggle_table_column(*stock_grid, stock_columns().*entry);
        });
}

void Tf_main_window::build_stock_menus()
{
    stock_additional_menu = build_command_menu<Tf_main_window>(
        *this,
        {
            {k_menu_stock_export, wxstring_from_utf8(txt_export), &Tf_main_window::export_stock_csv},
            {k_menu_stock_import_append, wxstring_from_utf8(txt_import) + "+" + wxstring_from_utf8(txt_append),
             &Tf_main_window::append_imported_stock},
            {k_menu_stock_clear, wxstring_from_utf8(txt_clear), &Tf_main_window::clear_stock},
            {k_menu_stock_group_identical, wxstring_from_utf8(txt_group_identical_parts),
             &Tf_main_window::merge_identical_stock},
            {k_menu_stock_append_rows, wxstring_from_utf8(txt_append_more_rows), &Tf_main_window::on_stock_append_rows},
        });
    stock_context_menu = build_command_menu<Tf_main_window>(
        *this,
        {
            {k_menu_stock_delete_row, wxstring_from_utf8(txt_delete_row), &Tf_main_window::on_stock_delete_row},
            {k_menu_stock_copy, wxstring_from_utf8(txt_copy), &Tf_main_window::on_stock_copy},
            {k_menu_stock_paste, wxstring_from_utf8(txt_paste), &Tf_main_window::on_stock_paste},
        });
}

void Tf_main_window::on_stock_append_rows()
{
    t_canvas_events_paused paused(*this);
    append_rows_on_request(*stock_grid, this);
}

void Tf_main_window::on_stock_delete_row()
{
    const int row = context_menu_row;
    if (row < 0 || row >= stock_grid->GetNumberRows()) return;
    const bool blank = grid_row_is_blank(*stock_grid, row, stock_columns().length.position);
    stock_grid->DeleteRows(row, 1);
    if (blank) return;
    g_stock_grid_edited = true;
    discard_results();
}

void Tf_main_window::on_stock_copy()
{
    wxBusyCursor busy;
    grid_copy_selection(*stock_grid);
}

void Tf_main_window::on_stock_paste()
{
    {
        wxBusyCursor busy;
        t_cell_block block;
        if (grid_paste(*stock_grid, stock_columns().use_it.position, block))
            stock_grid->normalize_block(stock_columns(), block, fraction_exponent());
    }
    apply_stock_column_widths();
    g_stock_grid_edited = true;
    if (g_project != nullptr) g_project->stock.saved = 0;
    if (has_results()) discard_results();
}

void Tf_main_window::toggle_stock_enabled(int row)
{
    t_wx_grid_cells cells(*stock_grid);
    const int column = stock_columns().use_it.position;
    if (!cells.has_cell(row, column)) return;
    write_enabled_cell(cells, row, column, !enabled_text_is_on(trimmed_text(cells, row, column)));
    g_stock_grid_edited = true;
    discard_results();
}
