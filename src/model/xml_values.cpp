#include "model/xml_values.h"

#include "model/c_format.h"
#include "model/utf8.h"

#include <cmath>
#include <cstdlib>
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

std::int32_t read_int(pugi::xml_node parent, std::string_view name, std::int32_t missing)
{
    const pugi::xml_node child = first_child_element(parent, name);
    return child ? read_element_int(child) : missing;
}

std::uint8_t read_byte(pugi::xml_node parent, std::string_view name, std::uint8_t missing)
{
    const pugi::xml_node child = first_child_element(parent, name);
    return child ? static_cast<std::uint8_t>(read_element_int(child) & 0xFF) : missing;
}

std::uint8_t read_byte_of_text(pugi::xml_node parent, std::string_view name, std::uint8_t missing)
{
    const pugi::xml_node child = first_child_element(parent, name);
    return (child && element_text(child)[0] != '\0') ? read_byte(parent, name, missing) : missing;
}

std::uint8_t read_flag(pugi::xml_node parent, std::string_view name, std::uint8_t missing)
{
    const pugi::xml_node child = first_child_element(parent, name);
    if (!child) return missing;
    return read_element_int(child) > 0 ? 1 : 0;
}

std::uint8_t read_digit(pugi::xml_node parent, std::string_view name, std::uint8_t missing,
                        std::uint8_t empty_text)
{
    const pugi::xml_node child = first_child_element(parent, name);
    if (!child) return missing;
    const char first = element_text(child)[0];
    return is_digit(first) ? static_cast<std::uint8_t>(first - '0') : empty_text;
}

double read_real(pugi::xml_node parent, std::string_view name, double missing)
{
    const pugi::xml_node child = first_child_element(parent, name);
    if (!child) return missing;
    const double value = std::strtod(element_text(child), nullptr);
    return std::isfinite(value) ? value : missing;
}

void read_length(pugi::xml_node parent, std::string_view name, t_mixed_number& value)
{
    const pugi::xml_node child = first_child_element(parent, name);
    if (!child) {
        value.clear();
        return;
    }
    value.parse_utf8(element_text(child));
    if (!std::isfinite(value.to_double())) value.clear();
}

void read_text(pugi::xml_node parent, std::string_view name, std::wstring& value)
{
    const pugi::xml_node child = first_child_element(parent, name);
    if (child) value = utf8_to_wide(element_text(child));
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
