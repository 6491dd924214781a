#include "windows/main/table_side.h"

#include "columns/import_template.h"
#include "export/csv_export_options.h"
#include "export/csv_file.h"
#include "export/table_cells.h"
#include "files/file_limits.h"
#include "files/interface_layout.h"
#include "files/stock_list_file.h"
#include "layout/layout_canvas.h"
#include "model/text_helpers.h"
#include "project/project.h"
#include "tables/grid_rows.h"
#include "tables/parts_grid_rows.h"
#include "tables/stock_grid_rows.h"
#include "tables/table_edits.h"
#include "texts/text_buffers.h"
#include "windows/column_widths.h"
#include "windows/desktop.h"
#include "windows/main/control_texts.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/grid_clipboard.h"
#include "windows/main/layout_page.h"
#include "windows/main/main_window.h"
#include "windows/main/parts/parts_commands.h"
#include "windows/main/results_side.h"
#include "windows/step_progress.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Between a panel's caption and its toolbar rows.
constexpr int k_caption_gap = 15;

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

template <class t_layout>
wxString caption_of(const t_menu_item_design<t_layout>& item)
{
    return item.joined == nullptr ? text(item.caption) : text(item.caption) + "+" + text(item.joined);
}

wxStaticText* bold_caption(wxWindow* panel, const char* caption)
{
    auto* label = new wxStaticText(panel, wxID_ANY, text(caption));
    wxFont font = label->GetFont();
    font.SetNumericWeight(700);
    label->SetFont(font);
    return label;
}

std::wstring trailing_trimmed(const wxString& typed)
{
    const std::wstring whole = typed.ToStdWstring();
    return std::wstring(without_trailing_white_space(whole));
}

// The edit check's refusal: its reason, ": " and the text as checked, captioned "Message".
void refuse_edit(const std::string& reason, const std::wstring& refused, wxWindow* parent)
{
    show_message(wxstring_from_utf8(reason) + ": " + wxString(refused), "Message", parent);
}

// The Down arrow in the last row appends one, switched on, for the cursor to move into.
void append_row_below_last(wxGrid& grid, int enabled_column)
{
    if (grid.GetGridCursorRow() != grid.GetNumberRows() - 1) return;
    grid.AppendRows(1);
    if (enabled_column >= 0 && enabled_column < grid.GetNumberCols())
        grid.SetCellValue(grid.GetNumberRows() - 1, enabled_column, "1");
    grid.AutoSizeRow(grid.GetNumberRows() - 1, false);
}

bool is_control_key(const wxKeyEvent& event, int key) { return event.GetKeyCode() == key && event.ControlDown(); }

// Delete or Backspace, alone, on a grid that shows no editor: the keys that empty the selection.
bool is_clear_key(const wxKeyEvent& event, const wxGrid& grid)
{
    const int key = event.GetKeyCode();
    return (key == WXK_DELETE || key == WXK_NUMPAD_DELETE || key == WXK_BACK) && event.GetModifiers() == wxMOD_NONE &&
           !grid.IsCellEditControlEnabled();
}

// A hidden Color cell of an emptied row loses its part's color as well: a new part is white.
template <class t_layout>
void unlink_if_emptied(wxGrid& grid, int row, const t_layout& columns)
{
    t_wx_grid_cells cells(grid);
    if (!unlink_emptied_row(cells, row, columns.use_it.position)) return;
    const int color_column = t_grid_rules<t_layout>::color_column(columns);
    if (!cells.column_shown(color_column)) cells.set_background(row, color_column, k_white);
}

}  // namespace

template <class t_layout>
t_table_side<t_layout>::t_table_side(Tf_main_window& frame, const t_design& design)
    : design(design),
      file(design.file_rules,
           [this]() -> std::uint8_t* {
               t_table* rows = table();
               return rows == nullptr ? nullptr : &rows->saved;
           }),
      frame_(frame)
{
}

template <class t_layout>
t_table_side<t_layout>::~t_table_side() = default;

template <class t_layout>
typename t_table_side<t_layout>::t_table* t_table_side<t_layout>::table() const
{
    return g_project == nullptr ? nullptr : &(g_project->*design.table);
}

