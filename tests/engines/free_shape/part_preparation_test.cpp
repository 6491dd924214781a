#include <gtest/gtest.h>

#include "engines/free_shape/run_fixture.h"

#include <chrono>
#include <limits>
#include <vector>

namespace {

TEST(PartPreparation, circle_part_with_mirror_has_two_variants)
{
    t_free_shape_engine engine;
    engine.set_part_count(1);
    engine.set_part(0, kind_circle, 0, 5, 5, 2, 0, 10, 0, 0, 1, 1);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 20, 20);
    run_preparation(engine);
    const t_free_shape_part& part = engine.parts[0];
    EXPECT_EQ(part.angle_count, 1);
    ASSERT_EQ(part.variant_count, 2);
    EXPECT_EQ(part.variants[0].band_index, 0);
    EXPECT_EQ(part.variants[1].band_index, 1);
    EXPECT_EQ(part.variants[1].mirrored, 1);
    EXPECT_EQ(engine.shape_slot_count, 2);
    EXPECT_TRUE(engine.part_bands_plain.empty());
    ASSERT_EQ(engine.part_bands.size(), 2u);
    EXPECT_EQ(engine.part_bands[0].band_count, 4);
    EXPECT_DOUBLE_EQ(engine.x_scale, 1e8 / 20);
    EXPECT_EQ(engine.part_bands[0].right_end, 20000000);
}

TEST(PartPreparation, identical_parts_share_variants)
{
    struct t_case {
        int32_t identical;
        int32_t distinct;
        int32_t runs;
    } cases[] = {{2, 1, 1}, {3, 1, 1}, {1, 1, 0}};
    for (const t_case& c : cases) {
        t_free_shape_engine engine;
        engine.set_part_count(c.identical + 1);
        for (int32_t i = 0; i < c.identical; ++i) set_rectangle_part(engine, i, 4, 2, 90);
        set_rectangle_part(engine, c.identical, 1, 1, 0);
        engine.set_sheet_count(1);
        set_rectangle_sheet(engine, 0, 10, 10);
        run_preparation(engine);
        EXPECT_EQ(engine.distinct_part_count, c.distinct + 1) << c.identical;
        EXPECT_EQ(engine.identical_run_count, c.runs) << c.identical;
        EXPECT_EQ(engine.shape_slot_count, 2 + 1) << c.identical;
        EXPECT_EQ(engine.part_order.back(), c.identical) << c.identical;  // the smallest last
        EXPECT_EQ(engine.parts[0].variants[1].band_index, engine.parts[c.identical - 1].variants[1].band_index);
        EXPECT_EQ(engine.part_group[0], engine.part_group[c.identical - 1]);
        EXPECT_NE(engine.part_group[0], engine.part_group[c.identical]);
    }
}

// A symmetric part keeps fewer distinct angles than its input allows; its twin next in the input,
// measured but not prepared yet, is still the same part, so the pre-pass copies the outlines
// instead of making them again.
TEST(PartPreparation, a_prepared_part_stays_the_same_as_its_unprepared_twin)
{
    t_free_shape_engine prepared, fresh;
    for (t_free_shape_engine* engine : {&prepared, &fresh}) {
        engine->set_part_count(1);
        set_rectangle_part(*engine, 0, 4, 2, 90);
        engine->set_sheet_count(1);
        set_rectangle_sheet(*engine, 0, 10, 10);
        engine->control.start();
    }
    prepared.run_preparation();
    fresh.prepare();
    ASSERT_EQ(prepared.parts[0].angle_count, 2);  // 0 and 90 degrees; 180 and 270 repeat them
    EXPECT_TRUE(prepared.parts[0].same_as(fresh.parts[0], 1e-6, 1));
    EXPECT_TRUE(fresh.parts[0].same_as(prepared.parts[0], 1e-6, 1));
}

