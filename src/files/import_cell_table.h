#pragma once

// The cells of an imported delimited text file, as the import dialog previews them and the parts
// and stock tables are filled from them: a grid that grows to the largest row and column set.

#include "files/delimited_text_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class t_dov_data : public t_setter_data_base {
public:
    // Stores text without its leading and trailing white space (space, TAB, LF, VT, FF, CR); a null
    // text only makes the row and column exist.
    void set_cell(std::uint32_t row, std::uint32_t column, const char* text) override;

    // As set_cell for a row below num_rows(); a row beyond them is ignored.
    void set_cell_in_row(std::uint32_t row, std::uint32_t column, const char* text) override;

    void clear();

    std::uint32_t num_rows() const { return static_cast<std::uint32_t>(cells_.size()); }
    std::uint32_t num_columns() const { return num_columns_; }

    // The cell's text; none where no cell was set or the row or column lies beyond the table. Valid
    // until the row changes.
    std::optional<std::string_view> cell(std::uint32_t row, std::uint32_t column) const;

    // Every cell of the row in one pass, as cell() gives each: cells[c] for column c, up to
    // num_columns(); all none for a row beyond the table. Valid until the row changes.
    void row_cells(std::uint32_t row, std::vector<std::optional<std::string_view>>& cells) const;

    // Removes a row; the rows after it move up.
    void remove_row(std::uint32_t row);

    // Removes, in one pass, every row whose cells are all null or empty; the others keep their order.
    void remove_blank_rows();

private:
    // A row is one string of its slots up to its own last cell, each a mark ('+' for a cell, '-' for
    // none) and the cell's text, the slots parted by NUL (no text holds one): a short row reads as
    // null cells up to num_columns_, an empty cell costs two bytes, and a row of short cells needs no
    // storage beyond the string itself. Cells come in row by row and left to right, each appended in
    // constant time, so a large file is read in linear time; setting an earlier cell again rebuilds
    // its row.
    using t_row = std::string;

    std::vector<t_row> cells_;
    std::uint32_t num_columns_ = 0;
    // The row set last and its slot count.
    std::uint32_t counted_row_ = UINT32_MAX;
    std::size_t counted_slots_ = 0;
};
