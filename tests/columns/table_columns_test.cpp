#include "columns/import_template.h"
#include "columns/table_columns.h"

#include "texts/languages.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using t_strings = std::vector<std::string>;

// The holder as the settings start-up leaves it before interface.xml is read.
t_table_columns started()
{
    t_table_columns columns;
    set_default_column_layouts(columns);
    set_default_column_visibility(columns);
    return columns;
}

struct t_written {
    pugi::xml_document doc;
    pugi::xml_node columns;
};

void write(const t_table_columns& holder, t_written& out)
{
    out.columns = out.doc.append_child("columns");
    holder.write_xml(out.columns);
}

std::string text_of(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

void read(t_table_columns& holder, const char* xml)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml)) << xml;
    holder.read_xml(doc.child("columns"));
}

TEST(TableColumns, writes_every_stored_table_in_its_order)
{
    t_written out;
    write(started(), out);
    t_strings names;
    for (pugi::xml_node child : out.columns.children()) names.push_back(child.name());
    EXPECT_EQ(names, (t_strings{"parts",
                                "stock",
                                "import_parts_as_string",
                                "import_stock_as_string",
                                "results_1d",
                                "import_bars",
                                "bars",
                                "utilized_parts_1d",
                                "utilized_stock_1d",
                                "waste_1d",
                                "materials_stats_1d",
                                "final_stats_1d",
                                "pieces_1d",
                                "utilized_parts_2d",
                                "utilized_stock_2d",
                                "waste_2d",
                                "materials_stats_2d",
                                "summary_2d",
                                "final_stats_2d",
                                "pieces_2d",
                                "cuts_2d",
                                "cuts_relative_2d",
                                "wastes_2d",
                                "import_sheets_bars",
                                "sheets_bars",
                                "edge_bands",
                                "extra_components",
                                "extra_components_of_parts",
                                "products",
                                "product_parts",
                                "import_parts_order_count",
                                "import_stock_order_count"}));
    for (const char* empty : {"waste_1d", "waste_2d", "cuts_2d", "cuts_relative_2d", "wastes_2d"})
        EXPECT_FALSE(out.columns.child(empty).first_child()) << empty;
    EXPECT_STREQ(out.columns.child("import_parts_order_count").child_value(), "0");
    EXPECT_EQ(text_of(out.columns.child("edge_bands").child("name")), "<name><i>-1</i><v>1</v><w>0</w></name>");
}

TEST(TableColumns, import_order_lists_are_bounded_and_cleaned_of_repeats)
{
    struct t_case {
        const char* xml;
        std::vector<std::int32_t> list;
    };
    const t_case cases[] = {
        {"<columns><import_parts_order_count>5</import_parts_order_count><import_parts_order0>3</import_parts_order0>"
         "<import_parts_order1>5</import_parts_order1><import_parts_order2>3</import_parts_order2>"
         "<import_parts_order3>-1</import_parts_order3><import_parts_order4>5</import_parts_order4></columns>",
         {3, 5, -1, -1, -1}},
        {"<columns><import_parts_order0>3</import_parts_order0></columns>", {}},
        {"<columns><import_parts_order_count>-3</import_parts_order_count>"
         "<import_parts_order0>3</import_parts_order0></columns>",
         {}},
        {"<columns><import_parts_order_count>2000000000</import_parts_order_count>"
         "<import_parts_order0>4</import_parts_order0><import_parts_order1>4</import_parts_order1></columns>",
         {4, -1}},
        // An entry whose element is missing stands for no column.
        {"<columns><import_parts_order_count>2</import_parts_order_count>"
         "<import_parts_order1>7</import_parts_order1><import_parts_order9>1</import_parts_order9></columns>",
         {-1, 7}},
    };
    for (const t_case& c : cases) {
        t_table_columns holder = started();
        holder.import_parts_order = {9, 9, 9};
        read(holder, c.xml);
        EXPECT_EQ(holder.import_parts_order, c.list) << c.xml;
        EXPECT_TRUE(holder.import_stock_order.empty());
    }

    t_table_columns holder = started();
    holder.import_stock_order = {2, -1, 0};
    t_written out;
    write(holder, out);
    EXPECT_STREQ(out.columns.child("import_stock_order_count").child_value(), "3");
    EXPECT_STREQ(out.columns.child("import_stock_order0").child_value(), "2");
    EXPECT_STREQ(out.columns.child("import_stock_order1").child_value(), "-1");
    EXPECT_STREQ(out.columns.child("import_stock_order2").child_value(), "0");
    t_table_columns back = started();
    back.read_xml(out.columns);
    EXPECT_EQ(back.import_stock_order, holder.import_stock_order);
}

