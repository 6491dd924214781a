#pragma once

// A person's keyboard and mouse: real X events made by the X server's test extension, which the
// server gives to the window that has the keyboard (or lies under the pointer), so the toolkit and
// GTK handle them as they handle a person's. Each press waits for what it should bring about, with
// a deadline only a hang reaches, and fails the test when that never comes.

#include <wx/string.h>

#include <functional>
#include <string>

class wxPoint;
class wxTopLevelWindow;
class wxWindow;

// The window (or the composite control it belongs to) that has the keyboard; null when none has.
wxWindow* keyboard_focus();

// Waits until the top-level window has the keyboard, raising it first.
void give_keyboard_to(wxTopLevelWindow& window);

// Presses key (a wxKeyCode or a character) with the modifiers (wxMOD_*), then lets the toolkit work
// until done() holds. False, after failing the test, when it does not come in time.
bool press_key(int key, int modifiers, const std::function<bool()>& done, const std::string& what);
bool press_key(int key, const std::function<bool()>& done, const std::string& what);

// Presses key with the modifiers, each press moving the keyboard on, until target has it; at most
// presses times. False, after failing the test, when it never comes there.
bool press_until_focused(int key, int modifiers, const wxWindow& target, int presses = 60);

// Types the text's characters (printable ASCII) as keys, then waits until done() holds.
bool type_keys(const wxString& text, const std::function<bool()>& done, const std::string& what);

// Moves the pointer to the point on the screen and clicks the left button there.
bool click_on_screen(const wxPoint& point, const std::function<bool()>& done, const std::string& what);
