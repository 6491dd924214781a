// The project and settings selectors and the Sort dialog: the code each button, key and the close
// box ends them with, and their texts and caption at each showing.

#include "windows/control_ids.h"
#include "windows/dialogs/project_selector_window.h"
#include "windows/dialogs/settings_selector_window.h"
#include "windows/dialogs/sort_options_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"
#include "windows/wx_text.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/stattext.h>

#include <functional>

namespace {

struct SelectorDialogs : ::testing::Test {
    void SetUp() override { apply_language("English"); }
    void TearDown() override { apply_language("English"); }
};

// What the person does in the shown dialog.
using t_action = std::function<void(wxDialog&)>;

t_action key(int code, bool control)
{
    return [code, control](wxDialog& dialog) {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = code;
        event.m_controlDown = control;
        event.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(event);
    };
}

t_action close_box() { return [](wxDialog& dialog) { dialog.Close(); }; }

template <typename Window>
t_action press(wxButton* Window::*button)
{
    return [button](wxDialog& dialog) { click(*(static_cast<Window&>(dialog).*button)); };
}

// Shows the dialog modally and does the action inside its loop; the code it ended with. A dialog
// still open after the action ends with -99.
int code_after(wxDialog& dialog, const t_action& action)
{
    test_desktop().answer_modal([&](wxDialog& shown) {
        EXPECT_EQ(&shown, &dialog);
        action(shown);
        return -99;
    });
    return desktop().show_modal(dialog);
}

struct t_code_case {
    const char* name;
    t_action action;
    int code;
};

TEST_F(SelectorDialogs, the_project_selector_ends_with_the_code_of_its_button_zero_on_a_key_and_cancel_on_the_close_box)
{
    Tf_project_selector_window selector(nullptr);
    const t_code_case cases[] = {
        {"Import", press(&Tf_project_selector_window::import_button), k_project_import},
        {"Export", press(&Tf_project_selector_window::export_button), k_project_export},
        {"Export everything", press(&Tf_project_selector_window::export_everything_button),
         k_project_export_everything},
        {"About", press(&Tf_project_selector_window::about_button), k_project_about},
        {"Escape", key(WXK_ESCAPE, false), 0},
        {"Ctrl+W", key('W', true), 0},
        {"close box", close_box(), k_dialog_cancel},
        {"W alone goes on to the dialog", key('W', false), -99},
    };
    for (const t_code_case& c : cases) EXPECT_EQ(code_after(selector, c.action), c.code) << c.name;
}

TEST_F(SelectorDialogs, the_project_selector_shows_four_buttons_with_images_in_the_language_in_force)
{
    Tf_project_selector_window selector(nullptr);
    set_text(txt_import, "Importieren");
    set_text(txt_project, "Projekt");
    test_desktop().answer_modal([&](wxDialog&) {
        EXPECT_EQ(selector.GetTitle(), "Projekt");
        EXPECT_EQ(selector.import_button->GetLabel(), "Importieren");
        int top = -1;
        for (wxButton* shown : {selector.import_button, selector.export_button, selector.export_everything_button,
                                selector.about_button}) {
            EXPECT_EQ(shown->GetBitmap().GetWidth(), 16) << shown->GetLabel();
            EXPECT_GT(shown->GetPosition().y, top) << shown->GetLabel() << " lies below the one before";
            EXPECT_GE(shown->GetSize().GetWidth(), shown->GetBestSize().GetWidth()) << shown->GetLabel();
            top = shown->GetPosition().y;
        }
        EXPECT_EQ(selector.export_button->GetLabel(), "Export");
        EXPECT_EQ(selector.export_everything_button->GetLabel(), "Export everything");
        EXPECT_EQ(selector.about_button->GetLabel(), "About");
        save_window_screenshot(selector, "project_selector");
        return k_dialog_cancel;
    });
    desktop().show_modal(selector);
}

TEST_F(SelectorDialogs, the_settings_selector_ends_with_the_code_of_its_button_zero_on_a_key_and_cancel_on_the_close_box)
{
    Tf_settings_selector_window selector(nullptr);
    const t_code_case cases[] = {
        {"Technical", press(&Tf_settings_selector_window::technical_button), k_settings_technical},
        {"Interface", press(&Tf_settings_selector_window::interface_button), k_settings_interface},
        {"Language", press(&Tf_settings_selector_window::language_button), k_settings_language},
        {"Default interface", press(&Tf_settings_selector_window::defaults_button), k_settings_default_interface},
        {"Escape", key(WXK_ESCAPE, false), 0},
        {"Ctrl+W", key('W', true), 0},
        {"close box", close_box(), k_dialog_cancel},
    };
    for (const t_code_case& c : cases) EXPECT_EQ(code_after(selector, c.action), c.code) << c.name;
}

TEST_F(SelectorDialogs, the_settings_selector_shows_its_captions_with_dots_in_the_language_in_force)
{
    Tf_settings_selector_window selector(nullptr);
    EXPECT_EQ(selector.language_button->GetLabel(), "Language") << "until it is shown";
    const auto shown_captions = [&] {
        wxString shown;
        test_desktop().answer_modal([&](wxDialog&) {
            shown = selector.GetTitle();
            int top = -1;
            for (wxButton* button : {selector.technical_button, selector.interface_button, selector.language_button,
                                     selector.defaults_button}) {
                shown += "|" + button->GetLabel();
                EXPECT_EQ(button->GetBitmap().GetWidth(), 32) << button->GetLabel();
                EXPECT_GT(button->GetPosition().y, top) << button->GetLabel() << " lies below the one before";
                top = button->GetPosition().y;
            }
            save_window_screenshot(selector, "settings_selector");
            return k_dialog_cancel;
        });
        desktop().show_modal(selector);
        return shown;
    };
    EXPECT_EQ(shown_captions(), "Settings|Technical...|Interface...|Language ...|Default interface...");
    apply_language("Deutsch");
    EXPECT_EQ(shown_captions(), wxstring_from_utf8(txt_settings) + "|" + wxstring_from_utf8(txt_technical) + "...|" +
                                    wxstring_from_utf8(txt_interface) + "...|Language ...|" +
                                    wxstring_from_utf8(txt_default_interface) + "...");
    EXPECT_NE(wxstring_from_utf8(txt_technical), "Technical");
}

TEST_F(SelectorDialogs, sort_ends_with_its_direction_and_cancels_on_escape_ctrl_w_and_the_close_box)
{
    Tf_sort_options_window sort(nullptr);
    const t_code_case cases[] = {
        {"Ascending", press(&Tf_sort_options_window::ascending_button), k_sort_ascending},
        {"Descending", press(&Tf_sort_options_window::descending_button), k_sort_descending},
        {"Escape", key(WXK_ESCAPE, false), k_dialog_cancel},
        {"Ctrl+W", key('W', true), k_dialog_cancel},
        {"close box", close_box(), k_dialog_cancel},
    };
    for (const t_code_case& c : cases) EXPECT_EQ(code_after(sort, c.action), c.code) << c.name;
}

TEST_F(SelectorDialogs, sort_names_the_column_of_each_showing_in_the_language_in_force)
{
    Tf_sort_options_window* sort = &g_sort_options_window.get(nullptr);
    EXPECT_EQ(sort->column_text->GetLabel(), wxString(22, ' '));
    EXPECT_EQ(sort->GetTitle(), "Sort");
    const int blank_width = sort->GetClientSize().GetWidth();
    const auto shown_caption = [&](const wxString& caption) {
        sort->set_column_caption(caption);
        wxString shown;
        test_desktop().answer_modal([&](wxDialog&) {
            shown = sort->GetTitle() + "|" + sort->column_text->GetLabelText() + "|" + sort->ascending_button->GetLabel() +
                    "|" + sort->descending_button->GetLabel();
            EXPECT_GE(sort->column_text->GetSize().GetWidth(), sort->column_text->GetBestSize().GetWidth());
            save_window_screenshot(*sort, "sort_options");
            return k_dialog_cancel;
        });
        desktop().show_modal(*sort);
        return shown;
    };
    EXPECT_EQ(shown_caption("Length"), "Sort|Length|Ascending|Descending");
    set_text(txt_sort, "Sortieren");
    set_text(txt_ascending, "Aufsteigend");
    set_text(txt_descending, "Absteigend");
    EXPECT_EQ(shown_caption("Kunde & Auftrag, eine lange Spalte"),
              "Sortieren|Kunde & Auftrag, eine lange Spalte|Aufsteigend|Absteigend");
    EXPECT_GT(sort->GetClientSize().GetWidth(), blank_width) << "a long caption widens the dialog";
    delete sort;
    EXPECT_EQ(g_sort_options_window.find(), nullptr) << "the pointer does not outlive the dialog";
}

}  // namespace
