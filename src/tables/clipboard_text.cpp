#include "tables/clipboard_text.h"

#include <algorithm>

namespace {

// The next line and what follows its separator; the whole rest when there is no separator.
std::wstring_view take_line(std::wstring_view& rest, wchar_t separator)
{
    const std::size_t end = rest.find(separator);
    const std::wstring_view line = rest.substr(0, end);
    rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 1);
    return line;
}

// The next shown column at or right of column; the column count when there is none.
int shown_column_from(const t_grid_cells& grid, int column)
{
    while (column < grid.column_count() && !grid.column_shown(column)) ++column;
    return column;
}

}  // namespace

std::wstring selection_text(const t_grid_cells& grid)
{
    std::wstring text;
    for (int row = 0; row < grid.row_count(); ++row) {
        bool row_started = false;
        for (int column = 0; column < grid.column_count(); ++column) {
            if (!grid.is_selected(row, column) || !grid.column_shown(column)) continue;
            if (row_started) text += L'\t';
            else if (!text.empty()) text += L'\n';
            row_started = true;
            text += grid.text(row, column);
        }
    }
    return text;
}

t_cell_block paste_text(t_grid_cells& grid, std::wstring_view text, int cursor_row, int cursor_column,
                        int enabled_column, std::vector<t_cell_block>* lines)
{
    if (lines != nullptr) lines->clear();
    cursor_row = std::max(cursor_row, 0);
    cursor_column = std::max(cursor_column, 0);
    t_cell_block block{cursor_row, cursor_row - 1, cursor_column, cursor_column - 1};
    const wchar_t separator = text.find(L'\n') != std::wstring_view::npos ? L'\n' : L'\r';
    int row = cursor_row;
    while (!text.empty()) {
        std::wstring_view line = take_line(text, separator);
        if (line.empty()) continue;
        if (row >= grid.row_count()) {
            grid.append_rows(row + 1 - grid.row_count());
            if (grid.column_shown(enabled_column)) grid.set_text(row, enabled_column, L"1");
        }
        t_cell_block written{row, row, cursor_column, cursor_column - 1};
        int column = shown_column_from(grid, cursor_column);
        while (!line.empty() && column < grid.column_count()) {
            grid.set_text(row, column, take_line(line, L'\t'));
            written.last_column = column;
            column = shown_column_from(grid, column + 1);
        }
        block.last_column = std::max(block.last_column, written.last_column);
        if (lines != nullptr) lines->push_back(written);
        ++row;
    }
    block.last_row = row - 1;
    return block;
}
