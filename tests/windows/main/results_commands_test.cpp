// The results toolbar's commands over a solved project (bars and sheets from real runs): which
// command each button runs on each page, the DXF exports read back by ezdxf with their cancels and
// failures, the label counts and previews, the sheet printout, and the widths the tabular view and
// the statistics window keep.

#include "windows/harness/app_session.h"
#include "windows/harness/solved_project.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/results_page_1d.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "model/file_helpers.h"
#include "texts/languages.h"
#include "windows/control_ids.h"
#include "windows/dialogs/adhesive_labels_settings_window.h"
#include "windows/dialogs/choose_current_or_all_layouts_window.h"
#include "windows/dialogs/export_dxf_options_window.h"
#include "windows/dialogs/statistics_window.h"
#include "windows/dialogs/tabular_view_window.h"
#include "windows/main/gui_state.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/prntbase.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Closed polylines and texts of the model space, the unit code and the layers, as ezdxf reads them.
constexpr const char* k_dxf_summary = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
layers = sorted(layer.dxf.name for layer in doc.layers)
print(len(msp.query("LWPOLYLINE POLYLINE")), len(msp.query("TEXT")), doc.header.get("$INSUNITS", -1), ",".join(layers))
)";

struct ResultsCommands : ::testing::Test {
    t_solved_project project;
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        use_default_settings();
        frame = new Tf_main_window;
        frame->results_side->rebuild_results_pages();
    }

    void TearDown() override
    {
        frame->Destroy();
        pump_events();
        g_program_settings.set_defaults();
    }

    // Makes the page current; false when the notebook does not hold it or refuses to show it.
    bool show_page(wxWindow* page)
    {
        for (std::size_t i = 0; i < frame->results_side->results_notebook->GetPageCount(); ++i)
            if (frame->results_side->results_notebook->GetPage(i) == page) {
                frame->results_side->results_notebook->SetSelection(i);
                return frame->results_side->results_notebook->GetCurrentPage() == page;
            }
        return false;
    }

    // Leaves only the bar results: no Rectangular page, no shown sheet.
    void keep_bars_only()
    {
        frame->forget_result_pointers();
        project->sheets_2d.clear();
        frame->results_side->rebuild_results_pages();
    }

    std::size_t bar_polygons()
    {
        std::size_t count = project->bars.count();
        for (std::size_t i = 0; i < project->bars.count(); ++i) count += project->bars[i].pieces.size();
        return count;
    }
};

struct t_dxf_summary {
    std::size_t polygons = 0;
    std::size_t texts = 0;
    int units = -1;
    std::string layers;  // sorted, comma-separated
};

t_dxf_summary read_dxf(const fs::path& file)
{
    std::istringstream in(run_python(k_dxf_summary, file));
    t_dxf_summary s;
    in >> s.polygons >> s.texts >> s.units >> s.layers;
    return s;
}

TEST_F(ResultsCommands, dxf_on_the_linear_page_draws_every_bar_with_the_options_chosen)
{
    ASSERT_TRUE(show_page(frame->bar_page->results_1d_page));
    const std::time_t now = 1700000000;
    test_desktop().set_current_time(now);
    const fs::path file = test_home() / "bars.dxf";
    test_desktop().answer_modal([&](wxDialog&) {
        Tf_export_dxf_options_window& w = *g_export_dxf_options_window.find();
        EXPECT_EQ(w.notebook->GetPageText(0), "Linear");
        EXPECT_EQ(w.GetParent(), frame);
        w.unit_list->SetSelection(6);
        w.sheet_layer_text->SetValue("BARS");
        w.text_layer_text->SetValue("NOTES");
        return k_dialog_ok;
    });
    test_desktop().answer_file(wxString(file.string()));
    click(*frame->results_side->save_dxf_button);
    EXPECT_EQ(test_desktop().asked().back().file_name, "DXF_" + local_time_stamp(now));
    EXPECT_EQ(g_program_settings.dxf_export_options_1d.bar_layer_name, L"BARS");
    const t_dxf_summary dxf = read_dxf(file);
    EXPECT_EQ(dxf.polygons, bar_polygons()) << "a band per bar and a rectangle per piece";
    EXPECT_GT(dxf.texts, project->bars.count());
    EXPECT_EQ(dxf.units, 6);
    EXPECT_EQ(dxf.layers, "0,BARS,Defpoints,NOTES") << "the reader adds its Defpoints";
}

