// The commands of the STOCK panel: import (replacing or appending), export, clear, group identical
// stock and print. The stock has no file of its own to choose: it lives in stock.xml, which the
// imports write themselves, each time with a time-stamped backup copy.

#include "windows/main/main_window.h"

#include "columns/import_template.h"
#include "export/csv_export_options.h"
#include "export/csv_file.h"
#include "export/table_cells.h"
#include "files/interface_layout.h"
#include "files/stock_list_file.h"
#include "files/table_import_fill.h"
#include "project/project.h"
#include "tables/table_edits.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/gui_state.h"
#include "windows/main/stock_grid.h"
#include "windows/main/table_controls.h"
#include "windows/wx_text.h"

#include <wx/utils.h>

namespace {

t_column_layout_stock& stock_columns() { return g_interface_layout.columns.stock; }

// The ticked rows of the confirmed import into the table.
void fill_from_import_dialog(t_stock_table& table)
{
    const t_import_session& session = g_import_data_window->session();
    t_column_layout_stock map;
    session.order().to_stock_layout(map);
    fill_from_import(table, session.cells(), session.ticked_rows(), map, g_import_data_window->decimal_separator());
}

}  // namespace

void Tf_main_window::import_stock()
{
    t_canvas_events_paused paused(*this);
    const t_file_choice choice = stock_import_dialog.choose();
    if (!choice.chosen) return;
    // The stock as it stands, in stock.xml and a backup copy, before anything replaces it.
    save_stock_list();
    if (!run_import_dialog(choice.path, g_stock_import_template, g_interface_layout.columns.import_stock_as_string))
        return;
    {
        wxBusyCursor busy;
        fill_from_import_dialog(g_project->stock);
        fill_stock_grid();
        save_stock_with_backup();
    }
    discard_results();
}

void Tf_main_window::append_imported_stock()
{
    t_canvas_events_paused paused(*this);
    const t_file_choice choice = stock_import_dialog.choose();
    if (!choice.chosen) return;
    if (!run_import_dialog(choice.path, g_stock_import_template, g_interface_layout.columns.import_stock_as_string))
        return;
    {
        wxBusyCursor busy;
        t_stock_table added;
        fill_from_import_dialog(added);
        if (added.rows.empty()) return;
        save_stock_list();
        append_records(g_project->stock, added);
        fill_stock_grid();
        save_stock_with_backup();
    }
    discard_results();
}

void Tf_main_window::export_stock_csv()
{
    t_canvas_events_paused paused(*this);
    t_export_table_csv_options options;
    const wxString path = choose_table_export_path(stock_export_dialog, txt_stock_caps, options);
    if (path.empty()) return;
    wxBusyCursor busy;
    read_stock_grid();
    t_csv_file file;
    const bool written = file.open(std::filesystem::path(path.utf8_string()), options.field_separator,
                                   number_locale_for(options.decimal_separator)) &&
                         write_csv(g_project->stock, file, options.header != 0, stock_columns()) && file.close();
    if (!written) show_message(wxstring_from_utf8(txt_cannot_save_the_file), "Message", this);
}

void Tf_main_window::clear_stock()
{
    t_canvas_events_paused paused(*this);
    if (desktop().message_box(wxstring_from_utf8(txt_do_you_want_to_delete_the_data), wxstring_from_utf8(txt_info),
                              wxYES_NO, this) != wxYES)
        return;
    stock_grid->clear_cells(stock_columns());
    g_project->stock.clear();
    g_stock_grid_edited = false;
    move_cursor_to_first_shown_column(*stock_grid);
    discard_results();
}

void Tf_main_window::merge_identical_stock()
{
    wxBusyCursor busy;
    read_stock_grid();
    if (!::merge_identical_stock(g_project->stock)) return;
    fill_stock_grid();
    if (has_results()) discard_results();
}

void Tf_main_window::stock_print()
{
    print_table_grid(*stock_grid, stock_columns().length.position, wxstring_from_utf8(txt_stock_caps), false,
                     "stock_print", "windows\\main\\stock\\main_window_toolbar_stock_events_handlers");
}
