#pragma once

// The Project button of the top toolbar: the project selector, then the command of its code:
// import sections of a project file, export chosen sections with a comment, export everything with
// the interface settings, and edit the comment; with the file dialogs they choose the file in.

#include "windows/lazy_file_dialog.h"

class Tf_main_window;
class wxCommandEvent;
class wxString;

class t_project_commands {
public:
    // The file dialogs are set up, in the project folder.
    explicit t_project_commands(Tf_main_window& frame);
    t_project_commands(const t_project_commands&) = delete;
    t_project_commands& operator=(const t_project_commands&) = delete;

    // The built dialogs go (the frame closing).
    void release();

    void on_project_clicked(wxCommandEvent& event);
    // The selector, then the command of its code (k_project_import to k_project_about); other codes
    // run nothing.
    void run_project_selector();
    void run_project_command(int code);
    void import_project();
    void export_project();
    void export_project_everything();
    void edit_project_description();

    // Built on first use, with the texts of the language in force when the frame was built.
    t_lazy_file_dialog project_open_dialog;
    t_lazy_file_dialog project_save_dialog;

private:
    // The path of a project file to write, "" when cancelled, and the grids read back into the
    // tables for it.
    wxString choose_project_save_path();
    void read_grids_for_project_save();

    Tf_main_window& frame_;
};
