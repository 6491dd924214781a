#pragma once

// One table of the data side, the PIECES panel or the STOCK panel: its bold caption, its toolbar
// rows, its Columns, Additional and right-click menus, its file dialogs, its grid and the grid's
// handlers, its file state, and the commands both tables have (import, append an import, export,
// clear, group identical rows, print, append rows, delete a row, copy, paste, switch a row on or
// off). What the two tables do differently is the data of their t_table_design
// (table_designs.cpp): which columns, buttons, menu items and dialogs, which commands they run,
// which file the rows live in and its rules. Buttons, menus and the grid run the side's own members
// or the commands that the parts alone have (open, save, sort, labels, colors: t_parts_commands).

#include "columns/parts_stock_columns.h"
#include "windows/images.h"
#include "windows/lazy_file_dialog.h"
#include "windows/main/table_controls.h"
#include "tables/cell_checks.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"
#include "windows/main/table_file_state.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class Tf_main_window;
class t_parts_commands;
class wxBoxSizer;
class wxButton;
class wxGridEvent;
class wxKeyEvent;
class wxMenu;
class wxPanel;
class wxStaticText;
class wxString;
class wxWindow;
struct t_import_column_order;
struct t_import_template;
struct t_project;
struct t_table_columns;

template <class t_layout>
class t_table_side;

// Where the parts commands report a printer fault or a preview that could not be made.
constexpr const char* k_parts_commands_source = "windows\\main\\parts\\main_window_toolbar_parts_events_handlers";

using t_parts_command = void (t_parts_commands::*)();
using t_parts_question = bool (t_parts_commands::*)();

// What a button or a menu item runs: a command of the side itself, one of the commands only the
// parts have (parts/parts_commands.h), or nothing.
template <class t_layout>
using t_table_command = std::variant<std::monostate, void (t_table_side<t_layout>::*)(), t_parts_command>;

// A button of a toolbar row: its caption and tool tip (text buffers or fixed texts, set again with
// the texts), its picture and the command it runs; the Columns and Additional buttons, with no
// command, show their menus.
template <class t_layout>
struct t_button_design {
    wxButton* t_table_side<t_layout>::*button;
    const char* caption;
    const char* tool_tip;  // null: none
    t_table_image image;
    t_table_command<t_layout> command;
};

// An item of the Additional or the right-click menu: its caption (two texts joined by "+" when
// `joined` is given) and the command it runs. Items with a fixed caption keep the language the
// frame was built in.
template <class t_layout>
struct t_menu_item_design {
    int id;
    const char* caption;
    const char* joined;
    t_table_command<t_layout> command;
    bool fixed_caption = false;
};

// A file dialog of the side: title (a text buffer), file types, style and start folder (null: none).
template <class t_layout>
struct t_dialog_design {
    t_lazy_file_dialog t_table_side<t_layout>::*dialog;
    const char* title;
    const char* wildcard;
    long style;
    const std::wstring* folder;
};

template <class t_layout>
struct t_table_design {
    using t_table = typename t_grid_rules<t_layout>::t_table;

    const char* caption;  // "PIECES", "STOCK"
    // The toolbar rows, top to bottom, and the border above the first.
    std::vector<std::vector<t_button_design<t_layout>>> toolbar_rows;
    int toolbar_top_border;
    // A line under the toolbar rows naming the open file (its path as tool tip).
    bool file_line;
    std::vector<t_column_toggle<t_layout>> column_toggles;
    std::vector<t_menu_item_design<t_layout>> additional_items;
    std::vector<t_menu_item_design<t_layout>> context_items;
    std::vector<t_dialog_design<t_layout>> dialogs;

    // The table and its columns.
    t_table t_project::*table;
    t_layout t_table_columns::*columns;
    int (*check_cell)(std::wstring_view text, int column, t_empty_cells empty, const t_layout& columns, int k,
                      std::string& message);
    bool (*merge_identical)(t_table& table);
    // Its file: the rules of its file state, and whether its rows live in stock.xml, which keeps the
    // rows as they stand (with a backup copy) before an import changes them and the new ones after.
    t_table_file_rules file_rules;
    bool saves_stock_list;
    // Asked before an import replaces the rows (null: nothing is asked) and before Clear; false ends
    // the command.
    t_parts_question before_replacing;
    t_parts_question before_clearing;
    // The import: its keywords and the stored column assignment.
    const t_import_template* import_template;
    t_import_column_order t_table_columns::*import_order;
    // Printing the grid: whether the print dialog offers the selection, and where a fault is logged.
    bool print_offers_selection;
    const char* print_function;
    const char* print_source;
};

