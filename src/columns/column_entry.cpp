#include "columns/column_entry.h"

#include <charconv>
#include <limits>

namespace {

bool is_c_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int32_t t_column_entry::shown_width() const
{
    if (!visible) return 0;
    return width > 0 ? width : k_default_column_width;
}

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
}

int compare_int_ascending(const t_column_entry& a, const t_column_entry& b)
{
    if (a.position < b.position) return -1;
    if (a.position > b.position) return 1;
    return 0;
}

pugi::xml_node first_child_element(pugi::xml_node parent, std::string_view name)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && name == child.name()) return child;
    return {};
}

std::int32_t read_leading_int(const char* text)
{
    if (text == nullptr) return 0;
    while (is_c_space(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    // Accumulate in 64 bits and stop once past the int32 range, so any run of digits is safe.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; is_digit(*text); ++text) {
        value = value * 10 + (*text - '0');
        if (value > limit) value = limit;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int32_t read_element_int(pugi::xml_node element) { return read_leading_int(element.child_value()); }

void append_int_element(pugi::xml_node parent, const char* name, std::int32_t value)
{
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits - 1, value);
    *result.ptr = '\0';
    pugi::xml_node child = parent.append_child(name);
    if (child) child.append_child(pugi::node_pcdata).set_value(digits);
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
