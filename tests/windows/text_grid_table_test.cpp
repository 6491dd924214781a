// The data grids' table: texts kept and given back through a real grid, as rows and columns come
// and go.

#include "windows/harness/windowed_test.h"
#include "windows/text_grid_table.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/grid.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> row_texts(wxGrid& grid, int row)
{
    std::vector<std::string> texts;
    for (int col = 0; col < grid.GetNumberCols(); ++col) texts.push_back(grid.GetCellValue(row, col).utf8_string());
    return texts;
}

TEST(TextGridTable, keeps_every_text_as_rows_and_columns_come_and_go)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* grid = new wxGrid(frame, wxID_ANY);
    grid->SetTable(new t_text_grid_table(3, 4), true, wxGrid::wxGridSelectCells);
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(grid->GetNumberCols(), 4);
    grid->SetCellValue(0, 1, "1200");
    grid->SetCellValue(0, 3, wxString::FromUTF8("T\xC3\xBCr \xE2\x82\xAC"));
    grid->SetCellValue(1, 0, wxString("a\0b", 3));
    grid->SetCellValue(2, 3, "x");
    grid->SetCellValue(2, 3, "");
    grid->SetCellValue(5, 0, "past the rows");
    grid->SetCellValue(0, 9, "past the columns");
    EXPECT_EQ(row_texts(*grid, 0), (std::vector<std::string>{"", "1200", "", "T\xC3\xBCr \xE2\x82\xAC"}));
    EXPECT_EQ(row_texts(*grid, 1), (std::vector<std::string>{"ab", "", "", ""})) << "a NUL is dropped";
    EXPECT_TRUE(grid->GetTable()->IsEmptyCell(2, 3));
    EXPECT_FALSE(grid->GetTable()->IsEmptyCell(0, 3));
    grid->SetCellValue(0, 1, "");
    EXPECT_EQ(row_texts(*grid, 0), (std::vector<std::string>{"", "", "", "T\xC3\xBCr \xE2\x82\xAC"}));
    grid->SetCellValue(0, 3, "");
    grid->SetCellValue(0, 2, "w");
    EXPECT_EQ(row_texts(*grid, 0), (std::vector<std::string>{"", "", "w", ""}));

    grid->InsertRows(1, 2);
    grid->AppendRows(1);
    ASSERT_EQ(grid->GetNumberRows(), 6);
    EXPECT_EQ(row_texts(*grid, 3), (std::vector<std::string>{"ab", "", "", ""}));
    EXPECT_EQ(row_texts(*grid, 1), (std::vector<std::string>(4)));
    grid->DeleteRows(0, 2);
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(row_texts(*grid, 1), (std::vector<std::string>{"ab", "", "", ""}));

    grid->SetColLabelValue(1, "Length");
    grid->InsertCols(1, 1);
    EXPECT_EQ(grid->GetNumberCols(), 5);
    EXPECT_EQ(row_texts(*grid, 1), (std::vector<std::string>{"ab", "", "", "", ""}));
    grid->SetCellValue(0, 4, "end");
    grid->DeleteCols(0, 2);
    EXPECT_EQ(grid->GetNumberCols(), 3);
    EXPECT_EQ(row_texts(*grid, 0), (std::vector<std::string>{"", "", "end"}));
    EXPECT_EQ(row_texts(*grid, 1), (std::vector<std::string>(3)));
    EXPECT_EQ(grid->GetColLabelValue(0), "Length") << "the label moved with its column";
    EXPECT_EQ(grid->GetColLabelValue(2), "C") << "the toolkit's own where none was set";

    grid->ClearGrid();
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(row_texts(*grid, 0), (std::vector<std::string>(3)));
    frame->Destroy();
    pump_events();
}

// Each row's key moves with it through the grid's own row commands: rows inserted (also past the
// last, which the table appends) and appended have none, a deleted row takes its key with it.
TEST(TextGridTable, row_keys_move_with_their_rows)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* grid = new wxGrid(frame, wxID_ANY);
    auto* table = new t_text_grid_table(4, 2);
    grid->SetTable(table, true, wxGrid::wxGridSelectCells);
    for (int row = 0; row < 4; ++row) {
        table->set_key(row, row);
        grid->SetCellValue(row, 0, std::to_string(10 + row));
    }
    const auto keys = [grid, table] {
        std::vector<int> result;
        for (int row = 0; row < grid->GetNumberRows(); ++row) result.push_back(table->key(row));
        return result;
    };
    grid->InsertRows(1, 2);
    EXPECT_EQ(keys(), (std::vector<int>{0, -1, -1, 1, 2, 3}));
    grid->DeleteRows(0, 2);
    EXPECT_EQ(keys(), (std::vector<int>{-1, 1, 2, 3}));
    grid->AppendRows(1);
    grid->InsertRows(grid->GetNumberRows(), 1);
    grid->ClearGrid();  // the texts go, the rows and their keys stay
    EXPECT_EQ(keys(), (std::vector<int>{-1, 1, 2, 3, -1, -1}));
    grid->SetCellValue(2, 0, "12");
    grid->DeleteRows(1, 1);
    grid->DeleteRows(2, 10);  // no further than the last row
    EXPECT_EQ(keys(), (std::vector<int>{-1, 2}));
    EXPECT_EQ(grid->GetCellValue(1, 0), "12") << "the texts moved as the keys did";
    EXPECT_EQ(table->key(2), -1);
    table->set_key(-1, 5);
    table->set_key(2, 5);
    EXPECT_EQ(keys(), (std::vector<int>{-1, 2}));
    frame->Destroy();
    pump_events();
}

