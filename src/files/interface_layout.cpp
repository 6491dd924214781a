#include "files/interface_layout.h"

#include "files/settings_fields.h"

t_interface_layout g_interface_layout;

namespace {

using t_layout = t_interface_layout;

// Kept as they are when missing.
const t_field<t_layout> k_values[] = {
    {"two_panels", &t_layout::two_panels},
    {"PartsPanelHeight", &t_layout::PartsPanelHeight},
    {"BasicDataWidth", &t_layout::BasicDataWidth},
    {"products_panel_width", &t_layout::products_panel_width},
    {"OpenDemandFilterIndex", &t_layout::OpenDemandFilterIndex},
    {"SaveDemandFilterIndex", &t_layout::SaveDemandFilterIndex},
    {"OpenInventoryFilterIndex", &t_layout::OpenInventoryFilterIndex},
};

// Off when missing, as after construction.
const t_field<t_layout> k_flags[] = {
    {"show_edge_band_setting_in_new_window", &t_layout::show_edge_band_setting_in_new_window},
    {"show_trim_setting_in_new_window", &t_layout::show_trim_setting_in_new_window},
    {"show_grinding_setting_in_new_window", &t_layout::show_grinding_setting_in_new_window},
    {"group_parts_after_loading_from_file", &t_layout::group_parts_after_loading_from_file},
    {"same_grinding_for_all_edges", &t_layout::same_grinding_for_all_edges},
    {"same_edge_bands_for_all_edges", &t_layout::same_edge_bands_for_all_edges},
    {"same_trim_for_all_edges", &t_layout::same_trim_for_all_edges},
};

}  // namespace

void t_interface_layout::reset_defaults()
{
    t_table_columns kept = std::move(columns);
    *this = t_interface_layout{};
    columns = std::move(kept);
}

void t_interface_layout::write_xml(pugi::xml_node element) const
{
    write_fields(element, *this, k_values);
    write_fields(element, *this, k_flags);
    font_grid.write_xml(element.append_child("font_grid"));
    columns.write_xml(element.append_child("columns"));
}

void t_interface_layout::read_xml(pugi::xml_node element)
{
    read_fields(element, *this, k_values);
    read_fields(element, *this, k_flags, t_interface_layout{});
    if (const pugi::xml_node stored = first_child_element(element, "columns")) columns.read_xml(stored);
    if (const pugi::xml_node stored = first_child_element(element, "font_grid")) font_grid.read_xml(stored);
}
