#include "files/show_info.h"

#include "files/settings_fields.h"

namespace {

using t_1d = t_show_info_1d;
using t_2d = t_show_info_2d;
using t_any = t_show_info_any;

// numbered_1d is never stored.
const t_field<t_1d> k_fields_1d[] = {
    {"show_part_size_1d", &t_1d::show_part_size_1d},
    {"show_waste_size_1d", &t_1d::show_waste_size_1d},
    {"show_part_label_1d", &t_1d::show_part_label_1d},
    {"show_customer_name_1d", &t_1d::show_customer_name_1d},
    {"show_angles", &t_1d::show_angles},
    {"group_identical_parts_1d", &t_1d::group_identical_parts_1d},
    {"force_fixed_height", &t_1d::force_fixed_height},
    {"as_text", &t_1d::as_text},
};

// drawing_margin is never stored.
const t_field<t_2d> k_fields_2d[] = {
    {"line_thickness_cuts", &t_2d::line_thickness_cuts},
    {"line_thickness_edge_bands", &t_2d::line_thickness_edge_bands},
    {"show_part_size_2d", &t_2d::show_part_size_2d},
    {"show_waste_size_2d", &t_2d::show_waste_size_2d},
    {"show_part_label_2d", &t_2d::show_part_label_2d},
    {"show_waste_label_2d", &t_2d::show_waste_label_2d},
    {"horizontal_labels_always", &t_2d::horizontal_labels_always},
    {"show_cut_length", &t_2d::show_cut_length},
    {"show_customer_name_2d", &t_2d::show_customer_name_2d},
    {"show_color_pieces_2d", &t_2d::show_color_pieces_2d},
    {"show_edge_band", &t_2d::show_edge_band},
    {"show_cut_index", &t_2d::show_cut_index},
    {"show_piece_index", &t_2d::show_piece_index},
    {"show_edge_band_as_line", &t_2d::show_edge_band_as_line},
    {"custom_text_for_parts", &t_2d::custom_text_for_parts},
    {"group_similar_layout", &t_2d::group_similar_layout},
    {"show_material_name", &t_2d::show_material_name},
    {"show_sheet_index", &t_2d::show_sheet_index},
    {"show_label_sheet", &t_2d::show_label_sheet},
    {"show_utilization", &t_2d::show_utilization},
    {"show_utilization_percent", &t_2d::show_utilization_percent},
    {"show_num_pieces", &t_2d::show_num_pieces},
    {"display_the_size_for_small_waste", &t_2d::display_the_size_for_small_waste},
    {"show_custom_text_for_parts", &t_2d::show_custom_text_for_parts},
};

const t_field<t_any> k_fields_any[] = {
    {"show_part_label", &t_any::show_part_label},
    {"group_similar_layout", &t_any::group_similar_layout},
    {"show_material_name", &t_any::show_material_name},
    {"show_sheet_index", &t_any::show_sheet_index},
    {"show_label_sheet", &t_any::show_label_sheet},
    {"show_utilization", &t_any::show_utilization},
    {"show_utilization_percent", &t_any::show_utilization_percent},
    {"show_num_pieces", &t_any::show_num_pieces},
};

}  // namespace

void t_show_info_1d::write_xml(pugi::xml_node element) const { write_fields(element, *this, k_fields_1d); }

void t_show_info_1d::read_xml(pugi::xml_node element)
{
    t_show_info_1d missing;
    missing.numbered_1d = numbered_1d;
    read_fields(element, *this, k_fields_1d, missing);
}

void t_show_info_2d::write_xml(pugi::xml_node element) const { write_fields(element, *this, k_fields_2d); }

void t_show_info_2d::read_xml(pugi::xml_node element)
{
    reset();
    read_fields(element, *this, k_fields_2d);
}

void t_show_info_any::write_xml(pugi::xml_node element) const { write_fields(element, *this, k_fields_any); }

void t_show_info_any::read_xml(pugi::xml_node element)
{
    // The first two flags take 1 when missing; the other six keep their values.
    t_show_info_any missing = *this;
    missing.show_part_label = 1;
    missing.group_similar_layout = 1;
    read_fields(element, *this, k_fields_any, missing);
}
