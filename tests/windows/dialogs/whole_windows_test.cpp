// Every top-level window of the program, over the main frame and a solved project, at its first
// showing in a process and at a later one, as the window manager puts it on the screen: at least as
// large as its contents need (its best size, within the work area), whole on the screen, every
// control in it at least its own best size and inside the window, and the columns of its lists as
// wide as their texts. Each case runs in a process of
// its own, so each first showing is the first of its kind; tests/CMakeLists.txt runs them again with
// a large system font and at half the usual scale.

#include "windows/harness/solved_project.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/whole_window.h"

#include "columns/import_template.h"
#include "files/program_settings.h"
#include "windows/control_ids.h"
#include "windows/dialogs/about_window.h"
#include "windows/dialogs/adhesive_labels_settings_window.h"
#include "windows/dialogs/choose_current_or_all_layouts_window.h"
#include "windows/dialogs/choose_language_window.h"
#include "windows/dialogs/csv_options_window.h"
#include "windows/dialogs/export_cuts_options_window.h"
#include "windows/dialogs/export_dxf_options_window.h"
#include "windows/dialogs/image_size_window.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/dialogs/insert_piece_rectangular_window.h"
#include "windows/dialogs/interface_settings_window.h"
#include "windows/dialogs/optimization_progress_window.h"
#include "windows/dialogs/piece_2d_properties_window.h"
#include "windows/dialogs/print_direction_selector_window.h"
#include "windows/dialogs/print_statistics_options_window.h"
#include "windows/dialogs/project_about_window.h"
#include "windows/dialogs/project_options_window.h"
#include "windows/dialogs/project_selector_window.h"
#include "windows/dialogs/settings_selector_window.h"
#include "windows/dialogs/sort_options_window.h"
#include "windows/dialogs/statistics_window.h"
#include "windows/dialogs/tabular_view_window.h"
#include "windows/dialogs/technical_settings_multi_stage_window.h"
#include "windows/dialogs/technical_settings_window.h"
#include "windows/dialogs/updates_window.h"
#include "windows/main/main_window.h"
#include "windows/print_preview.h"
#include "files/project_transfer.h"

#include "printing/label_printouts.h"

#include <gtest/gtest.h>

#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/printdlg.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace {

std::string named(const wxWindow& control)
{
    return wxString(control.GetClassInfo()->GetClassName()).utf8_string() + " \"" + control.GetLabel().utf8_string() + "\"";
}

// The controls whose best size is the least they can show their contents in: a list, grid or
// notebook scrolls or shares out its room, a panel is its sizer's.
bool keeps_its_best_size(const wxWindow& window)
{
    return dynamic_cast<const wxAnyButton*>(&window) != nullptr || dynamic_cast<const wxTextCtrl*>(&window) != nullptr ||
           dynamic_cast<const wxCheckBox*>(&window) != nullptr || dynamic_cast<const wxRadioBox*>(&window) != nullptr ||
           dynamic_cast<const wxRadioButton*>(&window) != nullptr || dynamic_cast<const wxChoice*>(&window) != nullptr ||
           dynamic_cast<const wxComboBox*>(&window) != nullptr || dynamic_cast<const wxSpinCtrl*>(&window) != nullptr ||
           dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr || dynamic_cast<const wxStaticText*>(&window) != nullptr;
}

// Each column of a list as wide as its caption and the texts of its first rows need in the list's font.
void expect_list_columns_fit(wxListCtrl& list)
{
    wxClientDC dc(&list);
    dc.SetFont(list.GetFont());
    const long rows = std::min<long>(list.GetItemCount(), 100);
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        wxListItem caption;
        caption.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(column, caption);
        int needed = dc.GetTextExtent(caption.GetText()).x;
        for (long row = 0; row < rows; ++row) needed = std::max(needed, dc.GetTextExtent(list.GetItemText(row, column)).x);
        EXPECT_GE(list.GetColumnWidth(column), needed + 4) << "column " << column << " (" << caption.GetText() << ")";
    }
}

// Every control shown in window at least its best size and, unless it lies in a scrolled area (which
// shows it when scrolled to), inside the window's client area.
void expect_controls_whole(const wxWindow& window, const wxRect& inside, bool scrolled = false)
{
    for (const wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
        // The toolkit's own bar sizes its page field to the digits of the last page.
        if (dynamic_cast<const wxPreviewControlBar*>(child) != nullptr) continue;
        if (auto* list = dynamic_cast<wxListCtrl*>(const_cast<wxWindow*>(child)); list != nullptr && list->InReportView())
            expect_list_columns_fit(*list);
        if (keeps_its_best_size(*child)) {
            const wxSize size = child->GetSize();
            const wxSize best = child->GetBestSize();
            EXPECT_GE(size.x, best.x) << named(*child) << " is narrower than it needs";
            EXPECT_GE(size.y, best.y) << named(*child) << " is lower than it needs";
            if (!scrolled) {
                EXPECT_TRUE(inside.Contains(child->GetScreenRect())) << named(*child) << " reaches out of the window";
            }
        }
        expect_controls_whole(*child, inside, scrolled || dynamic_cast<const wxScrolledWindow*>(child) != nullptr);
    }
}

