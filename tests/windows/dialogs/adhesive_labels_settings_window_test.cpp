// The label settings dialog: the record there and back, and the fields its Print check refuses.

#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "files/program_settings.h"
#include "texts/languages.h"
#include "windows/dialogs/adhesive_labels_settings_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

struct AdhesiveLabelsWindow : ::testing::Test {
    Tf_adhesive_labels_parts_settings_window* window = nullptr;

    void SetUp() override
    {
        apply_language("English");
        window = &g_adhesive_labels_settings_window.get(nullptr);
    }
    void TearDown() override
    {
        window->Destroy();
        pump_events();
        EXPECT_EQ(g_adhesive_labels_settings_window.find(), nullptr);
    }
};

t_adhesive_labels_settings changed_settings()
{
    t_adhesive_labels_settings s;
    s.num_labels_1d = 4;
    s.num_labels_parts = 20;
    s.num_labels_2d = 1;
    s.num_rows = 10;
    s.num_cols = 4;
    s.paper_top_margin_percent = 2.5;
    s.paper_left_margin_percent = 3;
    s.paper_right_margin_percent = 4.25;
    s.paper_bottom_margin_percent = 0;
    s.label_margin_percent = 7;
    s.show_customer = 0;
    s.show_label = 0;
    s.show_size = 0;
    s.show_material = 0;
    s.show_date = 0;
    s.show_custom_text1 = 1;
    s.custom_text1 = L"Danke schön";
    s.print_all_parts = 0;
    s.font.face_name = L"DejaVu Sans";
    s.font.size = 9;
    s.font.bold = 1;
    return s;
}

TEST_F(AdhesiveLabelsWindow, the_record_goes_there_and_back_but_the_counts)
{
    const t_adhesive_labels_settings s = changed_settings();
    adhesive_labels_settings_to_window(s);
    EXPECT_EQ(window->labels_count_text->GetValue(), "25");
    EXPECT_EQ(window->top_margin_text->GetValue(), "2.5");
    EXPECT_EQ(window->font_text->GetLabel(), "DejaVu Sans 9");

    t_adhesive_labels_settings back;
    back.num_labels_parts = 77;
    back.print_all_parts = 0;
    adhesive_labels_settings_from_window(back);
    t_adhesive_labels_settings expected = s;
    expected.num_labels_1d = 0;
    expected.num_labels_parts = 77;
    expected.num_labels_2d = 0;
    expected.print_all_parts = 1;
    EXPECT_EQ(back, expected);
}

TEST_F(AdhesiveLabelsWindow, print_refuses_what_cannot_be_laid_out_and_focuses_the_field)
{
    struct t_case {
        const char* what;
        wxTextCtrl* Tf_adhesive_labels_parts_settings_window::*field;
        const char* typed;
        wxTextCtrl* Tf_adhesive_labels_parts_settings_window::*other;  // typed "60" as well, or null
    };
    using W = Tf_adhesive_labels_parts_settings_window;
    const t_case cases[] = {
        {"no rows", &W::rows_text, "0", nullptr},
        {"101 columns", &W::columns_text, "101", nullptr},
        {"rows not a number", &W::rows_text, "abc", nullptr},
        {"negative margin", &W::left_margin_text, "-1", nullptr},
        {"margin not a number", &W::bottom_margin_text, "x", nullptr},
        {"top and bottom 120", &W::top_margin_text, "60", &W::bottom_margin_text},
        {"left and right 120", &W::left_margin_text, "60", &W::right_margin_text},
        {"label margin 50", &W::label_margin_text, "50", nullptr},
    };
    for (const t_case& c : cases) {
        adhesive_labels_settings_to_window(t_adhesive_labels_settings{});
        (window->*c.field)->ChangeValue(c.typed);
        if (c.other != nullptr) (window->*c.other)->ChangeValue("60");
        int ended = 0;
        test_desktop().answer_modal([&](wxDialog& shown) {
            test_desktop().answer_message(wxOK);
            click(*window->print_button);
            // Still open: the refusal did not end it.
            EXPECT_TRUE(shown.IsModal()) << c.what;
            EXPECT_EQ(wxWindow::FindFocus(), window->*c.field) << c.what;
            return wxID_CANCEL;
        });
        ended = desktop().show_modal(*window);
        EXPECT_EQ(ended, wxID_CANCEL) << c.what;
        ASSERT_FALSE(test_desktop().asked().empty());
        EXPECT_EQ(test_desktop().asked().back().kind, t_prompt_kind::message_box) << c.what;
        test_desktop().reset();
    }
}

TEST_F(AdhesiveLabelsWindow, print_ends_the_dialog_when_every_field_is_good)
{
    adhesive_labels_settings_to_window(changed_settings());
    test_desktop().answer_modal([&](wxDialog& shown) {
        save_window_screenshot(shown, "adhesive_labels_settings");
        click(*window->print_button);
        return 0;
    });
    EXPECT_EQ(desktop().show_modal(*window), k_print_labels);
}

TEST_F(AdhesiveLabelsWindow, a_command_takes_the_settings_back_only_on_print)
{
    t_adhesive_labels_settings& settings = g_program_settings.demand_labels;
    settings = t_adhesive_labels_settings{};
    test_desktop().answer_modal([&](wxDialog&) {
        window->rows_text->ChangeValue("4");
        return wxID_CANCEL;
    });
    EXPECT_FALSE(ask_adhesive_labels_settings(nullptr));
    EXPECT_EQ(settings.num_rows, 8);
    test_desktop().answer_modal([&](wxDialog&) {
        window->rows_text->ChangeValue("4");
        click(*window->print_button);
        return 0;
    });
    EXPECT_TRUE(ask_adhesive_labels_settings(nullptr));
    EXPECT_EQ(settings.num_rows, 4);
    settings = t_adhesive_labels_settings{};
}

}  // namespace
