// The printouts on a page drawn as the preview draws it: how many pages each has, and what a page
// shows, saved as pictures.

#include "printout_pages.h"

#include "printing/grid_printout.h"
#include "printing/label_printouts.h"
#include "printing/sheet_printout.h"

#include "files/program_settings.h"
#include "texts/languages.h"
#include "windows/harness/solved_project.h"
#include "windows/harness/windowed_test.h"
#include "windows/virtual_grid_table.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/grid.h>

#include <numeric>

namespace {

struct Printouts : ::testing::Test {
    void SetUp() override
    {
        apply_language("English");
        g_program_settings.set_defaults();
        g_program_settings.demand_labels = t_adhesive_labels_settings{};
        g_program_settings.demand_labels.font.face_name = L"DejaVu Sans";
    }
    void TearDown() override { g_program_settings.set_defaults(); }
};

t_part_record part(double length, double width, std::int32_t quantity, const wchar_t* label)
{
    t_part_record p;
    p.kind = width > 0 ? 2 : 1;
    p.length = t_mixed_number::from_double(length);
    p.width = t_mixed_number::from_double(width);
    p.quantity = quantity;
    p.label = label;
    p.customer = L"Smith & Sons";
    p.material = L"Birch plywood 18";
    return p;
}

TEST_F(Printouts, LabelPagesHoldRowsTimesColumnsLabels)
{
    t_parts_table parts;
    parts.rows = {part(500, 300, 5, L"Door"), part(1200, 0, 7, L"Rail")};
    t_printout_adhesive_labels_parts_2d_window twelve(parts, "Adhesive labels");
    EXPECT_EQ(printout_page_count(twelve), 1);
    parts.rows[1].quantity = 20;
    t_printout_adhesive_labels_parts_2d_window twenty_five(parts, "Adhesive labels");
    EXPECT_EQ(printout_page_count(twenty_five), 2);
    // The second page holds the one label left: at the top left, nothing below it.
    const wxRect one = inked_bounds(render_printout_page(twenty_five, 2));
    EXPECT_LT(one.GetRight(), 794 / 3);
    EXPECT_LT(one.GetBottom(), 1123 / 8);
    EXPECT_FALSE(render_printout_page(twenty_five, 3).IsOk());

    // Settings the print check refuses print nothing.
    g_program_settings.demand_labels.num_rows = 0;
    t_printout_adhesive_labels_parts_2d_window refused(parts, "Adhesive labels");
    EXPECT_EQ(printout_page_count(refused), 0);
}

TEST_F(Printouts, ALayoutsLabelsComeOncePerRepeat)
{
    t_bar_result bar;
    bar.quantity = 3;
    bar.material = L"Steel";
    for (int i = 0; i < 6; ++i) {
        t_bar_piece piece;
        piece.length = t_mixed_number::from_double(400 + 10 * i);
        bar.pieces.push_back(piece);
    }
    t_printout_adhesive_labels_pieces_solution_1d_window bars(bar, "Adhesive labels");
    EXPECT_EQ(bars.labels().count(), 18u);
    EXPECT_EQ(printout_page_count(bars), 1);

    t_sheet_result sheet;
    sheet.quantity = 2;
    sheet.pieces.resize(10);
    t_printout_adhesive_labels_pieces_solution_2d_window sheets(sheet, "Adhesive labels");
    EXPECT_EQ(sheets.labels().count(), 20u);
}

TEST_F(Printouts, LabelPagesArePictured)
{
    t_adhesive_labels_settings& settings = g_program_settings.demand_labels;
    settings.show_custom_text1 = 1;
    settings.custom_text1 = L"Handle with care, a message far too long for one label";
    t_parts_table parts;
    parts.rows = {part(500, 300, 5, L"Door left"), part(1200, 0, 7, L"Rail")};
    t_printout_adhesive_labels_parts_2d_window printout(parts, "Adhesive labels");
    const wxBitmap page = render_printout_page(printout, 1);
    ASSERT_TRUE(page.IsOk());
    // Twelve labels of six lines, 3 to a row: the fourth row of labels is the last inked.
    const wxRect inked = inked_bounds(page);
    EXPECT_GT(inked.GetBottom(), 1123 * 3 / 8);
    EXPECT_LT(inked.GetBottom(), 1123 / 2);
    EXPECT_GT(inked.GetRight(), 794 * 2 / 3);
    EXPECT_LT(inked.GetRight(), 794);
    save_printout_page(printout, 1, "printout_labels_parts");
}

TEST_F(Printouts, SheetsPrintAPageEachAndAutomaticTurnsAWideSheet)
{
    t_solved_project project;
    const int sheets = static_cast<int>(project->sheets_2d.count());
    t_printout_sheets_window as_it_is("My printout", 0, k_print_rectangular_sheets);
    EXPECT_EQ(printout_page_count(as_it_is), sheets);
    t_printout_sheets_window free_shapes("My printout", 2, k_print_free_shape_sheets);
    EXPECT_EQ(printout_page_count(free_shapes), 0);

    // The Birch sheet, 2000 x 1000: as it is it fills the width, turned it fills the height.
    int birch = 0;
    while (project->sheets_2d[birch].board.material != L"Birch") ++birch;
    const wxBitmap straight = render_printout_page(as_it_is, birch + 1);
    EXPECT_FALSE(as_it_is.last_fit().rotated);
    t_printout_sheets_window automatic("My printout", 2, k_print_rectangular_sheets);
    const wxBitmap turned = render_printout_page(automatic, birch + 1);
    EXPECT_TRUE(automatic.last_fit().rotated);
    EXPECT_GT(automatic.last_fit().scale, as_it_is.last_fit().scale * 1.3);
    const wxRect a = inked_bounds(straight);
    const wxRect b = inked_bounds(turned);
    EXPECT_GT(a.GetWidth(), a.GetHeight());
    EXPECT_GT(b.GetHeight(), b.GetWidth());
    save_printout_page(as_it_is, birch + 1, "printout_sheet_as_it_is");
    save_printout_page(automatic, birch + 1, "printout_sheet_automatic");
    t_printout_sheets_window rotated("My printout", 1, k_print_rectangular_sheets);
    render_printout_page(rotated, 1);
    EXPECT_TRUE(rotated.last_fit().rotated);
}

TEST_F(Printouts, AGridPrintsItsRowsWithTitleAndCaptionsOnEveryPage)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* table = new t_function_grid_table;
    table->cell = [](int row, int col) { return row < 60 ? wxString::Format("r%d c%d", row + 1, col) : wxString(); };
    table->column_label = [](int col) { return wxString::Format("Column %d", col); };
    table->resize(75, 3);  // fifteen empty rows at the end
    wxGrid* grid = create_virtual_grid(frame, table);
    grid->SetColSize(1, 0);  // a hidden column is not printed
    frame->Show();

    std::vector<int> filled(60);
    std::iota(filled.begin(), filled.end(), 0);
    t_printout_grid_window printout(*grid, "PIECES", filled);
    EXPECT_EQ(printout.row_count(), 60u);
    EXPECT_EQ(t_printout_grid_window(*grid, "PIECES", {4, 7, 75, -1}).row_count(), 2u) << "rows outside are left";
    // A tall row per page at 20 rows a page: 60 rows of 3 x the default height.
    for (int row = 0; row < 60; ++row) grid->SetRowSize(row, grid->GetDefaultRowSize() * 3);
    t_printout_grid_window tall(*grid, "PIECES", filled);
    const int pages = printout_page_count(tall);
    EXPECT_GT(pages, 1);
    const wxBitmap last = render_printout_page(tall, pages);
    ASSERT_TRUE(last.IsOk());
    // Title and captions also on the last page.
    EXPECT_LT(inked_bounds(last).GetTop(), 60);
    save_printout_page(printout, 1, "printout_grid_first_page");
    save_printout_page(tall, pages, "printout_grid_last_page");
    frame->Destroy();
}

}  // namespace
