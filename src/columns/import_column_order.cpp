#include "columns/import_column_order.h"

#include "columns/column_entry.h"
#include "columns/import_template.h"
#include "columns/parts_stock_columns.h"

#include <string>

namespace {

template <class T>
struct t_keyword_field {
    const char* keyword;
    t_column_entry T::*entry;
};

using t_parts = t_column_layout_parts;
using t_stock = t_column_layout_stock;

const t_keyword_field<t_parts> k_parts_fields[] = {
    {"LENGTH", &t_parts::length},
    {"WIDTH", &t_parts::width},
    {"QUANTITY", &t_parts::quantity},
    {"MATERIAL", &t_parts::material},
    {"LABEL", &t_parts::label},
    {"CUSTOMER", &t_parts::customer},
    {"GRAIN", &t_parts::grain},
    {"COLOR", &t_parts::color},
    {"EDGE_BAND_TOP", &t_parts::edge_band_top},
    {"EDGE_BAND_LEFT", &t_parts::edge_band_left},
    {"EDGE_BAND_BOTTOM", &t_parts::edge_band_bottom},
    {"EDGE_BAND_RIGHT", &t_parts::edge_band_right},
    {"GRINDING_TOP", &t_parts::grinding_top},
    {"GRINDING_LEFT", &t_parts::grinding_left},
    {"GRINDING_BOTTOM", &t_parts::grinding_bottom},
    {"GRINDING_RIGHT", &t_parts::grinding_right},
};

const t_keyword_field<t_stock> k_stock_fields[] = {
    {"LENGTH", &t_stock::length},       {"WIDTH", &t_stock::width},
    {"QUANTITY", &t_stock::quantity},   {"MATERIAL", &t_stock::material},
    {"LABEL", &t_stock::label},         {"PRIORITY", &t_stock::priority},
    {"TRIM_TOP", &t_stock::trim_top},   {"TRIM_LEFT", &t_stock::trim_left},
    {"TRIM_BOTTOM", &t_stock::trim_bottom}, {"TRIM_RIGHT", &t_stock::trim_right},
    {"PRICE", &t_stock::price},         {"GRAIN", &t_stock::grain},
};

template <class T, std::size_t N>
void map_keywords(const std::vector<std::string>& keywords, const t_keyword_field<T> (&fields)[N], T& layout)
{
    layout.hide_all();
    for (std::size_t slot = 0; slot < keywords.size(); ++slot) {
        if (keywords[slot].empty()) continue;
        for (const t_keyword_field<T>& field : fields)
            if (keywords[slot] == field.keyword) (layout.*field.entry).position = static_cast<std::int32_t>(slot);
    }
}

std::string slot_name(std::size_t slot)
{
    std::string name = std::to_string(slot);
    name.insert(name.begin(), 'c');
    return name;
}

}  // namespace

void t_import_column_order::set_keyword(std::uint32_t slot, std::string_view keyword)
{
    if (slot >= count()) return;
    keywords[slot].clear();
    if (keyword.empty()) return;
    for (std::string& other : keywords)
        if (other == keyword) other.clear();
    keywords[slot] = keyword;
}

void t_import_column_order::assign(const t_import_column_order& other)
{
    if (&other == this) return;
    keywords.assign(other.keywords.size(), std::string());
    for (std::uint32_t slot = 0; slot < count(); ++slot) set_keyword(slot, other.keywords[slot]);
}

void t_import_column_order::fill_from_template(const t_import_template* import_template)
{
    clear();
    if (import_template == nullptr) return;
    keywords.assign(import_template->count(), std::string());
    for (std::uint32_t slot = 0; slot < count(); ++slot) set_keyword(slot, import_template->keywords[slot]);
}

void t_import_column_order::write_xml(pugi::xml_node element) const
{
    append_int_element(element, "count", static_cast<std::int32_t>(count()));
    for (std::size_t slot = 0; slot < keywords.size(); ++slot) {
        pugi::xml_node child = element.append_child(slot_name(slot).c_str());
        if (child && !keywords[slot].empty())
            child.append_child(pugi::node_pcdata).set_value(keywords[slot].c_str());
    }
}

void t_import_column_order::read_xml(pugi::xml_node element)
{
    clear();
    const pugi::xml_node count_element = first_child_element(element, "count");
    if (!count_element) return;
    // A count beyond the slots present in the file would only allocate empty slots.
    const std::size_t slots = bounded_count(read_element_int(count_element), count_indexed_children(element, "c"));
    keywords.assign(slots, std::string());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const pugi::xml_node child = first_child_element(element, slot_name(slot));
        if (child) keywords[slot] = child.child_value();
    }
}

void t_import_column_order::to_parts_layout(t_column_layout_parts& layout) const
{
    map_keywords(keywords, k_parts_fields, layout);
}

void t_import_column_order::to_stock_layout(t_column_layout_stock& layout) const
{
    map_keywords(keywords, k_stock_fields, layout);
}
