// Printing the filled rows of the parts and the stock grid through the print dialog, and the
// preview of the parts' adhesive labels after their settings dialog.

#include "windows/main/parts/parts_commands.h"

#include "printing/grid_printout.h"
#include "printing/label_printouts.h"
#include "project/project.h"
#include "tables/grid_rows.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/dialogs/adhesive_labels_settings_window.h"
#include "windows/main/data_grid.h"
#include "windows/main/main_window.h"
#include "windows/print_preview.h"
#include "windows/wx_text.h"

void t_parts_commands::print_table_grid(wxGrid& grid, int length_column, const wxString& title, bool offer_selection,
                                        const char* function, const char* source)
{
    const std::vector<int> rows = grid_filled_rows(t_wx_grid_cells(grid), length_column);
    if (rows.empty()) {
        show_message(wxstring_from_utf8(txt_the_data_are_empty), wxstring_from_utf8(txt_info), &frame_);
        return;
    }
    t_printout_grid_window printout(grid, title, rows);
    print_with_dialog(&frame_, printout, offer_selection, function, source);
}

void t_parts_commands::print_parts_adhesive_labels(const char* source)
{
    if (!ask_adhesive_labels_settings(&frame_)) return;
    const wxString title = wxstring_from_utf8(txt_adhesive_labels);
    open_print_preview(&frame_, new t_printout_adhesive_labels_parts_2d_window(g_project->parts, title),
                       new t_printout_adhesive_labels_parts_2d_window(g_project->parts, title),
                       "parts_print_adhesive_labels", source);
}
