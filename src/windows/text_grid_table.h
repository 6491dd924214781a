#pragma once

// An editable grid table that keeps each row's texts as one UTF-8 string, the cells in column
// order joined by NUL and the empty ones at its end left out: a row costs its texts and a few bytes,
// an empty row nothing, where the toolkit's string table gives every row a wide string object for
// each of its columns and more. Rows and columns are inserted, appended and deleted as in that
// table, each change told to the grid; column labels are kept, row labels are the row numbers.
//
// Each row also carries a key, which moves with its row: -1 for every row inserted or appended, and
// a deleted row takes its key with it. The parts and stock grids keep there which record a row was
// filled from (src/tables/grid_cells.h).
//
// The text colors of the cells live in their rows too, two bits a cell: marking every row of a
// large table red costs a write per cell, where a look of its own per cell (the toolkit's cell
// attributes) costs an allocation and a look-up in a map that every later look-up pays for. The
// grid sees them through GetAttr, over the look the cell has otherwise. So does the background of
// one column chosen for it (the parts grid's Color column): a million colored rows cost four bytes
// each, not a look of their own each.

#include "tables/grid_cells.h"

#include <wx/grid.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class t_text_grid_table : public wxGridTableBase {
public:
    t_text_grid_table(int rows, int cols);

    int GetNumberRows() override { return static_cast<int>(rows_.size()); }
    int row_count() const { return static_cast<int>(rows_.size()); }
    int GetNumberCols() override { return cols_; }
    wxString GetValue(int row, int col) override;
    // A NUL in the text is dropped: it separates the cells.
    void SetValue(int row, int col, const wxString& value) override;
    // The same in UTF-8, as the table keeps it; empty outside the cells. Valid until the row changes.
    std::string_view text(int row, int col) const { return cell(row, col); }
    void set_text(int row, int col, std::string text);
    // Every text of the row at once: column c takes texts[c] (a NUL in it dropped), the columns past
    // them empty texts.
    void set_row_texts(int row, const std::vector<std::string>& texts);
    // Empties every text of the row, gives them the normal color and the row the key -1; its
    // background stays.
    void empty_row(int row);
    // The row's texts, visit(col, text) for each column from 0 up to its last filled cell, in one
    // pass over the row; the columns past it are empty.
    template <class t_visit>
    void visit_texts(int row, t_visit visit) const
    {
        if (row < 0 || row >= row_count()) return;
        const std::string_view texts = rows_[static_cast<std::size_t>(row)].texts;
        if (texts.empty()) return;
        std::size_t begin = 0;
        for (int col = 0; col < cols_; ++col) {
            const std::size_t end = texts.find('\0', begin);
            visit(col, texts.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
            if (end == std::string_view::npos) return;
            begin = end + 1;
        }
    }
    bool IsEmptyCell(int row, int col) override;

    // Empties every cell; the rows and columns stay.
    void Clear() override;
    bool InsertRows(size_t pos, size_t count) override;
    bool AppendRows(size_t count) override;
    bool DeleteRows(size_t pos, size_t count) override;
    bool InsertCols(size_t pos, size_t count) override;
    bool AppendCols(size_t count) override;
    bool DeleteCols(size_t pos, size_t count) override;

    void SetColLabelValue(int col, const wxString& label) override;
    wxString GetColLabelValue(int col) override;

    // -1 outside the rows; a key set outside them is dropped.
    int key(int row) const;
    void set_key(int row, int key);

    // The cell's text color, normal outside the cells; kept for the first k_colored_columns columns
    // (a color set past them is dropped) and moved with the cells as columns come and go. The grid
    // keeps the look it used last: RefreshAttr on the cell after a change.
    static constexpr int k_colored_columns = 32;
    t_text_color text_color(int row, int col) const;
    void set_text_color(int row, int col, t_text_color color);
    // The same for every kept column of the row but except_col (-1: none), at once.
    void set_row_text_color(int row, t_text_color color, int except_col = -1);
    // The column whose backgrounds the rows keep (-1, the default, for none); it moves with its cells
    // as columns come and go, and is none once deleted.
    void set_background_column(int col) { background_column_ = col; }
    int background_column() const { return background_column_; }
    // The cell's background as 0xBBGGRR, -1 for none of its own (the column's look shows); always -1
    // outside the rows and the background column, where a set one is dropped.
    std::int32_t background(int row, int col) const;
    void set_background(int row, int col, std::int32_t color);
    // The look the toolkit gives the cell, with its text color where that is not the normal one and
    // the background the row keeps.
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;

private:
    struct t_row {
        std::string texts;        // the cells as the table keeps them
        std::uint64_t colors = 0;  // two bits a cell, column c at bits 2c and 2c + 1
        std::int32_t background = -1;  // of the background column
        int key = -1;
    };

    // The cell's text as the table keeps it; empty outside the table.
    std::string_view cell(int row, int col) const;
    // The cells of a row, one string each, and back.
    std::vector<std::string> split(int row) const;
    void join(int row, const std::vector<std::string>& cells);
    void tell_grid(int message, int first, int count = -1);

    std::vector<t_row> rows_;
    int cols_ = 0;
    int background_column_ = -1;
    std::vector<wxString> col_labels_;
};

// The color a text color stands for on this system: the system's button text, its grey text, and
// red.
wxColour text_color(t_text_color color);
