#include "columns/import_column_order.h"
#include "columns/import_template.h"
#include "columns/parts_stock_columns.h"

#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using t_strings = std::vector<std::string>;

t_import_column_order order_of(t_strings keywords)
{
    t_import_column_order order;
    order.keywords = std::move(keywords);
    return order;
}

TEST(ImportColumnOrder, set_keyword_takes_the_field_from_every_other_slot)
{
    struct t_case {
        t_strings before;
        std::uint32_t slot;
        const char* keyword;
        t_strings after;
    };
    const t_case cases[] = {
        {{"LENGTH", "WIDTH", "QUANTITY"}, 2, "WIDTH", {"LENGTH", "", "WIDTH"}},
        {{"LENGTH", "WIDTH", "QUANTITY"}, 1, "", {"LENGTH", "", "QUANTITY"}},
        {{"LENGTH", "WIDTH", "QUANTITY"}, 0, "LENGTH", {"LENGTH", "WIDTH", "QUANTITY"}},
        {{"LENGTH", "LENGTH", ""}, 2, "LENGTH", {"", "", "LENGTH"}},
        // Exact comparison: another case is another keyword.
        {{"LENGTH", "", ""}, 1, "length", {"LENGTH", "length", ""}},
        // A slot beyond the order changes nothing.
        {{"LENGTH", "WIDTH"}, 2, "WIDTH", {"LENGTH", "WIDTH"}},
    };
    for (const t_case& c : cases) {
        t_import_column_order order = order_of(c.before);
        order.set_keyword(c.slot, c.keyword);
        EXPECT_EQ(order.keywords, c.after) << c.slot << ' ' << c.keyword;
    }
}

TEST(ImportColumnOrder, assign_keeps_a_repeated_keyword_in_its_later_slot_only)
{
    t_import_column_order copy = order_of({"X", "Y", "Z", "W"});
    copy.assign(order_of({"LENGTH", "LABEL", "LENGTH"}));
    EXPECT_EQ(copy.keywords, (t_strings{"", "LABEL", "LENGTH"}));
    copy.assign(copy);
    EXPECT_EQ(copy.keywords, (t_strings{"", "LABEL", "LENGTH"}));
    copy.assign(t_import_column_order{});
    EXPECT_EQ(copy.count(), 0u);
}

TEST(ImportColumnOrder, write_and_read_keep_every_slot)
{
    const t_import_column_order order = order_of({"LENGTH", "", "PRICE"});
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("import_parts_as_string");
    order.write_xml(element);
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    EXPECT_EQ(text.str(),
              "<import_parts_as_string><count>3</count><c0>LENGTH</c0><c1/><c2>PRICE</c2></import_parts_as_string>");

    t_import_column_order back = order_of({"OLD"});
    back.read_xml(element);
    EXPECT_EQ(back, order);
}

TEST(ImportColumnOrder, reading_bounds_the_count_and_takes_slots_as_they_stand)
{
    struct t_case {
        const char* xml;
        t_strings keywords;
    };
    const t_case cases[] = {
        {"<o><count>0</count><c0>LENGTH</c0></o>", {}},
        {"<o><c0>LENGTH</c0></o>", {}},
        {"<o><count>-4</count><c0>LENGTH</c0></o>", {}},
        {"<o><count>many</count><c0>LENGTH</c0></o>", {}},
        // A huge count reads as the number of slots present.
        {"<o><count>2147483647</count><c0>LENGTH</c0><c1>WIDTH</c1></o>", {"LENGTH", "WIDTH"}},
        {"<o><count>99999999999999</count><c0>A</c0></o>", {"A"}},
        // Repeats and unknown keywords are taken unchanged; elements may come in any order.
        {"<o><c1>LENGTH</c1><count>3</count><c0>LENGTH</c0><c2>SPEED</c2></o>", {"LENGTH", "LENGTH", "SPEED"}},
        {"<o><count>2</count><c0/><c1></c1></o>", {"", ""}},
    };
    for (const t_case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        t_import_column_order order = order_of({"OLD", "OLD"});
        order.read_xml(doc.first_child());
        EXPECT_EQ(order.keywords, c.keywords) << c.xml;
    }
}

