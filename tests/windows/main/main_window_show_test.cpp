// Showing the main frame: what the show handler puts in line, what a hide leaves alone, and the frame
// as the first run shows it with the sample data.

#include "windows/harness/app_session.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>

namespace {

struct MainWindowShow : ::testing::Test {
    void SetUp() override
    {
        apply_language("English");
        g_program_settings = t_program_settings{};
        g_interface_layout.reset_defaults();
    }

    void TearDown() override { apply_language("English"); }
};

TEST_F(MainWindowShow, showing_sets_title_texts_and_states_and_hiding_changes_nothing)
{
    auto* frame = new Tf_main_window;
    frame->SetSize(0, 0, 1400, 900);
    frame->SetTitle("other");
    g_interface_layout.two_panels = 1;
    frame->parts_side->file.edited();
    frame->stock_side->file.edited();
    g_accept_state = t_accept_state::applied;
    show_on_screen(*frame);
    EXPECT_EQ(frame->GetTitle(), "Tavlo");
    EXPECT_EQ(frame->results_side->labels_button->GetLabel(), "Sticker");
    EXPECT_TRUE(frame->two_panels_check->GetValue());
    EXPECT_FALSE(frame->parts_side->file.grid_edited());
    EXPECT_FALSE(frame->stock_side->file.grid_edited());
    EXPECT_EQ(g_accept_state, t_accept_state::none);

    frame->SetTitle("other");
    frame->parts_side->file.edited();
    g_accept_state = t_accept_state::applied;
    frame->Hide();
    pump_events();
    EXPECT_EQ(frame->GetTitle(), "other");
    EXPECT_TRUE(frame->parts_side->file.grid_edited());
    EXPECT_EQ(g_accept_state, t_accept_state::applied);
    frame->parts_side->file.filled();
    g_accept_state = t_accept_state::none;
    g_interface_layout.two_panels = 0;
    frame->Destroy();
    pump_events();
}

// The first run's frame with the sample, then the same frame after a change to German.
TEST_F(MainWindowShow, screenshots_of_the_first_run_and_of_a_change_of_language)
{
    t_app_session session;
    ASSERT_NE(g_main_window, nullptr);
    EXPECT_EQ(g_main_window->results_side->results_notebook->GetPageCount(), 0u) << "no results yet";
    EXPECT_FALSE(save_screenshot(*g_main_window, "main_window_shown_with_sample").empty());
    apply_language("Deutsch");
    g_main_window->refresh_texts();
    EXPECT_EQ(g_main_window->results_side->statistics_button->GetLabel(), "Statistik");
    EXPECT_FALSE(save_screenshot(*g_main_window, "main_window_texts_refreshed_german").empty());
}

}  // namespace
