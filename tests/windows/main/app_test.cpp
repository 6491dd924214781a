// The application object: the folders it needs, the command line, and the windows it brings up.

#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/app.h"
#include "windows/main/main_window.h"

#include "files/interface_layout.h"
#include <wx/splitter.h>
#include "files/program_settings.h"
#include "project/technical_parameters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Constructing an application object makes it the toolkit's one, and destroying it leaves none:
// the harness's own stays the toolkit's throughout.
class t_scoped_app {
public:
    t_scoped_app() : harness_(wxApp::GetInstance()), app_(std::make_unique<t_Vell_app_WX>())
    {
        wxApp::SetInstance(harness_);
    }
    ~t_scoped_app()
    {
        app_.reset();
        wxApp::SetInstance(harness_);
    }
    t_Vell_app_WX* operator->() { return app_.get(); }
    t_Vell_app_WX& operator*() { return *app_; }

private:
    wxAppConsole* harness_;
    std::unique_ptr<t_Vell_app_WX> app_;
};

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
    ASSERT_TRUE(app->init_with_arguments({}));
    EXPECT_EQ(app->configuration_folder.utf8_string(), (test_home() / ".config/tavlo").string());
    EXPECT_EQ(app->documents_folder.utf8_string(), test_home().string());
    EXPECT_TRUE(fs::is_directory(test_home() / ".config/tavlo"));
    EXPECT_NE(g_app_icon, nullptr);
    EXPECT_TRUE(g_app_icon->IsOk());
    EXPECT_EQ(app->OnExit(), 0);
    EXPECT_EQ(g_app_icon, nullptr);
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
    t_scoped_app one;
    ASSERT_TRUE(one->init_with_arguments({"only.xml"}));
    EXPECT_EQ(one->argument_1, "only.xml");
    EXPECT_EQ(one->argument_2, "");
    one->OnExit();
    app->OnExit();
}

TEST_F(App, start_gui_shows_the_main_frame)
{
    ASSERT_TRUE(app->init_with_arguments({}));
    EXPECT_TRUE(app->start_gui());
    ASSERT_NE(g_main_window, nullptr);
    EXPECT_TRUE(g_main_window->IsShown());
    pump_events();
    EXPECT_EQ(g_main_window->main_splitter->GetSashPosition(), 500) << "not the clamp of a small frame";
    EXPECT_FALSE(save_screenshot(*g_main_window, "main_window_first_run").empty());
    g_main_window->Destroy();
    pump_events();
    EXPECT_EQ(g_main_window, nullptr);
    app->OnExit();
}

}  // namespace

namespace {

TEST(thread_limits, both_counts_are_lowered_to_the_processors_and_never_raised)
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
