// The bar results page: a side panel of show options above a virtual grid of the bar layouts, a row
// per layout, the cells asked of the bar list as the grid draws them.

#include "windows/main/main_window.h"

#include "export/bar_results_export.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "model/file_helpers.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/column_widths.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "layout/fonts.h"
#include "windows/save_path.h"
#include "windows/virtual_grid_table.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include <algorithm>
#include <utility>

namespace {

using t_results = t_column_layout_results_1d;

// The five columns the Columns menu shows and hides, by their menu ids; the captions at creation are
// fixed English, the text refresh gives them their language.
struct t_optional_column {
    int id;
    t_column_entry t_results::*column;
    const char* caption;
};

const t_optional_column k_optional_columns[] = {
    {k_menu_results_1d_column_material, &t_results::material, "Material"},
    {k_menu_results_1d_column_label, &t_results::label, "Label"},
    {k_menu_results_1d_column_waste, &t_results::waste, "Waste"},
    {k_menu_results_1d_column_waste_percent, &t_results::waste_percent, "Waste %"},
    {k_menu_results_1d_column_price, &t_results::price, "Price"},
};

t_column_layout_results_1d& results_layout() { return g_interface_layout.columns.results_1d; }

const t_list_of_bars* shown_bars() { return g_project != nullptr ? &g_project->bars : nullptr; }

// Grid columns are display positions, up to the last visible column; hidden ones get no width.
int results_column_count(const t_column_layout_results_1d& layout)
{
    int count = 0;
    for (const auto& member : t_results::members()) {
        const t_column_entry& entry = layout.*member.entry;
        if (entry.visible && entry.is_placed()) count = std::max(count, entry.position + 1);
    }
    return count;
}

}  // namespace

// The cells of the bar results grid: the bar list's cell text with the show options in force.
class t_results_provider_1d : public t_virtual_grid_table {
public:
    wxString GetValue(int row, int col) override
    {
        const t_list_of_bars* bars = shown_bars();
        if (bars == nullptr || row < 0 || static_cast<std::size_t>(row) >= bars->count()) return {};
        const t_pieces_text_options options = pieces_text_options(g_program_settings.show_info_1d);
        return wxString(cell_wtext(*bars, static_cast<std::size_t>(row), results_layout(), col, options));
    }
    wxString GetColLabelValue(int col) override { return wxstring_from_utf8(results_layout().caption_at(col)); }
};

void Tf_main_window::build_results_page_1d()
{
    build_results_1d_options_panel(results_1d_side_panel);
    create_results_grid_1d();
}

void Tf_main_window::build_results_1d_options_panel(wxWindow* panel)
{
    results_1d_label_check = new wxCheckBox(panel, wxID_ANY, "Show piece's label");
    results_1d_label_check->Bind(wxEVT_CHECKBOX, &Tf_main_window::on_results_1d_label_toggled, this);
    results_1d_group_check = new wxCheckBox(panel, wxID_ANY, "Group identical parts");
    results_1d_group_check->Bind(wxEVT_CHECKBOX, &Tf_main_window::on_results_1d_group_toggled, this);

    results_1d_additional_menu = std::make_unique<wxMenu>();
    const t_show_info_1d& show = g_program_settings.show_info_1d;
    results_1d_label_check->SetValue(show.show_part_label_1d != 0);
    results_1d_group_check->SetValue(show.group_identical_parts_1d != 0);
    results_1d_additional_menu->AppendCheckItem(k_menu_results_1d_show_customer, "Show customer")
        ->Check(show.show_customer_name_1d != 0);
    Bind(wxEVT_MENU, &Tf_main_window::on_results_1d_customer_toggled, this, k_menu_results_1d_show_customer);
    results_1d_additional_button = new wxButton(panel, wxID_ANY, "Additional");
    results_1d_additional_button->Bind(wxEVT_BUTTON,
                                       [this](wxCommandEvent&) { show_popup_menu(*this, *results_1d_additional_menu); });

    results_1d_columns_menu = std::make_unique<wxMenu>();
    for (const t_optional_column& optional : k_optional_columns) {
        results_1d_columns_menu->AppendCheckItem(optional.id, optional.caption)
            ->Check((results_layout().*optional.column).visible);
        Bind(wxEVT_MENU, &Tf_main_window::on_results_1d_column_toggled, this, optional.id);
    }
    results_1d_columns_button = new wxButton(panel, wxID_ANY, "Columns");
    results_1d_columns_button->Bind(wxEVT_BUTTON,
                                    [this](wxCommandEvent&) { show_popup_menu(*this, *results_1d_columns_menu); });

    // Wrapped on a narrow results side.
    auto* sizer = new wxWrapSizer(wxHORIZONTAL);
    for (wxWindow* control : std::initializer_list<wxWindow*>{results_1d_label_check, results_1d_group_check,
                                                              results_1d_additional_button, results_1d_columns_button})
        sizer->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    panel->SetSizer(sizer);
}

void Tf_main_window::create_results_grid_1d()
{
    results_provider_1d = new t_results_provider_1d;
    results_grid_1d = create_virtual_grid(results_1d_page, results_provider_1d);
    wxFont font;
    set_font_from_record(font, g_interface_layout.font_grid);
    results_grid_1d->SetLabelFont(font);
    results_grid_1d->SetDefaultCellFont(font);
    sync_results_grid_1d_size();
    apply_results_grid_1d_column_widths(*results_grid_1d, results_layout());
    keep_dragged_widths(*results_grid_1d, [](int column) { return entry_at_position(results_layout(), column); });
}

