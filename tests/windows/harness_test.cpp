// The windowed harness itself: the answers it hands out, what it fails, the home it makes and the
// screenshots it takes.

#include "windows/desktop.h"
#include "windows/harness/glib_log.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>

#include <fstream>
#include <regex>

namespace fs = std::filesystem;

TEST(WindowedHarness, home_and_configuration_are_in_a_fresh_temporary_folder)
{
    const fs::path home = test_home();
    EXPECT_EQ(wxGetHomeDir().utf8_string(), home.string());
    EXPECT_NE(home.string().find("tavlo-windows-"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(home / ".config"));
    const t_user_folders folders = t_system_desktop().user_folders();
    EXPECT_EQ(folders.configuration.utf8_string(), (home / ".config/tavlo").string());
    EXPECT_EQ(folders.documents.utf8_string(), home.string());
    std::ofstream(home / ".config" / "left_over") << "x";
}

TEST(WindowedHarness, each_test_starts_with_an_empty_home)
{
    EXPECT_FALSE(fs::exists(test_home() / ".config" / "left_over"));
}

TEST(WindowedHarness, answers_are_handed_out_in_order_and_what_was_asked_is_kept)
{
    t_test_desktop& screen = test_desktop();
    screen.answer_message(wxYES);
    screen.answer_number(12);
    screen.answer_browser(false);
    screen.answer_color(*wxRED);

    EXPECT_EQ(desktop().message_box("Save?", "Question", wxYES_NO, nullptr), wxYES);
    EXPECT_EQ(desktop().number_entry("How many", "Rows:", "Rows", 5, 1, 100, nullptr), 12);
    EXPECT_FALSE(desktop().open_browser("https://tavlo.example.com/"));
    wxColourData color;
    color.SetColour(*wxBLUE);
    EXPECT_TRUE(desktop().choose_color(nullptr, color));
    EXPECT_EQ(color.GetColour(), *wxRED);

    const std::vector<t_prompt>& asked = screen.asked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].text, "Save?");
    EXPECT_EQ(asked[0].caption, "Question");
    EXPECT_EQ(asked[0].style, wxYES_NO);
    EXPECT_EQ(asked[1].prompt, "Rows:");
    EXPECT_EQ(asked[1].max, 100);
    EXPECT_EQ(asked[2].text, "https://tavlo.example.com/");
    EXPECT_EQ(asked[3].color, *wxBLUE);
}

TEST(WindowedHarness, cancelled_choosers_change_nothing)
{
    t_test_desktop& screen = test_desktop();
    screen.cancel_font();
    screen.cancel_color();
    screen.answer_number(-1);
    wxFontData font;
    font.SetChosenFont(*wxNORMAL_FONT);
    EXPECT_FALSE(desktop().choose_font(nullptr, font));
    wxColourData color;
    color.SetColour(*wxGREEN);
    EXPECT_FALSE(desktop().choose_color(nullptr, color));
    EXPECT_EQ(color.GetColour(), *wxGREEN);
    EXPECT_EQ(desktop().number_entry("", "", "", 1, 0, 9, nullptr), -1);
}

TEST(WindowedHarness, an_unanswered_or_wrongly_answered_prompt_fails_and_gets_cancel)
{
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = desktop().message_box("Delete?", "Question", wxYES_NO | wxCANCEL, nullptr),
                            "unanswered message box \"Question\": Delete?");
    EXPECT_EQ(answer, wxCANCEL);
    EXPECT_NONFATAL_FAILURE(answer = desktop().message_box("Keep?", "Question", wxYES_NO, nullptr), "unanswered");
    EXPECT_EQ(answer, wxNO);

    test_desktop().answer_message(wxOK);
    bool opened = true;
    EXPECT_NONFATAL_FAILURE(opened = desktop().open_browser("https://tavlo.example.com/"),
                            "the next answer is for a message box, but a window asked: browser");
    EXPECT_FALSE(opened);
    EXPECT_EQ(desktop().message_box("Done", "Info", wxOK, nullptr), wxOK);
}

