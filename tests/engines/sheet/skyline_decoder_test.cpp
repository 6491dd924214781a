#include "engines/sheet/skyline_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "solver_records.h"

namespace {

t_skyline skyline(std::vector<t_skyline_segment> segments)
{
    t_skyline s;
    s.segments = std::move(segments);
    return s;
}

void expect_segments(const t_skyline& s, const std::vector<t_skyline_segment>& expected)
{
    ASSERT_EQ(s.count(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.segments[i].start, expected[i].start) << "segment " << i;
        EXPECT_EQ(s.segments[i].length, expected[i].length) << "segment " << i;
        EXPECT_EQ(s.segments[i].height, expected[i].height) << "segment " << i;
    }
}

// Decodes the parts in the given order and rotation on a usable rectangle L x W.
t_skyline_candidate decode(const std::vector<t_solver_part>& parts, std::vector<int> order,
                           std::vector<uint8_t> rotation, int L, int W, int kerf,
                           std::vector<t_sheet_engine_piece>& pieces)
{
    t_skyline_candidate c;
    c.part_count = static_cast<int>(parts.size());
    c.length = L;
    c.width = W;
    c.capacity = c.part_count;
    c.allocate_genome();
    c.order = std::move(order);
    c.rotation = std::move(rotation);
    pieces.assign(c.capacity, t_sheet_engine_piece{});
    c.decode(parts, pieces, kerf);
    return c;
}

}  // namespace

// A piece that starts inside a segment splits it a kerf beyond its edge: the first kerf width under
// the piece keeps the old height.
//   x skyline before: [0 ............ 100) at 0
//   piece (30,0)-(50,10), kerf 2
//   after: [0..32) at 0, [32..52) at 12, [52..100) at 0
TEST(SkylineDecoder, piece_inside_a_segment_splits_it_a_kerf_beyond_its_edge)
{
    t_skyline xs;
    t_skyline ys;
    xs.reset(100);
    ys.reset(100);
    t_sheet_engine_piece piece;
    piece.x1 = 30;
    piece.y1 = 0;
    piece.x2 = 50;
    piece.y2 = 10;
    update_skylines(xs, ys, piece, 100, 100, 2);
    expect_segments(xs, {{0, 32, 0}, {32, 20, 12}, {52, 48, 0}});
    expect_segments(ys, {{0, 12, 52}, {12, 88, 0}});
}

TEST(SkylineDecoder, normalise_merges_equal_neighbours_and_takes_back_an_overshoot)
{
    // The right split of a piece at the far edge leaves a segment of negative length behind.
    t_skyline s = skyline({{0, 40, 7}, {40, 65, 7}, {105, -5, 0}, {100, 0, 3}});
    normalise_skyline(s, 100, 50);
    expect_segments(s, {{0, 100, 7}});

    t_skyline capped = skyline({{0, 50, 80}, {50, 50, 10}});
    normalise_skyline(capped, 100, 60);
    expect_segments(capped, {{0, 50, 60}, {50, 50, 10}});
}

// Two pieces in one row: the right split starts the free segment a kerf beyond the first piece.
TEST(SkylineDecoder, second_piece_of_a_row_starts_a_kerf_beyond_the_first)
{
    const std::vector<t_solver_part> parts{solver_part(30, 20, 0, 0), solver_part(30, 20, 1, 0)};
    std::vector<t_sheet_engine_piece> pieces;
    const t_skyline_candidate c = decode(parts, {0, 1}, {0, 0}, 100, 50, 5, pieces);
    ASSERT_EQ(c.piece_count, 2);
    EXPECT_EQ(pieces[0].x1, 0);
    EXPECT_EQ(pieces[0].y1, 0);
    EXPECT_EQ(pieces[1].x1, 35);
    EXPECT_EQ(pieces[1].y1, 0);
    EXPECT_EQ(pieces[1].part, 1);
    EXPECT_EQ(pieces[1].part_tag, 101);
    EXPECT_EQ(c.extent_x, 65);
    EXPECT_EQ(c.extent_y, 20);
    EXPECT_DOUBLE_EQ(c.used_area, 1200.0);
    EXPECT_EQ(c.placed[0], 0);
    EXPECT_EQ(c.placed[1], 0);
}

// At the far edge no kerf is needed: a piece as wide as the rest fits there.
TEST(SkylineDecoder, piece_filling_the_rest_up_to_the_edge_needs_no_kerf)
{
    const std::vector<t_solver_part> parts{solver_part(60, 10, 0, 0), solver_part(35, 10, 1, 0)};
    std::vector<t_sheet_engine_piece> pieces;
    const t_skyline_candidate c = decode(parts, {0, 1}, {0, 0}, 100, 10, 5, pieces);
    ASSERT_EQ(c.piece_count, 2);
    EXPECT_EQ(pieces[1].x1, 65);
    EXPECT_EQ(pieces[1].x2, 100);
}

