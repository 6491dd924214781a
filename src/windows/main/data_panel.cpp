// The data side: the PIECES panel above the STOCK panel on a splitter, each with its bold caption,
// its toolbar rows and its grid; the six file dialogs that the table commands reuse; the handlers of
// the grids' clicks, right clicks, edits and keys; and the steps the parts and stock commands share.
// The commands themselves live in parts/ and stock/.

#include "windows/main/main_window.h"

#include "export/csv_export_options.h"
#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "layout/layout_canvas.h"
#include "files/parts_list_file.h"
#include "model/file_helpers.h"
#include "model/text_helpers.h"
#include "project/project.h"
#include "tables/cell_checks.h"
#include "tables/grid_rows.h"
#include "texts/text_buffers.h"
#include "windows/column_widths.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/grid_clipboard.h"
#include "windows/main/gui_state.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"
#include "windows/save_path.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <initializer_list>

#include <functional>

namespace {

constexpr const char* k_xml_files = "XML (.xml)|*.xml";
constexpr const char* k_csv_files = "CSV (.csv)|*.csv";
constexpr const char* k_delimited_files = "CSV (.csv)|*.csv|Text (.txt)|*.txt|Tab separated(.tsv)|*.tsv";

const t_column_layout_parts& parts_columns() { return g_interface_layout.columns.parts; }
const t_column_layout_stock& stock_columns() { return g_interface_layout.columns.stock; }

wxStaticText* bold_caption(wxWindow* panel, const char* caption)
{
    auto* text = new wxStaticText(panel, wxID_ANY, wxstring_from_utf8(caption));
    wxFont font = text->GetFont();
    font.SetNumericWeight(700);
    text->SetFont(font);
    return text;
}

// Between a panel's caption and its toolbar rows.
constexpr int k_caption_gap = 15;

// The caption left of the toolbar rows, the grid below both.
wxBoxSizer* panel_box(wxStaticText* caption, wxSizer* toolbar, wxWindow* grid)
{
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    header->Add(caption, 0, wxRIGHT, k_caption_gap);
    header->Add(toolbar, 0, 0, 0);
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(header, 0, 0, 0);
    box->Add(grid, 1, wxEXPAND | wxALL, 0);
    return box;
}

std::wstring trailing_trimmed(const wxString& text)
{
    const std::wstring whole = text.ToStdWstring();
    return std::wstring(without_trailing_white_space(whole));
}

// The edit check's refusal: its reason, ": " and the text as checked, captioned "Message".
void refuse_edit(const std::string& reason, const std::wstring& text, wxWindow* parent)
{
    show_message(wxstring_from_utf8(reason) + ": " + wxString(text), "Message", parent);
}

// The Down arrow in the last row appends one, switched on, for the cursor to move into.
bool append_row_below_last(wxGrid& grid, int enabled_column)
{
    if (grid.GetGridCursorRow() != grid.GetNumberRows() - 1) return false;
    grid.AppendRows(1);
    if (enabled_column >= 0 && enabled_column < grid.GetNumberCols())
        grid.SetCellValue(grid.GetNumberRows() - 1, enabled_column, "1");
    grid.AutoSizeRows(false);
    return true;
}

// A text typed into a column without a width of its own: the column fits its texts again.
template <class t_layout>
void fit_typed_column(wxGrid& grid, const t_layout& columns, int column)
{
    const t_column_entry* entry = entry_at_position(columns, column);
    if (entry != nullptr && entry->width <= 0) apply_column_width(grid, *entry);
}

bool is_control_key(const wxKeyEvent& event, int key) { return event.GetKeyCode() == key && event.ControlDown(); }

// Delete or Backspace, alone, on a grid that shows no editor: the keys that empty the selection.
bool is_clear_key(const wxKeyEvent& event, const wxGrid& grid)
{
    const int key = event.GetKeyCode();
    return (key == WXK_DELETE || key == WXK_NUMPAD_DELETE || key == WXK_BACK) && event.GetModifiers() == wxMOD_NONE &&
           !grid.IsCellEditControlEnabled();
}

void unlink_if_emptied(wxGrid& grid, int row, int enabled_column)
{
    t_wx_grid_cells cells(grid);
    unlink_emptied_row(cells, row, enabled_column);
}

// Empties each clearable cell that accept takes, as typing an empty text would.
void clear_cells(wxGrid& grid, int enabled_column,
                 const std::function<bool(int column, const std::wstring& text)>& accept)
{
    for (const wxGridCellCoords& cell : clearable_cells(grid)) {
        if (!accept(cell.GetCol(), std::wstring())) continue;
        grid.SetCellValue(cell, wxString());
        unlink_if_emptied(grid, cell.GetRow(), enabled_column);
    }
}

}  // namespace

