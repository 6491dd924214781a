#pragma once

// The cells of an imported delimited text file, as the import dialog previews them and the parts
// and stock tables are filled from them: a grid that grows to the largest row and column set.

#include "files/delimited_text_reader.h"

#include <cstdint>
#include <optional>
#include <string>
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

    // The cell's text; nullptr where no cell was set or the row or column lies beyond the table.
    const std::string* cell(std::uint32_t row, std::uint32_t column) const;

    // Removes a row; the rows after it move up.
    void remove_row(std::uint32_t row);

    // Removes, in one pass, every row whose cells are all null or empty; the others keep their order.
    void remove_blank_rows();

private:
    using t_row = std::vector<std::optional<std::string>>;

    // A row holds slots up to its own last cell only: a short row reads as null cells up to
    // num_columns_, and one long row cannot make every other row long. Rows and slots grow
    // geometrically, so a large file is read in linear time.
    std::vector<t_row> cells_;
    std::uint32_t num_columns_ = 0;
};
