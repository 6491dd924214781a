// Label placement with fixed text widths (fake_measurer.h) at scale 1, so that model units are the
// measurer's pixels: line height 20, "W" 16, "x" 10, a blank 4, any other character 10.

#include "drawing/label_placement.h"

#include "fake_measurer.h"
#include "files/program_settings.h"
#include "model/sheet_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const t_label_metrics metrics{20, 16, 10, 4};

t_measured_text text(const std::wstring& s)
{
    t_fake_measurer measurer;
    return measure_text(measurer, s, t_font_record{}, 0, 1.0, 1.0);
}

// What one added text shows: its text, anchor and angle.
struct t_spot {
    std::wstring text;
    double x;
    double y;
    double angle;
    bool operator==(const t_spot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const t_spot& s)
{
    return out << std::string(s.text.begin(), s.text.end()) << " at (" << s.x << ", " << s.y << ") " << s.angle;
}

std::vector<t_spot> spots(const t_drawing_list& list)
{
    std::vector<t_spot> out;
    for (const t_text_item& t : list.layers[0].texts) out.push_back({t.text, t.x, t.y, t.angle});
    return out;
}

t_drawing_list empty_list()
{
    t_drawing_list list;
    list.add_layer("draw");
    return list;
}

// Every added text's extent follows its angle: the line height flat, minus the width upright.
void expect_extents(const t_drawing_list& list)
{
    t_fake_measurer measurer;
    for (const t_text_item& t : list.layers[0].texts)
        EXPECT_EQ(t.extent, t.angle == 0.0 ? metrics.h : -measurer.text_width(t, 1.0)) << std::string(t.text.begin(), t.text.end());
}

struct t_size_case {
    const char* arrangement;
    double length;
    double width;
    bool with_block;  // one centre text "LBL", 30 wide
    std::vector<t_spot> expected;
};

// "600" and "400" are 30 wide, "600x400" 70. Every rectangle has its corner at (10, 5); each case is
// the first arrangement that fits.
const std::vector<t_size_case> size_cases = {
    {"1: top edge after the corner, left side centred", 100, 100, false,
     {{L"600", 53, 5, 0}, {L"400", 10, 70, 90}}},
    {"2: top edge centred, left side after the corner", 40, 60, false, {{L"600", 15, 5, 0}, {L"400", 10, 58, 90}}},
    {"3: as 1 on a low rectangle", 60, 40, false, {{L"600", 33, 5, 0}, {L"400", 10, 40, 90}}},
    {"4: joined on the top edge", 100, 25, false, {{L"600x400", 25, 5, 0}}},
    {"5: joined along the left side", 25, 100, false, {{L"600x400", 10, 90, 90}}},
    {"6: joined in the middle row, the block beside it", 110, 30, true,
     {{L"600x400", 10, 10, 0}, {L"LBL", 87, 10, 0}}},
    {"7: joined in the middle column, the block above it", 30, 110, true,
     {{L"600x400", 15, 75, 90}, {L"LBL", 15, 112, 90}}},
    {"8: two lines at the top", 40, 44, false, {{L"600", 15, 5, 0}, {L"400", 15, 25, 0}}},
    {"9: two columns at the left", 44, 34, false, {{L"600", 10, 37, 90}, {L"400", 30, 37, 90}}},
    {"none fits", 15, 15, false, {}},
};

TEST(LabelPlacement, each_size_arrangement_where_it_is_the_first_that_fits)
{
    const t_measured_text length = text(L"600"), width = text(L"400"), block_text = text(L"LBL");
    for (const t_size_case& c : size_cases) {
        SCOPED_TRACE(c.arrangement);
        t_drawing_list list = empty_list();
        const t_text_block block = c.with_block ? t_text_block{&block_text} : t_text_block{};
        EXPECT_EQ(place_size_texts(list, {10, 5, c.length, c.width}, length, width, block, metrics),
                  !c.expected.empty());
        EXPECT_EQ(spots(list), c.expected);
        expect_extents(list);
    }
}

struct t_block_case {
    const char* layout;
    double length;
    double width;
    std::vector<std::wstring> texts;
    std::vector<t_spot> expected;
};

// Rectangles with their corner at (0, 0); "AAA" is 30 wide.
const std::vector<t_block_case> block_cases = {
    {"stacked lines, centred across", 100, 100, {L"AAA", L"AAAAA"}, {{L"AAA", 35, 0, 0}, {L"AAAAA", 25, 20, 0}}},
    {"stacked columns, centred along", 70, 50, {L"AAAA", L"AAAA", L"AAAA"},
     {{L"AAAA", 0, 45, 90}, {L"AAAA", 20, 45, 90}, {L"AAAA", 40, 45, 90}}},
    {"packed lines, a blank apart", 70, 45, {L"AAA", L"AAA", L"AAA", L"AAA"},
     {{L"AAA", 3, 0, 0}, {L"AAA", 37, 0, 0}, {L"AAA", 3, 20, 0}, {L"AAA", 37, 20, 0}}},
    {"packed columns, each from its lower end", 45, 70, {L"AAA", L"AAA", L"AAA", L"AAA"},
     {{L"AAA", 0, 67, 90}, {L"AAA", 0, 33, 90}, {L"AAA", 20, 67, 90}, {L"AAA", 20, 33, 90}}},
    {"one text wider than both sides", 100, 100, {L"AAAAAAAAAAA"}, {}},
    {"both sides below a line", 19, 19, {L"A"}, {}},
    {"one text that fits no single line or column", 25, 25, {L"AAA"}, {}},
    {"packing that needs more lines and columns than there is room for", 45, 45, {L"AAA", L"AAA", L"AAA"}, {}},
    {"an empty block always fits", 1, 1, {}, {}},
    {"a side a hair below a line height still takes a line", 100, 20 - 5e-7, {L"AAA"}, {{L"AAA", 35, 0, 0}}},
};

TEST(LabelPlacement, centre_block_layouts)
{
    for (const t_block_case& c : block_cases) {
        SCOPED_TRACE(c.layout);
        std::vector<t_measured_text> texts;
        for (const std::wstring& s : c.texts) texts.push_back(text(s));
        t_text_block block;
        for (const t_measured_text& t : texts) block.push_back(&t);
        t_drawing_list list = empty_list();
        const bool fits = c.texts.empty() || !c.expected.empty();
        EXPECT_EQ(place_centre_texts(false, list, {0, 0, c.length, c.width}, block, metrics), fits);
        EXPECT_TRUE(list.layers[0].texts.empty()) << "added without the flag";
        EXPECT_EQ(place_centre_texts(true, list, {0, 0, c.length, c.width}, block, metrics), fits);
        EXPECT_EQ(spots(list), c.expected);
        expect_extents(list);
    }
}

// A piece of the given size at (0, 0) with a label and a customer, and settings that show them.
struct PieceTexts : ::testing::Test {
    t_program_settings settings;
    t_placed_piece piece;
    t_measured_text custom = text(L"");
    t_fake_measurer measurer;
    t_drawing_list list = empty_list();

