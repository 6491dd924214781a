// The bar results page over a solved project: the virtual grid's size and cells, and the side
// panel's toggles.

#include "windows/harness/solved_project.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/results_page_1d.h"

#include "export/bar_results_export.h"
#include "export/export_test_support.h"
#include "windows/dialogs/csv_options_window.h"
#include "windows/dialogs/tabular_view_window.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"
#include "windows/control_ids.h"

#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>

namespace {

struct ResultsPage1d : ::testing::Test {
    t_solved_project project;
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        use_default_settings();
        frame = new Tf_main_window;
    }

    void TearDown() override
    {
        frame->Destroy();
        pump_events();
        g_program_settings.set_defaults();
    }

    wxGrid& grid() { return *frame->bar_page->results_grid_1d; }

    // The button's pop-up menu, the item chosen as a user chooses it (a check item toggles).
    void choose_menu_item(wxButton& button, int id)
    {
        test_desktop().answer_popup(id);
        click(button);
    }
};

TEST_F(ResultsPage1d, the_grid_follows_the_bar_count_and_the_last_visible_column)
{
    t_list_of_bars& bars = project->bars;
    const t_bar_result first = bars[0];
    ASSERT_EQ(grid().GetNumberRows(), static_cast<int>(bars.count()));
    bars.clear();
    EXPECT_TRUE(frame->bar_page->sync_results_grid_1d_size());
    EXPECT_EQ(grid().GetNumberRows(), 0);
    EXPECT_EQ(grid().GetNumberCols(), 8);  // length ... pieces, the default positions 0 to 7

    const struct {
        int bars;
        bool changed;
    } steps[] = {{100, true}, {100, false}, {0, true}, {5, true}};
    for (const auto& step : steps) {
        bars.clear();
        for (int i = 0; i < step.bars; ++i) bars.append(first);
        EXPECT_EQ(frame->bar_page->sync_results_grid_1d_size(), step.changed) << step.bars;
        EXPECT_EQ(grid().GetNumberRows(), step.bars);
        EXPECT_EQ(grid().GetTable()->GetNumberRows(), step.bars);
    }

    // Hiding the last column drops it from the grid; hiding one before it leaves a column of no width.
    t_column_layout_results_1d& layout = g_interface_layout.columns.results_1d;
    layout.pieces.visible = false;
    EXPECT_TRUE(frame->bar_page->sync_results_grid_1d_size());
    EXPECT_EQ(grid().GetNumberCols(), 7);
    layout.pieces.visible = true;
    layout.material.visible = false;
    EXPECT_TRUE(frame->bar_page->sync_results_grid_1d_size());
    EXPECT_EQ(grid().GetNumberCols(), 8);
    layout.quantity.width = 0;
    layout.length.width = 123;
    apply_results_grid_1d_column_widths(grid(), layout);
    EXPECT_EQ(grid().GetColSize(layout.material.position), 0);
    expect_column_fits_its_texts(grid(), layout.quantity.position, "bar results");
    EXPECT_EQ(grid().GetColSize(layout.length.position), 123);
}

// After a run the bar results' columns of the default width fit their captions, figures, labels
// and pieces (not "top-b"); a text past 40 % of the grid ends in an ellipsis.
TEST_F(ResultsPage1d, default_columns_fit_their_texts_after_a_run)
{
    frame->SetSize(0, 0, 1400, 900);
    show_on_screen(*frame);
    frame->results_side->rebuild_results_pages();
    frame->results_side->results_notebook->SetSelection(1);
    pump_events();
    ASSERT_GT(grid().GetNumberRows(), 0);
    expect_columns_fit_their_texts(grid(), "bar results");
    EXPECT_FALSE(save_screenshot(*frame, "results_1d_fitted_columns").empty());
}

TEST_F(ResultsPage1d, cells_are_the_bar_lists_cell_texts_and_empty_past_the_end)
{
    frame->bar_page->sync_results_grid_1d_size();
    const t_column_layout_results_1d& layout = g_interface_layout.columns.results_1d;
    const t_pieces_text_options options = pieces_text_options(g_program_settings.show_info_1d);
    const int rows = static_cast<int>(project->bars.count());
    ASSERT_EQ(grid().GetNumberRows(), rows);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < grid().GetNumberCols(); ++col)
            EXPECT_EQ(grid().GetCellValue(row, col).ToStdWstring(),
                      cell_wtext(project->bars, row, layout, col, options))
                << row << "," << col;
    EXPECT_EQ(grid().GetTable()->GetValue(rows, 0), "");
    EXPECT_EQ(grid().GetColLabelValue(layout.pieces.position), "Pieces");
}