TEST_F(ResultsCommands, dxf_of_all_sheets_writes_one_file_per_sheet_under_the_base_of_the_chosen_name)
{
    ASSERT_TRUE(show_page(frame->results_side->layout_page->panel));
    g_program_settings.dxf_export_options_2d.export_all_diagrams = 1;
    const t_list_of_sheets_2d& sheets = project->sheets_2d;
    ASSERT_GE(sheets.count(), 2u);
    test_desktop().answer_modal([&](wxDialog&) {
        Tf_export_dxf_options_window& w = *g_export_dxf_options_window.find();
        EXPECT_EQ(w.notebook->GetPageText(0), "Rectangular");
        EXPECT_TRUE(w.export_all_check->IsThisEnabled()) << "several sheets";
        EXPECT_TRUE(w.single_file_check->IsThisEnabled());
        return k_dialog_ok;
    });
    const fs::path folder = test_home() / "out";
    fs::create_directory(folder);
    test_desktop().answer_file(wxString((folder / "cut.dxf").string()));
    click(*frame->results_side->save_dxf_button);
    for (std::size_t i = 0; i < sheets.count(); ++i) {
        SCOPED_TRACE(i);
        const t_dxf_summary dxf = read_dxf(folder / ("cut_" + std::to_string(i) + ".dxf"));
        EXPECT_EQ(dxf.polygons, 1 + sheets[i].pieces.size()) << "the outline and a rectangle per piece";
        EXPECT_EQ(dxf.units, 4);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(sheets.count()));
}

TEST_F(ResultsCommands, dxf_of_the_shown_sheet_writes_it_to_the_chosen_path_and_one_sheet_disables_the_all_boxes)
{
    ASSERT_TRUE(show_page(frame->results_side->layout_page->panel));
    frame->results_side->layout_page->select_layout_2d(1);
    const t_sheet_result& shown = project->sheets_2d[1];
    const fs::path file = test_home() / "one.dxf";
    test_desktop().answer_modal(k_dialog_ok);
    test_desktop().answer_file(wxString(file.string()));
    EXPECT_TRUE(frame->results_side->export_sheets_dxf());
    EXPECT_EQ(read_dxf(file).polygons, 1 + shown.pieces.size());

    project->sheets_2d.items.resize(1);
    frame->results_side->layout_page->select_layout_2d(0);
    g_program_settings.dxf_export_options_2d.export_all_diagrams = 1;
    g_program_settings.dxf_export_options_2d.export_all_diagrams_in_one_file = 1;
    test_desktop().answer_modal([&](wxDialog&) {
        Tf_export_dxf_options_window& w = *g_export_dxf_options_window.find();
        EXPECT_FALSE(w.export_all_check->IsThisEnabled());
        EXPECT_FALSE(w.single_file_check->IsThisEnabled());
        EXPECT_TRUE(w.export_all_check->GetValue());
        EXPECT_TRUE(w.single_file_check->GetValue());
        return k_dialog_cancel;
    });
    EXPECT_FALSE(frame->results_side->export_sheets_dxf());
}

TEST_F(ResultsCommands, a_cancel_at_either_dialog_writes_nothing_and_keeps_the_options_on_a_cancelled_edit)
{
    const struct {
        const char* name;
        bool sheets;
        bool cancel_options;
    } cases[] = {{"bars, options", false, true}, {"bars, file", false, false},
                 {"sheets, options", true, true}, {"sheets, file", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const t_program_settings before = g_program_settings;
        test_desktop().answer_modal([&](wxDialog&) {
            g_export_dxf_options_window.find()->text_layer_text->SetValue("EDITED");
            return c.cancel_options ? k_dialog_cancel : k_dialog_ok;
        });
        if (!c.cancel_options) test_desktop().cancel_file();
        EXPECT_FALSE(c.sheets ? frame->results_side->export_sheets_dxf() : frame->results_side->export_bars_dxf());
        if (c.cancel_options) {
            EXPECT_TRUE(g_program_settings.dxf_export_options_1d == before.dxf_export_options_1d);
            EXPECT_TRUE(g_program_settings.dxf_export_options_2d == before.dxf_export_options_2d);
        }
        g_program_settings.set_defaults();
    }
    std::size_t dxf_files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(test_home()))
        if (entry.path().extension() == ".dxf") ++dxf_files;
    EXPECT_EQ(dxf_files, 0u);
}

