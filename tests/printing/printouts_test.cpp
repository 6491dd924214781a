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

TEST_F(Printouts, label_pages_hold_rows_times_columns_labels)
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

TEST_F(Printouts, a_layouts_labels_come_once_per_repeat)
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

TEST_F(Printouts, label_pages_are_pictured)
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

TEST_F(Printouts, sheets_print_a_page_each_and_automatic_turns_a_wide_sheet)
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

TEST_F(Printouts, a_grid_prints_its_rows_with_title_and_captions_on_every_page)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* table = new t_function_grid_table;
    table->cell = [](int row, int col) { return row < 60 ? wxString::Format("r%d c%d", row + 1, col) : wxString(); };
    table->column_label = [](int col) { return wxString::Format("Column %d", col); };
    table->resize(75, 3);  // fifteen empty rows at the end
    wxGrid* grid = create_virtual_grid(frame, table);
    grid->SetColSize(1, 0);  // a hidden column is not printed

    std::vector<int> filled(60);
    std::iota(filled.begin(), filled.end(), 0);
    t_printout_grid_window printout(*grid, "PIECES", filled);
    EXPECT_EQ(printout.row_count(), 60u);
    EXPECT_EQ(t_printout_grid_window(*grid, "PIECES", {4, 7, 75, -1}).row_count(), 2u) << "rows outside are left";
    const int one_line_pages = printout_page_count(printout);
    // Cells of three lines print three lines high: the same rows take more pages.
    table->cell = [](int row, int col) {
        return row < 60 ? wxString::Format("r%d c%d\nsecond line\nthird line", row + 1, col) : wxString();
    };
    t_printout_grid_window tall(*grid, "PIECES", filled);
    const int pages = printout_page_count(tall);
    EXPECT_GE(pages, 2 * one_line_pages);
    const wxBitmap last = render_printout_page(tall, pages);
    ASSERT_TRUE(last.IsOk());
    // Title and captions also on the last page.
    EXPECT_LT(inked_bounds(last).GetTop(), 60);
    save_printout_page(printout, 1, "printout_grid_first_page");
    save_printout_page(tall, pages, "printout_grid_last_page");
    frame->Destroy();
}

// A parts list as the grid holds it: Length, Width, Quantity, Label and Material, the labels as given.
// The printout needs no grid on the screen (under a window manager a grid shown and destroyed at
// once draws its scroll bars at a negative size).
struct t_printed_parts {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    t_function_grid_table* table = new t_function_grid_table;
    wxGrid* grid = nullptr;

    explicit t_printed_parts(std::vector<wxString> labels)
    {
        static const wxString captions[] = {"Length", "Width", "Quantity", "Label", "Material"};
        table->column_label = [](int col) { return captions[col]; };
        const int rows = static_cast<int>(labels.size());
        table->cell = [labels = std::move(labels)](int row, int col) {
            const wxString cells[] = {"2400", "600", "2", labels[row], "Birch plywood 18"};
            return cells[col];
        };
        table->resize(rows, 5);
        grid = create_virtual_grid(frame, table);
    }
    ~t_printed_parts() { frame->Destroy(); }

    // The pages printed with the Label column at this width on the screen; the first saved as name.
    std::vector<wxBitmap> pages(int label_width, const std::string& name = "")
    {
        grid->SetColSize(3, label_width);
        std::vector<int> rows(static_cast<std::size_t>(grid->GetNumberRows()));
        std::iota(rows.begin(), rows.end(), 0);
        t_printout_grid_window printout(*grid, "PIECES", rows);
        if (!name.empty()) save_printout_page(printout, 1, name);
        std::vector<wxBitmap> pages;
        for (int page = 1; page <= printout_page_count(printout); ++page)
            pages.push_back(render_printout_page(printout, page));
        return pages;
    }
};

bool same_pixels(const wxBitmap& first, const wxBitmap& second)
{
    if (!first.IsOk() || !second.IsOk()) return false;
    const wxImage a = first.ConvertToImage();
    const wxImage b = second.ConvertToImage();
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

TEST_F(Printouts, a_grid_column_prints_as_wide_as_its_longest_text_whatever_its_width_on_the_screen)
{
    // Sixty labels that differ only near their end, in Arabic too, where a cut text ran on into
    // the next column.
    std::vector<wxString> labels;
    for (int n = 1; n <= 60; ++n) labels.push_back(wxString::Format("Kitchen cabinet side panel number %d left", n));
    for (int n : {3, 17, 42})
        labels[static_cast<std::size_t>(n)] = wxString::FromUTF8("لوح جانبي لخزانة المطبخ رقم ") + wxString::Format("%d", n);
    t_printed_parts parts(labels);
    // Narrow on the screen the labels were cut to "Kitchen cabinet side panel nu".
    const std::vector<wxBitmap> narrow = parts.pages(190, "printout_grid_labels_narrow_column");
    const std::vector<wxBitmap> wide = parts.pages(900, "printout_grid_labels_wide_column");
    ASSERT_EQ(narrow.size(), wide.size());
    for (std::size_t page = 0; page < narrow.size(); ++page)
        EXPECT_TRUE(same_pixels(narrow[page], wide[page])) << "page " << page + 1;
}

TEST_F(Printouts, a_grid_text_wider_than_the_page_wraps_within_its_cell)
{
    const struct {
        wxString label;
        const char* picture;
    } cases[] = {
        {"Kitchen cabinet side panel number 1 left, veneered in oak on both faces, its four edges banded in solid "
         "oak, drilled for two hinges, a shelf every 32 millimetres and a back panel groove along its rear edge",
         "printout_grid_wrapped_label"},
        {wxString::FromUTF8("لوح جانبي لخزانة المطبخ رقم 1 يسار، مكسو بخشب البلوط على الوجهين، حوافه الأربع "
                            "مغطاة بالبلوط، مثقوب لمفصلتين ورف كل 32 ملم ومجرى للوح الخلفي على طول حافته"),
         "printout_grid_wrapped_label_arabic"},
    };
    const wxRect one_line = inked_bounds(t_printed_parts({"Side panel"}).pages(190).at(0));
    for (const auto& c : cases) {
        const wxRect wrapped = inked_bounds(t_printed_parts({c.label}).pages(190, c.picture).at(0));
        // The row grows by more than two lines of 12 pixels, and nothing runs off the page's right margin.
        EXPECT_GT(wrapped.GetBottom(), one_line.GetBottom() + 24) << c.picture;
        EXPECT_LT(wrapped.GetRight(), 794 - 10) << c.picture;
    }
}

}  // namespace
