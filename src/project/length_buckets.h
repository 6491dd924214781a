#pragma once

// The rows of a table found by length and width: each row sits in a cell ten times wider each way
// than the length tolerance, so the rows of an equal size lie in the same or a neighbouring cell,
// and a merge compares a new row only with those instead of with every row of the table (or of
// its length: the offcuts along a board's length differ only in their widths).

#include "model/mixed_number.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class t_length_buckets {
public:
    static constexpr std::uint32_t k_none = UINT32_MAX;

    void clear() { rows_.clear(); }

    void add(const t_mixed_number& length, const t_mixed_number& width, std::uint32_t row)
    {
        rows_[{bucket(length), bucket(width)}].push_back(row);
    }

    // The first row (the lowest index) near the size that same(row) accepts; k_none for none.
    template <typename t_same>
    std::uint32_t first(const t_mixed_number& length, const t_mixed_number& width, t_same same) const
    {
        const t_cell cell{bucket(length), bucket(width)};
        std::uint32_t first = k_none;
        for (long long l = cell.length - 1; l <= cell.length + 1; ++l) {
            for (long long w = cell.width - 1; w <= cell.width + 1; ++w) {
                const auto found = rows_.find({l, w});
                if (found == rows_.end()) continue;
                for (std::uint32_t row : found->second)
                    if (row < first && same(row)) first = row;
            }
        }
        return first;
    }

private:
    struct t_cell {
        long long length;
        long long width;
        bool operator==(const t_cell&) const = default;
    };
    struct t_cell_hash {
        std::size_t operator()(const t_cell& cell) const
        {
            return std::hash<long long>()(cell.length) * 0x9E3779B97F4A7C15ull ^ std::hash<long long>()(cell.width);
        }
    };

    static long long bucket(const t_mixed_number& size)
    {
        const double v = std::floor(size.to_double() * 1e5);
        if (!(v == v)) return 0;
        return static_cast<long long>(std::clamp(v, -4e18, 4e18));
    }

    std::unordered_map<t_cell, std::vector<std::uint32_t>, t_cell_hash> rows_;
};

// The index of a table's rows as they are appended by one operation; rebuilt from the rows where
// they were emptied or changed in number by anything else.
template <typename t_row>
class t_indexed_rows {
public:
    void follow(const std::vector<t_row>& rows)
    {
        if (indexed_ == rows.size()) return;
        buckets_.clear();
        for (std::size_t i = 0; i < rows.size(); ++i)
            buckets_.add(rows[i].length, rows[i].width, static_cast<std::uint32_t>(i));
        indexed_ = rows.size();
    }
    // After rows.push_back.
    void added(const std::vector<t_row>& rows)
    {
        buckets_.add(rows.back().length, rows.back().width, static_cast<std::uint32_t>(rows.size() - 1));
        indexed_ = rows.size();
    }
    const t_length_buckets& buckets() const { return buckets_; }

private:
    t_length_buckets buckets_;
    std::size_t indexed_ = 0;
};
