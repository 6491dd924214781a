#pragma once

// How the main window is arranged and how its tables look: the table font, the column layouts of
// every table, the "Two panels" option, the splitter positions and a few values kept only so that
// interface.xml reads back whole. One instance, g_interface_layout; stored as the element
// `interface_layout` of interface.xml.

#include "columns/table_columns.h"
#include "model/font_record.h"

#include <pugixml.hpp>

#include <cstdint>

struct t_interface_layout {
    t_font_record font_grid;  // the label and cell font of the parts, stock and bar result grids
    t_table_columns columns;
    std::uint8_t two_panels = 0;  // data and results on two notebook pages
    // Sash positions in pixels: between the parts and the stock panel, and of the main splitter.
    std::int32_t PartsPanelHeight = 400;
    std::int32_t BasicDataWidth = 500;
    // Stored only, from here on.
    std::int32_t products_panel_width = 300;
    std::int32_t OpenDemandFilterIndex = 1;
    std::int32_t SaveDemandFilterIndex = 1;
    std::int32_t OpenInventoryFilterIndex = 1;
    std::uint8_t show_edge_band_setting_in_new_window = 0;
    std::uint8_t show_trim_setting_in_new_window = 0;
    std::uint8_t show_grinding_setting_in_new_window = 0;
    std::uint8_t group_parts_after_loading_from_file = 0;
    std::uint8_t same_grinding_for_all_edges = 0;
    std::uint8_t same_edge_bands_for_all_edges = 0;
    std::uint8_t same_trim_for_all_edges = 0;

    bool operator==(const t_interface_layout&) const = default;

    // Everything back to its default but the column layouts, which stay as they are.
    void reset_defaults();

    // Appends the values, then font_grid, then columns as the last child.
    void write_xml(pugi::xml_node interface_layout) const;
    // Merges the element into the record; always succeeds.
    void read_xml(pugi::xml_node interface_layout);
};

extern t_interface_layout g_interface_layout;
