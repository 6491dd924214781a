#include "columns/result_table_columns.h"

#include "texts/text_buffers.h"

namespace {

using t_results = t_column_layout_results_1d;
using t_pieces_1d = t_column_layout_pieces_1d;
using t_pieces_2d = t_column_layout_pieces_2d;
using t_wastes = t_column_layout_wastes_2d;
using t_cuts = t_column_layout_cuts_2d;
using t_summary = t_column_layout_summary_2d;
using t_pieces_any = t_column_layout_pieces_any;

// The index column of the results grid and of the summary has no caption.
const t_column_member<t_results> k_results_members[] = {
    {"index", &t_results::index, {}},
    {"image", &t_results::image, {txt_image}},
    {"length", &t_results::length, {txt_length}},
    {"width", &t_results::width, {txt_width}},
    {"quantity", &t_results::quantity, {txt_quantity}},
    {"material", &t_results::material, {txt_material}},
    {"label", &t_results::label, {txt_label}},
    {"pieces", &t_results::pieces, {txt_pieces}},
    {"waste", &t_results::waste, {txt_waste_2}},
    {"waste_percent", &t_results::waste_percent, {txt_waste_percent}},
    {"price", &t_results::price, {txt_price}},
    {"mass", &t_results::mass, {txt_mass}},
    {"area", &t_results::area, {txt_area}},
};
const char* const k_results_write_order[] = {
    "index", "image", "length", "width", "quantity", "material", "label",
    "waste", "waste_percent", "pieces", "price", "mass", "area",
};

const t_column_member<t_pieces_1d> k_pieces_1d_members[] = {
    {"index", &t_pieces_1d::index, {"#"}},
    {"length", &t_pieces_1d::length, {txt_length}},
    {"height", &t_pieces_1d::height, {txt_width}},
    {"label", &t_pieces_1d::label, {txt_label}},
    {"grinding_left", &t_pieces_1d::grinding_left, {txt_left_grinding}},
    {"grinding_right", &t_pieces_1d::grinding_right, {txt_right_grinding}},
    {"customer", &t_pieces_1d::customer, {txt_customer}},
    {"color", &t_pieces_1d::color, {txt_color}},
    {"ox_rotated", &t_pieces_1d::ox_rotated, {txt_rotated, " X"}},
    {"oy_rotated", &t_pieces_1d::oy_rotated, {txt_rotated, " Y"}},
    {"oz_rotated", &t_pieces_1d::oz_rotated, {txt_rotated, " Z"}},
    {"start_bottom", &t_pieces_1d::start_bottom, {txt_left, " - ", txt_bottom}},
    {"start_top", &t_pieces_1d::start_top, {txt_left, " - ", txt_top}},
    {"end_bottom", &t_pieces_1d::end_bottom, {txt_right, " - ", txt_bottom}},
    {"end_top", &t_pieces_1d::end_top, {txt_right, " - ", txt_top}},
    {"angle1", &t_pieces_1d::angle1, {txt_angle_1}},
    {"angle2", &t_pieces_1d::angle2, {txt_angle_2}},
    {"price", &t_pieces_1d::price, {txt_price}},
    {"mass", &t_pieces_1d::mass, {txt_mass}},
    {"area", &t_pieces_1d::area, {txt_area}},
};

const t_column_member<t_pieces_2d> k_pieces_2d_members[] = {
    {"index", &t_pieces_2d::index, {"#"}},
    {"length", &t_pieces_2d::length, {txt_length}},
    {"height", &t_pieces_2d::height, {txt_width}},
    {"label", &t_pieces_2d::label, {txt_label}},
    {"edge_band_top", &t_pieces_2d::edge_band_top, {txt_top_edge_bands}},
    {"edge_band_left", &t_pieces_2d::edge_band_left, {txt_left_edge_bands}},
    {"edge_band_right", &t_pieces_2d::edge_band_right, {txt_right_edge_bands}},
    {"edge_band_bottom", &t_pieces_2d::edge_band_bottom, {txt_bottom_edge_bands}},
    {"grinding_top", &t_pieces_2d::grinding_top, {txt_top_grinding}},
    {"grinding_left", &t_pieces_2d::grinding_left, {txt_left_grinding}},
    {"grinding_right", &t_pieces_2d::grinding_right, {txt_right_grinding}},
    {"grinding_bottom", &t_pieces_2d::grinding_bottom, {txt_bottom_grinding}},
    {"customer", &t_pieces_2d::customer, {txt_customer}},
    {"color", &t_pieces_2d::color, {txt_color}},
    {"rotated", &t_pieces_2d::rotated, {txt_rotated}},
    {"left", &t_pieces_2d::left, {txt_left}},
    {"top", &t_pieces_2d::top, {txt_top}},
    {"right", &t_pieces_2d::right, {txt_right}},
    {"bottom", &t_pieces_2d::bottom, {txt_bottom}},
    {"price", &t_pieces_2d::price, {txt_price}},
    {"mass", &t_pieces_2d::mass, {txt_mass}},
};
const char* const k_pieces_2d_write_order[] = {
    "index",         "length",         "height",       "label",          "edge_band_left", "edge_band_top",
    "edge_band_bottom", "edge_band_right", "grinding_left", "grinding_right", "customer",     "color",
    "grinding_top",  "grinding_bottom", "rotated",     "left",           "top",            "right",
    "bottom",        "price",          "mass",
};

const t_column_member<t_wastes> k_wastes_members[] = {
    {nullptr, &t_wastes::index, {"#"}},        {nullptr, &t_wastes::length, {txt_length}},
    {nullptr, &t_wastes::width, {txt_width}},  {nullptr, &t_wastes::left, {txt_left}},
    {nullptr, &t_wastes::top, {txt_top}},      {nullptr, &t_wastes::right, {txt_right}},
    {nullptr, &t_wastes::bottom, {txt_bottom}}, {nullptr, &t_wastes::label, {txt_label}},
    {nullptr, &t_wastes::mass, {txt_mass}},
};

const t_column_member<t_cuts> k_cuts_members[] = {
    {nullptr, &t_cuts::index, {"#"}},
    {nullptr, &t_cuts::left, {txt_left}},
    {nullptr, &t_cuts::top, {txt_top}},
    {nullptr, &t_cuts::right, {txt_right}},
    {nullptr, &t_cuts::bottom, {txt_bottom}},
    {nullptr, &t_cuts::thickness, {txt_thickness}},
    {nullptr, &t_cuts::level, {txt_level}},
};

const t_column_member<t_summary> k_summary_members[] = {
    {"index", &t_summary::index, {}},
    {"shape", &t_summary::shape, {txt_shape}},
    {"length", &t_summary::length, {txt_length}},
    {"width", &t_summary::width, {txt_width}},
    {"quantity", &t_summary::quantity, {txt_quantity}},
    {"material", &t_summary::material, {txt_material}},
    {"label", &t_summary::label, {txt_label}},
    {"pieces", &t_summary::pieces, {txt_pieces}},
    {"wastes", &t_summary::wastes, {txt_waste}},
    {"cuts", &t_summary::cuts, {txt_cuts}},
    // No blank before the bracket, unlike the composed interface text for relative cuts.
    {"relative_cuts", &t_summary::relative_cuts, {txt_cuts, "(", txt_relative, ")"}},
};

const t_column_member<t_pieces_any> k_pieces_any_members[] = {
    {"index", &t_pieces_any::index, {}},
    {nullptr, &t_pieces_any::unkeyed_1, {}},
    {"length", &t_pieces_any::length, {}},
    {"height", &t_pieces_any::height, {}},
    {"label", &t_pieces_any::label, {}},
    {"customer", &t_pieces_any::customer, {}},
    {"color", &t_pieces_any::color, {}},
    {"rotation_angle", &t_pieces_any::rotation_angle, {}},
    {"mirror", &t_pieces_any::mirror, {}},
    {"offset_x", &t_pieces_any::offset_x, {}},
    {"offset_y", &t_pieces_any::offset_y, {}},
    {"top_x", &t_pieces_any::top_x, {}},
    {"top_y", &t_pieces_any::top_y, {}},
    {"bottom_x", &t_pieces_any::bottom_x, {}},
    {nullptr, &t_pieces_any::unkeyed_14, {}},
    {"price", &t_pieces_any::price, {}},
};

}  // namespace

std::span<const t_column_member<t_results>> t_results::members() { return k_results_members; }
void t_results::write_xml(pugi::xml_node element) const { write_columns(*this, element, k_results_write_order); }

std::span<const t_column_member<t_pieces_1d>> t_pieces_1d::members() { return k_pieces_1d_members; }

std::span<const t_column_member<t_pieces_2d>> t_pieces_2d::members() { return k_pieces_2d_members; }
void t_pieces_2d::write_xml(pugi::xml_node element) const
{
    write_columns(*this, element, k_pieces_2d_write_order);
}

std::span<const t_column_member<t_wastes>> t_wastes::members() { return k_wastes_members; }

std::span<const t_column_member<t_cuts>> t_cuts::members() { return k_cuts_members; }

std::span<const t_column_member<t_summary>> t_summary::members() { return k_summary_members; }

std::span<const t_column_member<t_pieces_any>> t_pieces_any::members() { return k_pieces_any_members; }
