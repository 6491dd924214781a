#pragma once

// Everything the windows ask of the person at the screen and of the machine: message boxes, our own
// modal dialogs, the file, font and color choosers, number entry, pop-up menus, the browser,
// whether a frame is maximised, the print dialog, the processor count, the user's folders and the
// clocks. Windows reach them only through desktop(), so that tests can put answers in their place
// (tests/windows/harness/).

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/fontdata.h>
#include <wx/string.h>
#include <wx/toplevel.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

class wxDialog;
class wxMenu;
class wxPrinter;
class wxPrintout;
class wxWindow;

// What a file chooser returned; path and filter_index are meaningful only when chosen.
struct t_file_choice {
    bool chosen = false;
    wxString path;
    int filter_index = 0;
};

// The per-user configuration folder of the program and the user's documents folder, as the
// desktop names them (they may not exist yet).
struct t_user_folders {
    wxString configuration;
    wxString documents;
};

class t_desktop {
public:
    virtual ~t_desktop() = default;

    // A message box: style as for wxMessageBox (wxOK, wxYES_NO, wxCANCEL, wxICON_*, wxCENTRE);
    // returns wxOK, wxYES, wxNO or wxCANCEL. It is centred over the parent's window (the toolkit
    // takes the active or main window for none), its Yes, No and Cancel in the language in force.
    virtual int message_box(const wxString& message, const wxString& caption, long style, wxWindow* parent) = 0;
    // Shows one of our dialogs modally and returns the code it ended with (run_modal runs it). The
    // dialog hears of its showing (wxEVT_SHOW) before it is on the screen, once, and then is made
    // whole (whole_window.h) with the texts and contents that gave it.
    int show_modal(wxDialog& dialog);
    // Shows a file dialog that its owner keeps and reuses, opened in the folder.
    virtual t_file_choice choose_file(wxFileDialog& dialog, const wxString& folder) = 0;
    // The font and color choosers start from data and, when the user confirms, leave the choice
    // in it and return true.
    virtual bool choose_font(wxWindow* parent, wxFontData& data) = 0;
    virtual bool choose_color(wxWindow* parent, wxColourData& data) = 0;
    // A whole number between min and max; -1 when cancelled (as wxGetNumberFromUser).
    virtual long number_entry(const wxString& message, const wxString& prompt, const wxString& caption, long value,
                              long min, long max, wxWindow* parent) = 0;
    // Pops the menu up at the pointer over the window; the id of the item chosen (a check item has
    // toggled its mark), or wxID_NONE when the menu was dismissed.
    virtual int popup_menu(wxWindow& window, wxMenu& menu) = 0;
    // Opens an address in the user's default browser; false when no browser could be started.
    virtual bool open_browser(const wxString& url) = 0;
    // The printer's own dialog, then the printout on the chosen printer; false when the user
    // cancelled or printing failed.
    virtual bool print(wxPrinter& printer, wxWindow* parent, wxPrintout& printout) = 0;

    virtual bool is_maximized(const wxTopLevelWindow& window) = 0;
    // What the machine reports, 0 when it cannot tell.
    virtual unsigned processor_count() = 0;
    virtual t_user_folders user_folders() = 0;
    // Now, for the time stamps of the names proposed for saved files.
    virtual std::time_t current_time() = 0;
    // A steady clock, for how long a step of the windows has taken.
    virtual std::chrono::steady_clock::time_point steady_now() = 0;

protected:
    // The modal loop of show_modal.
    virtual int run_modal(wxDialog& dialog) = 0;
};

// The real desktop, used unless set_desktop installed another.
class t_system_desktop : public t_desktop {
public:
    int message_box(const wxString& message, const wxString& caption, long style, wxWindow* parent) override;
    t_file_choice choose_file(wxFileDialog& dialog, const wxString& folder) override;
    bool choose_font(wxWindow* parent, wxFontData& data) override;
    bool choose_color(wxWindow* parent, wxColourData& data) override;
    long number_entry(const wxString& message, const wxString& prompt, const wxString& caption, long value, long min,
                      long max, wxWindow* parent) override;
    int popup_menu(wxWindow& window, wxMenu& menu) override;
    bool open_browser(const wxString& url) override;
    bool print(wxPrinter& printer, wxWindow* parent, wxPrintout& printout) override;
    bool is_maximized(const wxTopLevelWindow& window) override;
    unsigned processor_count() override;
    t_user_folders user_folders() override;
    std::time_t current_time() override;
    std::chrono::steady_clock::time_point steady_now() override { return std::chrono::steady_clock::now(); }

protected:
    int run_modal(wxDialog& dialog) override;
};

t_desktop& desktop();
// Installs another desktop (null restores the real one); the caller keeps it alive.
void set_desktop(t_desktop* replacement);

// The common message box of the program: OK only, centred.
int show_message(const wxString& message, const wxString& caption, wxWindow* parent = nullptr);
// A file that could not be taken: its message (UTF-8, naming the file) under the caption "Error".
int show_file_error(const std::string& message, wxWindow* parent = nullptr);
// A save that failed, naming its files: "Cannot save the file: " and the files, one a line, under
// the caption "Message".
int show_cannot_save(const std::vector<std::filesystem::path>& files, wxWindow* parent = nullptr);
int show_cannot_save(const std::filesystem::path& file, wxWindow* parent = nullptr);
// What that box says.
wxString cannot_save_text(const std::vector<std::filesystem::path>& files);

// Pops the menu up at the pointer and sends the item chosen, if any, to the window as a menu
// command, where the handlers bound by its id take it.
void show_popup_menu(wxWindow& window, wxMenu& menu);
