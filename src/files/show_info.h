#pragma once

// What the result views show: the bar results, the drawn sheet layouts and the free-shape layouts,
// stored as the elements `show_info_1d`, `show_info_2d` and `show_info_any` of the interface
// settings. Several flags are only stored and read back; the comments say which are used.

#include <pugixml.hpp>

#include <cstdint>
#include <string>

struct t_show_info_1d {
    std::uint8_t as_text = 0;             // stored only
    std::uint8_t show_part_size_1d = 1;   // stored only
    std::uint8_t show_part_label_1d = 1;
    std::uint8_t show_customer_name_1d = 0;
    std::uint8_t numbered_1d = 1;         // the export's row-number column; never stored
    std::uint8_t show_angles = 0;         // stored only
    std::uint8_t group_identical_parts_1d = 0;
    std::uint8_t show_waste_size_1d = 0;
    std::uint8_t force_fixed_height = 0;  // stored only

    bool operator==(const t_show_info_1d&) const = default;

    void reset() { *this = t_show_info_1d{}; }

    void write_xml(pugi::xml_node element) const;
    // Every missing child takes its construction value; numbered_1d keeps its value.
    void read_xml(pugi::xml_node element);
};

inline constexpr std::int32_t k_default_drawing_margin = 5;

struct t_show_info_2d {
    std::uint8_t show_part_size_2d = 1;
    std::uint8_t show_part_label_2d = 1;
    std::uint8_t show_customer_name_2d = 0;
    std::uint8_t show_edge_band = 0;
    std::uint8_t show_edge_band_as_line = 0;
    std::uint8_t show_color_pieces_2d = 1;
    std::uint8_t show_custom_text_for_parts = 0;
    std::wstring custom_text_for_parts;
    std::uint8_t horizontal_labels_always = 0;  // stored only
    std::uint8_t show_piece_index = 0;
    std::uint8_t show_waste_size_2d = 0;
    std::uint8_t show_waste_label_2d = 0;  // stored only
    std::uint8_t show_cut_index = 0;
    std::uint8_t show_cut_length = 0;      // stored only
    std::uint8_t show_material_name = 0;
    std::uint8_t show_label_sheet = 0;
    std::uint8_t show_utilization = 0;     // stored only
    std::uint8_t show_utilization_percent = 1;
    std::uint8_t show_num_pieces = 0;
    std::uint8_t show_sheet_index = 0;     // stored only
    std::uint8_t group_similar_layout = 1; // identical sheet layouts merged with a repeat count
    // Pixels around a drawn sheet; the main window derives it from the interface font. Never stored.
    std::int32_t drawing_margin = k_default_drawing_margin;
    std::int32_t line_thickness_cuts = 1;        // stored only
    std::int32_t line_thickness_edge_bands = 1;  // stored only
    std::uint8_t display_the_size_for_small_waste = 1;  // stored only

    bool operator==(const t_show_info_2d&) const = default;

    void reset() { *this = t_show_info_2d{}; }

    void write_xml(pugi::xml_node element) const;
    // Resets the whole record first, drawing_margin included, then takes every child present.
    void read_xml(pugi::xml_node element);
};

struct t_show_info_any {
    std::uint8_t show_part_label = 1;       // stored only
    std::uint8_t group_similar_layout = 1;  // identical free-shape layouts merged after a run
    std::uint8_t show_sheet_index = 0;      // stored only, as are the rest
    std::uint8_t show_material_name = 0;
    std::uint8_t show_label_sheet = 0;
    std::uint8_t show_utilization = 0;
    std::uint8_t show_utilization_percent = 1;
    std::uint8_t show_num_pieces = 0;

    bool operator==(const t_show_info_any&) const = default;

    void reset() { *this = t_show_info_any{}; }

    void write_xml(pugi::xml_node element) const;
    // The first two flags take 1 when missing; the other six keep their values.
    void read_xml(pugi::xml_node element);
};
