// The updates dialog: its padded placeholders, the red new version, lines that always fit, and
// Download.

#include "windows/dialogs/updates_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "texts/languages.h"
#include "texts/maker.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/stattext.h>

namespace {

struct UpdatesWindow : ::testing::Test {
    void SetUp() override { apply_language("English"); }
    void TearDown() override { apply_language("English"); }
};

// The line shows whole, inside the client area.
void expect_whole(const wxDialog& dialog, const wxStaticText& line)
{
    EXPECT_GE(line.GetSize().GetWidth(), line.GetBestSize().GetWidth()) << line.GetLabel();
    EXPECT_LE(line.GetRect().GetRight(), dialog.GetClientSize().GetWidth()) << line.GetLabel();
}

// Pure red pixels (255, 0, 0 and nearly so, where a glyph covers a pixel fully) within rect.
int red_pixels(const wxImage& image, const wxRect& rect)
{
    int count = 0;
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x)
            if (image.GetRed(x, y) > 240 && image.GetGreen(x, y) < 20 && image.GetBlue(x, y) < 20) ++count;
    return count;
}

TEST_F(UpdatesWindow, starts_with_two_padded_placeholders_the_second_red)
{
    Tf_updates_window dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Updates");
    EXPECT_EQ(dialog.current_version_text->GetLabel(), "Current version" + wxString(31, ' '));
    EXPECT_EQ(dialog.new_version_text->GetLabel(), "New version" + wxString(35, ' '));
    EXPECT_EQ(dialog.new_version_text->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_NE(dialog.current_version_text->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(dialog.download_button->GetLabel(), "Download");
}

TEST_F(UpdatesWindow, the_versions_show_whole_in_red_and_download_opens_the_page_each_time)
{
    Tf_updates_window dialog(nullptr);
    const wxSize placeholder_size = dialog.GetClientSize();
    dialog.set_versions("Current version: 2025.11.2.0", "New version: 2026.1.0.0");
    EXPECT_EQ(dialog.GetClientSize(), placeholder_size) << "the placeholders gave the width";
    test_desktop().answer_modal([&](wxDialog& shown) {
        EXPECT_EQ(dialog.current_version_text->GetLabel(), "Current version: 2025.11.2.0");
        EXPECT_EQ(dialog.new_version_text->GetLabel(), "New version: 2026.1.0.0");
        for (const wxStaticText* line : {dialog.current_version_text, dialog.new_version_text}) expect_whole(shown, *line);
        // The picture holds the window with the frame the window manager put around it.
        const wxImage image(wxString(save_window_screenshot(shown, "updates_window").string()));
        const auto in_picture = [&shown](const wxWindow& line) {
            wxRect rect = line.GetScreenRect();
            rect.Offset(-shown.GetScreenRect().GetTopLeft());
            return rect;
        };
        EXPECT_GT(red_pixels(image, in_picture(*dialog.new_version_text)), 10);
        EXPECT_EQ(red_pixels(image, in_picture(*dialog.current_version_text)), 0);
        click(*dialog.download_button);
        click(*dialog.download_button);
        EXPECT_TRUE(shown.IsModal()) << "Download leaves the dialog open";
        return wxID_CANCEL;
    });
    test_desktop().answer_browser();
    test_desktop().answer_browser();
    desktop().show_modal(dialog);
    const std::vector<t_prompt>& asked = test_desktop().asked();
    ASSERT_EQ(asked.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(asked[i].kind, t_prompt_kind::browser);
        EXPECT_EQ(asked[i].text, TAVLO_MAKER_DOWNLOAD_PAGE);
    }
}

TEST_F(UpdatesWindow, a_line_wider_than_the_placeholders_widens_the_dialog_and_shows_as_it_reads)
{
    Tf_updates_window dialog(nullptr);
    const int placeholder_width = dialog.GetClientSize().GetWidth();
    const wxString published = "New version: 2026.1.0.0 R&D " + wxString(29, 'W');  // 40 characters of it
    dialog.set_versions("Current version: 2025.11.2.0", published);
    EXPECT_GT(dialog.GetClientSize().GetWidth(), placeholder_width);
    EXPECT_EQ(dialog.new_version_text->GetLabelText(), published) << "an '&' is no mnemonic";
    for (const wxStaticText* line : {dialog.current_version_text, dialog.new_version_text}) expect_whole(dialog, *line);
}

TEST_F(UpdatesWindow, showing_takes_the_texts_of_the_language_in_force)
{
    Tf_updates_window dialog(nullptr);
    apply_language("Deutsch");
    test_desktop().answer_modal([&](wxDialog& shown) {
        EXPECT_EQ(shown.GetTitle(), "Aktualisierungen");
        EXPECT_EQ(dialog.download_button->GetLabel(), "Herunterladen");
        return wxID_CANCEL;
    });
    desktop().show_modal(dialog);
}

}  // namespace
