// The application object: the folders it needs, the command line, and the windows it brings up.

#include "windows/harness/app_session.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/app.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"

#include "windows/dialogs/choose_language_window.h"

#include "files/interface_layout.h"
#include "files/materials_file.h"
#include "files/program_settings.h"
#include "files/project_file.h"
#include "files/start_up_globals.h"
#include "files/stock_list_file.h"
#include "project/project.h"
#include "project/run_preparation.h"
#include "project/technical_parameters.h"
#include "texts/languages.h"

#include "editor/layout_editor_engine.h"
#include "editor/layout_view_state.h"

#include <gtest/gtest.h>

#include <wx/splitter.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

int files_below(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.is_regular_file() ? 1 : 0;
    return count;
}

struct App : ::testing::Test {
    t_scoped_app app;

    void SetUp() override
    {
        g_program_settings = t_program_settings{};
        g_interface_layout.reset_defaults();
        g_accept_state = t_accept_state::none;
    }

    void TearDown() override
    {
        if (g_main_window != nullptr) g_main_window->Destroy();
        pump_events();
    }

    // A regular file with a folder path below it: nothing can be made there.
    static wxString below_a_regular_file(const char* name)
    {
        const fs::path file = test_home() / name;
        std::ofstream(file) << "not a folder";
        return wxString((file / "tavlo").string());
    }
};

TEST_F(App, the_configuration_and_documents_folders_are_made_when_missing)
{
    EXPECT_EQ(g_program_version, "2025.11.2.0") << "copied by the constructor";
    ASSERT_TRUE(app->init_with_arguments({}));
    EXPECT_EQ(app->configuration_folder.utf8_string(), (test_home() / ".config/tavlo").string());
    EXPECT_EQ(app->documents_folder.utf8_string(), test_home().string());
    EXPECT_TRUE(fs::is_directory(test_home() / ".config/tavlo"));
    EXPECT_NE(g_app_icon, nullptr);
    EXPECT_TRUE(g_app_icon->IsOk());
    EXPECT_NE(g_layout_editor_engine, nullptr);
    EXPECT_EQ(app->OnExit(), 0);
    EXPECT_EQ(g_app_icon, nullptr);
    EXPECT_EQ(g_layout_editor_engine, nullptr);
}

// Each unusable folder ends the start with its own message; the configuration folder is told first
// and alone.
TEST_F(App, an_unusable_folder_ends_the_start_with_its_message_only)
{
    const wxString configuration_message = "Cannot write configuration file. Please contact us by email at: ";
    const wxString documents_message = "Documents path does not exist. Please contact us at: ";
    const struct {
        const char* name;
        bool configuration_usable;
        bool documents_usable;
        wxString message;
    } cases[] = {
        {"configuration", false, true, configuration_message},
        {"documents", true, false, documents_message},
        {"both", false, false, configuration_message},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_desktop().reset();
        t_user_folders folders = t_system_desktop().user_folders();
        if (!c.configuration_usable) folders.configuration = below_a_regular_file("config_file");
        if (!c.documents_usable) folders.documents = below_a_regular_file("documents_file");
        test_desktop().set_user_folders(folders);
        test_desktop().answer_message(wxOK);
        t_scoped_app starting;
        EXPECT_FALSE(starting->init_with_arguments({}));
        ASSERT_EQ(test_desktop().asked().size(), 1u);
        const t_prompt& box = test_desktop().asked()[0];
        EXPECT_TRUE(box.text.StartsWith(c.message)) << box.text;
        EXPECT_TRUE(box.text.EndsWith("@tavlo.example.com")) << box.text;
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
        EXPECT_EQ(g_app_icon, nullptr);
        EXPECT_EQ(files_below(test_home() / ".config"), 0) << "no settings written";
    }
}

TEST_F(App, three_arguments_are_kept_and_the_rest_ignored)
{
    ASSERT_TRUE(app->init_with_arguments({"a.xml", "b", "c", "d"}));
    EXPECT_EQ(app->argument_1, "a.xml");
    EXPECT_EQ(app->argument_2, "b");
    EXPECT_EQ(app->argument_3, "c");
    // One program at a time, as in life: the second would replace the first one's icon.
    app->OnExit();
    t_scoped_app one;
    ASSERT_TRUE(one->init_with_arguments({"only.xml"}));
    EXPECT_EQ(one->argument_1, "only.xml");
    EXPECT_EQ(one->argument_2, "");
    one->OnExit();
}

