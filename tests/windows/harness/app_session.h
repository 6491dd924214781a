#pragma once

// The application object in windowed tests. Constructing one makes it the toolkit's application and
// destroying it leaves none, so these keep the harness's own in place throughout.

#include "windows/main/app.h"
#include "windows/main/table_side.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// An application object, not started.
class t_scoped_app {
public:
    t_scoped_app();
    ~t_scoped_app();
    t_scoped_app(const t_scoped_app&) = delete;
    t_scoped_app& operator=(const t_scoped_app&) = delete;
    t_Vell_app_WX* operator->() { return app_.get(); }
    t_Vell_app_WX& operator*() { return *app_; }

private:
    wxAppConsole* harness_;
    std::unique_ptr<t_Vell_app_WX> app_;
};

// The program as a user starts it in the test home: OnInit with the arguments, the first run's
// language chooser cancelled (English), start_gui, and wait_until_started. Ending it closes the main frame, if it is still
// there, and runs OnExit, which writes the settings. Tests reach g_project and g_main_window.
class t_app_session {
public:
    explicit t_app_session(const std::vector<wxString>& arguments = {});
    ~t_app_session();
    t_app_session(const t_app_session&) = delete;
    t_app_session& operator=(const t_app_session&) = delete;

    t_Vell_app_WX& app() { return *app_; }
    // Closes the main frame (forced, declining to save the parts) and runs OnExit, once; later calls
    // do nothing.
    void end();

private:
    t_scoped_app app_;
    bool running_ = false;
};

// After start_gui: waits until the main frame is on the screen, maximised where a window manager
// maximises it, and lets what follows run (the box of the start-up's failures comes then).
void wait_until_started();

// The file states of the main frame's parts and stock tables.
t_table_file_state& parts_file_state();
t_table_file_state& stock_file_state();

// The language chooser of a first run, as the next modal answer: checks it has no parent and offers
// English, then picks language (a native or English name) or, for null, cancels.
void answer_first_run_chooser(const char* language);

// Closes the main frame as its close box does, forced, answering No when it asks whether to save
// the parts, and lets it go.
void close_main_window();

std::string read_file(const std::filesystem::path& path);
// Runs a shell command and returns what it printed; a command that fails fails the test.
std::string run_command(const std::string& command);
// Runs a script of Debian's Python (/usr/bin/python3, which has xml.etree, csv, openpyxl, ezdxf) with
// the file as its argument, and returns what it printed.
std::string run_python(const std::string& script, const std::filesystem::path& file);
