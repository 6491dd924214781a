// The commands of the PIECES panel: open, save and save as, import, append, clear, export, sort,
// group identical parts, print and print labels. Every dialog they show has the layout canvas's
// handlers paused.

#include "windows/main/main_window.h"

#include "columns/import_template.h"
#include "export/csv_export_options.h"
#include "export/csv_file.h"
#include "export/table_cells.h"
#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/parts_list_file.h"
#include "files/program_settings.h"
#include "files/table_import_fill.h"
#include "project/project.h"
#include "tables/table_edits.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/gui_state.h"
#include "windows/main/parts_grid.h"
#include "windows/main/table_controls.h"
#include "windows/wx_text.h"

#include <wx/filename.h>
#include <wx/utils.h>

namespace {

t_column_layout_parts& parts_columns() { return g_interface_layout.columns.parts; }

// Where the parts commands report a printer fault or a preview that could not be made.
constexpr const char* k_parts_commands_source = "windows\\main\\parts\\main_window_toolbar_parts_events_handlers";

// The Open dialog's choice when it names a parts list (".xml" in any case), else "".
wxString chosen_parts_list(t_lazy_file_dialog& dialog)
{
    const t_file_choice choice = dialog.choose();
    if (!choice.chosen || wxFileName(choice.path).GetExt().Lower() != "xml") return {};
    return choice.path;
}

// The sortable columns' captions, by the column the cursor is in; null for any other column. The
// grain has no order, so Texture is refused like Enabled rather than offered and left unsorted.
const char* sort_caption(const t_column_layout_parts& columns, int column)
{
    const std::pair<const t_column_entry*, const char*> sortable[] = {
        {&columns.length, txt_length}, {&columns.width, txt_width},       {&columns.quantity, txt_quantity},
        {&columns.label, txt_label},   {&columns.material, txt_material}, {&columns.customer, txt_customer},
    };
    for (const auto& [entry, caption] : sortable)
        if (entry->position == column) return caption;
    return nullptr;
}

}  // namespace

void Tf_main_window::on_parts_save_clicked()
{
    t_canvas_events_paused paused(*this);
    if (!g_parts_file_path.empty() || choose_parts_save_path()) {
        save_parts_file(wxString(g_parts_file_path));
        update_parts_file_status();
    }
}

void Tf_main_window::on_parts_save_as()
{
    t_canvas_events_paused paused(*this);
    if (!choose_parts_save_path()) return;
    save_parts_file(wxString(g_parts_file_path));
    update_parts_file_status();
}

void Tf_main_window::open_parts_file()
{
    t_canvas_events_paused paused(*this);
    if (!offer_to_save_parts(txt_do_you_want_to_save_the_parts, this)) return;
    const wxString path = chosen_parts_list(parts_open_dialog);
    if (path.empty()) return;
    std::string message;
    bool read = false;
    {
        wxBusyCursor busy;
        // A file that cannot be read leaves everything as it was: the rows, the grid and its edits,
        // the open file and the saved flags, so that the next Save cannot write over it.
        read = read_parts_list_file(path.ToStdWstring(), g_project->parts, &message);
        if (read) fill_parts_grid();
    }
    if (!read) {
        show_file_error(message, this);
        return;
    }
    g_parts_file_path = path.ToStdWstring();
    update_parts_file_status();
    discard_results();
}

void Tf_main_window::append_parts_file()
{
    t_canvas_events_paused paused(*this);
    const wxString path = chosen_parts_list(parts_open_dialog);
    if (path.empty()) return;
    t_parts_table added;
    std::string message;
    bool read = false;
    {
        wxBusyCursor busy;
        read = read_parts_list_file(path.ToStdWstring(), added, &message);
    }
    if (!read) {
        show_file_error(message, this);
        return;
    }
    {
        wxBusyCursor busy;
        read_parts_grid();
        append_records(g_project->parts, added);
        fill_parts_grid();
    }
    update_parts_file_status();
    discard_results();
}

void Tf_main_window::import_parts()
{
    t_canvas_events_paused paused(*this);
    if (!offer_to_save_parts(txt_do_you_want_to_save_the_parts, this)) return;
    const t_file_choice choice = parts_import_dialog.choose();
    if (!choice.chosen) return;
    if (!run_import_dialog(choice.path, g_parts_import_template, g_interface_layout.columns.import_parts_as_string))
        return;
    {
        wxBusyCursor busy;
        const t_import_session& session = g_import_data_window->session();
        t_column_layout_parts map;
        session.order().to_parts_layout(map);
        fill_from_import(g_project->parts, session.cells(), session.ticked_rows(), map,
                         g_import_data_window->decimal_separator());
        fill_parts_grid();
    }
    g_parts_file_path.clear();
    update_parts_file_status();
    discard_results();
}

