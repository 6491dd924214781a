// The statistics window over a solved project: its pages and grids, the statistics options dialog,
// the CSV it saves and the widths it keeps.

#include "windows/harness/solved_project.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "export/export_test_support.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"
#include "windows/control_ids.h"
#include "windows/dialogs/export_cuts_options_window.h"
#include "windows/dialogs/print_statistics_options_window.h"
#include "windows/dialogs/statistics_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

namespace {

struct StatisticsWindow : ::testing::Test {
    t_solved_project project;
    Tf_statistics_window* window = nullptr;
    t_temp_folder folder;

    void SetUp() override
    {
        use_default_settings();
        window = new Tf_statistics_window(nullptr);
    }
    void TearDown() override
    {
        window->Destroy();
        pump_events();
        g_program_settings.set_defaults();
    }

    // Shows the window modally and runs act inside, then closes it with OK.
    void while_shown(const std::function<void()>& act)
    {
        test_desktop().answer_modal([&](wxDialog&) {
            act();
            return wxID_OK;
        });
        desktop().show_modal(*window);
    }
};

TEST_F(StatisticsWindow, each_kind_of_result_has_a_page_of_its_tables)
{
    while_shown([&] {
        ASSERT_EQ(window->notebook->GetPageCount(), 2u);
        EXPECT_EQ(window->notebook->GetPageText(0), "Linear");
        EXPECT_EQ(window->notebook->GetPageText(1), "Rectangular");
        ASSERT_EQ(window->pages.size(), 2u);
        EXPECT_EQ(window->pages[0]->tables.size(), 6u);
        EXPECT_EQ(window->pages[1]->tables.size(), 7u);  // and the summary
        for (const auto& page : window->pages)
            for (const auto& shown : page->tables) {
                ASSERT_EQ(shown.grid->GetNumberRows(), static_cast<int>(shown.table.rows)) << shown.table.title;
                for (int row = 0; row < shown.grid->GetNumberRows(); ++row)
                    for (int col = 0; col < shown.grid->GetNumberCols(); ++col)
                        EXPECT_EQ(shown.grid->GetCellValue(row, col).ToStdWstring(), shown.table.cell(row, col));
            }
        const auto& summary = window->pages[1]->tables.back();
        EXPECT_EQ(summary.grid->GetNumberRows(), static_cast<int>(project->sheets_2d.count()));
        window->notebook->SetSelection(1);
        pump_events();
        save_window_screenshot(*window, "statistics_window_rectangular");
    });
}

TEST_F(StatisticsWindow, columns_take_the_stored_widths_and_give_back_the_current_ones)
{
    g_interface_layout.columns.utilized_parts_1d.length.width = 133;
    g_interface_layout.columns.summary_2d.pieces.width = 0;
    while_shown([&] {
        const auto& parts = window->pages[0]->tables[0];
        EXPECT_EQ(parts.grid->GetColSize(0), 133);
        const auto& summary = window->pages[1]->tables.back();
        for (std::size_t col = 0; col < summary.table.columns(); ++col) {
            if (summary.table.entries[col] == &g_interface_layout.columns.summary_2d.pieces)
                expect_column_fits_its_texts(*summary.grid, static_cast<int>(col), "summary");
        }
        parts.grid->SetColSize(0, 150);
    });
    statistics_window_store_column_widths(*window);
    EXPECT_EQ(g_interface_layout.columns.utilized_parts_1d.length.width, 150);
}

// Columns of the default width fit their captions and every figure (the color 16777215 of a part
// without one, not "1677"); past 40 % of the grid a text ends in an ellipsis.
TEST_F(StatisticsWindow, default_columns_fit_their_captions_and_figures)
{
    bool color_seen = false;
    while_shown([&] {
        for (const auto& page : window->pages)
            for (const auto& shown : page->tables) {
                expect_columns_fit_their_texts(*shown.grid, shown.table.title);
                for (int row = 0; row < shown.grid->GetNumberRows(); ++row)
                    for (int col = 0; col < shown.grid->GetNumberCols(); ++col)
                        color_seen = color_seen || shown.grid->GetCellValue(row, col) == "16777215";
            }
        window->notebook->SetSelection(1);
        EXPECT_FALSE(save_window_screenshot(*window, "statistics_window_fitted_columns").empty());
    });
    EXPECT_TRUE(color_seen);
}

TEST_F(StatisticsWindow, save_asks_the_sections_then_writes_them_with_the_chosen_separator)
{
    const std::filesystem::path path = folder / "statistics.csv";
    while_shown([&] {
        window->notebook->SetSelection(1);
        test_desktop().answer_modal([&](wxDialog& shown) {
            auto& options = static_cast<Tf_print_statistics_options_window&>(shown);
            EXPECT_TRUE(options.section_checks[6]->IsShown()) << "the summary is offered for sheets";
            for (wxCheckBox* box : options.section_checks) box->SetValue(false);
            options.section_checks[1]->SetValue(true);  // utilized stock
            options.section_checks[6]->SetValue(true);  // summary
            options.list_separator_box->SetSelection(3);  // tab
            save_window_screenshot(shown, "print_statistics_options");
            return wxID_OK;
        });
        test_desktop().answer_file(path.string());
        click(*window->save_button);
    });
    const t_print_statistics_options& stored = g_program_settings.print_statistics_options_2d;
    EXPECT_EQ(stored.list_separator, '\t');
    EXPECT_EQ(stored.utilized_parts, 0);
    EXPECT_EQ(stored.summary, 1);
    const std::vector<std::string> rows = python_csv_rows(path, '\t');
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], json_row({"Utilized Stock"}));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), json_row({"Summary"})), 1);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), json_row({"Utilized parts"})), 0);

    // The linear page hides the summary box and keeps its own record.
    while_shown([&] {
        window->notebook->SetSelection(0);
        test_desktop().answer_modal([&](wxDialog& shown) {
            EXPECT_FALSE(static_cast<Tf_print_statistics_options_window&>(shown).section_checks[6]->IsShown());
            return wxID_CANCEL;
        });
        click(*window->save_button);
    });
    EXPECT_EQ(g_program_settings.print_statistics_options_1d.list_separator, ';');
}

