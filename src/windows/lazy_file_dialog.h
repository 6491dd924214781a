#pragma once

// A file dialog that a window keeps and reuses, built on first use: a native file chooser takes
// tens of milliseconds to build, and a window with a dozen of them would start slowly. Everything
// it shows is fixed when the holder is set up, as if the dialog had been built then; only the
// message can be set again later.
//
// Each time it is shown it opens in its folder: the folder of the file last chosen in it during
// this run, else its start folder, else the user's documents folder, else the home folder (the
// first of them that exists). A reused GTK chooser told nothing opens in the process's working
// directory, which is no place of the user's.

#include "windows/desktop.h"

#include <wx/filedlg.h>
#include <wx/string.h>

class t_lazy_file_dialog {
public:
    // parent owns the dialog once it is built; folder "" when the dialog has no start folder of its
    // own; filter_index is the file type shown first.
    void set_up(wxWindow* parent, const wxString& message, const wxString& wildcard, long style,
                const wxString& folder = "", int filter_index = 0);

    // The dialog, built the first time.
    wxFileDialog& get();
    wxFileDialog* operator->() { return &get(); }
    bool is_built() const { return dialog_ != nullptr; }

    // Shows the dialog through the desktop in its folder; the folder of a chosen file is kept.
    t_file_choice choose();
    // The folder the dialog opens in when it is shown next.
    wxString folder() const;

    // The message (title) the dialog shows, now and when it is built.
    const wxString& message() const { return message_; }
    void set_message(const wxString& message);
    const wxString& wildcard() const { return wildcard_; }

    // Destroys the dialog when it was built, as the toolkit destroys a top-level window (once the
    // events on their way to it are handled); the next get() builds a new one.
    void destroy();

private:
    wxWindow* parent_ = nullptr;
    wxString message_;
    wxString wildcard_;
    long style_ = 0;
    wxString start_folder_;
    wxString last_folder_;
    int filter_index_ = 0;
    wxFileDialog* dialog_ = nullptr;
};
