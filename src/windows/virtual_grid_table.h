#pragma once

// A grid table that holds no cells: the grid asks for each text as it draws it. The table keeps the
// row and column counts the grid was last told of, and a resize tells the grid exactly what
// changed, with one table message per axis, so a grid of 100,000 rows costs no more than its
// visible cells. Nothing in it can be edited.

#include <wx/grid.h>

#include <functional>

class t_virtual_grid_table : public wxGridTableBase {
public:
    int GetNumberRows() override { return rows_; }
    int GetNumberCols() override { return cols_; }
    bool IsEmptyCell(int row, int col) override { return GetValue(row, col).empty(); }
    void SetValue(int, int, const wxString&) override {}
    bool CanSetValueAs(int, int, const wxString&) override { return false; }

    // New counts: rows or columns appended at the end or deleted from the end, each told to the grid
    // (when one is attached) in one message. False when both counts were already these.
    bool resize(int rows, int cols);

private:
    int rows_ = 0;
    int cols_ = 0;
};

// A table whose texts come from functions (an unset function gives empty texts).
class t_function_grid_table : public t_virtual_grid_table {
public:
    std::function<wxString(int row, int col)> cell;
    std::function<wxString(int col)> column_label;
    std::function<wxString(int row)> row_label;

    wxString GetValue(int row, int col) override { return cell ? cell(row, col) : wxString(); }
    wxString GetColLabelValue(int col) override { return column_label ? column_label(col) : wxString(); }
    wxString GetRowLabelValue(int row) override
    {
        return row_label ? row_label(row) : wxString::Format("%d", row + 1);
    }
};

// A read-only grid over the table, which it owns; no row labels unless asked for; texts too long
// for their cells end in an ellipsis.
wxGrid* create_virtual_grid(wxWindow* parent, t_virtual_grid_table* table, bool row_labels = false);

// Sizes every row to its texts, as AutoSizeRows(false) does, without measuring each row: rows whose
// texts are one line of printable ASCII (and not all empty) are as high as each other in the grid's
// one cell font, and so are rows with the same other texts in the same columns, so one row of each
// kind is measured and the others take its height. The default row size stays. For grids whose
// cells share the default font and whose renderers size a cell by its text alone.
void size_rows_to_texts(wxGrid& grid);
