// The painter on a memory device: what lands on which pixels, with and without the flip, and the
// rotated variant of the printouts.

#include "layout/dc_text_measurer.h"
#include "layout/drawing_painter.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <functional>

namespace {

constexpr int k_width = 200;
constexpr int k_height = 120;

// What one drawing leaves on a fresh bitmap that starts black, so that the painter's white page shows.
wxImage paint(const std::function<void(wxDC&)>& draw, int width = k_width, int height = k_height)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

std::int32_t pixel(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) | image.GetGreen(x, y) << 8 | image.GetBlue(x, y) << 16;
}

// Pixels of a row or column span (inclusive) that have the color.
int count_color(const wxImage& image, int x1, int y1, int x2, int y2, std::int32_t color)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += pixel(image, x, y) == color;
    return n;
}

// Pixels of the span that are dark in every channel: lines and texts, smoothed at their edges.
int count_dark(const wxImage& image, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
    return n;
}

// Pixels of the span whose green clearly outweighs red and blue.
int count_green(const wxImage& image, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += image.GetGreen(x, y) > 128 && image.GetRed(x, y) < 64 && image.GetBlue(x, y) < 64;
    return n;
}

// The smallest box around every pixel that is not white; empty (width 0) when all are white.
wxRect ink_box(const wxImage& image)
{
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (pixel(image, x, y) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

t_drawing_list one_layer()
{
    t_drawing_list list;
    list.add_layer("draw");
    return list;
}

t_font_record sans(int size)
{
    t_font_record font;
    font.face_name = L"DejaVu Sans";
    font.size = size;
    return font;
}

TEST(Painter, an_empty_list_gives_a_white_device)
{
    const t_drawing_list empty;
    const wxImage image = paint([&](wxDC& dc) { draw_drawing_list(empty, dc, k_width, k_height, 1, 1, 0, 0, false, true); });
    EXPECT_EQ(count_color(image, 0, 0, k_width - 1, k_height - 1, 0xFFFFFF), k_width * k_height);
}

TEST(Painter, solid_hatched_and_hollow_rectangles)
{
    t_drawing_list list = one_layer();
    list.add_rectangle(10, 10, 50, 50, 0x0000FF, k_fill_solid);
    list.add_rectangle(70, 10, 50, 50, 0x00FF00, k_fill_hatched);
    list.add_rectangle(130, 10, 50, 50, 0xFF0000, k_fill_hollow);
    const wxImage image = paint([&](wxDC& dc) { draw_drawing_list(list, dc, k_width, k_height, 1, 1, 0, 0, false, false); });
    // Black outlines on the edges of every one.
    for (int x : {10, 70, 130}) {
        EXPECT_EQ(pixel(image, x, 30), 0) << x;
        EXPECT_EQ(pixel(image, x + 25, 10), 0) << x;
    }
    const int inside = 48 * 48;
    EXPECT_EQ(count_color(image, 11, 11, 58, 58, 0x0000FF), inside);
    // Hatching: green lines on white, nothing dark.
    const int hatch = count_green(image, 71, 11, 118, 58);
    EXPECT_GT(hatch, inside / 20);
    EXPECT_LT(hatch, inside / 2);
    EXPECT_GT(count_color(image, 71, 11, 118, 58, 0xFFFFFF), inside / 2);
    EXPECT_EQ(count_dark(image, 71, 11, 118, 58), 0);
    EXPECT_EQ(count_color(image, 131, 11, 178, 58, 0xFFFFFF), inside);
}

TEST(Painter, scale_and_origin_map_every_corner_and_a_kerf_thinner_than_a_pixel_stays_a_line)
{
    t_drawing_list list = one_layer();
    list.add_rectangle(0, 0, 60, 30, 0x0000FF, k_fill_solid);
    const wxImage image = paint([&](wxDC& dc) { draw_drawing_list(list, dc, k_width, k_height, 2.5, 1, 7, 3, false, false); });
    EXPECT_EQ(ink_box(image), wxRect(7, 3, 150, 75));

    t_drawing_list cuts = one_layer();
    cuts.add_rectangle(10, 10, 0.3, 50, k_black, k_fill_solid)->pen_color = k_highlight_color;
    cuts.add_rectangle(30, 80, 100, 0.3, k_black, k_fill_solid);
    const wxImage thin = paint([&](wxDC& dc) { draw_drawing_list(cuts, dc, k_width, k_height, 1, 1, 0, 0, false, false); });
    // The toolkit may shade the ends.
    EXPECT_GE(count_color(thin, 10, 10, 10, 59, k_highlight_color), 45);
    EXPECT_GE(count_dark(thin, 30, 80, 129, 80), 95);
}

// A board at the model origin with a marked top band, drawn both ways.
struct t_flip_case {
    bool flip;
    int board_top;          // device rows of the board's outline, its last row inside the mapped
    int board_bottom;       // corners as the toolkit draws outlines
    int band_row;           // the band line, 4 pixels inside the model's top edge
    int marker_row;         // the x arrow of the origin marker
};

TEST(Painter, flip_puts_the_origin_and_marker_lower_left_and_keeps_offsets_inside)
{
    t_drawing_list list = one_layer();
    list.add_rectangle(0, 0, 150, 80, k_white, k_fill_hollow);
    list.add_line(0, 0, 150, 0, k_offset_along_y, 4);
    list.add_line(150, 0, 150, 80, k_offset_along_x, -4);
    for (const t_flip_case c : {t_flip_case{false, 30, 109, 34, 5}, t_flip_case{true, 10, 89, 86, k_height - 5}}) {
        SCOPED_TRACE(c.flip);
        const wxImage image =
            paint([&](wxDC& dc) { draw_drawing_list(list, dc, k_width, k_height, 1, 1, 30, 30, c.flip, true); });
        // The board from x 30 to 180; with the flip its model top (y 0) is its lower edge on the device.
        EXPECT_EQ(pixel(image, 100, c.board_top), 0);
        EXPECT_EQ(pixel(image, 100, c.board_bottom), 0);
        EXPECT_EQ(pixel(image, 100, c.board_top - 1), 0xFFFFFF);
        EXPECT_GT(count_dark(image, 40, c.band_row, 170, c.band_row), 40) << "dashes along the band";
        EXPECT_EQ(count_dark(image, 40, c.band_row - 1, 170, c.band_row - 1), 0);
        EXPECT_GT(count_dark(image, 176, c.board_top + 5, 176, c.board_bottom - 5), 20) << "4 inside the right";
        // The marker's x arrow runs from (5, row) to (20, row), its y arrow away from the row.
        EXPECT_EQ(count_dark(image, 5, c.marker_row, 19, c.marker_row), 15);
        const int y_arrow_row = c.flip ? c.marker_row - 10 : c.marker_row + 10;
        EXPECT_EQ(count_dark(image, 5, y_arrow_row, 5, y_arrow_row), 1);
    }
}

TEST(Painter, texts_stay_upright_inside_their_box_when_flipped)
{
    t_drawing_list list = one_layer();
    t_text_item label(L"Fg", sans(14), 0x0000FF);
    wxImage reference;
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        int height = 0;
        const wxImage image = paint([&](wxDC& dc) {
            height = dc_text_item_height(dc, label, 1.0);
            list.clear_texts();
            list.add_text(label, 40, 20, 0, height);
            draw_drawing_list(list, dc, k_width, k_height, 1, 1, 0, 0, flip, false);
        });
        const wxRect ink = ink_box(image);
        ASSERT_GT(ink.width, 0);
        // The text's box lies where the mirrored model box lies: rows 20 to 20 + height from the top,
        // or from the bottom.
        const int box_top = flip ? k_height - 20 - height : 20;
        EXPECT_GE(ink.y, box_top);
        EXPECT_LE(ink.y + ink.height, box_top + height);
        EXPECT_GE(ink.x, 40);
        // Not mirrored: the same pixels as unflipped.
        const wxImage crop = image.GetSubImage(ink);
        if (!flip)
            reference = crop;
        else
            EXPECT_EQ(0, memcmp(crop.GetData(), reference.GetData(), static_cast<std::size_t>(ink.width * ink.height * 3)));
        EXPECT_GT(count_color(image, ink.x, ink.y, ink.GetRight(), ink.GetBottom(), 0x0000FF), 0) << "in its color";
    }
}

TEST(Painter, the_rotated_variant_swaps_the_axes_and_draws_texts_black)
{
    t_drawing_list list = one_layer();
    list.add_rectangle(0, 0, 60, 30, 0x00FF00, k_fill_solid);
    list.add_text(t_text_item(L"red", sans(12), 0x0000FF), 70, 40, 0, 20);
    list.add_text(t_text_item(L"up", sans(12), 0xFF0000), 70, 80, 90, -20);
    const wxImage image = paint([&](wxDC& dc) { draw_drawing_list_rotated(list, dc, k_width, k_height, 1, 1, 5, 2, false); });
    // Model y along the device's x: the 60 x 30 rectangle stands 30 wide and 60 high.
    EXPECT_EQ(pixel(image, 5 + 15, 2 + 30), 0x00FF00);
    EXPECT_EQ(pixel(image, 5 + 40, 2 + 30), 0xFFFFFF);
    EXPECT_EQ(pixel(image, 5 + 15, 2 + 63), 0xFFFFFF);
    int colored = 0;
    for (int y = 0; y < k_height; ++y)
        for (int x = 36; x < k_width; ++x)
            colored += image.GetRed(x, y) != image.GetGreen(x, y) || image.GetGreen(x, y) != image.GetBlue(x, y);
    EXPECT_GT(count_dark(image, 36, 0, k_width - 1, k_height - 1), 20);
    EXPECT_EQ(colored, 0) << "texts are grey-scale";
}

TEST(Painter, measuring_an_empty_text_gives_no_width_and_the_cache_answers_as_the_device)
{
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    const t_text_item empty(L"", sans(12), 0);
    EXPECT_EQ(dc_text_item_width(dc, empty, 1.0), 0);
    t_dc_text_measurer measurer(dc);
    for (double factor : {1.0, 2.0, 1.0}) {
        for (const wchar_t* s : {L"W", L"600x400", L"W"}) {
            const t_text_item item(s, sans(12), 0);
            EXPECT_EQ(measurer.text_width(item, factor), dc_text_item_width(dc, item, factor)) << factor;
            EXPECT_EQ(measurer.text_height(item, factor), dc_text_item_height(dc, item, factor)) << factor;
        }
    }
    const t_text_item wide(L"WWWW", sans(12), 0);
    EXPECT_GT(measurer.text_width(wide, 2.0), measurer.text_width(wide, 1.0) * 3 / 2);
}

} // namespace