TEST_F(App, a_first_run_asks_for_the_language_shows_the_sample_and_saves_the_settings_at_exit)
{
    ASSERT_TRUE(app->init_with_arguments({}));
    EXPECT_TRUE(app->first_run());
    answer_first_run_chooser(nullptr);
    EXPECT_TRUE(app->start_gui());
    EXPECT_STREQ(g_program_settings.language, "English");
    ASSERT_NE(g_project, nullptr);
    EXPECT_EQ(g_project->parts.count(), 3u) << "the sample parts";
    EXPECT_EQ(g_project->stock.count(), 2u);
    ASSERT_NE(g_main_window, nullptr);
    EXPECT_TRUE(g_main_window->IsShown());
    pump_events();
    EXPECT_EQ(g_main_window->main_splitter->GetSashPosition(), 500) << "not the clamp of a small frame";
    EXPECT_FALSE(save_screenshot(*g_main_window, "main_window_first_run").empty());
    close_main_window();
    EXPECT_EQ(app->OnExit(), 0);
    EXPECT_TRUE(fs::exists(test_home() / ".config/tavlo/interface.xml"));
    EXPECT_TRUE(fs::exists(test_home() / ".config/tavlo/technical.xml"));
    EXPECT_EQ(g_project, nullptr);
}

TEST_F(App, the_language_chosen_at_the_first_run_is_kept_for_the_next)
{
    ASSERT_TRUE(app->init_with_arguments({}));
    answer_first_run_chooser("Deutsch");
    app->start_gui();
    EXPECT_STREQ(g_program_settings.language, "Deutsch");
    close_main_window();
    app->OnExit();

    g_program_settings = t_program_settings{};
    t_scoped_app next;
    ASSERT_TRUE(next->init_with_arguments({}));
    EXPECT_FALSE(next->first_run());
    next->start_gui();  // no chooser: an unanswered one would fail the test
    EXPECT_STREQ(g_program_settings.language, "Deutsch");
    close_main_window();
    next->OnExit();
}

}  // namespace

namespace {

TEST(ThreadLimits, both_counts_are_lowered_to_the_processors_and_never_raised)
{
    const struct {
        unsigned processors;
        int rectangular;
        int true_shape;
        int rectangular_after;
        int true_shape_after;
    } cases[] = {{1, 2, 4, 1, 1}, {0, 8, 4, 2, 2}, {16, 2, 4, 2, 4}, {3, 8, 1, 3, 1}};
    for (const auto& c : cases) {
        t_technical_parameters parameters;
        parameters.rectangular.num_threads = c.rectangular;
        parameters.true_shape.num_threads = c.true_shape;
        parameters.linear.num_threads = 7;
        limit_thread_counts(parameters, c.processors);
        EXPECT_EQ(parameters.rectangular.num_threads, c.rectangular_after) << c.processors;
        EXPECT_EQ(parameters.true_shape.num_threads, c.true_shape_after) << c.processors;
        EXPECT_EQ(parameters.linear.num_threads, 7);
    }
}

}  // namespace