// A span of exactly width + kerf up to the last segment takes that segment's height too (kerf > 0).
TEST(SkylineDecoder, span_up_to_the_last_segment_takes_its_height_with_a_kerf)
{
    struct t_case {
        int length;
        int kerf;
        int expected_y;
    };
    for (const t_case& c : {t_case{35, 5, 30}, t_case{40, 0, 0}}) {
        const t_skyline xs = skyline({{0, 40, 0}, {40, 60, 30}});
        const t_skyline ys = skyline({{0, 100, 70}});
        int x = -1;
        int y = -1;
        int xi = 0;
        int yi = 0;
        int o = -1;
        ASSERT_TRUE(
            find_skyline_position(solver_part(c.length, 10, 0, 0), xs, ys, 100, 100, x, y, xi, yi, 0, o, c.kerf));
        EXPECT_EQ(x, 0) << c.length;
        EXPECT_EQ(y, c.expected_y) << c.length;
        EXPECT_EQ(xi, 0);
        EXPECT_EQ(yi, -1);
    }
}

// The y pass replaces the x pass only with a smaller y, or an equal y and a smaller x.
TEST(SkylineDecoder, y_pass_wins_only_with_a_lower_position)
{
    // x skyline: a step of 20 over [0, 50); the y skyline says rows [0, 30) are taken up to x = 60.
    const t_skyline xs = skyline({{0, 50, 20}, {50, 50, 0}});
    const t_skyline ys = skyline({{0, 30, 60}, {30, 70, 0}});
    int x = -1;
    int y = -1;
    int xi = 0;
    int yi = 0;
    int o = -1;
    // A part 30 wide rests on the x skyline at (50, 0); the y pass offers (60, 0), which is not lower.
    ASSERT_TRUE(find_skyline_position(solver_part(30, 10, 0, 0), xs, ys, 100, 100, x, y, xi, yi, 0, o, 0));
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(yi, -1);
    // A part 60 wide rests on the step at (0, 20); the y pass offers only (0, 30).
    ASSERT_TRUE(find_skyline_position(solver_part(60, 10, 0, 0), xs, ys, 100, 100, x, y, xi, yi, 0, o, 0));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 20);
}

TEST(SkylineDecoder, part_too_large_stays_unplaced_and_the_walk_goes_on)
{
    const std::vector<t_solver_part> parts{solver_part(120, 10, 0, 1), solver_part(50, 50, 1, 1)};
    std::vector<t_sheet_engine_piece> pieces;
    const t_skyline_candidate c = decode(parts, {0, 1}, {0, 0}, 100, 60, 0, pieces);
    EXPECT_EQ(c.piece_count, 1);
    EXPECT_EQ(c.placed[0], 255);
    EXPECT_EQ(c.placed[1], 0);
    EXPECT_EQ(pieces[0].part, 1);
}

// A square part is tried in the genome's orientation only, and its bit is kept; a part that may turn
// takes the other orientation when only that one fits, and the genome learns it.
TEST(SkylineDecoder, orientation_tries_and_the_genome_keeps_the_one_used)
{
    std::vector<t_sheet_engine_piece> pieces;
    const t_skyline_candidate square = decode({solver_part(20, 20, 0, 1)}, {0}, {1}, 100, 50, 0, pieces);
    EXPECT_EQ(square.rotation[0], 1);
    EXPECT_EQ(pieces[0].rotated, 1);

    t_solver_part tall = solver_part(30, 80, 0, 1);
    tall.pre_rotated = 1;
    const t_skyline_candidate turned = decode({tall}, {0}, {0}, 100, 50, 0, pieces);
    ASSERT_EQ(turned.piece_count, 1);
    EXPECT_EQ(turned.rotation[0], 1);
    EXPECT_EQ(pieces[0].piece_width, 80);
    EXPECT_EQ(pieces[0].piece_height, 30);
    EXPECT_EQ(pieces[0].rotated, 0);  // turned back against a part the driver stored turned

    const t_skyline_candidate fixed = decode({solver_part(30, 80, 0, 0)}, {0}, {0}, 100, 50, 0, pieces);
    EXPECT_EQ(fixed.piece_count, 0);
}

// Ties in y go to the smaller x.
TEST(SkylineDecoder, fills_rows_from_the_left_then_the_next_row)
{
    std::vector<t_solver_part> parts;
    for (int i = 0; i < 5; ++i) parts.push_back(solver_part(40, 20, i, 0));
    std::vector<t_sheet_engine_piece> pieces;
    const t_skyline_candidate c = decode(parts, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}, 100, 100, 0, pieces);
    ASSERT_EQ(c.piece_count, 5);
    const int expected[5][2] = {{0, 0}, {40, 0}, {0, 20}, {40, 20}, {0, 40}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pieces[i].x1, expected[i][0]) << i;
        EXPECT_EQ(pieces[i].y1, expected[i][1]) << i;
    }
}
