#include "windows/harness/real_keys.h"

#include "windows/harness/windowed_test.h"

#include <gtest/gtest.h>

#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <chrono>

namespace {

// Only a hang takes this long, however busy the machine.
constexpr auto k_deadline = std::chrono::seconds(30);

bool wait_for(const std::function<bool()>& done, const std::string& what)
{
    const auto give_up = std::chrono::steady_clock::now() + k_deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= give_up) {
            ADD_FAILURE() << "never came: " << what;
            return false;
        }
        pump_events(1);
    }
    return true;
}

std::string name_of(const wxWindow* window)
{
    if (window == nullptr) return "nothing";
    const wxString label = window->GetLabel();
    return wxString(window->GetClassInfo()->GetClassName()).utf8_string() +
           (label.empty() ? std::string() : " \"" + label.utf8_string() + "\"");
}

}  // namespace

wxWindow* keyboard_focus() { return wxWindow::FindFocus(); }

void give_keyboard_to(wxTopLevelWindow& window)
{
    window.Raise();
    wait_for([&window] { return keyboard_focus() != nullptr && wxGetTopLevelParent(keyboard_focus()) == &window; },
             "the keyboard on " + window.GetTitle().utf8_string());
}

bool press_key(int key, int modifiers, const std::function<bool()>& done, const std::string& what)
{
    wxUIActionSimulator keyboard;
    if (!keyboard.Char(key, modifiers)) {
        ADD_FAILURE() << "the X server took no key press for " << what;
        return false;
    }
    return wait_for(done, what);
}

bool press_key(int key, const std::function<bool()>& done, const std::string& what)
{
    return press_key(key, wxMOD_NONE, done, what);
}

bool press_until_focused(int key, int modifiers, const wxWindow& target, int presses)
{
    const std::string what = "the keyboard on " + name_of(&target);
    for (int press = 0; press < presses && keyboard_focus() != &target; ++press) {
        const wxWindow* before = keyboard_focus();
        if (!press_key(key, modifiers, [before] { return keyboard_focus() != before; },
                       "the keyboard leaving " + name_of(before) + " on the way to " + name_of(&target)))
            return false;
    }
    if (keyboard_focus() == &target) return true;
    ADD_FAILURE() << "never came: " << what << "; it is on " << name_of(keyboard_focus());
    return false;
}

bool type_keys(const wxString& text, const std::function<bool()>& done, const std::string& what)
{
    wxUIActionSimulator keyboard;
    if (!keyboard.Text(text.utf8_str())) {
        ADD_FAILURE() << "the X server took no key press for " << what;
        return false;
    }
    return wait_for(done, what);
}

bool click_on_screen(const wxPoint& point, const std::function<bool()>& done, const std::string& what)
{
    wxUIActionSimulator mouse;
    if (!mouse.MouseMove(point) || !mouse.MouseClick()) {
        ADD_FAILURE() << "the X server took no click for " << what;
        return false;
    }
    return wait_for(done, what);
}
