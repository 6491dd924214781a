// The commands of the results toolbar: saving tables, solutions, images and drawings, printing,
// statistics, the tabular view and adhesive labels. Most act on the page the results notebook
// shows: the Linear page (bars) or the Rectangular page (sheets); free-shape results have no page.

#include "windows/main/results_side.h"

#include "editor/layout_view_state.h"
#include "files/interface_layout.h"
#include "export/dxf_layouts.h"
#include "files/program_settings.h"
#include "model/file_helpers.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "printing/label_printouts.h"
#include "printing/sheet_printout.h"
#include "windows/dialogs/adhesive_labels_settings_window.h"
#include "windows/dialogs/export_dxf_options_window.h"
#include "windows/dialogs/print_direction_selector_window.h"
#include "windows/dialogs/statistics_window.h"
#include "windows/dialogs/tabular_view_window.h"
#include "windows/main/gui_state.h"
#include "windows/main/layout_page.h"
#include "windows/main/main_window.h"
#include "windows/main/results_page_1d.h"
#include "windows/print_preview.h"
#include "windows/save_path.h"
#include "windows/wx_text.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

// A view whose column borders the user may drag, shown modally: OK keeps the widths it shows
// (store), Cancel gives every column the width it had before.
int show_keeping_widths_on_ok(wxDialog& view, const std::function<void()>& store)
{
    const t_table_columns before = g_interface_layout.columns;
    const int code = desktop().show_modal(view);
    if (code == k_dialog_ok)
        store();
    else
        g_interface_layout.columns = before;
    return code;
}

// The label count of a layout: its pieces once per bar or sheet it stands for.
std::int32_t labels_of(std::size_t pieces, std::int32_t quantity)
{
    return static_cast<std::int32_t>(pieces) * std::max<std::int32_t>(quantity, 0);
}

// The counts the label dialog adds up: the labels of a bar or of a sheet, none of the parts table.
void set_label_counts(std::int32_t bar_labels, std::int32_t sheet_labels)
{
    t_adhesive_labels_settings& settings = g_program_settings.demand_labels;
    settings.num_labels_1d = bar_labels;
    settings.num_labels_parts = 0;
    settings.num_labels_2d = sheet_labels;
}

// The label question, then on Print the labels of the layout in a preview.
template <typename Printout, typename Layout>
void ask_and_preview_labels(Tf_main_window& window, const Layout& layout, const char* function)
{
    t_canvas_events_paused paused(window);
    if (!ask_adhesive_labels_settings(&window)) return;
    const wxString title = text(txt_adhesive_labels);
    open_print_preview(&window, new Printout(layout, title), new Printout(layout, title), function);
}

}  // namespace

t_results_side::t_page t_results_side::shown_page() const
{
    const wxWindow* page = results_notebook == nullptr ? nullptr : results_notebook->GetCurrentPage();
    if (page == nullptr) return t_page::none;
    if (page == frame_.bar_page->results_1d_page) return t_page::linear;
    if (page == layout_page->panel) return t_page::rectangular;
    return t_page::none;
}

// The DXF file chooser, proposing "DXF_" and the time stamp; "" when cancelled.
wxString t_results_side::choose_dxf_path()
{
    const wxString name = "DXF_" + wxstring_from_utf8(local_time_stamp(desktop().current_time()));
    return choose_save_path(dxf_save_dialog, name, &frame_).path;
}

void t_results_side::on_save_table_clicked(wxCommandEvent&)
{
    switch (shown_page()) {
    case t_page::linear: frame_.bar_page->export_results_grid_1d(); break;
    case t_page::rectangular: layout_page->export_layout_images(); break;
    case t_page::none: break;
    }
}

void t_results_side::on_save_solution_clicked(wxCommandEvent&)
{
    switch (shown_page()) {
    case t_page::linear: frame_.bar_page->export_results_1d(); break;
    case t_page::rectangular: layout_page->export_results_2d(); break;
    case t_page::none: break;
    }
}

void t_results_side::on_save_dxf_clicked(wxCommandEvent&)
{
    switch (shown_page()) {
    case t_page::linear: export_bars_dxf(); break;
    case t_page::rectangular: export_sheets_dxf(); break;
    case t_page::none: break;
    }
}

bool t_results_side::export_bars_dxf()
{
    if (g_project == nullptr) return false;
    t_canvas_events_paused paused(frame_);
    Tf_export_dxf_options_window& options_window = g_export_dxf_options_window.get(&frame_);
    t_dxf_export_options_1d& options = g_program_settings.dxf_export_options_1d;
    options_window.dxf_export_options_1d_to_window(options);
    if (desktop().show_modal(options_window) != k_dialog_ok) return false;
    options_window.dxf_export_options_1d_from_window(options);
    const wxString path = choose_dxf_path();
    if (path.empty()) return false;
    bool written = false;
    {
        wxBusyCursor wait;
        t_dxf_writer writer;
        add_bar_layouts(writer, g_project->bars, options);
        written = writer.write_file(path_from_wxstring(path));
    }
    if (!written) show_cannot_save(path_from_wxstring(path), &frame_);
    return true;
}

