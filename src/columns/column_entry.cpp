#include "columns/column_entry.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void t_column_entry::write_xml(pugi::xml_node element) const
{
    append_int_element(element, "i", position);
    append_int_element(element, "v", visible ? 1 : 0);
    append_int_element(element, "w", width);
}

void t_column_entry::read_xml(pugi::xml_node element)
{
    if (is_placed()) {
        const pugi::xml_node v = first_child_element(element, "v");
        if (v) visible = read_element_int(v) == 1;
    }
    const pugi::xml_node w = first_child_element(element, "w");
    width = w ? read_element_int(w) : -1;
    if (width > k_max_width) width = 0;
}

int compare_int_ascending(const t_column_entry& a, const t_column_entry& b)
{
    if (a.position < b.position) return -1;
    if (a.position > b.position) return 1;
    return 0;
}

std::size_t bounded_count(std::int32_t count, std::size_t present)
{
    if (count <= 0) return 0;
    return static_cast<std::size_t>(count) < present ? static_cast<std::size_t>(count) : present;
}

std::size_t count_indexed_children(pugi::xml_node parent, std::string_view prefix)
{
    std::size_t found = 0;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view index = name.substr(prefix.size());
        bool digits_only = true;
        for (char c : index) digits_only = digits_only && is_digit(c);
        if (digits_only) ++found;
    }
    return found;
}
