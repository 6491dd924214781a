// The real desktop's message box, shown and answered as GTK shows it.

#include "windows/desktop.h"
#include "windows/harness/gtk_calls.h"
#include "windows/harness/windowed_test.h"

#include <gtest/gtest.h>

#include <wx/timer.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

constexpr int k_gtk_response_ok = -5;

// The message box GTK has on screen, the test's only window there, if it is up.
void* shown_message_box()
{
    void* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window != nullptr && found == nullptr; window = window->next)
        if (gtk_widget_get_mapped(window->data)) found = window->data;
    g_list_free(windows);
    return found;
}

// Answers the next message box GTK shows with OK, once it has a title or after a generous while without,
// keeping the title it showed.
class t_box_answer {
public:
    t_box_answer()
    {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { look(); });
        timer_.Start(20);
    }
    const wxString& title() const { return title_; }

private:
    void look()
    {
        void* box = shown_message_box();
        if (box == nullptr) return;
        const char* shown = gtk_window_get_title(box);
        title_ = wxString::FromUTF8(shown != nullptr ? shown : "");
        if (title_.empty() && std::chrono::steady_clock::now() - start_ < std::chrono::seconds(30)) return;
        timer_.Stop();
        gtk_dialog_response(box, k_gtk_response_ok);
    }

    wxTimer timer_;
    wxString title_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

// GTK leaves the title of a box captioned with the toolkit's default caption ("Message") empty.
TEST(system_desktop, a_message_box_shows_its_caption_as_its_title)
{
    for (const char* caption : {"Message", "Error"}) {
        t_box_answer answer;
        EXPECT_EQ(t_system_desktop().message_box("Saved.", caption, wxOK | wxCENTRE, nullptr), wxOK);
        EXPECT_EQ(answer.title(), caption);
    }
}

// The configuration folder follows XDG_CONFIG_HOME, which the XDG rules ignore unless it is absolute.
TEST(system_desktop, the_configuration_folder_follows_only_an_absolute_xdg_config_home)
{
    const std::string home = test_home().string();
    const struct {
        const char* value;
        std::string folder;
    } cases[] = {
        {"/elsewhere/config", "/elsewhere/config/tavlo"},
        {"relative/config", home + "/.config/tavlo"},
        {"", home + "/.config/tavlo"},
    };
    const std::string kept = std::getenv("XDG_CONFIG_HOME");
    for (const auto& c : cases) {
        ::setenv("XDG_CONFIG_HOME", c.value, 1);
        EXPECT_EQ(t_system_desktop().user_folders().configuration.utf8_string(), c.folder) << c.value;
    }
    ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
}
