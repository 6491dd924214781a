// The commands of the Project button: import sections of a project file, export chosen sections
// with a comment, export everything with the interface settings, and edit the comment. What they
// decide and do to the project is in files/project_transfer; here they ask, show and refill.
// Each keeps the layout canvas's handlers unbound for as long as it runs, so that every box and
// chooser it shows is covered.

#include "windows/main/main_window.h"

#include "editor/layout_view_state.h"
#include "files/data_paths.h"
#include "files/project_file.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/project_about_window.h"
#include "windows/dialogs/project_options_window.h"
#include "windows/dialogs/project_selector_window.h"
#include "windows/main/layout_page.h"
#include "windows/main/parts/parts_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/table_side.h"
#include "files/project_transfer.h"
#include "windows/save_path.h"
#include "windows/wx_text.h"

#include <wx/textctrl.h>
#include <wx/utils.h>

void Tf_main_window::run_project_selector()
{
    int code = k_selector_no_choice;
    {
        t_canvas_events_paused paused(*this);
        code = desktop().show_modal(g_project_selector_window.get(this));
    }
    run_project_command(code);
}

void Tf_main_window::run_project_command(int code)
{
    switch (code) {
    case k_project_import: import_project(); break;
    case k_project_export: export_project(); break;
    case k_project_export_everything: export_project_everything(); break;
    case k_project_about: edit_project_description(); break;
    }
}

wxString Tf_main_window::choose_project_save_path()
{
    const wxString name = wxstring_from_utf8(default_project_file_name(desktop().current_time()));
    return choose_save_path(project_save_dialog, name, this).path;
}

void Tf_main_window::read_grids_for_project_save()
{
    {
        wxBusyCursor busy;
        stock_side->read_grid();
        parts_side->read_grid();
    }
    if (g_project_metadata != nullptr) note_project_origin(*g_project_metadata, parts_side->file.path());
}

void Tf_main_window::export_project_everything()
{
    if (g_project == nullptr) return;
    t_canvas_events_paused paused(*this);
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

void Tf_main_window::export_project()
{
    if (g_project == nullptr) return;
    t_canvas_events_paused paused(*this);
    Tf_project_import_export_options_window& options = g_project_options_window.get(this);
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

void Tf_main_window::import_project()
{
    if (g_project == nullptr) return;
    t_canvas_events_paused paused(*this);
    if (!parts_commands->offer_to_save_parts(txt_parts_changed_save_them, this)) return;
    const t_file_choice file = project_open_dialog.choose();
    if (!file.chosen) return;
    const std::wstring path = file.path.ToStdWstring();
    t_project_probe probe;
    std::string message;
    if (!probe_project_file(path, probe, &message)) {
        show_file_error(message, this);
        return;
    }
    Tf_project_import_export_options_window& options = g_project_options_window.get(this);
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
            discard_results();
            outcome = import_project_sections(*g_project, loaded, choice, desktop().processor_count(),
                                              desktop().current_time());
            if (choice.take_stock) stock_side->fill_grid();
            if (choice.take_parts) {
                parts_side->fill_grid();
                parts_side->file.imported();
            }
        }
    }
    parts_commands->update_parts_file_status();
    if (!read) {
        show_file_error(message, this);
        return;
    }
    if (!outcome.stock_saved) show_cannot_save(path_from_wxstring(wxString(g_stock_file_path)));
    if (choice.take_results) results_side->layout_page->layout_view().results_from_file = true;
    results_side->rebuild_results_pages();
    results_side->enable_result_buttons();
}

void Tf_main_window::edit_project_description()
{
    if (g_project_metadata == nullptr) return;
    Tf_project_about_window& about = g_project_about_window.get(this);
    about.set_comment(g_project_metadata->comments);
    t_canvas_events_paused paused(*this);
    if (desktop().show_modal(about) != k_dialog_ok) return;
    g_project_metadata->comments = about.comment();
}
