#include "tables/cell_checks.h"

#include "model/mixed_number.h"
#include "model/utf8.h"
#include "model/value_checks.h"
#include "texts/text_buffers.h"

#include <cmath>

namespace {

int refused(int code, const char* reason, std::string& message)
{
    message = reason;
    return code;
}

int check_positive_integer(std::wstring_view text, std::string& message)
{
    int value = 0;
    if (!parse_wide_int(text, value)) return refused(k_cell_not_a_number, txt_invalid_number, message);
    if (value <= 0) return refused(k_cell_not_above_zero, txt_the_value_must_be_greater_than_zero, message);
    return k_cell_accepted;
}

int check_non_negative_integer(std::wstring_view text, std::string& message)
{
    int value = 0;
    return check_non_negative_int(text, value, message);
}

int check_non_negative_decimal(std::wstring_view text, std::string& message)
{
    double value = 0;
    if (!parse_wide_double(text, value)) return refused(k_cell_not_a_number, txt_invalid_number, message);
    if (value < 0) return refused(k_cell_below_zero, txt_the_value_must_be_greater_or_equal_to_zero, message);
    return k_cell_accepted;
}

bool is_grain_mark(std::wstring_view text, int lowest)
{
    int value = 0;
    return text == L"=" || text == L"||" || (parse_wide_int(text, value) && value >= lowest && value <= 2);
}

int check_grain_mark(std::wstring_view text, std::string& message)
{
    if (is_grain_mark(text, 0)) return k_cell_accepted;
    return refused(k_cell_not_a_grain_mark, txt_incorrect_value, message);
}

int check_positive_length(std::wstring_view text, int k, std::string& message)
{
    t_mixed_number value;
    return check_length_positive(text, k, value, message);
}

int check_non_negative_length(std::wstring_view text, int k, std::string& message)
{
    t_mixed_number value;
    return check_length_non_negative(text, k, value, message);
}

// What both grids share: an empty cell, and the four columns they have alike. Returns true with the
// code when the column is one of them.
template <typename t_layout>
bool check_shared_cell(std::wstring_view text, int column, t_empty_cells empty, const t_layout& columns, int k,
                       std::string& message, int& code)
{
    message.clear();
    code = k_cell_accepted;
    if (column < 0) return true;  // no column: unplaced fields hold -1
    if (text.empty()) {
        if (empty == t_empty_cells::length_required && column == columns.length.position)
            code = refused(k_cell_not_a_number, txt_the_value_must_be_a_real_or_fractional, message);
        return true;
    }
    if (column == columns.length.position) code = check_positive_length(text, k, message);
    else if (column == columns.width.position) code = check_non_negative_length(text, k, message);
    else if (column == columns.quantity.position) code = check_positive_integer(text, message);
    else if (column == columns.grain.position) code = check_grain_mark(text, message);
    else return false;
    return true;
}

bool is_number(const std::string& text, double& value)
{
    return parse_wide_double(utf8_to_wide(text), value);
}

bool is_integer(const std::string& text, int& value)
{
    return parse_int(text, value);
}

bool is_length(const std::string& text, double& value)
{
    t_mixed_number length;
    if (!length.parse_utf8(text)) return false;
    value = length.to_double();
    return std::isfinite(value);
}

}  // namespace

int check_parts_cell(std::wstring_view text, int column, t_empty_cells empty, const t_column_layout_parts& columns,
                     int k, std::string& message)
{
    int code = k_cell_accepted;
    check_shared_cell(text, column, empty, columns, k, message, code);
    return code;
}

int check_stock_cell(std::wstring_view text, int column, t_empty_cells empty, const t_column_layout_stock& columns,
                     int k, std::string& message)
{
    int code = k_cell_accepted;
    if (check_shared_cell(text, column, empty, columns, k, message, code)) return code;
    if (column == columns.price.position) return check_non_negative_decimal(text, message);
    if (column == columns.priority.position) return check_non_negative_integer(text, message);
    return k_cell_accepted;
}

bool check_import_cell(const std::string* text, std::uint8_t value_type, bool forced)
{
    if (text == nullptr || text->empty()) return !forced;
    int integer = 0;
    double number = 0;
    switch (value_type) {
    case k_import_text: return true;
    case k_import_integer: return is_integer(*text, integer);
    case k_import_decimal: return is_number(*text, number);
    case k_import_non_negative_decimal: return is_number(*text, number) && number >= 0;
    case k_import_non_negative_integer:
    case k_import_count: return is_integer(*text, integer) && integer >= 0;
    case k_import_positive_count: return is_integer(*text, integer) && integer > 0;
    case k_import_grain: return is_grain_mark(utf8_to_wide(*text), -1);
    case k_import_length: return is_length(*text, number);
    case k_import_positive_length: return is_length(*text, number) && number > t_mixed_number::k_tolerance;
    case k_import_non_negative_length: return is_length(*text, number) && number >= -t_mixed_number::k_tolerance;
    default: return false;
    }
}
