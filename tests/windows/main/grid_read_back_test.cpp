// What a parts or stock list holds beyond the grids' columns (outlines, end angles, edge bands,
// grinding, rotation rules, trims) stays through a cell typed in the frame's grid and the save that
// reads the grid back.

#include "windows/harness/app_session.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"
#include "windows/main/table_controls.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/parts_list_file.h"
#include "files/stock_list_file.h"
#include "project/project.h"

#include <gtest/gtest.h>

#include <wx/button.h>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<t_part_shape> disc(double radius)
{
    auto shape = std::make_unique<t_part_shape>();
    shape->main_shape.circle = std::make_unique<t_circle>();
    shape->main_shape.circle->radius = radius;
    shape->main_shape.circle->centre_x = radius;
    shape->main_shape.circle->centre_y = radius;
    shape->main_shape.circle->update_bounds();
    return shape;
}

// An angled bar piece with edge bands and grinding, and a free-shape disc with its rotation rules.
t_parts_table parts_beyond_the_grid()
{
    t_parts_table table;
    t_part_record rail;
    rail.kind = 1;
    rail.length.whole = 1200;
    rail.quantity = 2;
    rail.material = L"oak";
    rail.label = L"rail";
    rail.angle_1 = 45;
    rail.angle_2 = 60;
    rail.allow_rotation = 0;
    rail.edge_band.top_name = L"Oak band";
    rail.edge_band.top_thick.whole = 2;
    rail.grinding.left_thick.whole = 1.5;
    table.rows.push_back(rail);
    t_part_record round;
    round.kind = 0;
    round.length.whole = 300;
    round.width.whole = 300;
    round.material = L"oak";
    round.label = L"disc";
    round.shape = disc(150);
    round.rotation_step = 45;
    round.rotation_table = {0, 45, 90};
    round.allow_mirror = 1;
    table.rows.push_back(round);
    return table;
}

void expect_kept_beyond_the_grid(const t_parts_table& read, const t_parts_table& written)
{
    ASSERT_EQ(read.rows.size(), 2u);
    const t_part_record& rail = read.rows[0];
    EXPECT_EQ(rail.angle_1, 45);
    EXPECT_EQ(rail.angle_2, 60);
    EXPECT_EQ(rail.allow_rotation, 0);
    EXPECT_TRUE(rail.edge_band.same_names(written.rows[0].edge_band));
    EXPECT_EQ(rail.edge_band.top_thick.to_double(), 2);
    EXPECT_FALSE(rail.grinding.differs(written.rows[0].grinding));
    const t_part_record& round = read.rows[1];
    ASSERT_NE(round.shape, nullptr);
    EXPECT_TRUE(round.shape->equals(*written.rows[1].shape));
    EXPECT_EQ(round.rotation_step, 45);
    EXPECT_EQ(round.rotation_table, written.rows[1].rotation_table);
    EXPECT_EQ(round.allow_mirror, 1);
}

TEST(GridReadBack, a_parts_list_edited_and_saved_keeps_what_the_grid_does_not_show)
{
    t_app_session session;
    const fs::path list = test_home() / "beyond.xml";
    t_parts_table written = parts_beyond_the_grid();
    t_extra_components_table no_components;
    ASSERT_TRUE(write_parts_list_file(list.wstring(), written, no_components));
    g_project->parts.saved = 1;  // the sample is left without the save question
    Tf_main_window& window = *g_main_window;
    test_desktop().answer_file(wxString(list.string()));
    click(*window.parts_side->open_button);
    ASSERT_EQ(parts_file_state().path(), list.wstring());

    type_cell(*window.parts_side->grid, 0, g_interface_layout.columns.parts.quantity.position, "7");
    ASSERT_TRUE(parts_file_state().grid_edited());
    click(*window.parts_side->save_button);
    EXPECT_FALSE(parts_file_state().grid_edited());
    EXPECT_FALSE(save_screenshot(window, "parts_list_saved_after_an_edit").empty());

    // Read again, the saved list has the new quantity and everything else it had.
    t_parts_table saved;
    ASSERT_TRUE(read_parts_list_file(list.wstring(), saved));
    ASSERT_EQ(saved.rows.size(), 2u);
    EXPECT_EQ(saved.rows[0].quantity, 7);
    expect_kept_beyond_the_grid(saved, written);
}

