#include "columns/statistics_table_columns.h"

#include "texts/text_buffers.h"

namespace {

using t_materials_2d = t_column_layout_materials_stats_2d;
using t_materials_1d = t_column_layout_materials_stats_1d;
using t_final_2d = t_column_layout_final_stats_2d;
using t_final_1d = t_column_layout_final_stats_1d;
using t_waste_1d = t_column_layout_waste_1d;
using t_waste_2d = t_column_layout_waste_2d;
using t_materials_any = t_column_layout_materials_stats_any;
using t_final_any = t_column_layout_final_stats_any;

constexpr t_caption k_price_of_parts{txt_price, " (", txt_utilized_parts, ")"};
constexpr t_caption k_price_of_stock{txt_price, " (", txt_utilized_stock, ")"};

const t_column_member<t_materials_2d> k_materials_2d_members[] = {
    {"index", &t_materials_2d::index, {}},
    {"material", &t_materials_2d::material, {txt_material}},
    {"size_of_parts", &t_materials_2d::size_of_parts, {txt_area_of_utilized_parts}},
    {"size_of_parts_percent", &t_materials_2d::size_of_parts_percent, {txt_area_of_utilized_parts, " %"}},
    {"reused_waste", &t_materials_2d::reused_waste, {txt_reused_waste}},
    {"garbage_waste", &t_materials_2d::garbage_waste, {txt_disposed_waste}},
    {"reused_waste_percent", &t_materials_2d::reused_waste_percent, {txt_reused_waste, " %"}},
    {"garbage_waste_percent", &t_materials_2d::garbage_waste_percent, {txt_disposed_waste, " %"}},
    {"size_of_stock", &t_materials_2d::size_of_stock, {txt_area_of_utilized_sheets}},
    {"length_of_cuts", &t_materials_2d::length_of_cuts, {txt_length_of_cuts}},
    {"price_of_parts", &t_materials_2d::price_of_parts, k_price_of_parts},
    {"price_of_stock", &t_materials_2d::price_of_stock, k_price_of_stock},
    {"count_parts", &t_materials_2d::count_parts, {txt_number_of_pieces}},
};
const char* const k_materials_2d_write_order[] = {
    "index",         "material",      "size_of_parts", "size_of_parts_percent", "reused_waste",
    "reused_waste_percent", "garbage_waste", "garbage_waste_percent", "size_of_stock", "length_of_cuts",
    "price_of_parts", "price_of_stock", "count_parts",
};

const t_column_member<t_materials_1d> k_materials_1d_members[] = {
    {"index", &t_materials_1d::index, {}},
    {"material", &t_materials_1d::material, {txt_material}},
    {"height", &t_materials_1d::height, {txt_width}},
    {"size_of_parts", &t_materials_1d::size_of_parts, {txt_total_utilized_length}},
    {"size_of_parts_percent", &t_materials_1d::size_of_parts_percent, {txt_total_utilized_length, " %"}},
    {"reused_waste", &t_materials_1d::reused_waste, {txt_reused_waste}},
    {"garbage_waste", &t_materials_1d::garbage_waste, {txt_disposed_waste}},
    {"reused_waste_percent", &t_materials_1d::reused_waste_percent, {txt_reused_waste, " %"}},
    {"garbage_waste_percent", &t_materials_1d::garbage_waste_percent, {txt_disposed_waste, " %"}},
    {"size_of_stock", &t_materials_1d::size_of_stock, {txt_size_of_used_bars}},
    {"price_of_parts", &t_materials_1d::price_of_parts, k_price_of_parts},
    {"price_of_stock", &t_materials_1d::price_of_stock, k_price_of_stock},
    {"count_parts", &t_materials_1d::count_parts, {txt_number_of_pieces}},
};
const char* const k_materials_1d_write_order[] = {
    "index",         "material",      "size_of_parts", "size_of_parts_percent", "reused_waste",
    "reused_waste_percent", "garbage_waste", "garbage_waste_percent", "size_of_stock", "height",
    "price_of_parts", "price_of_stock", "count_parts",
};

const t_column_member<t_final_2d> k_final_2d_members[] = {
    {"index", &t_final_2d::index, {}},
    {"size_of_parts", &t_final_2d::size_of_parts, {txt_total_used_area}},
    {"reused_waste", &t_final_2d::reused_waste, {txt_all_reused_waste}},
    {"garbage_waste", &t_final_2d::garbage_waste, {txt_all_discarded_scrap}},
    {"size_of_parts_percent", &t_final_2d::size_of_parts_percent, {txt_total_used_area, " %"}},
    {"reused_waste_percent", &t_final_2d::reused_waste_percent, {txt_all_reused_waste, " %"}},
    {"garbage_waste_percent", &t_final_2d::garbage_waste_percent, {txt_all_discarded_scrap, " %"}},
    {"size_of_stock", &t_final_2d::size_of_stock, {txt_area_of_utilized_sheets}},
    {"length_of_cuts", &t_final_2d::length_of_cuts, {txt_length_of_cuts}},
    {"price_of_parts", &t_final_2d::price_of_parts, k_price_of_parts},
    {"price_of_stock", &t_final_2d::price_of_stock, k_price_of_stock},
    {"count_parts", &t_final_2d::count_parts, {txt_number_of_utilized_parts}},
    {"running_time", &t_final_2d::running_time, {txt_running_time}},
};
const char* const k_final_2d_write_order[] = {
    "index",         "size_of_parts", "size_of_parts_percent", "reused_waste",  "reused_waste_percent",
    "garbage_waste", "garbage_waste_percent", "size_of_stock", "length_of_cuts", "price_of_parts",
    "price_of_stock", "count_parts", "running_time",
};

const t_column_member<t_final_1d> k_final_1d_members[] = {
    {"index", &t_final_1d::index, {}},
    {"size_of_parts", &t_final_1d::size_of_parts, {txt_total_used_length}},
    {"reused_waste", &t_final_1d::reused_waste, {txt_all_reused_waste}},
    {"garbage_waste", &t_final_1d::garbage_waste, {txt_all_discarded_scrap}},
    {"size_of_parts_percent", &t_final_1d::size_of_parts_percent, {txt_total_used_length, " %"}},
    {"reused_waste_percent", &t_final_1d::reused_waste_percent, {txt_all_reused_waste, " %"}},
    {"garbage_waste_percent", &t_final_1d::garbage_waste_percent, {txt_all_discarded_scrap, " %"}},
    {"size_of_stock", &t_final_1d::size_of_stock, {txt_size_of_used_bars}},
    {"price_of_parts", &t_final_1d::price_of_parts, k_price_of_parts},
    {"price_of_stock", &t_final_1d::price_of_stock, k_price_of_stock},
    {"count_parts", &t_final_1d::count_parts, {txt_number_of_utilized_parts}},
    {"running_time", &t_final_1d::running_time, {txt_running_time}},
};
const char* const k_final_1d_write_order[] = {
    "index",         "size_of_parts", "size_of_parts_percent", "reused_waste",  "reused_waste_percent",
    "garbage_waste", "garbage_waste_percent", "size_of_stock", "price_of_parts", "price_of_stock",
    "count_parts",   "running_time",
};

const t_column_member<t_waste_1d> k_waste_1d_members[] = {
    {nullptr, &t_waste_1d::index, {"#"}},
    {nullptr, &t_waste_1d::length, {txt_length}},
    {nullptr, &t_waste_1d::width, {txt_width}},
    {nullptr, &t_waste_1d::quantity, {txt_quantity}},
    {nullptr, &t_waste_1d::material, {txt_material}},
    {nullptr, &t_waste_1d::label, {txt_label}},
    {nullptr, &t_waste_1d::price, {txt_price}},
    {nullptr, &t_waste_1d::angle1, {txt_angle_1}},
    {nullptr, &t_waste_1d::angle2, {txt_angle_2}},
    {nullptr, &t_waste_1d::mass, {txt_mass}},
    {nullptr, &t_waste_1d::area, {txt_area}},
};

const t_column_member<t_waste_2d> k_waste_2d_members[] = {
    {nullptr, &t_waste_2d::index, {"#"}},
    {nullptr, &t_waste_2d::length, {txt_length}},
    {nullptr, &t_waste_2d::width, {txt_width}},
    {nullptr, &t_waste_2d::quantity, {txt_quantity}},
    {nullptr, &t_waste_2d::material, {txt_material}},
    {nullptr, &t_waste_2d::label, {txt_label}},
    {nullptr, &t_waste_2d::price, {txt_price}},
    {nullptr, &t_waste_2d::grain, {txt_texture}},
    {nullptr, &t_waste_2d::trim_top, {txt_top_trim}},
    {nullptr, &t_waste_2d::trim_left, {txt_left_trim}},
    {nullptr, &t_waste_2d::trim_bottom, {txt_bottom_trim}},
    {nullptr, &t_waste_2d::trim_right, {txt_right_trim}},
    {nullptr, &t_waste_2d::mass, {txt_mass}},
};

const t_column_member<t_materials_any> k_materials_any_members[] = {
    {"index", &t_materials_any::index, {}},
    {"material", &t_materials_any::material, {}},
    {"size_of_parts", &t_materials_any::size_of_parts, {}},
    {"size_of_parts_percent", &t_materials_any::size_of_parts_percent, {}},
    {"size_of_stock", &t_materials_any::size_of_stock, {}},
    {"price_of_parts", &t_materials_any::price_of_parts, {}},
    {"price_of_stock", &t_materials_any::price_of_stock, {}},
    {"count_parts", &t_materials_any::count_parts, {}},
};

const t_column_member<t_final_any> k_final_any_members[] = {
    {"index", &t_final_any::index, {}},
    {"size_of_parts", &t_final_any::size_of_parts, {}},
    {"size_of_parts_percent", &t_final_any::size_of_parts_percent, {}},
    {"size_of_stock", &t_final_any::size_of_stock, {}},
    {"price_of_parts", &t_final_any::price_of_parts, {}},
    {"price_of_stock", &t_final_any::price_of_stock, {}},
    {"count_parts", &t_final_any::count_parts, {}},
    {"running_time", &t_final_any::running_time, {}},
};

}  // namespace

