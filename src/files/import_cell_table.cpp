#include "files/import_cell_table.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The counts are 32-bit, so the last index would make them wrap; no file reaches it.
constexpr std::uint32_t k_no_index = std::numeric_limits<std::uint32_t>::max();
constexpr char k_cell = '+';
constexpr char k_no_cell = '-';

bool is_cell_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(const char* text)
{
    const char* begin = text;
    const char* end = text + std::strlen(text);
    while (begin < end && is_cell_space(*begin)) ++begin;
    while (end > begin && is_cell_space(end[-1])) --end;
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

// The slots of a row, each with its mark.
std::vector<std::string_view> slots_of(std::string_view row)
{
    std::vector<std::string_view> slots;
    if (row.empty()) return slots;
    for (std::size_t begin = 0;;) {
        const std::size_t end = row.find('\0', begin);
        slots.push_back(row.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return slots;
        begin = end + 1;
    }
}

std::size_t slot_count(std::string_view row)
{
    return row.empty() ? 0 : static_cast<std::size_t>(std::count(row.begin(), row.end(), '\0')) + 1;
}

void append_slot(std::string& row, char mark, std::string_view text)
{
    if (!row.empty()) row += '\0';
    row += mark;
    row += text;
}

}  // namespace

void t_dov_data::set_cell(std::uint32_t row, std::uint32_t column, const char* text)
{
    if (row == k_no_index) return;
    if (row >= num_rows()) cells_.resize(std::size_t{row} + 1);
    set_cell_in_row(row, column, text);
}

void t_dov_data::set_cell_in_row(std::uint32_t row, std::uint32_t column, const char* text)
{
    if (row >= num_rows() || column == k_no_index) return;
    num_columns_ = std::max(num_columns_, column + 1);
    if (text == nullptr) return;
    t_row& cells = cells_[row];
    const std::string_view value = trimmed(text);
    // Cells come left to right: the count of the row last set is known without a count.
    std::size_t count = row == counted_row_ ? counted_slots_ : slot_count(cells);
    if (column >= count) {
        for (; count < column; ++count) append_slot(cells, k_no_cell, {});
        append_slot(cells, k_cell, value);
        counted_row_ = row;
        counted_slots_ = count + 1;
        return;
    }
    std::vector<std::string_view> slots = slots_of(cells);
    t_row rebuilt;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i == column)
            append_slot(rebuilt, k_cell, value);
        else
            append_slot(rebuilt, slots[i][0], slots[i].substr(1));
    }
    cells = std::move(rebuilt);
    counted_row_ = row;
    counted_slots_ = slots.size();
}

void t_dov_data::clear()
{
    cells_.clear();
    num_columns_ = 0;
    counted_row_ = k_no_index;
}

std::optional<std::string_view> t_dov_data::cell(std::uint32_t row, std::uint32_t column) const
{
    if (row >= num_rows()) return std::nullopt;
    const std::string_view cells = cells_[row];
    std::size_t begin = 0;
    for (std::uint32_t i = 0; i < column; ++i) {
        const std::size_t separator = cells.find('\0', begin);
        if (separator == std::string_view::npos) return std::nullopt;
        begin = separator + 1;
    }
    if (begin >= cells.size() || cells[begin] != k_cell) return std::nullopt;
    const std::size_t end = cells.find('\0', begin);
    return cells.substr(begin + 1, end == std::string_view::npos ? std::string_view::npos : end - begin - 1);
}

void t_dov_data::row_cells(std::uint32_t row, std::vector<std::optional<std::string_view>>& cells) const
{
    cells.assign(num_columns_, std::nullopt);
    if (row >= num_rows()) return;
    const std::string_view slots = cells_[row];
    if (slots.empty()) return;
    std::size_t begin = 0;
    for (std::uint32_t column = 0; column < num_columns_; ++column) {
        const std::size_t end = slots.find('\0', begin);
        const std::string_view slot = slots.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        if (!slot.empty() && slot[0] == k_cell) cells[column] = slot.substr(1);
        if (end == std::string_view::npos) return;
        begin = end + 1;
    }
}

void t_dov_data::remove_row(std::uint32_t row)
{
    if (row < num_rows()) cells_.erase(cells_.begin() + row);
    counted_row_ = k_no_index;
}

void t_dov_data::remove_blank_rows()
{
    // Blank: every slot its mark alone, so no byte after a mark but a separator.
    std::erase_if(cells_, [](const t_row& row) {
        bool at_mark = true;
        for (const char c : row) {
            if (!at_mark && c != '\0') return false;
            at_mark = c == '\0';
        }
        return true;
    });
    counted_row_ = k_no_index;
}
