#pragma once

// The text that copy and paste exchange with the clipboard: TAB between the cells of a row, line
// breaks between rows, as spreadsheets and other programs read and write it.

#include "tables/grid_cells.h"

#include <string>
#include <string_view>
#include <vector>

// The selected cells of the shown columns, rows top to bottom and cells left to right: TAB between
// the cells taken in a row, LF between rows that gave any cell, nothing after the last. Hidden
// columns give nothing, not even a TAB; nothing selected gives the empty text.
std::wstring selection_text(const t_grid_cells& grid);

// Writes text into the grid from the cursor cell. Lines end at LF, or at CR when the text holds no
// LF; an empty line is skipped. Each line fills the next row, appended when the grid has no more
// (with "1" in its Enabled cell when enabled_column is shown; a negative one means none); its
// TAB-separated pieces go into the shown columns from the cursor column on, the surplus dropped. A
// trailing TAB adds no cell; a CR before LF stays in the last cell. Returns the block written: its
// rows those of the lines, its columns empty when no cell was written. lines, when given, receives
// each line's cells, top to bottom, as a block of its row from the cursor column to the last column
// the line wrote (empty when it wrote none); hidden columns inside it were not written.
t_cell_block paste_text(t_grid_cells& grid, std::wstring_view text, int cursor_row, int cursor_column,
                        int enabled_column, std::vector<t_cell_block>* lines = nullptr);
