// The drawing of one sheet: geometry in drawing order with its fills and links, the caption, board
// sizes and info line, cut numbers and waste sizes. Texts come from the fixed widths of
// fake_measurer.h (line 20, "W" 16, blank 4, other characters 10 pixels).

#include "drawing/sheet_drawing.h"

#include "editor/sheet_fixture.h"
#include "fake_measurer.h"
#include "files/program_settings.h"
#include "model/sheet_result.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

t_placed_piece piece(double x1, double y1, double x2, double y2, std::int32_t color)
{
    t_placed_piece p = placed_piece(x1, y1, x2, y2);
    p.color = color;
    return p;
}

// A 1000 x 500 board, kerf 4:
//   +-----------+-+----------+
//   | p0 400x300| | p1       |
//   +-----------+ |  596x496 |
//   |   waste   | |          |
//   +-----------+-+----------+
// the vertical cut at x 400, the horizontal one under p0.
t_sheet_result small_sheet()
{
    t_sheet_result s = board(1000, 500);
    s.cuts = {cut_line(400, 0, 400, 500, 4), cut_line(0, 300, 400, 300, 4)};
    s.pieces = {piece(0, 0, 400, 300, 0x112233), piece(404, 0, 1000, 496, 0x445566)};
    s.wastes = {waste_area(0, 304, 400, 500)};
    s.size_of_parts = len(400 * 300 + 596 * 496);
    return s;
}

