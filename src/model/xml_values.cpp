#include "model/xml_values.h"

#include "model/c_format.h"
#include "model/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

bool is_c_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

} // namespace

pugi::xml_node first_child_element(pugi::xml_node parent, std::string_view name)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && name == child.name()) return child;
    return {};
}

const char* element_text(pugi::xml_node element)
{
    return element.text().get();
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

double read_leading_real(const char* text)
{
    if (text == nullptr) return 0.0;
    const double value = std::strtod(text, nullptr);
    return std::isfinite(value) ? value : 0.0;
}

std::int32_t read_element_int(pugi::xml_node element)
{
    return read_leading_int(element_text(element));
}

namespace {

// Whether the element's name (zero-terminated) is exactly name.
bool is_named(const char* element_name, std::string_view name)
{
    if (name.empty() || element_name[0] != name[0]) return name.empty() && element_name[0] == '\0';
    return std::strncmp(element_name, name.data(), name.size()) == 0 && element_name[name.size()] == '\0';
}

} // namespace

t_element_fields::t_element_fields(pugi::xml_node element, std::span<const std::string_view> names)
    : names_(names.first(std::min(names.size(), k_max_fields)))
{
    const std::size_t count = names_.size();
    std::size_t next = 0;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const char* name = child.name();
        for (std::size_t tried = 0, i = next; tried < count; ++tried, i = i + 1 == count ? 0 : i + 1) {
            if (!is_named(name, names_[i])) continue;
            if (children_[i] == nullptr) children_[i] = child.internal_object();
            next = i + 1 == count ? 0 : i + 1;
            break;
        }
    }
}

pugi::xml_node t_element_fields::child(std::string_view name) const
{
    const std::size_t count = names_.size();
    for (std::size_t tried = 0, i = next_; tried < count; ++tried, i = i + 1 == count ? 0 : i + 1) {
        if (names_[i] != name) continue;
        next_ = i + 1 == count ? 0 : i + 1;
        return pugi::xml_node(children_[i]);
    }
    return {};
}

std::int32_t int_value(pugi::xml_node field, std::int32_t missing)
{
    return field ? read_element_int(field) : missing;
}

std::uint8_t byte_value(pugi::xml_node field, std::uint8_t missing)
{
    return field ? static_cast<std::uint8_t>(read_element_int(field) & 0xFF) : missing;
}

std::uint8_t byte_of_text_value(pugi::xml_node field, std::uint8_t missing)
{
    return (field && element_text(field)[0] != '\0') ? byte_value(field, missing) : missing;
}

std::uint8_t flag_value(pugi::xml_node field, std::uint8_t missing)
{
    if (!field) return missing;
    return read_element_int(field) > 0 ? 1 : 0;
}

std::uint8_t digit_value(pugi::xml_node field, std::uint8_t missing, std::uint8_t empty_text)
{
    if (!field) return missing;
    const char first = element_text(field)[0];
    return is_digit(first) ? static_cast<std::uint8_t>(first - '0') : empty_text;
}

namespace {

// A plain decimal, the form the program writes ("-12.5", "300"), read as strtod reads it in the
// "C" numeric locale but without its locale look-ups; false for any other text, which is then
// left to the C library.
bool read_plain_decimal(const char* text, double& value)
{
    const char* end = text;
    if (*end == '-') ++end;
    const char* digits = end;
    while (is_digit(*end)) ++end;
    if (end == digits) return false;
    if (*end == '.') {
        const char* fraction = ++end;
        while (is_digit(*end)) ++end;
        if (end == fraction) return false;
    }
    if (*end != '\0') return false;
    const auto [at, error] = std::from_chars(text, end, value);
    return error == std::errc() && at == end;
}

} // namespace

double real_value(pugi::xml_node field, double missing)
{
    if (!field) return missing;
    const char* text = element_text(field);
    double value = 0.0;
    if (read_plain_decimal(text, value)) return value;
    value = std::strtod(text, nullptr);
    return std::isfinite(value) ? value : missing;
}

void length_value(pugi::xml_node field, t_mixed_number& value)
{
    if (!field) {
        value.clear();
        return;
    }
    const char* text = element_text(field);
    if (double whole = 0.0; read_plain_decimal(text, whole)) {
        value = t_mixed_number::from_double(whole);
        return;
    }
    value.parse_utf8(text);
    if (!std::isfinite(value.to_double())) value.clear();
}

void text_value(pugi::xml_node field, std::wstring& value)
{
    if (field) value = utf8_to_wide(element_text(field));
}

void append_text_element(pugi::xml_node parent, const char* name, std::string_view utf8)
{
    pugi::xml_node child = parent.append_child(name);
    if (child && !utf8.empty()) child.append_child(pugi::node_pcdata).set_value(std::string(utf8).c_str());
}

void append_text_element(pugi::xml_node parent, const char* name, const std::wstring& text)
{
    append_text_element(parent, name, std::string_view(wide_to_utf8(text)));
}

void append_text_element_if_any(pugi::xml_node parent, const char* name, const std::wstring& text)
{
    if (!text.empty()) append_text_element(parent, name, text);
}

void append_int_element(pugi::xml_node parent, const char* name, std::int32_t value)
{
    append_text_element(parent, name, std::string_view(format_c("%d", value)));
}

void append_byte_element(pugi::xml_node parent, const char* name, std::uint8_t value)
{
    append_int_element(parent, name, static_cast<std::int8_t>(value));
}

std::string real_text(double value)
{
    return format_real(value);
}

void append_real_element(pugi::xml_node parent, const char* name, double value)
{
    append_text_element(parent, name, std::string_view(real_text(value)));
}

void append_length_element(pugi::xml_node parent, const char* name, const t_mixed_number& value)
{
    append_text_element(parent, name, std::string_view(value.to_utf8_text()));
}