TEST_F(ResultsPage1d, the_panels_toggles_store_their_option_and_redraw_the_cells)
{
    frame->bar_page->sync_results_grid_1d_size();
    t_show_info_1d& show = g_program_settings.show_info_1d;
    const int pieces = g_interface_layout.columns.results_1d.pieces.position;
    // The bar with Jones's piece.
    int row = -1;
    for (std::size_t i = 0; i < project->bars.count(); ++i)
        for (const t_bar_piece& piece : project->bars[i].pieces)
            if (piece.customer == L"Jones") row = static_cast<int>(i);
    ASSERT_GE(row, 0);

    click_check_box(*frame->bar_page->results_1d_label_check, false);
    EXPECT_EQ(show.show_part_label_1d, 0);
    click_check_box(*frame->bar_page->results_1d_group_check, true);
    EXPECT_EQ(show.group_identical_parts_1d, 1);
    const wxString grouped = grid().GetCellValue(row, pieces);
    EXPECT_EQ(grouped.Find("Jones"), wxNOT_FOUND);
    choose_menu_item(*frame->bar_page->results_1d_additional_button, k_menu_results_1d_show_customer);
    EXPECT_EQ(show.show_customer_name_1d, 1);
    EXPECT_NE(grid().GetCellValue(row, pieces).Find("Jones"), wxNOT_FOUND) << grid().GetCellValue(row, pieces);

    t_column_layout_results_1d& layout = g_interface_layout.columns.results_1d;
    choose_menu_item(*frame->bar_page->results_1d_columns_button, k_menu_results_1d_column_price);
    EXPECT_FALSE(layout.price.visible);
    EXPECT_EQ(grid().GetColSize(layout.price.position), 0);
    choose_menu_item(*frame->bar_page->results_1d_columns_button, k_menu_results_1d_column_price);
    EXPECT_TRUE(layout.price.visible);
    EXPECT_GT(grid().GetColSize(layout.price.position), 0);
    expect_column_fits_its_texts(grid(), layout.price.position, "bar results");
}

// The export options dialog answered with the list separator item (0 ';', 1 ',').
void answer_options(int list_item)
{
    test_desktop().answer_modal([list_item](wxDialog& shown) {
        static_cast<Tf_csv_options_window&>(shown).list_separator_box->SetSelection(list_item);
        return wxID_OK;
    });
}

TEST_F(ResultsPage1d, the_table_and_the_bars_export_as_csv_or_workbook)
{
    t_temp_folder folder;
    const std::size_t bars = project->bars.count();
    answer_options(0);
    test_desktop().answer_file((folder / "table.csv").string());
    frame->bar_page->export_results_grid_1d();
    EXPECT_EQ(python_csv_rows(folder / "table.csv", ';').size(), bars + 1);

    answer_options(1);
    test_desktop().answer_file((folder / "bars.csv").string());
    frame->bar_page->export_results_1d();
    const std::vector<std::string> rows = python_csv_rows(folder / "bars.csv", ',');
    const std::string first = "Bar;1;Quantity;" + std::to_string(project->bars[0].quantity);
    EXPECT_EQ(rows[0], json_row({first})) << "the heading keeps its semicolons";

    // The extension chooses the workbook, whatever the type shown.
    answer_options(0);
    test_desktop().answer_file((folder / "table.xlsx").string(), 0);
    frame->bar_page->export_results_grid_1d();
    const std::vector<std::string> cells = python_xlsx_cells(folder / "table.xlsx");
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0].rfind("A1 str", 0), 0u) << cells[0];

    // Cancelled at either question: nothing is written.
    test_desktop().answer_modal(wxID_CANCEL);
    frame->bar_page->export_results_1d();
    answer_options(0);
    test_desktop().cancel_file();
    frame->bar_page->export_results_1d();
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"bars.csv", "table.csv", "table.xlsx"}));
}

TEST_F(ResultsPage1d, a_comma_locale_reaches_the_numbers_of_the_export)
{
    t_comma_user_locale user;
    if (!user.in_force()) GTEST_SKIP() << k_comma_locale << " is not installed";
    t_temp_folder folder;
    test_desktop().answer_modal([](wxDialog& shown) {
        static_cast<Tf_csv_options_window&>(shown).decimal_separator_box->SetSelection(1);
        return wxID_OK;
    });
    test_desktop().answer_file((folder / "bars.csv").string());
    frame->bar_page->export_results_1d();
    EXPECT_NE(read_bytes(folder / "bars.csv").find("700,5"), std::string::npos);
}

TEST_F(ResultsPage1d, a_file_that_cannot_be_written_is_reported)
{
    t_temp_folder folder;
    write_bytes(folder / "plain", "x");
    const std::function<void()> export_commands[] = {[this] { frame->bar_page->export_results_grid_1d(); },
                                                     [this] { frame->bar_page->export_results_1d(); }};
    for (const std::function<void()>& export_command : export_commands) {
        answer_options(0);
        test_desktop().answer_file((folder / "plain" / "out.csv").string());
        test_desktop().answer_message(wxOK);
        export_command();
        EXPECT_EQ(test_desktop().asked().back().text,
                  "Cannot save the file: " + wxString((folder / "plain" / "out.csv").string()));
    }
}

TEST_F(ResultsPage1d, discarded_results_leave_no_source_for_the_tabular_view)
{
    tabular_view_set_layout(k_tabular_bar, &project->bars[0]);
    frame->discard_results();
    EXPECT_TRUE(g_tabular_view_source.empty());
    EXPECT_EQ(grid().GetNumberRows(), 0);
}

}  // namespace
