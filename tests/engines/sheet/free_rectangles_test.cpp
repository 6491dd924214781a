#include "engines/sheet/free_rectangles.h"

#include <gtest/gtest.h>

#include <vector>

#include "engines/sheet/block_layout_search.h"
#include "solver_records.h"

namespace {

t_skyline_candidate finalist(int L, int W, const std::vector<t_sheet_engine_piece>& pieces)
{
    t_skyline_candidate c;
    c.length = L;
    c.width = W;
    c.part_count = static_cast<int>(pieces.size());
    c.capacity = c.part_count;
    c.allocate();
    for (size_t i = 0; i < pieces.size(); ++i) c.pieces[i] = pieces[i];
    c.piece_count = c.part_count;
    return c;
}

struct t_box {
    int x1, y1, x2, y2;
};

void expect_areas(const t_skyline_candidate& c, const std::vector<t_box>& expected)
{
    ASSERT_EQ(c.free_area_count, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const t_sheet_free_area& f = c.free_areas[i];
        EXPECT_EQ(f.x1, expected[i].x1) << i;
        EXPECT_EQ(f.y1, expected[i].y1) << i;
        EXPECT_EQ(f.x2, expected[i].x2) << i;
        EXPECT_EQ(f.y2, expected[i].y2) << i;
        EXPECT_EQ(f.area_width, f.x2 - f.x1) << i;
        EXPECT_EQ(f.area_height, f.y2 - f.y1) << i;
    }
}

}  // namespace

TEST(FreeRectangles, without_pieces_the_whole_rectangle_is_free)
{
    t_skyline_candidate c = finalist(100, 50, {});
    c.compute_free_areas(3);
    expect_areas(c, {{0, 0, 100, 50}});
    EXPECT_DOUBLE_EQ(c.free_area_total, 5000.0);
    EXPECT_DOUBLE_EQ(c.largest_free_area, 5000.0);
    EXPECT_DOUBLE_EQ(c.second_free_area, 0.0);
    EXPECT_DOUBLE_EQ(c.third_free_area, 0.0);
}

TEST(FreeRectangles, two_pieces_one_kerf_apart_leave_nothing_between_them)
{
    t_skyline_candidate c = finalist(100, 20, {piece_at(0, 0, 49, 20), piece_at(51, 0, 100, 20, 1)});
    c.compute_free_areas(2);
    EXPECT_EQ(c.free_area_count, 0);
    EXPECT_DOUBLE_EQ(c.free_area_total, 0.0);
}

// Neighbours of different y ranges stay apart and one of them gives up a kerf at the common edge:
//   +-------+--------------+
//   | piece |              |
//   +-------+      B       |      kerf 3: A ends at x = 40, B starts at 43
//   |   A   |              |
//   +-------+--------------+
TEST(FreeRectangles, neighbours_of_different_height_are_parted_by_a_kerf)
{
    t_skyline_candidate c = finalist(100, 50, {piece_at(0, 0, 40, 20)});
    c.compute_free_areas(3);
    expect_areas(c, {{0, 23, 40, 50}, {43, 0, 100, 50}});
    EXPECT_DOUBLE_EQ(c.free_area_total, 40.0 * 27 + 57.0 * 50);
}

// Cells of the same y range on both sides of a grid line are joined along x.
TEST(FreeRectangles, areas_of_one_y_range_touching_along_x_are_joined)
{
    t_skyline_candidate c =
        finalist(100, 50, {piece_at(0, 0, 30, 20), piece_at(30, 0, 100, 20, 1), piece_at(0, 30, 100, 50, 2)});
    c.compute_free_areas(0);
    expect_areas(c, {{0, 20, 100, 30}});
}

