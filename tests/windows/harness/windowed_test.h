#pragma once

// What windowed tests share besides the desktop they answer (test_desktop.h). Every windowed test
// executable links the harness's main in place of gtest_main: it starts an X server of the process's
// own with a window manager on it (own_display.h), points HOME and the XDG folders at a fresh
// temporary folder (emptied again before each test), starts the toolkit once, registers the
// image handlers, makes a failed toolkit assertion fail the running test and records the toolkit's
// log, watches GLib's log for GTK's warnings and criticals (glib_log.h), and points the update check
// at no server (a test that checks names its own, see test_http_server.h). After each test it
// destroys the top-level windows the test left, and fails the test for every GTK warning kept.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class Tf_main_window;
class wxCheckBox;
class wxGrid;
class wxMenu;
class wxTopLevelWindow;
class wxWindow;

// The temporary home of this test process; HOME points at it, XDG_CONFIG_HOME at its .config.
std::filesystem::path test_home();

// Lets the toolkit deliver what is queued: pending and idle events, drawing, and what the X server
// answered to the requests made so far.
void pump_events(int rounds = 3);
// Whether the X server has the window mapped and viewable (under a window manager, once the
// manager has framed it and put it on the screen: a top-level window hears it is shown then), and
// its size to the toolkit is the one the X server gives the window with the frame the manager put
// around it (the toolkit learns the frame's size from the manager, in its own time).
// A test case's name for a language index: its English name with every character that is not a
// letter or digit made '_' ("Chinese (Traditional)" -> "Chinese__Traditional_").
std::string language_test_name(int language);

bool is_on_screen(const wxTopLevelWindow& window);
// Where the X server has the window with the frame the manager put around it, in screen
// coordinates (the toolkit's own idea of a maximised frame's place is off by the border the
// manager takes away); empty for a window not made.
wxRect framed_rect(const wxTopLevelWindow& window);
// The same for a GTK window of the toolkit's own (a message box's, say).
wxRect framed_rect_of(void* gtk_window);
// Its sizes to the toolkit and on the X server, for a failure's message.
std::string describe_on_screen(const wxTopLevelWindow& window);
// Pumps events until done() holds, for at most half a minute (which only a hang reaches); whether it
// came to hold.
bool pump_events_until(const std::function<bool()>& done);

// Errors and warnings the toolkit's log received since the test began, and forgets them. An error
// left unread when a test ends fails it.
std::vector<std::string> take_logged_errors();
// The same errors and warnings with the function and source file they were logged for.
struct t_logged_error {
    std::string message;
    std::string function;
    std::string source;
};
std::vector<t_logged_error> take_logged_error_records();

// A user's click: sends the control's own command event through its handlers.
void click(wxWindow& control);
void click_check_box(wxCheckBox& box, bool checked);
// Types text into a grid cell as a user does: the cursor on it, the editor opened, the text entered
// and the editor closed, which sends the grid's changing and changed events.
void type_cell(wxGrid& grid, int row, int column, const wxString& text);

// The check boxes shown in window and below it, each at least as wide as it needs: one placed below
// its minimum makes the toolkit complain as it shows it, and draws it cut off.
void expect_check_boxes_fit(const wxWindow& window);

// A user's drag of the column's right border to the width: the grid takes it and tells its handlers.
void drag_column_border(wxGrid& grid, int column, int width);
// The shown column is wide enough for its caption in the label font, and for each of its cell texts
// in the cell font or, narrower than one of them, at least 40 % of the grid wide (its wider texts end
// in an ellipsis); measured here. A hidden column passes.
void expect_column_fits_its_texts(wxGrid& grid, int column, const std::string& name);
// The same for every column of the grid.
void expect_columns_fit_their_texts(wxGrid& grid, const std::string& name);

// Shows the window as a user's program does and waits until it is on the screen (the window
// manager has mapped it and the toolkit has heard so, which is when a top-level window hears it is
// shown), then lets the toolkit deliver what followed.
void show_on_screen(wxTopLevelWindow& window);
// The waiting of show_on_screen, for a window shown already.
void wait_until_on_screen(wxTopLevelWindow& window);

// English, the default program settings and the default interface layout; the column layouts stay
// as they are.
void use_default_program_settings();
// A new main frame at the top left, sized width by height, shown and drawn.
Tf_main_window* show_main_window(int width, int height);

// The screenshot folder of the build (TAVLO_SCREENSHOT_DIR), made when missing.
std::filesystem::path screenshot_folder();
// Saves what the screen shows of a shown window, at its size, as name.png in the screenshot folder
// of the build (TAVLO_SCREENSHOT_DIR); returns the file written, or "" after failing the test.
std::filesystem::path save_window_screenshot(wxWindow& window, const std::string& name);
// The same for a frame, first placed at the top left and sized to 1400 by 900.
std::filesystem::path save_screenshot(wxTopLevelWindow& frame, const std::string& name);
// The menu as the toolkit pops it up below the control of window: once it is on the screen, window
// with the menu over it is saved as name.png and the menu closed without a choice. Returns the file
// written, or "" after failing the test.
std::filesystem::path save_popup_menu_screenshot(wxWindow& window, wxMenu& menu, const wxWindow& control,
                                                 const std::string& name);
