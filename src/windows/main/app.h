#pragma once

// The application object: the order in which the program comes up and goes down.

#include "files/app_settings.h"
#include "windows/program_icon.h"

#include <wx/app.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class Tf_main_window;
class t_layout_editor_engine;

// The one main frame, made by start_gui; null again once it is destroyed.
extern Tf_main_window* g_main_window;

class t_Vell_app_WX : public wxApp {
public:
    t_Vell_app_WX();
    ~t_Vell_app_WX() override;

    // Left-to-right windows in every language, the folders, the settings start-up, the layout
    // editor engine (g_layout_editor_engine) and the command line; false ends the program before
    // any window is shown (exit code -1), after a message naming the folder that cannot be used.
    bool OnInit() override;
    // start_gui, then the toolkit's main loop until the main frame has closed; always 0.
    int OnRun() override;
    // The settings shut-down, with one box naming every file that could not be written; then the
    // layout editor engine goes.
    int OnExit() override;

    // OnInit with the command-line arguments that follow the program's name.
    bool init_with_arguments(const std::vector<wxString>& arguments);
    // Builds the windows: the first-run language choice, the project or stock list to show, the
    // thread limits, the main frame shown maximised, then, once the frame is on the screen, one box
    // over it naming every file of the start-up that could not be read (a project on the command
    // line, or a settings or list file, which is set aside so that no save of this run writes over
    // it). Always true.
    bool start_gui();

    t_app_settings settings;        // the start-up and shut-down of the program's data
    wxString configuration_folder;  // empty when unusable
    wxString documents_folder;      // empty when unusable
    wxString argument_1;            // a project file to open at start
    wxString argument_2;            // stored, not used
    wxString argument_3;

    // Whether the interface settings file was missing or unreadable at start-up.
    bool first_run() const { return settings.first_run != 0; }

private:
    // True when a project with its results was loaded.
    bool load_start_data();
    // When the main frame is where it stays (maximised, or shown where no window manager maximises
    // it): the box of the failures, once that news is handled.
    void on_main_window_placed(wxEvent& event);
    void show_start_up_failures();

    // The manual editing of the layout page works on it; made with the project, gone after it.
    std::unique_ptr<t_layout_editor_engine> layout_editor_;
};

// The folder, created with its parents when missing; "" when it cannot be made or used.
wxString usable_folder(const wxString& folder);

// The process entry: switches the toolkit's assertions off, logs from the informational level on,
// and runs the toolkit's entry (which makes the application object). Returns the exit code.
int run_application(int argc, char** argv);
