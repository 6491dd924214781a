#pragma once

// Column sets of the tables that show one solution: the linear results grid, the tabular view of
// a bar or a sheet (pieces, waste areas, cuts) and the summary of the sheet solution. Their
// positions are the defaults for the whole run; only widths and visible flags change.

#include "columns/column_set.h"

#include <span>
#include <string>

struct t_column_layout_results_1d {
    t_column_entry index, image, length, width, quantity, material, label, pieces, waste, waste_percent,
        price, mass, area;

    bool operator==(const t_column_layout_results_1d&) const = default;
    static std::span<const t_column_member<t_column_layout_results_1d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_pieces_1d {
    t_column_entry index, length, height, label, grinding_left, grinding_right, customer, color;
    t_column_entry ox_rotated, oy_rotated, oz_rotated;
    t_column_entry start_bottom, start_top, end_bottom, end_top;  // x of the piece's ends on each edge
    t_column_entry angle1, angle2, price, mass, area;

    bool operator==(const t_column_layout_pieces_1d&) const = default;
    static std::span<const t_column_member<t_column_layout_pieces_1d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
    void write_xml(pugi::xml_node element) const { write_columns(*this, element); }
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_pieces_2d {
    t_column_entry index, length, height, label;
    t_column_entry edge_band_top, edge_band_left, edge_band_right, edge_band_bottom;
    t_column_entry grinding_top, grinding_left, grinding_right, grinding_bottom;
    t_column_entry customer, color, rotated, left, top, right, bottom, price, mass;

    bool operator==(const t_column_layout_pieces_2d&) const = default;
    static std::span<const t_column_member<t_column_layout_pieces_2d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

// Not stored: the waste-area table starts every run from its defaults.
struct t_column_layout_wastes_2d {
    t_column_entry index, length, width, left, top, right, bottom, label, mass;

    bool operator==(const t_column_layout_wastes_2d&) const = default;
    static std::span<const t_column_member<t_column_layout_wastes_2d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
};

// Not stored. A cut runs from (left, top) to (right, bottom).
struct t_column_layout_cuts_2d {
    t_column_entry index, left, top, right, bottom, thickness, level;

    bool operator==(const t_column_layout_cuts_2d&) const = default;
    static std::span<const t_column_member<t_column_layout_cuts_2d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
};

struct t_column_layout_summary_2d {
    t_column_entry index, shape, length, width, quantity, material, label, pieces, wastes, cuts, relative_cuts;

    bool operator==(const t_column_layout_summary_2d&) const = default;
    static std::span<const t_column_member<t_column_layout_summary_2d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
    std::wstring caption_at_wide(int position) const { return utf8_to_wide(caption_at(position)); }
    void write_xml(pugi::xml_node element) const { write_columns(*this, element); }
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

// Read from interface.xml but never written, shown or placed; two members have no key.
struct t_column_layout_pieces_any {
    t_column_entry index, unkeyed_1, length, height, label, customer, color, rotation_angle, mirror;
    t_column_entry offset_x, offset_y, top_x, top_y, bottom_x, unkeyed_14, price;

    bool operator==(const t_column_layout_pieces_any&) const = default;
    static std::span<const t_column_member<t_column_layout_pieces_any>> members();
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};