void Tf_main_window::append_imported_parts()
{
    t_canvas_events_paused paused(*this);
    const t_file_choice choice = parts_import_dialog.choose();
    if (!choice.chosen) return;
    if (!run_import_dialog(choice.path, g_parts_import_template, g_interface_layout.columns.import_parts_as_string))
        return;
    wxBusyCursor busy;
    t_parts_table added;
    const t_import_session& session = g_import_data_window->session();
    t_column_layout_parts map;
    session.order().to_parts_layout(map);
    fill_from_import(added, session.cells(), session.ticked_rows(), map, g_import_data_window->decimal_separator());
    if (added.rows.empty()) return;
    read_parts_grid();
    append_records(g_project->parts, added);
    fill_parts_grid();
    update_parts_file_status();
    discard_results();
}

void Tf_main_window::new_parts()
{
    t_canvas_events_paused paused(*this);
    if (!offer_to_save_parts(txt_do_you_want_to_save_the_parts, this)) return;
    parts_grid->clear_cells(parts_columns());
    g_project->parts.clear();
    move_cursor_to_first_shown_column(*parts_grid);
    g_parts_file_path.clear();
    g_parts_grid_edited = false;
    g_project->parts.saved = 1;
    update_parts_file_status();
    discard_results();
}

void Tf_main_window::export_parts_csv()
{
    t_canvas_events_paused paused(*this);
    t_export_table_csv_options options;
    const wxString path = choose_table_export_path(parts_export_dialog, txt_pieces_caps, options);
    if (path.empty()) return;
    wxBusyCursor busy;
    read_parts_grid();
    t_csv_file file;
    const bool written = file.open(std::filesystem::path(path.utf8_string()), options.field_separator,
                                   number_locale_for(options.decimal_separator)) &&
                         write_csv(g_project->parts, file, options.header != 0, parts_columns()) && file.close();
    if (!written) show_message(wxstring_from_utf8(txt_cannot_save_the_file), "Message", this);
}

void Tf_main_window::sort_parts()
{
    t_canvas_events_paused paused(*this);
    const int column = parts_grid->GetGridCursorCol();
    if (column < 0) {
        desktop().message_box("Please select a column first!", wxstring_from_utf8(txt_info), wxOK | wxICON_ERROR, this);
        return;
    }
    const char* caption = sort_caption(parts_columns(), column);
    if (caption == nullptr) {
        desktop().message_box("Cannot sort based on the selected column!", wxstring_from_utf8(txt_info),
                              wxOK | wxICON_ERROR, this);
        return;
    }
    const int direction = choose_sort_direction(wxstring_from_utf8(caption));
    if (direction != k_sort_ascending && direction != k_sort_descending) return;
    {
        wxBusyCursor busy;
        parts_grid->sort_by_column(parts_columns(), column, direction);
    }
    apply_parts_column_widths();  // room for the sort indicator
    note_parts_grid_edited();
    discard_results();
}

void Tf_main_window::merge_identical_parts()
{
    wxBusyCursor busy;
    read_parts_grid();
    if (!::merge_identical_parts(g_project->parts)) return;
    fill_parts_grid();
    update_parts_file_status();
    if (has_results()) discard_results();
}

void Tf_main_window::parts_print()
{
    print_table_grid(*parts_grid, parts_columns().length.position, wxstring_from_utf8(txt_pieces_caps), true,
                     "parts_print", k_parts_commands_source);
}

void Tf_main_window::parts_print_adhesive_labels()
{
    {
        wxBusyCursor busy;
        read_parts_grid();
    }
    t_adhesive_labels_settings& labels = g_program_settings.demand_labels;
    labels.num_labels_parts = g_project->parts.total_enabled_quantity();
    labels.num_labels_1d = 0;
    labels.num_labels_2d = 0;
    if (labels.num_labels_parts == 0) {
        show_message(wxstring_from_utf8(txt_the_data_are_empty), wxstring_from_utf8(txt_info), this);
        return;
    }
    t_canvas_events_paused paused(*this);
    print_parts_adhesive_labels(k_parts_commands_source);
}
