// The parts table's two button rows, its Columns, Additional and right-click menus, and the
// actions of a click in the grid's Enabled and Color columns.

#include "windows/main/main_window.h"

#include "files/interface_layout.h"
#include "project/project.h"
#include "tables/grid_rows.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/main/grid_clipboard.h"
#include "windows/main/gui_state.h"
#include "windows/main/parts_grid.h"
#include "windows/main/table_controls.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <utility>

namespace {

t_column_layout_parts& parts_columns() { return g_interface_layout.columns.parts; }

// 0xBBGGRR, red in the low byte.
std::int32_t bgr_of(const wxColour& colour)
{
    return static_cast<std::int32_t>(colour.Red() | (colour.Green() << 8) | (colour.Blue() << 16));
}

}  // namespace

void Tf_main_window::build_parts_toolbar()
{
    parts_toolbar_row_1 = new wxBoxSizer(wxHORIZONTAL);
    parts_open_button = add_table_button(parts_panel, parts_toolbar_row_1, txt_open, t_table_image::open);
    parts_save_button = add_table_button(parts_panel, parts_toolbar_row_1, txt_save, t_table_image::save);
    parts_import_button = add_table_button(parts_panel, parts_toolbar_row_1, txt_import, t_table_image::import);
    parts_clear_button = add_table_button(parts_panel, parts_toolbar_row_1, txt_clear, t_table_image::clear);
    parts_toolbar_row_2 = new wxBoxSizer(wxHORIZONTAL);
    parts_labels_button = add_table_button(parts_panel, parts_toolbar_row_2, txt_sticker, t_table_image::labels);
    parts_sort_button = add_table_button(parts_panel, parts_toolbar_row_2, txt_sort, t_table_image::sort);
    parts_columns_button = add_table_button(parts_panel, parts_toolbar_row_2, txt_columns, t_table_image::columns);
    parts_additional_button =
        add_table_button(parts_panel, parts_toolbar_row_2, txt_additional, t_table_image::additional);

    const std::pair<wxButton*, void (Tf_main_window::*)()> commands[] = {
        {parts_open_button, &Tf_main_window::open_parts_file},
        {parts_save_button, &Tf_main_window::on_parts_save_clicked},
        {parts_import_button, &Tf_main_window::import_parts},
        {parts_clear_button, &Tf_main_window::new_parts},
        {parts_labels_button, &Tf_main_window::parts_print_adhesive_labels},
        {parts_sort_button, &Tf_main_window::sort_parts},
    };
    for (const auto& [button, command] : commands)
        button->Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) { (this->*command)(); });
    parts_columns_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { show_popup_menu(*this, *parts_columns_menu); });
    parts_additional_button->Bind(wxEVT_BUTTON,
                                  [this](wxCommandEvent&) { show_popup_menu(*this, *parts_additional_menu); });
}

void Tf_main_window::build_parts_columns_menu()
{
    using t_layout = t_column_layout_parts;
    parts_columns_menu = build_columns_menu<t_layout>(
        *this,
        {
            {k_menu_parts_column_width, txt_width, &t_layout::width},
            {k_menu_parts_column_material, txt_material, &t_layout::material},
            {k_menu_parts_column_texture, txt_texture, &t_layout::grain},
            {k_menu_parts_column_label, txt_label, &t_layout::label},
            {k_menu_parts_column_customer, txt_customer, &t_layout::customer},
            {k_menu_parts_column_color, txt_color, &t_layout::color},
            {k_menu_parts_column_enabled, txt_enabled, &t_layout::use_it},
        },
        [this](t_column_entry t_layout::*entry) {
            if (parts_grid != nullptr) toggle_table_column(*parts_grid, parts_columns().*entry);
        });
}