template <class t_layout>
t_layout& t_table_side<t_layout>::columns() const
{
    return g_interface_layout.columns.*design.columns;
}

template <class t_layout>
void t_table_side<t_layout>::build(wxWindow* parent)
{
    panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    caption = bold_caption(panel, design.caption);
    build_toolbar();
    build_menus();
    auto* toolbar = new wxBoxSizer(wxVERTICAL);
    for (std::size_t row = 0; row < toolbar_rows.size(); ++row)
        toolbar->Add(toolbar_rows[row], 0, row == 0 ? wxEXPAND | wxTOP : wxEXPAND, row == 0 ? design.toolbar_top_border : 0);
    if (design.file_line) {
        file_line = new wxStaticText(panel, wxID_ANY, " ");
        toolbar->Add(file_line, 0, wxEXPAND, 0);
    }
    file.show_on(save_button, file_line);
    grid = new t_grid(panel);
    grid->setup(columns());
    bind_grid();

    // The caption left of the toolbar rows, the grid below both.
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    header->Add(caption, 0, wxRIGHT, k_caption_gap);
    header->Add(toolbar, 0, 0, 0);
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(header, 0, 0, 0);
    box->Add(grid, 1, wxEXPAND | wxALL, 0);
    panel->SetSizer(box);

    for (const t_dialog_design<t_layout>& dialog : design.dialogs)
        (this->*dialog.dialog)
            .set_up(&frame_, text(dialog.title), dialog.wildcard, dialog.style,
                    dialog.folder == nullptr ? wxString() : wxString(*dialog.folder));
}

template <class t_layout>
void t_table_side<t_layout>::build_toolbar()
{
    for (const std::vector<t_button_design<t_layout>>& row_design : design.toolbar_rows) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        toolbar_rows.push_back(row);
        for (const t_button_design<t_layout>& item : row_design) {
            wxButton* button = add_table_button(panel, row, item.caption, item.image);
            this->*item.button = button;
            if (!std::holds_alternative<std::monostate>(item.command))
                button->Bind(wxEVT_BUTTON, [this, command = item.command](wxCommandEvent&) { run(command); });
            else if (item.image == t_table_image::columns)
                button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { show_popup_menu(frame_, *columns_menu); });
            else
                button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { show_popup_menu(frame_, *additional_menu); });
        }
    }
}

template <class t_layout>
void t_table_side<t_layout>::build_menus()
{
    columns_menu = std::make_unique<wxMenu>();
    for (const t_column_toggle<t_layout>& toggle : design.column_toggles) {
        append_column_toggle(*columns_menu, toggle.id, toggle.caption);
        frame_.Bind(
            wxEVT_MENU,
            [this, entry = toggle.entry](wxCommandEvent&) {
                if (grid != nullptr) toggle_table_column(*grid, columns().*entry);
            },
            toggle.id);
    }
    const auto command_menu = [this](const std::vector<t_menu_item_design<t_layout>>& items) {
        auto menu = std::make_unique<wxMenu>();
        for (const t_menu_item_design<t_layout>& item : items) {
            menu->Append(item.id, caption_of(item));
            frame_.Bind(wxEVT_MENU, [this, command = item.command](wxCommandEvent&) { run(command); }, item.id);
        }
        return menu;
    };
    additional_menu = command_menu(design.additional_items);
    context_menu = command_menu(design.context_items);
}

template <class t_layout>
void t_table_side<t_layout>::bind_grid()
{
    grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &t_table_side::on_cell_left_click, this);
    grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &t_table_side::on_cell_right_click, this);
    grid->Bind(wxEVT_GRID_CELL_CHANGING, &t_table_side::on_cell_changing, this);
    grid->Bind(wxEVT_GRID_CELL_CHANGED, &t_table_side::on_cell_changed, this);
    grid->Bind(wxEVT_KEY_DOWN, &t_table_side::on_key_down, this);
    keep_dragged_widths(*grid, [this](int column) { return entry_at_position(columns(), column); });
}

template <class t_layout>
void t_table_side<t_layout>::run(const t_table_command<t_layout>& command)
{
    if (const auto* own = std::get_if<void (t_table_side::*)()>(&command)) (this->**own)();
    else if (const auto* parts = std::get_if<t_parts_command>(&command)) ((*frame_.parts_commands).**parts)();
}

