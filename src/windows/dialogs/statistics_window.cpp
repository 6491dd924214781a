#include "windows/dialogs/statistics_window.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "layout/fonts.h"
#include "texts/text_buffers.h"
#include "windows/column_widths.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/export_cuts_options_window.h"
#include "windows/dialogs/notebook_dialog.h"
#include "windows/dialogs/print_statistics_options_window.h"
#include "windows/save_path.h"
#include "windows/virtual_grid_table.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/settings.h>

#include <algorithm>

t_kept_dialog<Tf_statistics_window> g_statistics_window;

namespace {

constexpr const char* k_csv_files = "Comma separated (.csv)|*.csv";
// The most a table takes of the page's height before it scrolls by itself.
constexpr int k_max_grid_height = 260;

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

wxGrid* table_grid(wxWindow* parent, const t_statistics_table& table)
{
    auto* cells = new t_function_grid_table;
    cells->cell = [&table](int row, int col) { return wxString(table.cell(row, col)); };
    cells->column_label = [&table](int col) {
        return col < static_cast<int>(table.columns()) ? wxString(table.captions[col]) : wxString();
    };
    cells->resize(static_cast<int>(table.rows), static_cast<int>(table.columns()));
    wxGrid* grid = create_virtual_grid(parent, cells);
    apply_grid_font(*grid);
    for (std::size_t col = 0; col < table.columns(); ++col)
        apply_column_width(*grid, static_cast<int>(col), table.entries[col], true);
    keep_dragged_widths(*grid, [&table](int col) {
        return col >= 0 && static_cast<std::size_t>(col) < table.columns() ? table.entries[col] : nullptr;
    });
    // Several lines in a cell of the summary: rows as high as their texts.
    if (table.section == t_statistics_section::summary) grid->AutoSizeRows(false);
    int height = grid->GetColLabelSize() + 2;
    for (int row = 0; row < grid->GetNumberRows() && height < k_max_grid_height; ++row) height += grid->GetRowSize(row);
    // An empty table keeps a row's room, and a grid as high as its rows needs no vertical scroll
    // bar: scroll bars squeezed into the few pixels of an empty table made GTK complain.
    if (grid->GetNumberRows() == 0) height += grid->GetDefaultRowSize();
    if (height + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y) < k_max_grid_height)
        grid->ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_NEVER);
    grid->SetMinSize(wxSize(-1, std::min(height + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y), k_max_grid_height)));
    return grid;
}

}  // namespace

Tf_statistics_window::Tf_statistics_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, text(txt_statistics), wxDefaultPosition, wxSize(900, 640),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    const t_notebook_dialog_controls controls =
        lay_out_notebook_dialog(*this, text(txt_save_statistics_in_a_file), text(txt_options));
    notebook = controls.notebook;
    save_button = controls.first;
    cut_options_button = controls.second;
    ok_button = controls.ok;
    save_button->Bind(wxEVT_BUTTON, &Tf_statistics_window::on_save_csv_clicked, this);
    cut_options_button->Bind(wxEVT_BUTTON, &Tf_statistics_window::on_cut_options_clicked, this);
    notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        event.Skip();
        cut_options_button->Enable(sheet_page_shown());
    });
    csv_dialog.set_up(this, text(txt_save), k_csv_files, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                      wxString(g_data_paths.results_folder));
    Bind(wxEVT_SHOW, &Tf_statistics_window::on_show, this);
}

void Tf_statistics_window::set_texts()
{
    SetTitle(text(txt_statistics));
    save_button->SetLabel(text(txt_save_statistics_in_a_file));
    cut_options_button->SetLabel(text(txt_options));
    csv_dialog.set_message(text(txt_save));
}

void Tf_statistics_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    rebuild_pages();
    CentreOnParent();
}

void Tf_statistics_window::add_page(bool sheets)
{
    t_page& page = *pages.emplace_back(std::make_unique<t_page>());
    page.sheets = sheets;
    t_table_columns& columns = g_interface_layout.columns;
    std::vector<t_statistics_table> tables =
        sheets ? statistics_tables_2d(*g_project, columns) : statistics_tables_1d(*g_project, columns);
    if (sheets)
        tables.push_back(statistics_summary_table_2d(*g_project, columns, g_program_settings.export_cuts_settings));

    auto* window = new wxScrolledWindow(notebook, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The tables first, so that the grids' cells point at records that stay put.
    for (t_statistics_table& table : tables) page.tables.push_back({std::move(table), nullptr});
    for (t_shown_table& shown : page.tables) {
        sizer->Add(new wxStaticText(window, wxID_ANY, wxString::FromUTF8(shown.table.title)), 0, wxLEFT | wxTOP, 5);
        shown.grid = table_grid(window, shown.table);
        sizer->Add(shown.grid, 0, wxEXPAND | wxALL, 5);
    }
    window->SetSizer(sizer);
    window->SetScrollRate(0, 10);
    notebook->AddPage(window, text(sheets ? txt_rectangular : txt_linear));
}

void Tf_statistics_window::rebuild_pages()
{
    notebook->DeleteAllPages();
    pages.clear();
    if (g_project != nullptr && !g_project->bars.empty()) add_page(false);
    if (g_project != nullptr && !g_project->sheets_2d.empty()) add_page(true);
    save_button->Enable(!pages.empty());
    cut_options_button->Enable(sheet_page_shown());
    Layout();
}

bool Tf_statistics_window::sheet_page_shown() const
{
    const int shown = notebook->GetSelection();
    return shown >= 0 && static_cast<std::size_t>(shown) < pages.size() && pages[shown]->sheets;
}

void Tf_statistics_window::on_save_csv_clicked(wxCommandEvent&)
{
    const int shown = notebook->GetSelection();
    if (shown < 0 || static_cast<std::size_t>(shown) >= pages.size()) return;
    const bool sheets = pages[shown]->sheets;
    t_print_statistics_options& options =
        sheets ? g_program_settings.print_statistics_options_2d : g_program_settings.print_statistics_options_1d;
    Tf_print_statistics_options_window& options_window = g_print_statistics_options_window.get(this);
    options_window.from_options(options, sheets);
    if (desktop().show_modal(options_window) != k_dialog_ok) return;
    options_window.to_options(options);

    const t_file_choice file = choose_save_path(csv_dialog, "", this);
    if (!file.chosen) return;
    const std::filesystem::path path = path_from_wxstring(file.path);
    t_table_columns& columns = g_interface_layout.columns;
    const bool written = sheets ? write_statistics_csv_2d(*g_project, columns, options,
                                                          g_program_settings.export_cuts_settings, path)
                                : write_statistics_csv_1d(*g_project, columns, options, path);
    if (!written) show_cannot_save(path, this);
}

void Tf_statistics_window::on_cut_options_clicked(wxCommandEvent&)
{
    if (!ask_export_cuts_settings(this, g_program_settings.export_cuts_settings)) return;
    rebuild_pages();
}

void statistics_window_store_column_widths(Tf_statistics_window& window)
{
    for (const auto& page : window.pages)
        for (Tf_statistics_window::t_shown_table& shown : page->tables)
            for (std::size_t col = 0; col < shown.table.columns(); ++col)
                if (t_column_entry* entry = shown.table.entries[col])
                    keep_column_width(*shown.grid, static_cast<int>(col), *entry);
}
