// The cut export options dialog: its fields over the record, the same-line rule, and the question
// that keeps the record on anything but OK.

#include "windows/control_ids.h"
#include "windows/dialogs/export_cuts_options_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <string>

namespace {

struct ExportCutsOptionsWindow : ::testing::Test {
    void SetUp() override { apply_language("English"); }
    void TearDown() override { g_export_cuts_options_window.destroy(); }
};

// Every edited text different, the same-line flag off.
t_export_cuts_settings distinct_settings()
{
    t_export_cuts_settings s;
    s.start_cut_prefix = L"S<";
    s.start_cut_sufix = L">s";
    s.end_cut_prefix = L"E<";
    s.end_cut_sufix = L">e";
    s.X_prefix = L"x=";
    s.Y_prefix = L"y=";
    s.separator = L"|";
    s.start_end_cut_on_the_same_line = 0;
    return s;
}

// E or e for the two end fields being enabled.
std::string end_fields(const Tf_export_cuts_options_window& w)
{
    return std::string(1, w.end_prefix_text->IsThisEnabled() ? 'E' : 'e') + (w.end_suffix_text->IsThisEnabled() ? 'E' : 'e');
}

TEST_F(ExportCutsOptionsWindow, the_fields_read_back_into_their_own_texts_and_leave_the_rest_of_the_record)
{
    Tf_export_cuts_options_window window(nullptr);
    const t_export_cuts_settings shown = distinct_settings();
    window.export_cuts_settings_to_window(shown);
    EXPECT_EQ(window.x_prefix_text->GetValue(), "x=");
    EXPECT_EQ(window.start_suffix_text->GetValue(), ">s");
    t_export_cuts_settings read;
    read.header = L"kept";
    read.show_level = 1;
    window.export_cuts_settings_from_window(read);
    t_export_cuts_settings expected = shown;
    expected.header = L"kept";
    expected.show_level = 1;
    EXPECT_EQ(read, expected);
}

TEST_F(ExportCutsOptionsWindow, same_line_disables_the_end_fields_whose_texts_are_still_stored)
{
    Tf_export_cuts_options_window window(nullptr);
    t_export_cuts_settings settings;  // start and end on the same line by default
    settings.start_end_cut_on_the_same_line = 7;
    window.export_cuts_settings_to_window(settings);
    EXPECT_TRUE(window.same_line_check->GetValue());
    EXPECT_EQ(end_fields(window), "ee");
    click_check_box(*window.same_line_check, false);
    EXPECT_EQ(end_fields(window), "EE");
    click_check_box(*window.same_line_check, true);
    EXPECT_EQ(end_fields(window), "ee");

    window.end_prefix_text->SetValue("END");
    window.separator_text->SetValue(" ");
    window.export_cuts_settings_from_window(settings);
    EXPECT_EQ(settings.end_cut_prefix, L"END");
    EXPECT_EQ(settings.separator, L" ");
    EXPECT_EQ(settings.start_end_cut_on_the_same_line, 1);

    window.export_cuts_settings_to_window(distinct_settings());
    EXPECT_EQ(end_fields(window), "EE");
}

TEST_F(ExportCutsOptionsWindow, the_question_keeps_the_record_unless_ok_and_shows_the_record_each_time)
{
    wxFrame first(nullptr, wxID_ANY, "first");
    wxFrame second(nullptr, wxID_ANY, "second");
    t_export_cuts_settings settings = distinct_settings();
    test_desktop().answer_modal([&](wxDialog& dialog) {
        auto& w = static_cast<Tf_export_cuts_options_window&>(dialog);
        EXPECT_EQ(w.GetTitle(), "Export options Alpha testing");
        EXPECT_EQ(wxWindow::FindFocus(), w.x_prefix_text);
        save_window_screenshot(w, "export_cuts_options");
        w.x_prefix_text->SetValue("edited");
        return k_dialog_cancel;
    });
    EXPECT_FALSE(ask_export_cuts_settings(&first, settings));
    EXPECT_EQ(settings, distinct_settings());

    test_desktop().answer_modal([&](wxDialog& dialog) {
        auto& w = static_cast<Tf_export_cuts_options_window&>(dialog);
        EXPECT_EQ(w.x_prefix_text->GetValue(), "x=") << "the record, not the cancelled edit";
        w.separator_text->SetValue(" ");
        click_check_box(*w.same_line_check, true);
        return k_dialog_ok;
    });
    EXPECT_TRUE(ask_export_cuts_settings(&second, settings));
    EXPECT_EQ(settings.separator, L" ");
    EXPECT_EQ(settings.start_end_cut_on_the_same_line, 1);
    ASSERT_EQ(test_desktop().asked().size(), 2u);
    EXPECT_EQ(test_desktop().asked()[1].parent, &first) << "one dialog, made by the first user";
}

}  // namespace
