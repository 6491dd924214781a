#include "engines/free_shape/band_decomposition.h"

#include <gtest/gtest.h>

namespace {

constexpr double precision = 1e-6;

t_polygon placed_polygon(std::initializer_list<t_point> corners)
{
    t_polygon polygon(static_cast<int32_t>(corners.size()));
    int32_t i = 0;
    for (t_point p : corners) polygon.vertices[i++] = {p.x, p.y, 0};
    polygon.complete_arcs();
    polygon.update_bounds();
    return polygon;
}

t_polygon rectangle(double x0, double y0, double x1, double y1)
{
    return placed_polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

using t_band = std::vector<t_interval>;

t_band band(const t_band_decomposition& d, int32_t b)
{
    return d.bands.at(b).items;
}

TEST(IntervalList, merge_and_normalise)
{
    t_interval_list list;
    list.append(0, 4);
    list.append(30, 40);
    t_interval_list other;
    other.append(5, 9);
    list.merge_shifted(other, 10);
    EXPECT_EQ(list.items, (t_band{{0, 4}, {15, 19}, {30, 40}}));
    EXPECT_EQ(other.items, (t_band{{5, 9}}));

    t_interval_list wide;
    wide.append(10, 20);
    t_interval_list left;
    left.append(0, 12);
    wide.merge_shifted(left, 0);
    EXPECT_EQ(wide.items, (t_band{{0, 20}}));

    t_interval_list touching;
    touching.append(0, 5);
    touching.append(5, 6);
    touching.append(8, 9);
    touching.normalise();
    EXPECT_EQ(touching.items, (t_band{{0, 6}, {8, 9}}));

    t_interval_list inserted;
    inserted.append(0, 1);
    inserted.insert_at(0, {2, 3}, 10);
    inserted.insert_at(9, {4, 5}, 0);
    EXPECT_EQ(inserted.items, (t_band{{12, 13}, {0, 1}, {4, 5}}));
}

TEST(BandDecomposition, rectangle_as_part_and_as_sheet)
{
    t_polygon r = rectangle(0, 0, 10, 3);
    t_band_decomposition part;
    part.decompose(&r, nullptr, {}, 1, precision, true, 10);
    ASSERT_EQ(part.band_count, 3);
    EXPECT_EQ(part.scaled_width, 100);
    ASSERT_EQ(part.bands.size(), 4u);
    for (int32_t b = 0; b < 3; ++b) EXPECT_EQ(band(part, b), (t_band{{0, 100}})) << b;
    EXPECT_TRUE(band(part, 3).empty());
    part.update_right_end();
    EXPECT_EQ(part.right_end, 100);

    t_band_decomposition sheet;
    sheet.decompose(&r, nullptr, {}, 1, precision, false, 10);
    for (int32_t b = 0; b < 3; ++b) EXPECT_EQ(band(sheet, b), (t_band{{0, 0}, {100, 100}})) << b;
    EXPECT_TRUE(band(sheet, 3).empty());
    // Corners on band lines have no cell band.
    ASSERT_EQ(sheet.vertex_cell_count(), 4);
    EXPECT_EQ(sheet.vertex_cells[2].band, -1);
    EXPECT_EQ(sheet.vertex_cells[2].x, 100);
}

TEST(BandDecomposition, band_counts_and_a_top_edge_inside_the_last_band)
{
    t_polygon nearly_whole = rectangle(0, 0, 10, 3 + 1e-7);
    t_band_decomposition d;
    d.decompose(&nearly_whole, nullptr, {}, 1, precision, true, 10);
    EXPECT_EQ(d.band_count, 3);

    t_polygon short_sheet = rectangle(0, 0, 10, 2.5);
    d.decompose(&short_sheet, nullptr, {}, 1, precision, false, 10);
    ASSERT_EQ(d.band_count, 3);
    EXPECT_EQ(band(d, 1), (t_band{{0, 0}, {100, 100}}));
    EXPECT_EQ(band(d, 2), (t_band{{0, 100}}));  // blocked completely
    EXPECT_EQ(d.vertex_cells[2].band, 2);
}

TEST(BandDecomposition, circle_part_follows_its_arcs)
{
    t_circle circle;
    circle.radius = 1;
    circle.centre_x = 1;
    circle.centre_y = 1;
    circle.update_bounds();
    t_band_decomposition d;
    d.decompose(nullptr, &circle, {}, 0.5, precision, true, 10);
    ASSERT_EQ(d.band_count, 4);
    EXPECT_EQ(band(d, 0), (t_band{{1, 19}}));  // widest at y = 0.5: 1 -/+ 0.866
    EXPECT_EQ(band(d, 1), (t_band{{0, 20}}));
    EXPECT_EQ(band(d, 2), (t_band{{0, 20}}));
    EXPECT_EQ(band(d, 3), (t_band{{1, 19}}));
    ASSERT_EQ(d.vertex_cell_count(), 4);
    EXPECT_EQ(d.vertex_cells[0].band, 0);
    EXPECT_EQ(d.vertex_cells[0].x, 10);
    EXPECT_EQ(d.vertex_cells[1].band, -1);  // the circle's height r = 2 bands exactly
    EXPECT_EQ(d.vertex_cells[2].x, 20);
}

TEST(BandDecomposition, sheet_holes_block_the_bands_they_occupy)
{
    t_polygon sheet = rectangle(0, 0, 10, 3);
    struct t_case {
        const char* name;
        t_polygon hole;
        int32_t band;
        t_band expected;
    } cases[] = {
        // Strictly between two band lines: no line meets it, yet parts must stay off it.
        {"between lines", rectangle(4.2, 1.2, 5.8, 1.8), 1, {{0, 0}, {42, 58}, {100, 100}}},
        {"across a line", rectangle(4.2, 0.5, 5.8, 1.5), 0, {{0, 0}, {42, 58}, {100, 100}}},
        {"across a line, above", rectangle(4.2, 0.5, 5.8, 1.5), 1, {{0, 0}, {42, 58}, {100, 100}}},
    };
    for (const t_case& c : cases) {
        std::vector<t_engine_hole> holes(1);
        holes[0].outline.polygon = std::make_unique<t_polygon>(c.hole);
        t_band_decomposition d;
        d.decompose(&sheet, nullptr, holes, 1, precision, false, 10);
        EXPECT_EQ(band(d, c.band), c.expected) << c.name;
        EXPECT_EQ(band(d, 2), (t_band{{0, 0}, {100, 100}})) << c.name;
    }

    // A circle hole between lines blocks its width.
    std::vector<t_engine_hole> holes(1);
    holes[0].outline.circle = std::make_unique<t_circle>();
    holes[0].outline.circle->centre_x = 5;
    holes[0].outline.circle->centre_y = 2.5;
    holes[0].outline.circle->radius = 0.3;
    t_band_decomposition d;
    d.decompose(&sheet, nullptr, holes, 1, precision, false, 10);
    EXPECT_EQ(band(d, 2), (t_band{{0, 0}, {47, 53}, {100, 100}}));
}

TEST(BandDecomposition, part_holes_open_only_when_usable)
{
    t_polygon part = rectangle(0, 0, 10, 3);
    std::vector<t_engine_hole> holes(1);
    holes[0].outline.polygon = std::make_unique<t_polygon>(rectangle(2, 0.5, 8, 2.5));
    t_band_decomposition d;
    d.decompose(&part, nullptr, holes, 1, precision, true, 10);
    EXPECT_EQ(band(d, 1), (t_band{{0, 100}}));
    holes[0].usable = 1;
    d.decompose(&part, nullptr, holes, 1, precision, true, 10);
    EXPECT_EQ(band(d, 1), (t_band{{0, 20}, {80, 100}}));
    EXPECT_EQ(band(d, 0), (t_band{{0, 100}}));  // the hole starts inside band 0
}

TEST(BandDecomposition, arc_bulge_between_two_lines_counts_in_full)
{
    // The right side bulges out to x = 10.4 at y = 1, inside the single band of height 2.
    t_polygon part(6);
    t_point corners[] = {{0, 0}, {10, 0}, {10, 0.6}, {10, 1.4}, {10, 2}, {0, 2}};
    for (int32_t i = 0; i < 6; ++i) part.vertices[i] = {corners[i].x, corners[i].y, 0};
    part.arcs[2].is_arc = 1;
    part.arcs[2].centre_x = 10;
    part.arcs[2].centre_y = 1;
    part.complete_arcs();
    part.update_bounds();
    ASSERT_NEAR(part.max_x, 10.4, 1e-12);
    t_band_decomposition d;
    d.decompose(&part, nullptr, {}, 2, precision, true, 10);
    ASSERT_EQ(d.band_count, 1);
    EXPECT_EQ(band(d, 0), (t_band{{0, 104}}));
}

TEST(BandDecomposition, mirrors)
{
    t_polygon l_shape = placed_polygon({{0, 0}, {10, 0}, {10, 1}, {3, 1}, {3, 3}, {0, 3}});
    t_band_decomposition d;
    d.decompose(&l_shape, nullptr, {}, 1, precision, true, 10);
    EXPECT_EQ(band(d, 0), (t_band{{0, 100}}));
    EXPECT_EQ(band(d, 1), (t_band{{0, 30}}));

    t_band_decomposition mirrored;
    mirrored.mirror_x(d);
    EXPECT_EQ(mirrored.bands.size(), 3u);
    EXPECT_EQ(band(mirrored, 1), (t_band{{70, 100}}));
    EXPECT_EQ(mirrored.vertex_cells[1].x, 0);
    t_band_decomposition twice;
    twice.mirror_x(mirrored);
    for (int32_t b = 0; b < 3; ++b) EXPECT_EQ(band(twice, b), band(d, b)) << b;

    t_band_decomposition flipped;
    flipped.mirror_y(d);
    EXPECT_EQ(band(flipped, 0), (t_band{{0, 30}}));
    EXPECT_EQ(band(flipped, 2), (t_band{{0, 100}}));
    EXPECT_EQ(flipped.vertex_cells[0].band, -1);
}

}  // namespace