TEST(WindowedHarness, an_answer_left_over_fails_the_test)
{
    test_desktop().answer_message(wxOK);
    EXPECT_NONFATAL_FAILURE(test_desktop().check_all_answers_used(), "was never asked for");
    EXPECT_EQ(test_desktop().pending_answers(), 0u);
}

TEST(WindowedHarness, a_modal_answer_runs_inside_the_shown_dialog)
{
    wxDialog dialog(nullptr, wxID_ANY, "Choose");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxButton(&dialog, wxID_OK, "OK"));
    dialog.SetSizerAndFit(sizer);

    bool shown_modal = false;
    test_desktop().answer_modal([&](wxDialog& shown) {
        shown_modal = shown.IsShown() && shown.IsModal();
        return 5100;
    });
    test_desktop().answer_modal(5101);
    EXPECT_EQ(desktop().show_modal(dialog), 5100);
    EXPECT_TRUE(shown_modal);
    EXPECT_EQ(desktop().show_modal(dialog), 5101);
    EXPECT_EQ(test_desktop().asked()[0].caption, "Choose");
    EXPECT_EQ(test_desktop().asked()[0].dialog_class, "wxDialog");
}

TEST(WindowedHarness, a_dialog_that_ends_itself_runs_its_real_loop)
{
    wxDialog dialog(nullptr, wxID_ANY, "Progress");
    dialog.CallAfter([&dialog] { dialog.EndModal(5101); });
    test_desktop().let_modal_run();
    EXPECT_EQ(desktop().show_modal(dialog), 5101);
}

TEST(WindowedHarness, a_message_box_inside_a_modal_answer_takes_the_next_answer)
{
    wxDialog dialog(nullptr, wxID_ANY, "Outer");
    test_desktop().answer_modal([](wxDialog&) { return show_message("Inner", "Info") == wxOK ? 5100 : 5101; });
    test_desktop().answer_message(wxOK);
    EXPECT_EQ(desktop().show_modal(dialog), 5100);
    ASSERT_EQ(test_desktop().asked().size(), 2u);
    EXPECT_EQ(test_desktop().asked()[1].text, "Inner");
    EXPECT_EQ(test_desktop().asked()[1].style, wxOK | wxCENTRE);
}

TEST(WindowedHarness, a_file_answer_gives_its_path_and_filter)
{
    wxFrame frame(nullptr, wxID_ANY, "Files");
    wxFileDialog dialog(&frame, "Save", "", "", "Comma separated (.csv)|*.csv|Excel (.xlsx)|*.xlsx",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    test_desktop().answer_file("/tmp/out.xlsx", 1);
    test_desktop().cancel_file();
    const t_file_choice chosen = desktop().choose_file(dialog, "/somewhere");
    EXPECT_TRUE(chosen.chosen);
    EXPECT_EQ(chosen.path, "/tmp/out.xlsx");
    EXPECT_EQ(chosen.filter_index, 1);
    EXPECT_FALSE(desktop().choose_file(dialog, "/somewhere").chosen);
    const t_prompt& asked = test_desktop().asked()[0];
    EXPECT_EQ(asked.caption, "Save");
    EXPECT_EQ(asked.directory, "/somewhere");
    EXPECT_EQ(asked.wildcard, "Comma separated (.csv)|*.csv|Excel (.xlsx)|*.xlsx");
    EXPECT_TRUE(asked.style & wxFD_OVERWRITE_PROMPT);
}

TEST(WindowedHarness, a_toolkit_assertion_fails_the_test)
{
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("made to fail"), "made to fail");
}

TEST(WindowedHarness, a_logged_error_is_kept_for_the_test)
{
    wxLogError("cannot print %s", "parts");
    const std::vector<std::string> errors = take_logged_errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "cannot print parts");
}

// GLib's log, as GTK writes to it (G_LOG_LEVEL_CRITICAL is 1 << 3, G_LOG_LEVEL_WARNING 1 << 4).
extern "C" void g_log(const char* domain, int level, const char* format, ...);

