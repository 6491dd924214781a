#include "engines/free_shape/rotation_sets.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace {

// A right triangle with legs 1 (x) and 2 (y): four distinct angles, lowest at 90 (tied with 270).
t_free_shape_part prepared_triangle(uint8_t mirror)
{
    t_free_shape_engine engine;
    engine.set_part_count(1);
    set_triangle_part(engine, 0, 1, 2, 90, mirror);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 20, 10);
    run_preparation(engine);
    return engine.parts[0];
}

std::vector<double> marked_angles(const t_free_shape_part& part, int32_t mode, bool mirrored_too = false)
{
    t_engine_random random;
    std::vector<uint8_t> choices(static_cast<size_t>(part.variant_count), 0);
    choose_variants(part, mode, 1e-6, choices, random);
    std::vector<double> angles;
    for (int32_t v = 0; v < part.variant_count; ++v)
        if (choices[v] != 0 && (mirrored_too || part.variants[v].mirrored == 0))
            angles.push_back(part.distinct_angles[part.variants[v].angle_index]);
    return angles;
}

TEST(RotationSets, modes_on_four_quarter_turns)
{
    t_free_shape_part part = prepared_triangle(0);
    ASSERT_EQ(part.angle_count, 4);
    struct t_case {
        int32_t mode;
        std::vector<double> angles;
    };
    for (const t_case& c : {t_case{0, {90}}, t_case{2, {0}}, t_case{6, {90, 270}}, t_case{12, {90, 180, 270}},
                            t_case{14, {0, 90, 180, 270}}, t_case{18, {0, 90, 180, 270}},
                            t_case{19, {0, 90, 180, 270}}})
        EXPECT_EQ(marked_angles(part, c.mode), c.angles) << "mode " << c.mode;
}

TEST(RotationSets, twins_are_the_mirrored_variants_of_the_same_angle)
{
    t_free_shape_part part = prepared_triangle(1);
    ASSERT_EQ(part.variant_count, 8);
    t_engine_random random;
    std::vector<uint8_t> choices(8, 0);
    choose_variants(part, 1, 1e-6, choices, random);
    EXPECT_EQ(choices, (std::vector<uint8_t>{0, 0, 1, 1, 0, 0, 0, 0}));
    choose_variants(part, 0, 1e-6, choices, random);
    EXPECT_EQ(choices, (std::vector<uint8_t>{0, 0, 1, 0, 0, 0, 0, 0}));
    // The narrowest scan starts at the second variant: angle 0 narrowest gives its mirror image.
    choose_variants(part, 2, 1e-6, choices, random);
    EXPECT_EQ(choices, (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 0, 0}));
    choose_variants(part, 18, 1e-6, choices, random);
    EXPECT_EQ(choices, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0, 1, 0}));
}

TEST(RotationSets, mode_20_draws_one_number_per_variant)
{
    t_free_shape_part part = prepared_triangle(1);
    t_engine_random random, mirror_of_it;
    random.seed(7);
    mirror_of_it.seed(7);
    std::vector<uint8_t> choices(8, 0);
    choose_variants(part, 20, 1e-6, choices, random);
    for (int32_t v = 0; v < 8; ++v) EXPECT_EQ(choices[v], mirror_of_it.next() & 1) << v;
}

}  // namespace
