#include "files/program_settings.h"

#include "files/settings_fields.h"
#include "texts/text_table.h"

#include <cstring>
#include <string_view>

t_program_settings g_program_settings;

namespace {

using t_company = t_company_data;
using t_fields = t_program_settings_fields;

const t_field<t_company> k_company_fields[] = {
    {"name", &t_company::name},
    {"address_line1", &t_company::address_line1},
    {"address_line2", &t_company::address_line2},
    {"city", &t_company::city},
    {"zip", &t_company::zip},
    {"email", &t_company::email},
    {"phone", &t_company::phone},
};

// The values after the fonts, in the order written; cell_margin and design_margin are written but
// never read.
const t_field<t_fields> k_view_fields[] = {
    {"mirror", &t_fields::mirror},
    {"manual_arrange_mode_2d", &t_fields::manual_arrange_mode_2d},
    {"manual_arrange_mode_any", &t_fields::manual_arrange_mode_any},
};
const t_field<t_fields> k_number_fields[] = {
    {"num_digits", &t_fields::num_digits},
    {"num_digits_percent", &t_fields::num_digits_percent},
    {"num_digits_price", &t_fields::num_digits_price},
};
const t_field<t_fields> k_image_fields[] = {
    {"image_size_to_file", &t_fields::image_size_to_file},
    {"save_image_filter_index", &t_fields::save_image_filter_index},
    {"save_all_images", &t_fields::save_all_images},
};
const t_field<t_fields> k_margin_fields[] = {
    {"cell_margin", &t_fields::cell_margin},
    {"design_margin", &t_fields::design_margin},
};
const t_field<t_fields> k_color_fields[] = {
    {"color_size", &t_fields::color_size},
    {"color_label", &t_fields::color_label},
    {"color_customer", &t_fields::color_customer},
    {"color_custom_text", &t_fields::color_custom_text},
    {"color_piece_index", &t_fields::color_piece_index},
    {"color_cut_index", &t_fields::color_cut_index},
};

// A sub-record element and the member it is read into and written from.
template <typename t_record>
struct t_part {
    const char* name;
    t_record t_fields::*member;
};

constexpr t_part<t_show_info_1d> k_show_info_1d{"show_info_1d", &t_fields::show_info_1d};
constexpr t_part<t_show_info_2d> k_show_info_2d{"show_info_2d", &t_fields::show_info_2d};
constexpr t_part<t_show_info_any> k_show_info_any{"show_info_any", &t_fields::show_info_any};
constexpr t_part<t_font_record> k_font{"font", &t_fields::font};
constexpr t_part<t_font_record> k_font_print{"font_print", &t_fields::font_print};
constexpr t_part<t_company_data> k_company{"my_company", &t_fields::my_company};
constexpr t_part<t_print_statistics_options> k_statistics_1d{"print_statistics_options_1d",
                                                             &t_fields::print_statistics_options_1d};
constexpr t_part<t_print_statistics_options> k_statistics_2d{"print_statistics_options_2d",
                                                             &t_fields::print_statistics_options_2d};
constexpr t_part<t_print_statistics_options> k_statistics_any{"print_statistics_options_any",
                                                              &t_fields::print_statistics_options_any};
constexpr t_part<t_print_statistics_options> k_statistics_extra{"print_statistics_options_extra",
                                                                &t_fields::print_statistics_options_extra};
constexpr t_part<t_print_options> k_print_options{"print_options", &t_fields::print_options};
constexpr t_part<t_dxf_export_options_1d> k_dxf_1d{"dxf_export_options_1d", &t_fields::dxf_export_options_1d};
constexpr t_part<t_dxf_export_options_2d> k_dxf_2d{"dxf_export_options_2d", &t_fields::dxf_export_options_2d};
constexpr t_part<t_dxf_export_options_any> k_dxf_any{"dxf_export_options_any", &t_fields::dxf_export_options_any};
constexpr t_part<t_adhesive_labels_settings> k_demand_labels{"demand_labels", &t_fields::demand_labels};
constexpr t_part<t_adhesive_labels_settings> k_inventory_labels{"inventory_labels", &t_fields::inventory_labels};
constexpr t_part<t_export_cuts_settings> k_export_cuts{"export_cuts_settings", &t_fields::export_cuts_settings};

// Every element of interface_settings in the order written; a reader takes them in the same order,
// though the order does not matter to it.
template <typename t_visitor>
void visit_stored(t_visitor& visit)
{
    visit.part(k_show_info_1d);
    visit.part(k_show_info_2d);
    visit.part(k_show_info_any);
    visit.part(k_font);
    visit.part(k_font_print);
    visit.fields(k_view_fields);
    visit.fields(k_number_fields);
    visit.fields(k_image_fields);
    visit.written_only(k_margin_fields);
    visit.language();
    visit.part(k_company);
    visit.part(k_statistics_1d);
    visit.part(k_statistics_2d);
    visit.part(k_statistics_any);
    visit.part(k_statistics_extra);
    visit.part(k_print_options);
    visit.part(k_dxf_1d);
    visit.part(k_dxf_2d);
    visit.part(k_dxf_any);
    visit.fields(k_color_fields);
    visit.labels();
    visit.part(k_export_cuts);
}

struct t_writer {
    pugi::xml_node element;
    const t_program_settings& program;
    const t_fields& settings = program;

