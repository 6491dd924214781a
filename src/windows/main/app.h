#pragma once

// The application object: the order in which the program comes up and goes down.

#include <wx/app.h>
#include <wx/icon.h>
#include <wx/string.h>

class Tf_main_window;

// The icon every frame and dialog shows; made by OnInit, deleted by OnExit. Null before and after.
extern wxIcon* g_app_icon;
// The one main frame, made by start_gui.
extern Tf_main_window* g_main_window;

class t_Vell_app_WX : public wxApp {
public:
    t_Vell_app_WX();
    ~t_Vell_app_WX() override;

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

    // Builds the windows: the first-run language choice, the project or stock list to show, the
    // thread limits, the main frame. Always true.
    bool start_gui();

    wxString configuration_folder;  // empty when unusable
    wxString documents_folder;      // empty when unusable
    wxString argument_1;            // a project file to open at start
    wxString argument_2;            // stored, not used
    wxString argument_3;
};

// The process entry: switches the toolkit's assertions off, logs from the informational level on,
// and runs the toolkit's entry (which makes the application object). Returns the exit code.
int run_application(int argc, char** argv);