// A row the user empties, with Delete or by typing empty texts, holds no part any more: what is
// typed into it next is a new part, without the angles, bands or outline of the one it held, and
// without the texts and color of the hidden Customer and Color columns (the user sees neither).
TEST(GridReadBack, a_row_emptied_and_typed_into_again_is_a_new_part)
{
    t_app_session session;
    Tf_main_window& window = *g_main_window;
    g_project->parts = parts_beyond_the_grid();
    for (t_part_record& part : g_project->parts.rows) {
        part.customer = L"ACME";
        part.color = 0x0000FF;
    }
    window.parts_side->fill_grid();
    t_parts_grid& grid = *window.parts_side->grid;
    t_column_layout_parts& c = g_interface_layout.columns.parts;
    toggle_table_column(grid, c.customer);
    ASSERT_EQ(grid.GetColSize(c.customer.position), 0);
    ASSERT_EQ(grid.GetColSize(c.color.position), 0) << "hidden by default";

    grid.SelectRow(0);
    window.parts_side->clear_cells();  // what Delete does
    grid.ClearSelection();
    for (const int column : {c.length.position, c.width.position, c.quantity.position, c.material.position,
                             c.label.position})
        if (!grid.GetCellValue(1, column).empty()) type_cell(grid, 1, column, "");
    for (const int row : {0, 1}) {
        type_cell(grid, row, c.length.position, "800");
        type_cell(grid, row, c.width.position, "400");
    }
    window.parts_side->read_grid();
    ASSERT_EQ(g_project->parts.rows.size(), 2u);
    for (const t_part_record& part : g_project->parts.rows) {
        EXPECT_EQ(part.kind, 2);
        EXPECT_EQ(part.angle_1, 90);
        EXPECT_FALSE(part.edge_band.has_any_band());
        EXPECT_EQ(part.shape, nullptr);
        EXPECT_EQ(part.customer, L"");
        EXPECT_EQ(part.color, 0xFFFFFF);
    }
}

TEST(GridReadBack, stock_edited_keeps_its_trims_and_outline_in_the_stock_list)
{
    { t_app_session first_run; }  // sets up the data folder and its stock list
    t_stock_table written;
    t_stock_record board;
    board.kind = 2;
    board.length.whole = 2800;
    board.width.whole = 2070;
    board.quantity = 4;
    board.material = L"oak";
    board.trim.top_thick.whole = 10;
    board.trim.left_thick.whole = 15;
    written.rows.push_back(board);
    t_stock_record round;
    round.kind = 0;
    round.length.whole = 1000;
    round.width.whole = 1000;
    round.material = L"oak";
    round.shape = disc(500);
    written.rows.push_back(round);
    const std::wstring stock_file = g_stock_file_path;
    ASSERT_TRUE(write_stock_list_file(stock_file, written));

    {
        t_app_session session;  // reads the stock list
        ASSERT_EQ(g_project->stock.rows.size(), 2u);
        type_cell(*g_main_window->stock_side->grid, 0, g_interface_layout.columns.stock.quantity.position, "9");
        ASSERT_TRUE(stock_file_state().grid_edited());
    }  // the close reads the grid back and writes the stock list

    t_stock_table saved;
    ASSERT_TRUE(read_stock_list_file(stock_file, saved));
    ASSERT_EQ(saved.rows.size(), 2u);
    EXPECT_EQ(saved.rows[0].quantity, 9);
    EXPECT_FALSE(saved.rows[0].trim.differs(board.trim));
    ASSERT_NE(saved.rows[1].shape, nullptr);
    EXPECT_TRUE(saved.rows[1].shape->equals(*round.shape));
}

}  // namespace
