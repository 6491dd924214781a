#pragma once

// A result list of sheet layouts in which each record stands for `quantity` identical sheets (0,
// never counted, stands for the one sheet it is). Grouping merges equal layouts into one record that
// counts them all; expanding gives every sheet a record of its own. Both keep the number of sheets
// the list stands for. T provides `quantity` and same_layout(other, tolerance).

#include "model/owning_list.h"
#include "model/record_helpers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

template <typename T>
struct t_sheet_list : t_owning_list<T> {
    std::uint8_t grouped = 0;  // a record stands for more than one sheet after grouping

    void clear()
    {
        this->items.clear();
        grouped = 0;
    }

    // One record per sheet: a layout of quantity n becomes n records of quantity 1, deep copies of
    // it. True when some quantity was not 1.
    bool expand_repeats()
    {
        bool changed = false;
        std::vector<std::unique_ptr<T>> expanded;
        expanded.reserve(this->items.size());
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
        for (std::unique_ptr<T>& sheet : this->items) {
            if (sheet->quantity > 1) grouped = 1;
            const auto same = std::find_if(kept.begin(), kept.end(), [&](const std::unique_ptr<T>& k) {
                return k->same_layout(*sheet, k_record_tolerance);
            });
            if (same == kept.end()) {
                kept.push_back(std::move(sheet));
                continue;
            }
            // A record already standing for several sheets brings all of them along.
            T& k = **same;
            k.quantity =
                saturating_add(std::max<std::int32_t>(k.quantity, 1), std::max<std::int32_t>(sheet->quantity, 1));
            grouped = 1;
        }
        this->items = std::move(kept);
        return grouped != 0;
    }
};
