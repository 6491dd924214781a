#pragma once

// Sheet results built by hand or cut by a run, with a project, the editor engine and a view state
// around them, for the tests of the editing glue and the pointer.

#include "editor/drawing_list.h"
#include "editor/layout_pointer.h"
#include "editor/sheet_editing.h"
#include "model/sheet_result.h"
#include "project/project.h"
#include "project/project_rows.h"
#include "project/run_phases.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// Boards of 2800 by 2070 in wood, for the tests that solve a job and then edit its sheets.
inline t_stock_record wood_stock(std::int32_t quantity)
{
    t_stock_record stock;
    stock.kind = 2;
    stock.length = len(2800);
    stock.width = len(2070);
    stock.quantity = quantity;
    stock.material = L"wood";
    return stock;
}

inline t_placed_piece placed_piece(double x1, double y1, double x2, double y2, std::int32_t part = -1)
{
    t_placed_piece p;
    p.top_x = len(x1);
    p.top_y = len(y1);
    p.bottom_x = len(x2);
    p.bottom_y = len(y2);
    p.length = len(x2 - x1);
    p.width = len(y2 - y1);
    p.part_index = part;
    return p;
}

inline t_cut_line cut_line(double x1, double y1, double x2, double y2, double thickness)
{
    t_cut_line c;
    c.top_x = len(x1);
    c.top_y = len(y1);
    c.bottom_x = len(x2);
    c.bottom_y = len(y2);
    c.thickness = len(thickness);
    return c;
}

inline t_waste_area waste_area(double x1, double y1, double x2, double y2)
{
    t_waste_area w;
    w.top_x = len(x1);
    w.top_y = len(y1);
    w.bottom_x = len(x2);
    w.bottom_y = len(y2);
    w.length = len(x2 - x1);
    w.width = len(y2 - y1);
    return w;
}

inline t_sheet_result board(double length, double width)
{
    t_sheet_result sheet;
    sheet.board.length = sheet.board.bottom_x = len(length);
    sheet.board.width = sheet.board.bottom_y = len(width);
    sheet.board.material = L"wood";
    sheet.board.grain = 0;
    sheet.quantity = 1;
    return sheet;
}

// A 1000 by 500 board cut with a kerf of 4: one piece P0 (part 0), three wastes, cuts V, H and X.
// 0        300 304             600 604      1000
// +---------+-+----------------------------+ 0
// | P0      |V| W0                         |
// +=========+=+============================+ 150 H
// | W1a                       |X| W1b      | 154
// +---------------------------+-+----------+ 500
inline t_sheet_result cut_board_with_one_piece()
{
    t_sheet_result s = board(1000, 500);
    s.pieces.push_back(placed_piece(0, 0, 300, 150, 0));
    s.cuts.push_back(cut_line(300, 0, 300, 150, 4));
    s.cuts.push_back(cut_line(0, 150, 1000, 150, 4));
    s.cuts.push_back(cut_line(600, 154, 600, 500, 4));
    s.wastes.push_back(waste_area(304, 0, 1000, 150));
    s.wastes.push_back(waste_area(0, 154, 600, 500));
    s.wastes.push_back(waste_area(604, 154, 1000, 500));
    s.size_of_parts = len(300 * 150);
    return s;
}

struct SheetEditing : ::testing::Test {
    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_layout_editor_engine engine;
    t_layout_view_state view;
    t_layout_view_options options;
    t_sheet_result sheet;
    // Drawn rectangles of the pieces and cuts, kept where the links point.
    std::deque<t_drawing_rectangle> rectangles;

    t_sheet_editing editing() { return {*project, engine, view, options}; }
    void set_kerf(double kerf) { project->technical_parameters.rectangular.cutter_thickness = len(kerf); }
    // Shows the sheet at zoom 1 with the origin at the canvas corner, links drawn rectangles.
    void show(t_sheet_result s)
    {
        sheet = std::move(s);
        show_sheet(view, &sheet, 0, project->technical_parameters.rectangular);
        ASSERT_TRUE(view.scale_found);
        view.zoom = 1.0;
        view.origin_x = view.origin_y = 0;
        link_drawing();
    }
    void link_drawing()
    {
        rectangles.clear();
        for (t_placed_piece& p : sheet.pieces) p.drawing_rectangle = &rectangles.emplace_back();
        for (t_cut_line& c : sheet.cuts) c.drawing_rectangle = &rectangles.emplace_back();
    }
};

// Five pieces side by side on a 1000 x 500 board, kerf 4:
// |p0 |p1 |p2 |p3 |p4 |   each 196 wide, a cut after each
inline t_sheet_result five_in_a_row()
{
    t_sheet_result s = board(1000, 500);
    for (int i = 0; i < 5; ++i) {
        s.pieces.push_back(placed_piece(200 * i, 0, 200 * i + 196, 500, i));
        s.cuts.push_back(cut_line(200 * i + 196, 0, 200 * i + 196, 500, 4));
    }
    for (const t_placed_piece& p : s.pieces) s.size_of_parts.add_assign(t_mixed_number::multiply(p.length, p.width));
    return s;
}