const t_table_design<t_column_layout_parts>& parts_side_design();
const t_table_design<t_column_layout_stock>& stock_side_design();

template <class t_layout>
class t_table_side {
public:
    using t_design = t_table_design<t_layout>;
    using t_table = typename t_design::t_table;
    using t_grid = std::conditional_t<std::is_same_v<t_layout, t_column_layout_parts>, t_parts_grid, t_stock_grid>;

    t_table_side(Tf_main_window& frame, const t_design& design);
    ~t_table_side();
    t_table_side(const t_table_side&) = delete;
    t_table_side& operator=(const t_table_side&) = delete;

    // Once, with the frame: the panel in parent with everything on it, and the dialogs.
    void build(wxWindow* parent);
    // The width the caption and the toolbar rows need at their best sizes.
    int header_width() const;
    // Every text again from the text table, the grid's captions among them; then the panel laid
    // out again.
    void refresh_texts();
    // The Columns items checked as the columns' visible flags say.
    void check_column_items();
    // The column widths the user left, into the column layout.
    void capture_column_widths();
    // The menus and built dialogs go (the frame closing).
    void release();

    // The table in the project (null while there is none) and its column layout.
    t_table* table() const;
    t_layout& columns() const;

    // Clears the grid and fills it again from the table; progress counts the records written (by
    // default the fill shows its own, captioned with the table's caption).
    void fill_grid(t_progress* progress = nullptr);
    // Reads an edited grid back into its table, removing the blank rows that lay above a filled
    // row; an unedited grid is left.
    void read_grid();
    void apply_column_widths();

    // The grid's handlers: clicks, right clicks, edits and keys.
    void on_cell_left_click(wxGridEvent& event);
    void on_cell_right_click(wxGridEvent& event);
    void on_cell_changing(wxGridEvent& event);
    void on_cell_changed(wxGridEvent& event);
    void on_key_down(wxKeyEvent& event);
    // What typing a text into a cell does before the grid keeps it: the cell check, whose refusal
    // shows its reason and gives false; then the shown results go and the grid counts as typed in.
    bool accept_cell_text(int column, const std::wstring& text);
    // Delete or Backspace outside an editor: the clearable cells of the selection become empty,
    // each as if an empty text had been typed into it. A row emptied by typing or clearing holds no
    // record any more: a row typed into later starts as a new one.
    void clear_cells();

    // The commands both tables have. An import replaces the rows, or appends them (nothing when no
    // row was ticked); Clear empties the table after its question.
    void import_rows();
    void append_imported_rows();
    void export_csv();
    void clear();
    void merge_identical();
    void print();
    void append_rows();
    void delete_row();
    void copy();
    void paste();
    void toggle_enabled(int row);

    const t_design& design;
    t_table_file_state file;

    wxPanel* panel = nullptr;
    wxStaticText* caption = nullptr;
    wxStaticText* file_line = nullptr;  // where the t_table_design gives one
    t_grid* grid = nullptr;
    std::vector<wxBoxSizer*> toolbar_rows;
    // The buttons the t_table_design places (the others stay null).
    wxButton* open_button = nullptr;
    wxButton* save_button = nullptr;
    wxButton* import_button = nullptr;
    wxButton* clear_button = nullptr;
    wxButton* labels_button = nullptr;
    wxButton* sort_button = nullptr;
    wxButton* print_button = nullptr;
    wxButton* columns_button = nullptr;
    wxButton* additional_button = nullptr;
    // Pop-up menus are no children of the frame: the side deletes them itself.
    std::unique_ptr<wxMenu> columns_menu;
    std::unique_ptr<wxMenu> additional_menu;
    std::unique_ptr<wxMenu> context_menu;
    // The dialogs the t_table_design sets up.
    t_lazy_file_dialog open_dialog;
    t_lazy_file_dialog import_dialog;
    t_lazy_file_dialog save_dialog;
    t_lazy_file_dialog export_dialog;

private:
    void build_toolbar();
    void build_menus();
    void bind_grid();
    void run(const t_table_command<t_layout>& command);
    // The import dialog over the file, with the table's keywords and stored column assignment;
    // true when it was confirmed.
    bool run_import_dialog(const wxString& path);
    // The ticked rows of the confirmed import into the table; the dialog lets the file's cells go.
    void fill_from_import_dialog(t_table& table, t_progress* progress);

    Tf_main_window& frame_;
};

using t_parts_side = t_table_side<t_column_layout_parts>;
using t_stock_side = t_table_side<t_column_layout_stock>;

extern template class t_table_side<t_column_layout_parts>;
extern template class t_table_side<t_column_layout_stock>;
