#pragma once

// What the toolbars and menus of the parts and the stock table are made of: their buttons, the
// column toggles, appending empty rows, the cursor after a Clear.

#include "columns/column_entry.h"
#include "windows/images.h"

class wxButton;
class wxGrid;
class wxMenu;
class wxSizer;
class wxWindow;

// A button of a table's toolbar row: its caption (a text buffer), the picture left of it, window
// name "button".
wxButton* add_table_button(wxWindow* panel, wxSizer* row, const char* caption, t_table_image image);

// Check items of a Columns menu, their marks as the entries' visible flags.
void append_column_toggle(wxMenu& menu, int id, const char* caption);

// An item of a table's Columns menu: the column entry of the table's layout it shows or hides.
template <class t_layout>
struct t_column_toggle {
    int id;
    const char* caption;
    t_column_entry t_layout::*entry;
};

// Shows a hidden column at its stored width (or, when none was kept or one below the grid's least
// width, at the width of its caption and texts) or hides a shown one, and flips the entry's
// visible flag; the stored width stays.
void toggle_table_column(wxGrid& grid, t_column_entry& entry);

// Asks how many rows to append (1 to 100) and appends that many empty ones; nothing on cancel.
void append_rows_on_request(wxGrid& grid, wxWindow* parent);

// The cursor to row 0 of the first column that is shown, scrolled into view.
void move_cursor_to_first_shown_column(wxGrid& grid);
