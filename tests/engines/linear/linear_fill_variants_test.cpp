#include "engines/linear/linear_bar_solver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct t_piece_spec {
    int length;
    double angle_1;
    double angle_2;
};

struct t_fill_result {
    int count = 0;
    t_linear_bar_layout layout;
    std::vector<t_linear_engine_bar_entry> entries;
};

t_linear_bar_solver geometry_solver(bool x, bool y, bool z)
{
    t_linear_bar_solver solver;
    solver.stock.length = 2000;
    solver.settings.cutter_thickness = 4;
    solver.settings.profile_height = 100;
    solver.settings.ox_rotation_allowed = x;
    solver.settings.oy_rotation_allowed = y;
    solver.settings.oz_rotation_allowed = z;
    return solver;
}

t_fill_result fill(const t_linear_bar_solver& solver, const std::vector<t_piece_spec>& specs)
{
    std::vector<t_linear_engine_piece> pieces;
    t_fill_result r;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        t_linear_engine_piece piece;
        piece.length = specs[i].length;
        piece.angle_1 = specs[i].angle_1;
        piece.angle_2 = specs[i].angle_2;
        pieces.push_back(piece);
        r.layout.order.push_back(static_cast<int>(i));
    }
    r.count = solver.fill_layout(static_cast<int>(specs.size()), pieces, r.layout, r.entries);
    return r;
}

constexpr double w45 = 5.65685424949238;

TEST(LinearFillVariants, complementary_ends_share_one_cut)
{
    const auto solver = geometry_solver(false, false, false);
    const auto r = fill(solver, {{1000, 90, 45}, {800, 135, 90}});
    ASSERT_EQ(r.count, 2);
    EXPECT_NEAR(r.layout.extent, 1705.6568542494924, 1e-9);
    EXPECT_NEAR(r.layout.net_length, 1700.0, 1e-9);
    EXPECT_EQ(r.layout.placed_length, 1800);
    const auto done = r.layout.finish_bar(0, 2000, 90.0, 4, nullptr, nullptr);
    EXPECT_NEAR(done.remainder, 290.3431457505076, 1e-9);
    EXPECT_NEAR(done.tail_length, 300.0, 1e-9);
}

TEST(LinearFillVariants, ends_leaning_alike_take_a_straight_cut)
{
    const auto r = fill(geometry_solver(false, false, false), {{1000, 90, 45}, {800, 45, 90}});
    ASSERT_EQ(r.count, 2);
    EXPECT_NEAR(r.layout.extent, 1804.0, 1e-9);
}

TEST(LinearFillVariants, turning_about_x_mirrors_to_match)
{
    const auto r = fill(geometry_solver(true, false, false), {{1000, 90, 45}, {800, 45, 90}});
    ASSERT_EQ(r.count, 2);
    EXPECT_NEAR(r.layout.extent, 1000.0 + 800.0 + w45 - 100.0, 1e-9);
    EXPECT_TRUE(r.entries[1].turned_x);
    EXPECT_FALSE(r.entries[0].turned_x);
}

TEST(LinearFillVariants, matched_costing_of_unequal_ends)
{
    // E = 60 against a facing end folded to 45: overlap h / tan 60, cut 4 / cos 30.
    const auto r = fill(geometry_solver(true, false, false), {{1000, 90, 60}, {800, 135, 90}});
    ASSERT_EQ(r.count, 2);
    EXPECT_NEAR(r.layout.extent - 1000.0, 800.0 + 4.618802153517006 - 57.735026918962596, 1e-9);
}

TEST(LinearFillVariants, every_variant_writes_its_flags)
{
    // Each variant writes only the turnings its permissions allow.
    struct t_case {
        bool x, y, z;
    };
    for (const t_case c : {t_case{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}}) {
        const auto r = fill(geometry_solver(c.x, c.y, c.z), {{1000, 90, 45}, {800, 45, 90}, {150, 30, 60}});
        ASSERT_GE(r.count, 1);
        for (int e = 0; e < r.count; ++e) {
            EXPECT_TRUE(!r.entries[e].turned_x || c.x);
            EXPECT_TRUE(!r.entries[e].turned_y || c.y || (c.x && c.z));
            EXPECT_TRUE(!r.entries[e].turned_z || c.z || (c.x && c.y));
        }
        EXPECT_LE(r.layout.extent, 2000.0);
    }
}

TEST(LinearFillVariants, skips_what_no_longer_fits_and_respects_the_limit)
{
    auto solver = geometry_solver(false, false, false);
    auto r = fill(solver, {{1500, 90, 90}, {600, 90, 90}, {400, 90, 90}});
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.entries[1].piece, 2);
    solver.settings.max_pieces_per_bar = 2;
    r = fill(solver, {{500, 90, 90}, {500, 90, 90}, {500, 90, 90}});
    EXPECT_EQ(r.count, 2);
    r = fill(solver, {{2500, 90, 90}});
    EXPECT_EQ(r.count, 1) << "the first piece is placed without a fit test";
}

TEST(LinearFillVariants, waste_rule_commits_only_acceptable_states)
{
    auto solver = geometry_solver(false, false, false);
    solver.stock.length = 1000;
    solver.settings.waste_less_equal_to = 50;
    solver.settings.waste_greater_equal_to = 500;
    auto r = fill(solver, {{600, 90, 90}, {390, 90, 90}});
    EXPECT_EQ(r.count, 2);
    r = fill(solver, {{600, 90, 90}});
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.layout.placed_length, 0);
}

TEST(LinearBarLayout, finish_bar)
{
    t_linear_bar_layout layout;
    layout.extent = 5990.0;
    layout.net_length = 5990.0;
    EXPECT_DOUBLE_EQ(layout.finish_bar(0, 6000, 90.0, 20, nullptr, nullptr).remainder, 0.0);

    layout.extent = 1000.0;
    t_linear_engine_piece last;
    last.angle_1 = 90.0;
    last.angle_2 = 45.0;
    const t_linear_engine_bar_entry plain{};
    const auto done = layout.finish_bar(1, 2000, 90.0, 4, &last, &plain);
    EXPECT_NEAR(done.remainder, 1000.0 - w45, 1e-9);
    EXPECT_DOUBLE_EQ(done.remainder_start_angle, 135.0);
}

} // namespace