namespace {

// A project of the sample parts and stock, solved and saved with its sheet layouts.
fs::path solved_project_file()
{
    const fs::path path = test_home() / "solved.xml";
    t_project project;
    t_project* const kept = g_project;
    g_project = &project;
    project.fill_sample_data();
    prepare_run(project);
    run_optimization({});
    EXPECT_GT(project.sheets_2d.count(), 0u);
    EXPECT_TRUE(write_project_file(path.wstring(), project, t_project_sections{}));
    g_project = kept;
    return path;
}

// A home whose first run is over, so that no chooser is shown.
void finish_a_first_run() { t_app_session first; }

TEST_F(App, a_readable_project_argument_shows_its_results_as_loaded_ones)
{
    finish_a_first_run();
    const fs::path project = solved_project_file();
    g_accept_state = t_accept_state::applied;
    ASSERT_TRUE(app->init_with_arguments({wxString(project.string()), "second", "third"}));
    app->start_gui();
    EXPECT_GT(g_project->sheets_2d.count(), 0u);
    EXPECT_GT(g_project->summary_2d.piece_count, 0u) << "statistics built from the loaded results";
    EXPECT_TRUE(g_main_window->results_side->layout_page->layout_view().results_from_file);
    EXPECT_EQ(g_accept_state, t_accept_state::none);
    EXPECT_TRUE(g_project->stop.load());
    close_main_window();
    app->OnExit();
}

// A project that cannot be read is told, and leaves the start as without one: the stock comes from
// stock.xml, which closing never overwrites with a stock that was not loaded.
TEST_F(App, an_unreadable_project_argument_loads_the_stock_list_as_without_one)
{
    finish_a_first_run();
    const fs::path stock_file = test_home() / "ruvex/tavlo/stock.xml";
    t_stock_table stock;
    stock.rows.resize(4);
    for (t_stock_record& row : stock.rows) row.length = t_mixed_number::from_double(1000);
    ASSERT_TRUE(write_stock_list_file(stock_file.wstring(), stock));
    const std::string before = read_file(stock_file);
    const fs::path broken = test_home() / "broken.xml";
    std::ofstream(broken) << "<data><parts>";

    ASSERT_TRUE(app->init_with_arguments({wxString(broken.string())}));
    test_desktop().answer_message(wxOK);
    app->start_gui();
    wait_until_started();
    EXPECT_EQ(test_desktop().asked().back().text, "Error loading file.\n" + broken.string());
    EXPECT_EQ(g_project->stock.count(), 4u);
    EXPECT_FALSE(g_main_window->results_side->layout_page->layout_view().results_from_file);
    close_main_window();
    app->OnExit();
    EXPECT_EQ(read_file(stock_file), before);
}

// A project without a stock section (an export of some sections) leaves the stock of stock.xml in the
// table, after a finished first run as on a first one, and the close keeps it in stock.xml (a first
// run writes its stock, numbered anew).
TEST_F(App, a_project_argument_without_stock_keeps_the_stock_list)
{
    const fs::path stock_file = test_home() / "ruvex/tavlo/stock.xml";
    const fs::path project = test_home() / "no_stock.xml";
    for (const bool first_run : {false, true}) {
        SCOPED_TRACE(first_run ? "first run" : "after a first run");
        finish_a_first_run();
        if (first_run) fs::remove(test_home() / ".config/tavlo/interface.xml");
        t_stock_table stock;
        stock.rows.resize(4);
        for (t_stock_record& row : stock.rows) row.length = t_mixed_number::from_double(1000);
        ASSERT_TRUE(write_stock_list_file(stock_file.wstring(), stock));
        t_project parts_only;
        parts_only.fill_sample_data();
        ASSERT_TRUE(write_project_file(project.wstring(), parts_only, t_project_sections{.stock = false}));

        t_app_session session({wxString(project.string())});
        EXPECT_EQ(g_project->parts.count(), 3u);
        EXPECT_EQ(g_project->stock.count(), 4u);
        session.end();
        t_stock_table kept;
        ASSERT_TRUE(read_stock_list_file(stock_file.wstring(), kept));
        EXPECT_EQ(kept.count(), 4u);
    }
}

// The files a start reads that exist but cannot be read are told in one box over the main frame
// and set aside with their bytes, so that the saves of the run, at exit included, cannot write
// over them; an unreadable interface.xml makes a first run.
TEST_F(App, unreadable_start_up_files_are_told_and_kept_aside_whole)
{
    finish_a_first_run();
    const fs::path files[] = {test_home() / ".config/tavlo/interface.xml",
                              test_home() / ".config/tavlo/technical.xml",
                              test_home() / "ruvex/tavlo/sheets_bars.xml", test_home() / "ruvex/tavlo/stock.xml"};
    for (const fs::path& file : files) std::ofstream(file, std::ios::binary) << "<data><cut short";
    ASSERT_TRUE(app->init_with_arguments({}));
    EXPECT_TRUE(app->first_run());
    answer_first_run_chooser(nullptr);
    test_desktop().answer_message(wxOK);
    app->start_gui();
    wait_until_started();
    const t_prompt& box = test_desktop().asked().back();
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.parent, g_main_window);
    std::string expected;
    for (const fs::path& file : files)
        expected += (expected.empty() ? "" : "\n\n") + std::string("Error loading file.\n") + file.string() +
                    "\nThe file was kept as:\n" + file.string() + ".unreadable";
    EXPECT_EQ(box.text, expected);
    g_material_types.changed = 1;
    close_main_window();
    app->OnExit();
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(read_file(file.string() + ".unreadable"), "<data><cut short");
        EXPECT_NE(read_file(file), "<data><cut short") << "written anew at exit";
    }
}

