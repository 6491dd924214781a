#pragma once

// The value rules of single cells of the parts grid, the stock grid and the import table. The
// checks never change a cell and never show anything: they return a code and the message to show,
// in the language in force. Callers pass cell texts without their trailing white space, as typed
// values are checked; what else a text holds (a trailing blank in the middle, junk) is judged.

#include "columns/parts_stock_columns.h"

#include <cstdint>
#include <string>
#include <string_view>

enum t_cell_check : int {
    k_cell_accepted = 0,
    k_cell_not_a_number = 1,       // "Invalid number", or the length text for a length
    k_cell_below_zero = 2,         // negative where zero or more is needed
    k_cell_not_above_zero = 3,     // zero or negative where more than zero is needed
    k_cell_fraction_too_fine = 4,  // a fraction that is no multiple of 1/2^k
    k_cell_out_of_range = 5,
    k_cell_not_a_grain_mark = 6,   // "Incorrect value"
};

// Whether an empty cell is a value. While a cell is edited or pasted every empty cell passes; before
// a run the Length must be there.
enum class t_empty_cells { accepted, length_required };

// column is a grid column; the layout says which field it holds. Length: a length above zero;
// Width: a length of zero or more (both with fractions of at least 1/2^k); Quantity: an integer
// above zero; Texture: 0, 1, 2, "=" or "||". Every other column accepts anything.
int check_parts_cell(std::wstring_view text, int column, t_empty_cells empty, const t_column_layout_parts& columns,
                     int k, std::string& message);
// The same, and Price: a decimal number of zero or more; Priority: an integer of zero or more.
// Numbers must be finite: inf and nan are not numbers here.
int check_stock_cell(std::wstring_view text, int column, t_empty_cells empty, const t_column_layout_stock& columns,
                     int k, std::string& message);

// Value types of the import templates' columns.
enum t_import_value_type : std::uint8_t {
    k_import_text = 0,
    k_import_integer = 1,
    k_import_decimal = 3,
    k_import_non_negative_decimal = 4,
    k_import_non_negative_integer = 5,
    k_import_grain = 7,  // -1 to 2, "=" or "||"
    k_import_length = 8,
    k_import_positive_length = 9,
    k_import_non_negative_length = 10,
    k_import_count = 11,  // an integer of zero or more
    k_import_positive_count = 12,  // an integer above zero, as a grid's Quantity
};

// An imported cell (a null text is a missing cell): empty or missing passes unless forced; any other
// text must fit its type. Types without a rule (2, 6, 255 and the rest) accept nothing.
bool check_import_cell(const std::string* text, std::uint8_t value_type, bool forced);
