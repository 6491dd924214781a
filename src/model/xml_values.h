#pragma once

// The values of every XML file: each stored value is the text of an element of its own, looked up
// by its exact name among the children of a record element, the first of that name counting. The
// readers never fail: a missing element gives the caller's value for it, junk reads as the C
// library reads it (a leading integer, a leading real), and a number that is not finite reads as
// missing. Numbers are written and read under the numeric locale in force; the file code switches
// it to "C" around every read and write.

#include "model/mixed_number.h"

#include <pugixml.hpp>

#include <cstdint>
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

// An integer child; missing when there is no such child.
std::int32_t read_int(pugi::xml_node parent, std::string_view name, std::int32_t missing);

// A byte field: the integer kept to its low byte, so "-1" is 255 and "256" is 0.
std::uint8_t read_byte(pugi::xml_node parent, std::string_view name, std::uint8_t missing);

// A byte field whose empty text counts as missing.
std::uint8_t read_byte_of_text(pugi::xml_node parent, std::string_view name, std::uint8_t missing);

// A flag: 1 when the text reads as an integer above 0, else 0.
std::uint8_t read_flag(pugi::xml_node parent, std::string_view name, std::uint8_t missing);

// The value of the first character of the text taken as a digit; a text that is empty or does not
// start with a digit gives empty_text.
std::uint8_t read_digit(pugi::xml_node parent, std::string_view name, std::uint8_t missing,
                        std::uint8_t empty_text);

// A real number read as a leading decimal; missing also when the number is not finite ("nan",
// "inf", 1e999).
double read_real(pugi::xml_node parent, std::string_view name, double missing);

// A length in the text form of t_mixed_number. A missing child gives zero; an empty text leaves the
// value as it is; junk leaves what the parser read; a value that is not finite gives zero.
void read_length(pugi::xml_node parent, std::string_view name, t_mixed_number& value);

// A UTF-8 text; a child without text gives "", a missing child leaves the text as it is.
void read_text(pugi::xml_node parent, std::string_view name, std::wstring& value);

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
