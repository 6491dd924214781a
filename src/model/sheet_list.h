#pragma once

// A result list of sheet layouts in which each record stands for `quantity` identical sheets (0,
// never counted, stands for the one sheet it is). Grouping merges equal layouts into one record that
// counts them all; expanding gives every sheet a record of its own. Both keep the number of sheets
// the list stands for. T provides `quantity`, `pieces`, same_layout(other, tolerance) and
// layout_key(tolerance).

#include "model/owning_list.h"
#include "model/record_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

// What finds a layout's equals without comparing it with every other: a hash of what same_layout
// compares exactly, and a sum of the lengths it compares within the tolerance. Two layouts the same
// within the tolerance have the same hash, and their positions lie within either one's reach.
struct t_layout_key {
    std::uint64_t exact = 0;
    double position = 0.0;
    double reach = 0.0;
};

// Folds value into a hash; the steps' order counts. A sum of folded hashes is one that does not.
inline std::uint64_t hash_step(std::uint64_t hash, std::uint64_t value)
{
    std::uint64_t z = hash + 0x9e3779b97f4a7c15ULL + (value << 6) + (value >> 2) + value;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The sum of the lengths a layout compares within the tolerance, and the key made of it.
struct t_layout_position {
    double sum = 0.0;
    double magnitude = 0.0;  // of the lengths added
    double terms = 0.0;

    void add(double length)
    {
        sum += length;
        magnitude += std::fabs(length);
        terms += 1;
    }
    // Each length may differ by the tolerance, and each of the two sums may be off by a rounding of
    // its magnitude for every length added (the pieces come in any order); twice that is reached.
    // A length that is not a number matches nothing, and the position then reaches everything.
    t_layout_key key(std::uint64_t exact, double tolerance) const
    {
        constexpr double epsilon = 2.3e-16;
        if (!std::isfinite(sum)) return {exact, 0.0, HUGE_VAL};
        return {exact, sum, 2 * terms * (tolerance + 2 * epsilon * (magnitude + terms * tolerance))};
    }
};

// The layouts of a list by their keys: the first one the same as a given layout, in the order they
// were added, without a comparison with the others.
template <typename T>
class t_layout_index {
public:
    explicit t_layout_index(double tolerance) : tolerance_(tolerance) {}
    // Every layout of the list indexed, in its order.
    template <typename t_list>
    t_layout_index(t_list& list, double tolerance) : tolerance_(tolerance)
    {
        for (std::unique_ptr<T>& sheet : list.items) add(*sheet);
    }

    // The first layout added that is the same as sheet within the tolerance; null when none is.
    T* find(const T& sheet) const
    {
        const t_layout_key key = sheet.layout_key(tolerance_);
        const auto bucket = buckets_.find(key.exact);
        if (bucket == buckets_.end()) return nullptr;
        const t_entry* first = nullptr;
        const auto end = bucket->second.upper_bound(key.position + key.reach);
        for (auto at = bucket->second.lower_bound(key.position - key.reach); at != end; ++at) {
            const t_entry& entry = at->second;
            if ((first == nullptr || entry.order < first->order) && entry.sheet->same_layout(sheet, tolerance_))
                first = &entry;
        }
        return first != nullptr ? first->sheet : nullptr;
    }
    // The layout, which stays put, indexed after those added before it.
    void add(T& sheet)
    {
        const t_layout_key key = sheet.layout_key(tolerance_);
        buckets_[key.exact].emplace(key.position, t_entry{added_++, &sheet});
    }

private:
    struct t_entry {
        std::size_t order;
        T* sheet;
    };
    double tolerance_;
    std::size_t added_ = 0;
    std::unordered_map<std::uint64_t, std::multimap<double, t_entry>> buckets_;
};

template <typename T>
struct t_sheet_list : t_owning_list<T> {
    std::uint8_t grouped = 0;  // a record stands for more than one sheet after grouping

    void clear()
    {
        this->items.clear();
        grouped = 0;
    }

    // The pieces the list stands for once expanded, a sheet without pieces counted as one place:
    // what expand_repeats copies. Counted no further than the first sum past limit.
    std::int64_t expanded_places(std::int64_t limit) const
    {
        std::int64_t places = 0;
        for (const std::unique_ptr<T>& sheet : this->items) {
            if (places > limit) break;
            const std::int64_t pieces = std::max<std::int64_t>(static_cast<std::int64_t>(sheet->pieces.size()), 1);
            places += std::max<std::int64_t>(sheet->quantity, 1) * pieces;
        }
        return places;
    }

    // One record per sheet: a layout of quantity n becomes n records of quantity 1, deep copies of
    // it. True when some quantity was not 1.
    bool expand_repeats()
    {
        bool changed = false;
        std::size_t sheets = 0;
        for (const std::unique_ptr<T>& sheet : this->items)
            sheets += static_cast<std::size_t>(std::max<std::int32_t>(sheet->quantity, 1));
        std::vector<std::unique_ptr<T>> expanded;
        expanded.reserve(sheets);
        for (std::unique_ptr<T>& sheet : this->items) {
            const std::int32_t repeats = std::max<std::int32_t>(sheet->quantity, 1);
            if (sheet->quantity != 1) changed = true;
            sheet->quantity = 1;
            const T& original = *sheet;
            expanded.push_back(std::move(sheet));
            for (std::int32_t i = 1; i < repeats; ++i) expanded.push_back(std::make_unique<T>(original));
        }
        this->items = std::move(expanded);
        grouped = 0;
        return changed;
    }

    // Merges each layout into the first earlier one equal to it within the record tolerance; the
    // kept record's quantity adds the merged one's. Returns the grouped flag.
    bool group_identical()
    {
        grouped = 0;
        std::vector<std::unique_ptr<T>> kept;
        kept.reserve(this->items.size());
        t_layout_index<T> index(k_record_tolerance);
        for (std::unique_ptr<T>& sheet : this->items) {
            if (sheet->quantity > 1) grouped = 1;
            T* same = index.find(*sheet);
            if (same == nullptr) {
                kept.push_back(std::move(sheet));
                index.add(*kept.back());
                continue;
            }
            // A record already standing for several sheets brings all of them along.
            same->quantity = saturating_add(std::max<std::int32_t>(same->quantity, 1),
                                            std::max<std::int32_t>(sheet->quantity, 1));
            grouped = 1;
        }
        this->items = std::move(kept);
        return grouped != 0;
    }

    // Grouped or expanded, as the display option says.
    void regroup(bool grouping)
    {
        if (grouping) group_identical();
        else expand_repeats();
    }
};
