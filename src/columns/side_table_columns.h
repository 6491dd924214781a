#pragma once

// Column sets of the side lists (edge bands, extra components, materials, bars, products, polygon
// vertices). No table places their columns; only their widths travel through interface.xml.

#include "columns/column_set.h"

#include <span>

struct t_column_layout_edge_bands {
    t_column_entry name, thickness, price, label, quantity;

    bool operator==(const t_column_layout_edge_bands&) const = default;
    static std::span<const t_column_member<t_column_layout_edge_bands>> members();
    void write_xml(pugi::xml_node element) const { write_columns(*this, element); }
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_extra_components {
    t_column_entry name, part_no, unit, price, quantity, label;

    bool operator==(const t_column_layout_extra_components&) const = default;
    static std::span<const t_column_member<t_column_layout_extra_components>> members();
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_extra_components_of_parts {
    t_column_entry index, name, quantity;

    bool operator==(const t_column_layout_extra_components_of_parts&) const = default;
    static std::span<const t_column_member<t_column_layout_extra_components_of_parts>> members();
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_sheets_bars {
    t_column_entry name, thickness, label;

    bool operator==(const t_column_layout_sheets_bars&) const = default;
    static std::span<const t_column_member<t_column_layout_sheets_bars>> members();
    void write_xml(pugi::xml_node element) const { write_columns(*this, element); }
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_bars {
    t_column_entry name, ox, oy, oz, label;

    bool operator==(const t_column_layout_bars&) const = default;
    static std::span<const t_column_member<t_column_layout_bars>> members();
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

struct t_column_layout_products {
    t_column_entry name, label;

    bool operator==(const t_column_layout_products&) const = default;
    static std::span<const t_column_member<t_column_layout_products>> members();
    void write_xml(pugi::xml_node element) const { write_columns(*this, element); }
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};

// Read from interface.xml but never written back.
struct t_column_layout_manual_polygon {
    t_column_entry index, vertex_x, vertex_y, is_arc, arc_direction, arc_center_x, arc_center_y;

    bool operator==(const t_column_layout_manual_polygon&) const = default;
    static std::span<const t_column_member<t_column_layout_manual_polygon>> members();
    void read_xml(pugi::xml_node element) { read_columns(*this, element); }
};
