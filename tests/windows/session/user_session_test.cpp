// A user's session on the real frame, end to end: a first run types parts and pastes stock for a
// bar job and a sheet job into the grids, starts the real engines, sees the results pages, accepts,
// saves the project with its results and closes; a second run imports the file and finds the
// results again. Neither start prints a toolkit warning. Screenshots of each stage go to the build's
// screenshot folder.

#include "windows/harness/app_session.h"
#include "windows/harness/glib_log.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/run.h"
#include "windows/main/sheet_navigator.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"

#include "editor/layout_view_state.h"
#include "layout/layout_canvas.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "project/project.h"
#include "texts/languages.h"
#include "windows/control_ids.h"
#include "windows/dialogs/project_options_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/tglbtn.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

Tf_main_window& frame() { return *g_main_window; }

// One row of the parts grid typed cell by cell: Length, Width, Quantity, Material.
void type_part(int row, const char* length, const char* width, const char* quantity, const char* material)
{
    const t_column_layout_parts& c = g_interface_layout.columns.parts;
    wxGrid& grid = *frame().parts_side->grid;
    type_cell(grid, row, c.length.position, length);
    type_cell(grid, row, c.width.position, width);
    type_cell(grid, row, c.quantity.position, quantity);
    type_cell(grid, row, c.material.position, material);
}

// Ctrl+V on a grid with the text on the clipboard, the cursor on the row's Length cell.
void paste_into(wxGrid& grid, int row, int column, const wxString& text)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    grid.SetGridCursor(row, column);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'V';
    key.m_controlDown = true;
    key.SetEventObject(&grid);
    grid.ProcessWindowEvent(key);
    pump_events();
}

std::vector<wxString> page_titles()
{
    std::vector<wxString> titles;
    for (std::size_t i = 0; i < frame().results_side->results_notebook->GetPageCount(); ++i)
        titles.push_back(frame().results_side->results_notebook->GetPageText(i));
    return titles;
}

void show_results_page(const wxString& title)
{
    wxNotebook& book = *frame().results_side->results_notebook;
    for (std::size_t i = 0; i < book.GetPageCount(); ++i)
        if (book.GetPageText(i) == title) book.SetSelection(i);
    pump_events();
}


std::filesystem::path screenshot(const std::string& name)
{
    frame().main_splitter->SetSashPosition(560);
    pump_events();
    return save_screenshot(frame(), "session_" + name);
}

// The results a run or a file left, as the frame shows them: both pages, the bar grid one row per
// bar with its length, and the first sheet selected.
void expect_results_on_show(const char* stage)
{
    SCOPED_TRACE(stage);
    const t_project& p = *g_project;
    ASSERT_GE(p.bars.count(), 1u);
    ASSERT_GE(p.sheets_2d.count(), 1u);
    EXPECT_EQ(page_titles(), (std::vector<wxString>{"Rectangular", "Linear"}));
    expect_check_boxes_fit(*frame().results_side->panel);
    wxGrid& bars = *frame().bar_page->results_grid_1d;
    EXPECT_EQ(bars.GetNumberRows(), static_cast<int>(p.bars.count()));
    EXPECT_FALSE(bars.GetCellValue(0, 0).empty());
    EXPECT_TRUE(frame().results_side->save_solution_button->IsEnabled());
    EXPECT_EQ(frame().results_side->layout_page->layout_view().selected_sheet, &p.sheets_2d[0]);
    EXPECT_EQ(frame().results_side->layout_page->sheet_navigator->sheet_count(), p.sheets_2d.count());
}

// The shown sheet is drawn: the canvas shows more than its background.
void expect_sheet_drawn(const std::string& name)
{
    show_results_page("Rectangular");
    const fs::path file = save_window_screenshot(*frame().results_side->layout_page->layout_canvas, "session_" + name);
    wxImage image(wxString(file.string()));
    ASSERT_TRUE(image.IsOk());
    const unsigned char* rgb = image.GetData();
    const std::size_t pixels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    std::size_t differing = 0;
    for (std::size_t i = 1; i < pixels; ++i) differing += rgb[3 * i] != rgb[0] || rgb[3 * i + 1] != rgb[1];
    EXPECT_GT(differing, pixels / 20) << name << ": the canvas is nearly empty";
}

std::vector<std::int32_t> stock_quantities()
{
    std::vector<std::int32_t> quantities;
    for (const t_stock_record& row : g_project->stock.rows) quantities.push_back(row.quantity);
    return quantities;
}

