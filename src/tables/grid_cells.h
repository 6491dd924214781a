#pragma once

// The cells of an editable table as the table rules see them: rows of wide texts, a background
// color and a text color per cell, shown or hidden columns, a selection. The parts and stock
// grids of the main window implement it over the toolkit's grid, tests over plain memory, so that
// every rule about rows, records, checks and the clipboard text runs without a window.
//
// Each row also carries a key: the index of the record it was filled from, in the table the grid
// was last filled from or read into, so that reading it back keeps the fields the grid has no
// column for. A row holding no record has the key -1; so has every row appended or inserted, and a
// deleted row takes its key with it.
//
// Reads outside the cells give an empty text, the default background and the key -1; writes outside
// them do nothing. A column that a layout does not place (position -1) is such a column.

#include "model/color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The three text colors a row can show: the system's text color, its grey text for a disabled
// record, and red for a part that the current solution did not place in full.
enum class t_text_color { normal, disabled, unplaced };

class t_grid_cells {
public:
    virtual ~t_grid_cells() = default;

    virtual int row_count() const = 0;
    virtual int column_count() const = 0;

    bool has_cell(int row, int column) const
    {
        return has_row(row) && has_column(column);
    }
    bool has_column(int column) const { return column >= 0 && column < column_count(); }
    bool has_row(int row) const { return row >= 0 && row < row_count(); }

    std::wstring text(int row, int column) const { return has_cell(row, column) ? cell_text(row, column) : L""; }
    void set_text(int row, int column, std::wstring_view text)
    {
        if (has_cell(row, column)) set_cell_text(row, column, text);
    }
    std::int32_t background(int row, int column) const
    {
        return has_cell(row, column) ? cell_background(row, column) : k_white;
    }
    void set_background(int row, int column, std::int32_t color)
    {
        if (has_cell(row, column)) set_cell_background(row, column, color);
    }
    void set_text_color(int row, int column, t_text_color color)
    {
        if (has_cell(row, column)) set_cell_text_color(row, column, color);
    }
    // A hidden column has width 0.
    bool column_shown(int column) const { return has_column(column) && cell_column_shown(column); }
    bool is_selected(int row, int column) const { return has_cell(row, column) && cell_selected(row, column); }
    int row_key(int row) const { return has_row(row) ? stored_row_key(row) : -1; }
    void set_row_key(int row, int key)
    {
        if (has_row(row)) store_row_key(row, key);
    }

    // Every cell of the row takes its text from texts (a column past them an empty one), as a
    // set_text for each would give it; a grid that keeps its rows whole writes the row at once.
    void set_row_texts(int row, const std::vector<std::wstring_view>& texts)
    {
        if (has_row(row)) set_cell_row_texts(row, texts);
    }
    // Gives every text of the row but the one in except_column (-1: none) the color, as
    // set_text_color for each would.
    void set_row_text_color(int row, t_text_color color, int except_column = -1)
    {
        if (has_row(row)) set_cell_row_text_color(row, color, except_column);
    }
    // Empties every text of the row, gives its texts the normal color and the row the key -1, as
    // set_text, set_text_color and set_row_key for each would; backgrounds stay.
    void empty_row(int row)
    {
        if (has_row(row)) empty_cell_row(row);
    }

    // New rows are empty, in the default colors, with the key -1.
    virtual void append_rows(int count) = 0;
    // Removes count rows from first on; the rows below move up with their keys.
    virtual void delete_rows(int first, int count) = 0;

protected:
    // Called with a cell inside the table only.
    virtual std::wstring cell_text(int row, int column) const = 0;
    virtual void set_cell_text(int row, int column, std::wstring_view text) = 0;
    virtual std::int32_t cell_background(int row, int column) const = 0;
    virtual void set_cell_background(int row, int column, std::int32_t color) = 0;
    virtual void set_cell_text_color(int row, int column, t_text_color color) = 0;
    virtual bool cell_column_shown(int column) const = 0;
    virtual bool cell_selected(int row, int column) const = 0;
    // Called with a row inside the table only.
    virtual int stored_row_key(int row) const = 0;
    virtual void store_row_key(int row, int key) = 0;
    virtual void set_cell_row_texts(int row, const std::vector<std::wstring_view>& texts)
    {
        for (int column = 0; column < column_count(); ++column)
            set_cell_text(row, column, static_cast<std::size_t>(column) < texts.size() ? texts[static_cast<std::size_t>(column)] : std::wstring_view());
    }
    virtual void set_cell_row_text_color(int row, t_text_color color, int except_column)
    {
        for (int column = 0; column < column_count(); ++column)
            if (column != except_column) set_cell_text_color(row, column, color);
    }
    virtual void empty_cell_row(int row)
    {
        for (int column = 0; column < column_count(); ++column) {
            set_cell_text(row, column, std::wstring_view());
            set_cell_text_color(row, column, t_text_color::normal);
        }
        store_row_key(row, -1);
    }
};

// A rectangle of cells, both ends included; empty when last_row < first_row or last_column <
// first_column.
struct t_cell_block {
    int first_row = 0;
    int last_row = -1;
    int first_column = 0;
    int last_column = -1;

    bool operator==(const t_cell_block&) const = default;
};