TEST(TableColumns, round_trip_keeps_stored_tables_and_drops_the_others)
{
    t_table_columns holder = started();
    holder.results_1d.waste_percent.visible = false;
    holder.results_1d.waste_percent.width = 44;
    holder.edge_bands.name.width = 120;
    holder.pieces_2d.right.width = 81;
    holder.import_parts_as_string.set_keyword(6, "");
    holder.import_stock_order = {1, 2};
    t_written out;
    write(holder, out);

    t_table_columns back = started();
    back.read_xml(out.columns);
    EXPECT_EQ(back, holder);

    // Tables that are never stored keep their defaults whatever a file says.
    t_table_columns changed = started();
    read(changed,
         "<columns><waste_1d><length><v>0</v><w>5</w></length></waste_1d>"
         "<cuts_2d><top><w>5</w></top></cuts_2d>"
         "<utilized_parts_any><length><w>33</w></length></utilized_parts_any>"
         "<manual_polygon><vertex_x><v>0</v><w>12</w></vertex_x></manual_polygon>"
         "<import_edge_bands><name><w>15</w></name></import_edge_bands>"
         "<edge_bands><price><i>4</i><v>0</v><w>99</w></price></edge_bands></columns>");
    EXPECT_EQ(changed.waste_1d, started().waste_1d);
    EXPECT_EQ(changed.cuts_2d, started().cuts_2d);
    EXPECT_EQ(changed.utilized_parts_any.length.width, 33);
    EXPECT_EQ(changed.manual_polygon.vertex_x.width, 12);
    EXPECT_TRUE(changed.manual_polygon.vertex_x.visible);
    EXPECT_EQ(changed.import_edge_bands.name.width, 15);
    EXPECT_EQ(changed.edge_bands.price, (t_column_entry{-1, 99, true}));

    t_written again;
    write(changed, again);
    for (const char* dropped : {"utilized_parts_any", "manual_polygon", "import_edge_bands", "pieces_any"})
        EXPECT_FALSE(again.columns.child(dropped)) << dropped;
}

TEST(TableColumns, reading_changes_only_what_the_file_names)
{
    t_table_columns holder = started();
    holder.materials_stats_1d.count_parts.width = 57;
    read(holder,
         "<columns><materials_stats_1d><material><w>91</w></material></materials_stats_1d>"
         "<parts><length><i>5</i><v>0</v></length></parts><unknown/></columns>");
    EXPECT_EQ(holder.materials_stats_1d.count_parts.width, 57);
    EXPECT_EQ(holder.materials_stats_1d.material.width, 91);
    EXPECT_EQ(holder.parts.length, (t_column_entry{0, -1, false}));

    t_table_columns untouched = started();
    untouched.read_xml(pugi::xml_node());
    EXPECT_EQ(untouched, started());
}

TEST(TableColumns, start_up_forces_the_fixed_flags_and_refills_empty_orders)
{
    apply_language("English");
    t_table_columns holder = started();
    read(holder,
         "<columns><parts><index><v>0</v></index><length><v>0</v></length><shape><v>1</v></shape>"
         "<label><v>0</v></label><color><v>1</v></color></parts>"
         "<stock><price><v>0</v></price><trim_top><v>1</v></trim_top></stock>"
         "<results_1d><price><v>0</v></price></results_1d>"
         "<pieces_1d><length><v>0</v></length></pieces_1d>"
         "<import_parts_as_string><count>0</count></import_parts_as_string></columns>");
    refill_empty_import_orders(holder);
    reset_fixed_column_visibility(holder);

    // The flags the grids' toggles change keep the file's choice; the others are forced back.
    EXPECT_TRUE(holder.parts.index.visible);
    EXPECT_TRUE(holder.parts.length.visible);
    EXPECT_FALSE(holder.parts.label.visible);
    EXPECT_TRUE(holder.parts.color.visible);
    EXPECT_FALSE(holder.stock.price.visible);
    EXPECT_FALSE(holder.results_1d.price.visible);
    EXPECT_FALSE(holder.pieces_1d.length.visible);
    // Unplaced columns never took the file's flag.
    EXPECT_FALSE(holder.parts.shape.visible);
    EXPECT_FALSE(holder.stock.trim_top.visible);
    EXPECT_EQ(holder.import_parts_as_string.keywords,
              (t_strings{"LENGTH", "WIDTH", "QUANTITY", "MATERIAL", "GRAIN", "LABEL", "CUSTOMER", "COLOR"}));
    EXPECT_EQ(holder.import_parts_as_string, started().import_parts_as_string);
}

TEST(TableColumns, restoring_default_flags_keeps_positions_widths_and_orders)
{
    apply_language("English");
    t_table_columns holder = started();
    holder.parts.label.visible = false;
    holder.parts.color.visible = true;
    holder.parts.width.width = 10;
    holder.waste_1d.price.visible = false;
    holder.summary_2d.cuts.visible = false;
    holder.import_parts_as_string.set_keyword(0, "COLOR");
    const t_table_columns before = holder;
    set_default_column_visibility(holder);

    EXPECT_TRUE(holder.parts.label.visible);
    EXPECT_FALSE(holder.parts.color.visible);
    EXPECT_EQ(holder.parts.width.width, 10);
    // Flags without a default keep the user's choice.
    EXPECT_FALSE(holder.waste_1d.price.visible);
    EXPECT_FALSE(holder.summary_2d.cuts.visible);
    EXPECT_EQ(holder.import_parts_as_string, before.import_parts_as_string);
    EXPECT_EQ(holder.parts.column_count(), 9);
    EXPECT_EQ(holder.parts.color.position, 7);

    // The defaults hide these at start.
    const t_table_columns defaults = started();
    EXPECT_FALSE(defaults.waste_1d.index.visible);
    EXPECT_FALSE(defaults.waste_1d.width.visible);
    EXPECT_FALSE(defaults.waste_1d.label.visible);
    EXPECT_FALSE(defaults.utilized_parts_1d.a2.visible);
    EXPECT_FALSE(defaults.utilized_stock_1d.use_it.visible);
    EXPECT_TRUE(defaults.utilized_parts_2d.use_it.visible);
    EXPECT_TRUE(defaults.stock.a1.visible);
    EXPECT_STREQ(g_parts_import_template.caption_of("CUSTOMER"), "Customer");
    EXPECT_EQ(g_stock_import_template.caption_of("CUSTOMER"), nullptr);
}

}  // namespace
