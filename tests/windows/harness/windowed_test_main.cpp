// The main of every windowed test executable (in place of gtest_main): see windowed_test.h.

#include "windows/harness/glib_log.h"
#include "windows/harness/own_display.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/version_download.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path g_root;  // the temporary folder of this process: home/ and runtime/
std::vector<t_logged_error> g_logged_errors;

class t_harness_app : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Keeps what the toolkit logs: errors and warnings for the tests, everything on stderr.
class t_recording_log : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        if (level <= wxLOG_Warning)
            g_logged_errors.push_back({message.utf8_string(), info.func != nullptr ? info.func : "",
                                       info.filename != nullptr ? info.filename : ""});
        if (level <= wxLOG_Message) std::cerr << "[toolkit log] " << message.utf8_string() << '\n';
    }
};

void fail_on_toolkit_assertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                               const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "toolkit assertion in " << function.utf8_string() << ": " << condition.utf8_string() << " "
        << message.utf8_string();
}

void set_variable(const char* name, const fs::path& value) { ::setenv(name, value.c_str(), 1); }

// An empty home with the XDG folders the toolkit and GTK expect.
void make_fresh_home()
{
    const fs::path home = test_home();
    std::error_code ignored;
    fs::remove_all(home, ignored);
    for (const char* folder : {".config", ".local/share", ".local/state", ".cache"})
        fs::create_directories(home / folder);
}

// TAVLO_TEST_FONT, when set, is the system font GTK reads from its settings ("Sans 16", say), as a
// user's desktop sets it; the settings sit in a folder of their own, which the fresh homes leave.
void use_test_font()
{
    const char* font = std::getenv("TAVLO_TEST_FONT");
    if (font == nullptr || *font == '\0') return;
    const fs::path folder = g_root / "settings";
    fs::create_directories(folder / "gtk-3.0");
    std::ofstream(folder / "gtk-3.0" / "settings.ini") << "[Settings]\ngtk-font-name=" << font << "\n";
    const char* others = std::getenv("XDG_CONFIG_DIRS");
    ::setenv("XDG_CONFIG_DIRS", (folder.string() + ":" + (others != nullptr && *others != '\0' ? others : "/etc/xdg")).c_str(), 1);
}

void destroy_top_level_windows()
{
    for (wxWindow* window : wxTopLevelWindows) window->Destroy();
    pump_events();
}

class t_windowed_environment : public ::testing::Environment {
public:
    t_windowed_environment(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    void SetUp() override
    {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/tavlo-windows-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) GTEST_FAIL() << "cannot make a temporary folder";
        g_root = pattern;
        if (const std::string failure = use_own_display(g_root); !failure.empty()) GTEST_FAIL() << failure;
        make_fresh_home();
        fs::create_directories(g_root / "runtime");
        fs::permissions(g_root / "runtime", fs::perms::owner_all);
        set_variable("HOME", test_home());
        set_variable("XDG_CONFIG_HOME", test_home() / ".config");
        set_variable("XDG_DATA_HOME", test_home() / ".local/share");
        set_variable("XDG_STATE_HOME", test_home() / ".local/state");
        set_variable("XDG_CACHE_HOME", test_home() / ".cache");
        set_variable("XDG_RUNTIME_DIR", g_root / "runtime");
        use_test_font();
        // X only (screenshots read the X screen); no accessibility bus or settings daemon to wait for.
        ::setenv("GDK_BACKEND", "x11", 1);
        ::setenv("NO_AT_BRIDGE", "1", 1);
        ::setenv("GSETTINGS_BACKEND", "memory", 1);

        wxApp::SetInstance(new t_harness_app);
        if (!wxEntryStart(argc_, argv_)) GTEST_FAIL() << "the toolkit did not start";
        started_ = true;
        wxInitAllImageHandlers();
        wxSetAssertHandler(fail_on_toolkit_assertion);
        delete wxLog::SetActiveTarget(new t_recording_log);
        set_desktop(&test_desktop());
        for (const std::string& warning : take_glib_warnings()) ADD_FAILURE() << "the toolkit's start logged " << warning;
    }

    void TearDown() override
    {
        set_desktop(nullptr);
        if (started_) {
            destroy_top_level_windows();
            wxEntryCleanup();
        }
        std::error_code ignored;
        if (!g_root.empty()) fs::remove_all(g_root, ignored);
    }

private:
    int& argc_;
    char** argv_;
    bool started_ = false;
};

// Fresh state before each test, and the checks and the clean-up after it.
class t_windowed_listener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        test_desktop().reset();
        // The update check never reaches the network: a test points it at a server of its own.
        set_update_server([] {
            ADD_FAILURE() << "the update check ran without a server of the test's own (set_update_server)";
            return t_update_server{};
        });
        g_logged_errors.clear();
        if (!g_root.empty()) make_fresh_home();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        test_desktop().check_all_answers_used();
        destroy_top_level_windows();
        for (const t_logged_error& error : g_logged_errors) ADD_FAILURE() << "the toolkit logged: " << error.message;
        g_logged_errors.clear();
        for (const std::string& warning : take_glib_warnings()) ADD_FAILURE() << "GTK logged " << warning;
    }
};

}  // namespace

fs::path test_home() { return g_root / "home"; }

void pump_events(int rounds)
{
    if (wxTheApp == nullptr) return;
    for (int i = 0; i < rounds; ++i) {
        // Waits until the X server has done what was asked of it, so that its answers (sizes,
        // exposures, the clipboard's owner) are in the queue whatever the server's speed.
        if (Display* display = wxGetX11Display()) XSync(display, False);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}

bool pump_events_until(const std::function<bool()>& done)
{
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= give_up) return false;
        pump_events(1);
    }
}

std::vector<t_logged_error> take_logged_error_records()
{
    wxLog::FlushActive();
    std::vector<t_logged_error> errors;
    errors.swap(g_logged_errors);
    return errors;
}

std::vector<std::string> take_logged_errors()
{
    std::vector<std::string> messages;
    for (t_logged_error& error : take_logged_error_records()) messages.push_back(std::move(error.message));
    return messages;
}

int main(int argc, char** argv)
{
    watch_glib_log();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new t_windowed_environment(argc, argv));
    // Appended after the printer: its end-of-test checks run before the printer reports the test.
    ::testing::UnitTest::GetInstance()->listeners().Append(new t_windowed_listener);
    return RUN_ALL_TESTS();
}