TEST(PartPreparation, sheets_keep_input_order_and_share_decompositions)
{
    t_free_shape_engine engine;
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, 1, 1, 0);
    engine.set_sheet_count(3);
    set_rectangle_sheet(engine, 0, 5, 5);
    set_rectangle_sheet(engine, 1, 50, 50);
    set_rectangle_sheet(engine, 2, 50, 50);
    run_preparation(engine);
    EXPECT_EQ(engine.sheet_order, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(engine.distinct_sheet_count, 2);
    EXPECT_EQ(engine.sheets[2].band_index, 1);
    EXPECT_EQ(engine.sheet_group, (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(engine.sheet_run_count, 1);
    EXPECT_EQ(engine.result.sheet_count, 3);
}

TEST(PartPreparation, holes_usable_only_when_accepting_and_large_enough)
{
    t_free_shape_engine engine;
    engine.set_part_count(2);
    set_rectangle_part(engine, 0, 20, 20, 0, 2);
    set_rectangle_part_hole(engine, 0, 0, {2, 2, 8, 8}, 1);    // the small part fits
    set_rectangle_part_hole(engine, 0, 1, {12, 12, 18, 18}, 0);  // never usable
    set_rectangle_part(engine, 1, 3, 3, 0);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 100, 100);
    run_preparation(engine);
    const t_free_shape_part& part = engine.parts[0];
    EXPECT_EQ(part.holes[0].usable, 1);
    EXPECT_EQ(part.angle_holes[0][0].usable, 1);
    EXPECT_EQ(part.grown_angle_holes[0][0].usable, 1);
    EXPECT_EQ(part.holes[1].usable, 0);
    EXPECT_DOUBLE_EQ(part.net_area, 400 - 72);
    EXPECT_DOUBLE_EQ(part.effective_area, 400 - 72 + 36);
}

TEST(PartPreparation, starting_corner_flags)
{
    struct t_case {
        uint8_t corner, direction, negate, swapped;
    } cases[] = {{3, 1, 0, 1}, {1, 0, 1, 0}, {0, 0, 0, 0}};
    for (const t_case& c : cases) {
        t_free_shape_engine engine;
        engine.settings.starting_corner = c.corner;
        engine.settings.starting_direction = c.direction;
        engine.set_part_count(1);
        set_rectangle_part(engine, 0, 1, 1, 0);
        engine.set_sheet_count(1);
        set_rectangle_sheet(engine, 0, 5, 5);
        run_preparation(engine);
        EXPECT_EQ(engine.negate_angles, c.negate) << int(c.corner);
        EXPECT_EQ(engine.axes_swapped, c.swapped) << int(c.corner);
    }
}

TEST(PartPreparation, parts_that_cannot_be_placed)
{
    t_free_shape_engine engine;
    engine.set_part_count(3);
    set_rectangle_part(engine, 0, 2, 2, 400);    // no angle at all
    set_rectangle_part(engine, 1, 1e9, 1, 90);  // too long for the sheet both ways
    set_rectangle_part(engine, 2, 1, 200, 90);  // fits only when turned
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 300, 100);
    run_preparation(engine);
    EXPECT_EQ(engine.parts[0].angle_count, 0);
    EXPECT_EQ(engine.parts[0].variant_count, 0);
    EXPECT_EQ(engine.parts[1].angle_count, 0);
    EXPECT_EQ(engine.parts[1].variant_count, 0);
    ASSERT_EQ(engine.parts[2].angle_count, 1);
    EXPECT_EQ(engine.parts[2].distinct_angles, (std::vector<double>{90}));
    EXPECT_EQ(engine.shape_slot_count, 1);
    ASSERT_EQ(engine.part_bands.size(), 1u);
    EXPECT_EQ(engine.part_bands[0].band_count, 1);
    EXPECT_LE(engine.part_bands[0].right_end, 70000000);
}

TEST(PartPreparation, angles_that_are_no_number_and_circles_without_area)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    t_free_shape_engine engine;
    engine.set_part_count(4);
    const auto triangle = [&](int32_t i, std::vector<double> angles) {
        engine.set_part_angles(i, kind_polygon, 3, 0, 0, 0, 0, static_cast<int32_t>(angles.size()), 0, 0, 0, i);
        engine.set_part_vertex(i, 0, 0, 0, 0);
        engine.set_part_vertex(i, 1, 40, 0, 1);
        engine.set_part_vertex(i, 2, 0, 20, 2);
        for (std::size_t k = 0; k < angles.size(); ++k) engine.set_part_angle(i, static_cast<int32_t>(k), angles[k]);
    };
    triangle(0, {nan, 90, inf});
    triangle(1, {nan, -inf});
    set_circle_part(engine, 2, -5);
    set_circle_part(engine, 3, 0);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 300, 100);
    run_preparation(engine);
    EXPECT_EQ(engine.parts[0].distinct_angles, (std::vector<double>{90}));
    EXPECT_EQ(engine.parts[1].distinct_angles, (std::vector<double>{0}));
    EXPECT_GT(engine.parts[1].variant_count, 0);
    EXPECT_EQ(engine.parts[2].variant_count, 0);
    EXPECT_EQ(engine.parts[3].variant_count, 0);
}

