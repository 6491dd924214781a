#include "columns/parts_stock_columns.h"

#include "texts/text_buffers.h"

namespace {

using t_parts = t_column_layout_parts;
using t_stock = t_column_layout_stock;

const t_column_member<t_parts> k_parts_members[] = {
    {"index", &t_parts::index, {"#"}},
    {"use_it", &t_parts::use_it, {txt_enabled}},
    {"shape", &t_parts::shape, {txt_shape}},
    {"length", &t_parts::length, {txt_length}},
    {"width", &t_parts::width, {txt_width}},
    {"quantity", &t_parts::quantity, {txt_quantity}},
    {"material", &t_parts::material, {txt_material}},
    {"label", &t_parts::label, {txt_label}},
    {"edge_band_top", &t_parts::edge_band_top, {txt_top_edge_bands}},
    {"edge_band_left", &t_parts::edge_band_left, {txt_left_edge_bands}},
    {"edge_band_bottom", &t_parts::edge_band_bottom, {txt_bottom_edge_bands}},
    {"edge_band_right", &t_parts::edge_band_right, {txt_right_edge_bands}},
    {"grinding_top", &t_parts::grinding_top, {txt_top_grinding}},
    {"grinding_left", &t_parts::grinding_left, {txt_left_grinding}},
    {"grinding_bottom", &t_parts::grinding_bottom, {txt_bottom_grinding}},
    {"grinding_right", &t_parts::grinding_right, {txt_right_grinding}},
    {"a1", &t_parts::a1, {txt_angle_1}},
    {"a2", &t_parts::a2, {txt_angle_2}},
    {"customer", &t_parts::customer, {txt_customer}},
    {"rotation_step", &t_parts::rotation_step, {txt_rotation_step}},
    {"allow_mirror", &t_parts::allow_mirror, {txt_mirror}},
    {"grain", &t_parts::grain, {txt_texture}},
    {"allow_rotation", &t_parts::allow_rotation, {txt_allow_rotation}},
    {"color", &t_parts::color, {txt_color}},
};

const char* const k_parts_caption_order[] = {
    "index",         "length",         "width",        "quantity",        "material",       "label",
    "customer",      "grain",          "edge_band_top", "edge_band_left", "edge_band_bottom",
    "edge_band_right", "grinding_top", "grinding_left", "grinding_bottom", "grinding_right", "color",
    "rotation_step", "allow_mirror",   "a1",           "a2",              "shape",          "use_it",
    "allow_rotation",
};

// Member order, except that the color column has always been stored before allow_rotation.
const char* const k_parts_write_order[] = {
    "index",          "use_it",         "shape",        "length",        "width",          "quantity",
    "material",       "label",          "edge_band_top", "edge_band_left", "edge_band_bottom",
    "edge_band_right", "grinding_top",  "grinding_left", "grinding_bottom", "grinding_right", "a1",
    "a2",             "customer",       "rotation_step", "allow_mirror", "grain",          "color",
    "allow_rotation",
};

const t_column_member<t_stock> k_stock_members[] = {
    {"index", &t_stock::index, {"#"}},
    {"use_it", &t_stock::use_it, {txt_enabled}},
    {"shape", &t_stock::shape, {txt_shape}},
    {"length", &t_stock::length, {txt_length}},
    {"width", &t_stock::width, {txt_width}},
    {"quantity", &t_stock::quantity, {txt_quantity}},
    {"material", &t_stock::material, {txt_material}},
    {"label", &t_stock::label, {txt_label}},
    {"trim_top", &t_stock::trim_top, {txt_top_trim}},
    {"trim_left", &t_stock::trim_left, {txt_left_trim}},
    {"trim_bottom", &t_stock::trim_bottom, {txt_bottom_trim}},
    {"trim_right", &t_stock::trim_right, {txt_right_trim}},
    {"priority", &t_stock::priority, {txt_priority}},
    {"price", &t_stock::price, {txt_price}},
    {"grain", &t_stock::grain, {txt_texture}},
    {"a1", &t_stock::a1, {txt_angle_1}},
    {"a2", &t_stock::a2, {txt_angle_2}},
};

const char* const k_stock_caption_order[] = {
    "index", "length",   "width",     "quantity",  "grain",       "material",   "label", "priority", "price",
    "trim_top", "trim_left", "trim_bottom", "trim_right", "shape", "use_it", "a1", "a2",
};

}  // namespace

std::span<const t_column_member<t_parts>> t_column_layout_parts::members() { return k_parts_members; }

std::string t_column_layout_parts::caption_at(int position) const
{
    return caption_at_position(*this, position, k_parts_caption_order);
}

void t_column_layout_parts::write_xml(pugi::xml_node element) const
{
    write_columns(*this, element, k_parts_write_order);
}

std::span<const t_column_member<t_stock>> t_column_layout_stock::members() { return k_stock_members; }

std::string t_column_layout_stock::caption_at(int position) const
{
    return caption_at_position(*this, position, k_stock_caption_order);
}
