// The commands of the Project button: import sections of a project file, export chosen sections
// with a comment, export everything with the interface settings, and edit the comment. What they
// decide and do to the project is in files/project_transfer; here they ask, show and refill.
// Each keeps the layout canvas's handlers unbound for as long as it runs, so that every box and
// chooser it shows is covered.

#include "windows/main/project_commands.h"

#include "editor/layout_view_state.h"
#include "files/data_paths.h"
#include "files/project_file.h"
#include "files/project_transfer.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/project_about_window.h"
#include "windows/dialogs/project_options_window.h"
#include "windows/dialogs/project_selector_window.h"
#include "windows/main/layout_page.h"
#include "windows/main/main_window.h"
#include "windows/main/parts/parts_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/table_side.h"
#include "windows/save_path.h"
#include "windows/wx_text.h"

#include <wx/filedlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

constexpr const char* k_xml_files = "XML files (.xml)|*.xml";

}  // namespace

t_project_commands::t_project_commands(Tf_main_window& frame) : frame_(frame)
{
    const wxString projects(g_data_paths.projects_folder);
    project_open_dialog.set_up(&frame_, wxstring_from_utf8(txt_import), k_xml_files, wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                               projects);
    project_save_dialog.set_up(&frame_, wxstring_from_utf8(txt_export), k_xml_files, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                               projects);
}

void t_project_commands::release()
{
    project_open_dialog.destroy();
    project_save_dialog.destroy();
}

void t_project_commands::on_project_clicked(wxCommandEvent&) { run_project_selector(); }

void t_project_commands::run_project_selector()
{
    int code = k_selector_no_choice;
    {
        t_canvas_events_paused paused(frame_);
        code = desktop().show_modal(g_project_selector_window.get(&frame_));
    }
    run_project_command(code);
}

void t_project_commands::run_project_command(int code)
{
    switch (code) {
    case k_project_import: import_project(); break;
    case k_project_export: export_project(); break;
    case k_project_export_everything: export_project_everything(); break;
    case k_project_about: edit_project_description(); break;
    }
}

wxString t_project_commands::choose_project_save_path()
{
    const wxString name = wxstring_from_utf8(default_project_file_name(desktop().current_time()));
    return choose_save_path(project_save_dialog, name, &frame_).path;
}

void t_project_commands::read_grids_for_project_save()
{
    {
        wxBusyCursor busy;
        frame_.stock_side->read_grid();
        frame_.parts_side->read_grid();
    }
    if (g_project_metadata != nullptr) note_project_origin(*g_project_metadata, frame_.parts_side->file.path());
}

void t_project_commands::export_project_everything()
{
    if (g_project == nullptr) return;
    t_canvas_events_paused paused(frame_);
    const wxString path = choose_project_save_path();
    if (path.empty()) return;
    read_grids_for_project_save();
    bool saved = false;
    {
        wxBusyCursor busy;
        saved = save_project_with_results(path.ToStdWstring());
    }
    if (!saved) show_cannot_save(path_from_wxstring(path));
}

void t_project_commands::export_project()
{
    if (g_project == nullptr) return;
    t_canvas_events_paused paused(frame_);
    Tf_project_import_export_options_window& options = g_project_options_window.get(&frame_);
    t_project_sections_choice choice = export_sections_choice(*g_project);
    options.project_sections_choice_to_window(choice);
    // The comment the project carries now, which the export may change: the box may still hold
    // the last import's.
    options.comment_text->SetValue(g_project_metadata != nullptr ? wxString(g_project_metadata->comments) : wxString());
    if (desktop().show_modal(options) != k_dialog_ok) return;
    const std::wstring comment = options.project_sections_choice_from_window(choice);
    if (g_project_metadata != nullptr) g_project_metadata->comments = comment;
    const wxString path = choose_project_save_path();
    if (path.empty()) return;
    read_grids_for_project_save();
    bool saved = false;
    {
        wxBusyCursor busy;
        saved = write_project_file(path.ToStdWstring(), *g_project, sections_taken(choice));
    }
    if (!saved) show_cannot_save(path_from_wxstring(path));
}

void t_project_commands::import_project()
{
    if (g_project == nullptr) return;
    t_canvas_events_paused paused(frame_);
    if (!frame_.parts_commands->offer_to_save_parts(txt_parts_changed_save_them, &frame_)) return;
    const t_file_choice file = project_open_dialog.choose();
    if (!file.chosen) return;
    const std::wstring path = file.path.ToStdWstring();
    t_project_probe probe;
    std::string message;
    if (!probe_project_file(path, probe, &message)) {
        show_file_error(message, &frame_);
        return;
    }
    Tf_project_import_export_options_window& options = g_project_options_window.get(&frame_);
    t_project_sections_choice choice = import_sections_choice(probe);
    options.project_sections_choice_to_window(choice);
    options.comment_text->SetValue(wxString(probe.comments));
    if (desktop().show_modal(options) != k_dialog_ok) return;
    options.project_sections_choice_from_window(choice);

    // The file is loaded again, as it may have changed while the dialog was open: the results go
    // only once it has loaded.
    t_loaded_project loaded;
    t_project_import outcome;
    bool read = false;
    {
        wxBusyCursor busy;
        read = load_project_file(path, loaded, &message);
        if (read) {
            frame_.discard_results();
            outcome = import_project_sections(*g_project, loaded, choice, desktop().processor_count(),
                                              desktop().current_time());
            if (choice.take_stock) frame_.stock_side->fill_grid();
            if (choice.take_parts) {
                frame_.parts_side->fill_grid();
                frame_.parts_side->file.imported();
            }
        }
    }
    frame_.parts_commands->update_parts_file_status();
    if (!read) {
        show_file_error(message, &frame_);
        return;
    }
    if (!outcome.stock_saved) show_cannot_save(path_from_wxstring(wxString(g_stock_file_path)));
    if (choice.take_results) frame_.results_side->layout_page->layout_view().results_from_file = true;
    frame_.results_side->rebuild_results_pages();
    frame_.results_side->enable_result_buttons();
}

void t_project_commands::edit_project_description()
{
    if (g_project_metadata == nullptr) return;
    Tf_project_about_window& about = g_project_about_window.get(&frame_);
    about.set_comment(g_project_metadata->comments);
    t_canvas_events_paused paused(frame_);
    if (desktop().show_modal(about) != k_dialog_ok) return;
    g_project_metadata->comments = about.comment();
}
