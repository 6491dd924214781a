#include "columns/table_columns.h"

#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

class ColumnSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        apply_language("English");
        set_default_column_layouts(columns);
        set_default_column_visibility(columns);
    }
    void TearDown() override { apply_language("English"); }

    t_table_columns columns;
};

template <class T>
std::vector<std::string> captions_in_order(const T& set)
{
    std::vector<std::string> captions;
    for (int position = 0; position < set.column_count(); ++position) captions.push_back(set.caption_at(position));
    return captions;
}

template <class T>
std::vector<std::string> child_names(const T& set)
{
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("set");
    set.write_xml(element);
    std::vector<std::string> names;
    for (pugi::xml_node child : element.children()) names.push_back(child.name());
    return names;
}

using t_strings = std::vector<std::string>;

TEST_F(ColumnSets, default_tables_show_their_columns_in_display_order)
{
    EXPECT_EQ(captions_in_order(columns.parts),
              (t_strings{"Length", "Width", "Quantity", "Material", "Texture", "Label", "Customer", "Color",
                         "Enabled"}));
    EXPECT_EQ(captions_in_order(columns.stock),
              (t_strings{"Length", "Width", "Quantity", "Material", "Texture", "Label", "Price", "Priority",
                         "Enabled"}));
    EXPECT_EQ(captions_in_order(columns.utilized_parts_1d),
              (t_strings{"Length", "Quantity", "Material", "Label", "Customer", "Color"}));
    EXPECT_EQ(captions_in_order(columns.utilized_stock_1d),
              (t_strings{"Length", "Quantity", "Material", "Label", "Price", "Priority"}));
    EXPECT_EQ(columns.utilized_parts_2d.column_count(), 8);
    EXPECT_EQ(columns.utilized_stock_2d.column_count(), 8);
    EXPECT_EQ(captions_in_order(columns.results_1d),
              (t_strings{"Length", "Quantity", "Material", "Label", "Waste", "Waste %", "Price", "Pieces"}));
    EXPECT_EQ(captions_in_order(columns.pieces_1d),
              (t_strings{"Length", "Left - Bottom", "Right - Bottom", "Label", "Customer"}));
    EXPECT_EQ(captions_in_order(columns.pieces_2d),
              (t_strings{"Length", "Width", "Top", "Left", "Bottom", "Right", "Label", "Customer"}));
    EXPECT_EQ(captions_in_order(columns.wastes_2d), (t_strings{"Length", "Width", "Top", "Left", "Bottom", "Right"}));
    EXPECT_EQ(captions_in_order(columns.cuts_2d),
              (t_strings{"Top", "Left", "Bottom", "Right", "Thickness", "Level"}));
    EXPECT_EQ(columns.cuts_relative_2d, columns.cuts_2d);
    EXPECT_EQ(captions_in_order(columns.summary_2d),
              (t_strings{"Length", "Width", "Quantity", "Material", "Label", "Pieces", "Waste", "Cuts"}));
    EXPECT_EQ(captions_in_order(columns.waste_1d), (t_strings{"Length", "Quantity", "Material", "Price"}));
    EXPECT_EQ(captions_in_order(columns.waste_2d),
              (t_strings{"Length", "Width", "Quantity", "Material", "Texture", "Price", "Label"}));
    EXPECT_EQ(captions_in_order(columns.materials_stats_2d),
              (t_strings{"Material", "Area of utilized parts", "Area of utilized parts %", "Area of utilized sheets",
                         "Reused waste", "Reused waste %", "Disposed waste", "Disposed waste %", "Length of cuts",
                         "Price (Utilized parts)", "Price (Utilized Stock)", "Number of pieces"}));
    EXPECT_EQ(captions_in_order(columns.materials_stats_1d),
              (t_strings{"Material", "Total utilized length", "Total utilized length %", "Size of used bars",
                         "Reused waste", "Reused waste %", "Disposed waste", "Disposed waste %",
                         "Price (Utilized parts)", "Price (Utilized Stock)", "Number of pieces"}));
    EXPECT_EQ(count_columns_13(columns.materials_stats_2d), 12);
    EXPECT_EQ(count_columns_13(columns.materials_stats_1d), 11);
    EXPECT_EQ(count_columns_13(columns.final_stats_2d), 12);
    EXPECT_EQ(count_columns_13(columns.waste_2d), 7);
    EXPECT_EQ(columns.final_stats_1d.column_count(), 11);
    EXPECT_EQ(columns.final_stats_2d.row_caption_at(0), "Total used area");
    EXPECT_EQ(columns.final_stats_2d.row_caption_at(6), "All discarded scrap %");
    EXPECT_EQ(columns.final_stats_2d.row_caption_at(11), "Running time");
    EXPECT_EQ(columns.final_stats_2d.row_caption_at(12), "");
    EXPECT_EQ(columns.final_stats_1d.row_caption_at(10), "Running time");
}

