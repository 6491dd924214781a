// The about box: its items, the version box of F1, the web address, and what each showing puts in.

#include "windows/dialogs/about_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "files/start_up_globals.h"
#include "project/project.h"
#include "texts/languages.h"
#include "texts/maker.h"
#include "texts/text_buffers.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <cstdio>

namespace {

struct AboutWindow : ::testing::Test {
    t_project project;
    t_project* kept_project = nullptr;

    void SetUp() override
    {
        apply_language("English");
        g_program_version = k_program_version;
        kept_project = g_project;
        g_project = &project;
    }

    void TearDown() override
    {
        g_project = kept_project;
        apply_language("English");
    }
};

void press(wxWindow& window, int key)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
    EXPECT_TRUE(event.GetSkipped()) << "key " << key << " goes on to the dialog's own handling";
}

// Each item of the box fits inside it, at full width.
void expect_inside(const wxDialog& box, const wxWindow& item)
{
    EXPECT_GE(item.GetSize().GetWidth(), item.GetBestSize().GetWidth()) << item.GetLabel();
    EXPECT_LE(item.GetRect().GetRight(), box.GetClientSize().GetWidth()) << item.GetLabel();
}

TEST_F(AboutWindow, holds_the_product_its_version_and_the_maker_from_top_to_bottom)
{
    Tf_about_window box(nullptr);
    EXPECT_EQ(box.GetTitle(), "About");
    const wxButton* ok = dynamic_cast<wxButton*>(box.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    const std::tuple<wxWindow*, const char*, bool> items[] = {
        {box.product_text, "Tavlo", true},
        {box.version_text, "2025.11.2.0", false},
        {box.manufacturer_caption, "Manufacturer", false},
        {box.maker_text, "Ruvex", true},
        {box.web_address_button, TAVLO_MAKER_WEB_ADDRESS, false},
        {box.email_text, TAVLO_MAKER_CONTACT_EMAIL, false},
        {box.made_in_caption, "Made in", false},
        {box.location_text, TAVLO_MAKER_TOWN_AND_COUNTRY, true},
    };
    int top = -1;
    for (const auto& [item, text, bold] : items) {
        ASSERT_NE(item, nullptr) << text;
        EXPECT_EQ(item->GetLabel(), text);
        EXPECT_EQ(item->GetFont().GetWeight() == wxFONTWEIGHT_BOLD, bold) << text;
        EXPECT_GT(item->GetPosition().y, top) << text << " lies below the item before";
        EXPECT_EQ(item->GetPosition().x, 10) << text;
        expect_inside(box, *item);
        top = item->GetPosition().y;
    }
    EXPECT_GT(ok->GetPosition().y, top);
}

TEST_F(AboutWindow, f1_shows_the_five_versions_each_time_it_is_pressed_and_other_keys_nothing)
{
    Tf_about_window box(nullptr);
    test_desktop().answer_modal([](wxDialog& shown) {
        for (int key : {int{WXK_F1}, int{'a'}, int{WXK_F2}, int{WXK_F1}, int{WXK_HELP}}) press(shown, key);
        return wxID_OK;
    });
    test_desktop().answer_message(wxOK);
    test_desktop().answer_message(wxOK);
    desktop().show_modal(box);

    const std::vector<t_prompt>& asked = test_desktop().asked();
    ASSERT_EQ(asked.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(asked[i].kind, t_prompt_kind::message_box);
        EXPECT_EQ(asked[i].caption, "Message");
        EXPECT_EQ(asked[i].text, "Cutting engine 2025.10.24.2\n"
                                 "Cutting settings 2025.10.22.0\n"
                                 "ZENTARO SEKTA 2D 2025.07.18.0\n"
                                 "SEKTA 2D 4.7.12.28\n"
                                 "SEKTA 1D 3.11.2.7");
        EXPECT_EQ(asked[i].style, wxOK | wxCENTRE);
        EXPECT_EQ(asked[i].parent, nullptr);
    }
}

TEST_F(AboutWindow, each_showing_puts_in_the_program_version_and_the_texts_of_the_language_in_force)
{
    // Both go with the test's other windows.
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(0, 0), wxSize(1200, 800));
    show_on_screen(*parent);
    Tf_about_window& box = *new Tf_about_window(parent);
    g_program_version = "2031.4.5.6";  // not the built-in one, to see where the label comes from
    EXPECT_EQ(box.version_text->GetLabel(), "2025.11.2.0");

    const auto check_shown = [&](const char* title, const char* manufacturer, const char* made_in) {
        test_desktop().answer_modal([&, title, manufacturer, made_in](wxDialog& shown) {
            EXPECT_EQ(shown.GetTitle().utf8_string(), title);
            EXPECT_EQ(box.version_text->GetLabel(), "2031.4.5.6");
            EXPECT_EQ(box.manufacturer_caption->GetLabel().utf8_string(), manufacturer);
            EXPECT_EQ(box.made_in_caption->GetLabel().utf8_string(), made_in);
            for (wxWindow* item : {box.manufacturer_caption, box.made_in_caption}) expect_inside(box, *item);
            const wxPoint centre = shown.GetRect().GetPosition() + shown.GetSize() / 2;
            EXPECT_NEAR(centre.x, 600, 2);
            return wxID_OK;
        });
        desktop().show_modal(box);
    };
    check_shown("About", "Manufacturer", "Made in");
    apply_language("Deutsch");
    check_shown("Über", "Hersteller", "Hergestellt in");
    // A caption wider than everything else: the box grows to it.
    const char* long_caption = "Hergestellt in einem sehr langen Satz, der nicht in die Breite passt";
    std::snprintf(txt_made_in, sizeof txt_made_in, "%s", long_caption);
    check_shown("Über", "Hersteller", long_caption);
}

TEST_F(AboutWindow, the_web_address_opens_in_the_browser_and_the_box_stays_open)
{
    Tf_about_window box(nullptr);
    test_desktop().answer_modal([&](wxDialog& shown) {
        click(*box.web_address_button);
        EXPECT_TRUE(shown.IsModal());
        EXPECT_TRUE(shown.IsShown());
        return wxID_OK;
    });
    test_desktop().answer_browser();
    desktop().show_modal(box);
    ASSERT_EQ(test_desktop().asked().size(), 2u);
    EXPECT_EQ(test_desktop().asked()[1].kind, t_prompt_kind::browser);
    EXPECT_EQ(test_desktop().asked()[1].text, TAVLO_MAKER_WEB_ADDRESS);
}

TEST_F(AboutWindow, screenshot)
{
    Tf_about_window box(nullptr);
    test_desktop().answer_modal([](wxDialog& shown) {
        EXPECT_FALSE(save_window_screenshot(shown, "about_window").empty());
        return wxID_OK;
    });
    desktop().show_modal(box);
}

}  // namespace