struct UserSession : ::testing::Test {
    void SetUp() override
    {
        apply_language("English");
        g_program_settings = t_program_settings{};
        g_interface_layout.reset_defaults();
    }
};

TEST_F(UserSession, a_bar_and_a_sheet_job_typed_solved_accepted_saved_and_opened_again)
{
    const fs::path project_file = test_home() / "job.xml";
    struct {
        std::size_t bars = 0;
        std::size_t sheets = 0;
        std::vector<std::int32_t> stock;
    } solved;
    {
        t_app_session first_run;
        ASSERT_NE(g_main_window, nullptr);
        pump_events();
        EXPECT_EQ(take_glib_warnings(), std::vector<std::string>{}) << "the first start";
        EXPECT_FALSE(screenshot("1_first_run").empty());

        // The sample is cleared as a user clears it, then the job goes in.
        t_stock_grid& stock = *frame().stock_side->grid;
        test_desktop().answer_message(wxNO);  // the sample parts are not kept
        click(*frame().parts_side->clear_button);
        test_desktop().answer_popup(k_menu_stock_clear);
        test_desktop().answer_message(wxYES);
        click(*frame().stock_side->additional_button);
        ASSERT_TRUE(g_project->parts.rows.empty());
        ASSERT_TRUE(g_project->stock.rows.empty());
        type_part(0, "1200", "0", "3", "Steel");
        type_part(1, "700", "0", "4", "Steel");
        type_part(2, "600", "400", "4", "Birch");
        type_part(3, "300", "200", "5", "Birch");
        const t_column_layout_stock& s = g_interface_layout.columns.stock;
        paste_into(stock, 0, s.length.position, "6000\t0\t2\tSteel\n2000\t1000\t2\tBirch\n");
        EXPECT_TRUE(parts_file_state().grid_edited());
        EXPECT_TRUE(stock_file_state().grid_edited());
        EXPECT_EQ(stock.GetCellValue(1, s.material.position), "Birch");
        EXPECT_FALSE(screenshot("2_typed").empty());

        // Start with the real engines under the progress box.
        test_desktop().let_modal_run();
        click(*frame().start_button);
        ASSERT_EQ(g_accept_state, t_accept_state::can_apply);
        EXPECT_EQ(g_project->parts.rows.size(), 4u);
        expect_results_on_show("after the run");
        EXPECT_FALSE(screenshot("3_rectangular").empty());
        expect_sheet_drawn("3_canvas");
        show_results_page("Linear");
        EXPECT_FALSE(screenshot("4_linear").empty());

        const std::vector<std::int32_t> stock_before = stock_quantities();
        click(*frame().run->accept_button);
        EXPECT_EQ(frame().run->accept_button->GetLabel(), "Undo Accept");
        solved = {g_project->bars.count(), g_project->sheets_2d.count(), stock_quantities()};
        EXPECT_NE(solved.stock, stock_before);

        test_desktop().answer_modal(k_project_export_everything);
        test_desktop().answer_file(wxString(project_file.string()));
        click(*frame().project_button);
        ASSERT_TRUE(fs::exists(project_file));
    }

    // Over the first run's settings (interface.xml and the rest), as every later start.
    t_app_session second_run;
    ASSERT_NE(g_main_window, nullptr);
    EXPECT_EQ(take_glib_warnings(), std::vector<std::string>{}) << "the second start";
    EXPECT_TRUE(g_project->sheets_2d.empty());
    test_desktop().answer_modal(k_project_import);
    test_desktop().answer_file(wxString(project_file.string()));
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& options = static_cast<Tf_project_import_export_options_window&>(shown);
        EXPECT_TRUE(options.results_check->IsEnabled());
        options.results_check->SetValue(true);
        return k_dialog_ok;
    });
    click(*frame().project_button);
    EXPECT_TRUE(frame().results_side->layout_page->layout_view().results_from_file);
    expect_results_on_show("after the import");
    EXPECT_EQ(g_project->bars.count(), solved.bars);
    EXPECT_EQ(g_project->sheets_2d.count(), solved.sheets);
    EXPECT_EQ(stock_quantities(), solved.stock) << "the stock left after Accept";
    EXPECT_FALSE(screenshot("5_reopened").empty());
    expect_sheet_drawn("5_canvas");
}

}  // namespace