TEST(PartPreparation, sheets_without_room_are_left_out)
{
    t_free_shape_engine engine;
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, 1, 1, 0);
    engine.set_sheet_count(3);
    set_rectangle_sheet(engine, 0, 0, 10);
    engine.set_sheet(1, kind_circle, 0, 5, 5, 4, 0, 4, 1);  // the inset eats the radius
    set_rectangle_sheet(engine, 2, 10, 10);
    run_preparation(engine);
    EXPECT_EQ(engine.sheet_order, (std::vector<int32_t>{2}));
    EXPECT_DOUBLE_EQ(engine.x_scale, 1e7);
    EXPECT_EQ(engine.sheets[0].band_index, -1);

    t_free_shape_engine only_flat;
    only_flat.set_part_count(1);
    set_rectangle_part(only_flat, 0, 1, 1, 0);
    only_flat.set_sheet_count(1);
    set_rectangle_sheet(only_flat, 0, 10, 0);
    run_preparation(only_flat);
    EXPECT_FALSE(only_flat.has_work());
    EXPECT_TRUE(only_flat.sheet_bands.empty());
}

TEST(PartPreparation, lengths_from_files_are_bounded)
{
    t_free_shape_engine engine;
    engine.settings.resolution = 1e-9;
    engine.settings.cutter_diameter = -2;
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, 10, 10, 0);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 100, 100);
    run_preparation(engine);
    EXPECT_DOUBLE_EQ(engine.band_height, 100 / max_sheet_band_count);
    EXPECT_EQ(engine.sheet_bands[0].band_count, static_cast<int32_t>(max_sheet_band_count));
    EXPECT_EQ(engine.cutter, 0);
    EXPECT_NEAR(engine.parts[0].grown_outlines[0].polygon.width, 10, 1e-9);
}

TEST(PartPreparation, sheet_hole_between_band_lines_blocks_its_band)
{
    t_free_shape_engine engine;
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, 1, 1, 0);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 10, 3, 1);
    set_rectangle_sheet_hole(engine, 0, 0, {4.2, 1.2, 5.8, 1.8});
    run_preparation(engine);
    const t_band_decomposition& bands = engine.sheet_bands.at(0);
    ASSERT_EQ(bands.band_count, 3);
    ASSERT_EQ(bands.bands[1].count(), 3);
    EXPECT_EQ(bands.bands[1].items[1], (t_interval{42000000, 58000000}));
    EXPECT_EQ(bands.bands[0].count(), 2);
}

TEST(PartPreparation, timed_and_followed_by_the_after_prepass_callback)
{
    t_free_shape_engine engine;
    int calls = 0;
    engine.after_prepass = {[](void* data) { ++*static_cast<int*>(data); }, &calls};
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, 1, 1, 0);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 10, 10);
    const auto before = std::chrono::steady_clock::now();
    run_preparation(engine);
    const double around = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    EXPECT_EQ(calls, 1);
    EXPECT_GE(engine.prepass_seconds, 0);
    EXPECT_LE(engine.prepass_seconds, around) << "the time of the preparation alone";
}

TEST(PartPreparation, a_stop_during_preparation_gives_up)
{
    t_free_shape_engine engine;
    engine.poll = {[](void* data) { static_cast<t_free_shape_engine*>(data)->control.request_stop(); }, &engine};
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, 1, 1, 0);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 10, 10);
    run_preparation(engine);
    EXPECT_TRUE(engine.parts.empty());
    EXPECT_TRUE(engine.part_order.empty());
    EXPECT_TRUE(engine.control.stop_requested());
    EXPECT_FALSE(engine.has_work());
}

}  // namespace
