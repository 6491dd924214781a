#pragma once

// Copy and paste between any grid and the system clipboard (the X CLIPBOARD selection), as plain
// text with TAB between cells and LF between rows (src/tables/clipboard_text.h).

#include "tables/grid_cells.h"

#include <vector>

class wxGrid;

// Puts the selected cells of the shown columns on the clipboard, as the Unicode text they hold;
// nothing selected puts the empty text there. A clipboard that cannot be opened is left alone.
void grid_copy_selection(wxGrid& grid);

// Writes the clipboard's text into the grid from the cursor cell (rows appended below get "1" in
// enabled_column when it is shown; negative for none) and gives the block written, and each line's
// cells when lines is given (paste_text). False, with the grid and block untouched, when the
// clipboard cannot be opened; a clipboard without text writes nothing.
bool grid_paste(wxGrid& grid, int enabled_column, t_cell_block& block, std::vector<t_cell_block>* lines = nullptr);