TEST_F(ResultsCommands, a_dxf_file_that_cannot_be_written_is_reported_with_its_path)
{
    const fs::path blocker = test_home() / "blocker";
    std::ofstream(blocker) << "a regular file";
    const wxString path((blocker / "cut.dxf").string());
    const struct {
        const char* name;
        bool sheets;
        bool all;
        wxString message;
    } cases[] = {{"bars", false, false, "Cannot save the file: " + path},
                 {"the shown sheet", true, false, "Cannot save the file: " + path},
                 {"all sheets", true, true, "Cannot save the file: " + wxString((blocker / "cut_0.dxf").string())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_program_settings.dxf_export_options_2d.export_all_diagrams = c.all ? 1 : 0;
        test_desktop().answer_modal(k_dialog_ok);
        test_desktop().answer_file(path);
        test_desktop().answer_message(wxOK);
        EXPECT_TRUE(c.sheets ? frame->results_side->export_sheets_dxf() : frame->results_side->export_bars_dxf());
        const t_prompt& box = test_desktop().asked().back();
        EXPECT_EQ(box.kind, t_prompt_kind::message_box);
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.caption, "Message");
    }
}

// The preview frames the commands left open, each with the page count of its preview.
std::vector<int> open_previews()
{
    pump_events();  // a preview counts its pages once its frame has drawn
    std::vector<int> pages;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window)) {
            if (window->IsBeingDeleted()) continue;
            pages.push_back(preview->GetControlBar()->GetPrintPreview()->GetMaxPage());
            window->Close(true);  // as its close box: that also ends the frame's hold on the other windows
        }
    pump_events();
    return pages;
}

// The title of each dialog a press showed, answered with Cancel; "" when it showed none.
wxString first_dialog_of(wxButton& button)
{
    const std::size_t before = test_desktop().asked().size();
    // A dialog is expected: cancel it; none: the queued answer would be left over, so ask nothing.
    test_desktop().answer_modal(k_dialog_cancel);
    click(button);
    if (test_desktop().asked().size() == before) {
        test_desktop().reset();
        return "";
    }
    return test_desktop().asked()[before].caption;
}

TEST_F(ResultsCommands, each_button_runs_the_command_of_the_page_shown)
{
    enum { none, linear, rectangular };
    const struct {
        wxButton* t_results_side::*button;
        const char* on_page[3];  // the dialog shown with no page, on Linear, on Rectangular
    } cases[] = {
        {&t_results_side::save_table_button, {"", "Export options", "Save"}},  // current or all sheets
        {&t_results_side::save_solution_button, {"", "Export options", "Export options"}},
        {&t_results_side::save_dxf_button, {"", "DXF Options", "DXF Options"}},
        {&t_results_side::print_button, {"", "Print", "Print"}},
        {&t_results_side::tabular_button, {"", "Tabular", "Tabular"}},
        {&t_results_side::labels_button, {"", "Adhesive labels", "Adhesive labels"}},
    };
    for (int page : {linear, rectangular, none}) {
        if (page == linear) {
            ASSERT_TRUE(show_page(frame->bar_page->results_1d_page));
        }
        if (page == rectangular) {
            ASSERT_TRUE(show_page(frame->results_side->layout_page->panel));
        }
        if (page == none) {
            // Free-shape results only: neither page.
            frame->forget_result_pointers();
            project->sheets_2d.clear();
            project->bars.clear();
            frame->results_side->rebuild_results_pages();
            ASSERT_EQ(frame->results_side->results_notebook->GetCurrentPage(), nullptr);
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.on_page[linear]) + " on page " + std::to_string(page));
            EXPECT_EQ(first_dialog_of(*(*frame->results_side.*c.button)), c.on_page[page]);
        }
    }
}

TEST_F(ResultsCommands, each_save_reaches_the_file_chooser_of_its_own_export)
{
    const struct {
        const char* name;
        wxWindow* page;
        wxButton* t_results_side::*button;
        int dialogs;  // accepted before the file chooser
        t_lazy_file_dialog* chooser;
    } cases[] = {
        {"the bar table", frame->bar_page->results_1d_page, &t_results_side::save_table_button, 1,
         &frame->table_export_dialog},
        {"the bars one by one", frame->bar_page->results_1d_page, &t_results_side::save_solution_button, 1,
         &frame->solution_export_dialog},
        {"sheet images: current or all, then the size", frame->results_side->layout_page->panel,
         &t_results_side::save_table_button, 2, &frame->results_side->layout_page->image_save_dialog},
        {"the sheets as a table", frame->results_side->layout_page->panel, &t_results_side::save_solution_button, 1,
         &frame->solution_export_dialog},
    };
    t_lazy_file_dialog* const choosers[] = {&frame->table_export_dialog, &frame->solution_export_dialog,
                                            &frame->results_side->layout_page->image_save_dialog};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(show_page(c.page));
        for (auto chooser : choosers) chooser->destroy();
        for (int i = 0; i < c.dialogs; ++i) test_desktop().answer_modal(k_dialog_ok);
        test_desktop().cancel_file();
        click(*(*frame->results_side.*c.button));
        for (auto chooser : choosers) EXPECT_EQ(chooser->is_built(), chooser == c.chooser);
    }
}