bool Tf_main_window::sync_results_grid_1d_size()
{
    if (results_provider_1d == nullptr) return false;
    const t_list_of_bars* bars = shown_bars();
    const int rows = bars != nullptr ? static_cast<int>(bars->count()) : 0;
    return results_provider_1d->resize(rows, results_column_count(results_layout()));
}

void Tf_main_window::refresh_results_grid_1d()
{
    if (results_grid_1d == nullptr || shown_bars() == nullptr || shown_bars()->empty()) return;
    sync_results_grid_1d_size();
    apply_results_grid_1d_column_widths(*results_grid_1d, results_layout());
    size_rows_to_texts(*results_grid_1d);
    results_grid_1d->ForceRefresh();
}

void Tf_main_window::on_results_1d_label_toggled(wxCommandEvent&)
{
    g_program_settings.show_info_1d.show_part_label_1d = results_1d_label_check->GetValue() ? 1 : 0;
    refresh_results_grid_1d();
}

void Tf_main_window::on_results_1d_group_toggled(wxCommandEvent&)
{
    g_program_settings.show_info_1d.group_identical_parts_1d = results_1d_group_check->GetValue() ? 1 : 0;
    refresh_results_grid_1d();
}

void Tf_main_window::on_results_1d_customer_toggled(wxCommandEvent&)
{
    g_program_settings.show_info_1d.show_customer_name_1d =
        results_1d_additional_menu->IsChecked(k_menu_results_1d_show_customer) ? 1 : 0;
    refresh_results_grid_1d();
}

void Tf_main_window::on_results_1d_column_toggled(wxCommandEvent& event)
{
    for (const t_optional_column& optional : k_optional_columns)
        if (optional.id == event.GetId())
            (results_layout().*optional.column).visible = results_1d_columns_menu->IsChecked(optional.id);
    refresh_results_grid_1d();
}

t_file_format Tf_main_window::choose_export_file(t_lazy_file_dialog& dialog, const wxString& proposed_name,
                                                 std::filesystem::path& path)
{
    t_canvas_events_paused paused(*this);
    const t_file_choice file = choose_save_path(dialog, proposed_name, this);
    if (!file.chosen) return t_file_format::none;
    path = path_from_wxstring(file.path);
    // The extension typed decides; without one, the type chosen in the dialog.
    const wxString extension = wxFileName(file.path).GetExt().Lower();
    if (extension == "xlsx") return t_file_format::xlsx;
    if (extension == "csv") return t_file_format::csv;
    return file.filter_index == 1 ? t_file_format::xlsx : t_file_format::csv;
}

void Tf_main_window::export_results_grid_1d()
{
    t_export_1d_results_csv_options options;
    if (g_project == nullptr || !ask_results_export_options(options)) return;
    std::filesystem::path path;
    const t_file_format format = choose_export_file(table_export_dialog, "", path);
    if (format == t_file_format::none) return;
    const t_show_info_1d& show = g_program_settings.show_info_1d;
    const t_pieces_text_options pieces = pieces_text_options(show);
    const bool written = format == t_file_format::xlsx
                             ? write_xlsx(g_project->bars, path, options.header != 0, pieces, show.numbered_1d != 0)
                             : write_csv(g_project->bars, path, options, pieces, show.numbered_1d != 0);
    if (!written) show_cannot_save(path, this);
}

void Tf_main_window::export_results_1d()
{
    t_export_1d_results_csv_options options;
    if (g_project == nullptr || !ask_results_export_options(options)) return;
    std::filesystem::path path;
    // The dialog is the sheet solution's too: its proposal would name sheets.
    const wxString name = wxstring_from_utf8(txt_results) + "_1D_" + local_time_stamp(desktop().current_time());
    const t_file_format format = choose_export_file(solution_export_dialog, name, path);
    if (format == t_file_format::none) return;
    const t_column_layout_pieces_1d& layout = g_interface_layout.columns.pieces_1d;
    const t_list_of_bars& bars = g_project->bars;
    bool written = false;
    if (format == t_file_format::xlsx) {
        written = write_xlsx_layouts(bars, path, options.decimal_separator, layout);
    } else {
        t_csv_file file;
        written = file.open(path, options.field_separator, number_locale_for(options.decimal_separator));
        for (std::size_t i = 0; written && i < bars.count(); ++i)
            write_csv_bar_layout(bars[i], static_cast<std::int32_t>(i + 1), file, layout);
        written = written && file.close();
    }
    if (!written) show_cannot_save(path, this);
}

void apply_results_grid_1d_column_widths(wxGrid& grid, const t_column_layout_results_1d& columns)
{
    const auto give = [&grid](const t_column_entry& entry, bool shown) {
        apply_column_width(grid, entry.position, &entry, shown);
    };
    for (t_column_entry t_results::*always : {&t_results::length, &t_results::quantity, &t_results::pieces})
        give(columns.*always, true);
    for (const t_optional_column& optional : k_optional_columns)
        give(columns.*optional.column, (columns.*optional.column).visible);
}
