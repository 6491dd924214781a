// The drawing list: where items go, what the extents count, and what clearing leaves.

#include "editor/drawing_list.h"

#include <gtest/gtest.h>

namespace {

void expect_as_new(const t_drawing_list& list)
{
    EXPECT_TRUE(list.layers.empty());
    EXPECT_EQ(list.extent_x, 0.0);
    EXPECT_EQ(list.extent_y, 0.0);
    EXPECT_EQ(list.min_x, 1.79769e307);
    EXPECT_EQ(list.min_y, 1.79769e307);
    EXPECT_EQ(list.max_x, -1.79769e307);
    EXPECT_EQ(list.max_y, -1.79769e307);
}

TEST(DrawingList, without_a_layer_nothing_is_added)
{
    t_drawing_list list;
    expect_as_new(list);
    EXPECT_EQ(list.add_rectangle(0, 0, 10, 10, k_white, k_fill_solid), nullptr);
    list.add_line(0, 0, 1, 1, k_offset_none, 0);
    list.add_text(t_text_item(), 0, 0, 0, 0);
    expect_as_new(list);
}

TEST(DrawingList, every_add_goes_to_the_first_layer_and_clearing_texts_empties_every_layer)
{
    t_drawing_list list;
    list.add_layer("draw");
    list.add_layer("other");
    list.layers[1].texts.push_back(t_text_item());
    t_drawing_rectangle* r = list.add_rectangle(1, 2, 3, 4, 0x123456, k_fill_hatched);
    list.add_line(5, 6, 7, 8, k_offset_along_x, -4);
    t_text_item label(L"label", t_font_record{}, 0x00FF00, {0x0000FF, 7});
    label.visible = 0;
    list.add_text(label, 9, 10, 90, -30);

    ASSERT_NE(r, nullptr);
    const t_drawing_layer& first = list.layers[0];
    ASSERT_EQ(first.rectangles.size(), 1u);
    EXPECT_EQ(first.rectangles[0].get(), r);
    EXPECT_EQ((std::array<double, 4>{r->x, r->y, r->width, r->height}), (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(r->line_width, 1);
    EXPECT_EQ(r->pen_color, 0);
    EXPECT_EQ(r->fill_color, 0x123456);
    EXPECT_EQ(r->fill_mode, k_fill_hatched);
    ASSERT_EQ(first.lines.size(), 1u);
    EXPECT_EQ(first.lines[0].x2, 7.0);
    EXPECT_EQ(first.lines[0].line_width, 1);
    EXPECT_EQ(first.lines[0].color, 0);
    EXPECT_EQ(first.lines[0].offset_axis, k_offset_along_x);
    EXPECT_EQ(first.lines[0].pixel_offset, -4);
    ASSERT_EQ(first.texts.size(), 1u);
    const t_text_item& t = first.texts[0];
    EXPECT_EQ(t.text, L"label");
    EXPECT_EQ(t.color, 0x00FF00);
    EXPECT_EQ(t.background, (std::array<std::int32_t, 2>{0x0000FF, 7}));
    EXPECT_EQ(t.visible, 0);
    EXPECT_EQ((std::array<double, 4>{t.x, t.y, t.angle, t.extent}), (std::array<double, 4>{9, 10, 90, -30}));
    EXPECT_TRUE(list.layers[1].rectangles.empty());

    list.clear_texts();
    EXPECT_TRUE(list.layers[0].texts.empty());
    EXPECT_TRUE(list.layers[1].texts.empty());
    EXPECT_EQ(list.layers[0].rectangles.size(), 1u);
    EXPECT_EQ(list.layers[0].lines.size(), 1u);
}

TEST(DrawingList, extents_count_rectangles_circles_and_polygons_of_every_layer_but_not_lines_or_texts)
{
    t_drawing_list list;
    list.add_layer("draw");
    list.add_rectangle(10, 20, 100, 50, k_white, k_fill_hollow);
    list.add_line(-500, -500, 900, 900, k_offset_none, 0);
    list.add_text(t_text_item(), -700, -700, 0, 20);
    t_drawing_layer& second = list.add_layer("second");
    second.circles.push_back({200, 30, 15});
    t_drawing_polygon p;
    p.polygon.min_x = 5;
    p.polygon.min_y = 40;
    p.polygon.max_x = 50;
    p.polygon.max_y = 90;
    second.polygons.push_back(p);
    list.update_extents();
    EXPECT_EQ(list.min_x, 5.0);
    EXPECT_EQ(list.min_y, 15.0);
    EXPECT_EQ(list.max_x, 215.0);
    EXPECT_EQ(list.max_y, 90.0);
    EXPECT_EQ(list.extent_x, 210.0);
    EXPECT_EQ(list.extent_y, 75.0);
}

TEST(DrawingList, lines_and_texts_alone_leave_the_minimum_above_the_maximum)
{
    t_drawing_list list;
    list.add_layer("draw");
    list.add_line(0, 0, 100, 100, k_offset_none, 0);
    list.add_text(t_text_item(), 5, 5, 0, 20);
    list.update_extents();
    EXPECT_DOUBLE_EQ(list.extent_x, -3.59538e307);
    EXPECT_DOUBLE_EQ(list.extent_y, -3.59538e307);
}

TEST(DrawingList, clearing_twice_leaves_a_list_as_new)
{
    t_drawing_list list;
    list.add_layer("draw");
    list.add_rectangle(0, 0, 10, 10, k_white, k_fill_solid);
    list.update_extents();
    list.clear();
    expect_as_new(list);
    list.clear();
    expect_as_new(list);
}

TEST(TextItem, constructors_join_and_the_w_sample)
{
    const t_text_item plain;
    EXPECT_TRUE(plain.text.empty());
    EXPECT_EQ(plain.font.face_name, L"Times New Roman");
    EXPECT_EQ(plain.font.size, 12);
    EXPECT_EQ(plain.font.bold, 0);
    EXPECT_EQ(plain.font.italic, 0);
    EXPECT_EQ(plain.color, 0);
    EXPECT_EQ(plain.background, (std::array<std::int32_t, 2>{0xFFFFFF, 0}));
    EXPECT_EQ(plain.visible, 1);

    t_font_record bold;
    bold.face_name = L"DejaVu Sans";
    bold.bold = 1;
    t_text_item length(L"600", bold, 0x0000FF);
    length.x = 3;
    length.extent = 20;
    const t_text_item width(L"400", t_font_record{}, 0x00FF00);
    const t_text_item joined = t_text_item::join(length, L"x", width);
    EXPECT_EQ(joined.text, L"600x400");
    EXPECT_EQ(joined.font, bold);
    EXPECT_EQ(joined.color, 0x0000FF);
    EXPECT_EQ(joined.x, 3.0);
    EXPECT_EQ(joined.extent, 20.0);

    t_text_item sample = length;
    sample.init_w_sample(bold);
    EXPECT_EQ(sample.text, L"W");
    EXPECT_EQ(sample.font, bold);
    EXPECT_EQ(sample.color, 0);
    EXPECT_EQ(sample.x, 0.0);
    EXPECT_EQ(sample.extent, 0.0);
}

} // namespace
