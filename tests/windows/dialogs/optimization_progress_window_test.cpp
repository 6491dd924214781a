// The progress box of a run: what it holds, the gauge driven tick by tick, and its two ways out.

#include "windows/dialogs/optimization_progress_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"
#include "windows/control_ids.h"
#include "windows/title_width.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

struct OptimizationProgressWindow : ::testing::Test {
    wxFrame* parent = nullptr;

    void SetUp() override
    {
        apply_language("English");
        parent = new wxFrame(nullptr, wxID_ANY, "parent");
        parent->SetSize(0, 0, 800, 600);
        show_on_screen(*parent);
    }

    void TearDown() override
    {
        parent->Destroy();
        pump_events();
        apply_language("English");
    }
};

// One tick of the box's timer, as the toolkit delivers it.
void timer_fires(Tf_optimization_progress_window& box)
{
    wxTimerEvent event(*box.timer);
    box.on_timer(event);
}

TEST_F(OptimizationProgressWindow, holds_a_message_a_gauge_and_stop_and_has_no_close_box)
{
    Tf_optimization_progress_window box(parent);
    EXPECT_EQ(box.GetTitle(), "Optimization");
    EXPECT_NE(box.GetWindowStyleFlag() & wxCAPTION, 0);
    EXPECT_EQ(box.GetWindowStyleFlag() & (wxSYSTEM_MENU | wxCLOSE_BOX), 0);
    EXPECT_EQ(box.message_text->GetLabel(), "Optimizing ... please wait.");
    EXPECT_EQ(box.gauge->GetRange(), 100);
    EXPECT_TRUE(box.gauge->IsVertical() == false);
    EXPECT_EQ(box.stop_button->GetLabel(), "Stop");
    EXPECT_NE(box.stop_button->GetWindowStyleFlag() & wxBORDER_NONE, 0);
    // Top to bottom, each as wide as the box's inside but the button's border of 5.
    EXPECT_LT(box.message_text->GetPosition().y, box.gauge->GetPosition().y);
    EXPECT_LT(box.gauge->GetPosition().y, box.stop_button->GetPosition().y);
    EXPECT_EQ(box.stop_button->GetPosition().x, 5);
    EXPECT_EQ(box.gauge->GetSize().GetWidth(), box.GetClientSize().GetWidth());
}

// The gauge moves one step per tick of the box's timer that follows a tick of the run's timer,
// shows 0 to 100 and then 0 again, and each showing starts from 0.
TEST_F(OptimizationProgressWindow, the_gauge_steps_only_after_a_run_tick_and_wraps_after_100)
{
    Tf_optimization_progress_window box(parent);
    std::vector<int> shown;
    test_desktop().answer_modal([&](wxDialog&) {
        EXPECT_TRUE(box.IsShown());
        EXPECT_NE(box.timer, nullptr);
        EXPECT_TRUE(box.timer->IsRunning());
        EXPECT_EQ(box.timer->GetInterval(), 100);
        EXPECT_EQ(box.timer->GetId(), k_run_timer_id);
        EXPECT_EQ(box.step, 0);
        EXPECT_EQ(box.gauge->GetValue(), 0);
        timer_fires(box);
        EXPECT_EQ(box.step, 0) << "no tick, no move";
        for (int i = 0; i < 102; ++i) {
            box.tick = true;
            timer_fires(box);
            EXPECT_FALSE(box.tick);
            shown.push_back(box.gauge->GetValue());
            timer_fires(box);
            EXPECT_EQ(box.gauge->GetValue(), shown.back()) << "one step per tick";
        }
        click(*box.stop_button);
        return 0;
    });
    EXPECT_EQ(desktop().show_modal(box), k_dialog_cancel);
    ASSERT_EQ(shown.size(), 102u);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(shown[101], 0);
    EXPECT_FALSE(box.timer->IsRunning()) << "Stop stops the timer";

    set_text(txt_stop, "Halt");
    test_desktop().answer_modal([&](wxDialog&) {
        EXPECT_EQ(box.step, 0);
        EXPECT_EQ(box.gauge->GetValue(), 0);
        EXPECT_EQ(box.stop_button->GetLabel(), "Halt") << "the texts of the language in force";
        return k_dialog_ok;
    });
    box.step = 40;
    box.gauge->SetValue(40);
    desktop().show_modal(box);
}

// What the main window does at the end of a run, and what a window manager's close does.
TEST_F(OptimizationProgressWindow, a_close_ends_it_with_the_stop_code_and_drops_its_timer)
{
    Tf_optimization_progress_window box(parent);
    test_desktop().answer_modal([&](wxDialog&) {
        box.Close();
        return k_dialog_ok;
    });
    EXPECT_EQ(desktop().show_modal(box), k_dialog_cancel);
    EXPECT_EQ(box.timer, nullptr);
    EXPECT_FALSE(box.IsShown());
}

// The box fits its short message; its title, longer in many languages, read "O... on" in the title
// bar. Once up it is as wide as its title's text in bold and some room for the bar's icon.
TEST_F(OptimizationProgressWindow, in_every_language_the_box_is_as_wide_as_its_title)
{
    init_language_names();
    Tf_optimization_progress_window box(parent);
    for (const char* language : g_english_language_names) {
        if (HasFailure()) break;  // one language too narrow tells it all
        SCOPED_TRACE(language);
        apply_language(language);
        test_desktop().answer_modal([&](wxDialog&) {
            const wxFont bold = box.GetFont().Bold();
            int title = 0;
            int height = 0;
            box.GetTextExtent(box.GetTitle(), &title, &height, nullptr, nullptr, &bold);
            // The X server may report the first size of the showing after the widened one.
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (box.GetSize().GetWidth() < title + 60 && std::chrono::steady_clock::now() < give_up) pump_events();
            EXPECT_GE(box.GetSize().GetWidth(), title + 60) << box.GetTitle();
            return k_dialog_cancel;
        });
        desktop().show_modal(box);
    }
}

TEST_F(OptimizationProgressWindow, screenshots_in_greek_and_chinese)
{
    const struct {
        const char* language;
        const char* picture;
    } cases[] = {{"Ελληνικά", "progress_greek"}, {"Chinese (Traditional)", "progress_chinese_traditional"}};
    for (const auto& c : cases) {
        apply_language(c.language);
        Tf_optimization_progress_window box(parent);
        test_desktop().answer_modal([&](wxDialog&) {
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (box.GetSize().GetWidth() < title_bar_width(box) && std::chrono::steady_clock::now() < give_up)
                pump_events();
            EXPECT_FALSE(save_window_screenshot(box, c.picture).empty());
            return k_dialog_cancel;
        });
        desktop().show_modal(box);
    }
}

}  // namespace