// Another instance may write the settings files while this one runs: an exit writes each file only
// when its settings changed since the start, so that unchanged ones leave the other's file alone.
TEST_F(App, an_exit_writes_only_the_settings_files_that_changed)
{
    const fs::path interface_file = test_home() / ".config/tavlo/interface.xml";
    const fs::path technical_file = test_home() / ".config/tavlo/technical.xml";
    const struct {
        const char* name;
        bool interface_changed;
        bool technical_changed;
    } cases[] = {{"nothing", false, false}, {"interface", true, false}, {"technical", false, true}};
    finish_a_first_run();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_program_settings = t_program_settings{};
        t_app_session session;
        const std::string other_interface = read_file(interface_file) + "<!-- another instance -->\n";
        const std::string other_technical = read_file(technical_file) + "<!-- another instance -->\n";
        std::ofstream(interface_file, std::ios::binary) << other_interface;
        std::ofstream(technical_file, std::ios::binary) << other_technical;
        if (c.interface_changed) g_program_settings.mirror = 1;
        if (c.technical_changed) g_project->technical_parameters.linear.optimization_level = 150;
        session.end();
        EXPECT_EQ(read_file(interface_file) == other_interface, !c.interface_changed);
        EXPECT_EQ(read_file(technical_file) == other_technical, !c.technical_changed);
    }
}

// A data folder that cannot be made is told with the other start-up failures: nothing the run keeps
// there, the stock list first, could be saved.
TEST_F(App, a_data_folder_that_cannot_be_made_is_told_at_the_start)
{
    finish_a_first_run();
    fs::remove_all(test_home() / "ruvex");
    std::ofstream(test_home() / "ruvex") << "not a folder";
    const std::size_t asked_before = test_desktop().asked().size();
    test_desktop().answer_message(wxOK);
    t_app_session session;
    ASSERT_EQ(test_desktop().asked().size(), asked_before + 1);
    const t_prompt& box = test_desktop().asked().back();
    EXPECT_EQ(box.parent, g_main_window);
    EXPECT_EQ(box.text.utf8_string(),
              "Could not write the file in the directory\n" + (test_home() / "ruvex/tavlo/").string());
    g_project->stock.saved = 1;  // the close's own failure is the close tests'
    session.end();
}

TEST_F(App, settings_that_cannot_be_written_at_exit_give_one_error_box)
{
    ASSERT_TRUE(app->init_with_arguments({}));
    answer_first_run_chooser(nullptr);
    app->start_gui();
    close_main_window();
    const fs::path configuration = test_home() / ".config/tavlo";
    fs::remove_all(configuration);
    std::ofstream(configuration) << "a file where the folder was";
    const std::size_t asked_before = test_desktop().asked().size();
    test_desktop().answer_message(wxOK);
    app->OnExit();
    ASSERT_EQ(test_desktop().asked().size(), asked_before + 1);
    const t_prompt& box = test_desktop().asked().back();
    EXPECT_EQ(box.caption, "Error");
    EXPECT_TRUE(box.text.StartsWith("Cannot save interface settings!")) << box.text;
    EXPECT_TRUE(box.text.Contains("\nCannot save technical settings!")) << box.text;
}

TEST_F(App, on_one_processor_both_thread_counts_become_1_and_are_saved_so)
{
    test_desktop().set_processor_count(1);
    ASSERT_TRUE(app->init_with_arguments({}));
    answer_first_run_chooser(nullptr);
    app->start_gui();
    EXPECT_EQ(g_project->technical_parameters.rectangular.num_threads, 1);
    EXPECT_EQ(g_project->technical_parameters.true_shape.num_threads, 1);
    close_main_window();
    app->OnExit();
    const std::string counts = run_python(
        "import sys, xml.etree.ElementTree as t\n"
        "root = t.parse(sys.argv[1]).getroot()\n"
        "print(' '.join(e.text for e in root.iter('num_threads')))\n",
        test_home() / ".config/tavlo/technical.xml");
    EXPECT_EQ(counts, "1 2\n") << "the sheet block has 1, the bar block keeps its 2 (no file holds the "
                                   "free-shape block)";
}

}  // namespace