TEST_F(ColumnSets, tables_without_defaults_place_nothing)
{
    EXPECT_EQ(columns.utilized_parts_any.column_count(), 0);
    EXPECT_EQ(columns.utilized_stock_any.column_count(), 0);
    EXPECT_EQ(columns.product_parts.column_count(), 0);
    EXPECT_EQ(columns.pieces_any, t_column_layout_pieces_any{});
    EXPECT_EQ(columns.manual_polygon, t_column_layout_manual_polygon{});
    EXPECT_EQ(columns.edge_bands, t_column_layout_edge_bands{});
    t_column_layout_parts fresh;
    EXPECT_EQ(fresh.column_count(), 0);
    columns.parts.hide_all();
    EXPECT_EQ(columns.parts.column_count(), 0);
    EXPECT_EQ(columns.parts.length.width, 0);
}

TEST_F(ColumnSets, captions_of_all_placed_members_in_every_composite_form)
{
    t_column_layout_parts parts;
    parts.hide_all();
    const std::pair<t_column_entry t_column_layout_parts::*, const char*> parts_cases[] = {
        {&t_column_layout_parts::index, "#"},
        {&t_column_layout_parts::edge_band_bottom, "Bottom:Edge bands"},
        {&t_column_layout_parts::grinding_left, "Left:Grinding"},
        {&t_column_layout_parts::a2, "Angle 2"},
        {&t_column_layout_parts::rotation_step, "Rotation step"},
        {&t_column_layout_parts::allow_mirror, "Mirror"},
        {&t_column_layout_parts::allow_rotation, "Allow rotation"},
        {&t_column_layout_parts::shape, "Shape"},
    };
    for (const auto& [member, caption] : parts_cases) {
        parts.hide_all();
        (parts.*member).position = 4;
        EXPECT_EQ(parts.caption_at(4), caption);
    }

    t_column_layout_stock stock;
    stock.a1.position = 0;
    stock.a2.position = 1;
    stock.trim_right.position = 2;
    EXPECT_EQ(captions_in_order(stock), (t_strings{"Angle 1", "Angle 2", "Right:Trim"}));

    t_column_layout_pieces_1d bar_pieces;
    bar_pieces.ox_rotated.position = 0;
    bar_pieces.oz_rotated.position = 1;
    bar_pieces.end_top.position = 2;
    bar_pieces.grinding_right.position = 3;
    EXPECT_EQ(captions_in_order(bar_pieces), (t_strings{"Rotated X", "Rotated Z", "Right - Top", "Right:Grinding"}));

    t_column_layout_summary_2d summary;
    summary.relative_cuts.position = 0;
    summary.index.position = 1;
    EXPECT_EQ(summary.caption_at(0), "Cuts(Relative)");
    EXPECT_EQ(summary.caption_at_wide(0), L"Cuts(Relative)");
    EXPECT_EQ(summary.caption_at(1), "");
}

TEST_F(ColumnSets, caption_test_order_decides_between_shared_positions)
{
    t_column_layout_parts parts;
    parts.color.position = 3;
    parts.allow_rotation.position = 3;
    EXPECT_EQ(parts.caption_at(3), "Color");
    parts.grain.position = 3;
    EXPECT_EQ(parts.caption_at(3), "Texture");

    t_column_layout_stock stock;
    stock.material.position = 1;
    stock.grain.position = 1;
    EXPECT_EQ(stock.caption_at(1), "Texture");
    stock.use_it.position = 2;
    stock.a1.position = 2;
    EXPECT_EQ(stock.caption_at(2), "Enabled");
}

TEST_F(ColumnSets, positions_no_member_holds_give_empty_captions)
{
    EXPECT_EQ(columns.parts.caption_at(9), "");
    EXPECT_EQ(columns.parts.caption_at(-1), "");
    EXPECT_EQ(columns.pieces_2d.caption_at(8), "");
    EXPECT_EQ(columns.materials_stats_1d.caption_at_wide(40), L"");
}

