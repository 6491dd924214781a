#include "editor/editor_geometry.h"
#include "editor/layout_editor_engine.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(EditorGeometry, ranges_touching_end_to_end_do_not_overlap)
{
    struct t_case {
        int a, b, c, d;
        bool overlap;
    };
    const t_case cases[] = {
        {0, 10, 10, 20, false}, {10, 20, 0, 10, false}, {0, 10, 2, 5, true},  {5, 5, 0, 10, true},
        {0, 10, 5, 20, true},   {0, 5, 10, 20, false},  {0, 10, 0, 10, true}, {5, 5, 5, 10, false},
    };
    for (const t_case& c : cases)
        EXPECT_EQ(ranges_overlap(c.a, c.b, c.c, c.d), c.overlap) << c.a << " " << c.b << " " << c.c << " " << c.d;
}

TEST(EditorParameters, setters_bound_their_values_and_a_disabled_engine_stores_nothing)
{
    t_layout_editor_engine engine;
    EXPECT_EQ(engine.parameters().number_of_stages, 2);
    EXPECT_EQ(engine.parameters().optimization_level, 100);
    engine.set_maximal_cut_length(-5);
    engine.set_number_of_stages(0);
    engine.set_first_direction(7);
    engine.set_kerf(-3);
    engine.set_minimal_break_width(-1);
    engine.set_single_piece_strips(0x1FF);
    engine.set_minimal_useful_size(-9);
    EXPECT_EQ(engine.parameters().maximal_cut_length, 0);
    EXPECT_EQ(engine.parameters().number_of_stages, 2);
    EXPECT_EQ(engine.parameters().first_direction_multi_stages, 2);
    EXPECT_EQ(engine.parameters().cutter_thickness, 0);
    EXPECT_EQ(engine.parameters().minimal_break_width, 0);
    EXPECT_EQ(engine.parameters().single_piece_strips, 0xFF);
    EXPECT_EQ(engine.parameters().minimal_useful_size, -9);
    engine.set_first_direction(-1); // compared without sign
    EXPECT_EQ(engine.parameters().first_direction_multi_stages, 2);

    engine.set_placement_mode(2);
    engine.set_placement_mode(3);
    engine.set_placement_mode(-1);
    EXPECT_EQ(engine.get_placement_mode(), 2);

    engine.set_same_size_strips(1);
    engine.enabled = 0;
    engine.set_kerf(8);
    engine.set_same_size_strips(1);
    EXPECT_EQ(engine.parameters().cutter_thickness, 0);
    EXPECT_EQ(engine.parameters().only_pieces_of_the_same_size_in_a_strip, 0);
    engine.set_placement_mode(0); // does not look at the flag
    EXPECT_EQ(engine.get_placement_mode(), 0);
}

TEST(EditorLayout, corners_are_exchanged_only_as_each_setter_says)
{
    t_layout_editor_engine engine;
    EXPECT_EQ(engine.layout(), nullptr);
    engine.set_piece_count(2);
    engine.set_piece(0, 50, 10, 20, 40, 1, 7); // only x reversed: stored as given
    engine.set_piece(1, 50, 40, 20, 10, 0, 8); // both reversed: exchanged
    engine.set_cut_count(1);
    engine.set_cut(0, 90, 5, 30, 5, 4); // only x reversed: both end points exchanged
    t_sheet_engine_piece p;
    ASSERT_TRUE(engine.get_piece(0, p));
    EXPECT_EQ((t_corners{p.x1, p.y1, p.x2, p.y2}), (t_corners{50, 10, 20, 40}));
    EXPECT_EQ(p.piece_width, -30);
    EXPECT_EQ(p.part_tag, 7);
    EXPECT_EQ(p.rotated, 1);
    ASSERT_TRUE(engine.get_piece(1, p));
    EXPECT_EQ((t_corners{p.x1, p.y1, p.x2, p.y2}), (t_corners{20, 10, 50, 40}));
    EXPECT_EQ(p.part, 1);
    t_sheet_engine_cut c;
    ASSERT_TRUE(engine.get_cut(0, c));
    EXPECT_EQ((t_corners{c.x1, c.y1, c.x2, c.y2}), (t_corners{30, 5, 90, 5}));
    EXPECT_FALSE(engine.get_piece(2, p));
    EXPECT_EQ(p.part, 1); // left as it was
    engine.set_piece_count(-4);
    EXPECT_EQ(engine.layout()->piece_count, 0);
}

