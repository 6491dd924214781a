// The commands only the PIECES panel has: its file (open, save, save as, open and append, the save
// question), the sort, the adhesive labels and the part colors; the stock's clear question and its
// list saved. Every dialog they show has the layout canvas's handlers paused.

#include "windows/main/parts/parts_commands.h"

#include "files/file_limits.h"
#include "files/interface_layout.h"
#include "files/parts_list_file.h"
#include "files/program_settings.h"
#include "files/stock_list_file.h"
#include "model/file_helpers.h"
#include "project/project.h"
#include "tables/grid_rows.h"
#include "tables/table_edits.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/main/gui_state.h"
#include "windows/main/layout_page.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/table_side.h"
#include "windows/save_path.h"
#include "windows/wx_text.h"

#include <wx/colordlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <optional>
#include <utility>

namespace {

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

// 0xBBGGRR, red in the low byte.
std::int32_t bgr_of(const wxColour& color)
{
    return static_cast<std::int32_t>(color.Red() | (color.Green() << 8) | (color.Blue() << 16));
}

}  // namespace

t_parts_commands::t_parts_commands(Tf_main_window& frame) : frame_(frame) {}

t_parts_side& t_parts_commands::parts() const { return *frame_.parts_side; }

void t_parts_commands::update_parts_file_status() { parts().file.refresh(); }

bool t_parts_commands::choose_parts_save_path()
{
    const wxString name = wxstring_from_utf8(txt_pieces_caps) + "_" + local_time_stamp(desktop().current_time());
    const wxString path = choose_save_path(parts().save_dialog, name, &frame_).path;
    if (path.empty()) return false;
    parts().file.chosen(path.ToStdWstring());
    return true;
}

// On failure the path is forgotten, so the next Save asks for one; the table stays unsaved.
bool t_parts_commands::save_parts_file(const wxString& path)
{
    parts().read_grid();
    const bool written =
        g_project != nullptr && write_parts_list_file(path.ToStdWstring(), g_project->parts, g_project->extra_components);
    if (!written) show_cannot_save(path_from_wxstring(path), &frame_);
    parts().file.save_ended(written);
    return written;
}

// Yes without a file chosen or written stops the command too: going on would lose the parts the
// user asked to keep.
bool t_parts_commands::offer_to_save_parts(const char* question, wxWindow* parent)
{
    if (g_project == nullptr || !parts().file.unsaved()) return true;
    const int answer = desktop().message_box(wxstring_from_utf8(question), wxstring_from_utf8(txt_info),
                                             wxYES_NO | wxCANCEL, parent);
    if (answer == wxNO) return true;
    if (answer != wxYES) return false;
    if (parts().file.path().empty() && !choose_parts_save_path()) return false;
    return save_parts_file(wxString(parts().file.path()));
}

bool t_parts_commands::ask_to_save_parts() { return offer_to_save_parts(txt_do_you_want_to_save_the_parts, &frame_); }

bool t_parts_commands::ask_to_delete_stock()
{
    return desktop().message_box(wxstring_from_utf8(txt_do_you_want_to_delete_the_data), wxstring_from_utf8(txt_info),
                                 wxYES_NO, &frame_) == wxYES;
}

// stock.xml when the table changed, and in any case a new backup copy.
bool t_parts_commands::save_stock_list()
{
    wxBusyCursor busy;
    frame_.stock_side->read_grid();
    return save_stock_with_backup();
}

void t_parts_commands::on_parts_save_clicked()
{
    t_canvas_events_paused paused(frame_);
    if (!parts().file.path().empty() || choose_parts_save_path()) save_parts_file(wxString(parts().file.path()));
}

void t_parts_commands::on_parts_save_as()
{
    t_canvas_events_paused paused(frame_);
    if (choose_parts_save_path()) save_parts_file(wxString(parts().file.path()));
}