// A chosen name with letters beyond ASCII is written as chosen, by every export of the sheets.
TEST_F(ResultsCommands, exports_write_names_with_letters_beyond_ascii)
{
    const auto accept = [] { test_desktop().answer_modal(k_dialog_ok); };
    const struct {
        const char* file;
        wxButton* t_results_side::*button;
        std::function<void()> answer_dialogs;  // before the file chooser
    } cases[] = {
        {"Blätter_Tabelle.csv", &t_results_side::save_solution_button, accept},
        {"Blätter_Bild.png", &t_results_side::save_table_button,
         [&] {
             test_desktop().answer_modal([](wxDialog& shown) {
                 static_cast<Tf_choose_current_or_all_layouts_window&>(shown).current_image->SetValue(true);
                 return k_dialog_ok;
             });
             accept();  // the size
         }},
        {"Blätter_Zeichnung.dxf", &t_results_side::save_dxf_button, accept},
    };
    ASSERT_TRUE(show_page(frame->results_side->layout_page->panel));
    g_program_settings.dxf_export_options_2d.export_all_diagrams = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = test_home() / c.file;
        c.answer_dialogs();
        test_desktop().answer_file(wxString::FromUTF8(file.string()));
        click(*(*frame->results_side.*c.button));
        ASSERT_TRUE(fs::is_regular_file(file));
        EXPECT_GT(fs::file_size(file), 0u);
    }
}

TEST_F(ResultsCommands, with_bars_only_dxf_writes_bars_labels_print_bar_labels_and_print_is_disabled)
{
    keep_bars_only();
    ASSERT_EQ(frame->results_side->results_notebook->GetCurrentPage(), frame->bar_page->results_1d_page);
    const fs::path file = test_home() / "bars.dxf";
    test_desktop().answer_modal(k_dialog_ok);
    test_desktop().answer_file(wxString(file.string()));
    click(*frame->results_side->save_dxf_button);
    EXPECT_EQ(read_dxf(file).polygons, bar_polygons());

    EXPECT_FALSE(frame->results_side->print_button->IsEnabled()) << "Print prints sheets";
    click(*frame->results_side->print_button);
    EXPECT_TRUE(test_desktop().asked().size() == 2u) << "no direction asked without a sheet";

    test_desktop().answer_modal(k_print_labels);
    click(*frame->results_side->labels_button);
    EXPECT_EQ(open_previews().size(), 1u);
}

// A button with nothing to act on is disabled: free-shape results have no page for the saves,
// Tabular and Labels, and no sheets for Print; Statistics still shows them.
TEST_F(ResultsCommands, the_buttons_follow_what_they_can_act_on)
{
    const auto enabled = [this] {
        std::string states;
        for (const wxButton* button : {frame->results_side->save_table_button,
                                       frame->results_side->save_solution_button, frame->results_side->save_dxf_button,
                                       frame->results_side->print_button, frame->results_side->statistics_button,
                                       frame->results_side->tabular_button, frame->results_side->labels_button})
            states += button->IsEnabled() ? '1' : '0';
        return states;
    };
    EXPECT_EQ(enabled(), "1111111") << "sheets and bars";
    keep_bars_only();
    EXPECT_EQ(enabled(), "1110111") << "bars";
    frame->forget_result_pointers();
    project->bars.clear();
    project->sheets_any.append(std::make_unique<t_any_sheet_result>());
    frame->results_side->rebuild_results_pages();
    EXPECT_EQ(enabled(), "0000100") << "free shapes";
    frame->discard_results();
    EXPECT_EQ(enabled(), "0000000") << "none";
}

