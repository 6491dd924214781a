#include "model/font_record.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace {

std::string raw(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

t_font_record arial_10_bold()
{
    t_font_record font;
    font.face_name = L"Arial";
    font.size = 10;
    font.bold = 1;
    return font;
}

TEST(FontRecord, constructed_as_times_new_roman_12_regular)
{
    const t_font_record font;
    EXPECT_EQ(font.face_name, L"Times New Roman");
    EXPECT_EQ(font.size, 12);
    EXPECT_EQ(font.bold, 0);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(font.assigned, 0);
}

TEST(FontRecord, assign_copies_and_marks_but_not_from_itself)
{
    t_font_record font;
    font.assign(font);
    EXPECT_EQ(font, t_font_record());
    font.assign(arial_10_bold());
    t_font_record expected = arial_10_bold();
    expected.assigned = 1;
    EXPECT_EQ(font, expected);
}

TEST(FontRecord, writes_name_size_bold_italic_and_reads_them_back)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("font");
    arial_10_bold().write_xml(element);
    EXPECT_EQ(raw(element), "<font><name>Arial</name><size>10</size><bold>1</bold><italic>0</italic></font>");
    t_font_record font;
    font.assigned = 1;
    font.read_xml(element);
    t_font_record expected = arial_10_bold();
    expected.assigned = 1; // reading leaves the flag
    EXPECT_EQ(font, expected);
}

TEST(FontRecord, reads_what_the_element_holds_and_defaults_the_rest)
{
    struct t_case {
        const char* xml; // nullptr: no element at all
        const wchar_t* face;
        std::int32_t size;
        int bold;
        int italic;
    };
    const t_case cases[] = {
        {"<font><name>Arial</name></font>", L"Arial", 10, 0, 0},
        {"<font><name/><size>14</size></font>", L"", 14, 0, 0},
        {"<font><bold>2</bold><italic>-1</italic></font>", L"Courier", 10, 1, 0},
        {"<font><size>0</size><italic>1</italic></font>", L"Courier", 10, 0, 1},
        {"<font><size>-3</size></font>", L"Courier", 10, 0, 0},
        {"<font><size>1000</size></font>", L"Courier", 1000, 0, 0},
        {"<font><size>1001</size></font>", L"Courier", 10, 0, 0},
        {"<font><size>2147483647</size></font>", L"Courier", 10, 0, 0},
        {nullptr, L"Courier", 10, 0, 0},
    };
    for (const t_case& c : cases) {
        pugi::xml_document document;
        if (c.xml) {
            ASSERT_TRUE(document.load_string(c.xml));
        }
        t_font_record font;
        font.face_name = L"Courier";
        font.size = 20;
        font.bold = 1;
        font.italic = 1;
        font.read_xml(document.child("font"));
        const char* shown = c.xml ? c.xml : "(none)";
        EXPECT_EQ(font.face_name, c.face) << shown;
        EXPECT_EQ(font.size, c.size) << shown;
        EXPECT_EQ(font.bold, c.bold) << shown;
        EXPECT_EQ(font.italic, c.italic) << shown;
    }
}

} // namespace