void Tf_main_window::build_parts_menus()
{
    parts_additional_menu = build_command_menu<Tf_main_window>(
        *this,
        {
            {k_menu_parts_save_as, wxstring_from_utf8(txt_save_as), &Tf_main_window::on_parts_save_as},
            {k_menu_parts_export, wxstring_from_utf8(txt_export), &Tf_main_window::export_parts_csv},
            {k_menu_parts_open_append, wxstring_from_utf8(txt_open) + "+" + wxstring_from_utf8(txt_append),
             &Tf_main_window::append_parts_file},
            {k_menu_parts_import_append, wxstring_from_utf8(txt_import) + "+" + wxstring_from_utf8(txt_append),
             &Tf_main_window::append_imported_parts},
            {k_menu_parts_print, wxstring_from_utf8(txt_print), &Tf_main_window::parts_print},
            {k_menu_parts_group_identical, wxstring_from_utf8(txt_group_identical_parts),
             &Tf_main_window::merge_identical_parts},
            {k_menu_parts_append_rows, wxstring_from_utf8(txt_append_more_rows), &Tf_main_window::on_parts_append_rows},
        });
    parts_context_menu = build_command_menu<Tf_main_window>(
        *this,
        {
            {k_menu_parts_delete_row, wxstring_from_utf8(txt_delete_row), &Tf_main_window::on_parts_delete_row},
            {k_menu_parts_copy, wxstring_from_utf8(txt_copy), &Tf_main_window::on_parts_copy},
            {k_menu_parts_paste, wxstring_from_utf8(txt_paste), &Tf_main_window::on_parts_paste},
        });
}

void Tf_main_window::on_parts_append_rows()
{
    t_canvas_events_paused paused(*this);
    append_rows_on_request(*parts_grid, this);
}

void Tf_main_window::on_parts_delete_row()
{
    const int row = context_menu_row;
    if (row < 0 || row >= parts_grid->GetNumberRows()) return;
    const bool blank = grid_row_is_blank(*parts_grid, row, parts_columns().length.position);
    parts_grid->DeleteRows(row, 1);
    if (blank) return;
    note_parts_grid_edited();
    discard_results();
}

void Tf_main_window::on_parts_copy()
{
    wxBusyCursor busy;
    grid_copy_selection(*parts_grid);
}

void Tf_main_window::on_parts_paste()
{
    {
        wxBusyCursor busy;
        t_cell_block block;
        if (grid_paste(*parts_grid, parts_columns().use_it.position, block))
            parts_grid->normalize_block(parts_columns(), block, fraction_exponent());
    }
    apply_parts_column_widths();
    note_parts_grid_edited();
    if (has_results()) discard_results();
}

void Tf_main_window::toggle_part_enabled(int row)
{
    t_wx_grid_cells cells(*parts_grid);
    const int column = parts_columns().use_it.position;
    if (!cells.has_cell(row, column)) return;
    write_enabled_cell(cells, row, column, !enabled_text_is_on(trimmed_text(cells, row, column)));
    note_parts_grid_edited();
    discard_results();
}

void Tf_main_window::pick_part_colour(int row)
{
    const int column = parts_columns().color.position;
    if (row < 0 || row >= parts_grid->GetNumberRows() || column < 0 || column >= parts_grid->GetNumberCols()) return;
    wxColourData data;
    data.SetColour(parts_grid->GetCellBackgroundColour(row, column));
    bool chosen = false;
    {
        t_canvas_events_paused paused(*this);
        chosen = desktop().choose_colour(this, data);
    }
    if (!chosen) return;
    const std::int32_t colour = bgr_of(data.GetColour());
    t_wx_grid_cells cells(*parts_grid);
    cells.set_background(row, column, colour);
    parts_grid->ForceRefresh();
    // The pieces of the row's part take the colour in every sheet layout.
    const int part = grid_record_of_row(cells, parts_columns().length.position, row);
    if (g_project != nullptr && part >= 0) {
        for (auto& sheet : g_project->sheets_2d.items)
            for (t_placed_piece& piece : sheet->pieces)
                if (piece.part_index == part) piece.color = colour;
    }
    if (layout_page_shown()) rebuild_layout_drawing_2d();
    note_parts_grid_edited();
}
