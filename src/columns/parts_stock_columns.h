#pragma once

// Column sets of every table whose rows are part or stock records: the two editable grids, the
// utilized-parts and utilized-stock statistics, their CSV export, and the column map of an import.

#include "columns/column_set.h"

#include <span>
#include <string>

struct t_column_layout_parts {
    t_column_entry index, use_it, shape, length, width, quantity, material, label;
    t_column_entry edge_band_top, edge_band_left, edge_band_bottom, edge_band_right;
    t_column_entry grinding_top, grinding_left, grinding_bottom, grinding_right;
    t_column_entry a1, a2, customer, rotation_step, allow_mirror, grain, allow_rotation, color;

    bool operator==(const t_column_layout_parts&) const = default;

    static std::span<const t_column_member<t_column_layout_parts>> members();

    void hide_all() { hide_all_columns(*this); }
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const;
    std::wstring caption_at_wide(int position) const { return utf8_to_wide(caption_at(position)); }
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_stock {
    t_column_entry index, use_it, shape, length, width, quantity, material, label;
    t_column_entry trim_top, trim_left, trim_bottom, trim_right;
    t_column_entry priority, price, grain, a1, a2;

    bool operator==(const t_column_layout_stock&) const = default;

    static std::span<const t_column_member<t_column_layout_stock>> members();

    void hide_all() { hide_all_columns(*this); }
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const;
    std::wstring caption_at_wide(int position) const { return utf8_to_wide(caption_at(position)); }
    void write_xml(pugi::xml_node element) const { write_columns(*this, element); }
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};
