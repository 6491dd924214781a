// Row sizing of a grid by its texts: the heights the toolkit's own sizing gives, row by row.

#include "windows/harness/windowed_test.h"
#include "windows/virtual_grid_table.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/grid.h>

#include <vector>

namespace {

// Rows of plain one-line texts around the rows that must be measured one by one: two lines, an
// empty row, a text beyond ASCII (its fallback font may be taller), a tab, and an empty cell beside
// a filled one.
const std::vector<std::vector<wxString>> k_rows = {
    {"6000", "1200 + 800 x 2"},
    {"6000", "a\nb\nc"},
    {"", ""},
    {"5000", L"Zo\u00eb \u2603 \u6728\u6750"},
    {"5000", "tab\there"},
    {"", "900"},
    {"4000", "1200 + 1200"},
};

std::vector<int> row_heights(const wxGrid& grid)
{
    std::vector<int> heights;
    for (int row = 0; row < grid.GetNumberRows(); ++row) heights.push_back(grid.GetRowSize(row));
    return heights;
}

wxGrid* text_grid(wxWindow* parent)
{
    auto* table = new t_function_grid_table;
    table->cell = [](int row, int col) { return k_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; };
    table->resize(static_cast<int>(k_rows.size()), 2);
    wxGrid* grid = create_virtual_grid(parent, table);
    grid->SetDefaultCellFont(wxFont(wxFontInfo(14)));
    return grid;
}

TEST(VirtualGridTable, rows_sized_by_their_texts_are_as_high_as_the_toolkit_sizes_them)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "rows");
    wxGrid* ours = text_grid(frame);
    wxGrid* toolkit = text_grid(frame);
    show_on_screen(*frame);
    const int default_height = ours->GetDefaultRowSize();
    size_rows_to_texts(*ours);
    toolkit->AutoSizeRows(false);
    EXPECT_EQ(row_heights(*ours), row_heights(*toolkit));
    EXPECT_GT(ours->GetRowSize(1), ours->GetRowSize(0)) << "three lines are higher than one";
    EXPECT_EQ(ours->GetDefaultRowSize(), default_height);
    frame->Destroy();
    pump_events();
}

}  // namespace