void Tf_main_window::build_data_panel()
{
    data_splitter = new wxSplitterWindow(data_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxSP_3D | wxSP_BORDER, "splitter");
    data_splitter->SetSplitMode(wxSPLIT_HORIZONTAL);
    data_splitter->SetMinimumPaneSize(100);
    parts_panel = new wxPanel(data_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    stock_panel = new wxPanel(data_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");

    parts_caption = bold_caption(parts_panel, txt_pieces_caps);
    build_parts_toolbar();
    build_parts_columns_menu();
    build_parts_menus();
    parts_file_label = new wxStaticText(parts_panel, wxID_ANY, " ");
    auto* parts_toolbar = new wxBoxSizer(wxVERTICAL);
    parts_toolbar->Add(parts_toolbar_row_1, 0, wxEXPAND | wxTOP, 7);
    parts_toolbar->Add(parts_toolbar_row_2, 0, wxEXPAND, 0);
    parts_toolbar->Add(parts_file_label, 0, wxEXPAND, 0);
    parts_grid = new t_parts_grid(parts_panel);
    parts_grid->setup(parts_columns());
    parts_grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &Tf_main_window::on_parts_cell_left_click, this);
    parts_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &Tf_main_window::on_parts_cell_right_click, this);
    parts_grid->Bind(wxEVT_GRID_CELL_CHANGING, &Tf_main_window::on_parts_cell_changing, this);
    parts_grid->Bind(wxEVT_GRID_CELL_CHANGED, &Tf_main_window::on_parts_cell_changed, this);
    parts_grid->Bind(wxEVT_KEY_DOWN, &Tf_main_window::on_parts_grid_key_down, this);
    keep_dragged_widths(*parts_grid, [](int column) { return entry_at_position(g_interface_layout.columns.parts, column); });

    stock_caption = bold_caption(stock_panel, txt_stock_caps);
    build_stock_toolbar();
    build_stock_columns_menu();
    build_stock_menus();
    auto* stock_toolbar = new wxBoxSizer(wxVERTICAL);
    stock_toolbar->Add(stock_toolbar_row, 0, wxEXPAND | wxTOP, 5);
    stock_grid = new t_stock_grid(stock_panel);
    stock_grid->setup(stock_columns());
    stock_grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &Tf_main_window::on_stock_cell_left_click, this);
    stock_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &Tf_main_window::on_stock_cell_right_click, this);
    stock_grid->Bind(wxEVT_GRID_CELL_CHANGING, &Tf_main_window::on_stock_cell_changing, this);
    stock_grid->Bind(wxEVT_GRID_CELL_CHANGED, &Tf_main_window::on_stock_cell_changed, this);
    stock_grid->Bind(wxEVT_KEY_DOWN, &Tf_main_window::on_stock_grid_key_down, this);
    keep_dragged_widths(*stock_grid, [](int column) { return entry_at_position(g_interface_layout.columns.stock, column); });

    parts_panel->SetSizer(panel_box(parts_caption, parts_toolbar, parts_grid));
    stock_panel->SetSizer(panel_box(stock_caption, stock_toolbar, stock_grid));
    fit_data_side_to_toolbars();
    data_splitter->SplitHorizontally(parts_panel, stock_panel, g_interface_layout.PartsPanelHeight);
    // The splitter fills the panel (the data side has nothing else to show).
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(data_splitter, 1, wxEXPAND, 0);
    data_panel->SetSizer(sizer);

    const wxString parts_folder(g_data_paths.parts_folder);
    const wxString data_folder(g_data_paths.data_folder);
    const long open = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    const long save = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    parts_open_dialog.set_up(this, wxstring_from_utf8(txt_open), k_xml_files, open, parts_folder);
    parts_import_dialog.set_up(this, wxstring_from_utf8(txt_import), k_delimited_files, open);
    parts_save_dialog.set_up(this, wxstring_from_utf8(txt_save), k_xml_files, save, parts_folder);
    parts_export_dialog.set_up(this, wxstring_from_utf8(txt_export), k_csv_files, save, parts_folder);
    stock_import_dialog.set_up(this, wxstring_from_utf8(txt_import), k_csv_files, open, data_folder);
    stock_export_dialog.set_up(this, wxstring_from_utf8(txt_export), k_csv_files, save, data_folder);
}