// 0        300 304                  1000
// +---------+-+---------------------+ 0
// | piece   |V| free                |
// +=========+=+=====================+ 200 H
// | free                            | 204
// +---------------------------------+ 500
TEST_F(EditorEngine, removing_the_corner_piece_leaves_one_area_over_the_sheet)
{
    load({1000, 500, 4, {{0, 0, 300, 200}}, {{300, 0, 300, 200}, {0, 200, 1000, 200}},
          {{304, 0, 1000, 200}, {0, 204, 1000, 500}}});
    engine.remove_piece(0);
    EXPECT_EQ(engine.layout()->piece_count, 0);
    EXPECT_EQ(engine.get_cut_count(), 0);
    EXPECT_EQ(area_boxes(engine), (std::vector<t_corners>{{0, 0, 1000, 500}}));
    EXPECT_EQ(engine.layout()->free_areas[0].area_width, 1000);
    EXPECT_EQ(engine.layout()->free_areas[0].area_height, 500);
    EXPECT_EQ(notified, 1);
}

// 0        300 304     600 604       1000
// +---------+----------+-+------------+ 0
// | free               |X| free       |
// +====================+=+============+ 200 H: borders nothing, V ends on it
// | free    |V| free                  | 204
// +===H2====+ |                       | 296 H2: borders the piece, ends on V
// | piece   | |                       | 300
// +---------+-+-----------------------+ 500
TEST_F(EditorEngine, the_pass_removes_idle_leaves_and_keeps_cuts_that_carry_or_border)
{
    load({1000, 500, 4, {{0, 300, 300, 500}},
          {{0, 200, 1000, 200}, {300, 204, 300, 500}, {0, 296, 300, 296}, {600, 0, 600, 200}},
          {{0, 0, 600, 200}, {604, 0, 1000, 200}, {0, 204, 300, 296}, {304, 204, 1000, 500}}});
    engine.remove_idle_cuts();
    EXPECT_EQ(cut_boxes(engine), (std::vector<t_corners>{{0, 200, 1000, 200}, {300, 204, 300, 500}, {0, 296, 300, 296}}));
    EXPECT_EQ(area_boxes(engine), (std::vector<t_corners>{{0, 0, 1000, 200}, {0, 204, 300, 296}, {304, 204, 1000, 500}}));
    const t_editor_layout_state before = *engine.layout();
    engine.remove_idle_cuts(); // nothing left to remove
    EXPECT_TRUE(same_layout(before, *engine.layout()));
}

TEST_F(EditorEngine, removing_a_piece_keeps_the_order_of_the_others)
{
    load({1000, 500, 4, {{0, 0, 300, 500}, {304, 0, 600, 500}, {604, 0, 1000, 500}},
          {{300, 0, 300, 500}, {600, 0, 600, 500}}, {}});
    engine.remove_piece(1);
    EXPECT_EQ(piece_boxes(engine), (std::vector<t_corners>{{0, 0, 300, 500}, {604, 0, 1000, 500}}));
    EXPECT_EQ(engine.layout()->pieces[1].part, 1);
    EXPECT_EQ(engine.layout()->pieces[1].part_tag, 102);
    EXPECT_EQ(engine.get_cut_count(), 2); // each still borders a piece
    EXPECT_EQ(area_boxes(engine), (std::vector<t_corners>{{304, 0, 600, 500}}));

    engine.remove_piece(5); // out of range: nothing but the pass and the notification
    EXPECT_EQ(engine.layout()->piece_count, 2);
    EXPECT_EQ(notified, 2);
}

TEST_F(EditorEngine, a_cut_with_one_area_against_it_gives_that_area_its_blade)
{
    load({1000, 500, 4, {}, {{0, 200, 500, 200}}, {{0, 0, 500, 200}, {0, 204, 1000, 500}}});
    EXPECT_TRUE(engine.is_cut_removable(0));
    engine.remove_cut(0);
    EXPECT_EQ(engine.get_cut_count(), 0);
    EXPECT_EQ(area_boxes(engine), (std::vector<t_corners>{{0, 0, 500, 204}, {0, 204, 1000, 500}}));
}

