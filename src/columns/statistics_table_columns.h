#pragma once

// Column sets of the statistics window and of the statistics CSV: per-material tables, the
// "Other statistics" tables (sets of rows) and the reused and disposed waste tables. The same keys
// serve bars and sheets: size_of_parts is a length or an area, as the captions say.

#include "columns/column_set.h"

#include <span>
#include <string>

struct t_column_layout_materials_stats_2d {
    t_column_entry index, material, size_of_parts, size_of_parts_percent, reused_waste, garbage_waste;
    t_column_entry reused_waste_percent, garbage_waste_percent, size_of_stock, length_of_cuts;
    t_column_entry price_of_parts, price_of_stock, count_parts;

    bool operator==(const t_column_layout_materials_stats_2d&) const = default;
    static std::span<const t_column_member<t_column_layout_materials_stats_2d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
    std::wstring caption_at_wide(int position) const { return utf8_to_wide(caption_at(position)); }
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_materials_stats_1d {
    t_column_entry index, material, height, size_of_parts, size_of_parts_percent, reused_waste, garbage_waste;
    t_column_entry reused_waste_percent, garbage_waste_percent, size_of_stock;
    t_column_entry price_of_parts, price_of_stock, count_parts;

    bool operator==(const t_column_layout_materials_stats_1d&) const = default;
    static std::span<const t_column_member<t_column_layout_materials_stats_1d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
    std::wstring caption_at_wide(int position) const { return utf8_to_wide(caption_at(position)); }
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

// The position of a member is its row in the "Other statistics" table.
struct t_column_layout_final_stats_2d {
    t_column_entry index, size_of_parts, reused_waste, garbage_waste, size_of_parts_percent;
    t_column_entry reused_waste_percent, garbage_waste_percent, size_of_stock, length_of_cuts;
    t_column_entry price_of_parts, price_of_stock, count_parts, running_time;

    bool operator==(const t_column_layout_final_stats_2d&) const = default;
    static std::span<const t_column_member<t_column_layout_final_stats_2d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string row_caption_at(int position) const { return caption_at_position(*this, position); }
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_final_stats_1d {
    t_column_entry index, size_of_parts, reused_waste, garbage_waste, size_of_parts_percent;
    t_column_entry reused_waste_percent, garbage_waste_percent, size_of_stock;
    t_column_entry price_of_parts, price_of_stock, count_parts, running_time;

    bool operator==(const t_column_layout_final_stats_1d&) const = default;
    static std::span<const t_column_member<t_column_layout_final_stats_1d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string row_caption_at(int position) const { return caption_at_position(*this, position); }
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

// One set serves both the reused-waste and the disposed-waste table; not stored.
struct t_column_layout_waste_1d {
    t_column_entry index, length, width, quantity, material, label, price, angle1, angle2, mass, area;

    bool operator==(const t_column_layout_waste_1d&) const = default;
    static std::span<const t_column_member<t_column_layout_waste_1d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
    std::wstring caption_at_wide(int position) const { return utf8_to_wide(caption_at(position)); }
};

struct t_column_layout_waste_2d {
    t_column_entry index, length, width, quantity, material, label, price, grain;
    t_column_entry trim_top, trim_left, trim_bottom, trim_right, mass;

    bool operator==(const t_column_layout_waste_2d&) const = default;
    static std::span<const t_column_member<t_column_layout_waste_2d>> members();
    int column_count() const { return count_placed_columns(*this); }
    std::string caption_at(int position) const { return caption_at_position(*this, position); }
};

// Free-shape statistics: read from interface.xml only; never placed, shown or written.
struct t_column_layout_materials_stats_any {
    t_column_entry index, material, size_of_parts, size_of_parts_percent, size_of_stock, price_of_parts,
        price_of_stock, count_parts;

    bool operator==(const t_column_layout_materials_stats_any&) const = default;
    static std::span<const t_column_member<t_column_layout_materials_stats_any>> members();
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_final_stats_any {
    t_column_entry index, size_of_parts, size_of_parts_percent, size_of_stock, price_of_parts, price_of_stock,
        count_parts, running_time;

    bool operator==(const t_column_layout_final_stats_any&) const = default;
    static std::span<const t_column_member<t_column_layout_final_stats_any>> members();
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

// The placed count of the 13-member sets, as the statistics CSV asks for it.
int count_columns_13(const t_column_layout_waste_2d& set);
int count_columns_13(const t_column_layout_materials_stats_2d& set);
int count_columns_13(const t_column_layout_materials_stats_1d& set);
int count_columns_13(const t_column_layout_final_stats_2d& set);
