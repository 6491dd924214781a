// Closing the main frame: the save question for changed parts, the stock list and its backup, the
// settings the shut-down writes, and the closes that keep the frame.

#include "windows/harness/app_session.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/run.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "files/stock_list_file.h"
#include "project/project.h"

#include <gtest/gtest.h>

#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

enum class t_parts_state { saved, unsaved, grid_edited };

// How the person answers once asked whether to save the parts.
enum class t_answer { yes, no, cancel, yes_then_no_file, yes_then_failed_save };

struct t_close_case {
    const char* name;
    t_parts_state parts;
    t_answer answer;
    bool closes;
    bool parts_written;
};

const t_close_case k_close_cases[] = {
    {"saved", t_parts_state::saved, t_answer::no, true, false},
    {"unsaved_yes", t_parts_state::unsaved, t_answer::yes, true, true},
    {"unsaved_no", t_parts_state::unsaved, t_answer::no, true, false},
    {"unsaved_cancel", t_parts_state::unsaved, t_answer::cancel, false, false},
    {"unsaved_yes_then_no_file", t_parts_state::unsaved, t_answer::yes_then_no_file, false, false},
    {"unsaved_yes_then_failed_save", t_parts_state::unsaved, t_answer::yes_then_failed_save, false, false},
    {"edited_yes", t_parts_state::grid_edited, t_answer::yes, true, true},
    {"edited_no", t_parts_state::grid_edited, t_answer::no, true, false},
    {"edited_cancel", t_parts_state::grid_edited, t_answer::cancel, false, false},
    {"edited_yes_then_no_file", t_parts_state::grid_edited, t_answer::yes_then_no_file, false, false},
    {"edited_yes_then_failed_save", t_parts_state::grid_edited, t_answer::yes_then_failed_save, false, false},
};

void PrintTo(const t_close_case& c, std::ostream* out) { *out << c.name; }

fs::path data_folder() { return test_home() / "ruvex/tavlo"; }

fs::path stock_backups() { return fs::path(g_data_paths.backup_stock_folder); }

int files_in(const fs::path& folder)
{
    if (!fs::is_directory(folder)) return 0;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) count += entry.is_regular_file() ? 1 : 0;
    return count;
}

// A path below a regular file: nothing can be written there.
fs::path below_a_regular_file(const char* name)
{
    const fs::path file = test_home() / name;
    std::ofstream(file) << "not a folder";
    return file / "list.xml";
}

void set_seeds(int seed)
{
    t_technical_parameters& parameters = g_project->technical_parameters;
    parameters.linear.random_seed = seed;
    parameters.rectangular.random_seed = seed;
    parameters.true_shape.random_seed = seed;
}

// A first run shows the sample, whose parts and stock are both unsaved.
struct MainWindowClose : ::testing::TestWithParam<t_close_case> {
    void SetUp() override
    {
        g_program_settings = t_program_settings{};
        g_interface_layout.reset_defaults();
    }

    static void set_parts_state(t_parts_state state)
    {
        g_project->parts.saved = state == t_parts_state::unsaved ? 0 : 1;
        if (state == t_parts_state::grid_edited)
            parts_file_state().edited();
        else
            parts_file_state().filled();
    }

    // Everything a close that runs to its end changes, put somewhere else first.
    static void prepare_close()
    {
        g_main_window->run->timer->Start(60000);
        g_project->stop = false;
        set_seeds(7);
        g_main_window->main_splitter->SetSashPosition(470);
    }

    static void expect_kept_with_only_timer_and_stop_changed()
    {
        ASSERT_NE(g_main_window, nullptr);
        EXPECT_FALSE(g_main_window->run->timer->IsRunning());
        EXPECT_TRUE(g_project->stop.load());
        EXPECT_FALSE(fs::exists(data_folder() / "stock.xml"));
        EXPECT_EQ(files_in(stock_backups()), 0);
        EXPECT_EQ(g_project->technical_parameters.rectangular.random_seed, 7);
        EXPECT_EQ(g_interface_layout.BasicDataWidth, 500) << "no widths or sashes taken";
        EXPECT_NE(g_main_window->results_side->layout_page->display_options_menu, nullptr);
    }
};

