#pragma once

// What the parts and the stock grid share: the toolkit's grid over a t_text_grid_table, the three grain
// choices of the Texture editor, the construction steps both take, and the cell interface through
// which the table rules (src/tables/) read and write it. The helpers below work on any grid.

#include "columns/column_entry.h"
#include "tables/grid_cells.h"
#include "windows/text_grid_table.h"

#include <wx/arrstr.h>
#include <wx/grid.h>

#include <string>
#include <vector>

// The table rules' view of a toolkit grid: wide texts, backgrounds as 0xBBGGRR, the three text
// colors (text_color), a hidden column of width 0, and the row keys and text colors that a grid over
// a t_text_grid_table keeps in its rows (any other grid has the key -1 in every row and gives a
// colored cell a look of its own).
class t_wx_grid_cells : public t_grid_cells {
public:
    explicit t_wx_grid_cells(wxGrid& grid) : grid_(grid), table_(dynamic_cast<t_text_grid_table*>(grid.GetTable())) {}
    // For the rules that only read.
    explicit t_wx_grid_cells(const wxGrid& grid) : t_wx_grid_cells(const_cast<wxGrid&>(grid)) {}

    int row_count() const override { return grid_.GetNumberRows(); }
    int column_count() const override { return grid_.GetNumberCols(); }
    void append_rows(int count) override { grid_.AppendRows(count); }
    void delete_rows(int first, int count) override { grid_.DeleteRows(first, count); }

protected:
    std::wstring cell_text(int row, int column) const override;
    void set_cell_text(int row, int column, std::wstring_view text) override;
    std::int32_t cell_background(int row, int column) const override;
    void set_cell_background(int row, int column, std::int32_t color) override;
    void set_cell_text_color(int row, int column, t_text_color color) override;
    bool cell_column_shown(int column) const override { return grid_.GetColSize(column) > 0; }
    bool cell_selected(int row, int column) const override { return grid_.IsInSelection(row, column); }
    int stored_row_key(int row) const override;
    void store_row_key(int row, int key) override;
    // Inside a batch a t_text_grid_table takes the row whole.
    void set_cell_row_texts(int row, const std::vector<std::wstring_view>& texts) override;
    void empty_cell_row(int row) override;
    void set_cell_row_text_color(int row, t_text_color color, int except_column) override;

private:
    // Whether a change of the row may go straight into the table: inside a batch, where the grid
    // repaints nothing, and outside the cell being edited.
    bool writes_table(int row) const;
    // Whether the cell has an attribute of its own, beyond its column's and the grid's defaults.
    bool has_own_look(int row, int column) const;

    wxGrid& grid_;
    t_text_grid_table* table_;  // null for a grid over another table
    std::vector<std::string> utf8_texts_;  // the texts of the row written last: one vector for all rows
};

class t_data_grid : public wxGrid {
public:
    // A raised border and the window name "grid".
    explicit t_data_grid(wxWindow* parent);
    ~t_data_grid() override;

    // " ", "=" and "||", the choices of the Texture editor.
    wxArrayString grain_choices;

private:
    void on_editor_hidden(wxGridEvent& event);
    void on_tabbing(wxGridEvent& event);
    void on_label_left_click(wxGridEvent& event);

protected:
    // The construction both grids take: 50 rows of cells selected one by one; the Texture editor
    // that takes only the grain choices; the Enabled check box, read-only, "1" in every row; the
    // Color column, where there is one, read-only; columns that stay where they are; row labels of
    // 35 pixels, columns of at least 30 and rows of at least 20; cell texts too long for their
    // cells ending in an ellipsis; column labels at the left, centred in height; every row sized
    // to its contents.
    void build(int column_count, int texture_column, int enabled_column, int color_column);
    // Each column's caption from the layout, in the current language.
    template <class t_layout>
    void set_labels(const t_layout& columns)
    {
        for (int column = 0; column < GetNumberCols(); ++column)
            SetColLabelValue(column, columns.caption_at_wide(column));
    }
};

// Shared by both grids (the table rules over the toolkit's grid).
bool grid_row_is_blank(const wxGrid& grid, int row, int length_column);
// A copy of the cell's text, as the checks before a run take it.
std::wstring grid_cell_text_copy(const wxGrid& grid, int row, int column);
// The cells Delete empties: those of the selection (one cell, blocks, whole rows), or the cursor's
// cell when nothing is selected, that lie in a shown column, can be typed into and hold a text.
std::vector<wxGridCellCoords> clearable_cells(const wxGrid& grid);

// Shows a refused value's text in the box the value checks use, captioned "Message".
void show_refusal(const std::wstring& shown);