// The window on the screen, at least its best size within the work area, and its controls whole.
void expect_whole(const wxTopLevelWindow& window)
{
    SCOPED_TRACE(window.GetTitle().utf8_string());
    const wxRect area = wxDisplay(&window).GetClientArea();
    const wxRect shown = framed_rect(window);
    EXPECT_TRUE(area.Contains(shown)) << shown.x << "," << shown.y << " " << shown.width << " by " << shown.height;
    wxSize best = window.GetBestSize();
    best.DecTo(area.GetSize());
    EXPECT_GE(shown.width, best.x);
    EXPECT_GE(shown.height, best.y);
    expect_controls_whole(window, wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize()));
}

// Shows the dialog modally twice, checking it whole at each showing; before each, prepare fills it
// as the command that shows it does.
void expect_whole_twice(wxDialog& dialog, const std::function<void()>& prepare, const std::string& screenshot)
{
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        prepare();
        test_desktop().answer_modal([&](wxDialog& shown) {
            expect_whole(shown);
            if (showing == 1 && !screenshot.empty()) save_window_screenshot(shown, screenshot);
            return k_dialog_cancel;
        });
        desktop().show_modal(dialog);
    }
}

// The screenshots' suffix for the run with a large system font or at a small scale.
std::string look_of_the_run()
{
    if (std::getenv("TAVLO_TEST_FONT") != nullptr) return "_large_font";
    if (std::getenv("GDK_DPI_SCALE") != nullptr) return "_small_scale";
    return "";
}

struct t_dialog_case {
    const char* name;
    // Makes (or finds) the dialog over the frame and returns what fills it before each showing.
    std::function<std::function<void()>(Tf_main_window& frame, wxDialog*& made)> open;
};

template <class T>
std::function<std::function<void()>(Tf_main_window&, wxDialog*&)> kept(t_kept_dialog<T>& holder,
                                                                         std::function<void(T&)> prepare = {})
{
    return [&holder, prepare](Tf_main_window& frame, wxDialog*& made) -> std::function<void()> {
        T& dialog = holder.get(&frame);
        made = &dialog;
        return [&dialog, prepare] {
            if (prepare) prepare(dialog);
        };
    };
}

std::filesystem::path parts_file()
{
    const std::filesystem::path path = test_home() / "parts.csv";
    std::ofstream(path, std::ios::binary) << "Length;Width;Quantity;Material\r\n600;400;2;Birch\r\n300;200;5;Oak\r\n";
    return path;
}

