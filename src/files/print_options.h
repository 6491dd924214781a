#pragma once

// Output choices stored with the interface settings: the print options of sheet layouts with their
// page margins (kept and stored only), and the sections and separators of the statistics export,
// held once per kind of result.

#include <pugixml.hpp>

#include <cstdint>

struct t_print_margins {
    std::int32_t top = 5;
    std::int32_t bottom = 5;
    std::int32_t left = 5;
    std::int32_t right = 5;
    std::int32_t top_percent = 5;
    std::int32_t bottom_percent = 5;
    std::int32_t left_percent = 5;
    std::int32_t right_percent = 5;

    bool operator==(const t_print_margins&) const = default;

    void write_xml(pugi::xml_node element) const;
    // Side by side: a missing percent takes the absolute value; with neither, 5 percent and 10.
    void read_xml(pugi::xml_node element);
};

struct t_print_options {
    std::int32_t sheets_per_page_horizontal = 1;
    std::int32_t sheets_per_page_vertical = 1;
    double print_magnification = 100.0;
    std::uint8_t print_only_usable_part = 0;
    std::uint8_t fill_wastes = 1;
    t_print_margins print_margins;

    bool operator==(const t_print_options&) const = default;

    void reset() { *this = t_print_options{}; }

    void write_xml(pugi::xml_node element) const;
    // Missing children take their construction values; missing margins stay as they were.
    void read_xml(pugi::xml_node element);
};

struct t_print_statistics_options {
    char decimal_separator = '.';  // of the statistics CSV; set before each export, never stored
    char list_separator = ';';     // ';', ',', ' ' or a tab; never stored
    std::uint8_t title = 0;             // stored only
    std::uint8_t edge_bands = 1;        // stored only
    std::uint8_t extra_components = 1;  // stored only
    std::uint8_t utilized_parts = 1;
    std::uint8_t utilized_stock = 1;
    std::uint8_t garbage_waste = 1;
    std::uint8_t reused_waste = 1;
    std::uint8_t materials = 1;
    std::uint8_t finals = 1;
    std::uint8_t summary = 1;  // only the 2D export writes a summary
    std::uint8_t price = 1;    // stored only

    bool operator==(const t_print_statistics_options&) const = default;

    void reset() { *this = t_print_statistics_options{}; }

    void write_xml(pugi::xml_node element) const;
    // Every missing flag reads as 1, title included; the separators keep their values.
    void read_xml(pugi::xml_node element);
};
