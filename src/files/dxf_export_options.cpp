#include "files/dxf_export_options.h"

#include "files/settings_fields.h"

#include <cmath>

namespace {

using t_2d = t_dxf_export_options_2d;
using t_1d = t_dxf_export_options_1d;
using t_any = t_dxf_export_options_any;

const t_field<t_2d> k_fields_2d[] = {
    {"export_sheet_info", &t_2d::export_sheet_info},
    {"export_parts_size", &t_2d::export_parts_size},
    {"export_parts_label", &t_2d::export_parts_label},
    {"export_sheet", &t_2d::export_sheet},
    {"measurement_unit", &t_2d::measurement_unit},
    {"font_height", &t_2d::font_height},
    {"text_layer_name", &t_2d::text_layer_name},
    {"sheet_layer_name", &t_2d::sheet_layer_name},
    {"parts_layer_name", &t_2d::parts_layer_name},
    {"export_all_diagrams", &t_2d::export_all_diagrams},
    {"export_all_diagrams_in_one_file", &t_2d::export_all_diagrams_in_one_file},
    {"export_parts_customer_name", &t_2d::export_parts_customer_name},
};

const t_field<t_1d> k_fields_1d[] = {
    {"export_bar_info", &t_1d::export_bar_info},
    {"export_parts_size", &t_1d::export_parts_size},
    {"export_parts_label", &t_1d::export_parts_label},
    {"export_bar", &t_1d::export_bar},
    {"measurement_unit", &t_1d::measurement_unit},
    {"font_height", &t_1d::font_height},
    {"text_layer_name", &t_1d::text_layer_name},
    {"bar_layer_name", &t_1d::bar_layer_name},
    {"parts_layer_name", &t_1d::parts_layer_name},
    {"export_parts_customer_name", &t_1d::export_parts_customer_name},
};

const t_field<t_any> k_fields_any[] = {
    {"export_sheet_info", &t_any::export_sheet_info},
    {"export_sheet", &t_any::export_sheet},
    {"measurement_unit", &t_any::measurement_unit},
    {"font_height", &t_any::font_height},
    {"text_layer_name", &t_any::text_layer_name},
    {"sheet_layer_name", &t_any::sheet_layer_name},
    {"parts_layer_name", &t_any::parts_layer_name},
    {"export_all_diagrams", &t_any::export_all_diagrams},
    {"export_all_diagrams_in_one_file", &t_any::export_all_diagrams_in_one_file},
};

// Every missing element takes its default; then a unit code the export does not offer, or a text
// height that could not be drawn, is the default too.
template <typename t_record>
void read_options(pugi::xml_node element, t_record& record, t_fields_of<t_record> fields)
{
    read_fields(element, record, fields, t_record{});
    if (record.measurement_unit < k_dxf_unit_unitless || record.measurement_unit > k_dxf_unit_metres)
        record.measurement_unit = k_dxf_unit_millimetres;
    if (!std::isfinite(record.font_height) || record.font_height <= 0.0) record.font_height = k_dxf_default_font_height;
}

}  // namespace

void t_dxf_export_options_2d::write_xml(pugi::xml_node element) const { write_fields(element, *this, k_fields_2d); }
void t_dxf_export_options_2d::read_xml(pugi::xml_node element) { read_options(element, *this, k_fields_2d); }

void t_dxf_export_options_1d::write_xml(pugi::xml_node element) const { write_fields(element, *this, k_fields_1d); }
void t_dxf_export_options_1d::read_xml(pugi::xml_node element) { read_options(element, *this, k_fields_1d); }

void t_dxf_export_options_any::write_xml(pugi::xml_node element) const { write_fields(element, *this, k_fields_any); }
void t_dxf_export_options_any::read_xml(pugi::xml_node element) { read_options(element, *this, k_fields_any); }