TEST_F(ResultsCommands, labels_count_the_pieces_times_the_repeats_and_preview_their_pages)
{
    t_adhesive_labels_settings& labels = g_program_settings.demand_labels;
    labels.num_rows = 2;
    labels.num_cols = 2;
    labels.num_labels_parts = 99;
    const auto repeat = [](auto& layout, std::size_t pieces, std::int32_t quantity) {
        layout.pieces.resize(pieces, layout.pieces.front());
        layout.quantity = quantity;
    };
    repeat(project->bars[0], 6, 3);
    repeat(project->sheets_2d[0], 10, 2);
    const struct {
        const char* name;
        wxWindow* page;
        const char* count;
        std::int32_t labels_1d, labels_2d;
        int pages;  // ceil(labels / (2 x 2))
    } cases[] = {{"the first bar, no row current", frame->bar_page->results_1d_page, "18", 18, 0, 5},
                 {"the shown sheet", frame->results_side->layout_page->panel, "20", 0, 20, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(show_page(c.page));
        test_desktop().answer_modal([&](wxDialog&) {
            EXPECT_EQ(g_adhesive_labels_settings_window.find()->labels_count_text->GetValue(), c.count);
            return k_print_labels;
        });
        click(*frame->results_side->labels_button);
        EXPECT_EQ(labels.num_labels_1d, c.labels_1d);
        EXPECT_EQ(labels.num_labels_parts, 0);
        EXPECT_EQ(labels.num_labels_2d, c.labels_2d);
        EXPECT_EQ(open_previews(), std::vector<int>{c.pages});
    }
    test_desktop().answer_modal(k_dialog_cancel);
    click(*frame->results_side->labels_button);
    EXPECT_TRUE(open_previews().empty()) << "only Print goes on";
}

TEST_F(ResultsCommands, print_previews_a_page_per_sheet_once_a_direction_is_chosen)
{
    ASSERT_TRUE(show_page(frame->bar_page->results_1d_page)) << "the sheets whatever the page";
    test_desktop().answer_modal(k_dialog_cancel);
    click(*frame->results_side->print_button);
    EXPECT_TRUE(open_previews().empty());
    test_desktop().answer_modal(k_dialog_ok);
    click(*frame->results_side->print_button);
    EXPECT_EQ(open_previews(), std::vector<int>{static_cast<int>(project->sheets_2d.count())});
    EXPECT_TRUE(take_logged_errors().empty());
}

// The width the layout keeps for the column at position.
template <class Layout>
int width_at(const Layout& layout, int position)
{
    for (const auto& member : Layout::members())
        if ((layout.*member.entry).position == position) return (layout.*member.entry).width;
    return -1;
}

TEST_F(ResultsCommands, the_tabular_view_shows_the_current_layout_and_ok_keeps_pieces_and_waste_widths_only)
{
    t_table_columns& columns = g_interface_layout.columns;
    ASSERT_GE(project->bars.count(), 2u);
    const struct {
        const char* name;
        wxWindow* page;
        int row;  // of the bar results grid; -1 as the grid starts, with no row chosen
        int code;
        const void* shown;
        bool bar_kept, sheet_kept;
    } cases[] = {{"the first bar as the grid starts, cancelled", frame->bar_page->results_1d_page, -1, k_dialog_cancel,
                  &project->bars[0], false, false},
                 {"the bar of the current row", frame->bar_page->results_1d_page, 1, k_dialog_ok, &project->bars[1],
                  true, false},
                 {"the shown sheet", frame->results_side->layout_page->panel, -1, k_dialog_ok, &project->sheets_2d[0],
                  false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const t_table_columns before = columns;
        ASSERT_TRUE(show_page(c.page));
        if (c.row >= 0) frame->bar_page->results_grid_1d->SetGridCursor(c.row, 0);
        test_desktop().answer_modal([&](wxDialog&) {
            const Tf_tabular_view_window& view = *g_tabular_view_window.find();
            const t_tabular_view_source& shown = view.shown;
            EXPECT_EQ(c.page == frame->bar_page->results_1d_page ? static_cast<const void*>(shown.bar) : shown.sheet, c.shown);
            for (wxGrid* grid : {view.bar_pieces_grid, view.sheet_pieces_grid, view.wastes_grid, view.cuts_grid})
                if (grid != nullptr) drag_column_border(*grid, 0, 77);
            return c.code;
        });
        click(*frame->results_side->tabular_button);
        EXPECT_EQ(width_at(columns.pieces_1d, 0) == 77, c.bar_kept);
        EXPECT_EQ(width_at(columns.pieces_2d, 0) == 77, c.sheet_kept);
        EXPECT_EQ(width_at(columns.wastes_2d, 0) == 77, c.sheet_kept);
        EXPECT_TRUE(columns.cuts_2d == before.cuts_2d);
        columns = before;
    }
}

TEST_F(ResultsCommands, statistics_keep_the_widths_on_ok_only)
{
    const t_table_columns before = g_interface_layout.columns;
    for (int code : {k_dialog_cancel, k_dialog_ok}) {
        test_desktop().answer_modal([&](wxDialog&) {
            for (const auto& page : g_statistics_window.find()->pages)
                for (const auto& shown : page->tables) drag_column_border(*shown.grid, 0, 77);
            return code;
        });
        click(*frame->results_side->statistics_button);
        EXPECT_EQ(g_interface_layout.columns == before, code == k_dialog_cancel) << code;
        g_interface_layout.columns = before;
    }
}

}  // namespace
