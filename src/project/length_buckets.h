#pragma once

// The rows of a table found by length: each row sits in a bucket ten times wider than the length
// tolerance, so the rows of an equal length lie in the same or a neighbouring bucket, and a merge
// compares a new row only with those instead of with every row of the table.

#include "model/mixed_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

class t_length_buckets {
public:
    static constexpr std::uint32_t k_none = UINT32_MAX;

    void clear() { rows_.clear(); }

    void add(const t_mixed_number& length, std::uint32_t row) { rows_[bucket(length)].push_back(row); }

    // The first row (the lowest index) near the length that same(row) accepts; k_none for none.
    template <typename t_same>
    std::uint32_t first(const t_mixed_number& length, t_same same) const
    {
        const long long key = bucket(length);
        std::uint32_t first = k_none;
        for (long long k = key - 1; k <= key + 1; ++k) {
            const auto found = rows_.find(k);
            if (found == rows_.end()) continue;
            for (std::uint32_t row : found->second)
                if (row < first && same(row)) first = row;
        }
        return first;
    }

private:
    static long long bucket(const t_mixed_number& length)
    {
        const double v = std::floor(length.to_double() * 1e5);
        if (!(v == v)) return 0;
        return static_cast<long long>(std::clamp(v, -4e18, 4e18));
    }

    std::unordered_map<long long, std::vector<std::uint32_t>> rows_;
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
        for (std::size_t i = 0; i < rows.size(); ++i) buckets_.add(rows[i].length, static_cast<std::uint32_t>(i));
        indexed_ = rows.size();
    }
    // After rows.push_back.
    void added(const std::vector<t_row>& rows)
    {
        buckets_.add(rows.back().length, static_cast<std::uint32_t>(rows.size() - 1));
        indexed_ = rows.size();
    }
    const t_length_buckets& buckets() const { return buckets_; }

private:
    t_length_buckets buckets_;
    std::size_t indexed_ = 0;
};