TEST_F(StatisticsWindow, a_file_that_cannot_be_written_is_reported)
{
    write_bytes(folder / "plain", "x");
    while_shown([&] {
        test_desktop().answer_modal(wxID_OK);
        test_desktop().answer_file((folder / "plain" / "statistics.csv").string());
        test_desktop().answer_message(wxOK);
        click(*window->save_button);
    });
    EXPECT_EQ(test_desktop().asked().back().text,
              "Cannot save the file: " + wxString((folder / "plain" / "statistics.csv").string()));
    EXPECT_EQ(test_desktop().asked().back().caption, "Message");
}

TEST_F(StatisticsWindow, the_cut_options_change_the_summary_on_ok_only)
{
    const auto summary_holds = [&](const wxString& part) {
        const auto& summary = window->pages[1]->tables.back();
        for (int row = 0; row < summary.grid->GetNumberRows(); ++row)
            for (int col = 0; col < summary.grid->GetNumberCols(); ++col)
                if (summary.grid->GetCellValue(row, col).Contains(part)) return true;
        return false;
    };
    const struct {
        int code;
        const wchar_t* x_prefix;
        bool shown;
    } cases[] = {{k_dialog_cancel, L"X", false}, {k_dialog_ok, L"Q=", true}};
    for (const auto& c : cases) {
        while_shown([&] {
            test_desktop().answer_modal([&](wxDialog& dialog) {
                EXPECT_EQ(dialog.GetParent(), window);
                g_export_cuts_options_window.find()->x_prefix_text->SetValue("Q=");
                return c.code;
            });
            click(*window->cut_options_button);
            EXPECT_EQ(summary_holds("Q="), c.shown);
        });
        EXPECT_EQ(g_program_settings.export_cuts_settings.X_prefix, c.x_prefix);
    }
}

}  // namespace
