#pragma once

// Edits of a whole parts or stock table that its commands make: appending the records of another
// table, and merging records that differ only in quantity. Both leave ids equal to positions.

#include "model/parts_table.h"
#include "model/stock_table.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <unordered_map>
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

// What can make two records the same: a hash of the fields compared exactly, and the two sizes,
// which compare within a tolerance.
struct t_merge_key {
    std::size_t exact = 0;
    double length = 0.0;
    double width = 0.0;
};

// The records a later one may merge into, by the hash of their exact fields and the cells of a grid
// far coarser than the tolerance that their sizes fall in: the same record lies in the same cell or
// a neighbouring one. Each cell keeps its records in table order.
class t_merge_cells {
public:
    // The first record kept in the cells around the key for which same holds; SIZE_MAX for none.
    template <typename t_same>
    std::size_t first_same(const t_merge_key& key, t_same same) const
    {
        std::size_t first = SIZE_MAX;
        for (std::int64_t dl = -1; dl <= 1; ++dl)
            for (std::int64_t dw = -1; dw <= 1; ++dw) {
                const auto found = kept_.find({key.exact, cell(key.length) + dl, cell(key.width) + dw});
                if (found == kept_.end()) continue;
                for (const std::size_t index : found->second) {
                    if (index >= first) break;
                    if (same(index)) first = index;
                }
            }
        return first;
    }
    void keep(const t_merge_key& key, std::size_t index)
    {
        kept_[{key.exact, cell(key.length), cell(key.width)}].push_back(index);
    }

private:
    using t_place = std::tuple<std::size_t, std::int64_t, std::int64_t>;
    struct t_place_hash {
        std::size_t operator()(const t_place& place) const
        {
            const auto [exact, length, width] = place;
            return exact ^ (std::hash<std::int64_t>()(length) * 31) ^ (std::hash<std::int64_t>()(width) * 1000003);
        }
    };
    // A size that is no finite number equals nothing; it shares the first cell with the huge ones.
    static std::int64_t cell(double size)
    {
        constexpr double k_cell = 1e-3;
        constexpr double k_last = 1e15;
        return std::isfinite(size) ? static_cast<std::int64_t>(std::floor(std::clamp(size / k_cell, -k_last, k_last)))
                                   : -static_cast<std::int64_t>(k_last) - 2;
    }

    std::unordered_map<t_place, std::vector<std::size_t>, t_place_hash> kept_;
};

// Every later record that equals an earlier one but for its quantity gives its quantity to the
// first earlier record kept that it equals (the sum held within the int range) and goes; the rest
// keep their order. Records whose merge keys differ are never the same, so only the records kept
// near a record's key are compared with it. When any went: ids renumbered, table not saved.
// Returns whether any record went.
template <typename t_table, typename t_key_of, typename t_same>
bool merge_identical_records(t_table& table, t_key_of key_of, t_same same)
{
    auto& rows = table.rows;
    t_merge_cells cells;
    std::vector<bool> goes(rows.size(), false);
    bool merged = false;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const t_merge_key key = key_of(rows[j]);
        const std::size_t into = cells.first_same(key, [&](std::size_t kept) { return same(rows[kept], rows[j]); });
        if (into == SIZE_MAX) {
            cells.keep(key, j);
            continue;
        }
        const std::int64_t sum = std::int64_t{rows[into].quantity} + rows[j].quantity;
        rows[into].quantity = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
        goes[j] = true;
        merged = true;
    }
    if (!merged) return false;
    std::size_t kept = 0;
    for (std::size_t j = 0; j < rows.size(); ++j)
        if (!goes[j]) {
            if (kept != j) rows[kept] = std::move(rows[j]);
            rows[kept].id = static_cast<std::int32_t>(kept);
            ++kept;
        }
    rows.resize(kept);
    table.saved = 0;
    return true;
}

// Hashes of the fields that the records' own comparisons take exactly.
inline std::size_t combined_hash(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

inline t_merge_key part_merge_key(const t_part_record& part)
{
    std::size_t exact = std::hash<std::wstring>()(part.material);
    exact = combined_hash(exact, std::hash<std::wstring>()(part.label));
    exact = combined_hash(exact, std::hash<std::wstring>()(part.customer));
    for (const std::int64_t field : {std::int64_t{part.color}, std::int64_t{part.grain}, std::int64_t{part.use_it},
                                     std::int64_t{part.allow_rotation}, std::int64_t{part.allow_mirror}})
        exact = combined_hash(exact, std::hash<std::int64_t>()(field));
    return {exact, part.length.to_double(), part.width.to_double()};
}

inline t_merge_key stock_merge_key(const t_stock_record& stock)
{
    std::size_t exact = std::hash<std::wstring>()(stock.material);
    exact = combined_hash(exact, std::hash<std::wstring>()(stock.label));
    for (const std::int64_t field : {std::int64_t{stock.grain}, std::int64_t{stock.use_it},
                                     std::int64_t{stock.priority}, std::int64_t{stock.kind}})
        exact = combined_hash(exact, std::hash<std::int64_t>()(field));
    return {exact, stock.length.to_double(), stock.width.to_double()};
}

inline bool merge_identical_parts(t_parts_table& table)
{
    return merge_identical_records(table, part_merge_key,
                                   [](const t_part_record& a, const t_part_record& b) { return a.same_part(b); });
}

inline bool merge_identical_stock(t_stock_table& table)
{
    return merge_identical_records(table, stock_merge_key,
                                   [](const t_stock_record& a, const t_stock_record& b) { return a.same_stock(b); });
}