TEST(FreeRectangles, equal_areas_each_take_a_place_in_the_ranking)
{
    struct t_case {
        std::vector<int> sides;  // squares of these sides, in list order
        double largest, second, third;
    };
    const t_case cases[] = {
        {{10, 10, 5}, 100.0, 100.0, 25.0},
        {{5, 10}, 100.0, 25.0, 0.0},
        {{4, 10, 5, 3}, 100.0, 25.0, 16.0},
    };
    for (const t_case& k : cases) {
        t_skyline_candidate c = finalist(100, 100, {});
        c.free_areas.clear();
        for (int s : k.sides) {
            t_sheet_free_area f;
            f.x2 = f.area_width = s;
            f.y2 = f.area_height = s;
            c.free_areas.push_back(f);
        }
        c.free_area_count = static_cast<int>(c.free_areas.size());
        c.rank_free_areas();
        EXPECT_DOUBLE_EQ(c.largest_free_area, k.largest);
        EXPECT_DOUBLE_EQ(c.second_free_area, k.second);
        EXPECT_DOUBLE_EQ(c.third_free_area, k.third);
    }
}

// In the x pass the first admissible segment from the left wins, even over a lower one further right,
// and a piece never ends further right than in the block layout; the y pass takes the lowest.
TEST(FreeRectangles, repack_position_rules)
{
    struct t_case {
        std::vector<t_skyline_segment> xs;
        std::vector<t_skyline_segment> ys;
        int limit;
        bool found;
        int x, y;
    };
    const t_case cases[] = {
        {{{0, 50, 30}, {50, 50, 0}}, {{0, 100, 100}}, 100, true, 0, 30},
        {{{0, 50, 95}, {50, 50, 0}}, {{0, 100, 100}}, 60, false, 0, 0},
        {{{0, 50, 95}, {50, 50, 0}}, {{0, 100, 100}}, 70, true, 50, 0},
        {{{0, 100, 95}}, {{0, 40, 90}, {40, 60, 0}}, 100, true, 0, 40},
    };
    t_sheet_layout_state block;
    block.pieces = {piece_at(80, 80, 100, 90)};
    block.piece_count = 1;
    for (const t_case& k : cases) {
        t_skyline xs;
        t_skyline ys;
        xs.segments = k.xs;
        ys.segments = k.ys;
        int x = -1;
        int y = -1;
        EXPECT_EQ(find_repack_position(block, 0, xs, ys, 100, 100, x, y, k.limit, 0), k.found) << k.limit;
        if (k.found) {
            EXPECT_EQ(x, k.x) << k.limit;
            EXPECT_EQ(y, k.y) << k.limit;
        }
    }
}

// The block layout's first piece has no place on the skylines while the later piece still stands at
// (0, 0): it goes back to the unplaced parts and the second phase places it, so no part is lost.
//   block layout:  [ part 1 50x50 ][..][ part 0 40x40 ]   (part 0 listed first)
TEST(FreeRectangles, repack_places_a_piece_the_skylines_refused_in_the_second_phase)
{
    std::vector<t_solver_part> parts(2);
    parts[0].length = parts[0].width = 40;
    parts[0].index = 0;
    parts[1].length = parts[1].width = 50;
    parts[1].index = 1;
    t_block_layout_candidate block;
    block.allocate_genome(2);
    block.order = {0, 1};
    block.placed = {0, 0};
    block.arrays.pieces = {piece_at(60, 0, 100, 40, 0), piece_at(0, 0, 50, 50, 1)};
    block.piece_count = 2;

    t_skyline_candidate r;
    r.length = 100;
    r.width = 100;
    r.part_count = 2;
    r.capacity = 2;
    r.allocate();
    r.repack_block_layout(block, parts, 0);
    ASSERT_EQ(r.piece_count, 2);
    EXPECT_EQ(r.placed[0], 0);
    EXPECT_EQ(r.placed[1], 0);
    EXPECT_EQ(r.pieces[0].part, 1);
    EXPECT_EQ(r.pieces[0].x1, 0);
    EXPECT_EQ(r.pieces[1].part, 0);
    EXPECT_EQ(r.pieces[1].x1, 50);
    EXPECT_EQ(r.pieces[1].y1, 0);
    EXPECT_DOUBLE_EQ(r.used_area, 4100.0);
}

// A piece one unit wide: the cell over it has its centre on no integer, and it must still count as
// covered.
TEST(FreeRectangles, a_piece_one_unit_wide_is_never_free_area)
{
    t_skyline_candidate c = finalist(3, 2, {piece_at(1, 0, 2, 2)});
    c.compute_free_areas(0);
    expect_areas(c, {{0, 0, 1, 2}, {2, 0, 3, 2}});
}
