#pragma once

// Settings records with every field away from its default, for the tests that must see a field
// kept, overwritten or carried through a file. Texts carry a character that XML reserves and one
// beyond ASCII.

#include "files/interface_layout.h"
#include "files/program_settings.h"

#include <pugixml.hpp>

#include <ostream>
#include <sstream>
#include <string>

inline t_font_record changed_font(int seed)
{
    t_font_record font;
    font.face_name = L"Font <" + std::to_wstring(seed) + L"> \u00e9";
    font.size = 20 + seed;
    font.italic = 1;
    font.bold = 1;
    return font;
}

inline t_show_info_1d changed_show_info_1d()
{
    t_show_info_1d r;
    r.as_text = 1, r.show_part_size_1d = 0, r.show_part_label_1d = 0, r.show_customer_name_1d = 1;
    r.numbered_1d = 0, r.show_angles = 1, r.group_identical_parts_1d = 1, r.show_waste_size_1d = 1;
    r.force_fixed_height = 1;
    return r;
}

inline t_show_info_2d changed_show_info_2d()
{
    t_show_info_2d r;
    r.show_part_size_2d = 0, r.show_part_label_2d = 0, r.show_customer_name_2d = 1, r.show_edge_band = 1;
    r.show_edge_band_as_line = 1, r.show_color_pieces_2d = 0, r.show_custom_text_for_parts = 1;
    r.custom_text_for_parts = L"on <every> piece & \u00fc";
    r.horizontal_labels_always = 1, r.show_piece_index = 1, r.show_waste_size_2d = 1, r.show_waste_label_2d = 1;
    r.show_cut_index = 1, r.show_cut_length = 1, r.show_material_name = 1, r.show_label_sheet = 1;
    r.show_utilization = 1, r.show_utilization_percent = 0, r.show_num_pieces = 1, r.show_sheet_index = 1;
    r.group_similar_layout = 0, r.drawing_margin = 17, r.line_thickness_cuts = 3, r.line_thickness_edge_bands = 4;
    r.display_the_size_for_small_waste = 0;
    return r;
}

inline t_show_info_any changed_show_info_any()
{
    t_show_info_any r;
    r.show_part_label = 0, r.group_similar_layout = 0, r.show_sheet_index = 1, r.show_material_name = 1;
    r.show_label_sheet = 1, r.show_utilization = 1, r.show_utilization_percent = 0, r.show_num_pieces = 1;
    return r;
}

inline t_print_options changed_print_options()
{
    t_print_options r;
    r.sheets_per_page_horizontal = 2, r.sheets_per_page_vertical = 3, r.print_magnification = 87.5;
    r.print_only_usable_part = 1, r.fill_wastes = 0;
    r.print_margins = {11, 12, 13, 14, 21, 22, 23, 24};
    return r;
}

// seed 0 to 3 gives four different records.
inline t_print_statistics_options changed_statistics(int seed)
{
    t_print_statistics_options r;
    r.decimal_separator = ',', r.list_separator = '\t';
    r.title = 1, r.edge_bands = 0, r.extra_components = 0, r.utilized_parts = 0, r.utilized_stock = 0;
    r.garbage_waste = 0, r.reused_waste = 0, r.materials = 0, r.finals = 0, r.summary = 0, r.price = 0;
    if (seed & 1) r.utilized_parts = 1;
    if (seed & 2) r.price = 1;
    return r;
}

inline t_dxf_export_options_2d changed_dxf_2d()
{
    t_dxf_export_options_2d r;
    r.export_all_diagrams = 1, r.export_all_diagrams_in_one_file = 1, r.export_sheet_info = 0, r.export_sheet = 0;
    r.export_parts_customer_name = 0, r.export_parts_size = 0, r.export_parts_label = 1, r.measurement_unit = 1;
    r.font_height = 12.5, r.text_layer_name = L"texts", r.parts_layer_name = L"parts \u00e4", r.sheet_layer_name = L"";
    return r;
}

inline t_dxf_export_options_1d changed_dxf_1d()
{
    t_dxf_export_options_1d r;
    r.export_bar_info = 0, r.export_bar = 0, r.export_parts_customer_name = 0, r.export_parts_size = 0;
    r.export_parts_label = 1, r.measurement_unit = 6, r.font_height = 0.75;
    r.text_layer_name = L"t", r.parts_layer_name = L"p", r.bar_layer_name = L"b&r";
    return r;
}

inline t_dxf_export_options_any changed_dxf_any()
{
    t_dxf_export_options_any r;
    r.export_all_diagrams = 1, r.export_all_diagrams_in_one_file = 1, r.export_sheet_info = 0, r.export_sheet = 0;
    r.measurement_unit = 0, r.font_height = 1e-3;
    r.text_layer_name = L"T", r.parts_layer_name = L"P", r.sheet_layer_name = L"S";
    return r;
}

