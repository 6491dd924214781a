// The About and Updates commands of the main frame; the update check asks a server of the test's own
// on 127.0.0.1.

#include "windows/dialogs/about_window.h"
#include "windows/dialogs/updates_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/test_http_server.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/about_and_updates.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/version_download.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "files/start_up_globals.h"
#include "files/version_file.h"
#include "texts/languages.h"
#include "texts/maker.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/stattext.h>

#include <cstdlib>

namespace {

constexpr const char* k_latest = "You already have the latest version installed!";
constexpr const char* k_unreadable = "Cannot read version file!";
constexpr const char* k_incomplete = "Incomplete version number! Please contact us at " TAVLO_MAKER_CONTACT_EMAIL;

struct AboutAndUpdates : ::testing::Test {
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        ::unsetenv("HTTP_PROXY");
        ::unsetenv("http_proxy");
        use_default_program_settings();
        g_data_paths = t_data_paths{};
        g_program_version = k_program_version;
        frame = show_main_window(1400, 900);
    }

    void TearDown() override
    {
        if (!frame->IsBeingDeleted()) frame->Destroy();
        pump_events();
    }

    // The check asks the server on port; a server that answers has a minute, one that stays silent
    // is given up after the time-out.
    void ask(unsigned short port, int timeout_seconds = 60)
    {
        set_update_server([port, timeout_seconds] { return t_update_server{"127.0.0.1", port, timeout_seconds}; });
    }
};

// What one check showed: the text of its box, or the two lines of the updates dialog.
struct t_outcome {
    wxString box;
    wxString current;
    wxString published;
};

t_outcome box(const char* text) { return {text, "", ""}; }
t_outcome dialog(const char* published) { return {"", "Current version: 2025.11.2.0", published}; }

struct t_check_case {
    const char* name;
    t_test_reply reply;
    t_outcome expected;
};

TEST_F(AboutAndUpdates, each_answer_of_the_server_gives_its_box_or_the_updates_dialog)
{
    // Only the first KiB counts: there the fourth number is all blanks; whole, it would be 5.
    const std::string judged_by_first_kib = "2026.1.0." + std::string(k_version_reply_limit, ' ') + "5\n" +
                                            std::string(10 * 1024 * 1024, ' ');
    const t_check_case cases[] = {
        {"the same", http_reply(200, "2025.11.2.0"), box(k_latest)},
        {"numerically newer", http_reply(200, "2025.11.10.0"), dialog("New version: 2025.11.10.0")},
        {"a line break", http_reply(200, "2026.1.0.0\n"), dialog("New version: 2026.1.0.0")},
        {"three numbers", http_reply(200, "2025.11.2"), box(k_incomplete)},
        {"two dots", http_reply(200, "2025..11.2.0"), box(k_incomplete)},
        {"a dot at the end", http_reply(200, "2025.11.2."), box(k_incomplete)},
        {"five numbers", http_reply(200, "2025.11.2.0.9"), box(k_latest)},
        {"older", http_reply(200, "2024.12.31.99", false), box(k_latest)},
        {"another address", http_reply(200, "2026.1.0.0\r\nhttp://elsewhere.example.org/setup.sh\r\n"),
         dialog("New version: 2026.1.0.0")},
        {"the first KiB", http_reply(200, judged_by_first_kib, false), box(k_incomplete)},
        {"not found", http_reply(404, "2026.1.0.0"), box(k_unreadable)},
        {"server error", http_reply(500, "2026.1.0.0"), box(k_unreadable)},
        {"no answer", silent_reply(), box(k_unreadable)},
    };
    std::vector<t_test_reply> replies;
    for (const t_check_case& c : cases) replies.push_back(c.reply);
    t_test_http_server server(replies);

    Tf_updates_window* first_dialog = nullptr;
    for (const t_check_case& c : cases) {
        SCOPED_TRACE(c.name);
        ask(server.port(), c.reply.hold ? 1 : 60);
        t_outcome shown;
        const std::size_t asked_before = test_desktop().asked().size();
        if (c.expected.box.empty()) {
            test_desktop().answer_modal([&](wxDialog& shown_dialog) {
                EXPECT_EQ(&shown_dialog, g_updates_window.find());
                EXPECT_TRUE(frame->results_side->layout_page->layout_canvas_paused());
                shown.current = g_updates_window.find()->current_version_text->GetLabel();
                shown.published = g_updates_window.find()->new_version_text->GetLabel();
                return wxID_CANCEL;
            });
        } else {
            test_desktop().answer_message(wxOK);
        }
        frame->about_and_updates->check_for_updates();
        const std::vector<t_prompt>& asked = test_desktop().asked();
        ASSERT_EQ(asked.size(), asked_before + 1);
        if (c.expected.box.empty()) {
            EXPECT_EQ(asked.back().kind, t_prompt_kind::modal_dialog);
            if (first_dialog == nullptr) first_dialog = g_updates_window.find();
            EXPECT_EQ(g_updates_window.find(), first_dialog) << "made once and kept";
            EXPECT_EQ(g_updates_window.find()->GetParent(), frame);
        } else {
            EXPECT_EQ(asked.back().kind, t_prompt_kind::message_box);
            EXPECT_EQ(asked.back().caption, "Info");
            EXPECT_EQ(asked.back().parent, frame);
            shown.box = asked.back().text;
        }
        EXPECT_EQ(shown.box, c.expected.box);
        EXPECT_EQ(shown.current, c.expected.current);
        EXPECT_EQ(shown.published, c.expected.published);
        EXPECT_FALSE(frame->results_side->layout_page->layout_canvas_paused());
    }
    EXPECT_EQ(server.requests().size(), std::size(cases));
}

