#include "editor/pixel_mapping.h"
#include "sheet_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int k_height = 600; // of the canvas

// cut_board_with_one_piece at zoom 1: a pixel is a length unit; the canvas is 600 high.
struct Pointer : SheetEditing {
    void SetUp() override
    {
        set_kerf(4);
        show(cut_board_with_one_piece());
    }
    t_placed_piece& p0() { return sheet.pieces[0]; }
    int right(int x, int y) { return on_layout_right_press(editing(), x, y, k_height); }
    int move(int x, int y, bool left_down = false) { return on_layout_mouse_move(editing(), x, y, left_down, k_height); }
};

void set_bands(t_placed_piece& piece)
{
    piece.edge_band.top_name = L"t";
    piece.edge_band.left_name = L"l";
    piece.edge_band.bottom_name = L"b";
    piece.edge_band.right_name = L"r";
    piece.grinding.top_thick = len(1);
}

} // namespace

TEST_F(Pointer, a_right_press_chooses_a_cut_the_engine_can_change_else_a_piece_else_a_waste)
{
    struct t_case {
        std::string what;
        int x, y;
        int result, piece, waste, cut;
    };
    const t_case cases[] = {
        {"inside the piece", 150, 75, k_pointer_piece, 0, -1, -1},
        {"a cut between two wastes", 602, 300, k_pointer_removable_cut, -1, -1, 2},
        {"a cut with a junction to turn", 150, 152, k_pointer_turnable_cut, -1, -1, 1},
        {"a cut neither to remove nor turn, over a waste", 306, 75, k_pointer_waste, -1, 0, -1},
        {"a waste", 800, 300, k_pointer_waste, -1, 2, -1},
        {"in the blade only: nothing", 302, 75, k_pointer_nothing, 5, 5, 5},
    };
    for (const t_case& c : cases) {
        view.selected_piece_index = view.selected_waste_index = view.selected_cut_index = 5;
        EXPECT_EQ(right(c.x, c.y), c.result) << c.what;
        EXPECT_EQ(view.selected_piece_index, c.piece) << c.what;
        EXPECT_EQ(view.selected_waste_index, c.waste) << c.what;
        EXPECT_EQ(view.selected_cut_index, c.cut) << c.what;
    }
    EXPECT_EQ(view.mouse_x, 302);
}

TEST_F(Pointer, a_sheet_that_cannot_be_edited_offers_its_pieces_only)
{
    for (int reason = 0; reason < 3; ++reason) {
        show(cut_board_with_one_piece());
        sheet.applied_to_stock = reason == 0 ? 1 : 0;
        view.results_from_file = reason == 1;
        view.scale_found = reason != 2; // no factor turns its lengths into whole units
        EXPECT_EQ(right(150, 75), k_pointer_read_only_piece) << reason;
        EXPECT_EQ(view.selected_piece_index, 0);
        EXPECT_EQ(right(602, 300), k_pointer_nothing) << reason; // the removable cut is not offered
        EXPECT_EQ(view.selected_piece_index, -1);
        EXPECT_EQ(view.selected_cut_index, -1);
        options.manual_arrange = true;
        EXPECT_FALSE(start_piece_drag(editing(), 150, 75, k_height)) << reason;
        options.manual_arrange = false;
    }
    // Strategies 1 and 2 leave their layouts to be edited by deleting and inserting only.
    show(cut_board_with_one_piece());
    options.manual_arrange = true;
    project->technical_parameters.rectangular.which_optimization_engine = 2;
    EXPECT_FALSE(start_piece_drag(editing(), 150, 75, k_height));
}

TEST_F(Pointer, a_right_press_during_a_drag_turns_the_piece_when_grain_allows)
{
    options.manual_arrange = true;
    ASSERT_TRUE(start_piece_drag(editing(), 150, 75, k_height));
    p0().allow_rotation = 0;
    p0().grain = 1;
    sheet.board.grain = 1;
    EXPECT_EQ(right(150, 75), k_pointer_nothing);
    EXPECT_EQ(p0().manually_rotated, 0);
    sheet.board.grain = 0;
    EXPECT_EQ(right(150, 75), k_pointer_redraw);
    EXPECT_EQ(p0().manually_rotated, 1);
    EXPECT_EQ(right(150, 75), k_pointer_redraw);
    EXPECT_EQ(p0().manually_rotated, 0);
}

