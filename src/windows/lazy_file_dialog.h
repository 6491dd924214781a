#pragma once

// A file dialog that a window keeps and reuses, built on first use: a native file chooser takes
// tens of milliseconds to build, and a window with a dozen of them would start slowly. Everything
// it shows is fixed when the holder is set up, as if the dialog had been built then; only the
// message can be set again later.

#include <wx/filedlg.h>
#include <wx/string.h>

class t_lazy_file_dialog {
public:
    // parent owns the dialog once it is built; folder "" leaves the toolkit's default folder;
    // filter_index is the file type shown first.
    void set_up(wxWindow* parent, const wxString& message, const wxString& wildcard, long style,
                const wxString& folder = "", int filter_index = 0);

    // The dialog, built the first time.
    wxFileDialog& get();
    wxFileDialog* operator->() { return &get(); }
    bool is_built() const { return dialog_ != nullptr; }

    // The message (title) the dialog shows, now and when it is built.
    const wxString& message() const { return message_; }
    void set_message(const wxString& message);

    // Deletes the dialog when it was built; the next get() builds it again.
    void destroy();

private:
    wxWindow* parent_ = nullptr;
    wxString message_;
    wxString wildcard_;
    long style_ = 0;
    wxString folder_;
    int filter_index_ = 0;
    wxFileDialog* dialog_ = nullptr;
};
