// The commands of the results toolbar: saving tables, solutions, images and drawings, printing,
// statistics, the tabular view and adhesive labels. Most act on the page the results notebook
// shows: the Linear page (bars) or the Rectangular page (sheets); free-shape results have no page.

#include "windows/main/main_window.h"

#include "export/dxf_layouts.h"
#include "files/program_settings.h"
#include "model/file_helpers.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/export_dxf_options_window.h"
#include "windows/main/gui_state.h"
#include "windows/save_path.h"
#include "windows/wx_text.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <filesystem>

namespace {

enum class t_results_page { none, linear, rectangular };

t_results_page current_results_page(const Tf_main_window& window)
{
    const wxWindow* page = window.results_notebook == nullptr ? nullptr : window.results_notebook->GetCurrentPage();
    if (page == nullptr) return t_results_page::none;
    if (page == window.results_1d_page) return t_results_page::linear;
    if (page == window.layout_page) return t_results_page::rectangular;
    return t_results_page::none;
}

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

std::filesystem::path file_path(const wxString& path) { return std::filesystem::path(path.ToStdWstring()); }

// The DXF file chooser, proposing "DXF_" and the time stamp; "" when cancelled.
wxString choose_dxf_path(Tf_main_window& window)
{
    const wxString name = "DXF_" + wxstring_from_utf8(local_time_stamp(desktop().current_time()));
    return choose_save_path(window.dxf_save_dialog.get(), name, "dxf", &window);
}

void show_cannot_save(const wxString& detail, wxWindow* parent)
{
    show_message(text(txt_cannot_save_the_file) + detail, "Message", parent);
}

}  // namespace

void Tf_main_window::on_first_save_clicked(wxCommandEvent&) {}

void Tf_main_window::on_second_save_clicked(wxCommandEvent&) {}

void Tf_main_window::on_dxf_save_clicked(wxCommandEvent&)
{
    export_dxf_options_window(this);
    switch (current_results_page(*this)) {
    case t_results_page::linear: export_bars_dxf(); break;
    case t_results_page::rectangular: export_sheets_dxf(); break;
    case t_results_page::none: break;
    }
}

bool Tf_main_window::export_bars_dxf()
{
    if (g_project == nullptr) return false;
    t_canvas_events_paused paused(*this);
    Tf_export_dxf_options_window& options_window = export_dxf_options_window(this);
    t_dxf_export_options_1d& options = g_program_settings.dxf_export_options_1d;
    options_window.dxf_export_options_1d_to_window(options);
    if (desktop().show_modal(options_window) != k_dialog_ok) return false;
    options_window.dxf_export_options_1d_from_window(options);
    const wxString path = choose_dxf_path(*this);
    if (path.empty()) return false;
    bool written = false;
    {
        wxBusyCursor wait;
        t_dxf_writer writer;
        add_bar_layouts(writer, g_project->bars, options);
        written = writer.write_file(file_path(path));
    }
    if (!written) show_cannot_save("", this);
    return true;
}

bool Tf_main_window::export_sheets_dxf()
{
    t_sheet_result* const sheet = g_selected_sheet;
    if (g_project == nullptr || sheet == nullptr) return false;
    t_canvas_events_paused paused(*this);
    Tf_export_dxf_options_window& options_window = export_dxf_options_window(this);
    t_dxf_export_options_2d& options = g_program_settings.dxf_export_options_2d;
    options_window.dxf_export_options_2d_to_window(options);
    options_window.enable_export_all(g_project->sheets_2d.count() > 1);
    if (desktop().show_modal(options_window) != k_dialog_ok) return false;
    options_window.dxf_export_options_2d_from_window(options);
    const wxString path = choose_dxf_path(*this);
    if (path.empty()) return false;
    // All sheets take the chosen name without its extension as their base: base.dxf, or base_0.dxf,
    // base_1.dxf, ...
    const bool all = options.export_all_diagrams != 0;
    const std::filesystem::path chosen = file_path(path);
    bool written = false;
    {
        wxBusyCursor wait;
        written = all ? export_sheet_layouts_dxf(std::filesystem::path(chosen).replace_extension(), g_project->sheets_2d,
                                                 options)
                      : export_sheet_layout_dxf(chosen, *sheet, options);
    }
    if (!written) show_cannot_save(all ? wxString() : ": " + path, this);
    return true;
}

void Tf_main_window::on_print_preview_image_b_clicked(wxCommandEvent&) {}

void Tf_main_window::on_statistics_clicked(wxCommandEvent&) {}

void Tf_main_window::on_tabular_clicked(wxCommandEvent&) {}

void Tf_main_window::on_labels_clicked(wxCommandEvent&) {}