TEST_F(Pointer, a_drop_moves_the_piece_into_the_corner_of_the_waste_under_it)
{
    options.manual_arrange = true;
    set_bands(p0());
    ASSERT_TRUE(start_piece_drag(editing(), 150, 75, k_height));
    EXPECT_EQ(view.drag_piece_rect.width, 300);
    EXPECT_EQ(move(850, 375, true), k_pointer_redraw); // follows the drag, pans nothing
    EXPECT_EQ(view.origin_x, 0);
    EXPECT_EQ(on_layout_left_release(editing(), 850, 375), k_pointer_rebuild);
    // Taking the piece out left nothing for V, H and X to separate: one waste over the sheet, whose
    // lower right quarter holds the new top-left corner (700, 300).
    EXPECT_EQ(p0().top_x.to_double(), 700.0);
    EXPECT_EQ(p0().top_y.to_double(), 350.0);
    EXPECT_EQ(p0().length.to_double(), 300.0);
    EXPECT_EQ(p0().edge_band.top_name, L"t"); // not turned: the bands stay
    EXPECT_EQ(view.dragged_piece_index, -1);
    EXPECT_EQ(sheet.size_of_parts.to_double(), 300.0 * 150.0);
    ASSERT_EQ(sheet.cuts.size(), 2u);
    EXPECT_EQ(sheet.cuts[0].top_x.to_double(), 696.0);
    EXPECT_EQ(sheet.cuts[1].top_y.to_double(), 346.0);
    EXPECT_EQ(sheet.wastes.size(), 2u);
}

TEST_F(Pointer, a_turned_drop_turns_the_bands_and_grinding_with_the_piece)
{
    struct t_case {
        std::uint8_t rotated_before;
        bool turn;
        const wchar_t* top_after;
        std::uint8_t rotated_after;
    };
    const t_case cases[] = {
        {0, true, L"r", 1},  // one side on: the old right side is now on top
        {1, false, L"t", 1}, // a turned piece moved as it lies keeps its bands
        {1, true, L"l", 0},  // turned back: one side back
    };
    for (const t_case& c : cases) {
        show(cut_board_with_one_piece());
        options.manual_arrange = true;
        set_bands(p0());
        p0().rotated = c.rotated_before;
        ASSERT_TRUE(start_piece_drag(editing(), 150, 75, k_height));
        if (c.turn) {
            ASSERT_EQ(right(150, 75), k_pointer_redraw);
        }
        EXPECT_EQ(on_layout_left_release(editing(), 850, 375), k_pointer_rebuild) << c.top_after;
        EXPECT_EQ(p0().rotated, c.rotated_after);
        EXPECT_EQ(p0().manually_rotated, 0);
        EXPECT_EQ(p0().edge_band.top_name, c.top_after);
        EXPECT_EQ(p0().length.to_double(), c.turn ? 150.0 : 300.0);
        if (c.turn) {
            // The grinding goes round with the bands: the top's 1 is now on the left, or back.
            const bool turned_on = c.rotated_after == 1;
            EXPECT_EQ(p0().grinding.left_thick.to_double(), turned_on ? 1.0 : 0.0);
            EXPECT_EQ(p0().grinding.right_thick.to_double(), turned_on ? 0.0 : 1.0);
        }
    }
}

TEST_F(Pointer, a_drop_without_moving_puts_the_piece_back_also_with_the_axis_upwards)
{
    for (bool mirror : {false, true}) {
        show(cut_board_with_one_piece());
        options = {mirror, true};
        // The piece is 0..150 high; drawn upwards it lies between pixels 450 and 600.
        const int y = mirror ? 525 : 75;
        ASSERT_TRUE(start_piece_drag(editing(), 150, y, k_height));
        EXPECT_EQ(view.drag_piece_rect.y, mirror ? 450 : 0);
        EXPECT_EQ(on_layout_left_release(editing(), 150, y), k_pointer_rebuild);
        EXPECT_EQ(p0().top_x.to_double(), 0.0) << mirror;
        EXPECT_EQ(p0().top_y.to_double(), 0.0) << mirror;
        EXPECT_EQ(p0().bottom_y.to_double(), 150.0) << mirror;
    }
    // At a zoom where the piece's corner is no whole pixel: the corner read back from its pixel,
    // 593, would lie in the piece beside it, and the drop would be refused.
    for (bool mirror : {false, true}) {
        show(five_in_a_row());
        view.zoom = 0.123;
        options = {mirror, true};
        int x = 0;
        int y = 0;
        const t_pixel_rect rect = piece_pixel_rect(sheet.pieces[3], view_mapping(editing(), k_height));
        x = rect.x + rect.width / 2;
        y = rect.y + rect.height / 2;
        ASSERT_TRUE(start_piece_drag(editing(), x, y, k_height));
        EXPECT_EQ(view.dragged_piece_index, 3);
        EXPECT_EQ(on_layout_left_release(editing(), x, y), k_pointer_rebuild) << mirror;
        EXPECT_EQ(sheet.pieces[3].top_x.to_double(), 600.0) << mirror;
        EXPECT_EQ(sheet.pieces[3].top_y.to_double(), 0.0) << mirror;
    }
}

