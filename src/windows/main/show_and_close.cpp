// Showing the frame brings its texts, fonts, columns and check marks in line with the settings and
// fills the grids from the project. Closing it commits a text left in a cell editor, makes the data
// folders again where they went during the run, offers to save changed parts, saves the stock list
// with a backup copy, keeps the column widths and sashes for interface.xml, forgets the results and
// releases what the frame owns; the application's shut-down then writes the settings.

#include "windows/main/main_window.h"

#include "files/data_paths.h"
#include "files/stock_list_file.h"
#include "model/file_helpers.h"
#include "project/project.h"
#include "project/run_preparation.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/main/gui_state.h"
#include "windows/main/parts/parts_commands.h"
#include "windows/main/project_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/run.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/table_side.h"
#include "windows/wx_text.h"

#include <wx/bitmap.h>
#include <wx/grid.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/timer.h>
#include <wx/utils.h>

namespace {

// The close box and Alt+F4 take no focus from a cell editor: its text is committed as the grid
// commits it, through the cell check, so that the close's question and stock save see it.
void end_cell_edit(wxGrid* grid)
{
    if (grid != nullptr && grid->IsCellEditControlEnabled()) grid->DisableCellEditControl();
}

// A stock list the close could not save: told, with the file, and where the close may be refused
// the person chooses to keep the frame (Yes: the changes can still be saved) or to lose them.
bool stay_for_unsaved_stock(bool can_stay, wxWindow* parent)
{
    const std::filesystem::path stock_file = to_path(g_stock_file_path);
    if (!can_stay) {
        show_cannot_save(stock_file, parent);
        return false;
    }
    const wxString failure = cannot_save_text({stock_file});
    const wxString question = failure + "\n\n" + wxstring_from_utf8(txt_the_stock_has_been_changed_do_you_want_to);
    return desktop().message_box(question, wxstring_from_utf8(txt_info), wxYES_NO, parent) == wxYES;
}

}  // namespace

void Tf_main_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    SetTitle("Tavlo");
    refresh_texts();
    apply_interface_layout();
    apply_display_options();
    if (g_project != nullptr) {
        wxBusyCursor busy;
        parts_side->fill_grid();
        stock_side->fill_grid();
    }
    parts_side->file.filled();
    stock_side->file.filled();
    results_side->rebuild_results_pages();
    g_accept_state = t_accept_state::none;
    results_side->enable_result_buttons();
}

void Tf_main_window::on_close(wxCloseEvent& event)
{
    end_cell_edit(parts_side->grid);
    end_cell_edit(stock_side->grid);
    run->timer->Stop();
    if (g_project != nullptr) g_project->stop = true;
    g_data_paths.create_folders();
    if (!parts_commands->offer_to_save_parts(txt_do_you_want_to_save_the_parts, nullptr)) {
        // A close that cannot be vetoed (the session is ending) leaves the frame to whoever ends it.
        if (event.CanVeto()) event.Veto();
        return;
    }
    if (g_project != nullptr && !parts_commands->save_stock_list() && stay_for_unsaved_stock(event.CanVeto(), this)) {
        event.Veto();
        return;
    }
    capture_column_widths();
    forget_result_pointers();
    if (g_project != nullptr) discard_run_results(*g_project);
    run->release();
    // The notebook owns the page images: letting go of them deletes them.
    two_panel_notebook->SetImageList(nullptr);
    page_images = nullptr;
    delete_menus_and_dialogs();
    Destroy();
}

void Tf_main_window::delete_menus_and_dialogs()
{
    bar_page->release();
    parts_side->release();
    stock_side->release();
    results_side->release();
    project_commands->release();
    for (t_lazy_file_dialog* dialog : {&table_export_dialog, &solution_export_dialog})
        dialog->destroy();
}
