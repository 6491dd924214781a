#pragma once

// A file dialog that a window keeps, built on first use: a native file chooser takes tens of
// milliseconds to build, and a window with a dozen of them would start slowly. Everything it shows
// is fixed when the holder is set up, as if the dialog had been built then; only the message and
// the name it proposes can be set again later, and the file type chosen in it is kept.
//
// Each time it is shown it opens in its folder: the folder of the file last chosen in it during
// this run, else its start folder, else the user's documents folder, else the home folder (the
// first of them that exists).
//
// Each showing has a GTK chooser of its own, told its folder once, as it is shown; the next showing
// destroys it, which cancels whatever it still had running. A chooser works on a folder it is told
// for a while after (its path bar looks up the folder's parents and the home folder's icon in the
// background); told another folder before that work ends, GTK's path bar frees a button that a
// lookup still answers into and aborts the program ("set_button_image_get_info_cb: assertion
// failed"). A reused chooser was told a folder at every showing, one shown again soon after its
// last showing while it still worked on that one, and a chooser told nothing opens in the
// process's working directory, which is no place of the user's.

#include "windows/desktop.h"

#include <wx/filedlg.h>
#include <wx/string.h>

class t_lazy_file_dialog {
public:
    t_lazy_file_dialog() = default;
    t_lazy_file_dialog(const t_lazy_file_dialog&) = delete;
    t_lazy_file_dialog& operator=(const t_lazy_file_dialog&) = delete;

    // parent owns the dialog once it is built; folder "" when the dialog has no start folder of its
    // own; filter_index is the file type shown first.
    void set_up(wxWindow* parent, const wxString& message, const wxString& wildcard, long style,
                const wxString& folder = "", int filter_index = 0);

    // The dialog of the next showing, built when it is first asked for and again after a showing.
    wxFileDialog& get();
    wxFileDialog* operator->() { return &get(); }
    bool is_built() const { return dialog_ != nullptr; }

    // Shows the dialog through the desktop in its folder; the folder of a chosen file and the file
    // type shown last are kept for the next showing.
    t_file_choice choose();
    // The folder the dialog opens in when it is shown next.
    wxString folder() const;

    // The message (title) the dialog shows, now and when it is built.
    const wxString& message() const { return message_; }
    void set_message(const wxString& message);
    const wxString& wildcard() const { return wildcard_; }
    // The name a save dialog proposes at its next showings, as it stands (no extension added).
    void set_file_name(const wxString& name);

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
    wxString file_name_;
    int filter_index_ = 0;
    wxFileDialog* dialog_ = nullptr;
    bool shown_ = false;  // dialog_ was shown: the next showing builds another
};
