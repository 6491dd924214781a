// The tabular view: its source, its grids, the CSV of the table shown and the cut text file.

#include "windows/harness/solved_project.h"
#include "fixed_clock.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "export/export_test_support.h"
#include "export/result_cells.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"
#include "windows/control_ids.h"
#include "windows/dialogs/csv_options_window.h"
#include "windows/dialogs/tabular_view_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>

#include <algorithm>

namespace {

t_mixed_number len(double v) { return t_mixed_number::from_double(v); }

struct TabularView : ::testing::Test {
    t_solved_project project;
    Tf_tabular_view_window* window = nullptr;
    t_temp_folder folder;

    void SetUp() override
    {
        use_default_settings();
        tabular_view_clear_source();
        window = &g_tabular_view_window.get(nullptr);
    }
    void TearDown() override
    {
        window->Destroy();
        pump_events();
        tabular_view_clear_source();
        g_program_settings.set_defaults();
    }

    void while_shown(const std::function<void()>& act)
    {
        test_desktop().answer_modal([&](wxDialog&) {
            act();
            return wxID_OK;
        });
        EXPECT_EQ(desktop().show_modal(*window), wxID_OK);
    }
};

TEST_F(TabularView, the_kind_chooses_bar_or_sheet_and_other_kinds_change_nothing)
{
    const t_bar_result* bar = &project->bars[0];
    const t_sheet_result* sheet = &project->sheets_2d[0];
    tabular_view_set_layout(0, bar);
    EXPECT_EQ(g_tabular_view_source.bar, bar);
    EXPECT_EQ(g_tabular_view_source.sheet, nullptr);
    tabular_view_set_layout(3, sheet);
    EXPECT_EQ(g_tabular_view_source.kind, 3);
    EXPECT_EQ(g_tabular_view_source.sheet, sheet);
    EXPECT_EQ(g_tabular_view_source.bar, nullptr);
    tabular_view_set_layout(4, bar);
    EXPECT_EQ(g_tabular_view_source.sheet, sheet);
    tabular_view_clear_source();
    EXPECT_TRUE(g_tabular_view_source.empty());
}

TEST_F(TabularView, a_bar_shows_its_pieces_and_ok_keeps_their_widths)
{
    tabular_view_set_layout(0, &project->bars[0]);
    t_column_layout_pieces_1d& layout = g_interface_layout.columns.pieces_1d;
    layout.label.width = 111;
    while_shown([&] {
        ASSERT_EQ(window->notebook->GetPageCount(), 1u);
        wxGrid& grid = *window->bar_pieces_grid;
        const auto& pieces = project->bars[0].pieces;
        ASSERT_EQ(grid.GetNumberRows(), static_cast<int>(pieces.size()));
        for (int col = 0; col < grid.GetNumberCols(); ++col)
            EXPECT_EQ(grid.GetCellValue(0, col).utf8_string(), cell_text(pieces[0], layout, col));
        EXPECT_EQ(grid.GetColSize(layout.label.position), 111);
        grid.SetColSize(layout.label.position, 90);
        EXPECT_FALSE(window->save_text_button->IsEnabled());
    });
    window->store_column_widths();
    EXPECT_EQ(layout.label.width, 90);
}

// Columns of the default width fit their captions and every coordinate and label of a sheet or a bar.
TEST_F(TabularView, default_columns_fit_their_captions_and_figures)
{
    tabular_view_set_layout(1, &project->sheets_2d[0]);
    while_shown([&] {
        for (wxGrid* grid : {window->sheet_pieces_grid, window->wastes_grid, window->cuts_grid})
            expect_columns_fit_their_texts(*grid, "sheet");
        EXPECT_FALSE(save_window_screenshot(*window, "tabular_view_fitted_columns").empty());
    });
    tabular_view_set_layout(0, &project->bars[0]);
    while_shown([&] { expect_columns_fit_their_texts(*window->bar_pieces_grid, "bar"); });
}

TEST_F(TabularView, the_csv_of_the_table_shown_holds_its_visible_columns)
{
    tabular_view_set_layout(1, &project->sheets_2d[0]);
    const std::filesystem::path path = folder / "wastes.csv";
    std::vector<std::string> shown_rows;
    while_shown([&] {
        ASSERT_EQ(window->notebook->GetPageCount(), 3u);
        window->notebook->SetSelection(1);
        wxGrid& grid = *window->wastes_grid;
        for (int row = 0; row < grid.GetNumberRows(); ++row) {
            std::vector<std::string> cells;
            for (int col = 0; col < grid.GetNumberCols(); ++col)
                if (grid.GetColSize(col) > 0) cells.push_back(grid.GetCellValue(row, col).utf8_string());
            shown_rows.push_back(json_row(cells));
        }
        test_desktop().answer_modal(wxID_OK);
        test_desktop().answer_file(path.string());
        click(*window->save_csv_button);
        save_window_screenshot(*window, "tabular_view_sheet_wastes");
    });
    std::vector<std::string> read = python_csv_rows(path, ';');
    ASSERT_EQ(read.size(), shown_rows.size() + 2);  // title and captions
    EXPECT_EQ(read[0], json_row({"Waste"}));
    EXPECT_EQ(std::vector<std::string>(read.begin() + 2, read.end()), shown_rows);
}

TEST_F(TabularView, a_comma_locale_reaches_the_numbers_of_the_csv)
{
    t_comma_user_locale user;
    if (!user.in_force()) GTEST_SKIP() << k_comma_locale << " is not installed";
    const t_bar_result* steel = nullptr;
    for (std::size_t i = 0; i < project->bars.count(); ++i)
        for (const t_bar_piece& piece : project->bars[i].pieces)
            if (piece.length.to_double() == 700.5) steel = &project->bars[i];
    ASSERT_NE(steel, nullptr);
    tabular_view_set_layout(0, steel);
    const std::filesystem::path path = folder / "pieces.csv";
    while_shown([&] {
        test_desktop().answer_modal([](wxDialog& shown) {
            static_cast<Tf_csv_options_window&>(shown).decimal_separator_box->SetSelection(1);
            return wxID_OK;
        });
        test_desktop().answer_file(path.string());
        click(*window->save_csv_button);
    });
    const std::vector<std::string> rows = python_csv_rows(path, ';');
    EXPECT_NE(std::find_if(rows.begin(), rows.end(),
                           [](const std::string& row) { return row.find("\"700,5\"") != std::string::npos; }),
              rows.end());
}

TEST_F(TabularView, the_cut_text_follows_the_engine_mode_byte_for_byte)
{
    t_sheet_result sheet;
    for (const auto& [x1, y1, x2, y2, level] : {std::tuple{0, 100, 2800, 100, 1}, std::tuple{1200, 0, 1200, 100, 2}}) {
        t_cut_line cut;
        cut.top_x = len(x1);
        cut.top_y = len(y1);
        cut.bottom_x = len(x2);
        cut.bottom_y = len(y2);
        cut.thickness = len(4);
        cut.level = level;
        sheet.cuts.push_back(cut);
    }
    g_program_settings.export_cuts_settings.show_thickness = 1;
    g_program_settings.export_cuts_settings.show_level = 1;
    tabular_view_set_layout(2, &sheet);
    const std::string expected[] = {
        "X0;Y100;X2800;Y100;4\r\nX1200;Y0;X1200;Y100;4",
        "X0;Y100;X2800;Y100\r\nX1200;Y0;X1200;Y100",
        "X0;Y100;X2800;Y100;4;1\r\nX1200;Y0;X1200;Y100;4;2",
    };
    test_desktop().set_current_time(clock_reading(local_time(2025, 1, 31, 12, 5, 9)));
    for (int mode = 0; mode < 3; ++mode) {
        project->technical_parameters.rectangular.which_optimization_engine = mode;
        const std::filesystem::path path = folder / ("cuts" + std::to_string(mode) + ".txt");
        while_shown([&] {
            test_desktop().answer_modal(k_dialog_ok);  // the cut options as they are
            test_desktop().answer_file(path.string());
            click(*window->save_text_button);
        });
        EXPECT_EQ(read_bytes(path), expected[mode]) << mode;
        EXPECT_EQ(test_desktop().asked().back().file_name, "Cuts_2025_01_31_12_05_09");
    }
    // A path below a regular file: the error box, and nothing written.
    write_bytes(folder / "plain", "x");
    while_shown([&] {
        test_desktop().answer_modal(k_dialog_ok);
        test_desktop().answer_file((folder / "plain" / "cuts.txt").string());
        test_desktop().answer_message(wxOK);
        click(*window->save_text_button);
    });
    EXPECT_EQ(test_desktop().asked().back().text,
              "Cannot save the file: " + wxString((folder / "plain" / "cuts.txt").string()));
    EXPECT_EQ(test_desktop().asked().back().caption, "Error");

    // The cut options cancelled: no file asked for. The one options dialog is the view's child.
    const std::size_t asked = test_desktop().asked().size();
    while_shown([&] {
        test_desktop().answer_modal(k_dialog_cancel);
        click(*window->save_text_button);
    });
    ASSERT_EQ(test_desktop().asked().size(), asked + 2);
    EXPECT_EQ(test_desktop().asked().back().caption, "Export options Alpha testing");
    EXPECT_EQ(test_desktop().asked().back().parent, window);
}

TEST_F(TabularView, a_cleared_source_leaves_no_grid)
{
    tabular_view_set_layout(0, &project->bars[0]);
    while_shown([&] { EXPECT_EQ(window->notebook->GetPageCount(), 1u); });
    tabular_view_clear_source();
    EXPECT_EQ(window->notebook->GetPageCount(), 0u);
    EXPECT_EQ(window->bar_pieces_grid, nullptr);
}

}  // namespace