// The data side is never narrower than its captions and toolbar rows need, every button at its best
// size: squeezed, the buttons of a long language ran over each other and their pictures.
void Tf_main_window::fit_data_side_to_toolbars()
{
    const auto header_width = [](const wxWindow* caption, std::initializer_list<wxSizer*> rows) {
        int widest = 0;
        for (wxSizer* row : rows) widest = std::max(widest, row->CalcMin().x);
        return caption->GetBestSize().x + k_caption_gap + widest;
    };
    const int toolbars = std::max(header_width(parts_caption, {parts_toolbar_row_1, parts_toolbar_row_2}),
                                  header_width(stock_caption, {stock_toolbar_row}));
    const int borders = data_splitter->GetSize().x - data_splitter->GetClientSize().x + 2 * data_splitter->GetBorderSize();
    data_panel->SetMinSize(wxSize(toolbars + borders, -1));
    // The sash keeps clear of the side's least width.
    if (main_splitter->IsSplit()) main_splitter->SetSashPosition(main_splitter->GetSashPosition());
}

bool Tf_main_window::choose_parts_save_path()
{
    const wxString name = wxstring_from_utf8(txt_pieces_caps) + "_" + local_time_stamp(desktop().current_time());
    const wxString path = choose_save_path(parts_save_dialog, name, this).path;
    if (path.empty()) return false;
    g_parts_file_path = path.ToStdWstring();
    return true;
}

// On failure the path is forgotten, so the next Save asks for one; the table stays unsaved.
bool Tf_main_window::save_parts_file(const wxString& path)
{
    read_parts_grid();
    if (g_project != nullptr && write_parts_list_file(path.ToStdWstring(), g_project->parts, g_project->extra_components))
        return true;
    show_message(wxstring_from_utf8(txt_cannot_save_the_file), "Message", this);
    g_parts_file_path.clear();
    return false;
}

void Tf_main_window::note_parts_grid_edited()
{
    g_parts_grid_edited = true;
    update_parts_file_status();
}

void Tf_main_window::update_parts_file_status()
{
    if (parts_save_button != nullptr)
        parts_save_button->Enable(g_parts_grid_edited || (g_project != nullptr && g_project->parts.saved == 0));
    if (parts_file_label != nullptr) {
        const wxString path(g_parts_file_path);
        parts_file_label->SetLabel(path.empty() ? wxString() : wxFileName(path).GetFullName());
        parts_file_label->SetToolTip(path);
    }
}

bool Tf_main_window::has_results() { return g_project != nullptr && g_project->has_results(); }

int Tf_main_window::fraction_exponent() const
{
    return g_project == nullptr ? 5 : g_project->technical_parameters.round_to_fractional_power_of_2_index + 1;
}