TEST_P(MainWindowClose, the_question_the_files_and_whether_the_frame_goes)
{
    const t_close_case& c = GetParam();
    t_app_session session;
    ASSERT_NE(g_main_window, nullptr);
    set_parts_state(c.parts);
    prepare_close();
    const fs::path parts_file = test_home() / "my parts";
    const std::size_t asked_before = test_desktop().asked().size();
    if (c.parts != t_parts_state::saved) {
        test_desktop().answer_message(c.answer == t_answer::no ? wxNO : c.answer == t_answer::cancel ? wxCANCEL : wxYES);
        if (c.answer == t_answer::yes) test_desktop().answer_file(wxString(parts_file.string()));
        if (c.answer == t_answer::yes_then_no_file) test_desktop().cancel_file();
        if (c.answer == t_answer::yes_then_failed_save) {
            parts_file_state().chosen(below_a_regular_file("parts_file").wstring());
            test_desktop().answer_message(wxOK);
        }
    }
    g_main_window->Close(false);
    pump_events();

    const std::vector<t_prompt>& asked = test_desktop().asked();
    if (c.parts == t_parts_state::saved) {
        EXPECT_EQ(asked.size(), asked_before) << "nothing asked";
    } else {
        ASSERT_GT(asked.size(), asked_before);
        const t_prompt& question = asked[asked_before];
        EXPECT_EQ(question.text, "Do you want to save the parts?");
        EXPECT_EQ(question.caption, "Info");
        EXPECT_EQ(question.style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
        EXPECT_EQ(question.parent, nullptr);
    }
    if (c.answer == t_answer::yes_then_failed_save) {
        ASSERT_EQ(asked.size(), asked_before + 2);
        EXPECT_EQ(asked.back().text.utf8_string(), "Cannot save the file: " + (test_home() / "parts_file/list.xml").string());
        EXPECT_EQ(asked.back().caption, "Message");
    }
    EXPECT_EQ(fs::exists(parts_file.string() + ".xml"), c.parts_written);
    if (!c.closes) {
        expect_kept_with_only_timer_and_stop_changed();
        return;
    }
    EXPECT_EQ(g_main_window, nullptr);
    EXPECT_TRUE(fs::exists(data_folder() / "stock.xml")) << "the sample stock was unsaved";
    EXPECT_EQ(files_in(stock_backups()), 1);
    EXPECT_EQ(g_interface_layout.BasicDataWidth, 470);
    EXPECT_EQ(g_project->technical_parameters.true_shape.random_seed, 0) << "no file holds this block";
    session.end();
    const std::string seeds = run_python("import sys, xml.etree.ElementTree as t\n"
                                         "root = t.parse(sys.argv[1]).getroot()\n"
                                         "print(' '.join(e.text for e in root.iter('random_seed')))\n",
                                         test_home() / ".config/tavlo/technical.xml");
    EXPECT_EQ(seeds, "0 0\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowClose, ::testing::ValuesIn(k_close_cases),
                         [](const ::testing::TestParamInfo<t_close_case>& info) { return std::string(info.param.name); });

using MainWindowCloseOnce = MainWindowClose;

// A close with nothing changed still leaves a new copy of the stock list.
TEST_F(MainWindowCloseOnce, every_completed_close_writes_a_new_stock_backup)
{
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first run" : "second run");
        t_app_session session;
        EXPECT_EQ(g_project->stock.saved, first ? 0 : 1) << "the second start read stock.xml";
        // Copies are named by the second: the first run's would hide a missing second one.
        for (const auto& copy : fs::directory_iterator(stock_backups())) fs::remove(copy.path());
        g_project->parts.saved = 1;
        g_main_window->Close(false);
        pump_events();
        EXPECT_EQ(g_main_window, nullptr);
        EXPECT_EQ(files_in(stock_backups()), 1);
    }
}

// A stock list that cannot be written is told with its file, and the person may keep the frame to
// save the stock later (Yes) or close and lose it (No); a close that cannot be refused only tells.
TEST_F(MainWindowCloseOnce, a_stock_list_that_cannot_be_written_is_told_and_may_keep_the_frame)
{
    t_app_session session;
    g_project->parts.saved = 1;
    const fs::path stock_file = below_a_regular_file("stock_file");
    g_stock_file_path = stock_file.wstring();
    const std::string told = "Cannot save the file: " + stock_file.string() +
                             "\n\nThe stock has been changed! Do you want to save the changes?";
    test_desktop().answer_message(wxYES);
    g_main_window->Close(false);
    pump_events();
    ASSERT_NE(g_main_window, nullptr) << "kept";
    ASSERT_FALSE(test_desktop().asked().empty());
    const t_prompt& question = test_desktop().asked().back();
    EXPECT_EQ(question.text.utf8_string(), told);
    EXPECT_EQ(question.caption, "Info");
    EXPECT_EQ(question.style & (wxOK | wxCANCEL | wxYES_NO), wxYES_NO);
    EXPECT_EQ(g_project->stock.saved, 0) << "the stock is still unsaved";
    EXPECT_EQ(files_in(stock_backups()), 0);

    test_desktop().answer_message(wxNO);
    g_main_window->Close(false);
    pump_events();
    EXPECT_EQ(g_main_window, nullptr);
    EXPECT_EQ(test_desktop().asked().back().text.utf8_string(), told);
}

TEST_F(MainWindowCloseOnce, a_stock_list_that_cannot_be_written_at_a_forced_close_is_told)
{
    t_app_session session;
    g_project->parts.saved = 1;
    const fs::path stock_file = below_a_regular_file("stock_file");
    g_stock_file_path = stock_file.wstring();
    test_desktop().answer_message(wxOK);
    g_main_window->Close(true);
    pump_events();
    EXPECT_EQ(g_main_window, nullptr);
    const t_prompt& box = test_desktop().asked().back();
    EXPECT_EQ(box.text.utf8_string(), "Cannot save the file: " + stock_file.string());
    EXPECT_EQ(box.caption, "Message");
    EXPECT_EQ(box.style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
}

// The data folder removed during the run, the folders above it too: the close makes it again and
// saves the stock list and its copy there, asking nothing.
TEST_F(MainWindowCloseOnce, a_data_folder_gone_during_the_run_is_made_again_by_the_close)
{
    t_app_session session;
    g_project->parts.saved = 1;
    ASSERT_EQ(g_project->stock.saved, 0) << "the sample stock of a first run";
    fs::remove_all(test_home() / "ruvex");
    const std::size_t asked_before = test_desktop().asked().size();
    g_main_window->Close(false);
    pump_events();
    EXPECT_EQ(g_main_window, nullptr);
    EXPECT_EQ(test_desktop().asked().size(), asked_before);
    t_stock_table stock;
    EXPECT_TRUE(read_stock_list_file((data_folder() / "stock.xml").wstring(), stock));
    EXPECT_EQ(stock.rows.size(), g_project->stock.rows.size());
    EXPECT_EQ(files_in(stock_backups()), 1);
}

// The close box and Alt+F4 take no focus from a cell editor: the close commits what it holds as the
// grid does, through the cell check, before it asks about the parts and saves the stock.
TEST_F(MainWindowCloseOnce, a_text_left_in_a_cell_editor_is_committed_by_the_close)
{
    const struct {
        const char* name;
        bool parts;
        const char* text;
        const char* told;  // the message, or the question about the parts
        double stock_length;
    } cases[] = {
        {"stock refused", false, "abc", ": abc", 1000},
        {"parts", true, "600", "Do you want to save the parts?", 1000},
        {"stock", false, "1234", nullptr, 1234},  // last: the others find the sample's 1000
    };
    { t_app_session first; }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_app_session session;
        wxGrid& grid = c.parts ? static_cast<wxGrid&>(*g_main_window->parts_side->grid)
                               : static_cast<wxGrid&>(*g_main_window->stock_side->grid);
        const int column = c.parts ? g_interface_layout.columns.parts.length.position
                                   : g_interface_layout.columns.stock.length.position;
        if (c.parts) {
            g_project->parts.rows.clear();
            g_project->parts.saved = 1;
            g_main_window->parts_side->fill_grid();
            parts_file_state().filled();
        }
        grid.SetGridCursor(0, column);
        grid.EnableCellEditControl();
        wxGridCellEditor* editor = grid.GetCellEditor(0, column);
        static_cast<wxTextCtrl*>(editor->GetControl())->SetValue(c.text);
        editor->DecRef();
        const std::size_t asked_before = test_desktop().asked().size();
        if (c.told != nullptr) test_desktop().answer_message(c.parts ? wxNO : wxOK);
        g_main_window->Close(true);
        pump_events();
        EXPECT_EQ(g_main_window, nullptr);
        const std::vector<t_prompt>& asked = test_desktop().asked();
        EXPECT_EQ(asked.size(), asked_before + (c.told != nullptr ? 1 : 0));
        if (c.told != nullptr && asked.size() > asked_before) {
            EXPECT_TRUE(asked.back().text.Contains(c.told)) << asked.back().text;
        }
        t_stock_table stock;
        ASSERT_TRUE(read_stock_list_file((data_folder() / "stock.xml").wstring(), stock));
        EXPECT_EQ(stock.rows.at(0).length.to_double(), c.stock_length);
    }
}

// When the session ends the close cannot be refused: Cancel then saves nothing and leaves the frame
// to whoever ends it.
TEST_F(MainWindowCloseOnce, a_close_that_cannot_be_refused_answered_cancel_saves_nothing)
{
    t_app_session session;
    prepare_close();
    test_desktop().answer_message(wxCANCEL);
    g_main_window->Close(true);
    pump_events();
    expect_kept_with_only_timer_and_stop_changed();
}

}  // namespace
