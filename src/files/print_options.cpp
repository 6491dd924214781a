#include "files/print_options.h"

#include "files/settings_fields.h"

namespace {

using t_options = t_print_options;
using t_statistics = t_print_statistics_options;

const t_field<t_options> k_option_fields[] = {
    {"sheets_per_page_horizontal", &t_options::sheets_per_page_horizontal},
    {"sheets_per_page_vertical", &t_options::sheets_per_page_vertical},
    {"print_only_usable_part", &t_options::print_only_usable_part},
    {"fill_wastes", &t_options::fill_wastes},
    {"print_magnification", &t_options::print_magnification},
};

// The separators are never stored.
const t_field<t_statistics> k_statistics_fields[] = {
    {"utilized_parts", &t_statistics::utilized_parts},
    {"utilized_stock", &t_statistics::utilized_stock},
    {"garbage_waste", &t_statistics::garbage_waste},
    {"reused_waste", &t_statistics::reused_waste},
    {"materials", &t_statistics::materials},
    {"finals", &t_statistics::finals},
    {"summary", &t_statistics::summary},
    {"title", &t_statistics::title},
    {"edge_bands", &t_statistics::edge_bands},
    {"extra_components", &t_statistics::extra_components},
    {"price", &t_statistics::price},
};

struct t_margin_side {
    const char* percent_name;
    const char* absolute_name;
    std::int32_t t_print_margins::*percent;
    std::int32_t t_print_margins::*absolute;
};

const t_margin_side k_sides[] = {
    {"top_percent", "top", &t_print_margins::top_percent, &t_print_margins::top},
    {"left_percent", "left", &t_print_margins::left_percent, &t_print_margins::left},
    {"bottom_percent", "bottom", &t_print_margins::bottom_percent, &t_print_margins::bottom},
    {"right_percent", "right", &t_print_margins::right_percent, &t_print_margins::right},
};

// What a side takes when the element holds neither of its values.
constexpr std::int32_t k_missing_margin_percent = 5;
constexpr std::int32_t k_missing_margin = 10;

}  // namespace

void t_print_margins::write_xml(pugi::xml_node element) const
{
    for (const t_margin_side& side : k_sides) append_int_element(element, side.percent_name, this->*side.percent);
    for (const t_margin_side& side : k_sides) append_int_element(element, side.absolute_name, this->*side.absolute);
}

void t_print_margins::read_xml(pugi::xml_node element)
{
    for (const t_margin_side& side : k_sides) {
        const pugi::xml_node percent = first_child_element(element, side.percent_name);
        const pugi::xml_node absolute = first_child_element(element, side.absolute_name);
        if (percent) {
            this->*side.percent = read_element_int(percent);
            if (absolute) this->*side.absolute = read_element_int(absolute);
        } else if (absolute) {
            // An older file held only the absolute value; it stands for the percent.
            this->*side.percent = read_element_int(absolute);
        } else {
            this->*side.percent = k_missing_margin_percent;
            this->*side.absolute = k_missing_margin;
        }
    }
}

void t_print_options::write_xml(pugi::xml_node element) const
{
    write_fields(element, *this, k_option_fields);
    print_margins.write_xml(element.append_child("print_margins"));
}

void t_print_options::read_xml(pugi::xml_node element)
{
    read_fields(element, *this, k_option_fields, t_print_options{});
    if (const pugi::xml_node margins = first_child_element(element, "print_margins")) print_margins.read_xml(margins);
}

void t_print_statistics_options::write_xml(pugi::xml_node element) const
{
    write_fields(element, *this, k_statistics_fields);
}

void t_print_statistics_options::read_xml(pugi::xml_node element)
{
    // Every missing flag is on, title too, which construction leaves off.
    t_print_statistics_options all_on = *this;
    for (const t_field<t_statistics>& field : k_statistics_fields)
        all_on.*std::get<std::uint8_t t_statistics::*>(field.member) = 1;
    read_fields(element, *this, k_statistics_fields, all_on);
}