template <class t_layout>
int t_table_side<t_layout>::header_width() const
{
    int widest = 0;
    for (wxBoxSizer* row : toolbar_rows) widest = std::max(widest, row->CalcMin().x);
    return caption->GetBestSize().x + k_caption_gap + widest;
}

template <class t_layout>
void t_table_side<t_layout>::refresh_texts()
{
    if (grid != nullptr) grid->set_column_labels(columns());
    if (caption != nullptr) {
        caption->SetLabel(text(design.caption));
        caption->SetSize(caption->GetBestSize());
    }
    for (const auto& row_design : design.toolbar_rows)
        for (const t_button_design<t_layout>& item : row_design)
            set_label(this->*item.button, text(item.caption),
                      item.tool_tip == nullptr ? wxString() : text(item.tool_tip));
    for (const t_menu_item_design<t_layout>& item : design.additional_items)
        set_item_labels(additional_menu.get(), {{item.id, caption_of(item)}});
    for (const t_menu_item_design<t_layout>& item : design.context_items)
        if (!item.fixed_caption) set_item_labels(context_menu.get(), {{item.id, caption_of(item)}});
    for (const t_dialog_design<t_layout>& dialog : design.dialogs) (this->*dialog.dialog).set_message(text(dialog.title));
    for (const t_column_toggle<t_layout>& toggle : design.column_toggles)
        set_item_labels(columns_menu.get(), {{toggle.id, text(toggle.caption)}});
    if (panel != nullptr) panel->Layout();
}

template <class t_layout>
void t_table_side<t_layout>::check_column_items()
{
    if (columns_menu == nullptr) return;
    for (const t_column_toggle<t_layout>& toggle : design.column_toggles)
        if (wxMenuItem* item = columns_menu->FindItem(toggle.id)) item->Check((columns().*toggle.entry).visible != 0);
}

template <class t_layout>
void t_table_side<t_layout>::capture_column_widths()
{
    if (grid == nullptr) return;
    t_layout& layout = columns();
    for (t_column_entry t_layout::*entry : t_grid_rules<t_layout>::shown)
        keep_column_width(*grid, (layout.*entry).position, layout.*entry);
}

template <class t_layout>
void t_table_side<t_layout>::release()
{
    columns_menu.reset();
    additional_menu.reset();
    context_menu.reset();
    for (const t_dialog_design<t_layout>& dialog : design.dialogs) (this->*dialog.dialog).destroy();
}

template <class t_layout>
void t_table_side<t_layout>::fill_grid(t_progress* progress)
{
    if (grid == nullptr || table() == nullptr) return;
    // A million rows take seconds: without a step around it, the fill is a step of its own.
    std::optional<t_step_progress> own;
    if (progress == nullptr) progress = &own.emplace(&frame_, text(design.caption), wxString());
    grid->clear_cells(columns());
    grid->fill_from_table(*table(), columns(), progress);
    apply_column_widths();
    file.filled();
}

// The table is what the grid was last filled from or read into: each row starts from the record it
// is linked to there, so the fields the grid has no column for stay as they were.
template <class t_layout>
void t_table_side<t_layout>::read_grid()
{
    if (!file.grid_edited()) return;
    if (grid != nullptr && table() != nullptr) {
        wxBusyCursor busy;
        wxGridUpdateLocker batch(grid);
        t_wx_grid_cells cells(*grid);
        int last_blank_row = -1;
        ::read_grid(*table(), cells, columns(), last_blank_row, *table());
        relink_rows_after_read(cells, columns().length.position, last_blank_row);
    }
    file.filled();
}

template <class t_layout>
void t_table_side<t_layout>::apply_column_widths()
{
    if (grid != nullptr) grid->apply_column_widths(columns());
}

template <class t_layout>
void t_table_side<t_layout>::on_cell_left_click(wxGridEvent& event)
{
    const int color_column = t_grid_rules<t_layout>::color_column(columns());
    if (color_column >= 0 && event.GetCol() == color_column)
        frame_.parts_commands->pick_part_colour(event.GetRow());
    else if (event.GetCol() == columns().use_it.position)
        toggle_enabled(event.GetRow());
    else
        file.refresh();
    event.Skip();
}