TEST_F(AboutAndUpdates, download_opens_the_built_in_page_whatever_the_answer_names)
{
    t_test_http_server server({http_reply(200, "2026.1.0.0 http://elsewhere.example.org/setup.sh\n")});
    ask(server.port());
    test_desktop().answer_modal([&](wxDialog& shown) {
        EXPECT_EQ(g_updates_window.find()->new_version_text->GetLabel(),
                  "New version: 2026.1.0.0 http://elsewhere.example.org/");
        click(*g_updates_window.find()->download_button);
        EXPECT_TRUE(shown.IsModal());
        return wxID_CANCEL;
    });
    test_desktop().answer_browser();
    frame->about_and_updates->check_for_updates();
    ASSERT_EQ(test_desktop().asked().size(), 2u);
    EXPECT_EQ(test_desktop().asked()[1].kind, t_prompt_kind::browser);
    EXPECT_EQ(test_desktop().asked()[1].text, TAVLO_MAKER_DOWNLOAD_PAGE);
}

TEST_F(AboutAndUpdates, a_closed_port_cannot_be_read_and_a_refused_host_sends_the_user_to_a_browser)
{
    t_closed_port closed;
    ask(closed.port());
    test_desktop().answer_message(wxOK);
    frame->about_and_updates->check_for_updates();
    set_update_server([] { return t_update_server{"", 80, 1}; });
    apply_language("Deutsch");
    test_desktop().answer_message(wxOK);
    frame->about_and_updates->check_for_updates();
    const std::vector<t_prompt>& asked = test_desktop().asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, k_unreadable);
    EXPECT_EQ(asked[1].text.utf8_string(),
              "Keine Verbindung zum Internet! Bitte besuchen Sie unsere Website mit einem Browser.");
    EXPECT_EQ(asked[1].caption, "Hinweis");
}

TEST_F(AboutAndUpdates, about_makes_its_box_once_and_shows_it_modally_with_the_canvas_paused)
{
    for (int time = 0; time < 2; ++time) {
        test_desktop().answer_modal([&](wxDialog& shown) {
            EXPECT_EQ(&shown, g_about_window.find());
            EXPECT_TRUE(frame->results_side->layout_page->layout_canvas_paused());
            return wxID_OK;
        });
        click(*frame->about_button);
    }
    ASSERT_NE(g_about_window.find(), nullptr);
    EXPECT_EQ(g_about_window.find()->GetParent(), frame);
    EXPECT_EQ(test_desktop().asked().size(), 2u);
    EXPECT_FALSE(frame->results_side->layout_page->layout_canvas_paused());
}

TEST_F(AboutAndUpdates, the_updates_button_runs_the_check)
{
    t_test_http_server server({http_reply(200, "2025.11.2.0")});
    ask(server.port());
    test_desktop().answer_message(wxOK);
    click(*frame->updates_button);
    ASSERT_EQ(test_desktop().asked().size(), 1u);
    EXPECT_EQ(test_desktop().asked()[0].text, k_latest);
}

}  // namespace
