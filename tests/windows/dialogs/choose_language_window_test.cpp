// The language chooser as built, and how it ends.

#include "windows/dialogs/choose_language_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/radiobox.h>

namespace {

struct ChooseLanguage : ::testing::Test {
    void SetUp() override
    {
        init_language_names();
        fill_language_choice_names();
    }
};

TEST_F(ChooseLanguage, lists_the_native_names_in_order_with_english_eleventh_and_selected)
{
    Tf_choose_language_window chooser(nullptr);
    EXPECT_EQ(chooser.GetTitle(), "Language");
    EXPECT_EQ(chooser.GetParent(), nullptr);
    wxRadioBox& choice = *chooser.language_choice;
    ASSERT_EQ(choice.GetCount(), 37u);
    EXPECT_EQ(choice.GetString(0), "Afrikaans");
    EXPECT_EQ(choice.GetString(10), "English");
    EXPECT_EQ(choice.GetString(15), "Deutsch");
    EXPECT_EQ(choice.GetString(2).utf8_string(), "العربية");
    EXPECT_EQ(choice.GetString(36).utf8_string(), "Tiếng Việt");
    EXPECT_EQ(choice.GetColumnCount(), 3u);
    EXPECT_EQ(choice.GetSelection(), 10);
    EXPECT_EQ(chooser.selected_name(), "English");
}

TEST_F(ChooseLanguage, ok_gives_5100_and_the_chosen_name_cancel_and_the_close_box_5101)
{
    Tf_choose_language_window chooser(nullptr);
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& window = static_cast<Tf_choose_language_window&>(shown);
        window.language_choice->SetSelection(15);
        click(*window.FindWindow(wxID_OK));
        return 0;  // the button ended the dialog
    });
    EXPECT_EQ(desktop().show_modal(chooser), 5100);
    EXPECT_EQ(chooser.selected_name(), "Deutsch");

    test_desktop().answer_modal([](wxDialog& shown) {
        click(*shown.FindWindow(wxID_CANCEL));
        return 0;
    });
    EXPECT_EQ(desktop().show_modal(chooser), 5101);

    test_desktop().answer_modal([](wxDialog& shown) {
        shown.Close();
        return 0;
    });
    EXPECT_EQ(desktop().show_modal(chooser), 5101);
}

TEST_F(ChooseLanguage, a_name_that_matches_no_language_selects_english)
{
    Tf_choose_language_window chooser(nullptr);
    chooser.select_language(find_language_index("Klingon"));
    EXPECT_EQ(chooser.selected_name(), "English");
    chooser.select_language(find_language_index("Magyar"));
    EXPECT_EQ(chooser.selected_name(), "Magyar");
}

TEST_F(ChooseLanguage, screenshot)
{
    Tf_choose_language_window chooser(nullptr);
    chooser.Centre();
    test_desktop().answer_modal([](wxDialog& shown) {
        EXPECT_FALSE(save_window_screenshot(shown, "choose_language").empty());
        return 5101;
    });
    desktop().show_modal(chooser);
}

}  // namespace
