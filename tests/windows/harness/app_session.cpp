#include "windows/harness/app_session.h"

#include "windows/dialogs/choose_language_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/whole_window.h"

#include "project/project.h"

#include "texts/languages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace fs = std::filesystem;

t_scoped_app::t_scoped_app() : harness_(wxApp::GetInstance()), app_(std::make_unique<t_Vell_app_WX>())
{
    wxApp::SetInstance(harness_);
}

t_scoped_app::~t_scoped_app()
{
    app_.reset();
    wxApp::SetInstance(harness_);
}

t_app_session::t_app_session(const std::vector<wxString>& arguments)
{
    if (!app_->init_with_arguments(arguments)) {
        ADD_FAILURE() << "the application did not start";
        return;
    }
    if (app_->first_run()) answer_first_run_chooser(nullptr);
    app_->start_gui();
    wait_until_started();
    running_ = true;
}

t_app_session::~t_app_session() { end(); }

void t_app_session::end()
{
    if (!running_) return;
    running_ = false;
    if (g_main_window != nullptr) close_main_window();
    app_->OnExit();
}

void wait_until_started()
{
    ASSERT_NE(g_main_window, nullptr);
    const Tf_main_window& frame = *g_main_window;
    EXPECT_TRUE(pump_events_until([&frame] {
        return is_on_screen(frame) && (frame.IsMaximized() || !window_manager_maximises());
    })) << "the start's main frame never came on the screen maximised: " << describe_on_screen(frame);
    pump_events();
}

void answer_first_run_chooser(const char* language)
{
    test_desktop().answer_modal([language](wxDialog& shown) {
        auto& chooser = static_cast<Tf_choose_language_window&>(shown);
        EXPECT_EQ(chooser.GetParent(), nullptr);
        EXPECT_EQ(chooser.selected_name(), "English");
        if (language == nullptr) return 5101;
        chooser.select_language(find_language_index(language));
        return 5100;
    });
}

t_table_file_state& parts_file_state() { return g_main_window->parts_side->file; }
t_table_file_state& stock_file_state() { return g_main_window->stock_side->file; }

void close_main_window()
{
    ASSERT_NE(g_main_window, nullptr);
    if (g_project != nullptr && parts_file_state().unsaved()) test_desktop().answer_message(wxNO);
    g_main_window->Close(true);
    pump_events();
    EXPECT_EQ(g_main_window, nullptr);
}

std::string read_file(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string run_python(const std::string& script, const fs::path& file)
{
    const fs::path script_file = test_home() / "check.py";
    std::ofstream(script_file) << script;
    return run_command("/usr/bin/python3 '" + script_file.string() + "' '" + file.string() + "'");
}

std::string run_command(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        if (::pclose(pipe) != 0) ADD_FAILURE() << "the command failed: " << command;
    } else {
        ADD_FAILURE() << "cannot start: " << command;
    }
    return output;
}
