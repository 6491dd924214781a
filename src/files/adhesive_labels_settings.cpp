#include "files/adhesive_labels_settings.h"

#include "files/settings_fields.h"

#include <cmath>

namespace {

using t_labels = t_adhesive_labels_settings;

// After the font, in the order written: the margins the printout uses, then the rest. The three
// label counts are never stored.
const t_field<t_labels> k_percent_margins[] = {
    {"paper_top_margin_percent", &t_labels::paper_top_margin_percent},
    {"paper_left_margin_percent", &t_labels::paper_left_margin_percent},
    {"paper_bottom_margin_percent", &t_labels::paper_bottom_margin_percent},
    {"paper_right_margin_percent", &t_labels::paper_right_margin_percent},
    {"label_margin_percent", &t_labels::label_margin_percent},
};

const t_field<t_labels> k_fields[] = {
    {"paper_top_margin", &t_labels::paper_top_margin},
    {"paper_left_margin", &t_labels::paper_left_margin},
    {"paper_bottom_margin", &t_labels::paper_bottom_margin},
    {"paper_right_margin", &t_labels::paper_right_margin},
    {"label_margin", &t_labels::label_margin},
    {"num_rows", &t_labels::num_rows},
    {"num_cols", &t_labels::num_cols},
    {"show_company", &t_labels::show_company},
    {"show_customer", &t_labels::show_customer},
    {"show_label", &t_labels::show_label},
    {"show_size", &t_labels::show_size},
    {"show_edge_band", &t_labels::show_edge_band},
    {"show_material", &t_labels::show_material},
    {"show_date", &t_labels::show_date},
    {"show_custom_text1", &t_labels::show_custom_text1},
    {"custom_text1", &t_labels::custom_text1},
    {"print_all_parts", &t_labels::print_all_parts},
};

// What a missing element gives: the construction values, but 0 for the absolute margins.
t_labels missing_values()
{
    t_labels missing;
    for (const t_field<t_labels>& field : k_fields)
        if (const auto* margin = std::get_if<double t_labels::*>(&field.member)) missing.**margin = 0.0;
    return missing;
}

// A missing percent margin is 0; one that is not a finite number reads as no margin at all.
constexpr double k_not_a_margin = -1.0;

void read_percent_margins(pugi::xml_node element, t_labels& labels)
{
    for (const t_field<t_labels>& field : k_percent_margins) {
        double& margin = labels.*std::get<double t_labels::*>(field.member);
        margin = first_child_element(element, field.name) ? read_real(element, field.name, k_not_a_margin) : 0.0;
    }
}

std::int32_t label_count_or(std::int32_t count, std::int32_t replacement)
{
    return count >= 1 && count <= k_max_label_rows_or_columns ? count : replacement;
}

bool is_margin(double percent) { return std::isfinite(percent) && percent >= 0.0; }

// Two opposite margins of which one is no margin, or that leave nothing between them, both take
// the default; the printout divides what lies between them by the rows and columns.
void bound_margin_pair(double& first, double& second)
{
    if (!is_margin(first) || !is_margin(second) || first + second >= 100.0)
        first = second = k_default_label_margin_percent;
}

}  // namespace

void t_adhesive_labels_settings::write_xml(pugi::xml_node element) const
{
    font.write_xml(element.append_child("font"));
    write_fields(element, *this, k_percent_margins);
    write_fields(element, *this, k_fields);
}

void t_adhesive_labels_settings::read_xml(pugi::xml_node element)
{
    if (const pugi::xml_node stored_font = first_child_element(element, "font")) font.read_xml(stored_font);
    read_percent_margins(element, *this);
    read_fields(element, *this, k_fields, missing_values());
    num_rows = label_count_or(num_rows, k_default_label_rows);
    num_cols = label_count_or(num_cols, k_default_label_columns);
    bound_margin_pair(paper_top_margin_percent, paper_bottom_margin_percent);
    bound_margin_pair(paper_left_margin_percent, paper_right_margin_percent);
    // The inner margin lies on both sides of a label.
    double inner = label_margin_percent;
    bound_margin_pair(label_margin_percent, inner);
}