inline t_export_cuts_settings changed_export_cuts()
{
    t_export_cuts_settings r;
    r.header = L"H", r.footer = L"F", r.before_sheet = L"<sheet>", r.after_sheet = L"</sheet>";
    r.before_start_cut = L"bs", r.after_start_cut = L"as", r.start_cut_prefix = L"S", r.start_cut_sufix = L"s";
    r.before_end_cut = L"be", r.after_end_cut = L"ae", r.end_cut_prefix = L"E", r.end_cut_sufix = L"e";
    r.X_prefix = L"x=", r.Y_prefix = L"y=", r.default_file_extension = L"cut", r.separator = L" ";
    r.start_end_cut_on_the_same_line = 0, r.show_thickness = 1, r.show_level = 1;
    return r;
}

inline t_adhesive_labels_settings changed_labels(int seed)
{
    t_adhesive_labels_settings r;
    r.num_labels_1d = 4, r.num_labels_parts = 5, r.num_labels_2d = 6;
    r.num_rows = 10 + seed, r.num_cols = 4;
    r.paper_top_margin_percent = 2.5, r.paper_left_margin_percent = 3.5, r.paper_right_margin_percent = 4.5;
    r.paper_bottom_margin_percent = 5.5, r.label_margin_percent = 0.5;
    r.paper_top_margin = 7, r.paper_left_margin = 8, r.paper_right_margin = 9, r.paper_bottom_margin = 10;
    r.label_margin = 0.25;
    r.show_company = 0, r.show_customer = 0, r.show_label = 0, r.show_size = 0, r.show_edge_band = 0;
    r.show_material = 0, r.show_date = 0, r.show_custom_text1 = 1;
    r.custom_text1 = L"Handle with care & \u2764";
    r.print_all_parts = 0;
    r.font = changed_font(seed);
    return r;
}

inline t_company_data changed_company()
{
    return {L"Acme & Sons", L"1 Road", L"Floor <2>", L"Town", L"12345", L"a@b.c", L"+1 234"};
}

// Every field changed, sub-records included. cell_margin and design_margin too: they are written
// and never read.
inline t_program_settings changed_program_settings()
{
    t_program_settings r;
    r.set_language("Deutsch");
    r.demand_labels = changed_labels(1), r.inventory_labels = changed_labels(2);
    r.show_info_2d = changed_show_info_2d(), r.show_info_any = changed_show_info_any();
    r.show_info_1d = changed_show_info_1d(), r.my_company = changed_company();
    r.font = changed_font(3), r.font_print = changed_font(4);
    r.color_size = 255, r.color_label = 65280, r.color_customer = 16711680, r.color_piece_index = 1;
    r.color_cut_index = 2, r.color_custom_text = 16777215;
    r.num_digits = 5, r.num_digits_percent = 1, r.num_digits_price = 4;
    r.print_options = changed_print_options();
    r.print_statistics_options_1d = changed_statistics(0), r.print_statistics_options_2d = changed_statistics(1);
    r.print_statistics_options_any = changed_statistics(2), r.print_statistics_options_extra = changed_statistics(3);
    r.cell_margin = 7, r.design_margin = 9;
    r.manual_arrange_mode_2d = 1, r.manual_arrange_mode_any = 1, r.mirror = 1;
    r.image_size_to_file = 1024, r.save_all_images = 1, r.save_image_filter_index = 2;
    r.dxf_export_options_1d = changed_dxf_1d(), r.dxf_export_options_2d = changed_dxf_2d();
    r.dxf_export_options_any = changed_dxf_any(), r.export_cuts_settings = changed_export_cuts();
    return r;
}

// The column layouts as the settings start-up installs them (positions never come from a file), with
// a width and a visible flag changed.
inline t_interface_layout changed_interface_layout()
{
    t_interface_layout r;
    r.font_grid = changed_font(5);
    set_default_column_layouts(r.columns);
    set_default_column_visibility(r.columns);
    r.columns.parts.length.width = 123;
    r.columns.stock.label.visible = false;
    r.two_panels = 1, r.PartsPanelHeight = 410, r.BasicDataWidth = 520, r.products_panel_width = 330;
    r.OpenDemandFilterIndex = 2, r.SaveDemandFilterIndex = 3, r.OpenInventoryFilterIndex = 4;
    r.show_edge_band_setting_in_new_window = 1, r.show_trim_setting_in_new_window = 1;
    r.show_grinding_setting_in_new_window = 1, r.group_parts_after_loading_from_file = 1;
    r.same_grinding_for_all_edges = 1, r.same_edge_bands_for_all_edges = 1, r.same_trim_for_all_edges = 1;
    return r;
}

// A record's element as text, so that a failed comparison shows the fields.
template <typename t_record>
std::string element_text_of(const t_record& record)
{
    pugi::xml_document document;
    record.write_xml(document.append_child("record"));
    std::ostringstream out;
    document.print(out, "", pugi::format_raw);
    return out.str();
}

template <typename t_record>
    requires requires(const t_record& record, pugi::xml_node node) { record.write_xml(node); }
void PrintTo(const t_record& record, std::ostream* out)
{
    *out << element_text_of(record);
}
