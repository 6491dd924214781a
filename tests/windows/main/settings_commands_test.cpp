// The settings commands of the frame: the dispatch of the selector's codes, the language, the
// default interface and the "Two panels" arrangement.

#include "windows/harness/app_session.h"
#include "windows/harness/solved_project.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/dialogs/choose_language_window.h"
#include "windows/dialogs/interface_settings_window.h"
#include "windows/dialogs/project_selector_window.h"
#include "windows/dialogs/settings_selector_window.h"
#include "windows/dialogs/technical_settings_window.h"
#include "windows/main/main_window.h"
#include "windows/main/settings_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/parts_grid.h"

#include "editor/layout_view_state.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "project/project.h"
#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/wx_text.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/splitter.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace {

struct SettingsCommands : ::testing::Test {
    std::unique_ptr<t_project> project;
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        init_language_names();
        fill_language_choice_names();
        use_default_program_settings();
        project = std::make_unique<t_project>();
        g_project = project.get();
        frame = show_main_window(1200, 800);
    }

    void TearDown() override
    {
        if (frame != nullptr) frame->Destroy();
        pump_events();
        g_project = nullptr;
        use_default_program_settings();
    }

    void set_two_panels(bool on)
    {
        click_check_box(*frame->two_panels_check, on);
        pump_events();
    }
};

TEST_F(SettingsCommands, each_code_runs_its_command_and_others_run_nothing)
{
    enum class t_shows { nothing, question, dialog };
    struct t_case {
        int code;
        t_shows shows;
        const std::type_info* dialog;
    };
    const t_case cases[] = {
        {k_settings_technical, t_shows::dialog, &typeid(Tf_technical_settings_window)},
        {k_settings_interface, t_shows::dialog, &typeid(Tf_interface_settings_window)},
        {k_settings_default_interface, t_shows::question, nullptr},
        {k_settings_language, t_shows::dialog, &typeid(Tf_choose_language_window)},
        {0, t_shows::nothing, nullptr},
        {-6, t_shows::nothing, nullptr},
        {k_dialog_cancel, t_shows::nothing, nullptr},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::size_t before = test_desktop().asked().size();
        if (c.shows == t_shows::question) test_desktop().answer_message(wxNO);
        if (c.shows == t_shows::dialog)
            test_desktop().answer_modal([&](wxDialog& shown) {
                EXPECT_EQ(std::type_index(typeid(shown)), std::type_index(*c.dialog));
                EXPECT_EQ(shown.GetParent(), frame);
                EXPECT_TRUE(frame->results_side->layout_page->layout_canvas_paused());
                return k_dialog_cancel;
            });
        frame->settings_commands->run_settings_command(c.code);
        EXPECT_FALSE(frame->results_side->layout_page->layout_canvas_paused());
        const auto& asked = test_desktop().asked();
        ASSERT_EQ(asked.size(), before + (c.shows == t_shows::nothing ? 0 : 1));
        if (c.shows == t_shows::question) {
            EXPECT_EQ(asked.back().kind, t_prompt_kind::message_box);
        }
    }
}

TEST_F(SettingsCommands, the_settings_and_project_buttons_show_their_selectors_and_run_the_choice)
{
    test_desktop().answer_modal([](wxDialog& shown) {
        click(*dynamic_cast<Tf_settings_selector_window&>(shown).technical_button);
        return 0;
    });
    test_desktop().answer_modal([](wxDialog& shown) {
        EXPECT_NE(dynamic_cast<Tf_technical_settings_window*>(&shown), nullptr);
        return k_dialog_cancel;
    });
    click(*frame->settings_button);
    test_desktop().answer_modal([](wxDialog& shown) {
        EXPECT_NE(dynamic_cast<Tf_settings_selector_window*>(&shown), nullptr) << "the same selector again";
        shown.Close();
        return 0;
    });
    click(*frame->settings_button);
    EXPECT_EQ(g_settings_selector_window.find()->GetParent(), frame);
    test_desktop().answer_modal([](wxDialog& shown) {
        EXPECT_NE(dynamic_cast<Tf_project_selector_window*>(&shown), nullptr);
        return 0;
    });
    click(*frame->project_button);
    EXPECT_EQ(test_desktop().asked().size(), 4u);
}

