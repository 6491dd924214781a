#include "engines/linear/linear_bar_solver.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

struct t_positions {
    std::vector<double> start_bottom, end_bottom, start_top, end_top;
};

t_positions positions(const std::vector<std::array<double, 3>>& specs, int kerf = 4, int height = 100)
{
    t_linear_bar_solver solver;
    solver.settings.cutter_thickness = kerf;
    solver.settings.profile_height = height;
    solver.settings.tolerance = 1e-5;
    solver.stock.length = 2000;
    std::vector<t_linear_engine_piece> pieces;
    t_linear_engine_bar bar;
    bar.bar_length = 2000;
    for (const auto& s : specs) {
        t_linear_engine_piece piece;
        piece.length = static_cast<int>(s[0]);
        piece.angle_1 = s[1];
        piece.angle_2 = s[2];
        piece.index = static_cast<int>(pieces.size());
        bar.entries.push_back({false, false, false, piece.index});
        pieces.push_back(piece);
    }
    solver.compute_cut_positions(pieces, bar);
    return {bar.start_bottom_x, bar.end_bottom_x, bar.start_top_x, bar.end_top_x};
}

constexpr double w45 = 5.65685424949238;

TEST(LinearCutPositions, complementary_ends)
{
    const auto p = positions({{1000, 90, 45}, {800, 135, 90}});
    EXPECT_NEAR(p.start_bottom[0], 0.0, 1e-9);
    EXPECT_NEAR(p.end_bottom[0], 1000.0, 1e-9);
    EXPECT_NEAR(p.end_top[0], 900.0, 1e-9);
    EXPECT_NEAR(p.start_bottom[1], 1000.0 + w45, 1e-9);
    EXPECT_NEAR(p.end_bottom[1], 1705.6568542494924, 1e-9);
    EXPECT_NEAR(p.start_top[1], 900.0 + w45, 1e-9);
    EXPECT_NEAR(p.end_top[1], 1705.6568542494924, 1e-9);
}

TEST(LinearCutPositions, ends_leaning_alike)
{
    const auto p = positions({{1000, 90, 45}, {800, 45, 90}});
    EXPECT_NEAR(p.start_bottom[1], 1004.0, 1e-9);
    EXPECT_NEAR(p.end_bottom[1], 1804.0, 1e-9);
    EXPECT_NEAR(p.start_top[1], 1104.0, 1e-9);
    EXPECT_NEAR(p.end_top[1], 1804.0, 1e-9);
}

TEST(LinearCutPositions, first_piece_and_straight_pieces)
{
    auto p = positions({{500, 135, 90}});
    EXPECT_NEAR(p.start_bottom[0], 100.0, 1e-9);
    EXPECT_NEAR(p.start_top[0], 0.0, 1e-9);
    // Straight ends give whole positions exactly, also on a tall profile (a sheet handed over as a
    // bar): callers that round down to integer units must not lose one to a residue of h / tan(90).
    p = positions({{600, 90, 90}, {396, 90, 90}}, 4, 10'000'000);
    EXPECT_EQ(p.end_bottom[0], 600.0);
    EXPECT_EQ(p.start_bottom[1], 604.0);
    EXPECT_EQ(p.start_top[1], 604.0);
    EXPECT_EQ(p.end_top[1], 1000.0);
}

TEST(LinearCutPositions, unequal_opposite_ends_touch_on_one_edge)
{
    // Ends of 60 and 135 (folded 45) lean against each other without being parallel: the lines meet
    // on one edge (gap = the cut) and the other edge keeps the difference of their shortenings.
    const double short60 = 100.0 / std::tan(60.0 * 3.14159265358979323846 / 180.0);
    const double w60 = 4.0 / std::cos(30.0 * 3.14159265358979323846 / 180.0);
    const auto p = positions({{1000, 90, 60}, {800, 135, 90}});
    const double bottom_gap = p.start_bottom[1] - p.end_bottom[0];
    const double top_gap = p.start_top[1] - p.end_top[0];
    EXPECT_NEAR(top_gap, w60, 1e-9);
    EXPECT_NEAR(bottom_gap, w60 + 100.0 - short60, 1e-9);
    // The far tip agrees with the fill's extent: 1000 + 800 + w - h / tan 60.
    EXPECT_NEAR(std::max(p.end_bottom[1], p.end_top[1]), 1800.0 + w60 - short60, 1e-9);
}

TEST(LinearCutPositions, every_entry_gets_a_position)
{
    // The fills placed all three; the positions never drop one, even past the bar's end.
    const auto p = positions({{900, 90, 90}, {900, 90, 90}, {900, 90, 90}});
    ASSERT_EQ(p.start_bottom.size(), 3u);
    EXPECT_NEAR(p.start_bottom[2], 1808.0, 1e-9);
}

} // namespace
