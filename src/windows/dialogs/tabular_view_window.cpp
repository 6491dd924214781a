#include "windows/dialogs/tabular_view_window.h"

#include "export/bar_results_export.h"
#include "export/checked_text_file.h"
#include "export/cut_coordinates.h"
#include "export/result_cells.h"
#include "export/sheet_results_export.h"
#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "model/file_helpers.h"
#include "layout/fonts.h"
#include "model/utf8.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/column_widths.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/csv_options_window.h"
#include "windows/dialogs/export_cuts_options_window.h"
#include "windows/dialogs/notebook_dialog.h"
#include "windows/save_path.h"
#include "windows/virtual_grid_table.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/notebook.h>

t_tabular_view_source g_tabular_view_source;
t_kept_dialog<Tf_tabular_view_window> g_tabular_view_window;

namespace {

constexpr const char* k_csv_files = "Comma separated (.csv)|*.csv";
constexpr const char* k_text_files = "Text (.txt)|*.txt";

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

t_table_columns& columns() { return g_interface_layout.columns; }

// Grid columns are display positions up to the last placed column.
template <class Layout>
int position_count(const Layout& layout)
{
    int count = 0;
    for (const auto& member : Layout::members())
        if ((layout.*member.entry).is_placed()) count = std::max(count, (layout.*member.entry).position + 1);
    return count;
}

template <class Layout>
void apply_widths(wxGrid& grid, const Layout& layout)
{
    for (const auto& member : Layout::members()) apply_column_width(grid, layout.*member.entry);
}

template <class Layout>
void capture_widths(const wxGrid* grid, Layout& layout)
{
    if (grid == nullptr) return;
    for (const auto& member : Layout::members()) {
        t_column_entry& entry = layout.*member.entry;
        keep_column_width(*grid, entry.position, entry);
    }
}

// A grid of the records, a row each, the cell at a column the record's text at that position.
template <class Layout, class Records, class Cell>
wxGrid* records_grid(wxWindow* parent, const Layout& layout, const Records& records, Cell cell)
{
    auto* table = new t_function_grid_table;
    table->cell = [&layout, &records, cell](int row, int col) {
        return row < static_cast<int>(records.size()) ? wxString(cell(records[row], layout, col)) : wxString();
    };
    table->column_label = [&layout](int col) { return wxstring_from_utf8(layout.caption_at(col)); };
    table->resize(static_cast<int>(records.size()), position_count(layout));
    wxGrid* grid = create_virtual_grid(parent, table);
    apply_grid_font(*grid);
    apply_widths(*grid, layout);
    return grid;
}

// "Cuts_" and the local time as year_month_day_hour_minute_second.
wxString cuts_file_name() { return text(txt_cuts) + "_" + local_time_stamp(desktop().current_time()); }

bool write_text_file(const std::filesystem::path& path, const std::string& content)
{
    t_checked_text_file file;
    if (!file.open(path)) return false;
    file.write(content);
    return file.close();
}

}  // namespace

void tabular_view_set_layout(std::uint8_t kind, const void* layout)
{
    if (kind == k_tabular_bar) {
        g_tabular_view_source = {kind, static_cast<const t_bar_result*>(layout), nullptr};
    } else if (kind >= k_tabular_sheet_first && kind <= k_tabular_sheet_last) {
        g_tabular_view_source = {kind, nullptr, static_cast<const t_sheet_result*>(layout)};
    }
}

void tabular_view_clear_source()
{
    g_tabular_view_source = t_tabular_view_source{};
    if (Tf_tabular_view_window* view = g_tabular_view_window.find()) {
        view->shown = t_tabular_view_source{};
        view->rebuild_grids();
    }
}

Tf_tabular_view_window::Tf_tabular_view_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, text(txt_tabular), wxDefaultPosition, wxSize(820, 560),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    const t_notebook_dialog_controls controls = lay_out_notebook_dialog(*this, text(txt_export), text(txt_text));
    notebook = controls.notebook;
    save_csv_button = controls.first;
    save_text_button = controls.second;
    ok_button = controls.ok;
    save_csv_button->Bind(wxEVT_BUTTON, &Tf_tabular_view_window::on_save_csv_clicked, this);
    save_text_button->Bind(wxEVT_BUTTON, &Tf_tabular_view_window::on_save_text_clicked, this);
    const wxString results(g_data_paths.results_folder);
    csv_dialog.set_up(this, text(txt_export), k_csv_files, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, results);
    text_dialog.set_up(this, text(txt_save), k_text_files, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, results);
    Bind(wxEVT_SHOW, &Tf_tabular_view_window::on_show, this);
}