TEST_F(SettingsCommands, the_language_chooser_preselects_the_configured_language_or_english)
{
    struct t_case {
        const char* configured;
        const char* preselected;
    };
    for (const t_case& c : {t_case{"Klingon", "English"}, t_case{"Magyar", "Magyar"}, t_case{"German", "Deutsch"}}) {
        SCOPED_TRACE(c.configured);
        g_program_settings.set_language(c.configured);
        test_desktop().answer_modal([&](wxDialog& shown) {
            EXPECT_EQ(static_cast<Tf_choose_language_window&>(shown).selected_name(), c.preselected);
            return k_dialog_cancel;
        });
        frame->settings_commands->change_language();
        EXPECT_STREQ(g_program_settings.language, c.configured) << "Cancel changes nothing";
    }
    EXPECT_EQ(frame->settings_button->GetLabel(), "Settings");
}

TEST_F(SettingsCommands, ok_in_the_language_chooser_stores_the_native_name_and_refreshes_the_window)
{
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& chooser = static_cast<Tf_choose_language_window&>(shown);
        chooser.language_choice->SetSelection(find_language_index("Deutsch"));
        click(*chooser.FindWindow(wxID_OK));
        return 0;
    });
    frame->settings_commands->change_language();
    EXPECT_STREQ(g_program_settings.language, "Deutsch");
    EXPECT_EQ(frame->settings_button->GetLabel(), wxstring_from_utf8(txt_settings));
    EXPECT_EQ(frame->settings_button->GetLabel(), "Einstellungen");
}

TEST_F(SettingsCommands, default_interface_no_changes_nothing_and_yes_restores_and_applies_the_defaults)
{
    apply_language("Deutsch");
    frame->refresh_texts();
    g_program_settings.set_language("Deutsch");
    g_program_settings.color_size = 0x123456;
    g_program_settings.show_info_2d.show_cut_index = 1;
    g_interface_layout.columns.parts.color.visible = !g_interface_layout.columns.parts.color.visible;
    g_interface_layout.columns.parts.length.width = 3;
    set_two_panels(true);
    ASSERT_FALSE(frame->main_splitter->IsShown());
    const t_program_settings settings = g_program_settings;
    const t_interface_layout layout = g_interface_layout;
    const t_technical_parameters technical = project->technical_parameters;

    test_desktop().answer_message(wxNO);
    frame->settings_commands->restore_defaults();
    const t_prompt& question = test_desktop().asked().back();
    EXPECT_EQ(question.caption, wxstring_from_utf8(txt_info));
    EXPECT_EQ(question.text, wxstring_from_utf8(txt_this_will_restore_all_parameters_to_their));
    EXPECT_TRUE(question.style & wxYES_NO);
    EXPECT_TRUE(g_program_settings == settings);
    EXPECT_TRUE(g_interface_layout == layout);

    test_desktop().answer_message(wxYES);
    frame->settings_commands->restore_defaults();
    pump_events();
    EXPECT_STREQ(g_program_settings.language, "English");
    EXPECT_EQ(g_program_settings.color_size, 0);
    EXPECT_EQ(g_program_settings.show_info_2d.show_cut_index, 0);
    EXPECT_EQ(g_interface_layout.two_panels, 0);
    t_table_columns default_columns = layout.columns;
    set_default_column_visibility(default_columns);
    EXPECT_EQ(g_interface_layout.columns.parts.color.visible, default_columns.parts.color.visible);
    EXPECT_EQ(g_interface_layout.columns.parts.length.width, 0) << "the default, fitted to the caption";
    expect_columns_fit_their_texts(*frame->parts_side->grid, "parts");
    EXPECT_FALSE(frame->two_panels_check->GetValue());
    EXPECT_TRUE(frame->main_splitter->IsShown());
    EXPECT_TRUE(frame->main_splitter->IsSplit());
    EXPECT_FALSE(frame->two_panel_notebook->IsShown());
    EXPECT_EQ(g_program_settings.show_info_2d.drawing_margin,
              frame->results_side->layout_page->measure_drawing_margin());
    EXPECT_EQ(frame->settings_button->GetLabel(), "Einstellungen") << "the shown language stays";
    EXPECT_TRUE(project->technical_parameters.equals(technical));
}