bool Tf_main_window::run_import_dialog(const wxString& path, const t_import_template& import_template,
                                       t_import_column_order& stored_order)
{
    if (g_import_data_window == nullptr) g_import_data_window = new Tf_import_data_window(this);
    Tf_import_data_window& dialog = *g_import_data_window;
    dialog.file_path = std::filesystem::path(path.utf8_string());
    dialog.prepare(import_template, stored_order);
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

void Tf_main_window::on_parts_cell_left_click(wxGridEvent& event)
{
    const t_column_layout_parts& columns = parts_columns();
    if (event.GetCol() == columns.color.position)
        pick_part_colour(event.GetRow());
    else if (event.GetCol() == columns.use_it.position)
        toggle_part_enabled(event.GetRow());
    else
        update_parts_file_status();
    event.Skip();
}

void Tf_main_window::on_stock_cell_left_click(wxGridEvent& event)
{
    if (event.GetCol() == stock_columns().use_it.position) toggle_stock_enabled(event.GetRow());
    event.Skip();
}

void Tf_main_window::on_parts_cell_right_click(wxGridEvent& event)
{
    context_menu_row = event.GetRow();
    show_popup_menu(*this, *parts_context_menu);
}

void Tf_main_window::on_stock_cell_right_click(wxGridEvent& event)
{
    context_menu_row = event.GetRow();
    show_popup_menu(*this, *stock_context_menu);
}

void Tf_main_window::on_parts_cell_changing(wxGridEvent& event)
{
    if (!accept_parts_cell_text(event.GetCol(), trailing_trimmed(event.GetString()))) event.Veto();
}

void Tf_main_window::on_stock_cell_changing(wxGridEvent& event)
{
    if (!accept_stock_cell_text(event.GetCol(), trailing_trimmed(event.GetString()))) event.Veto();
}

void Tf_main_window::on_parts_cell_changed(wxGridEvent& event)
{
    unlink_if_emptied(*parts_grid, event.GetRow(), parts_columns().use_it.position);
    fit_typed_column(*parts_grid, parts_columns(), event.GetCol());
    event.Skip();
}

void Tf_main_window::on_stock_cell_changed(wxGridEvent& event)
{
    unlink_if_emptied(*stock_grid, event.GetRow(), stock_columns().use_it.position);
    fit_typed_column(*stock_grid, stock_columns(), event.GetCol());
    event.Skip();
}

bool Tf_main_window::accept_parts_cell_text(int column, const std::wstring& text)
{
    if (layout_canvas != nullptr && layout_canvas->HasCapture()) layout_canvas->ReleaseMouse();
    std::string reason;
    if (check_parts_cell(text, column, t_empty_cells::accepted, parts_columns(), fraction_exponent(), reason) !=
        k_cell_accepted) {
        refuse_edit(reason, text, this);
        return false;
    }
    if (has_results()) discard_results();
    note_parts_grid_edited();
    return true;
}

bool Tf_main_window::accept_stock_cell_text(int column, const std::wstring& text)
{
    if (layout_canvas != nullptr && layout_canvas->HasCapture()) layout_canvas->ReleaseMouse();
    std::string reason;
    if (check_stock_cell(text, column, t_empty_cells::accepted, stock_columns(), fraction_exponent(), reason) !=
        k_cell_accepted) {
        refuse_edit(reason, text, this);
        return false;
    }
    g_stock_grid_edited = true;
    if (g_project != nullptr) g_project->stock.saved = 0;
    if (has_results()) discard_results();
    return true;
}

void Tf_main_window::clear_parts_cells()
{
    clear_cells(*parts_grid, parts_columns().use_it.position,
                [this](int column, const std::wstring& text) { return accept_parts_cell_text(column, text); });
}

void Tf_main_window::clear_stock_cells()
{
    clear_cells(*stock_grid, stock_columns().use_it.position,
                [this](int column, const std::wstring& text) { return accept_stock_cell_text(column, text); });
}

void Tf_main_window::on_parts_grid_key_down(wxKeyEvent& event)
{
    if (is_clear_key(event, *parts_grid)) {
        clear_parts_cells();
        return;  // handled: the grid starts no editor with the key
    }
    if (event.GetKeyCode() == WXK_DOWN)
        append_row_below_last(*parts_grid, parts_columns().use_it.position);
    else if (is_control_key(event, 'C'))
        on_parts_copy();
    else if (is_control_key(event, 'V'))
        on_parts_paste();
    event.Skip();
}

void Tf_main_window::on_stock_grid_key_down(wxKeyEvent& event)
{
    if (is_clear_key(event, *stock_grid)) {
        clear_stock_cells();
        return;
    }
    if (event.GetKeyCode() == WXK_DOWN)
        append_row_below_last(*stock_grid, stock_columns().use_it.position);
    else if (is_control_key(event, 'C'))
        on_stock_copy();
    else if (is_control_key(event, 'V'))
        on_stock_paste();
    event.Skip();
}