bool t_results_side::export_sheets_dxf()
{
    t_sheet_result* const sheet = layout_page->layout_view().selected_sheet;
    if (g_project == nullptr || sheet == nullptr) return false;
    t_canvas_events_paused paused(frame_);
    Tf_export_dxf_options_window& options_window = g_export_dxf_options_window.get(&frame_);
    t_dxf_export_options_2d& options = g_program_settings.dxf_export_options_2d;
    options_window.dxf_export_options_2d_to_window(options);
    options_window.enable_export_all(g_project->sheets_2d.count() > 1);
    if (desktop().show_modal(options_window) != k_dialog_ok) return false;
    options_window.dxf_export_options_2d_from_window(options);
    const wxString path = choose_dxf_path();
    if (path.empty()) return false;
    // All sheets take the chosen name without its extension as their base: base.dxf, or base_0.dxf,
    // base_1.dxf, ...
    const bool all = options.export_all_diagrams != 0;
    const std::filesystem::path chosen = path_from_wxstring(path);
    bool written = false;
    std::filesystem::path failed = chosen;
    {
        wxBusyCursor wait;
        written = all ? export_sheet_layouts_dxf(std::filesystem::path(chosen).replace_extension(), g_project->sheets_2d,
                                                 options, &failed)
                      : export_sheet_layout_dxf(chosen, *sheet, options);
    }
    if (!written) show_cannot_save(failed, &frame_);
    return true;
}

void t_results_side::on_print_preview_image_b_clicked(wxCommandEvent&)
{
    if (layout_page->layout_view().selected_sheet == nullptr) return;
    t_canvas_events_paused paused(frame_);
    Tf_print_direction_selector_window& selector = g_print_direction_selector_window.get(&frame_);
    if (desktop().show_modal(selector) != k_dialog_ok) return;
    const int direction = selector.direction();
    // A fixed title, the same in every language.
    const wxString title = "My printout";
    open_print_preview(&frame_, new t_printout_sheets_window(title, direction, k_print_rectangular_sheets),
                       new t_printout_sheets_window(title, direction, k_print_rectangular_sheets),
                       "on_print_preview_image_b_clicked");
}

void t_results_side::on_statistics_clicked(wxCommandEvent&)
{
    Tf_statistics_window& statistics = g_statistics_window.get(&frame_);
    t_canvas_events_paused paused(frame_);
    show_keeping_widths_on_ok(statistics, [&statistics] { statistics_window_store_column_widths(statistics); });
}

void t_results_side::on_tabular_clicked(wxCommandEvent&)
{
    Tf_tabular_view_window& view = g_tabular_view_window.get(&frame_);
    switch (shown_page()) {
    case t_page::linear:
        if (const t_bar_result* bar = frame_.bar_page->current_bar()) tabular_view_set_layout(k_tabular_bar, bar);
        break;
    case t_page::rectangular:
        if (layout_page->layout_view().selected_sheet != nullptr && g_project != nullptr) {
            // Kinds 1 to 3 for the engines 0 to 2; tabular_view_set_layout ignores any other.
            const std::int32_t engine = g_project->technical_parameters.rectangular.which_optimization_engine;
            if (engine >= 0 && engine <= k_tabular_sheet_last - k_tabular_sheet_first)
                tabular_view_set_layout(static_cast<std::uint8_t>(k_tabular_sheet_first + engine),
                                        layout_page->layout_view().selected_sheet);
        }
        break;
    case t_page::none: break;
    }
    // A view without a source would show nothing of the solution: a free-shape result has no
    // table, and discarded results cleared the source.
    if (g_tabular_view_source.empty()) return;
    t_canvas_events_paused paused(frame_);
    show_keeping_widths_on_ok(view, [&view] { view.store_column_widths(); });
}

void t_results_side::on_labels_clicked(wxCommandEvent&)
{
    g_adhesive_labels_settings_window.get(&frame_);
    adhesive_labels_settings_to_window(g_program_settings.demand_labels);
    switch (shown_page()) {
    case t_page::linear: handle_adhesive_labels_solution_1d(); break;
    case t_page::rectangular: handle_adhesive_labels_solution_2d(); break;
    case t_page::none: break;
    }
}

void t_results_side::handle_adhesive_labels_solution_1d()
{
    const t_bar_result* bar = frame_.bar_page->current_bar();
    if (bar == nullptr) return;
    set_label_counts(labels_of(bar->pieces.size(), bar->quantity), 0);
    ask_and_preview_labels<t_printout_adhesive_labels_pieces_solution_1d_window>(frame_, *bar,
                                                                                 "handle_adhesive_labels_solution_1d");
}

void t_results_side::handle_adhesive_labels_solution_2d()
{
    const t_sheet_result* sheet = layout_page->layout_view().selected_sheet;
    if (sheet == nullptr) return;
    set_label_counts(0, labels_of(sheet->pieces.size(), sheet->quantity));
    ask_and_preview_labels<t_printout_adhesive_labels_pieces_solution_2d_window>(frame_, *sheet,
                                                                                 "handle_adhesive_labels_solution_2d");
}