TEST_F(SettingsCommands, two_panels_moves_both_sides_into_the_notebook_and_back)
{
    const wxSize client = frame->GetClientSize();
    set_two_panels(true);
    EXPECT_EQ(g_interface_layout.two_panels, 1);
    wxNotebook& notebook = *frame->two_panel_notebook;
    ASSERT_EQ(notebook.GetPageCount(), 2u);
    EXPECT_EQ(notebook.GetPage(0), frame->data_panel);
    EXPECT_EQ(notebook.GetPage(1), frame->results_side->panel);
    EXPECT_EQ(notebook.GetPageText(0), "Data");
    EXPECT_EQ(notebook.GetPageText(1), "Results");
    EXPECT_EQ(notebook.GetPageImage(0), 0);
    EXPECT_EQ(notebook.GetPageImage(1), 1);
    EXPECT_EQ(notebook.GetSelection(), 0);
    EXPECT_TRUE(notebook.IsShown());
    EXPECT_FALSE(frame->main_splitter->IsShown());
    EXPECT_GT(notebook.GetSize().GetHeight(), client.GetHeight() / 2) << "the notebook fills the frame";
    EXPECT_GT(frame->data_panel->GetSize().GetWidth(), client.GetWidth() * 3 / 4);

    EXPECT_FALSE(save_screenshot(*frame, "main_window_two_panels_data").empty());

    // The splitter hid one panel when it unsplit: a hidden page would have no tab to turn to.
    notebook.SetSelection(1);
    EXPECT_EQ(notebook.GetSelection(), 1);
    EXPECT_FALSE(save_screenshot(*frame, "main_window_two_panels").empty());
    notebook.SetSelection(0);

    // Showing the frame arranges the panels again: pages are not added twice.
    frame->apply_interface_layout();
    EXPECT_EQ(notebook.GetPageCount(), 2u);

    set_two_panels(false);
    EXPECT_EQ(g_interface_layout.two_panels, 0);
    EXPECT_EQ(notebook.GetPageCount(), 0u);
    EXPECT_FALSE(notebook.IsShown());
    EXPECT_TRUE(frame->main_splitter->IsShown());
    ASSERT_TRUE(frame->main_splitter->IsSplit());
    EXPECT_EQ(frame->main_splitter->GetWindow1(), frame->data_panel);
    EXPECT_EQ(frame->main_splitter->GetWindow2(), frame->results_side->panel);
    EXPECT_EQ(frame->data_panel->GetParent(), frame->main_splitter);
    EXPECT_EQ(frame->results_side->panel->GetParent(), frame->main_splitter);
    EXPECT_TRUE(frame->data_panel->IsShown());
    EXPECT_TRUE(frame->results_side->panel->IsShown());

    frame->main_splitter->SetSashPosition(470);
    pump_events();
    set_two_panels(false);
    EXPECT_EQ(frame->main_splitter->GetSashPosition(), 470) << "off twice changes nothing";
    EXPECT_TRUE(frame->main_splitter->IsSplit());
    EXPECT_EQ(notebook.GetPageCount(), 0u);
}

// Ticked and unticked at 1024 pixels: the data side comes back at the width it had, which the
// interface layout keeps, and the sheet on show stays on show.
TEST_F(SettingsCommands, two_panels_off_again_restores_the_data_width_and_keeps_the_shown_sheet)
{
    t_solved_project solved;
    frame->SetSize(1024, 700);
    frame->results_side->rebuild_results_pages();
    frame->results_side->layout_page->select_layout_2d(1);
    frame->main_splitter->SetSashPosition(460);
    pump_events();
    set_two_panels(true);
    set_two_panels(false);
    EXPECT_EQ(frame->main_splitter->GetSashPosition(), 460);
    EXPECT_EQ(g_interface_layout.BasicDataWidth, 460);
    EXPECT_EQ(frame->results_side->layout_page->layout_view().selected_sheet_index, 1);
    EXPECT_EQ(frame->results_side->layout_page->navigator_sheet_2d(), 1);
    EXPECT_FALSE(save_screenshot(*frame, "main_window_two_panels_off_again").empty());
    frame->Destroy();  // before the results it shows
    frame = nullptr;
    pump_events();
}

// The whole program: a language chosen, the defaults restored, and the settings written at exit.
TEST(SettingsCommandsSession, the_restored_defaults_keep_the_shown_language_and_write_english_at_exit)
{
    t_app_session session;
    Tf_main_window& frame = *g_main_window;
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& chooser = static_cast<Tf_choose_language_window&>(shown);
        chooser.language_choice->SetSelection(find_language_index("Deutsch"));
        return k_dialog_ok;
    });
    frame.settings_commands->change_language();
    ASSERT_STREQ(g_program_settings.language, "Deutsch");
    click_check_box(*frame.two_panels_check, true);
    test_desktop().answer_message(wxYES);
    frame.settings_commands->restore_defaults();
    EXPECT_EQ(frame.settings_button->GetLabel(), "Einstellungen");
    EXPECT_TRUE(frame.main_splitter->IsSplit());
    session.end();
    const std::string written = run_python(
        "import sys, xml.etree.ElementTree as et\n"
        "root = et.parse(sys.argv[1]).getroot()\n"
        "print(root.find('.//language').text, root.find('.//two_panels').text)\n",
        test_home() / ".config/tavlo/interface.xml");
    EXPECT_EQ(written, "English 0\n");
    apply_language("English");
}

}  // namespace
