// The checker itself must catch what it promises to catch, or the random jobs prove nothing.

#include "layout_checker.h"

#include <gtest/gtest.h>

namespace {

struct t_fixture {
    t_layout_check_input input;
    std::vector<t_editor_layout_state> layouts;
    std::vector<int> part_sheet;
    std::vector<int> sheet_layout{0};

    t_fixture()
    {
        t_sheet_engine_sheet sheet;
        sheet.length = 100;
        sheet.width = 100;
        input.sheets.push_back(sheet);
        input.kerf = 2;
        t_editor_layout_state layout;
        layout.length = layout.width = 100;
        layout.sheet_index = 0;
        layouts.push_back(layout);
    }
    // A part of the given size placed unturned at (x, y).
    void place(int x, int y, int length, int width)
    {
        t_sheet_engine_part part;
        part.length = length;
        part.width = width;
        part.index = static_cast<int>(input.parts.size());
        input.parts.push_back(part);
        t_sheet_engine_piece p{x, y, x + length, y + width, length, width, 0, part.index, 0};
        t_editor_layout_state& l = layouts[0];
        l.pieces.push_back(p);
        l.piece_count = static_cast<int>(l.pieces.size());
        l.used_area += static_cast<double>(length) * width;
        part_sheet.push_back(0);
    }
    t_layout_check_result run() const
    {
        return check_sheet_solution(input, layouts, part_sheet, sheet_layout, layouts[0].piece_count);
    }
};

TEST(LayoutChecker, accepts_a_sound_layout)
{
    t_fixture f;
    f.place(0, 0, 50, 40);
    f.place(52, 0, 48, 40);
    f.place(0, 42, 100, 58);
    EXPECT_TRUE(f.run().ok()) << f.run().text();
}

TEST(LayoutChecker, catches_each_kind_of_fault)
{
    {
        t_fixture f;  // closer than a kerf
        f.place(0, 0, 50, 40);
        f.place(51, 0, 40, 40);
        EXPECT_FALSE(f.run().ok());
    }
    {
        t_fixture f;  // a pinwheel: no cut runs through the whole sheet
        f.place(0, 0, 60, 20);
        f.place(62, 0, 20, 60);
        f.place(22, 62, 60, 20);
        f.place(0, 22, 20, 60);
        EXPECT_FALSE(f.run().ok());
    }
    {
        t_fixture f;  // into the trim
        f.input.sheets[0].trims.left = 5;
        f.place(3, 0, 20, 20);
        EXPECT_FALSE(f.run().ok());
    }
    {
        t_fixture f;  // a cut through a piece
        f.place(0, 0, 50, 50);
        f.layouts[0].cuts.push_back({25, 0, 25, 100, 2, 0, 0, 1});
        f.layouts[0].cut_count = 1;
        EXPECT_FALSE(f.run().ok());
    }
    {
        t_fixture f;  // a free area over a piece
        f.place(0, 0, 50, 50);
        t_sheet_free_area a;
        a.x1 = 40;
        a.x2 = 100;
        a.y2 = 100;
        a.area_width = 60;
        a.area_height = 100;
        f.layouts[0].free_areas.push_back(a);
        f.layouts[0].free_area_count = 1;
        EXPECT_FALSE(f.run().ok());
    }
    {
        t_fixture f;  // a part twice
        f.place(0, 0, 20, 20);
        f.layouts[0].pieces.push_back(f.layouts[0].pieces[0]);
        f.layouts[0].pieces[1].x1 += 50;
        f.layouts[0].pieces[1].x2 += 50;
        f.layouts[0].piece_count = 2;
        f.layouts[0].used_area *= 2;
        EXPECT_FALSE(check_sheet_solution(f.input, f.layouts, f.part_sheet, f.sheet_layout, 2).ok());
    }
    {
        t_fixture f;  // turned without permission
        f.place(0, 0, 20, 30);
        f.input.parts[0].may_rotate = 0;
        std::swap(f.input.parts[0].length, f.input.parts[0].width);
        f.layouts[0].pieces[0].rotated = 1;
        EXPECT_FALSE(f.run().ok());
    }
    {
        t_fixture f;  // the maps disagree with the pieces
        f.place(0, 0, 20, 20);
        f.part_sheet[0] = -1;
        EXPECT_FALSE(f.run().ok());
    }
}

}  // namespace