const t_dialog_case k_dialogs[] = {
    {"about", kept(g_about_window)},
    {"adhesive_labels", kept<Tf_adhesive_labels_parts_settings_window>(g_adhesive_labels_settings_window,
        [](auto&) { adhesive_labels_settings_to_window(g_program_settings.demand_labels); })},
    {"current_or_all_layouts", kept<Tf_choose_current_or_all_layouts_window>(g_choose_current_or_all_layouts_window,
        [](auto& dialog) { dialog.prepare_to_show(); })},
    {"choose_language", kept(g_choose_language_window)},
    {"bar_results_csv_options", kept(g_export_1d_results_csv_options_window)},
    {"table_csv_options", kept(g_export_table_csv_options_window)},
    {"cut_options", kept<Tf_export_cuts_options_window>(g_export_cuts_options_window,
        [](auto& dialog) { dialog.export_cuts_settings_to_window(g_program_settings.export_cuts_settings); })},
    {"dxf_options", kept<Tf_export_dxf_options_window>(g_export_dxf_options_window,
        [](auto& dialog) { dialog.dxf_export_options_2d_to_window(t_dxf_export_options_2d{}); })},
    {"image_size", kept<Tf_image_size_window>(g_image_size_window, [](auto& dialog) { dialog.prepare_to_show(); })},
    {"import", kept<Tf_import_data_window>(g_import_data_window, [](auto& dialog) {
         t_import_column_order order;
         dialog.prepare_import_data_window(make_parts_import_template(), order);
         dialog.file_path = parts_file();
         EXPECT_TRUE(dialog.load_preview());
     })},
    {"insert_piece", kept<Tf_insert_piece_rectangular_window>(g_insert_piece_rectangular_window,
        [](auto& dialog) { dialog.reset(); })},
    {"interface_settings", kept(g_interface_settings_window)},
    {"progress", kept(g_progress_window)},
    {"piece_properties", kept<t_piece_2d_properties_window>(g_piece_2d_properties_window,
        [](auto& dialog) { dialog.fill_from_piece(g_project->sheets_2d[0].pieces[0]); })},
    {"print_direction", kept(g_print_direction_selector_window)},
    {"statistics_options", kept<Tf_print_statistics_options_window>(g_print_statistics_options_window,
        [](auto& dialog) { dialog.from_options(g_program_settings.print_statistics_options_2d, true); })},
    {"project_description", kept<Tf_project_about_window>(g_project_about_window,
        [](auto& dialog) { dialog.set_comment(L"A kitchen"); })},
    {"project_sections", kept<Tf_project_import_export_options_window>(g_project_options_window,
        [](auto& dialog) { dialog.project_sections_choice_to_window(export_sections_choice(*g_project)); })},
    {"project_commands", kept(g_project_selector_window)},
    {"settings_commands", kept(g_settings_selector_window)},
    {"sort", kept<Tf_sort_options_window>(g_sort_options_window, [](auto& dialog) { dialog.set_column_caption("Length"); })},
    {"statistics", kept(g_statistics_window)},
    {"tabular", kept<Tf_tabular_view_window>(g_tabular_view_window,
        [](auto&) { tabular_view_set_layout(1, &g_project->sheets_2d[0]); })},
    {"technical_settings", kept(g_technical_settings_window)},
    {"multi_stage_settings", kept(g_technical_settings_multi_stage_window)},
    {"updates", kept<Tf_updates_window>(g_updates_window,
        [](auto& dialog) { dialog.set_versions("Current version: 2025.11.2.0", "New version: 2026.1.0.0"); })},
};

void PrintTo(const t_dialog_case& dialog, std::ostream* out) { *out << dialog.name; }

struct WholeDialogs : ::testing::TestWithParam<t_dialog_case> {
    void TearDown() override
    {
        tabular_view_clear_source();
        g_program_settings.set_defaults();
    }
};

TEST_P(WholeDialogs, open_whole_at_the_first_and_a_later_showing)
{
    use_default_settings();
    t_solved_project project;
    Tf_main_window* frame = show_main_window(1400, 900);
    frame->Maximize();
    pump_events();
    wxDialog* dialog = nullptr;
    const std::function<void()> prepare = GetParam().open(*frame, dialog);
    ASSERT_NE(dialog, nullptr);
    expect_whole_twice(*dialog, prepare, "whole_" + std::string(GetParam().name) + look_of_the_run());
}

INSTANTIATE_TEST_SUITE_P(Every, WholeDialogs, ::testing::ValuesIn(k_dialogs),
                         [](const ::testing::TestParamInfo<t_dialog_case>& info) { return std::string(info.param.name); });

// The frame as a start shows it (maximised), and the print preview over it.
TEST(WholeFrames, the_main_frame_and_the_preview_open_whole)
{
    use_default_settings();
    t_solved_project project;
    Tf_main_window* frame = show_main_window(1400, 900);
    // Maximised, as the user keeps it; on a bare display, which maximises nothing, as large as the
    // work area. The toolkit hears of the maximised state before the manager has given the frame
    // its new size.
    const wxRect area = wxDisplay(frame).GetClientArea();
    if (window_manager_maximises())
        frame->Maximize();
    else
        frame->SetSize(area);
    EXPECT_TRUE(pump_events_until([frame, area] {
        return frame->IsMaximized() == window_manager_maximises() && is_on_screen(*frame) &&
               framed_rect(*frame).GetSize() == area.GetSize();
    })) << describe_on_screen(*frame);
    pump_events();
    expect_whole(*frame);
    save_window_screenshot(*frame, "whole_main_frame" + look_of_the_run());
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE("preview " + std::to_string(showing));
        wxPreviewFrame* preview = open_print_preview(frame, new t_printout_adhesive_labels_parts_2d_window(project->parts, "Labels"),
                                                     new t_printout_adhesive_labels_parts_2d_window(project->parts, "Labels"),
                                                     "the test", "whole_windows_test.cpp");
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(pump_events_until([preview] { return is_on_screen(*preview); })) << describe_on_screen(*preview);
        pump_events();
        expect_whole(*preview);
        if (showing == 1) save_window_screenshot(*preview, "whole_preview" + look_of_the_run());
        preview->Close(true);
        pump_events();
    }
}

}  // namespace