TEST_F(EditorEngine, a_cut_beside_a_piece_is_not_removed)
{
    load({1000, 500, 4, {{0, 0, 300, 500}}, {{300, 0, 300, 500}}, {{304, 0, 1000, 500}}});
    const t_editor_layout_state before = *engine.layout();
    EXPECT_FALSE(engine.is_cut_removable(0));
    engine.remove_cut(0);
    EXPECT_TRUE(same_layout(before, *engine.layout()));
    EXPECT_EQ(notified, 1);
}

TEST_F(EditorEngine, a_part_goes_into_the_corner_of_the_quadrant_its_point_lies_in)
{
    struct t_case {
        int x, y;
        t_corners piece;
        std::vector<t_corners> cuts;
        std::vector<t_corners> areas;
    };
    const t_case cases[] = {
        // The area is wider than tall, so the first cut runs across its height.
        {10, 10, {0, 0, 300, 200}, {{300, 0, 300, 500}, {0, 200, 300, 200}}, {{304, 0, 1000, 500}, {0, 204, 300, 500}}},
        {900, 400, {700, 300, 1000, 500}, {{696, 0, 696, 500}, {700, 296, 1000, 296}},
         {{0, 0, 696, 500}, {700, 0, 1000, 296}}},
        // On the middle itself: the right and bottom corner.
        {500, 250, {700, 300, 1000, 500}, {{696, 0, 696, 500}, {700, 296, 1000, 296}},
         {{0, 0, 696, 500}, {700, 0, 1000, 296}}},
    };
    for (const t_case& c : cases) {
        load_empty(1000, 500, 4);
        ASSERT_TRUE(engine.can_place_part_at(c.x, c.y, c.x + 300, c.y + 200, k_orientation_choose));
        const t_insertion_result result = engine.insert_part_at(c.x, c.y, c.x + 300, c.y + 200, 1, 0, 42);
        ASSERT_TRUE(result.ok) << c.x;
        EXPECT_EQ(piece_boxes(engine), std::vector<t_corners>{c.piece}) << c.x;
        EXPECT_EQ(cut_boxes(engine), c.cuts) << c.x;
        EXPECT_EQ(area_boxes(engine), c.areas) << c.x;
        EXPECT_EQ(engine.layout()->pieces[0].part_tag, 42);
        EXPECT_EQ(engine.layout()->pieces[0].rotated, 1);
        EXPECT_EQ(result.new_cuts[1], 1);
        EXPECT_EQ(result.new_areas[1], 1);
    }
}

TEST_F(EditorEngine, the_room_left_beside_a_part_decides_its_cuts)
{
    struct t_case {
        std::string what;
        int width, height, break_width;
        bool fits;
        std::vector<t_corners> cuts;
        std::vector<t_corners> areas;
    };
    const t_case cases[] = {
        {"as wide as the area: no cut along x", 1000, 200, 0, true, {{0, 200, 1000, 200}}, {{0, 204, 1000, 500}}},
        {"3 left with kerf 4: a cut of blade 3, no area", 997, 200, 0, true, {{997, 0, 997, 500}, {0, 200, 997, 200}},
         {{0, 204, 997, 500}}},
        {"10 left under a break of 20: no fit", 300, 490, 20, false, {}, {{0, 0, 1000, 500}}},
        {"24 left under a break of 20: an area 20 high", 300, 476, 20, true, {{300, 0, 300, 500}, {0, 476, 300, 476}},
         {{304, 0, 1000, 500}, {0, 480, 300, 500}}},
    };
    for (const t_case& c : cases) {
        load_empty(1000, 500, 4);
        engine.set_minimal_break_width(c.break_width);
        EXPECT_EQ(engine.insert_part_at(0, 0, c.width, c.height, 0, 0, 1).ok, c.fits) << c.what;
        EXPECT_EQ(cut_boxes(engine), c.cuts) << c.what;
        EXPECT_EQ(area_boxes(engine), c.areas) << c.what;
        EXPECT_EQ(notified, 1) << c.what; // a refused insertion is announced too
        if (c.width == 997) {
            EXPECT_EQ(engine.layout()->cuts[0].thickness, 3);
        }
    }
}