TEST_F(Pointer, a_refused_drop_leaves_the_sheet_as_it_was)
{
    options.manual_arrange = true;
    const t_sheet_result before = sheet;
    ASSERT_TRUE(start_piece_drag(editing(), 150, 75, k_height));
    ASSERT_EQ(right(150, 75), k_pointer_redraw);
    EXPECT_EQ(on_layout_left_release(editing(), 4150, 75), k_pointer_redraw);
    EXPECT_EQ(sheet.cuts.size(), before.cuts.size());
    EXPECT_EQ(sheet.wastes.size(), before.wastes.size());
    EXPECT_EQ(p0().top_x.to_double(), 0.0);
    EXPECT_EQ(p0().manually_rotated, 0);
    EXPECT_EQ(p0().rotated, 0);
    EXPECT_EQ(view.dragged_piece_index, -1);
}

TEST_F(Pointer, hovering_highlights_one_cut_or_one_piece)
{
    t_drawing_rectangle& v = *sheet.cuts[0].drawing_rectangle;
    t_drawing_rectangle& piece = *p0().drawing_rectangle;
    EXPECT_EQ(move(302, 75), k_pointer_redraw);
    EXPECT_EQ(v.pen_color, 255);
    EXPECT_EQ(v.fill_color, 255);
    EXPECT_EQ(move(303, 80), k_pointer_nothing);
    EXPECT_EQ(move(150, 75), k_pointer_redraw); // the cut goes out first
    EXPECT_EQ(v.pen_color, 0);
    EXPECT_EQ(piece.pen_color, 0);
    EXPECT_EQ(move(150, 75), k_pointer_redraw);
    EXPECT_EQ(piece.pen_color, 255);
    EXPECT_EQ(piece.fill_color, 0);
    EXPECT_EQ(move(151, 76), k_pointer_nothing);
    EXPECT_EQ(move(800, 300), k_pointer_redraw);
    EXPECT_EQ(piece.pen_color, 0);
    EXPECT_EQ(move(800, 300), k_pointer_nothing);

    EXPECT_EQ(move(150, 75), k_pointer_redraw);
    EXPECT_EQ(cancel_layout_hover(view), k_pointer_redraw);
    EXPECT_EQ(piece.pen_color, 0);
    EXPECT_EQ(view.mouse_x, -1);
    EXPECT_EQ(cancel_layout_hover(view), k_pointer_nothing);
    view.selected_sheet = nullptr;
    EXPECT_EQ(cancel_layout_hover(view), k_pointer_nothing);
    EXPECT_EQ(move(150, 75), k_pointer_nothing);
}

TEST_F(Pointer, a_left_drag_without_manual_arrange_pans)
{
    for (bool mirror : {false, true}) {
        options = {mirror, false};
        view.press_x = view.press_y = 100;
        view.pan_start_origin_x = 10;
        view.pan_start_origin_y = 20;
        EXPECT_EQ(move(130, 90, true), k_pointer_redraw);
        EXPECT_EQ(view.origin_x, 40);
        EXPECT_EQ(view.origin_y, mirror ? 30 : 10);
        view.origin_x = view.origin_y = 0;
        EXPECT_EQ(on_layout_left_release(editing(), 130, 90), k_pointer_redraw);
        EXPECT_EQ(view.origin_x, 40);
        EXPECT_FALSE(start_piece_drag(editing(), 150, 75, k_height)); // a left press pans here
    }
}