struct t_box {
    double x, y, width, height;
    std::int32_t fill_color, fill_mode;
    bool operator==(const t_box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const t_box& b)
{
    return out << "(" << b.x << ", " << b.y << ", " << b.width << ", " << b.height << ") " << std::hex << b.fill_color
               << std::dec << " mode " << b.fill_mode;
}

std::vector<t_box> boxes(const t_drawing_list& list)
{
    std::vector<t_box> out;
    for (const auto& r : list.layers[0].rectangles)
        out.push_back({r->x, r->y, r->width, r->height, r->fill_color, r->fill_mode});
    return out;
}

TEST(SheetGeometry, board_cuts_pieces_and_waste_in_drawing_order_with_their_fills)
{
    t_program_settings settings;
    t_sheet_result sheet = small_sheet();
    t_drawing_list list;
    build_sheet_2d(list, sheet, settings);
    ASSERT_EQ(list.layers.size(), 1u);
    EXPECT_EQ(list.layers[0].name, "draw");
    EXPECT_EQ(boxes(list), (std::vector<t_box>{{0, 0, 1000, 500, 0xFFFFFF, 2},
                                               {400, 0, 4, 500, 0, 0},
                                               {0, 300, 400, 4, 0, 0},
                                               {0, 0, 400, 300, 0x112233, 0},
                                               {404, 0, 596, 496, 0x445566, 0},
                                               {0, 304, 400, 196, 0xE0E0E0, 0}}));
    EXPECT_EQ(list.extent_x, 1000.0);
    EXPECT_EQ(list.extent_y, 500.0);
    EXPECT_EQ(sheet.pieces[0].drawing_rectangle, nullptr);

    // Without colors pieces are white and waste black-hatched; links point at the rectangles.
    settings.show_info_2d.show_color_pieces_2d = 0;
    build_sheet_2d(list, sheet, settings, true);
    const std::vector<t_box> plain = boxes(list);
    EXPECT_EQ(plain[3].fill_color, 0xFFFFFF);
    EXPECT_EQ(plain[4].fill_color, 0xFFFFFF);
    EXPECT_EQ(plain[5], (t_box{0, 304, 400, 196, 0, 1}));
    const auto& rectangles = list.layers[0].rectangles;
    EXPECT_EQ(sheet.cuts[0].drawing_rectangle, rectangles[1].get());
    EXPECT_EQ(sheet.cuts[1].drawing_rectangle, rectangles[2].get());
    EXPECT_EQ(sheet.pieces[0].drawing_rectangle, rectangles[3].get());
    EXPECT_EQ(sheet.pieces[1].drawing_rectangle, rectangles[4].get());
}

TEST(SheetGeometry, band_lines_only_with_both_options_and_only_on_named_sides)
{
    t_sheet_result sheet = board(1000, 500);
    sheet.pieces = {piece(100, 50, 400, 250, 0)};
    sheet.pieces[0].edge_band.top_name = L"oak";
    sheet.pieces[0].edge_band.left_name = L"oak";
    sheet.pieces[0].edge_band.right_name = L"pine";
    struct t_case {
        int show, as_line;
        std::size_t lines;
    };
    for (const t_case c : {t_case{1, 1, 3}, t_case{1, 0, 0}, t_case{0, 1, 0}}) {
        t_program_settings settings;
        settings.show_info_2d.show_edge_band = static_cast<std::uint8_t>(c.show);
        settings.show_info_2d.show_edge_band_as_line = static_cast<std::uint8_t>(c.as_line);
        t_drawing_list list;
        build_sheet_2d(list, sheet, settings);
        EXPECT_EQ(list.layers[0].lines.size(), c.lines) << c.show << c.as_line;
    }
    t_program_settings settings;
    settings.show_info_2d.show_edge_band = settings.show_info_2d.show_edge_band_as_line = 1;
    t_drawing_list list;
    build_sheet_2d(list, sheet, settings);
    const std::vector<t_drawing_line>& lines = list.layers[0].lines;
    // Top, then left, then right (no bottom band), each 4 pixels inside.
    EXPECT_EQ((std::array<double, 4>{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              (std::array<double, 4>{100, 50, 400, 50}));
    EXPECT_EQ(lines[0].offset_axis, k_offset_along_y);
    EXPECT_EQ(lines[0].pixel_offset, 4);
    EXPECT_EQ((std::array<double, 4>{lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
              (std::array<double, 4>{100, 50, 100, 250}));
    EXPECT_EQ(lines[1].offset_axis, k_offset_along_x);
    EXPECT_EQ(lines[1].pixel_offset, 4);
    EXPECT_EQ(lines[2].x1, 400.0);
    EXPECT_EQ(lines[2].pixel_offset, -4);
}

struct SheetTexts : ::testing::Test {
    static void SetUpTestSuite() { apply_language("English"); }

    t_program_settings settings;
    t_fake_measurer measurer;
    t_drawing_list list;

    // Geometry, then texts at the scale.
    void draw(const t_sheet_result& sheet, double scale = 1.0, int index = 0, int count = 1)
    {
        build_sheet_2d(list, sheet, settings);
        add_sheet_texts_2d(measurer, sheet, index, count, list, scale, settings, t_font_record{}, 1.0);
    }
    const t_text_item* find(const std::wstring& text, int nth = 0) const
    {
        for (const t_text_item& t : list.layers[0].texts)
            if (t.text == text && nth-- == 0) return &t;
        return nullptr;
    }
    std::vector<std::wstring> texts() const
    {
        std::vector<std::wstring> out;
        for (const t_text_item& t : list.layers[0].texts) out.push_back(t.text);
        return out;
    }
};

std::array<double, 4> where(const t_text_item* t)
{
    if (t == nullptr) return {-1, -1, -1, -1};
    return {t->x, t->y, t->angle, t->extent};
}

TEST_F(SheetTexts, an_empty_landscape_sheet_has_its_caption_and_sizes_above_and_the_info_line_below)
{
    settings.show_info_2d.show_utilization_percent = 0;
    draw(board(1000, 500), 1.0, 1, 3);
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"1000", L"500", L"2/3", L"Quantity=1"}));
    EXPECT_EQ(where(find(L"1000")), (std::array<double, 4>{480, -20, 0, 20}));
    EXPECT_EQ(where(find(L"500")), (std::array<double, 4>{-20, 265, 90, -30}));
    EXPECT_EQ(where(find(L"2/3")), (std::array<double, 4>{0, -20, 0, 20}));
    EXPECT_EQ(where(find(L"Quantity=1")), (std::array<double, 4>{450, 500, 0, 20}));
    EXPECT_EQ(list.layers[0].rectangles.size(), 1u);
    EXPECT_EQ(find(L"2/3")->color, 0);
}

TEST_F(SheetTexts, a_portrait_board_puts_caption_and_info_line_upright_at_its_sides)
{
    settings.show_info_2d.show_utilization_percent = 0;
    settings.color_size = 0x00FF00;
    // At 2 pixels per unit every text is half as long and high in the model.
    draw(board(500, 1000), 2.0);
    EXPECT_EQ(where(find(L"1/1")), (std::array<double, 4>{-10, 1000, 90, -15}));
    EXPECT_EQ(where(find(L"Quantity=1")), (std::array<double, 4>{500, 500 + 25, 90, -50}));
    EXPECT_EQ(where(find(L"500")), (std::array<double, 4>{250 - 7.5, -10, 0, 10}));
    EXPECT_EQ(find(L"Quantity=1")->color, 0x00FF00);
}

TEST_F(SheetTexts, the_info_line)
{
    struct t_case {
        const char* what;
        double length, width, parts_area;
        std::int32_t quantity;
        int utilisation, label, material, pieces;
        const wchar_t* expected;
    };
    const std::vector<t_case> cases = {
        {"quantity and utilisation", 1000, 1000, 851234, 2, 1, 0, 0, 0, L"Quantity=2; Utilization (%)=85.123%"},
        {"utilisation cut, not rounded", 1000, 1000, 999999, 1, 1, 0, 0, 0, L"Quantity=1; Utilization (%)=99.999%"},
        {"a board without area", 0, 1000, 5, 1, 1, 0, 0, 0, L"Quantity=1; Utilization (%)=0.000%"},
        {"every part", 1000, 1000, 500000, 3, 1, 1, 1, 1,
         L"Quantity=3; Utilization (%)=50.000%; B7; birch; Pieces=2"},
        {"label and material only when not empty", 1000, 1000, 0, 1, 0, 1, 1, 0, L"Quantity=1"},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        t_sheet_result sheet = board(c.length, c.width);
        sheet.size_of_parts = len(c.parts_area);
        sheet.quantity = c.quantity;
        sheet.board.label = c.pieces ? L"B7" : L"";
        sheet.board.material = c.pieces ? L"birch" : L"";
        if (c.pieces) sheet.pieces.resize(2);
        t_show_info_2d& show = settings.show_info_2d;
        show.show_utilization_percent = static_cast<std::uint8_t>(c.utilisation);
        show.show_label_sheet = static_cast<std::uint8_t>(c.label);
        show.show_material_name = static_cast<std::uint8_t>(c.material);
        show.show_num_pieces = static_cast<std::uint8_t>(c.pieces);
        EXPECT_EQ(sheet_info_text(sheet, settings), c.expected);
    }
}

TEST_F(SheetTexts, cut_numbers_count_from_one_and_stand_at_both_ends_of_every_cut)
{
    settings.color_cut_index = 0x0000FF;
    settings.show_info_2d.show_part_size_2d = settings.show_info_2d.show_part_label_2d = 0;
    settings.show_info_2d.show_cut_index = 1;
    draw(small_sheet());
    // Vertical cut 1: right of the blade, at its top end and its bottom end.
    EXPECT_EQ(where(find(L"1")), (std::array<double, 4>{404, 10, 90, -10}));
    EXPECT_EQ(where(find(L"1", 1)), (std::array<double, 4>{404, 500, 90, -10}));
    // Horizontal cut 2: under the blade, at its left and right ends.
    EXPECT_EQ(where(find(L"2")), (std::array<double, 4>{0, 304, 0, 20}));
    EXPECT_EQ(where(find(L"2", 1)), (std::array<double, 4>{390, 304, 0, 20}));
    EXPECT_EQ(find(L"3"), nullptr);
    EXPECT_EQ(find(L"2")->color, 0x0000FF);
}

TEST_F(SheetTexts, piece_numbers_and_waste_sizes_as_the_options_ask)
{
    t_sheet_result sheet = small_sheet();
    sheet.wastes.push_back(waste_area(1000, 496, 1003, 500));  // too small for any label
    settings.show_info_2d.show_part_size_2d = 0;
    settings.show_info_2d.show_piece_index = 1;
    settings.show_info_2d.show_waste_size_2d = 1;
    draw(sheet);
    EXPECT_NE(find(L"1"), nullptr);
    EXPECT_NE(find(L"2"), nullptr);
    EXPECT_EQ(find(L"0"), nullptr);
    // The waste under p0 has its sizes; the sliver none.
    EXPECT_EQ(where(find(L"400")), (std::array<double, 4>{400 / 2.0 + 8 - 15, 304, 0, 20}));
    EXPECT_EQ(where(find(L"196")), (std::array<double, 4>{0, 304 + 98 + 15, 90, -30}));
    EXPECT_EQ(find(L"3"), nullptr);
    EXPECT_EQ(find(L"4"), nullptr);

    // Nothing of the pieces when no piece text is asked for; the sheet's own texts stay.
    settings.show_info_2d = t_show_info_2d{};
    settings.show_info_2d.show_part_size_2d = settings.show_info_2d.show_part_label_2d = 0;
    settings.show_info_2d.show_utilization_percent = 0;
    draw(sheet);
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"1000", L"500", L"1/1", L"Quantity=1"}));
}

TEST_F(SheetTexts, texts_are_replaced_not_added_and_a_scale_that_is_not_positive_gives_none)
{
    const t_sheet_result sheet = small_sheet();
    draw(sheet);
    const std::size_t count = list.layers[0].texts.size();
    add_sheet_texts_2d(measurer, sheet, 0, 1, list, 1.0, settings, t_font_record{}, 1.0);
    EXPECT_EQ(list.layers[0].texts.size(), count);
    for (double scale : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        add_sheet_texts_2d(measurer, sheet, 0, 1, list, scale, settings, t_font_record{}, 1.0);
        EXPECT_TRUE(list.layers[0].texts.empty()) << scale;
        EXPECT_EQ(list.layers[0].rectangles.size(), 6u);
    }
}

} // namespace