void t_parts_commands::open_parts_file()
{
    t_canvas_events_paused paused(frame_);
    if (!ask_to_save_parts()) return;
    const wxString path = chosen_parts_list(parts().open_dialog);
    if (path.empty()) return;
    std::string message;
    bool read = false;
    {
        wxBusyCursor busy;
        // A file that cannot be read leaves everything as it was: the rows, the grid and its edits,
        // the open file and the saved flags, so that the next Save cannot write over it.
        read = read_parts_list_file(path.ToStdWstring(), g_project->parts, &message);
        if (read) parts().fill_grid();
    }
    if (!read) {
        show_file_error(message, &frame_);
        return;
    }
    parts().file.opened(path.ToStdWstring());
    frame_.discard_results();
}

void t_parts_commands::append_parts_file()
{
    t_canvas_events_paused paused(frame_);
    const wxString path = chosen_parts_list(parts().open_dialog);
    if (path.empty()) return;
    t_parts_table added;
    std::string message;
    bool read = false;
    {
        wxBusyCursor busy;
        read = read_parts_list_file(path.ToStdWstring(), added, &message);
    }
    if (!read) {
        show_file_error(message, &frame_);
        return;
    }
    bool appended = false;
    {
        wxBusyCursor busy;
        parts().read_grid();
        appended = append_records(g_project->parts, added, k_max_file_rows);
        if (appended) parts().fill_grid();
    }
    if (!appended) {
        show_file_error(too_large_message(path.ToStdWstring()), &frame_);
        return;
    }
    frame_.discard_results();
}

void t_parts_commands::sort_parts()
{
    t_canvas_events_paused paused(frame_);
    t_parts_grid& grid = *parts().grid;
    const int column = grid.GetGridCursorCol();
    if (column < 0) {
        desktop().message_box("Please select a column first!", wxstring_from_utf8(txt_info), wxOK | wxICON_ERROR,
                              &frame_);
        return;
    }
    const char* caption = sort_caption(parts().columns(), column);
    if (caption == nullptr) {
        desktop().message_box("Cannot sort based on the selected column!", wxstring_from_utf8(txt_info),
                              wxOK | wxICON_ERROR, &frame_);
        return;
    }
    const std::optional<t_sort_direction> direction = frame_.choose_sort_direction(wxstring_from_utf8(caption));
    if (!direction) return;
    {
        wxBusyCursor busy;
        grid.sort_by_column(parts().columns(), column, *direction);
    }
    parts().apply_column_widths();  // room for the sort indicator
    parts().file.edited();
    frame_.discard_results();
}

void t_parts_commands::parts_print_adhesive_labels()
{
    {
        wxBusyCursor busy;
        parts().read_grid();
    }
    t_adhesive_labels_settings& labels = g_program_settings.demand_labels;
    labels.num_labels_parts = g_project->parts.total_enabled_quantity();
    labels.num_labels_1d = 0;
    labels.num_labels_2d = 0;
    if (labels.num_labels_parts == 0) {
        show_message(wxstring_from_utf8(txt_the_data_are_empty), wxstring_from_utf8(txt_info), &frame_);
        return;
    }
    t_canvas_events_paused paused(frame_);
    print_parts_adhesive_labels(k_parts_commands_source);
}

void t_parts_commands::pick_part_colour(int row)
{
    t_parts_grid& grid = *parts().grid;
    const int column = parts().columns().color.position;
    if (row < 0 || row >= grid.GetNumberRows() || column < 0 || column >= grid.GetNumberCols()) return;
    wxColourData data;
    data.SetColour(grid.GetCellBackgroundColour(row, column));
    bool chosen = false;
    {
        t_canvas_events_paused paused(frame_);
        chosen = desktop().choose_color(&frame_, data);
    }
    if (!chosen) return;
    const std::int32_t color = bgr_of(data.GetColour());
    t_wx_grid_cells cells(grid);
    cells.set_background(row, column, color);
    grid.ForceRefresh();
    // The pieces of the row's part take the color in every sheet layout. While the solution is
    // applied the rows were renumbered after the used-up parts, and the layouts keep the old numbers.
    const int part = grid_record_of_row(cells, parts().columns().length.position, row);
    if (g_project != nullptr && part >= 0 && g_accept_state != t_accept_state::applied)
        g_project->sheets_2d.colour_part_pieces(part, color);
    t_layout_page& page = *frame_.results_side->layout_page;
    if (page.layout_page_shown()) page.rebuild_layout_drawing_2d();
    parts().file.edited();
}
