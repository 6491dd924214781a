// The two questions of the sheet image export: the image height, and the current sheet or all.

#include "windows/dialogs/choose_current_or_all_layouts_window.h"
#include "windows/dialogs/image_size_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

struct ImageExportDialogs : ::testing::Test {
    static void SetUpTestSuite() { apply_language("English"); }
};

TEST_F(ImageExportDialogs, the_size_dialog_takes_240_to_4096_and_an_empty_field_as_720)
{
    Tf_image_size_window dialog(nullptr);
    EXPECT_EQ(dialog.height_field->GetValue(), "720");
    dialog.prepare_to_show();
    EXPECT_EQ(dialog.GetTitle(), "Image size");
    EXPECT_EQ(dialog.height_label->GetLabel(), "Height (pixels) [240..4096]");
    struct t_case {
        const char* typed;
        const char* refusal;  // the message box, or null when OK ends the dialog
        const char* left;     // the field afterwards
    };
    const t_case cases[] = {
        {"240", nullptr, "240"},
        {"4096 ", nullptr, "4096 "},
        {"", nullptr, "720"},
        {"239", "The value is out of the allowed range.:239", "239"},
        {"4097", "The value is out of the allowed range.:4097", "4097"},
        {"12a", "Invalid number:12a", "12a"},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.typed);
        bool still_open = false;
        test_desktop().answer_modal([&](wxDialog& shown) {
            auto& window = static_cast<Tf_image_size_window&>(shown);
            window.height_field->SetValue(c.typed);
            click(*window.FindWindow(wxID_OK));
            still_open = window.IsModal();
            return still_open ? wxID_CANCEL : 0;
        });
        if (c.refusal) test_desktop().answer_message(wxOK);
        const std::size_t asked = test_desktop().asked().size();
        const int code = desktop().show_modal(dialog);
        EXPECT_EQ(code, c.refusal ? wxID_CANCEL : wxID_OK);
        EXPECT_EQ(still_open, c.refusal != nullptr);
        EXPECT_EQ(dialog.height_field->GetValue(), c.left);
        if (c.refusal) {
            ASSERT_EQ(test_desktop().asked().size(), asked + 2);
            const t_prompt& box = test_desktop().asked()[asked + 1];
            EXPECT_EQ(box.caption, "Message");
            EXPECT_EQ(box.text, c.refusal);
        }
    }
    test_desktop().answer_modal([](wxDialog& shown) {
        click(*shown.FindWindow(wxID_CANCEL));
        return 0;
    });
    EXPECT_EQ(desktop().show_modal(dialog), 5101);
}

TEST_F(ImageExportDialogs, the_current_or_all_question_starts_on_all_every_time)
{
    Tf_choose_current_or_all_layouts_window dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Save all images");
    EXPECT_TRUE(dialog.current_selected());
    dialog.prepare_to_show();
    EXPECT_EQ(dialog.GetTitle(), "Save");
    EXPECT_EQ(dialog.current_image->GetLabel(), "Save the current image");
    EXPECT_EQ(dialog.all_images->GetLabel(), "Save all images");
    EXPECT_FALSE(dialog.current_selected());

    test_desktop().answer_modal([](wxDialog& shown) {
        auto& window = static_cast<Tf_choose_current_or_all_layouts_window&>(shown);
        window.current_image->SetValue(true);
        EXPECT_FALSE(save_window_screenshot(shown, "choose_current_or_all_layouts").empty());
        click(*window.FindWindow(wxID_OK));
        return 0;
    });
    EXPECT_EQ(desktop().show_modal(dialog), 5100);
    EXPECT_TRUE(dialog.current_selected());
    dialog.prepare_to_show();
    EXPECT_FALSE(dialog.current_selected());
}

TEST_F(ImageExportDialogs, screenshot_of_the_size_dialog)
{
    Tf_image_size_window dialog(nullptr);
    dialog.prepare_to_show();
    test_desktop().answer_modal([](wxDialog& shown) {
        EXPECT_FALSE(save_window_screenshot(shown, "image_size").empty());
        return 5101;
    });
    desktop().show_modal(dialog);
}

}  // namespace
