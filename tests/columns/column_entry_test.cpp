#include "columns/column_entry.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <limits>
#include <sstream>
#include <string>

namespace {

pugi::xml_node parse(pugi::xml_document& doc, const char* xml)
{
    EXPECT_TRUE(doc.load_string(xml));
    return doc.first_child();
}

std::string to_text(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

TEST(ColumnEntry, new_entry_is_absent_visible_and_default_wide)
{
    const t_column_entry entry;
    EXPECT_EQ(entry.position, -1);
    EXPECT_EQ(entry.width, 0) << "the default: the views fit the column to its texts";
    EXPECT_TRUE(entry.visible);
}

TEST(ColumnEntry, writes_position_visible_and_width_as_child_elements)
{
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("length");
    t_column_entry{-1, 120, false}.write_xml(element);
    EXPECT_EQ(to_text(element), "<length><i>-1</i><v>0</v><w>120</w></length>");
}

TEST(ColumnEntry, reads_width_and_visible_only_for_placed_entries)
{
    struct t_case {
        const char* xml;
        t_column_entry before;
        t_column_entry after;
    };
    const t_case cases[] = {
        // The position never comes from the file.
        {"<c><i>7</i><v>1</v><w>90</w></c>", {2, 70, true}, {2, 90, true}},
        {"<c><v>0</v><w>90</w></c>", {2, 70, true}, {2, 90, false}},
        // An absent column keeps its visible flag.
        {"<c><v>0</v><w>90</w></c>", {-1, 70, true}, {-1, 90, true}},
        // Anything but the number 1 hides a placed column.
        {"<c><v>yes</v><w>90</w></c>", {0, 70, true}, {0, 90, false}},
        {"<c><v> 1</v><w>90</w></c>", {0, 70, false}, {0, 90, true}},
        {"<c><v>2</v><w>90</w></c>", {0, 70, true}, {0, 90, false}},
        // No v: the flag stays; no w: -1; a non-numeric or empty w: 0.
        {"<c><w>90</w></c>", {0, 70, false}, {0, 90, false}},
        {"<c><v>1</v></c>", {0, 55, true}, {0, -1, true}},
        {"<c><w>wide</w></c>", {0, 55, true}, {0, 0, true}},
        {"<c><w/></c>", {0, 55, true}, {0, 0, true}},
        {"<c><w>12px</w><w>30</w></c>", {0, 55, true}, {0, 12, true}},
        {"<c><other>3</other></c>", {0, 55, true}, {0, -1, true}},
        // A width past 10,000 pixels is the default one.
        {"<c><w>10000</w></c>", {0, 55, true}, {0, 10000, true}},
        {"<c><w>10001</w></c>", {0, 55, true}, {0, 0, true}},
        {"<c><w>2147483647</w></c>", {0, 55, true}, {0, 0, true}},
    };
    for (const t_case& c : cases) {
        pugi::xml_document doc;
        t_column_entry entry = c.before;
        entry.read_xml(parse(doc, c.xml));
        EXPECT_EQ(entry, c.after) << c.xml;
    }
}

TEST(ColumnEntry, counts_from_files_are_bounded_by_the_elements_present)
{
    EXPECT_EQ(bounded_count(-5, 3), 0u);
    EXPECT_EQ(bounded_count(0, 3), 0u);
    EXPECT_EQ(bounded_count(2, 3), 2u);
    EXPECT_EQ(bounded_count(std::numeric_limits<std::int32_t>::max(), 3), 3u);

    pugi::xml_document doc;
    const pugi::xml_node order = parse(doc, "<o><count>9</count><c0/><c1>A</c1><c7/><cx/><c/><d3/></o>");
    EXPECT_EQ(count_indexed_children(order, "c"), 3u);
}

TEST(ColumnEntry, compares_by_position)
{
    EXPECT_EQ(compare_int_ascending({1, 70, true}, {2, 10, false}), -1);
    EXPECT_EQ(compare_int_ascending({2, 70, true}, {1, 10, false}), 1);
    EXPECT_EQ(compare_int_ascending({2, 70, true}, {2, 10, false}), 0);
}

}  // namespace
