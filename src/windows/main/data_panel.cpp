// The data side: the PIECES panel above the STOCK panel on a splitter, each a t_table_side built
// from its design, and the steps the parts and stock commands share.

#include "windows/main/main_window.h"

#include "export/csv_export_options.h"
#include "files/interface_layout.h"
#include "model/file_helpers.h"
#include "project/project.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/table_side.h"
#include "windows/save_path.h"
#include "windows/wx_text.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

#include <algorithm>

void Tf_main_window::build_data_panel()
{
    data_splitter = new wxSplitterWindow(data_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxSP_3D | wxSP_BORDER, "splitter");
    data_splitter->SetSplitMode(wxSPLIT_HORIZONTAL);
    data_splitter->SetMinimumPaneSize(100);
    parts_side = std::make_unique<t_parts_side>(*this, parts_side_design());
    stock_side = std::make_unique<t_stock_side>(*this, stock_side_design());
    parts_side->build(data_splitter);
    stock_side->build(data_splitter);
    fit_data_side_to_toolbars();
    data_splitter->SplitHorizontally(parts_side->panel, stock_side->panel, g_interface_layout.PartsPanelHeight);
    // The splitter fills the panel (the data side has nothing else to show).
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(data_splitter, 1, wxEXPAND, 0);
    data_panel->SetSizer(sizer);
}

// The data side is never narrower than its captions and toolbar rows need, every button at its best
// size: squeezed, the buttons of a long language ran over each other and their pictures.
void Tf_main_window::fit_data_side_to_toolbars()
{
    const int toolbars = std::max(parts_side->header_width(), stock_side->header_width());
    const int borders = data_splitter->GetSize().x - data_splitter->GetClientSize().x + 2 * data_splitter->GetBorderSize();
    data_panel->SetMinSize(wxSize(toolbars + borders, -1));
    // The sash keeps clear of the side's least width.
    if (main_splitter->IsSplit()) main_splitter->SetSashPosition(main_splitter->GetSashPosition());
}

bool Tf_main_window::has_results() { return g_project != nullptr && g_project->has_results(); }

int Tf_main_window::fraction_exponent() const
{
    return g_project == nullptr ? 5 : g_project->technical_parameters.round_to_fractional_power_of_2_index + 1;
}

bool Tf_main_window::run_import_dialog(const wxString& path, const t_import_template& import_template,
                                       t_import_column_order& stored_order)
{
    Tf_import_data_window& dialog = g_import_data_window.get(this);
    dialog.file_path = std::filesystem::path(path.utf8_string());
    dialog.prepare_import_data_window(import_template, stored_order);
    if (!dialog.load_preview()) return false;
    t_canvas_events_paused paused(*this);
    if (desktop().show_modal(dialog) != k_dialog_ok) return false;
    stored_order = dialog.session().order();
    return true;
}

wxString Tf_main_window::choose_table_export_path(t_lazy_file_dialog& dialog, const char* name,
                                                  t_export_table_csv_options& options)
{
    if (!ask_table_export_options(options)) return {};
    t_canvas_events_paused paused(*this);
    return choose_save_path(dialog, wxstring_from_utf8(name) + "_" + local_time_stamp(desktop().current_time()), this)
        .path;
}