TEST_F(EditorEngine, the_maximal_cut_length_bounds_both_cuts)
{
    load_empty(2800, 2070, 4);
    EXPECT_TRUE(engine.can_place_part_at(0, 0, 2800, 100, k_orientation_choose));
    EXPECT_EQ(engine.parameters().maximal_cut_length, 2800); // 0 stood for the longer side
    EXPECT_TRUE(engine.can_place_part_at(0, 0, 2800, 100, k_orientation_horizontal));

    load_empty(1200, 2000, 4);
    engine.set_maximal_cut_length(1000);
    // Taller than wide: horizontal first, across the area's 1200.
    EXPECT_FALSE(engine.can_place_part_at(0, 0, 300, 200, k_orientation_choose));
    EXPECT_FALSE(engine.insert_part_at(0, 0, 300, 200, 0, k_orientation_choose, 1).ok);
    EXPECT_EQ(engine.layout()->piece_count, 0);
}

// 0        300 304     600 604       1000
// +---------+-+--------+-+------------+ 0
// | piece   |V| free   |X| free       |   X borders nothing: any pass would take it
// +---------+-+--------+-+------------+ 500
TEST_F(EditorEngine, a_refused_move_leaves_every_record_as_it_was_and_says_nothing)
{
    load({1000, 500, 4, {{0, 0, 300, 500}}, {{300, 0, 300, 500}, {600, 0, 600, 500}},
          {{304, 0, 600, 500}, {604, 0, 1000, 500}}});
    const t_editor_layout_state before = *engine.layout();
    EXPECT_FALSE(engine.move_piece(0, 2000, 2000, 2300, 2500, 0, 0));
    EXPECT_TRUE(same_layout(before, *engine.layout()));
    EXPECT_EQ(notified, 0);

    // An accepted move is one notification, and the moved piece comes last with its part id.
    EXPECT_TRUE(engine.move_piece(0, 700, 10, 1000, 510, 1, 0));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(piece_boxes(engine), (std::vector<t_corners>{{700, 0, 1000, 500}}));
    EXPECT_EQ(engine.layout()->pieces[0].part_tag, 100);
    EXPECT_EQ(engine.layout()->pieces[0].rotated, 1);
}

TEST_F(EditorEngine, notifications_come_after_the_hook_and_only_while_on)
{
    std::string calls;
    engine.before_change_callback = {[](void* d) { *static_cast<std::string*>(d) += "b"; }, &calls};
    engine.change_callback = {[](void* d) { *static_cast<std::string*>(d) += "c"; }, &calls};
    load_empty(1000, 500, 4);
    engine.insert_part_at(0, 0, 100, 100, 0, 0, 1);
    engine.add_cut(500, 300, k_orientation_vertical, 4);
    engine.add_cut(500, 300, k_orientation_vertical, 9); // refused, announced
    EXPECT_EQ(calls, "bcbcbc");
}

TEST_F(EditorEngine, a_busy_engine_changes_nothing)
{
    load({1000, 500, 4, {{0, 0, 300, 500}}, {{300, 0, 300, 500}}, {{304, 0, 1000, 500}}});
    const t_editor_layout_state before = *engine.layout();
    engine.busy = 1;
    engine.remove_piece(0);
    engine.add_cut(500, 10, k_orientation_vertical, 4);
    engine.remove_cut(0);
    EXPECT_FALSE(engine.insert_part_at(400, 10, 500, 110, 0, 0, 1).ok);
    EXPECT_FALSE(engine.move_piece(0, 400, 10, 700, 510, 0, 0));
    EXPECT_FALSE(engine.can_cut_pass(500, 10, k_orientation_vertical, 4));
    EXPECT_FALSE(engine.change_cut_direction(0, 300, 100));
    engine.set_piece_count(0);
    EXPECT_TRUE(same_layout(before, *engine.layout()));
}

TEST_F(EditorEngine, a_cut_needs_its_breaks_and_a_blade_no_wider_than_the_kerf)
{
    struct t_case {
        int y, blade, break_width;
        bool ok;
        std::vector<t_corners> areas;
    };
    const t_case cases[] = {
        {5, 4, 10, false, {{0, 0, 1000, 20}}},
        {10, 4, 10, true, {{0, 0, 1000, 10}, {0, 14, 1000, 20}}},
        {10, 5, 0, false, {{0, 0, 1000, 20}}},
        {10, 0, 0, true, {{0, 0, 1000, 10}, {0, 10, 1000, 20}}},
        {16, 4, 0, true, {{0, 0, 1000, 16}}}, // right at the end: no area 0 high
    };
    for (const t_case& c : cases) {
        load_empty(1000, 20, 4);
        engine.set_minimal_break_width(c.break_width);
        EXPECT_EQ(engine.can_cut_pass(300, c.y, k_orientation_horizontal, c.blade), c.ok) << c.y;
        const t_cut_addition added = engine.add_cut(300, c.y, k_orientation_horizontal, c.blade);
        EXPECT_EQ(added.ok, c.ok) << c.y << " " << c.blade;
        EXPECT_EQ(area_boxes(engine), c.areas) << c.y << " " << c.blade;
        if (c.ok) {
            EXPECT_EQ(cut_boxes(engine), (std::vector<t_corners>{{0, c.y, 1000, c.y}}));
        }
    }
}