    void size(double length, double width)
    {
        piece.length = piece.bottom_x = t_mixed_number::from_double(length);
        piece.width = piece.bottom_y = t_mixed_number::from_double(width);
    }
    std::vector<t_spot> place(int index = 0)
    {
        add_piece_texts_2d(piece, index, custom, list, 1.0, settings, t_font_record{}, 1.0, measurer, metrics);
        expect_extents(list);
        return spots(list);
    }
    std::vector<std::wstring> texts()
    {
        std::vector<std::wstring> out;
        for (const t_text_item& t : list.layers[0].texts) out.push_back(t.text);
        return out;
    }

    // The texts piece index gets at each size.
    struct t_case {
        double length;
        double width;
        std::vector<std::wstring> expected;
    };
    void expect_texts(const std::vector<t_case>& cases, int index)
    {
        for (const t_case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.length << " x " << c.width);
            list = empty_list();
            size(c.length, c.width);
            place(index);
            EXPECT_EQ(texts(), c.expected);
        }
    }
};

TEST_F(PieceTexts, the_defaults_give_sizes_and_label_in_their_colors_and_a_tiny_piece_nothing)
{
    settings.color_size = 0x0000FF;
    settings.color_label = 0x00FF00;
    size(600, 400);
    piece.label = L"door";
    piece.customer = L"Smith";
    EXPECT_EQ(place(), (std::vector<t_spot>{{L"600", 293, 0, 0}, {L"400", 0, 215, 90}, {L"door", 290, 20, 0}}));
    EXPECT_EQ(list.layers[0].texts[0].color, 0x0000FF);
    EXPECT_EQ(list.layers[0].texts[2].color, 0x00FF00);

    list = empty_list();
    size(10, 10);
    EXPECT_TRUE(place().empty());
}

