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

TEST(TextGridTable, KeepsEveryTextAsRowsAndColumnsComeAndGo)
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

}  // namespace
