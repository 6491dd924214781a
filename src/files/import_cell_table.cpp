#include "files/import_cell_table.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The counts are 32-bit, so the last index would make them wrap; no file reaches it.
constexpr std::uint32_t k_no_index = std::numeric_limits<std::uint32_t>::max();

bool is_cell_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string trimmed(const char* text)
{
    const char* begin = text;
    const char* end = text + std::strlen(text);
    while (begin < end && is_cell_space(*begin)) ++begin;
    while (end > begin && is_cell_space(end[-1])) --end;
    return std::string(begin, end);
}

// Makes room for at least size elements, doubling the capacity when it must grow.
template <class T>
void reserve_geometrically(std::vector<T>& items, std::size_t size)
{
    if (size > items.capacity()) items.reserve(std::max(size, 2 * items.capacity()));
}

}  // namespace

void t_dov_data::set_cell(std::uint32_t row, std::uint32_t column, const char* text)
{
    if (row == k_no_index) return;
    if (row >= num_rows()) {
        reserve_geometrically(cells_, std::size_t{row} + 1);
        cells_.resize(std::size_t{row} + 1);
    }
    set_cell_in_row(row, column, text);
}

void t_dov_data::set_cell_in_row(std::uint32_t row, std::uint32_t column, const char* text)
{
    if (row >= num_rows() || column == k_no_index) return;
    num_columns_ = std::max(num_columns_, column + 1);
    if (text == nullptr) return;
    t_row& cells = cells_[row];
    if (column >= cells.size()) {
        reserve_geometrically(cells, std::size_t{column} + 1);
        cells.resize(std::size_t{column} + 1);
    }
    cells[column] = trimmed(text);
}

void t_dov_data::clear()
{
    cells_.clear();
    num_columns_ = 0;
}

const std::string* t_dov_data::cell(std::uint32_t row, std::uint32_t column) const
{
    if (row >= num_rows() || column >= cells_[row].size()) return nullptr;
    const std::optional<std::string>& slot = cells_[row][column];
    return slot ? &*slot : nullptr;
}

void t_dov_data::remove_row(std::uint32_t row)
{
    if (row < num_rows()) cells_.erase(cells_.begin() + row);
}

void t_dov_data::remove_blank_rows()
{
    std::erase_if(cells_, [](const t_row& row) {
        return std::all_of(row.begin(), row.end(), [](const auto& cell) { return !cell || cell->empty(); });
    });
}
