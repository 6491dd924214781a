#pragma once

// Edits of a whole parts or stock table that its commands make: appending the records of another
// table, and merging records that differ only in quantity. Both leave ids equal to positions.

#include "model/parts_table.h"
#include "model/stock_table.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

// Copies the records after the table's own; every record's id becomes its index. A table that
// received records counts as not saved. False, with nothing changed, when the table would then
// hold more than max_rows records (the rows a file may hold: a larger table would be saved and then
// refused when read again).
template <typename t_table>
bool append_records(t_table& table, const t_table& added, std::size_t max_rows)
{
    if (table.rows.size() + added.rows.size() > max_rows) return false;
    if (added.rows.empty()) return true;
    table.rows.insert(table.rows.end(), added.rows.begin(), added.rows.end());
    for (std::size_t i = 0; i < table.rows.size(); ++i) table.rows[i].id = static_cast<std::int32_t>(i);
    table.saved = 0;
    return true;
}

// Every later record that equals an earlier one but for its quantity gives its quantity to the
// earlier one (the sum held within the int range) and goes; the rest keep their order. When any went: ids renumbered, table not saved.
// Returns whether any record went.
template <typename t_table, typename t_same>
bool merge_identical_records(t_table& table, t_same same)
{
    auto& rows = table.rows;
    bool merged = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t kept = i + 1;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (same(rows[i], rows[j])) {
                const std::int64_t sum = std::int64_t{rows[i].quantity} + rows[j].quantity;
                rows[i].quantity = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
                merged = true;
            } else {
                if (kept != j) rows[kept] = std::move(rows[j]);
                ++kept;
            }
        }
        rows.resize(kept);
    }
    if (!merged) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].id = static_cast<std::int32_t>(i);
    table.saved = 0;
    return true;
}

inline bool merge_identical_parts(t_parts_table& table)
{
    return merge_identical_records(table, [](const t_part_record& a, const t_part_record& b) { return a.same_part(b); });
}

inline bool merge_identical_stock(t_stock_table& table)
{
    return merge_identical_records(table,
                                   [](const t_stock_record& a, const t_stock_record& b) { return a.same_stock(b); });
}
