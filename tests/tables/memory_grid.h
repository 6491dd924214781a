#pragma once

// A grid in memory for the table rules: cells with their texts, backgrounds and text colors, row
// keys that move with their rows, hidden columns, a selection, and a count of the delete calls. Built with the default layouts of
// the parts and stock grids (nine columns each).

#include "columns/table_columns.h"
#include "tables/grid_cells.h"

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

inline const t_table_columns& default_columns()
{
    static const t_table_columns columns = [] {
        t_table_columns c;
        set_default_column_layouts(c);
        return c;
    }();
    return columns;
}

inline const t_column_layout_parts& parts_columns() { return default_columns().parts; }
inline const t_column_layout_stock& stock_columns() { return default_columns().stock; }

class t_memory_grid : public t_grid_cells {
public:
    struct t_cell {
        std::wstring text;
        std::int32_t background = k_white;
        t_text_color color = t_text_color::normal;
    };

    explicit t_memory_grid(int rows, int columns = 9) : columns_(columns), shown_(columns, true)
    {
        append_rows(rows);
    }

    int row_count() const override { return static_cast<int>(cells_.size()); }
    int column_count() const override { return columns_; }
    void append_rows(int count) override
    {
        for (int i = 0; i < count; ++i) cells_.emplace_back(columns_);
        keys_.resize(cells_.size(), -1);
    }
    void delete_rows(int first, int count) override
    {
        ++delete_calls;
        cells_.erase(cells_.begin() + first, cells_.begin() + first + count);
        keys_.erase(keys_.begin() + first, keys_.begin() + first + count);
    }

    // Fills a row from its left end; the other cells keep what they hold.
    void set_row(int row, std::initializer_list<const wchar_t*> texts)
    {
        int column = 0;
        for (const wchar_t* text : texts) cells_[row][column++].text = text;
    }
    // The row's texts joined by ';'.
    std::wstring row_text(int row) const
    {
        std::wstring joined;
        for (int column = 0; column < columns_; ++column) joined += (column ? L";" : L"") + cells_[row][column].text;
        return joined;
    }
    const t_cell& cell(int row, int column) const { return cells_[row][column]; }
    void hide_column(int column) { shown_[column] = false; }
    void select(int row, int column) { selected_.insert({row, column}); }

    int delete_calls = 0;

protected:
    std::wstring cell_text(int row, int column) const override { return cells_[row][column].text; }
    void set_cell_text(int row, int column, std::wstring_view text) override { cells_[row][column].text = text; }
    std::int32_t cell_background(int row, int column) const override { return cells_[row][column].background; }
    void set_cell_background(int row, int column, std::int32_t color) override
    {
        cells_[row][column].background = color;
    }
    void set_cell_text_color(int row, int column, t_text_color color) override
    {
        cells_[row][column].color = color;
    }
    bool cell_column_shown(int column) const override { return shown_[column]; }
    bool cell_selected(int row, int column) const override { return selected_.count({row, column}) != 0; }
    int stored_row_key(int row) const override { return keys_[row]; }
    void store_row_key(int row, int key) override { keys_[row] = key; }

private:
    int columns_;
    std::vector<std::vector<t_cell>> cells_;
    std::vector<int> keys_;
    std::vector<bool> shown_;
    std::set<std::pair<int, int>> selected_;
};