// A warning or critical of GTK is kept (the harness fails the test for it when the test ends); the
// platform's own, about the session the tests run in, are let pass by their domain.
TEST(WindowedHarness, gtk_warnings_are_kept_for_the_test_and_the_platforms_pass)
{
    g_log("Gtk", 1 << 4, "Negative content width %d", -18);
    g_log("Gtk", 1 << 3, "gtk_widget_set_allocation: assertion failed");
    for (const char* const* domain = k_platform_log_domains; *domain != nullptr; ++domain)
        g_log(*domain, 1 << 4, "not ours");
    g_log("Gtk", 1 << 7, "a debug message");
    EXPECT_EQ(take_glib_warnings(), (std::vector<std::string>{"Gtk-WARNING: Negative content width -18",
                                                              "Gtk-CRITICAL: gtk_widget_set_allocation: assertion failed"}));
}

// Once a real file chooser was shown, the messages of its own late icon lookups pass, and only those.
TEST(WindowedHarness, after_a_real_chooser_only_its_own_icon_messages_pass)
{
    expect_file_chooser_own_messages();
    g_log("GLib-GObject", 1 << 4, "invalid unclassed pointer in cast to 'GtkImage'");
    g_log("Gtk", 1 << 3, "gtk_image_set_from_gicon: assertion 'GTK_IS_IMAGE (image)' failed");
    g_log("Gtk", 1 << 3, "gtk_widget_set_allocation: assertion failed");
    EXPECT_EQ(take_glib_warnings(),
              (std::vector<std::string>{"Gtk-CRITICAL: gtk_widget_set_allocation: assertion failed"}));
}

TEST(WindowedHarness, a_screenshot_is_a_png_of_the_frame_at_1400_by_900)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Screenshot");
    new wxButton(frame, wxID_ANY, "Button");
    const fs::path file = save_screenshot(*frame, "harness_frame");
    ASSERT_FALSE(file.empty());
    wxImage image(file.string(), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 1400);
    EXPECT_EQ(image.GetHeight(), 900);
}

// Each screenshot reads the screen anew: the toolkit's screen context once handed every later
// screenshot of a process the pixels of its first.
TEST(WindowedHarness, every_screenshot_shows_what_the_screen_shows_now)
{
    for (const wxColour& color : {*wxRED, *wxBLUE, *wxGREEN}) {
        SCOPED_TRACE(color.GetAsString().utf8_string());
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Screenshot");
        (new wxPanel(frame))->SetBackgroundColour(color);
        const fs::path file = save_screenshot(*frame, "harness_color");
        ASSERT_FALSE(file.empty());
        const wxImage image(file.string(), wxBITMAP_TYPE_PNG);
        EXPECT_EQ(wxColour(image.GetRed(700, 450), image.GetGreen(700, 450), image.GetBlue(700, 450)), color);
        frame->Destroy();
        pump_events();
    }
}

// Windows reach the person and the machine only through the desktop: a direct call would block a
// test in a prompt nobody answers.
TEST(WindowedHarness, windows_use_the_desktop_for_every_prompt)
{
    const std::regex direct(R"(\b(wxMessageBox|wxGetNumberFromUser|wxLaunchDefaultBrowser|wxGetFontFromUser|)"
                            R"(wxGetColourFromUser|wxFileSelector|wxGetTextFromUser)\s*\(|(\.|->)ShowModal\s*\()");
    std::vector<std::string> offenders;
    for (const char* folder : {"windows", "layout", "printing"}) {
        const fs::path root = fs::path(TAVLO_SOURCE_DIR) / "src" / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().filename() == "desktop.cpp") continue;
            std::ifstream file(entry.path());
            std::string line;
            for (int number = 1; std::getline(file, line); ++number)
                if (std::regex_search(line.substr(0, line.find("//")), direct))
                    offenders.push_back(entry.path().string() + ":" + std::to_string(number));
        }
    }
    EXPECT_TRUE(offenders.empty()) << "call desktop() instead at " << ::testing::PrintToString(offenders);
}