template <class t_layout>
void t_table_side<t_layout>::on_cell_right_click(wxGridEvent& event)
{
    frame_.context_menu_row = event.GetRow();
    show_popup_menu(frame_, *context_menu);
}

template <class t_layout>
void t_table_side<t_layout>::on_cell_changing(wxGridEvent& event)
{
    if (!accept_cell_text(event.GetCol(), trailing_trimmed(event.GetString()))) event.Veto();
}

// A text typed into a column without a width of its own: the column fits its texts again.
template <class t_layout>
void t_table_side<t_layout>::on_cell_changed(wxGridEvent& event)
{
    unlink_if_emptied(*grid, event.GetRow(), columns());
    const t_column_entry* entry = entry_at_position(columns(), event.GetCol());
    if (entry != nullptr && entry->width <= 0) apply_column_width(*grid, *entry);
    event.Skip();
}

template <class t_layout>
void t_table_side<t_layout>::on_key_down(wxKeyEvent& event)
{
    if (is_clear_key(event, *grid)) {
        clear_cells();
        return;  // handled: the grid starts no editor with the key
    }
    if (event.GetKeyCode() == WXK_DOWN)
        append_row_below_last(*grid, columns().use_it.position);
    else if (is_control_key(event, 'C'))
        copy();
    else if (is_control_key(event, 'V'))
        paste();
    event.Skip();
}

template <class t_layout>
bool t_table_side<t_layout>::accept_cell_text(int column, const std::wstring& typed)
{
    Tf_layout_canvas* canvas = frame_.results_side->layout_page->layout_canvas;
    if (canvas != nullptr && canvas->HasCapture()) canvas->ReleaseMouse();
    std::string reason;
    if (design.check_cell(typed, column, t_empty_cells::accepted, columns(), frame_.fraction_exponent(), reason) !=
        k_cell_accepted) {
        refuse_edit(reason, typed, &frame_);
        return false;
    }
    file.typed();
    if (Tf_main_window::has_results()) frame_.discard_results();
    return true;
}

// Each clearable cell that the cell check takes is emptied, as typing an empty text would.
template <class t_layout>
void t_table_side<t_layout>::clear_cells()
{
    for (const wxGridCellCoords& cell : clearable_cells(*grid)) {
        if (!accept_cell_text(cell.GetCol(), std::wstring())) continue;
        grid->SetCellValue(cell, wxString());
        unlink_if_emptied(*grid, cell.GetRow(), columns());
    }
}

template <class t_layout>
bool t_table_side<t_layout>::run_import_dialog(const wxString& path)
{
    return frame_.run_import_dialog(path, *design.import_template, g_interface_layout.columns.*design.import_order);
}

template <class t_layout>
void t_table_side<t_layout>::fill_from_import_dialog(t_table& into, t_progress* progress)
{
    Tf_import_data_window& dialog = g_import_data_window.get(&frame_);
    dialog.session().fill(into, dialog.decimal_separator(), progress);
    dialog.release_file();
}

template <class t_layout>
void t_table_side<t_layout>::import_rows()
{
    t_canvas_events_paused paused(frame_);
    if (design.before_replacing != nullptr && !((*frame_.parts_commands).*design.before_replacing)()) return;
    const t_file_choice choice = import_dialog.choose();
    if (!choice.chosen) return;
    // The stock as it stands, in stock.xml and a backup copy, before anything replaces it.
    if (design.saves_stock_list) frame_.parts_commands->save_stock_list();
    if (!run_import_dialog(choice.path)) return;
    {
        t_step_progress progress(&frame_, wxstring_from_utf8(txt_import), choice.path, 2);
        fill_from_import_dialog(*table(), &progress);
        progress.next_phase();
        fill_grid(&progress);
        if (design.saves_stock_list) save_stock_with_backup();
    }
    file.imported();
    frame_.discard_results();
}