void Tf_tabular_view_window::set_texts()
{
    SetTitle(text(txt_tabular));
    save_csv_button->SetLabel(text(txt_export));
    save_text_button->SetLabel(text(txt_text));
    csv_dialog.set_message(text(txt_export));
    text_dialog.set_message(text(txt_save));
}

void Tf_tabular_view_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    shown = g_tabular_view_source;
    rebuild_grids();
    CentreOnParent();
}

void Tf_tabular_view_window::rebuild_grids()
{
    notebook->DeleteAllPages();
    bar_pieces_grid = sheet_pieces_grid = wastes_grid = cuts_grid = nullptr;
    t_table_columns& c = columns();
    if (shown.bar != nullptr) {
        bar_pieces_grid = records_grid(notebook, c.pieces_1d, shown.bar->pieces,
                                       [](const t_bar_piece& p, const t_column_layout_pieces_1d& l, int col) {
                                           return utf8_to_wide(cell_text(p, l, col));
                                       });
        keep_dragged_widths(*bar_pieces_grid, [](int col) { return entry_at_position(columns().pieces_1d, col); });
        notebook->AddPage(bar_pieces_grid, text(txt_pieces));
    } else if (shown.sheet != nullptr) {
        sheet_pieces_grid = records_grid(notebook, c.pieces_2d, shown.sheet->pieces,
                                         [](const t_placed_piece& p, const t_column_layout_pieces_2d& l, int col) {
                                             return cell_wtext(p, l, col);
                                         });
        wastes_grid = records_grid(notebook, c.wastes_2d, shown.sheet->wastes,
                                   [](const t_waste_area& w, const t_column_layout_wastes_2d& l, int col) {
                                       return utf8_to_wide(cell_text(w, l, col));
                                   });
        cuts_grid = records_grid(notebook, c.cuts_2d, shown.sheet->cuts,
                                 [](const t_cut_line& cut, const t_column_layout_cuts_2d& l, int col) {
                                     return utf8_to_wide(cell_text(cut, l, col));
                                 });
        // The cuts grid's widths are not kept.
        keep_dragged_widths(*sheet_pieces_grid, [](int col) { return entry_at_position(columns().pieces_2d, col); });
        keep_dragged_widths(*wastes_grid, [](int col) { return entry_at_position(columns().wastes_2d, col); });
        notebook->AddPage(sheet_pieces_grid, text(txt_pieces));
        notebook->AddPage(wastes_grid, text(txt_waste));
        notebook->AddPage(cuts_grid, text(txt_cuts));
    }
    save_csv_button->Enable(!shown.empty());
    save_text_button->Enable(shown.sheet != nullptr);
    Layout();
}

void Tf_tabular_view_window::store_column_widths()
{
    t_table_columns& c = columns();
    capture_widths(bar_pieces_grid, c.pieces_1d);
    capture_widths(sheet_pieces_grid, c.pieces_2d);
    capture_widths(wastes_grid, c.wastes_2d);
}

void Tf_tabular_view_window::on_save_csv_clicked(wxCommandEvent&)
{
    if (shown.empty()) return;
    t_export_table_csv_options options;
    if (!ask_table_csv_options(this, options)) return;
    const t_file_choice file = choose_save_path(csv_dialog, "", this);
    if (!file.chosen) return;
    t_csv_file csv;
    bool written = csv.open(path_from_wxstring(file.path), options.field_separator,
                            number_locale_for(options.decimal_separator));
    if (written) {
        const bool header = options.header != 0;
        t_table_columns& c = columns();
        const wxWindow* page = notebook->GetCurrentPage();
        if (shown.bar != nullptr)
            write_csv_pieces(*shown.bar, csv, header, c.pieces_1d);
        else if (page == wastes_grid)
            write_csv_wastes(*shown.sheet, csv, header, c.wastes_2d);
        else if (page == cuts_grid)
            write_csv_cuts(*shown.sheet, csv, header, c.cuts_2d);
        else
            write_csv_pieces(*shown.sheet, csv, header, c.pieces_2d);
        written = csv.close();
    }
    if (!written) show_cannot_save(path_from_wxstring(file.path), this);
}

void Tf_tabular_view_window::on_save_text_clicked(wxCommandEvent&)
{
    if (shown.sheet == nullptr) return;
    t_export_cuts_settings& settings = g_program_settings.export_cuts_settings;
    if (!ask_export_cuts_settings(this, settings)) return;
    const t_file_choice file = choose_save_path(text_dialog, cuts_file_name(), this);
    if (!file.chosen) return;
    const std::int32_t mode = g_project != nullptr ? g_project->technical_parameters.rectangular.which_optimization_engine : 0;
    const std::filesystem::path path = path_from_wxstring(file.path);
    if (!write_text_file(path, cut_coordinates_text(*shown.sheet, settings, mode)))
        show_message(cannot_save_text({path}), text(txt_error), this);
}
