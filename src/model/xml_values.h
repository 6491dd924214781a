#pragma once

// The values of every XML file: each stored value is the text of an element of its own, looked up
// by its exact name among the children of a record element, the first of that name counting. The
// readers never fail: a missing element gives the caller's value for it, junk reads as the C
// library reads it (a leading integer, a leading real), and a number that is not finite reads as
// missing. Numbers are written and read under the numeric locale in force; the file code switches
// it to "C" around every read and write, and a plain decimal ("-12.5") reads as it reads there.

#include "model/mixed_number.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Reading.

// The first child element of exactly that name; an empty node when there is none.
pugi::xml_node first_child_element(pugi::xml_node parent, std::string_view name);

// Calls visit on every child element of exactly that name, in document order.
template <typename t_visit>
void for_each_child_element(pugi::xml_node parent, std::string_view name, t_visit visit)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && name == child.name()) visit(child);
}

// The text of an element: its first character data (plain or CDATA); "" when it has none. The
// parser drops character data made only of white space, so such a text reads as "".
const char* element_text(pugi::xml_node element);

// A leading decimal integer as the C library reads one (white space, sign, digits), clamped to the
// int32 range; 0 when there is none.
std::int32_t read_leading_int(const char* text);

// A leading decimal number as the C library reads one, in the numeric locale in force; 0 when there
// is none or it is not finite ("inf", "nan", 1e999).
double read_leading_real(const char* text);

// The text of an element read as a leading decimal integer.
std::int32_t read_element_int(pugi::xml_node element);

// The fields of one record element, gathered in one pass over its children: each name of the list
// gets the first child element of that name, as first_child_element finds it. Looking the fields up
// one by one walks the children again for each, which made reading a large file mostly a matter of
// comparing names. Matching goes on from the name after the last one matched, so a record whose
// fields come in the list's order (the program writes them in that order) costs one comparison
// a field; any other order, duplicates and unknown elements read the same, only slower.
class t_element_fields {
public:
    static constexpr std::size_t k_max_fields = 32;

    // names: the fields a reader takes, at most k_max_fields, kept by the caller (a static array).
    t_element_fields(pugi::xml_node element, std::span<const std::string_view> names);

    // The field of that name, one of the list; an empty node when the element has none.
    pugi::xml_node child(std::string_view name) const;

private:
    std::span<const std::string_view> names_;
    // The toolkit's node handles are built by calls into its library, one each: raw pointers are set
    // to null at once.
    std::array<pugi::xml_node_struct*, k_max_fields> children_{};
    mutable std::size_t next_ = 0;  // where the next look-up starts
};

// The field of that name: of a record element, or of the fields gathered from one.
inline pugi::xml_node field_element(pugi::xml_node parent, std::string_view name)
{
    return first_child_element(parent, name);
}
inline pugi::xml_node field_element(const t_element_fields& fields, std::string_view name)
{
    return fields.child(name);
}

// The values of the fields, each read from its element (an empty node for a missing field). The
// readers below take the record element or its t_element_fields and the field's name.
std::int32_t int_value(pugi::xml_node field, std::int32_t missing);
std::uint8_t byte_value(pugi::xml_node field, std::uint8_t missing);
std::uint8_t byte_of_text_value(pugi::xml_node field, std::uint8_t missing);
std::uint8_t flag_value(pugi::xml_node field, std::uint8_t missing);
std::uint8_t digit_value(pugi::xml_node field, std::uint8_t missing, std::uint8_t empty_text);
double real_value(pugi::xml_node field, double missing);
void length_value(pugi::xml_node field, t_mixed_number& value);
void text_value(pugi::xml_node field, std::wstring& value);

// An integer child; missing when there is no such child.
template <typename t_parent>
std::int32_t read_int(const t_parent& parent, std::string_view name, std::int32_t missing)
{
    return int_value(field_element(parent, name), missing);
}

// A byte field: the integer kept to its low byte, so "-1" is 255 and "256" is 0.
template <typename t_parent>
std::uint8_t read_byte(const t_parent& parent, std::string_view name, std::uint8_t missing)
{
    return byte_value(field_element(parent, name), missing);
}

// A byte field whose empty text counts as missing.
template <typename t_parent>
std::uint8_t read_byte_of_text(const t_parent& parent, std::string_view name, std::uint8_t missing)
{
    return byte_of_text_value(field_element(parent, name), missing);
}

// A flag: 1 when the text reads as an integer above 0, else 0.
template <typename t_parent>
std::uint8_t read_flag(const t_parent& parent, std::string_view name, std::uint8_t missing)
{
    return flag_value(field_element(parent, name), missing);
}

// The value of the first character of the text taken as a digit; a text that is empty or does not
// start with a digit gives empty_text.
template <typename t_parent>
std::uint8_t read_digit(const t_parent& parent, std::string_view name, std::uint8_t missing, std::uint8_t empty_text)
{
    return digit_value(field_element(parent, name), missing, empty_text);
}

// A real number read as a leading decimal; missing also when the number is not finite ("nan",
// "inf", 1e999).
template <typename t_parent>
double read_real(const t_parent& parent, std::string_view name, double missing)
{
    return real_value(field_element(parent, name), missing);
}

// A length in the text form of t_mixed_number. A missing child gives zero; an empty text leaves the
// value as it is; junk leaves what the parser read; a value that is not finite gives zero.
template <typename t_parent>
void read_length(const t_parent& parent, std::string_view name, t_mixed_number& value)
{
    length_value(field_element(parent, name), value);
}

// A UTF-8 text; a child without text gives "", a missing child leaves the text as it is.
template <typename t_parent>
void read_text(const t_parent& parent, std::string_view name, std::wstring& value)
{
    text_value(field_element(parent, name), value);
}

// Writing. Each appends one child element to parent.

// An empty text gives an empty-element tag.
void append_text_element(pugi::xml_node parent, const char* name, std::string_view utf8);
void append_text_element(pugi::xml_node parent, const char* name, const std::wstring& text);

// Nothing for an empty text: the optional texts of the rows (label, material, customer).
void append_text_element_if_any(pugi::xml_node parent, const char* name, const std::wstring& text);

// The decimal text of value ("%d").
void append_int_element(pugi::xml_node parent, const char* name, std::int32_t value);

// A byte field as its signed value: 0 to 127 as they are, 128 to 255 as -128 to -1.
void append_byte_element(pugi::xml_node parent, const char* name, std::uint8_t value);

// The text of a real number in files: its short form ("%lg"), or the shortest text that reads back
// exactly where the short form would lose digits (format_real).
std::string real_text(double value);

// A real number as real_text gives it.
void append_real_element(pugi::xml_node parent, const char* name, double value);

// A length in the text form of t_mixed_number.
void append_length_element(pugi::xml_node parent, const char* name, const t_mixed_number& value);