TEST_F(ColumnSets, captions_follow_the_language_at_each_call)
{
    const std::string before = columns.materials_stats_2d.caption_at(5);
    set_texts_by_english("Length", "Länge");
    set_texts_by_english("Reused waste", "Wiederverwendet");
    set_texts_by_english("Left", "Links");
    set_texts_by_english("Edge bands", "Kanten");
    set_texts_by_english("Price", "Preis");
    compose_derived_texts();
    EXPECT_EQ(before, "Reused waste %");
    EXPECT_EQ(columns.parts.caption_at(0), "Länge");
    EXPECT_EQ(columns.parts.caption_at_wide(0), L"L\u00e4nge");
    EXPECT_EQ(columns.materials_stats_2d.caption_at(5), "Wiederverwendet %");
    EXPECT_EQ(columns.materials_stats_2d.caption_at(9), "Preis (Utilized parts)");
    EXPECT_EQ(columns.pieces_1d.caption_at(1), "Links - Bottom");
    t_column_layout_pieces_2d pieces;
    pieces.edge_band_left.position = 0;
    EXPECT_EQ(pieces.caption_at(0), "Links:Kanten");
}

TEST_F(ColumnSets, stored_sets_write_every_key_in_their_writing_order)
{
    const t_strings parts_names = child_names(columns.parts);
    ASSERT_EQ(parts_names.size(), 24u);
    EXPECT_EQ(t_strings(parts_names.end() - 4, parts_names.end()),
              (t_strings{"allow_mirror", "grain", "color", "allow_rotation"}));
    EXPECT_EQ(child_names(columns.stock).size(), 17u);
    EXPECT_EQ(child_names(columns.results_1d),
              (t_strings{"index", "image", "length", "width", "quantity", "material", "label", "waste",
                         "waste_percent", "pieces", "price", "mass", "area"}));
    EXPECT_EQ(child_names(columns.pieces_1d).size(), 20u);
    EXPECT_EQ(child_names(columns.pieces_2d),
              (t_strings{"index", "length", "height", "label", "edge_band_left", "edge_band_top",
                         "edge_band_bottom", "edge_band_right", "grinding_left", "grinding_right", "customer",
                         "color", "grinding_top", "grinding_bottom", "rotated", "left", "top", "right", "bottom",
                         "price", "mass"}));
    EXPECT_EQ(child_names(columns.summary_2d).size(), 11u);
    EXPECT_EQ(child_names(columns.materials_stats_1d)[9], "height");
    EXPECT_EQ(child_names(columns.final_stats_1d).size(), 12u);
    EXPECT_EQ(child_names(columns.final_stats_2d).size(), 13u);
    EXPECT_EQ(child_names(columns.extra_components),
              (t_strings{"name", "part_no", "unit", "price", "label", "quantity"}));
    EXPECT_EQ(child_names(columns.extra_components_of_parts), (t_strings{"name", "index", "quantity"}));
    EXPECT_EQ(child_names(columns.bars), (t_strings{"name", "label", "ox", "oy", "oz"}));
}

// Every stored member survives a round trip, whatever the writing order.
template <class T>
void expect_round_trip(T set)
{
    int n = 0;
    for (const auto& member : T::members()) {
        t_column_entry& entry = set.*member.entry;
        entry.width = 40 + n;
        entry.visible = n % 2 == 0;
        ++n;
    }
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("set");
    set.write_xml(element);
    T back = set;
    for (const auto& member : T::members()) {
        (back.*member.entry).width = 1;
        (back.*member.entry).visible = !(set.*member.entry).visible;
    }
    // Unplaced members keep their flag: v is only read for placed ones.
    for (const auto& member : T::members())
        if (!(set.*member.entry).is_placed()) (back.*member.entry).visible = (set.*member.entry).visible;
    back.read_xml(element);
    EXPECT_EQ(back, set);
}

TEST_F(ColumnSets, widths_and_flags_survive_write_and_read)
{
    t_column_layout_pieces_2d every_placed;
    int position = 0;
    for (const auto& member : t_column_layout_pieces_2d::members()) (every_placed.*member.entry).position = position++;
    expect_round_trip(every_placed);
    expect_round_trip(columns.parts);
    expect_round_trip(columns.stock);
    expect_round_trip(columns.results_1d);
    expect_round_trip(columns.pieces_1d);
    expect_round_trip(columns.summary_2d);
    expect_round_trip(columns.materials_stats_1d);
    expect_round_trip(columns.materials_stats_2d);
    expect_round_trip(columns.final_stats_1d);
    expect_round_trip(columns.final_stats_2d);
    expect_round_trip(columns.extra_components);
    expect_round_trip(columns.extra_components_of_parts);
    expect_round_trip(columns.bars);
}

// The default width (0 or less) is no hidden column: the grids show it, so writers put it out.
TEST_F(ColumnSets, display_order_skips_hidden_and_absent_columns_only)
{
    columns.parts.label.visible = false;
    columns.parts.material.width = 0;
    columns.parts.quantity.width = -1;
    columns.parts.color.visible = true;
    std::vector<int> positions;
    for (const t_column_entry& entry : columns_in_display_order(columns.parts)) positions.push_back(entry.position);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8}));
}

}  // namespace