// 0              400 404                1000
// +---------------+-+---------------------+ 0
// | piece         |V| free                |
// +===============+=+=====================+ 300 S
// | free                                  | 304
// +---------------------------------------+ 500
TEST_F(EditorEngine, changing_direction_continues_the_cut_that_ends_on_it)
{
    load({1000, 500, 4, {{0, 0, 400, 300}}, {{400, 0, 400, 300}, {0, 300, 1000, 300}},
          {{404, 0, 1000, 300}, {0, 304, 1000, 500}}});
    EXPECT_FALSE(engine.is_cut_removable(1));
    EXPECT_TRUE(engine.can_change_cut_direction(1, 410, 300));
    EXPECT_TRUE(engine.change_cut_direction(1, 410, 300));
    // V runs through; of S's halves only the one beside the piece stays.
    EXPECT_EQ(cut_boxes(engine), (std::vector<t_corners>{{400, 0, 400, 500}, {0, 300, 400, 300}}));
    EXPECT_EQ(area_boxes(engine), (std::vector<t_corners>{{404, 0, 1000, 500}, {0, 304, 400, 500}}));
    EXPECT_EQ(notified, 1);

    engine.set_placement_mode(1);
    EXPECT_FALSE(engine.can_change_cut_direction(1, 200, 300));
}

// Two cuts end on S from above; the point picks the nearer, the earlier on a tie.
TEST_F(EditorEngine, the_junction_nearest_to_the_point_is_turned)
{
    struct t_case {
        int x;
        std::vector<t_corners> cuts;
    };
    const t_case cases[] = {
        {600, {{300, 0, 300, 300}, {700, 0, 700, 500}, {0, 300, 700, 300}, {704, 300, 1000, 300}}},
        {500, {{300, 0, 300, 500}, {700, 0, 700, 300}, {0, 300, 300, 300}, {304, 300, 1000, 300}}},
    };
    for (const t_case& c : cases) {
        load({1000, 500, 4, {{0, 0, 300, 300}, {304, 0, 700, 300}, {704, 0, 1000, 300}},
              {{300, 0, 300, 300}, {700, 0, 700, 300}, {0, 300, 1000, 300}}, {{0, 304, 1000, 500}}});
        EXPECT_TRUE(engine.change_cut_direction(2, c.x, 300));
        EXPECT_EQ(cut_boxes(engine), c.cuts) << c.x;
    }
}

TEST_F(EditorEngine, an_exchange_needs_one_cut_across_two_of_equal_blade)
{
    load({1000, 500, 4, {}, {{400, 0, 400, 300}, {0, 300, 1000, 300}, {400, 304, 400, 500}, {0, 100, 1000, 100}}, {}});
    const t_editor_layout_state before = *engine.layout();
    EXPECT_FALSE(engine.exchange_cuts_at_junction(1, 1, 3).ok); // all horizontal
    EXPECT_FALSE(engine.exchange_cuts_at_junction(1, 0, 0).ok); // one cut twice
    engine.set_cut(2, 400, 304, 400, 500, 3);
    EXPECT_FALSE(engine.exchange_cuts_at_junction(1, 0, 2).ok); // blades 4 and 3
    engine.set_cut(2, 400, 304, 400, 500, 4);
    EXPECT_TRUE(same_layout(before, *engine.layout()));

    const t_junction_exchange turned = engine.exchange_cuts_at_junction(1, 0, 2);
    ASSERT_TRUE(turned.ok);
    EXPECT_EQ(turned.through, 0);
    EXPECT_EQ(turned.halves[0], 1);
    EXPECT_EQ(turned.halves[1], 2);
    EXPECT_EQ(cut_boxes(engine),
              (std::vector<t_corners>{{400, 0, 400, 500}, {0, 300, 400, 300}, {404, 300, 1000, 300}, {0, 100, 1000, 100}}));
}

