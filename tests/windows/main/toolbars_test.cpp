// The frame's toolbars in every language, at the smallest screen the frame is made for, over a
// solved project: every button whole (at least its best size) and none over another. Long captions
// (Greek, German) once squeezed the data side's buttons over each other and their pictures, and the
// layout page's options on a narrow results side.

#include "windows/harness/solved_project.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/run.h"
#include "windows/main/table_side.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/splitter.h>

#include <string>
#include <vector>

namespace {

struct t_toolbar {
    const char* name;
    std::vector<wxWindow*> controls;
};

std::vector<t_toolbar> toolbars_of(const Tf_main_window& w)
{
    return {
        {"top",
         {w.start_button, w.settings_button, w.project_button, w.about_button, w.updates_button, w.exit_button,
          w.two_panels_check}},
        {"pieces",
         {w.parts_side->open_button, w.parts_side->save_button, w.parts_side->import_button, w.parts_side->clear_button,
          w.parts_side->labels_button, w.parts_side->sort_button, w.parts_side->columns_button,
          w.parts_side->additional_button}},
        {"stock",
         {w.stock_side->import_button, w.stock_side->print_button, w.stock_side->columns_button,
          w.stock_side->additional_button}},
        {"results",
         {w.run->accept_button, w.results_side->save_table_button, w.results_side->save_solution_button,
          w.results_side->save_dxf_button, w.results_side->print_button, w.results_side->statistics_button,
          w.results_side->tabular_button, w.results_side->labels_button}},
        {"layout options",
         {w.results_side->layout_page->show_part_size_check, w.results_side->layout_page->show_part_label_check,
          w.results_side->layout_page->layout_additional_button, w.results_side->layout_page->centering_button,
          w.results_side->layout_page->manual_arrange_check, w.results_side->layout_page->axis_button}},
    };
}

// Every control at least its best size, inside its parent, and none over another of the toolbar.
void expect_whole_and_apart(const t_toolbar& toolbar)
{
    SCOPED_TRACE(toolbar.name);
    for (std::size_t i = 0; i < toolbar.controls.size(); ++i) {
        const wxWindow& control = *toolbar.controls[i];
        const wxString label = control.GetLabel();
        const wxSize size = control.GetSize();
        const wxSize best = control.GetBestSize();
        EXPECT_GE(size.x, best.x) << label;
        EXPECT_GE(size.y, best.y) << label;
        const wxRect inside(control.GetParent()->GetClientSize());
        EXPECT_TRUE(inside.Contains(control.GetRect())) << label << " lies outside its toolbar";
        for (std::size_t j = i + 1; j < toolbar.controls.size(); ++j)
            EXPECT_FALSE(control.GetScreenRect().Intersects(toolbar.controls[j]->GetScreenRect()))
                << label << " over " << toolbar.controls[j]->GetLabel();
    }
}

struct FrameToolbars : ::testing::TestWithParam<int> {
    void TearDown() override { apply_language("English"); }
};

TEST_P(FrameToolbars, show_every_button_whole_and_apart_at_1024_by_700)
{
    init_language_names();
    const char* language = g_english_language_names[GetParam()];
    SCOPED_TRACE(language);
    use_default_settings();
    apply_language(language);
    t_solved_project project;  // the layout page and its options on show
    Tf_main_window* frame = show_main_window(1024, 700);
    frame->results_side->rebuild_results_pages();
    pump_events();
    for (const t_toolbar& toolbar : toolbars_of(*frame)) expect_whole_and_apart(toolbar);
    // The sash dragged far left stops where the data side's buttons still fit.
    frame->main_splitter->SetSashPosition(100);
    pump_events();
    for (const t_toolbar& toolbar : toolbars_of(*frame)) expect_whole_and_apart(toolbar);
    frame->Destroy();
    pump_events();
}

INSTANTIATE_TEST_SUITE_P(Languages, FrameToolbars, ::testing::Range(0, k_language_count),
                         [](const ::testing::TestParamInfo<int>& info) { return language_test_name(info.param); });

// The frame with a solved project on show, in the languages with the longest captions and in
// English, at the smallest and a large screen.
TEST(FrameScreenshots, greek_german_and_english_at_1024_by_700_and_1600_by_1000)
{
    for (const char* language : {"Greek", "German", "English"}) {
        for (const wxSize size : {wxSize(1024, 700), wxSize(1600, 1000)}) {
            use_default_settings();
            apply_language(language);
            t_solved_project project;
            Tf_main_window* frame = show_main_window(size.x, size.y);
            frame->results_side->rebuild_results_pages();
            pump_events();
            const std::string name = "frame_" + std::string(language) + "_" + std::to_string(size.x);
            EXPECT_FALSE(save_window_screenshot(*frame, name).empty());
            frame->Destroy();
            pump_events();
        }
    }
    apply_language("English");
}

}  // namespace