TEST(ImportColumnOrder, maps_keywords_to_the_columns_of_the_parts)
{
    t_import_column_order order;
    order.fill_from_template(nullptr);
    EXPECT_EQ(order.count(), 0u);
    const t_import_template parts_template = make_parts_import_template();
    order.fill_from_template(&parts_template);
    EXPECT_EQ(order.keywords,
              (t_strings{"LENGTH", "WIDTH", "QUANTITY", "MATERIAL", "GRAIN", "LABEL", "CUSTOMER", "COLOR"}));

    t_column_layout_parts layout;
    layout.index.position = 5;
    layout.use_it.position = 6;
    order.to_parts_layout(layout);
    using t = t_column_layout_parts;
    t_column_layout_parts expected;
    place_columns(expected, {&t::length, &t::width, &t::quantity, &t::material, &t::grain, &t::label, &t::customer,
                             &t::color});
    EXPECT_EQ(layout, expected);

    // Later slots override earlier ones; keywords the parts do not know are ignored.
    order_of({"", "EDGE_BAND_LEFT", "PRICE", "GRINDING_BOTTOM", "LENGTH", "", "LENGTH"}).to_parts_layout(layout);
    expected = t_column_layout_parts{};
    expected.edge_band_left.position = 1;
    expected.grinding_bottom.position = 3;
    expected.length.position = 6;
    EXPECT_EQ(layout, expected);
}

TEST(ImportColumnOrder, maps_keywords_to_the_columns_of_the_stock)
{
    t_column_layout_stock layout;
    order_of({"TRIM_TOP", "PRICE", "CUSTOMER", "PRIORITY", "TRIM_RIGHT", "GRAIN", "TRIM_LEFT", "TRIM_BOTTOM"})
        .to_stock_layout(layout);
    t_column_layout_stock expected;
    expected.trim_top.position = 0;
    expected.price.position = 1;
    expected.priority.position = 3;
    expected.trim_right.position = 4;
    expected.grain.position = 5;
    expected.trim_left.position = 6;
    expected.trim_bottom.position = 7;
    EXPECT_EQ(layout, expected);
}

TEST(ImportTemplate, entries_follow_the_language_and_caption_of_is_exact)
{
    apply_language("English");
    const t_import_template parts = make_parts_import_template();
    const t_import_template stock = make_stock_import_template();
    ASSERT_EQ(parts.count(), 8u);
    ASSERT_EQ(stock.count(), 8u);
    EXPECT_EQ(stock.keywords,
              (t_strings{"LENGTH", "WIDTH", "QUANTITY", "MATERIAL", "GRAIN", "LABEL", "PRICE", "PRIORITY"}));
    EXPECT_EQ(parts.value_types, (std::vector<std::uint8_t>{9, 10, 12, 0, 7, 0, 0, 5}));
    EXPECT_EQ(stock.value_types, (std::vector<std::uint8_t>{9, 10, 12, 0, 7, 0, 4, 11}));
    EXPECT_EQ(parts.required_flags, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stock.required_flags, parts.required_flags);

    EXPECT_STREQ(parts.caption_of("LENGTH"), "Length");
    EXPECT_STREQ(parts.caption_of("GRAIN"), "Texture");
    EXPECT_STREQ(stock.caption_of("PRIORITY"), "Priority");
    EXPECT_EQ(parts.caption_of("length"), nullptr);
    EXPECT_EQ(parts.caption_of("LENGTH "), nullptr);
    EXPECT_EQ(parts.caption_of(""), nullptr);
    EXPECT_EQ(parts.caption_of("PRICE"), nullptr);

    set_texts_by_english("Texture", "Faser");
    EXPECT_STREQ(parts.caption_of("GRAIN"), "Faser");
    apply_language("English");

    const t_import_template fresh;
    EXPECT_EQ(fresh.count(), 8u);
    EXPECT_EQ(fresh.caption_of(""), nullptr);
    EXPECT_EQ(fresh.value_types[3], k_no_value_check);
    t_import_template cleared = parts;
    cleared.clear();
    EXPECT_EQ(cleared.count(), 0u);
    EXPECT_EQ(cleared.caption_of("LENGTH"), nullptr);
}

}  // namespace