// The text colors live in the rows: the grid shows them over a cell's own look (its background
// stays), they move with their rows and columns, and colors past the kept columns are dropped.
TEST(TextGridTable, text_colors_move_with_their_cells_over_their_own_look)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* grid = new wxGrid(frame, wxID_ANY);
    auto* table = new t_text_grid_table(3, 40);
    grid->SetTable(table, true, wxGrid::wxGridSelectCells);
    const wxColour normal = text_color(t_text_color::normal);
    const wxColour grey = text_color(t_text_color::disabled);
    const wxColour red(255, 0, 0);
    grid->SetDefaultCellTextColour(normal);
    grid->SetCellBackgroundColour(1, 2, *wxBLUE);
    const auto shown = [grid](int row, int col) { return grid->GetCellTextColour(row, col); };
    EXPECT_EQ(shown(1, 2), normal);  // the look the cell had looked up last is kept by the grid
    table->set_text_color(1, 2, t_text_color::unplaced);
    table->set_text_color(1, 3, t_text_color::disabled);
    table->set_text_color(1, 35, t_text_color::unplaced);  // past the kept columns: dropped
    grid->RefreshAttr(1, 2);
    EXPECT_EQ(shown(1, 2), red);
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 2), *wxBLUE) << "its own look stays";
    EXPECT_EQ(shown(1, 3), grey);
    EXPECT_EQ(shown(1, 35), normal);
    EXPECT_EQ(shown(0, 2), normal);

    grid->InsertRows(0, 1);
    EXPECT_EQ(shown(2, 2), red);
    EXPECT_EQ(shown(1, 2), normal);
    grid->InsertCols(3, 2);
    EXPECT_EQ(shown(2, 2), red) << "a column inserted after it leaves it";
    EXPECT_EQ(shown(2, 3), normal);
    EXPECT_EQ(shown(2, 5), grey) << "moved with its column";
    grid->DeleteCols(0, 2);
    EXPECT_EQ(shown(2, 0), red);
    EXPECT_EQ(shown(2, 3), grey);
    grid->DeleteRows(2, 1);
    EXPECT_EQ(shown(2, 0), normal) << "a deleted row takes its colors with it";
    EXPECT_EQ(table->text_color(9, 0), t_text_color::normal);
    frame->Destroy();
    pump_events();
}

// A row written or emptied whole; the background column's colors live in the rows, shown by the
// grid over the column's look, moving with their rows and column, gone with the column.
TEST(TextGridTable, rows_written_whole_and_backgrounds_kept_in_the_rows)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* grid = new wxGrid(frame, wxID_ANY);
    auto* table = new t_text_grid_table(3, 4);
    grid->SetTable(table, true, wxGrid::wxGridSelectCells);
    table->set_row_texts(1, {"a", std::string("b\0c", 3), "", "d", "past the columns"});
    EXPECT_EQ(row_texts(*grid, 1), (std::vector<std::string>{"a", "bc", "", "d"}));
    table->set_row_texts(1, {"", "x", "", ""});
    EXPECT_EQ(row_texts(*grid, 1), (std::vector<std::string>{"", "x", "", ""}));
    table->set_text_color(1, 1, t_text_color::unplaced);
    table->set_row_text_color(0, t_text_color::disabled, 2);
    EXPECT_EQ(table->text_color(0, 0), t_text_color::disabled);
    EXPECT_EQ(table->text_color(0, 2), t_text_color::normal) << "the column left out";
    EXPECT_EQ(table->text_color(0, 3), t_text_color::disabled);
    table->set_row_text_color(0, t_text_color::normal);
    EXPECT_EQ(table->text_color(0, 3), t_text_color::normal);
    table->set_key(1, 7);

    auto* white = new wxGridCellAttr;
    white->SetBackgroundColour(*wxWHITE);
    grid->SetColAttr(2, white);
    table->set_background_column(2);
    table->set_background(1, 2, 0x0000FF);
    table->set_background(1, 1, 0x00FF00);  // not the background column: dropped
    table->set_background(9, 2, 0x00FF00);
    grid->RefreshAttr(1, 2);
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 2), *wxRED);
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 2), *wxWHITE) << "the column's look";
    EXPECT_EQ(table->background(1, 1), -1);
    EXPECT_EQ(table->background(9, 2), -1);

    table->empty_row(1);
    EXPECT_EQ(row_texts(*grid, 1), (std::vector<std::string>(4)));
    EXPECT_EQ(table->text_color(1, 1), t_text_color::normal);
    EXPECT_EQ(table->key(1), -1);
    EXPECT_EQ(table->background(1, 2), 0x0000FF) << "the background stays";

    grid->InsertRows(0, 1);
    grid->InsertCols(0, 1);
    EXPECT_EQ(table->background_column(), 3);
    EXPECT_EQ(table->background(2, 3), 0x0000FF);
    grid->DeleteCols(3, 1);
    EXPECT_EQ(table->background_column(), -1);
    EXPECT_EQ(table->background(2, 3), -1);
    frame->Destroy();
    pump_events();
}

}  // namespace
