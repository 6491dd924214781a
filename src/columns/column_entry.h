#pragma once

// One column of one table, and the element form every column set stores it in.

#include "model/xml_values.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

struct t_column_entry {
    std::int32_t position = -1;  // display position; -1 when the table has no such column
    // Pixels, a width the user gave the column; 0 or less stands for the default width, which
    // the views fit to the column's caption and texts.
    std::int32_t width = 0;
    // A wider width read from a file is read as the default one.
    static constexpr std::int32_t k_max_width = 10000;
    bool visible = true;

    bool operator==(const t_column_entry&) const = default;

    bool is_placed() const { return position != -1; }

    // Appends `i`, `v` and `w` to the column's element.
    void write_xml(pugi::xml_node element) const;

    // Takes `w` (above k_max_width as 0) and, for a placed column only, `v`; the position never
    // comes from a file.
    void read_xml(pugi::xml_node element);
};

// Ordering of two entries by position, for sorting columns into display order.
int compare_int_ascending(const t_column_entry& a, const t_column_entry& b);

// A count read from a file, bounded by what the file holds: negative reads as 0, more than the
// elements present reads as the number present.
std::size_t bounded_count(std::int32_t count, std::size_t present);

// The number of children of parent named prefix followed by a decimal index (c0, c1, ...).
std::size_t count_indexed_children(pugi::xml_node parent, std::string_view prefix);
