// Column widths on a grid: a width of its own is kept, the default one fits the caption and the
// widest text within 40 % of the grid, a dragged border gives the entry its own width, and what is
// kept when a view closes.

#include "windows/column_widths.h"
#include "windows/text_grid_table.h"
#include "windows/harness/windowed_test.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/grid.h>

#include <string>
#include <vector>

namespace {

struct ColumnWidths : ::testing::Test {
    wxFrame* frame = nullptr;
    wxGrid* grid = nullptr;

    // A grid 1000 wide of three columns: short numbers under a long caption, a color number and a
    // long label in rows 3 and 7, and a text wider than 40 % of the grid.
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "widths", wxPoint(0, 0), wxSize(1000, 400));
        grid = new wxGrid(frame, wxID_ANY);
        grid->CreateGrid(10, 3);
        grid->SetColLabelValue(0, "Number of pieces");
        grid->SetColLabelValue(1, "Color");
        grid->SetColLabelValue(2, "Label");
        grid->SetDefaultCellFont(wxFont(wxFontInfo(14)));
        for (int row = 0; row < 10; ++row) grid->SetCellValue(row, 0, std::to_string(row));
        grid->SetCellValue(3, 1, "16777215");
        grid->SetCellValue(7, 1, "255");
        grid->SetCellValue(5, 2, wxString('W', 200));
        show_on_screen(*frame);
    }
    void TearDown() override
    {
        frame->Destroy();
        pump_events();
    }
};

TEST_F(ColumnWidths, a_default_width_fits_the_caption_and_the_widest_text_within_the_cap)
{
    for (int column = 0; column < 3; ++column) apply_column_width(*grid, column, nullptr, true);
    expect_columns_fit_their_texts(*grid, "fitted");
    EXPECT_LT(grid->GetColSize(1), 200) << "a number, not the whole grid";
    const int cap = grid->GetClientSize().x * 2 / 5;
    EXPECT_LE(grid->GetColSize(2), cap + 1);
    EXPECT_GE(grid->GetColSize(2), cap - 1);
    EXPECT_EQ(grid->GetDefaultCellFitMode().GetEllipsizeMode(), wxELLIPSIZE_NONE) << "until asked for";
    ellipsize_long_texts(*grid);
    EXPECT_EQ(grid->GetDefaultCellFitMode().GetEllipsizeMode(), wxELLIPSIZE_END);
    EXPECT_FALSE(save_window_screenshot(*frame, "column_widths_fitted").empty());
}

// A width of its own is kept whatever the texts; 0 or less is the default; a hidden column is 0.
TEST_F(ColumnWidths, an_own_width_stays_and_a_hidden_column_takes_none)
{
    const int fitted = fitted_column_width(*grid, 1);
    const struct {
        t_column_entry entry;
        int width;
    } cases[] = {
        {{1, 44, true}, 44},
        {{1, 0, true}, fitted},
        {{1, -7, true}, fitted},
        {{1, 44, false}, 0},
        {{5, 44, true}, -1},  // no such column: nothing
    };
    for (const auto& c : cases) {
        grid->SetColSize(1, 33);
        apply_column_width(*grid, c.entry);
        EXPECT_EQ(grid->GetColSize(1), c.width < 0 ? 33 : c.width) << c.entry.width << " " << c.entry.visible;
    }
}

// A dragged border gives the entry that width as its own; when the view closes a width of its own
// follows the grid, a default one stays the default.
TEST_F(ColumnWidths, a_dragged_border_makes_the_width_the_entrys_own)
{
    t_column_entry color{1, 0, true};
    t_column_entry label{2, 0, true};
    keep_dragged_widths(*grid, [&](int column) { return column == 1 ? &color : column == 2 ? &label : nullptr; });
    drag_column_border(*grid, 1, 150);
    drag_column_border(*grid, 0, 80);
    EXPECT_EQ(color.width, 150);
    EXPECT_EQ(label.width, 0);
    grid->SetColSize(1, 160);
    grid->SetColSize(2, 170);
    keep_column_width(*grid, 1, color);
    keep_column_width(*grid, 2, label);
    EXPECT_EQ(color.width, 160);
    EXPECT_EQ(label.width, 0);
}

// Among thousands of different texts only the ones that cannot be wider are skipped: a longer
// figure still counts, and so does a text of fewer characters in wider letters.
TEST_F(ColumnWidths, a_long_or_wide_text_deep_in_a_large_grid_still_widens_its_column)
{
    grid->AppendRows(20000);
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        grid->SetCellValue(row, 0, std::to_string(10000 + row));
        wxString narrow;  // thousands of different texts of six narrow letters
        for (int place = 0, rest = row; place < 6; ++place, rest /= 5) narrow += "ijltf"[rest % 5];
        grid->SetCellValue(row, 2, narrow);
    }
    grid->SetCellValue(grid->GetNumberRows() - 1, 0, "1234567890123");
    grid->SetCellValue(grid->GetNumberRows() - 1, 2, "WWWWW");
    for (const int column : {0, 2}) apply_column_width(*grid, column, nullptr, true);
    expect_column_fits_its_texts(*grid, 0, "large");
    expect_column_fits_its_texts(*grid, 2, "large");
}

// The grids of the data side keep their texts in a t_text_grid_table, whose rows the widths read
// once for all columns: each column fits its own widest text, wherever it lies, as measured alone.
TEST_F(ColumnWidths, columns_of_a_text_table_fit_their_texts_in_one_pass)
{
    auto* texts = new wxGrid(frame, wxID_ANY, wxPoint(0, 0), wxSize(900, 300));
    texts->SetTable(new t_text_grid_table(30000, 4), true, wxGrid::wxGridSelectCells);
    texts->SetDefaultCellFont(wxFont(wxFontInfo(14)));
    for (int row = 0; row < texts->GetNumberRows(); ++row) {
        texts->SetCellValue(row, 0, std::to_string(100 + row % 900));
        texts->SetCellValue(row, 2, "Door " + std::to_string(row));
    }
    texts->SetCellValue(29998, 0, "12345678");
    texts->SetCellValue(17, 2, wxString::FromUTF8("\xE2\x80\x94WWW\xE2\x80\x94"));
    texts->SetCellValue(29999, 3, "1 3/8");
    const t_column_entry entries[] = {{0, 0, true}, {1, 0, true}, {2, 0, true}, {3, 0, true}};
    std::vector<int> alone;
    for (const t_column_entry& entry : entries) alone.push_back(fitted_column_width(*texts, entry.position));
    EXPECT_EQ(fitted_column_widths(*texts, {0, 1, 2, 3}), alone);
    apply_column_widths(*texts, {&entries[0], &entries[1], &entries[2], &entries[3]});
    expect_columns_fit_their_texts(*texts, "text table");
    EXPECT_GT(texts->GetColSize(0), texts->GetColSize(3)) << "the long figure near the end counts";
}

}  // namespace