TEST_F(PieceTexts, a_label_and_customer_that_do_not_fit_together_give_sizes_and_the_label)
{
    settings.show_info_2d.show_customer_name_2d = 1;
    size(100, 45);
    piece.label = L"LABEL";
    piece.customer = L"CUSTOMER";
    place();
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"100", L"45", L"LABEL"}));

    // Room for both: the whole block.
    list = empty_list();
    size(200, 100);
    place();
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"200", L"100", L"LABEL", L"CUSTOMER"}));
}

TEST_F(PieceTexts, the_block_shrinks_to_pairs_then_single_texts_and_the_user_text_only_goes_whole)
{
    settings.show_info_2d.show_customer_name_2d = 1;
    settings.show_info_2d.show_piece_index = 1;
    settings.show_info_2d.show_custom_text_for_parts = 1;
    custom = text(L"CUSTOM");
    piece.label = L"LABEL";
    piece.customer = L"CUSTOMER";
    // Sizes on: label 50, customer 80, number 10 and the user text 60 wide, in the area the sizes
    // leave.
    expect_texts({{200, 200, {L"200", L"200", L"LABEL", L"CUSTOMER", L"8", L"CUSTOM"}},
                  {170, 50, {L"170", L"50", L"LABEL", L"CUSTOMER"}},
                  {100, 45, {L"100", L"45", L"LABEL", L"8"}},
                  {60, 45, {L"60x45", L"LABEL"}}},
                 7);
}

TEST_F(PieceTexts, without_sizes_the_largest_centre_block_that_fits_the_whole_piece)
{
    settings.show_info_2d.show_part_size_2d = 0;
    settings.show_info_2d.show_customer_name_2d = 1;
    settings.show_info_2d.show_piece_index = 1;
    piece.label = L"LABEL";
    piece.customer = L"CUSTOMER";
    expect_texts({{100, 60, {L"LABEL", L"CUSTOMER", L"3"}},
                  {60, 45, {L"LABEL", L"3"}},
                  {50, 20, {L"LABEL"}},
                  {20, 20, {L"3"}},
                  {9, 9, {}}},
                 2);
}

TEST_F(PieceTexts, band_names_only_with_the_sizes_and_only_where_the_sizes_fit_inside_them)
{
    settings.show_info_2d.show_edge_band = 1;
    settings.show_info_2d.show_part_label_2d = 0;
    piece.edge_band.top_name = L"TOP";
    piece.edge_band.left_name = L"LEFT";
    piece.edge_band.bottom_name = L"BOT";
    piece.edge_band.right_name = L"RIGHT";
    size(200, 200);
    // The sizes in the area inside the four names, then the names along their sides.
    EXPECT_EQ(place(), (std::vector<t_spot>{{L"200", 93, 20, 0},
                                            {L"200", 20, 115, 90},
                                            {L"TOP", 93, 0, 0},
                                            {L"BOT", 93, 180, 0},
                                            {L"LEFT", 0, 120, 90},
                                            {L"RIGHT", 180, 125, 90}}));

    // Sizes that fit the piece but not the room between the names: the names are dropped.
    list = empty_list();
    size(50, 100);
    place();
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"50", L"100"}));

    // Dashed lines in place of names, and no names without the sizes.
    settings.show_info_2d.show_edge_band_as_line = 1;
    list = empty_list();
    size(200, 200);
    place();
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"200", L"200"}));
    settings.show_info_2d.show_edge_band_as_line = 0;
    settings.show_info_2d.show_part_size_2d = 0;
    list = empty_list();
    place();
    EXPECT_TRUE(texts().empty());
}

TEST_F(PieceTexts, a_piece_too_narrow_for_separate_sizes_shows_them_joined)
{
    settings.show_info_2d.show_part_label_2d = 0;
    size(800, 250);
    // At a tenth of a pixel per unit the sizes are 300 units wide and a line 200 high.
    add_piece_texts_2d(piece, 0, custom, list, 0.1, settings, t_font_record{}, 1.0, measurer,
                       {200, 160, 100, 40});
    EXPECT_EQ(spots(list), (std::vector<t_spot>{{L"800x250", 50, 0, 0}}));
}

} // namespace