// A part that leaves less than a kerf above a cut, then taken out again:
// +---------------------------+ 0
// | free                      |
// +===========================+ 300 H, beside the piece below
// | piece                     | 304
// +---------------------------+ 500
// Cut as the text has it, the blade under the part reaches into H's, and the area given that blade
// when the part goes would lie over H and stay apart from its neighbour.
TEST_F(EditorEngine, a_blade_wider_than_its_room_gives_back_only_its_room)
{
    const t_layout_sketch sheet{1000, 500, 4, {{0, 304, 1000, 500}}, {{0, 300, 1000, 300}}, {{0, 0, 1000, 300}}};
    load(sheet);
    ASSERT_TRUE(engine.insert_part_at(0, 0, 300, 299, 0, 0, 7).ok);
    EXPECT_EQ(engine.layout()->cuts[2].thickness, 1); // the one unit left, as the sheet engine cuts it
    engine.remove_piece(1);
    EXPECT_EQ(area_boxes(engine), (std::vector<t_corners>{{0, 0, 1000, 300}}));
    EXPECT_EQ(cut_boxes(engine), (std::vector<t_corners>{{0, 300, 1000, 300}}));

    // The same with a full kerf under the part, as an older layout may hold it.
    load({1000, 500, 4, {{0, 304, 1000, 500}, {0, 0, 300, 299}},
          {{0, 300, 1000, 300}, {300, 0, 300, 300}, {0, 299, 300, 299}}, {{304, 0, 1000, 300}}});
    engine.remove_piece(1);
    EXPECT_EQ(area_boxes(engine), (std::vector<t_corners>{{0, 0, 1000, 300}}));
}

// A turn whose cuts no guillotine saw could make is refused:
// +-----------+-----+-+--------+ 0
// | P1        |     |U| P3     |
// +====T======+     | |        | 100
// | P2    |V| free  | |        | 104
// +=======+=+=======+=+========+ 300 S
// | free                       | 304
// +----------------------------+ 500
// Turned at V, V and its continuation would run from T to the edge, and no cut would cross the
// sheet from side to side.
TEST_F(EditorEngine, a_turn_that_leaves_no_guillotine_order_is_refused)
{
    load({1000, 500, 4, {{0, 0, 600, 100}, {0, 104, 400, 300}, {604, 0, 1000, 300}},
          {{0, 300, 1000, 300}, {600, 0, 600, 300}, {0, 100, 600, 100}, {400, 104, 400, 300}},
          {{404, 104, 600, 300}, {0, 304, 1000, 500}}});
    const t_editor_layout_state before = *engine.layout();
    EXPECT_FALSE(engine.can_change_cut_direction(0, 410, 300));
    EXPECT_TRUE(same_layout(before, *engine.layout()));
    EXPECT_FALSE(engine.change_cut_direction(0, 410, 300));
    EXPECT_TRUE(same_layout(before, *engine.layout()));
    EXPECT_TRUE(cuts_are_guillotine(*engine.layout()));
}

// A blade narrower than the kerf, as the sheet engine leaves one where less room was left, still
// takes a whole kerf when the saw passes: no part may start inside it.
// +-----------+-+--------------+ 0
// | A         |V| free         |
// +-----------+-+--------------+ 200 H, blade 1
// | free                       | 201
// +----------------------------+ 500
TEST_F(EditorEngine, no_part_goes_inside_the_kerf_of_a_narrow_blade)
{
    load({1000, 500, 4, {{0, 0, 500, 200}}, {{500, 0, 500, 200}}, {{504, 0, 1000, 200}, {0, 201, 1000, 500}}});
    engine.set_cut_count(2);
    engine.set_cut(0, 500, 0, 500, 200, 4);
    engine.set_cut(1, 0, 200, 1000, 200, 1);
    EXPECT_FALSE(engine.can_place_part_at(0, 201, 300, 301, 0));   // 1 below A
    EXPECT_FALSE(engine.can_place_part_at(600, 201, 900, 301, 0)); // in H's kerf, though below no piece
    EXPECT_TRUE(engine.can_place_part_at(10, 400, 310, 500, 0));   // the area's lower left corner
}