std::span<const t_column_member<t_materials_2d>> t_materials_2d::members() { return k_materials_2d_members; }
void t_materials_2d::write_xml(pugi::xml_node element) const
{
    write_columns(*this, element, k_materials_2d_write_order);
}

std::span<const t_column_member<t_materials_1d>> t_materials_1d::members() { return k_materials_1d_members; }
void t_materials_1d::write_xml(pugi::xml_node element) const
{
    write_columns(*this, element, k_materials_1d_write_order);
}

std::span<const t_column_member<t_final_2d>> t_final_2d::members() { return k_final_2d_members; }
void t_final_2d::write_xml(pugi::xml_node element) const { write_columns(*this, element, k_final_2d_write_order); }

std::span<const t_column_member<t_final_1d>> t_final_1d::members() { return k_final_1d_members; }
void t_final_1d::write_xml(pugi::xml_node element) const { write_columns(*this, element, k_final_1d_write_order); }

std::span<const t_column_member<t_waste_1d>> t_waste_1d::members() { return k_waste_1d_members; }
std::span<const t_column_member<t_waste_2d>> t_waste_2d::members() { return k_waste_2d_members; }
std::span<const t_column_member<t_materials_any>> t_materials_any::members() { return k_materials_any_members; }
std::span<const t_column_member<t_final_any>> t_final_any::members() { return k_final_any_members; }

int count_columns_13(const t_waste_2d& set) { return set.column_count(); }
int count_columns_13(const t_materials_2d& set) { return set.column_count(); }
int count_columns_13(const t_materials_1d& set) { return set.column_count(); }
int count_columns_13(const t_final_2d& set) { return set.column_count(); }