TEST_F(Pointer, indices_left_from_another_sheet_are_ignored)
{
    view.hover_piece_index = view.hover_cut_index = 40;
    view.dragged_piece_index = 40;
    view.selected_waste_index = 40;
    EXPECT_EQ(move(800, 300), k_pointer_nothing);
    EXPECT_EQ(cancel_layout_hover(view), k_pointer_nothing);
    view.dragged_piece_index = 40;
    options.manual_arrange = true;
    EXPECT_EQ(on_layout_left_release(editing(), 800, 300), k_pointer_redraw);
    EXPECT_EQ(view.dragged_piece_index, -1);
    EXPECT_EQ(right(150, 75), k_pointer_piece);
    EXPECT_EQ(dragged_piece(view), nullptr);
    t_part_record part;
    part.length = part.width = len(10);
    view.selected_waste_index = 40;
    EXPECT_EQ(insert_part(editing(), sheet, part), k_insert_no_fit);
    // A write-back with a stale drag index writes no piece.
    view.dragged_piece_index = 40;
    ASSERT_TRUE(load_sheet_into_editor(editing(), sheet));
    engine.remove_cut(2);
    EXPECT_EQ(p0().top_x.to_double(), 0.0);
    EXPECT_EQ(sheet.cuts.size(), 2u);
}

TEST(PixelMapping, pieces_and_cuts_are_hit_strictly_inside_and_across_the_blade)
{
    const t_placed_piece piece = placed_piece(10, 10, 50, 30);
    const t_pixel_mapping plain{2.0, 5, 5, 100, false};
    const t_pixel_mapping flipped{2.0, 5, 5, 100, true};
    const t_pixel_rect rect = piece_pixel_rect(piece, plain);
    EXPECT_EQ((std::vector<int>{rect.x, rect.y, rect.width, rect.height}), (std::vector<int>{25, 25, 80, 40}));
    EXPECT_EQ(piece_pixel_rect(piece, flipped).y, 35); // the upper edge on the device
    EXPECT_FALSE(point_in_piece(25, 40, piece, plain)); // on the edge
    EXPECT_TRUE(point_in_piece(26, 40, piece, plain));
    EXPECT_TRUE(point_in_piece(30, 50, piece, flipped));
    EXPECT_FALSE(point_in_piece(30, 75, piece, flipped));

    const t_cut_line cut = cut_line(100, 0, 100, 100, 0);
    const t_pixel_mapping unit{1.0, 0, 0, 200, false};
    struct t_case {
        int x, y;
        bool hit;
    };
    const t_case cases[] = {{95, 50, true}, {94, 50, false}, {105, 50, true}, {106, 50, false},
                            {100, 99, true}, {100, 100, false}, {100, 101, false}};
    for (const t_case& c : cases) EXPECT_EQ(point_near_cut(c.x, c.y, cut, unit), c.hit) << c.x << "," << c.y;
    const t_cut_line along = cut_line(0, 40, 100, 40, 4);
    EXPECT_TRUE(point_near_cut(50, 49, along, unit));
    EXPECT_FALSE(point_near_cut(50, 50, along, unit));
    EXPECT_FALSE(point_near_cut(100, 42, along, unit));

    int ex = -1;
    int ey = -1;
    ASSERT_TRUE(pixel_to_engine_units(25, 25, plain, 10.0, ex, ey));
    EXPECT_EQ(ex, 100);
    EXPECT_EQ(ey, 100);
    ASSERT_TRUE(pixel_to_engine_units(25, 75, flipped, 10.0, ex, ey));
    EXPECT_EQ(ey, 100);
}

TEST(PixelMapping, a_zoom_that_is_no_positive_number_maps_nothing)
{
    const t_placed_piece piece = placed_piece(10, 10, 50, 30);
    const t_cut_line cut = cut_line(100, 0, 100, 100, 0);
    for (double zoom : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        const t_pixel_mapping mapping{zoom, 0, 0, 100, false};
        const t_pixel_rect rect = piece_pixel_rect(piece, mapping);
        EXPECT_EQ(rect.width, 0) << zoom;
        EXPECT_EQ(rect.x, 0) << zoom;
        EXPECT_FALSE(point_in_piece(20, 20, piece, mapping)) << zoom;
        EXPECT_FALSE(point_near_cut(100, 50, cut, mapping)) << zoom;
        int ex = 7;
        int ey = 7;
        EXPECT_FALSE(pixel_to_engine_units(20, 20, mapping, 1.0, ex, ey)) << zoom;
        EXPECT_EQ(ex, 7);
    }
    // A finite zoom that maps far beyond any canvas stays inside the int range.
    const t_pixel_mapping huge{1e300, 0, 0, 100, false};
    EXPECT_GT(piece_pixel_rect(piece, huge).x, 0);
    int ex = 7;
    int ey = 7;
    EXPECT_FALSE(pixel_to_engine_units(20, 20, {1e-300, 0, 0, 100, false}, 1.0, ex, ey));
}
