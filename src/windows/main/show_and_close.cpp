// Showing the frame brings its texts, fonts, columns and check marks in line with the settings and
// fills the grids from the project. Closing it offers to save changed parts, saves the stock list
// with a backup copy, keeps the column widths and sashes for interface.xml, forgets the results and
// releases what the frame owns; the application's shut-down then writes the settings.

#include "windows/main/main_window.h"

#include "files/data_paths.h"
#include "files/stock_list_file.h"
#include "project/project.h"
#include "project/run_preparation.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/main/gui_state.h"
#include "windows/wx_text.h"

#include <wx/bitmap.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/timer.h>
#include <wx/utils.h>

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
        fill_parts_grid();
        fill_stock_grid();
    }
    g_parts_grid_edited = false;
    update_parts_file_status();
    g_stock_grid_edited = false;
    rebuild_results_pages();
    g_accept_state = 0;
    enable_result_buttons();
}

// Yes without a file chosen or written stops the command too: going on would lose the parts the
// user asked to keep.
bool Tf_main_window::offer_to_save_parts(const char* question, wxWindow* parent)
{
    if (g_project == nullptr || (g_project->parts.saved != 0 && !g_parts_grid_edited)) return true;
    const int answer = desktop().message_box(wxstring_from_utf8(question), wxstring_from_utf8(txt_info),
                                             wxYES_NO | wxCANCEL, parent);
    if (answer == wxNO) return true;
    if (answer != wxYES) return false;
    if (g_parts_file_path.empty() && !choose_parts_save_path()) return false;
    const bool saved = save_parts_file(wxString(g_parts_file_path));
    update_parts_file_status();
    return saved;
}

// stock.xml when the table changed, and in any case a new backup copy.
bool Tf_main_window::save_stock_list()
{
    wxBusyCursor busy;
    read_stock_grid();
    return save_stock_with_backup();
}

void Tf_main_window::on_close(wxCloseEvent& event)
{
    run_timer->Stop();
    if (g_project != nullptr) g_project->stop = true;
    if (!offer_to_save_parts(txt_do_you_want_to_save_the_parts, nullptr)) {
        // A close that cannot be vetoed (the session is ending) leaves the frame to whoever ends it.
        if (event.CanVeto()) event.Veto();
        return;
    }
    if (g_project != nullptr && !save_stock_list())
        show_message(wxstring_from_utf8(txt_cannot_save_the_file) + ": " + wxString(g_stock_file_path), "Message",
                     this);
    capture_column_widths();
    forget_result_pointers();
    if (g_project != nullptr) discard_run_results(*g_project);
    run_timer.reset();
    // The notebook owns the page images: letting go of them deletes them.
    two_panel_notebook->SetImageList(nullptr);
    page_images = nullptr;
    axis_image_normal.reset();
    axis_image_mirrored.reset();
    delete_menus_and_dialogs();
    Destroy();
}

void Tf_main_window::delete_menus_and_dialogs()
{
    for (std::unique_ptr<wxMenu>* menu :
         {&parts_columns_menu, &parts_additional_menu, &parts_context_menu, &stock_columns_menu,
          &stock_additional_menu, &stock_context_menu, &display_options_menu, &piece_menu, &waste_menu, &cut_menu,
          &direction_menu, &results_1d_additional_menu, &results_1d_columns_menu})
        menu->reset();
    for (t_lazy_file_dialog* dialog :
         {&parts_open_dialog, &parts_import_dialog, &parts_save_dialog, &parts_export_dialog, &stock_import_dialog,
          &stock_export_dialog, &project_open_dialog, &project_save_dialog, &table_export_dialog,
          &solution_export_dialog, &image_save_dialog, &dxf_save_dialog})
        dialog->destroy();
}