    template <typename t_record>
    void part(const t_part<t_record>& part, pugi::xml_node parent = {})
    {
        (settings.*part.member).write_xml((parent ? parent : element).append_child(part.name));
    }
    void fields(t_fields_of<t_fields> fields) { write_fields(element, settings, fields); }
    void written_only(t_fields_of<t_fields> fields) { write_fields(element, settings, fields); }
    void language() { append_text_element(element, "language", std::string_view(program.language)); }
    void labels()
    {
        pugi::xml_node labels = element.append_child("adhesive_labels");
        part(k_demand_labels, labels);
        part(k_inventory_labels, labels);
    }
};

struct t_reader {
    pugi::xml_node element;
    t_program_settings& program;
    t_fields missing;
    t_fields& settings = program;

    // An absent element leaves the sub-record as it was.
    template <typename t_record>
    void part(const t_part<t_record>& part, pugi::xml_node parent = {}) const
    {
        if (const pugi::xml_node stored = first_child_element(parent ? parent : element, part.name))
            (settings.*part.member).read_xml(stored);
    }
    void fields(t_fields_of<t_fields> fields) const { read_fields(element, settings, fields, missing); }
    void written_only(t_fields_of<t_fields>) const {}
    void language() const
    {
        const pugi::xml_node stored = first_child_element(element, "language");
        program.set_language(stored ? element_text(stored) : k_default_language);
    }
    void labels() const
    {
        if (const pugi::xml_node labels = first_child_element(element, "adhesive_labels")) {
            part(k_demand_labels, labels);
            part(k_inventory_labels, labels);
        }
    }
};

// The values read with a value of their own when missing; the numbers keep theirs.
t_fields missing_values(const t_fields& settings)
{
    t_fields missing;
    missing.num_digits = settings.num_digits;
    missing.num_digits_percent = settings.num_digits_percent;
    missing.num_digits_price = settings.num_digits_price;
    missing.mirror = 1;  // a file without the element flips the drawing
    return missing;
}

// A value no image export could honour takes its default.
void bound_image_values(t_fields& settings)
{
    if (settings.image_size_to_file < k_min_image_size_to_file || settings.image_size_to_file > k_max_image_size_to_file)
        settings.image_size_to_file = k_default_image_size_to_file;
    if (settings.save_image_filter_index < 0 || settings.save_image_filter_index >= k_image_filter_count)
        settings.save_image_filter_index = 0;
}

}  // namespace

void t_company_data::write_xml(pugi::xml_node element) const { write_fields(element, *this, k_company_fields); }

void t_company_data::read_xml(pugi::xml_node element) { read_fields(element, *this, k_company_fields, t_company_data{}); }

t_program_settings::t_program_settings() { set_language(k_default_language); }

bool t_program_settings::operator==(const t_program_settings& other) const
{
    return std::strcmp(language, other.language) == 0 &&
           static_cast<const t_program_settings_fields&>(*this) == static_cast<const t_program_settings_fields&>(other);
}

void t_program_settings::set_language(const char* name) { set_text(language, name); }

void t_program_settings::set_defaults()
{
    t_adhesive_labels_settings demand = std::move(demand_labels);
    t_adhesive_labels_settings inventory = std::move(inventory_labels);
    *this = t_program_settings{};
    demand_labels = std::move(demand);
    inventory_labels = std::move(inventory);
}

void t_program_settings::write_xml(pugi::xml_node element) const
{
    t_writer writer{element, *this};
    visit_stored(writer);
}

void t_program_settings::read_xml(pugi::xml_node element)
{
    t_reader reader{element, *this, missing_values(*this)};
    visit_stored(reader);
    bound_image_values(*this);
}
