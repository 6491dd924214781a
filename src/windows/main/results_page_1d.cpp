// The bar results page: its side panel, its grid and the bars' exports.

#include "windows/main/results_page_1d.h"

#include "export/bar_results_export.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "model/file_helpers.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/column_widths.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/main/main_window.h"
#include "layout/fonts.h"
#include "windows/save_path.h"
#include "windows/virtual_grid_table.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wrapsizer.h>

#include <algorithm>
#include <utility>

namespace {

using t_results = t_column_layout_results_1d;

// The five columns the Columns menu shows and hides, by their menu ids; the captions at creation are
// fixed English, the text refresh gives them their language (a text buffer).
struct t_optional_column {
    int id;
    t_column_entry t_results::*column;
    const char* caption;
    const char* text;
};

const t_optional_column k_optional_columns[] = {
    {k_menu_results_1d_column_material, &t_results::material, "Material", txt_material},
    {k_menu_results_1d_column_label, &t_results::label, "Label", txt_label},
    {k_menu_results_1d_column_waste, &t_results::waste, "Waste", txt_waste_2},
    {k_menu_results_1d_column_waste_percent, &t_results::waste_percent, "Waste %", txt_waste_percent},
    {k_menu_results_1d_column_price, &t_results::price, "Price", txt_price},
};

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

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

t_bar_results_page::t_bar_results_page(Tf_main_window& frame) : frame_(frame) {}

t_bar_results_page::~t_bar_results_page() = default;

void t_bar_results_page::build(wxWindow* notebook)
{
    results_1d_page = new wxPanel(notebook);
    results_1d_page->Hide();
    results_1d_side_panel = new wxPanel(results_1d_page);
    build_results_1d_options_panel(results_1d_side_panel);
    create_results_grid_1d();
    auto* page_1d_sizer = new wxBoxSizer(wxVERTICAL);
    page_1d_sizer->Add(results_1d_side_panel, 0, wxEXPAND, 0);
    if (results_grid_1d != nullptr) page_1d_sizer->Add(results_grid_1d, 1, wxEXPAND, 0);
    results_1d_page->SetSizer(page_1d_sizer);
}

void t_bar_results_page::refresh_texts()
{
    results_grid_1d->Refresh(true);
    results_1d_label_check->SetLabel(text(txt_label) + " (" + text(txt_piece) + ")");
    results_1d_group_check->SetLabel(text(txt_group_identical_parts));
    results_1d_additional_menu->SetLabel(k_menu_results_1d_show_customer, text(txt_show_customer_name));
    results_1d_columns_button->SetLabel(text(txt_columns));
    results_1d_additional_button->SetLabel(text(txt_additional));
    results_1d_side_panel->Layout();
    for (const t_optional_column& optional : k_optional_columns)
        results_1d_columns_menu->SetLabel(optional.id, text(optional.text));
}

// Setting a state sends no event, so no handler runs.
void t_bar_results_page::apply_display_options()
{
    const t_show_info_1d& show_1d = g_program_settings.show_info_1d;
    results_1d_label_check->SetValue(show_1d.show_part_label_1d != 0);
    results_1d_additional_menu->Check(k_menu_results_1d_show_customer, show_1d.show_customer_name_1d != 0);
    results_1d_group_check->SetValue(show_1d.group_identical_parts_1d != 0);
}

void t_bar_results_page::check_column_items()
{
    for (const t_optional_column& optional : k_optional_columns)
        results_1d_columns_menu->Check(optional.id, (results_layout().*optional.column).visible);
}

void t_bar_results_page::apply_column_widths() { apply_results_grid_1d_column_widths(*results_grid_1d, results_layout()); }

// The grid's width of each column, at the column's position, becomes its stored width; a default
// width stays the default.
void t_bar_results_page::capture_column_widths()
{
    t_results& columns = results_layout();
    for (t_column_entry t_results::*column :
         {&t_results::length, &t_results::quantity, &t_results::material, &t_results::label, &t_results::waste,
          &t_results::waste_percent, &t_results::price, &t_results::pieces})
        keep_column_width(*results_grid_1d, (columns.*column).position, columns.*column);
}

void t_bar_results_page::release()
{
    results_1d_additional_menu.reset();
    results_1d_columns_menu.reset();
}

const t_bar_result* t_bar_results_page::current_bar() const
{
    if (g_project == nullptr || g_project->bars.empty()) return nullptr;
    const int row = results_grid_1d == nullptr ? -1 : results_grid_1d->GetGridCursorRow();
    const std::size_t index = row >= 0 && static_cast<std::size_t>(row) < g_project->bars.count() ? row : 0;
    return &g_project->bars[index];
}

void t_bar_results_page::build_results_1d_options_panel(wxWindow* panel)
{
    results_1d_label_check = new wxCheckBox(panel, wxID_ANY, "Show piece's label");
    results_1d_label_check->Bind(wxEVT_CHECKBOX, &t_bar_results_page::on_results_1d_label_toggled, this);
    results_1d_group_check = new wxCheckBox(panel, wxID_ANY, "Group identical parts");
    results_1d_group_check->Bind(wxEVT_CHECKBOX, &t_bar_results_page::on_results_1d_group_toggled, this);

    results_1d_additional_menu = std::make_unique<wxMenu>();
    const t_show_info_1d& show = g_program_settings.show_info_1d;
    results_1d_label_check->SetValue(show.show_part_label_1d != 0);
    results_1d_group_check->SetValue(show.group_identical_parts_1d != 0);
    results_1d_additional_menu->AppendCheckItem(k_menu_results_1d_show_customer, "Show customer")
        ->Check(show.show_customer_name_1d != 0);
    frame_.Bind(wxEVT_MENU, &t_bar_results_page::on_results_1d_customer_toggled, this, k_menu_results_1d_show_customer);
    results_1d_additional_button = new wxButton(panel, wxID_ANY, "Additional");
    results_1d_additional_button->Bind(wxEVT_BUTTON,
                                       [this](wxCommandEvent&) { show_popup_menu(frame_, *results_1d_additional_menu); });

    results_1d_columns_menu = std::make_unique<wxMenu>();
    for (const t_optional_column& optional : k_optional_columns) {
        results_1d_columns_menu->AppendCheckItem(optional.id, optional.caption)
            ->Check((results_layout().*optional.column).visible);
        frame_.Bind(wxEVT_MENU, &t_bar_results_page::on_results_1d_column_toggled, this, optional.id);
    }
    results_1d_columns_button = new wxButton(panel, wxID_ANY, "Columns");
    results_1d_columns_button->Bind(wxEVT_BUTTON,
                                    [this](wxCommandEvent&) { show_popup_menu(frame_, *results_1d_columns_menu); });

    // Wrapped on a narrow results side.
    auto* sizer = new wxWrapSizer(wxHORIZONTAL);
    for (wxWindow* control : std::initializer_list<wxWindow*>{results_1d_label_check, results_1d_group_check,
                                                              results_1d_additional_button, results_1d_columns_button})
        sizer->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    panel->SetSizer(sizer);
}

void t_bar_results_page::create_results_grid_1d()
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

bool t_bar_results_page::sync_results_grid_1d_size()
{
    if (results_provider_1d == nullptr) return false;
    const t_list_of_bars* bars = shown_bars();
    const int rows = bars != nullptr ? static_cast<int>(bars->count()) : 0;
    return results_provider_1d->resize(rows, results_column_count(results_layout()));
}

void t_bar_results_page::refresh_results_grid_1d()
{
    if (results_grid_1d == nullptr || shown_bars() == nullptr || shown_bars()->empty()) return;
    sync_results_grid_1d_size();
    apply_results_grid_1d_column_widths(*results_grid_1d, results_layout());
    size_rows_to_texts(*results_grid_1d);
    results_grid_1d->ForceRefresh();
}

void t_bar_results_page::on_results_1d_label_toggled(wxCommandEvent&)
{
    g_program_settings.show_info_1d.show_part_label_1d = results_1d_label_check->GetValue() ? 1 : 0;
    refresh_results_grid_1d();
}

void t_bar_results_page::on_results_1d_group_toggled(wxCommandEvent&)
{
    g_program_settings.show_info_1d.group_identical_parts_1d = results_1d_group_check->GetValue() ? 1 : 0;
    refresh_results_grid_1d();
}

void t_bar_results_page::on_results_1d_customer_toggled(wxCommandEvent&)
{
    g_program_settings.show_info_1d.show_customer_name_1d =
        results_1d_additional_menu->IsChecked(k_menu_results_1d_show_customer) ? 1 : 0;
    refresh_results_grid_1d();
}

void t_bar_results_page::on_results_1d_column_toggled(wxCommandEvent& event)
{
    for (const t_optional_column& optional : k_optional_columns)
        if (optional.id == event.GetId())
            (results_layout().*optional.column).visible = results_1d_columns_menu->IsChecked(optional.id);
    refresh_results_grid_1d();
}

t_file_format t_bar_results_page::choose_export_file(t_lazy_file_dialog& dialog, const wxString& proposed_name,
                                                 std::filesystem::path& path)
{
    t_canvas_events_paused paused(frame_);
    const t_file_choice file = choose_save_path(dialog, proposed_name, &frame_);
    if (!file.chosen) return t_file_format::none;
    path = path_from_wxstring(file.path);
    // The extension typed decides; without one, the type chosen in the dialog.
    const wxString extension = wxFileName(file.path).GetExt().Lower();
    if (extension == "xlsx") return t_file_format::xlsx;
    if (extension == "csv") return t_file_format::csv;
    return file.filter_index == 1 ? t_file_format::xlsx : t_file_format::csv;
}

void t_bar_results_page::export_results_grid_1d()
{
    t_export_1d_results_csv_options options;
    if (g_project == nullptr || !frame_.ask_results_export_options(options)) return;
    std::filesystem::path path;
    const t_file_format format = choose_export_file(frame_.table_export_dialog, "", path);
    if (format == t_file_format::none) return;
    const t_show_info_1d& show = g_program_settings.show_info_1d;
    const t_pieces_text_options pieces = pieces_text_options(show);
    const bool written = format == t_file_format::xlsx
                             ? write_xlsx(g_project->bars, path, options.header != 0, pieces, show.numbered_1d != 0)
                             : write_csv(g_project->bars, path, options, pieces, show.numbered_1d != 0);
    if (!written) show_cannot_save(path, &frame_);
}

void t_bar_results_page::export_results_1d()
{
    t_export_1d_results_csv_options options;
    if (g_project == nullptr || !frame_.ask_results_export_options(options)) return;
    std::filesystem::path path;
    // The dialog is the sheet solution's too: its proposal would name sheets.
    const wxString name = wxstring_from_utf8(txt_results) + "_1D_" + local_time_stamp(desktop().current_time());
    const t_file_format format = choose_export_file(frame_.solution_export_dialog, name, path);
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
    if (!written) show_cannot_save(path, &frame_);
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
