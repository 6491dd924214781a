#include "model/xml_values.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <limits>
#include <sstream>
#include <string>

namespace {

std::string raw(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

TEST(XmlValues, leading_integers_are_clamped_to_int32)
{
    struct t_case {
        const char* text;
        std::int32_t value;
    };
    const t_case cases[] = {
        {"42", 42},
        {"  -7x", -7},
        {"+3", 3},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"99999999999999999999999", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999999999999999", std::numeric_limits<std::int32_t>::min()},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const t_case& c : cases) EXPECT_EQ(read_leading_int(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(read_leading_int(nullptr), 0);
}

// One record element per case, its child v holding the text (none: no child at all), read by every
// reader with missing values that no text can give.
TEST(XmlValues, each_reader_on_the_same_texts)
{
    struct t_case {
        const char* child; // the v element as written in the file; nullptr for none
        std::int32_t as_int;
        int as_byte;
        int as_flag;
        double as_real;
        int as_digit;
    };
    constexpr std::int32_t int_missing = -777;
    constexpr int byte_missing = 77, flag_missing = 7, digit_missing = 70, digit_empty = 71;
    constexpr double real_missing = -0.25;
    const t_case cases[] = {
        {nullptr, int_missing, byte_missing, flag_missing, real_missing, digit_missing},
        {"<v/>", 0, 0, 0, 0.0, digit_empty},
        {"<v>\t</v>", 0, 0, 0, 0.0, digit_empty}, // white space only is no text
        {"<v>42</v>", 42, 42, 1, 42.0, 4},
        {"<v>-1</v>", -1, 255, 0, -1.0, digit_empty},
        {"<v>256</v>", 256, 0, 1, 256.0, 2},
        {"<v> 7x</v>", 7, 7, 1, 7.0, digit_empty},
        {"<v>2.75</v>", 2, 2, 1, 2.75, 2},
        {"<v>nan</v>", 0, 0, 0, real_missing, digit_empty},
        {"<v>-inf</v>", 0, 0, 0, real_missing, digit_empty},
        {"<v>1e999</v>", 1, 1, 1, real_missing, 1},
        {"<v><![CDATA[12]]></v>", 12, 12, 1, 12.0, 1},
        {"<v>5</v><v>6</v>", 5, 5, 1, 5.0, 5}, // the first occurrence counts
        {"<V>5</V>", int_missing, byte_missing, flag_missing, real_missing, digit_missing},
    };
    for (const t_case& c : cases) {
        pugi::xml_document document;
        const std::string xml = std::string("<r>") + (c.child ? c.child : "<other>3</other>") + "</r>";
        ASSERT_TRUE(document.load_string(xml.c_str())) << xml;
        const pugi::xml_node r = document.child("r");
        EXPECT_EQ(read_int(r, "v", int_missing), c.as_int) << xml;
        EXPECT_EQ(read_byte(r, "v", byte_missing), c.as_byte) << xml;
        EXPECT_EQ(read_flag(r, "v", flag_missing), c.as_flag) << xml;
        EXPECT_DOUBLE_EQ(read_real(r, "v", real_missing), c.as_real) << xml;
        EXPECT_EQ(read_digit(r, "v", digit_missing, digit_empty), c.as_digit) << xml;
    }
}

TEST(XmlValues, lengths_and_texts)
{
    struct t_case {
        const char* child;
        t_mixed_number length_after; // from a start of 9 1/4
        const wchar_t* text_after;   // from a start of "old"
    };
    const t_case cases[] = {
        {nullptr, {}, L"old"},                 // missing: zero length, text kept
        {"<v/>", {1, 4, 9.0}, L""},            // empty: length kept, text emptied
        {"<v>2 1/2</v>", {1, 2, 2.0}, L"2 1/2"},
        {"<v>0.5</v>", {0, 1, 0.5}, L"0.5"},
        {"<v>1e999</v>", {}, L"1e999"},        // not finite: zero, as if missing
        {"<v>&lt;&amp;&quot;</v>", {}, L"<&\""}, // junk: the parser's zero
        {"<v>\xC3\xA4\xE2\x82\xAC</v>", {}, L"\u00E4\u20AC"},
    };
    for (const t_case& c : cases) {
        pugi::xml_document document;
        const std::string xml = std::string("<r>") + (c.child ? c.child : "") + "</r>";
        ASSERT_TRUE(document.load_string(xml.c_str())) << xml;
        const pugi::xml_node r = document.child("r");
        t_mixed_number length{1, 4, 9.0};
        read_length(r, "v", length);
        std::wstring text = L"old";
        read_text(r, "v", text);
        EXPECT_EQ(length.whole, c.length_after.whole) << xml;
        EXPECT_EQ(length.numerator, c.length_after.numerator) << xml;
        EXPECT_EQ(length.denominator, c.length_after.denominator) << xml;
        EXPECT_EQ(text, c.text_after) << xml;
    }
}

TEST(XmlValues, writers_give_the_file_forms)
{
    pugi::xml_document document;
    pugi::xml_node r = document.append_child("r");
    append_int_element(r, "i", -42);
    append_byte_element(r, "grain", 255);
    append_byte_element(r, "b", 128);
    append_byte_element(r, "c", 127);
    append_real_element(r, "price", 1234567.8);
    append_real_element(r, "p", 12.75);
    append_length_element(r, "width", t_mixed_number{1, 2, 2.0});
    append_length_element(r, "length", t_mixed_number::from_double(0.5));
    append_text_element(r, "label", std::wstring(L"<&\"\u00E4"));
    append_text_element(r, "empty", std::wstring());
    EXPECT_EQ(raw(r), "<r><i>-42</i><grain>-1</grain><b>-128</b><c>127</c><price>1234567.8</price>"
                      "<p>12.75</p><width>2 1/2</width><length>0.5</length>"
                      "<label>&lt;&amp;\"\xC3\xA4</label><empty/></r>");
    // What the writers give, the readers take back.
    EXPECT_EQ(read_byte(r, "grain", 0), 255);
    std::wstring label;
    read_text(r, "label", label);
    EXPECT_EQ(label, L"<&\"\u00E4");
}

} // namespace
