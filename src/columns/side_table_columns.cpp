#include "columns/side_table_columns.h"

namespace {

using t_edge_bands = t_column_layout_edge_bands;
using t_extra = t_column_layout_extra_components;
using t_extra_of_parts = t_column_layout_extra_components_of_parts;
using t_sheets_bars = t_column_layout_sheets_bars;
using t_bars = t_column_layout_bars;
using t_products = t_column_layout_products;
using t_polygon = t_column_layout_manual_polygon;

const t_column_member<t_edge_bands> k_edge_bands_members[] = {
    {"name", &t_edge_bands::name, {}},   {"thickness", &t_edge_bands::thickness, {}},
    {"price", &t_edge_bands::price, {}}, {"label", &t_edge_bands::label, {}},
    {"quantity", &t_edge_bands::quantity, {}},
};

const t_column_member<t_extra> k_extra_members[] = {
    {"name", &t_extra::name, {}},   {"part_no", &t_extra::part_no, {}},   {"unit", &t_extra::unit, {}},
    {"price", &t_extra::price, {}}, {"quantity", &t_extra::quantity, {}}, {"label", &t_extra::label, {}},
};
const char* const k_extra_write_order[] = {"name", "part_no", "unit", "price", "label", "quantity"};

const t_column_member<t_extra_of_parts> k_extra_of_parts_members[] = {
    {"index", &t_extra_of_parts::index, {}},
    {"name", &t_extra_of_parts::name, {}},
    {"quantity", &t_extra_of_parts::quantity, {}},
};
const char* const k_extra_of_parts_write_order[] = {"name", "index", "quantity"};

const t_column_member<t_sheets_bars> k_sheets_bars_members[] = {
    {"name", &t_sheets_bars::name, {}},
    {"thickness", &t_sheets_bars::thickness, {}},
    {"label", &t_sheets_bars::label, {}},
};

const t_column_member<t_bars> k_bars_members[] = {
    {"name", &t_bars::name, {}}, {"ox", &t_bars::ox, {}},       {"oy", &t_bars::oy, {}},
    {"oz", &t_bars::oz, {}},     {"label", &t_bars::label, {}},
};
const char* const k_bars_write_order[] = {"name", "label", "ox", "oy", "oz"};

const t_column_member<t_products> k_products_members[] = {
    {"name", &t_products::name, {}},
    {"label", &t_products::label, {}},
};

const t_column_member<t_polygon> k_polygon_members[] = {
    {"index", &t_polygon::index, {}},
    {"vertex_x", &t_polygon::vertex_x, {}},
    {"vertex_y", &t_polygon::vertex_y, {}},
    {"is_arc", &t_polygon::is_arc, {}},
    {"arc_direction", &t_polygon::arc_direction, {}},
    {"arc_center_x", &t_polygon::arc_center_x, {}},
    {"arc_center_y", &t_polygon::arc_center_y, {}},
};

}  // namespace

std::span<const t_column_member<t_edge_bands>> t_edge_bands::members() { return k_edge_bands_members; }

std::span<const t_column_member<t_extra>> t_extra::members() { return k_extra_members; }
void t_extra::write_xml(pugi::xml_node element) const { write_columns(*this, element, k_extra_write_order); }

std::span<const t_column_member<t_extra_of_parts>> t_extra_of_parts::members() { return k_extra_of_parts_members; }
void t_extra_of_parts::write_xml(pugi::xml_node element) const
{
    write_columns(*this, element, k_extra_of_parts_write_order);
}

std::span<const t_column_member<t_sheets_bars>> t_sheets_bars::members() { return k_sheets_bars_members; }

std::span<const t_column_member<t_bars>> t_bars::members() { return k_bars_members; }
void t_bars::write_xml(pugi::xml_node element) const { write_columns(*this, element, k_bars_write_order); }

std::span<const t_column_member<t_products>> t_products::members() { return k_products_members; }

std::span<const t_column_member<t_polygon>> t_polygon::members() { return k_polygon_members; }
