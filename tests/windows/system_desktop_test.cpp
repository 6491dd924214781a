// The real desktop's message box, shown and answered as GTK shows it.

#include "windows/desktop.h"
#include "windows/harness/app_session.h"
#include "windows/harness/gtk_calls.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "texts/languages.h"
#include "windows/main/main_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int k_gtk_response_ok = -5;
constexpr int k_gtk_response_cancel = -6;
constexpr int k_gtk_response_yes = -8;
constexpr int k_gtk_response_no = -9;

bool is_toolkit_window(void* gtk_window)
{
    for (const wxWindow* window : wxTopLevelWindows)
        if (window->GetHandle() == gtk_window) return true;
    return false;
}

// The message box GTK has on the screen, the one mapped window there that is none of the toolkit's
// own, if it is up.
void* shown_message_box()
{
    void* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window != nullptr && found == nullptr; window = window->next)
        if (gtk_widget_get_mapped(window->data) && !is_toolkit_window(window->data)) found = window->data;
    g_list_free(windows);
    return found;
}

wxString button_label(void* box, int response)
{
    void* button = gtk_dialog_get_widget_for_response(box, response);
    const char* label = button != nullptr ? gtk_button_get_label(button) : nullptr;
    return wxString::FromUTF8(label != nullptr ? label : "");
}

// Answers the next message box GTK shows with the response, once it has a title or after a
// generous while without, keeping the title it showed, where it was and the labels of its Yes, No
// and Cancel buttons.
class t_box_answer {
public:
    explicit t_box_answer(int response = k_gtk_response_ok) : response_(response)
    {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { look(); });
        timer_.Start(20);
    }
    const wxString& title() const { return title_; }
    const wxRect& place() const { return place_; }
    const std::vector<wxString>& labels() const { return labels_; }

private:
    void look()
    {
        void* box = shown_message_box();
        if (box == nullptr) return;
        const char* shown = gtk_window_get_title(box);
        title_ = wxString::FromUTF8(shown != nullptr ? shown : "");
        if (title_.empty() && std::chrono::steady_clock::now() - start_ < std::chrono::seconds(30)) return;
        timer_.Stop();
        place_ = framed_rect_of(box);
        for (int response : {k_gtk_response_yes, k_gtk_response_no, k_gtk_response_cancel})
            labels_.push_back(button_label(box, response));
        gtk_dialog_response(box, response_);
    }

    int response_;
    wxTimer timer_;
    wxString title_;
    wxRect place_;
    std::vector<wxString> labels_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

// GTK leaves the title of a box captioned with the toolkit's default caption ("Message") empty.
TEST(SystemDesktop, a_message_box_shows_its_caption_as_its_title)
{
    for (const char* caption : {"Message", "Error"}) {
        t_box_answer answer;
        EXPECT_EQ(t_system_desktop().message_box("Saved.", caption, wxOK | wxCENTRE, nullptr), wxOK);
        EXPECT_EQ(answer.title(), caption);
    }
}

// A box comes centred over the window it belongs to, the top-level window of the control it was
// given or, given none, the main window; its buttons speak the language in force.
TEST(SystemDesktop, a_box_is_centred_over_its_window_and_words_its_buttons_in_the_language)
{
    apply_language("Deutsch");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(400, 200), wxSize(900, 600));
    auto* control = new wxButton(frame, wxID_ANY, "control");
    show_on_screen(*frame);
    const wxRect owner = framed_rect(*frame);
    for (wxWindow* parent : {static_cast<wxWindow*>(control), static_cast<wxWindow*>(nullptr)}) {
        SCOPED_TRACE(parent != nullptr ? "given a control" : "given none");
        t_box_answer answer(k_gtk_response_no);
        EXPECT_EQ(t_system_desktop().message_box("Speichern?", "Info", wxYES_NO | wxCANCEL | wxCENTRE, parent), wxNO);
        const wxPoint centre = answer.place().GetPosition() + answer.place().GetSize() / 2;
        const wxPoint owner_centre = owner.GetPosition() + owner.GetSize() / 2;
        EXPECT_NEAR(centre.x, owner_centre.x, 2) << answer.place().x;
        // The manager centres the box a title bar's height within the owner's middle.
        EXPECT_NEAR(centre.y, owner_centre.y, std::max(2, owner.height - frame->GetClientSize().y)) << answer.place().y;
        EXPECT_EQ(answer.labels(), (std::vector<wxString>{"Ja", "Nein", "Abbrechen"}));
    }
    apply_language("English");
}

// The test desktop with real message boxes.
struct t_real_boxes : t_test_desktop {
    int message_box(const wxString& message, const wxString& caption, long style, wxWindow* parent) override
    {
        return t_system_desktop().message_box(message, caption, style, parent);
    }
};

// The box naming a damaged project given on the command line comes over the main frame once the
// frame is on the screen: shown before, the window manager put it at the screen's corner.
TEST(SystemDesktop, the_start_up_failure_box_comes_centred_over_the_main_frame)
{
    { t_app_session first_run; }
    const std::filesystem::path broken = test_home() / "broken.xml";
    std::ofstream(broken) << "<data><parts>";
    t_real_boxes desktop;
    set_desktop(&desktop);
    t_box_answer answer;
    t_app_session session({wxString(broken.string())});
    set_desktop(&test_desktop());
    EXPECT_EQ(answer.title(), "Error");
    const wxRect frame = framed_rect(*g_main_window);
    const wxPoint centre = answer.place().GetPosition() + answer.place().GetSize() / 2;
    EXPECT_NEAR(centre.x, frame.x + frame.width / 2, 2) << answer.place().x;
    EXPECT_NEAR(centre.y, frame.y + frame.height / 2, std::max(2, frame.height - g_main_window->GetClientSize().y))
        << answer.place().y;
}

// The configuration folder follows XDG_CONFIG_HOME, which the XDG rules ignore unless it is absolute.
TEST(SystemDesktop, the_configuration_folder_follows_only_an_absolute_xdg_config_home)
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
