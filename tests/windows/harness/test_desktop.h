#pragma once

// The desktop that windowed tests answer. Every prompt a window shows (message box, modal dialog,
// file, font or color chooser, number entry, browser) takes the next queued answer, which must be
// of its kind, and is recorded with what it asked. A prompt without an answer, or with one of the
// wrong kind, fails the test and gets the answer Cancel would give; answers left over when a test
// ends fail it too. The harness resets everything before each test.

#include "windows/desktop.h"
#include "windows/harness/real_file_chooser.h"

#include <wx/colour.h>
#include <wx/font.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class wxDialog;
class wxMenu;
class wxPrintout;
class wxWindow;

enum class t_prompt_kind {
    message_box, modal_dialog, file_chooser, font_chooser, color_chooser, number_entry, popup_menu, browser,
    print_dialog
};

std::string to_string(t_prompt_kind kind);

// What one prompt asked; fields that do not belong to its kind stay empty.
struct t_prompt {
    t_prompt_kind kind = t_prompt_kind::message_box;
    wxString caption;  // box caption, dialog or chooser title, number entry caption
    wxString text;     // box message, number entry message, browser address, printout title
    long style = 0;    // box or file dialog style
    wxWindow* parent = nullptr;
    wxString dialog_class;  // modal dialogs: the class name the toolkit knows
    wxString directory;     // file choosers: the folder the window asked for, or the real chooser showed
    wxString file_name;
    wxString wildcard;
    int filter_index = 0;
    wxString prompt;  // number entry
    long value = 0;  // number entry; print dialog: 1 when it offers the selection
    long min = 0;
    long max = 0;
    wxFont font;  // the font chooser's starting font
    wxColour color;  // the color chooser's starting color
    wxMenu* menu = nullptr;  // the pop-up menu, as it was shown
};

class t_test_desktop : public t_desktop {
public:
    // Answers, taken in the order queued.
    void answer_message(int answer);  // wxOK, wxYES, wxNO or wxCANCEL
    void answer_modal(int code);
    // Runs inside the dialog's modal loop, with the dialog shown; its result ends the loop unless
    // it ended the dialog itself.
    void answer_modal(std::function<int(wxDialog&)> act);
    // The dialog runs its real modal loop and must end itself (a timer, a handler).
    void let_modal_run();
    void answer_file(const wxString& path, int filter_index = 0);
    void cancel_file();
    // The real chooser comes up (real_file_chooser.h): what it shows on screen is recorded as the
    // prompt's directory and file name, then it is answered. Accepting picks the file type at
    // filter_index (-1 keeps the one shown), types typed_name over the proposed name unless it is
    // empty, and presses Save, so the chooser itself says which file; save choosers only.
    void accept_in_chooser(int filter_index = -1, const wxString& typed_name = "");
    void cancel_in_chooser();
    void answer_font(const wxFont& font);
    void cancel_font();
    void answer_color(const wxColour& color);
    void cancel_color();
    void answer_number(long value);  // -1 cancels
    // The item chosen in a pop-up menu (a check item toggles its mark, as on screen); wxID_NONE
    // dismisses the menu.
    void answer_popup(int id);
    void answer_browser(bool opened = true);
    void answer_print(bool printed = true);
    // The print dialog, after a look at the printout it was asked to print.
    void answer_print(std::function<void(wxPrintout&)> look, bool printed = true);
    // The print dialog accepted, then the printer fails (the toolkit's printer error).
    void answer_print_fault();

    // Everything asked since the test began, oldest first.
    const std::vector<t_prompt>& asked() const { return asked_; }
    // How many answers are still queued.
    std::size_t pending_answers() const { return answers_.size(); }

    // The machine as tests want it: not maximised, the real processor count, folders and clock
    // unless set.
    void set_maximized(bool maximized) { maximized_ = maximized; }
    void set_processor_count(unsigned count) { processor_count_ = count; }
    void set_user_folders(const t_user_folders& folders) { user_folders_ = folders; }
    void set_current_time(std::time_t now) { current_time_ = now; }
    // The steady clock the windows read: the real one unless set (a test can make every read a
    // second later, as on a slow machine, and look at the windows as it is read).
    void set_steady_clock(std::function<std::chrono::steady_clock::time_point()> clock)
    {
        steady_clock_ = std::move(clock);
    }

    // Back to no answers, nothing asked and the machine's own values.
    void reset();
    // Fails the current test for every answer left over, then drops them.
    void check_all_answers_used();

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
    std::chrono::steady_clock::time_point steady_now() override
    {
        return steady_clock_ ? steady_clock_() : std::chrono::steady_clock::now();
    }

protected:
    int run_modal(wxDialog& dialog) override;

private:
    struct t_answer {
        t_prompt_kind kind;
        bool given = true;  // false: the person cancelled
        int code = 0;
        std::function<int(wxDialog&)> act;
        std::function<void(wxPrintout&)> look_at_printout;
        bool let_run = false;
        std::optional<t_chooser_action> in_chooser;
        wxString path;
        wxFont font;
        wxColour color;
    };

    t_answer& queue(t_prompt_kind kind);
    // Records the prompt and hands out its answer, or fails the test and returns nothing.
    std::optional<t_answer> take(const t_prompt& prompt);

    std::deque<t_answer> answers_;
    std::vector<t_prompt> asked_;
    bool maximized_ = false;
    std::optional<unsigned> processor_count_;
    std::optional<t_user_folders> user_folders_;
    std::optional<std::time_t> current_time_;
    std::function<std::chrono::steady_clock::time_point()> steady_clock_;
};

// The desktop every windowed test runs against.
t_test_desktop& test_desktop();