template <class t_layout>
void t_table_side<t_layout>::append_imported_rows()
{
    t_canvas_events_paused paused(frame_);
    const t_file_choice choice = import_dialog.choose();
    if (!choice.chosen) return;
    if (!run_import_dialog(choice.path)) return;
    bool appended = false;
    {
        t_step_progress progress(&frame_, wxstring_from_utf8(txt_import), choice.path, 2);
        t_table added;
        fill_from_import_dialog(added, &progress);
        if (added.rows.empty()) return;
        // The edits of the grid stay; the stock list keeps the stock as it was too.
        if (design.saves_stock_list)
            frame_.parts_commands->save_stock_list();
        else
            read_grid();
        appended = append_records(*table(), added, k_max_file_rows);
        if (appended) {
            progress.next_phase();
            fill_grid(&progress);
            if (design.saves_stock_list) save_stock_with_backup();
        }
    }
    if (!appended) {
        show_file_error(too_large_message(choice.path.ToStdWstring()), &frame_);
        return;
    }
    frame_.discard_results();
}

template <class t_layout>
void t_table_side<t_layout>::export_csv()
{
    t_canvas_events_paused paused(frame_);
    t_export_table_csv_options options;
    const wxString path = frame_.choose_table_export_path(export_dialog, design.caption, options);
    if (path.empty()) return;
    wxBusyCursor busy;
    read_grid();
    t_csv_file csv;
    const std::filesystem::path file_path(path.utf8_string());
    const bool written = csv.open(file_path, options.field_separator, number_locale_for(options.decimal_separator)) &&
                         write_csv(*table(), csv, options.header != 0, columns()) && csv.close();
    if (!written) show_cannot_save(file_path, &frame_);
}

template <class t_layout>
void t_table_side<t_layout>::clear()
{
    t_canvas_events_paused paused(frame_);
    if (!((*frame_.parts_commands).*design.before_clearing)()) return;
    grid->clear_cells(columns());
    table()->clear();
    move_cursor_to_first_shown_column(*grid);
    file.cleared();
    frame_.discard_results();
}

template <class t_layout>
void t_table_side<t_layout>::merge_identical()
{
    wxBusyCursor busy;
    read_grid();
    if (!design.merge_identical(*table())) return;
    fill_grid();
    if (Tf_main_window::has_results()) frame_.discard_results();
}

template <class t_layout>
void t_table_side<t_layout>::print()
{
    frame_.parts_commands->print_table_grid(*grid, columns().length.position, text(design.caption),
                                            design.print_offers_selection, design.print_function, design.print_source);
}

template <class t_layout>
void t_table_side<t_layout>::append_rows()
{
    t_canvas_events_paused paused(frame_);
    append_rows_on_request(*grid, &frame_);
}

template <class t_layout>
void t_table_side<t_layout>::delete_row()
{
    const int row = frame_.context_menu_row;
    if (row < 0 || row >= grid->GetNumberRows()) return;
    const bool blank = grid_row_is_blank(*grid, row, columns().length.position);
    grid->DeleteRows(row, 1);
    if (blank) return;
    file.edited();
    frame_.discard_results();
}

template <class t_layout>
void t_table_side<t_layout>::copy()
{
    wxBusyCursor busy;
    grid_copy_selection(*grid);
}

template <class t_layout>
void t_table_side<t_layout>::paste()
{
    {
        wxBusyCursor busy;
        // Each line's own cells are cleaned, not the cells of its block that a shorter line left.
        t_cell_block block;
        std::vector<t_cell_block> lines;
        if (grid_paste(*grid, columns().use_it.position, block, &lines))
            for (const t_cell_block& line : lines) grid->normalize_block(columns(), line, frame_.fraction_exponent());
    }
    apply_column_widths();
    file.typed();
    if (Tf_main_window::has_results()) frame_.discard_results();
}

template <class t_layout>
void t_table_side<t_layout>::toggle_enabled(int row)
{
    t_wx_grid_cells cells(*grid);
    const int column = columns().use_it.position;
    if (!cells.has_cell(row, column)) return;
    write_enabled_cell(cells, row, column, !enabled_text_is_on(trimmed_text(cells, row, column)));
    file.edited();
    frame_.discard_results();
}

template class t_table_side<t_column_layout_parts>;
template class t_table_side<t_column_layout_stock>;
