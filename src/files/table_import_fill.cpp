#include "files/table_import_fill.h"

#include "columns/column_entry.h"
#include "model/locale_guard.h"
#include "engines/worker_pool.h"
#include "model/utf8.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using t_row_cells = std::vector<std::optional<std::string_view>>;

// One selected row of the file, its cells split once; a field whose column lies beyond the row's
// cells is missing, just like one that was never assigned a column.
class t_import_row {
public:
    explicit t_import_row(const t_row_cells& cells) : cells_(cells) {}

    std::optional<std::string_view> cell(const t_column_entry& column) const
    {
        if (column.position < 0 || static_cast<std::size_t>(column.position) >= cells_.size()) return std::nullopt;
        return cells_[static_cast<std::size_t>(column.position)];
    }

    bool is_assigned(const t_column_entry& column) const { return column.position >= 0; }

    void read_length(const t_column_entry& column, t_mixed_number& length) const
    {
        // The parser's verdict is not wanted here: the import dialog checked the cells before.
        if (const auto text = cell(column)) length.parse_utf8(*text);
    }

    std::int32_t read_integer(const t_column_entry& column, std::int32_t if_empty) const
    {
        const auto text = cell(column);
        return !text || text->empty() ? if_empty : read_leading_int(std::string(*text).c_str());
    }

    double read_real(const t_column_entry& column) const
    {
        const auto text = cell(column);
        return !text ? 0.0 : std::strtod(std::string(*text).c_str(), nullptr);
    }

    std::wstring read_text(const t_column_entry& column) const
    {
        const auto text = cell(column);
        return !text ? std::wstring() : utf8_to_wide(*text);
    }

    std::uint8_t read_grain(const t_column_entry& column) const
    {
        const auto text = cell(column);
        if (!text || text->empty()) return 0;
        if (*text == "=") return 1;
        if (*text == "||") return 2;
        // The check lets -1 through as "no grain"; every number but 1 and 2 is none.
        const std::int32_t grain = read_leading_int(std::string(*text).c_str());
        return grain == 1 || grain == 2 ? static_cast<std::uint8_t>(grain) : 0;
    }

private:
    const t_row_cells& cells_;
};

std::vector<std::uint32_t> selected_row_indexes(const t_dov_data& cells, std::span<const std::uint8_t> selected)
{
    std::vector<std::uint32_t> rows;
    const std::size_t limit = std::min<std::size_t>(selected.size(), cells.num_rows());
    for (std::size_t row = 0; row < limit; ++row)
        if (selected[row] != 0) rows.push_back(static_cast<std::uint32_t>(row));
    return rows;
}

const char* numeric_locale_for(char decimal_separator)
{
    return decimal_separator == '.' ? k_c_numeric_locale : k_user_numeric_locale;
}

// Both tables: clear, then one record per selected row under the chosen numeric locale, record i
// from the i-th selected row whichever thread fills it. Only the calling thread tells progress.
template <class t_table, class t_fill_record>
void fill_table(t_table& table, const t_dov_data& cells, std::span<const std::uint8_t> selected_rows,
                char decimal_separator, t_progress* progress, t_fill_record fill_record)
{
    table.clear();
    const std::vector<std::uint32_t> rows = selected_row_indexes(cells, selected_rows);
    if (rows.empty()) return;
    table.rows.resize(rows.size());
    const std::size_t blocks = (rows.size() + k_import_block_rows - 1) / k_import_block_rows;
    std::atomic<std::size_t> filled{0};
    t_worker_pool pool(import_threads(blocks));
    pool.run(static_cast<int>(blocks), [&](int block, int worker) {
        // The locale is the thread's own.
        const t_numeric_locale_guard locale(numeric_locale_for(decimal_separator));
        const std::size_t first = static_cast<std::size_t>(block) * k_import_block_rows;
        const std::size_t end = std::min(first + k_import_block_rows, rows.size());
        const std::size_t before = filled.load();
        t_row_cells row_cells;
        for (std::size_t i = first; i < end; ++i) {
            if (worker == 0) tell_progress(progress, before + (i - first), rows.size());
            cells.row_cells(rows[i], row_cells);
            fill_record(t_import_row(row_cells), table.rows[i]);
            table.rows[i].id = static_cast<std::int32_t>(i);
        }
        filled += end - first;
    }, 1);
    table.saved = 0;
}

// The fields parts and stock share, under the same names in the records and in the column maps.
template <class t_columns, class t_record>
void fill_shared_fields(const t_import_row& row, const t_columns& columns, t_record& record)
{
    row.read_length(columns.length, record.length);
    row.read_length(columns.width, record.width);
    // A negative quantity reads as none, as the cell check that the import dialog shows says.
    if (row.is_assigned(columns.quantity)) record.quantity = std::max(row.read_integer(columns.quantity, 1), 0);
    if (row.is_assigned(columns.grain)) record.grain = row.read_grain(columns.grain);
    if (row.is_assigned(columns.material)) record.material = row.read_text(columns.material);
    if (row.is_assigned(columns.label)) record.label = row.read_text(columns.label);
}

}  // namespace

int import_threads(std::size_t blocks)
{
    constexpr std::size_t k_most_threads = 8;
    const std::size_t processors = std::max(std::thread::hardware_concurrency(), 1u);
    return static_cast<int>(std::max<std::size_t>(std::min({blocks, processors, k_most_threads}), 1));
}

void fill_from_import(t_parts_table& table, const t_dov_data& cells, std::span<const std::uint8_t> selected_rows,
                      const t_column_layout_parts& columns, char decimal_separator, t_progress* progress)
{
    fill_table(table, cells, selected_rows, decimal_separator, progress, [&](const t_import_row& row, t_part_record& part) {
        fill_shared_fields(row, columns, part);
        if (row.is_assigned(columns.customer)) part.customer = row.read_text(columns.customer);
        if (row.is_assigned(columns.color)) part.color = row.read_integer(columns.color, 0xFFFFFF);
    });
}

void fill_from_import(t_stock_table& table, const t_dov_data& cells, std::span<const std::uint8_t> selected_rows,
                      const t_column_layout_stock& columns, char decimal_separator, t_progress* progress)
{
    fill_table(table, cells, selected_rows, decimal_separator, progress, [&](const t_import_row& row, t_stock_record& stock) {
        fill_shared_fields(row, columns, stock);
        if (row.is_assigned(columns.price)) stock.price = row.read_real(columns.price);
        if (row.is_assigned(columns.priority)) stock.priority = row.read_integer(columns.priority, 0);
        row.read_length(columns.trim_top, stock.trim.top_thick);
        row.read_length(columns.trim_left, stock.trim.left_thick);
        row.read_length(columns.trim_bottom, stock.trim.bottom_thick);
        row.read_length(columns.trim_right, stock.trim.right_thick);
    });
}
