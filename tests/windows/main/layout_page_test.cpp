// The layout page of the main frame over sheet results: the navigator's buttons, the option row and
// its refusals, the display options, the canvas's context menus and their five commands, and the
// two saves of the sheet solution. The canvas's own pointer handling is the layout tests'.

#include "../../../bench/common/one_sheet_job.h"
#include "windows/harness/app_session.h"
#include "windows/harness/solved_project.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/parts/parts_commands.h"
#include "windows/main/run.h"
#include "windows/main/parts_grid.h"
#include "windows/main/sheet_navigator.h"

#include "editor/layout_editor_engine.h"
#include "editor/layout_pointer.h"
#include "editor/pixel_mapping.h"
#include "editor/sheet_fixture.h"
#include "export/csv_export_options.h"
#include "columns/table_columns.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "layout/layout_canvas.h"
#include "model/locale_guard.h"
#include "project/project_rows.h"
#include "texts/languages.h"
#include "windows/control_ids.h"
#include "windows/dialogs/choose_current_or_all_layouts_window.h"
#include "windows/dialogs/csv_options_window.h"
#include "windows/dialogs/insert_piece_rectangular_window.h"
#include "windows/dialogs/piece_2d_properties_window.h"
#include "windows/dialogs/statistics_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The board of cut_board_with_one_piece, two of it, P0 labelled. P0 is part 0 of the parts table;
// V can be removed, X too, and H turned where it meets V.
t_sheet_result hand_made_sheet()
{
    t_sheet_result s = cut_board_with_one_piece();
    s.quantity = 2;
    s.pieces[0].label = L"P0";
    return s;
}

struct LayoutPage : ::testing::Test {
    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_layout_editor_engine engine;
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        use_default_settings();
        g_project = project.get();
        g_layout_editor_engine = &engine;
        project->technical_parameters.rectangular.cutter_thickness = len(4);
    }

    void TearDown() override
    {
        if (frame != nullptr) frame->Destroy();
        pump_events();
        g_project = nullptr;
        g_layout_editor_engine = nullptr;
        g_program_settings.set_defaults();
        g_accept_state = t_accept_state::none;
    }

    // A layout used three times, grouped, and one used once.
    void solve()
    {
        add_part_row(*project, L"wood", 2, 300, 150, 3);
        add_part_row(*project, L"wood", 2, 200, 100, 1);
        for (int i = 0; i < 3; ++i) {
            t_sheet_result sheet = hand_made_sheet();
            sheet.quantity = 1;
            project->sheets_2d.append(sheet);
        }
        t_sheet_result other = board(800, 400);
        other.pieces.push_back(placed_piece(0, 0, 200, 100, 1));
        other.cuts.push_back(cut_line(200, 0, 200, 100, 4));
        other.cuts.push_back(cut_line(0, 100, 800, 100, 4));
        other.wastes.push_back(waste_area(204, 0, 800, 100));
        other.wastes.push_back(waste_area(0, 104, 800, 400));
        project->sheets_2d.append(other);
        project->sheets_2d.group_identical();
        ASSERT_EQ(project->sheets_2d.count(), 2u);
    }
    void hand_made()
    {
        add_part_row(*project, L"wood", 2, 300, 150, 1);
        project->sheets_2d.append(hand_made_sheet());
    }
    void show()
    {
        frame = new Tf_main_window;
        frame->SetSize(1400, 900);
        show_on_screen(*frame);
    }

    Tf_layout_canvas& canvas() { return *frame->results_side->layout_page->layout_canvas; }
    t_layout_view_state& view() { return frame->results_side->layout_page->layout_view(); }
    t_sheet_result& shown() { return *view().selected_sheet; }
    wxPoint pixel(double x, double y)
    {
        const t_pixel_mapping m{view().zoom, view().origin_x, view().origin_y, canvas().GetClientSize().y,
                                g_program_settings.mirror != 0};
        return {m.x(x), m.y(y)};
    }
    void mouse(wxEventType type, wxPoint at)
    {
        wxMouseEvent event(type);
        event.m_x = at.x;
        event.m_y = at.y;
        event.SetEventObject(&canvas());
        canvas().GetEventHandler()->ProcessEvent(event);
    }
    // A right click at the model point, the menu it opens answered with item (wxID_NONE dismisses),
    // then the answers of what the item asks.
    wxMenu* right_click(double x, double y, int item, const std::function<void()>& then = {})
    {
        test_desktop().answer_popup(item);
        if (then) then();
        const std::size_t asked = test_desktop().asked().size();
        mouse(wxEVT_RIGHT_UP, pixel(x, y));
        if (test_desktop().asked().size() == asked) {
            test_desktop().reset();  // no menu took the answer
            return nullptr;
        }
        return test_desktop().asked().back().menu;
    }
    void press(wxToggleButton& button)
    {
        button.SetValue(!button.GetValue());
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, button.GetId());
        event.SetEventObject(&button);
        button.GetEventHandler()->ProcessEvent(event);
    }
    std::vector<wxToggleButton*> sheet_buttons() const
    {
        return frame->results_side->layout_page->sheet_navigator->shown_buttons();
    }
    std::vector<wxString> button_labels() const
    {
        std::vector<wxString> labels;
        for (const wxToggleButton* button : sheet_buttons()) labels.push_back(button->GetLabel());
        return labels;
    }
    int pressed_buttons() const
    {
        int pressed = 0;
        for (const wxToggleButton* button : sheet_buttons()) pressed += button->GetValue() ? 1 : 0;
        return pressed;
    }
    wxString parts_cell(int row, const t_column_entry& column) const
    {
        return frame->parts_side->grid->GetCellValue(row, column.position);
    }
};

// ---- the navigator -------------------------------------------------------------------------

TEST_F(LayoutPage, one_button_a_sheet_exactly_one_pressed_and_the_pressed_one_shows_its_sheet_anew)
{
    solve();
    show();
    ASSERT_TRUE(frame->results_side->layout_page->layout_page_shown());
    EXPECT_EQ(button_labels(), (std::vector<wxString>{"# 1 (3x)", "# 2 (1x)"}));
    EXPECT_EQ(sheet_buttons()[0]->GetToolTipText(), "Quantity:3");
    EXPECT_TRUE(sheet_buttons()[0]->GetValue());
    EXPECT_EQ(pressed_buttons(), 1);
    EXPECT_EQ(view().selected_sheet, &project->sheets_2d[0]);
    EXPECT_GT(view().zoom, 0.0);

    press(*sheet_buttons()[1]);
    EXPECT_EQ(pressed_buttons(), 1);
    EXPECT_TRUE(sheet_buttons()[1]->GetValue());
    EXPECT_EQ(view().selected_sheet, &project->sheets_2d[1]);
    EXPECT_EQ(view().selected_sheet_index, 1);
    const double fit = view().fit_zoom;
    view().zoom = fit * 2;
    view().origin_x = -500;
    press(*sheet_buttons()[1]);
    EXPECT_TRUE(sheet_buttons()[1]->GetValue()) << "a click on the pressed button leaves it pressed";
    EXPECT_EQ(pressed_buttons(), 1);
    EXPECT_DOUBLE_EQ(view().zoom, fit);
    EXPECT_GT(view().origin_x, 0);
    EXPECT_FALSE(save_screenshot(*frame, "layout_page_second_sheet").empty());
}

// The group entry of the display options splits the layout used three times into three sheets and
// merges them again; the canvas never keeps a pointer into the list it replaced.
TEST_F(LayoutPage, the_group_entry_splits_and_merges_identical_sheets)
{
    solve();
    show();
    press(*sheet_buttons()[1]);
    test_desktop().answer_popup(k_menu_group_layouts);
    click(*frame->results_side->layout_page->layout_additional_button);
    EXPECT_EQ(g_program_settings.show_info_2d.group_similar_layout, 0);
    ASSERT_EQ(project->sheets_2d.count(), 4u);
    EXPECT_EQ(button_labels(), (std::vector<wxString>{"# 1 (1x)", "# 2 (1x)", "# 3 (1x)", "# 4 (1x)"}));
    EXPECT_EQ(pressed_buttons(), 1);
    EXPECT_EQ(view().selected_sheet, &project->sheets_2d[0]) << "the first sheet of the new list";
    EXPECT_EQ(frame->results_side->layout_page->display_options_menu->IsChecked(k_menu_group_layouts), false);

    test_desktop().answer_popup(k_menu_group_layouts);
    click(*frame->results_side->layout_page->layout_additional_button);
    EXPECT_EQ(g_program_settings.show_info_2d.group_similar_layout, 1);
    EXPECT_EQ(button_labels(), (std::vector<wxString>{"# 1 (3x)", "# 2 (1x)"}));
}

// A layout cut 400 times and one cut once: ungrouped, the navigator makes only the buttons of one
// row, and the keys, the scroll bar and a click page through the 401 sheets; grouped again, the two
// layouts' buttons come back with the first chosen.
TEST_F(LayoutPage, the_navigator_shows_a_row_of_the_sheets_and_pages_through_them_after_ungrouping)
{
    add_part_row(*project, L"wood", 2, 300, 150, 401);
    project->sheets_2d.append(hand_made_sheet()).quantity = 400;
    t_sheet_result other = hand_made_sheet();
    other.pieces[0].label = L"other";
    project->sheets_2d.append(other).quantity = 1;
    show();
    Tf_sheet_navigator& navigator = *frame->results_side->layout_page->sheet_navigator;
    const auto key = [&](int code) {
        wxToggleButton* focused = dynamic_cast<wxToggleButton*>(wxWindow::FindFocus());
        ASSERT_NE(focused, nullptr) << "a sheet's button has the focus";
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(focused);
        focused->GetEventHandler()->ProcessEvent(event);
    };
    const auto shown_labels = [&] {
        const std::vector<wxString> labels = button_labels();
        return std::pair{labels.front(), labels.back()};
    };

    test_desktop().answer_popup(k_menu_group_layouts);
    click(*frame->results_side->layout_page->layout_additional_button);
    ASSERT_EQ(project->sheets_2d.count(), 401u);
    EXPECT_EQ(navigator.sheet_count(), 401u);
    const std::size_t row = navigator.shown_count();
    EXPECT_GT(row, 3u);
    EXPECT_LT(row, 60u) << "no more buttons than the row shows";
    EXPECT_EQ(shown_labels(), std::pair(wxString("# 1 (1x)"), wxString::Format("# %zu (1x)", row)));
    EXPECT_EQ(pressed_buttons(), 1);
    EXPECT_TRUE(sheet_buttons()[0]->GetValue());
    EXPECT_EQ(view().selected_sheet, &project->sheets_2d[0]);

    sheet_buttons()[0]->SetFocus();
    key(WXK_END);
    EXPECT_EQ(button_labels().back(), "# 401 (1x)");
    EXPECT_EQ(wxWindow::FindFocus(), sheet_buttons().back()) << "the last sheet's button";
    EXPECT_EQ(pressed_buttons(), 0) << "the first sheet is still the chosen one, out of the row";
    press(*sheet_buttons().back());
    EXPECT_EQ(frame->results_side->layout_page->navigator_sheet_2d(), 400);
    EXPECT_EQ(view().selected_sheet, &project->sheets_2d[400]);
    EXPECT_EQ(view().selected_sheet->pieces[0].label, L"other");
    EXPECT_FALSE(save_screenshot(*frame, "layout_page_navigator_at_the_end").empty());

    const std::size_t page = navigator.shown_count();
    key(WXK_PAGEUP);
    EXPECT_EQ(navigator.first_shown(), 400 - page) << "a row back";
    EXPECT_EQ(wxWindow::FindFocus(), sheet_buttons()[0]);
    key(WXK_LEFT);
    EXPECT_EQ(button_labels().front(), wxString::Format("# %zu (1x)", navigator.first_shown() + 1));
    key(WXK_HOME);
    EXPECT_EQ(navigator.first_shown(), 0u);
    key(WXK_RIGHT);
    EXPECT_EQ(wxWindow::FindFocus(), sheet_buttons()[1]);

    navigator.scroll_to(200);
    EXPECT_EQ(button_labels().front(), "# 201 (1x)");
    EXPECT_EQ(pressed_buttons(), 0);
    frame->results_side->layout_page->select_layout_2d(400);
    EXPECT_EQ(button_labels().back(), "# 401 (1x)") << "the chosen sheet is brought into the row";
    EXPECT_TRUE(sheet_buttons().back()->GetValue());

    test_desktop().answer_popup(k_menu_group_layouts);
    click(*frame->results_side->layout_page->layout_additional_button);
    EXPECT_EQ(button_labels(), (std::vector<wxString>{"# 1 (400x)", "# 2 (1x)"}));
    EXPECT_EQ(navigator.first_shown(), 0u);
    EXPECT_TRUE(sheet_buttons()[0]->GetValue());
    EXPECT_EQ(view().selected_sheet, &project->sheets_2d[0]);
}

// Ungrouping copies a layout as often as it is cut: one that would give more pieces than a run
// takes is refused with the run's message, and the list, the option and the navigator stay.
TEST_F(LayoutPage, an_ungrouping_past_the_pieces_a_run_takes_is_refused_and_changes_nothing)
{
    add_part_row(*project, L"wood", 2, 300, 150, 1);
    project->sheets_2d.append(hand_made_sheet()).quantity = 1'000'000;
    project->sheets_2d.append(hand_made_sheet()).quantity = 1;
    project->sheets_2d.group_identical();
    show();
    press(*sheet_buttons()[0]);
    const t_sheet_result* kept = &project->sheets_2d[0];

    test_desktop().answer_popup(k_menu_group_layouts);
    test_desktop().answer_message(wxOK);
    click(*frame->results_side->layout_page->layout_additional_button);
    EXPECT_EQ(test_desktop().asked().back().text,
              "The number is too big or it has too many digits after the decimal separator!: 1000001");
    ASSERT_EQ(project->sheets_2d.count(), 1u);
    EXPECT_EQ(&project->sheets_2d[0], kept);
    EXPECT_EQ(kept->quantity, 1'000'001);
    EXPECT_EQ(g_program_settings.show_info_2d.group_similar_layout, 1);
    EXPECT_TRUE(frame->results_side->layout_page->display_options_menu->IsChecked(k_menu_group_layouts));
    EXPECT_EQ(button_labels(), (std::vector<wxString>{"# 1 (1000001x)"}));
    EXPECT_TRUE(sheet_buttons()[0]->GetValue());
    EXPECT_EQ(view().selected_sheet, kept);
}

// ---- the option row ------------------------------------------------------------------------

TEST_F(LayoutPage, the_option_row_is_disabled_without_sheets_and_unchecks_editing_where_refused)
{
    hand_made();
    show();
    // Without sheets the page is not shown; its row is disabled all the same.
    project->sheets_2d.clear();
    frame->forget_result_pointers();
    frame->results_side->layout_page->enable_results_2d_controls();
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             frame->results_side->layout_page->show_part_size_check,
             frame->results_side->layout_page->show_part_label_check,
             frame->results_side->layout_page->layout_additional_button,
             frame->results_side->layout_page->centering_button, frame->results_side->layout_page->manual_arrange_check,
             frame->results_side->layout_page->axis_button})
        EXPECT_FALSE(control->IsEnabled()) << control->GetLabel();
    frame->Destroy();
    pump_events();

    project->sheets_2d.append(hand_made_sheet());
    g_program_settings.manual_arrange_mode_2d = 1;
    show();
    EXPECT_TRUE(frame->results_side->layout_page->manual_arrange_check->IsEnabled());
    EXPECT_TRUE(frame->results_side->layout_page->manual_arrange_check->GetValue());
    EXPECT_TRUE(frame->results_side->layout_page->axis_button->IsEnabled());

    // Results read from a project file, and another strategy, leave the mode off: a drag pans.
    for (const auto& [from_file, strategy] : {std::pair{true, 0}, std::pair{false, 2}}) {
        g_program_settings.manual_arrange_mode_2d = 1;
        frame->results_side->layout_page->manual_arrange_check->SetValue(true);
        view().results_from_file = from_file;
        project->technical_parameters.rectangular.which_optimization_engine = strategy;
        frame->results_side->layout_page->enable_results_2d_controls();
        EXPECT_FALSE(frame->results_side->layout_page->manual_arrange_check->GetValue()) << from_file << strategy;
        EXPECT_EQ(g_program_settings.manual_arrange_mode_2d, 0);
    }
    view().results_from_file = false;
    project->technical_parameters.rectangular.which_optimization_engine = 0;
}

TEST_F(LayoutPage, manual_arrange_is_refused_for_old_results_and_other_strategies)
{
    hand_made();
    show();
    struct t_case {
        bool from_file;
        int strategy;
        const char* message;  // "" when taken
    };
    const t_case cases[] = {
        {true, 0, "Cannot modify old results!"},
        {false, 2, "This function is not implemented yet."},
        {false, 1, "This function is not implemented yet."},
        {false, 0, ""},
    };
    for (const t_case& c : cases) {
        view().results_from_file = c.from_file;
        project->technical_parameters.rectangular.which_optimization_engine = c.strategy;
        g_program_settings.manual_arrange_mode_2d = 0;
        const bool refused = *c.message != '\0';
        if (refused) test_desktop().answer_message(wxOK);
        const std::size_t asked = test_desktop().asked().size();
        click_check_box(*frame->results_side->layout_page->manual_arrange_check, true);
        EXPECT_EQ(frame->results_side->layout_page->manual_arrange_check->GetValue(), !refused) << c.message;
        EXPECT_EQ(g_program_settings.manual_arrange_mode_2d, refused ? 0 : 1);
        ASSERT_EQ(test_desktop().asked().size(), asked + (refused ? 1 : 0));
        if (refused) {
            EXPECT_EQ(test_desktop().asked().back().text, c.message);
            EXPECT_EQ(test_desktop().asked().back().caption, "Message");
        }
        EXPECT_TRUE(canvas().input_bound()) << "the pause around the box ends bound";
    }
    click_check_box(*frame->results_side->layout_page->manual_arrange_check, false);
    EXPECT_EQ(g_program_settings.manual_arrange_mode_2d, 0);
}

// Each display option turns its own setting, and no other, over and back.
TEST_F(LayoutPage, each_display_option_turns_its_own_setting)
{
    hand_made();
    show();
    struct t_option {
        int menu_id;  // 0: the check box
        wxCheckBox* t_layout_page::*box;
        std::uint8_t t_show_info_2d::*setting;
    };
    const t_option options[] = {
        {0, &t_layout_page::show_part_size_check, &t_show_info_2d::show_part_size_2d},
        {0, &t_layout_page::show_part_label_check, &t_show_info_2d::show_part_label_2d},
        {k_menu_group_layouts, nullptr, &t_show_info_2d::group_similar_layout},
        {k_menu_show_piece_color, nullptr, &t_show_info_2d::show_color_pieces_2d},
        {k_menu_show_piece_index, nullptr, &t_show_info_2d::show_piece_index},
        {k_menu_show_customer, nullptr, &t_show_info_2d::show_customer_name_2d},
        {k_menu_show_waste_sizes, nullptr, &t_show_info_2d::show_waste_size_2d},
        {k_menu_show_cut_index, nullptr, &t_show_info_2d::show_cut_index},
        {k_menu_show_material_name, nullptr, &t_show_info_2d::show_material_name},
        {k_menu_show_sheet_label, nullptr, &t_show_info_2d::show_label_sheet},
        {k_menu_show_utilization, nullptr, &t_show_info_2d::show_utilization_percent},
        {k_menu_show_num_pieces, nullptr, &t_show_info_2d::show_num_pieces},
    };
    for (const t_option& option : options) {
        for (int round = 0; round < 2; ++round) {
            t_show_info_2d expected = g_program_settings.show_info_2d;
            expected.*option.setting = expected.*option.setting != 0 ? 0 : 1;
            if (option.box != nullptr) {
                wxCheckBox& box = *(*frame->results_side->layout_page.*option.box);
                click_check_box(box, !box.GetValue());
            } else {
                test_desktop().answer_popup(option.menu_id);
                click(*frame->results_side->layout_page->layout_additional_button);
            }
            EXPECT_EQ(g_program_settings.show_info_2d, expected) << option.menu_id << " round " << round;
        }
    }
}

// Piece colors are geometry: their entry draws the rectangles anew; a text option only the texts.
// "XY" turns the vertical axis at the next paint without drawing anything anew.
TEST_F(LayoutPage, display_options_store_their_key_and_redraw_what_they_change)
{
    hand_made();
    show();
    t_drawing_rectangle* piece = shown().pieces[0].drawing_rectangle;
    ASSERT_NE(piece, nullptr);
    const std::size_t texts = canvas().drawing.layers.at(0).texts.size();
    test_desktop().answer_popup(k_menu_show_cut_index);
    click(*frame->results_side->layout_page->layout_additional_button);
    EXPECT_EQ(g_program_settings.show_info_2d.show_cut_index, 1);
    EXPECT_EQ(shown().pieces[0].drawing_rectangle, piece) << "texts only";
    EXPECT_GT(canvas().drawing.layers.at(0).texts.size(), texts) << "the cut numbers";

    // A mark no drawing gives, on the rectangle drawn now: a rectangle drawn anew has none (its
    // address says nothing, the new one may take the old one's place).
    piece->line_width = 7;
    shown().pieces[0].color = 0x00FF00;
    test_desktop().answer_popup(k_menu_show_piece_color);
    click(*frame->results_side->layout_page->layout_additional_button);
    EXPECT_EQ(g_program_settings.show_info_2d.show_color_pieces_2d, 0);
    ASSERT_NE(shown().pieces[0].drawing_rectangle, nullptr);
    ASSERT_NE(shown().pieces[0].drawing_rectangle->line_width, 7) << "the geometry drawn anew";
    EXPECT_EQ(shown().pieces[0].drawing_rectangle->fill_color, k_white);

    click_check_box(*frame->results_side->layout_page->show_part_label_check, false);
    EXPECT_EQ(g_program_settings.show_info_2d.show_part_label_2d, 0);

    piece = shown().pieces[0].drawing_rectangle;
    click(*frame->results_side->layout_page->axis_button);
    EXPECT_EQ(g_program_settings.mirror, 1);
    EXPECT_EQ(shown().pieces[0].drawing_rectangle, piece);
    EXPECT_FALSE(save_screenshot(*frame, "layout_page_mirrored").empty());
    click(*frame->results_side->layout_page->axis_button);
    EXPECT_EQ(g_program_settings.mirror, 0);
}

// ---- the context menus ---------------------------------------------------------------------

TEST_F(LayoutPage, delete_piece_marks_the_part_red_and_an_applied_sheet_offers_only_properties)
{
    hand_made();
    show();
    const t_column_layout_parts& columns = g_interface_layout.columns.parts;
    shown().applied_to_stock = 1;
    EXPECT_EQ(right_click(150, 75, wxID_NONE), frame->results_side->layout_page->piece_menu.get());
    EXPECT_FALSE(frame->results_side->layout_page->piece_menu->IsEnabled(k_menu_delete_piece));
    // Properties still work.
    right_click(150, 75, k_menu_piece_properties, [] {
        test_desktop().answer_modal([](wxDialog& dialog) {
            const wxGrid& grid = *static_cast<t_piece_2d_properties_window&>(dialog).grid;
            EXPECT_EQ(grid.GetCellValue(5, 0), "300");
            EXPECT_EQ(grid.GetCellValue(6, 0), "P0");
            return wxID_OK;
        });
    });
    EXPECT_TRUE(canvas().input_bound());

    shown().applied_to_stock = 0;
    EXPECT_EQ(right_click(150, 75, k_menu_delete_piece), frame->results_side->layout_page->piece_menu.get());
    EXPECT_TRUE(frame->results_side->layout_page->piece_menu->IsEnabled(k_menu_delete_piece));
    EXPECT_TRUE(shown().pieces.empty());
    EXPECT_EQ(frame->parts_side->grid->GetCellTextColour(0, columns.label.position), wxColour(255, 0, 0));
    EXPECT_EQ(right_click(150, 75, wxID_NONE), frame->results_side->layout_page->waste_menu.get())
        << "a waste area where the piece was";

    // The statistics read the edited sheet: no parts, and offcuts and scrap make up the board.
    ASSERT_EQ(project->materials_2d.rows.size(), 1u);
    const t_stats_material_row_2d& row = project->materials_2d.rows[0];
    EXPECT_EQ(row.used_percent, 0.0);
    EXPECT_NEAR(row.reused_percent + row.garbage_percent, 100.0, 1e-9);
    EXPECT_NEAR(project->summary_2d.reused_waste.to_double(),
                shown().quantity * (shown().waste_surface.to_double() - shown().garbage_waste.to_double()), 1e-9);
    test_desktop().answer_modal([](wxDialog& dialog) {
        dialog.SetSize(900, 640);
        EXPECT_FALSE(save_window_screenshot(dialog, "statistics_after_deleting_a_piece").empty());
        return wxID_CANCEL;
    });
    wxCommandEvent press;
    frame->results_side->on_statistics_clicked(press);
}

// Accept drops the used-up part rows and renumbers the rest, while the layouts keep the old part
// indices: a colour picked for a row then leaves the layouts as they are.
TEST_F(LayoutPage, a_part_colour_picked_after_accept_leaves_the_layouts_alone)
{
    add_part_row(*project, L"wood", 2, 300, 150, 2); // all on the two sheets, gone after Accept
    add_part_row(*project, L"wood", 2, 200, 100, 1);
    add_stock_row(*project, L"wood", 2, 1000, 500, 2, 0.0);
    project->sheets_2d.append(hand_made_sheet());
    show();
    test_desktop().answer_color(wxColour(0, 255, 0));
    frame->parts_commands->pick_part_colour(0);
    const std::int32_t before = shown().pieces[0].color;
    EXPECT_EQ(before, 0x00ff00); // before Accept the part's pieces take it
    g_accept_state = t_accept_state::can_apply;
    wxCommandEvent press;
    frame->run->on_accept_clicked(press);
    ASSERT_EQ(g_accept_state, t_accept_state::applied);
    ASSERT_EQ(project->parts.rows.size(), 1u); // the 200 x 100 part is record 0 now
    test_desktop().answer_color(wxColour(0, 0, 255));
    frame->parts_commands->pick_part_colour(0);
    EXPECT_EQ(shown().pieces[0].color, before);
}

// The dialog's part goes into the waste area with the sheet's material and quantity, and into the
// parts grid's first blank row, which becomes its part index; a size no scale can hold is refused.
TEST_F(LayoutPage, insert_piece_fills_the_first_blank_grid_row_or_refuses_a_size_without_a_scale)
{
    hand_made();
    show();
    const t_column_layout_parts& columns = g_interface_layout.columns.parts;
    const auto enter = [](const wxString& length, const wxString& width) {
        test_desktop().answer_modal([length, width](wxDialog& dialog) {
            auto& insert = static_cast<Tf_insert_piece_rectangular_window&>(dialog);
            insert.length_field->ChangeValue(length);
            insert.width_field->ChangeValue(width);
            insert.label_field->ChangeValue("new ");
            click(*insert.FindWindow(wxID_OK));
            return insert.IsModal() ? wxID_CANCEL : wxID_OK;
        });
    };

    g_accept_state = t_accept_state::can_apply;
    right_click(300, 300, k_menu_insert_piece, [&] {
        enter("0.0000011", "100");
        test_desktop().answer_message(wxOK);
    });
    EXPECT_EQ(test_desktop().asked().back().text, "Scale out of range!");
    EXPECT_EQ(test_desktop().asked().back().caption, "Error");
    EXPECT_EQ(shown().pieces.size(), 1u);
    EXPECT_EQ(parts_cell(1, columns.length), "");
    EXPECT_EQ(view().selected_waste_index, -1);

    frame->parts_side->file.filled();
    g_project->parts.saved = 1;
    frame->parts_commands->update_parts_file_status();
    ASSERT_FALSE(frame->parts_side->save_button->IsEnabled());
    right_click(300, 300, k_menu_insert_piece, [&] { enter("200", "100"); });
    ASSERT_EQ(shown().pieces.size(), 2u);
    EXPECT_EQ(shown().pieces[1].part_index, 1);
    EXPECT_EQ(parts_cell(1, columns.length), "200");
    EXPECT_EQ(parts_cell(1, columns.width), "100");
    EXPECT_EQ(parts_cell(1, columns.material), "wood");
    EXPECT_EQ(parts_cell(1, columns.quantity), "2") << "the sheet's quantity";
    EXPECT_EQ(parts_cell(1, columns.label), "new");
    EXPECT_TRUE(frame->parts_side->file.grid_edited());
    EXPECT_TRUE(frame->parts_side->save_button->IsEnabled()) << "the new row is not saved";
    EXPECT_EQ(g_accept_state, t_accept_state::none);
    EXPECT_EQ(view().selected_waste_index, -1);
    ASSERT_NE(shown().pieces[1].drawing_rectangle, nullptr) << "drawn with the sheet";
    EXPECT_DOUBLE_EQ(shown().pieces[1].drawing_rectangle->x, shown().pieces[1].top_x.to_double());

    // Cancel inserts nothing.
    right_click(800, 300, k_menu_insert_piece, [] { test_desktop().answer_modal(wxID_CANCEL); });
    EXPECT_EQ(shown().pieces.size(), 2u);
}

TEST_F(LayoutPage, delete_cut_and_change_direction_edit_the_shown_sheet)
{
    hand_made();
    show();
    EXPECT_EQ(right_click(602, 300, k_menu_delete_cut), frame->results_side->layout_page->cut_menu.get());
    EXPECT_EQ(shown().cuts.size(), 2u);
    EXPECT_EQ(shown().wastes.size(), 2u) << "the two wastes beside the cut are one";
    EXPECT_EQ(view().selected_cut_index, -1);

    const t_cut_line across = shown().cuts[1];
    EXPECT_EQ(right_click(150, 152, k_menu_change_direction), frame->results_side->layout_page->direction_menu.get());
    ASSERT_EQ(shown().cuts.size(), 2u);
    const bool changed = shown().cuts[1].bottom_x.to_double() != across.bottom_x.to_double() ||
                         shown().cuts[0].bottom_y.to_double() != 150.0;
    EXPECT_TRUE(changed) << "the junction turned";
    EXPECT_EQ(view().selected_cut_index, -1);
    EXPECT_EQ(shown().cuts[0].drawing_rectangle, canvas().drawing.layers[0].rectangles[1].get());
}

// ---- the two saves -------------------------------------------------------------------------

TEST_F(LayoutPage, the_sheet_table_saves_as_csv_with_its_headings_in_semicolons_or_as_xlsx_by_the_name)
{
    solve();
    show();
    const fs::path folder = test_home() / "out";
    fs::create_directories(folder);

    test_desktop().answer_modal([](wxDialog& dialog) {
        auto& options = static_cast<Tf_csv_options_window&>(dialog);
        options.list_separator_box->SetSelection(k_list_comma);
        wxCommandEvent event(wxEVT_RADIOBOX, options.list_separator_box->GetId());
        event.SetInt(k_list_comma);
        options.list_separator_box->GetEventHandler()->ProcessEvent(event);
        return wxID_OK;
    });
    const fs::path csv = folder / "sheets.csv";
    test_desktop().answer_file(wxString(csv.string()));
    click(*frame->results_side->save_solution_button);
    EXPECT_TRUE(test_desktop().asked()[1].file_name.StartsWith("Results_2D_"));
    const std::string read = run_python(
        "import csv, sys\n"
        "raw = open(sys.argv[1], 'rb').read()\n"
        "print('bom', raw.startswith(b'\\xef\\xbb\\xbf'))\n"
        "print('bare', raw.replace(b'\\r\\n', b'').count(b'\\n'))\n"
        "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), delimiter=','))\n"
        "for r in rows:\n"
        "    if r and r[0].startswith('Sheet;'): print(r[0])\n",
        csv);
    EXPECT_NE(read.find("bom True"), std::string::npos) << read;
    EXPECT_NE(read.find("bare 0"), std::string::npos) << read;
    EXPECT_NE(read.find("Sheet;1;Quantity;3\nSheet;2;Quantity;1"), std::string::npos) << read;

    // The extension picks the format whatever its case, also with a decimal comma.
    t_numeric_locale_guard german("de_DE.UTF-8");
    const fs::path xlsx = folder / "sheets.XLSX";
    test_desktop().answer_modal(wxID_OK);
    test_desktop().answer_file(wxString(xlsx.string()));
    click(*frame->results_side->save_solution_button);
    const std::string book = run_python(
        "import openpyxl, sys\n"
        "book = openpyxl.load_workbook(sys.argv[1])\n"
        "print(len(book.sheetnames), [c for r in book.worksheets[0].iter_rows(values_only=True) for c in r][:1])\n",
        xlsx);
    EXPECT_NE(book.find("Sheet"), std::string::npos) << book;

    const fs::path text = folder / "sheets.txt";
    test_desktop().answer_modal(wxID_OK);
    test_desktop().answer_file(wxString(text.string()));
    test_desktop().answer_message(wxOK);
    click(*frame->results_side->save_solution_button);
    EXPECT_EQ(test_desktop().asked().back().text, "Cannot save the file: " + wxString(text.string()));
    EXPECT_FALSE(fs::exists(text));
    EXPECT_TRUE(canvas().input_bound());
}

TEST_F(LayoutPage, the_image_save_asks_current_or_all_only_with_several_sheets)
{
    solve();
    show();
    const fs::path folder = test_home() / "images";
    fs::create_directories(folder);
    test_desktop().answer_modal([](wxDialog& dialog) {
        static_cast<Tf_choose_current_or_all_layouts_window&>(dialog).current_image->SetValue(true);
        return wxID_OK;
    });
    test_desktop().answer_modal(wxID_OK);  // the image height as it is
    test_desktop().answer_file(wxString((folder / "one.png").string()));
    click(*frame->results_side->save_table_button);
    EXPECT_TRUE(fs::exists(folder / "one.png"));
    EXPECT_EQ(g_program_settings.save_all_images, 0);
    frame->Destroy();
    pump_events();
    frame = nullptr;

    project->sheets_2d.items.pop_back();
    show();
    const std::size_t asked = test_desktop().asked().size();
    test_desktop().answer_modal(wxID_OK);  // the image height only
    test_desktop().answer_file(wxString((folder / "single.png").string()));
    click(*frame->results_side->save_table_button);
    EXPECT_EQ(test_desktop().asked().size(), asked + 2);
    EXPECT_TRUE(fs::exists(folder / "single.png"));
}

// A folder where the second image should go: the others are written, and the one that could not
// be is named in the box.
TEST_F(LayoutPage, saving_all_images_names_the_file_it_could_not_write)
{
    solve();
    show();
    const fs::path folder = test_home() / "all";
    fs::create_directories(folder / "plan_1.png");
    test_desktop().answer_modal(wxID_OK);  // all images, as the question proposes
    test_desktop().answer_modal(wxID_OK);  // the image height as it is
    test_desktop().answer_file(wxString((folder / "plan.png").string()));
    test_desktop().answer_message(wxOK);
    click(*frame->results_side->save_table_button);
    EXPECT_EQ(g_program_settings.save_all_images, 1);
    EXPECT_TRUE(fs::is_regular_file(folder / "plan_0.png"));
    ASSERT_FALSE(test_desktop().asked().empty());
    EXPECT_EQ(test_desktop().asked().back().caption, "Message");
    EXPECT_EQ(test_desktop().asked().back().text,
              "Cannot save the file: " + wxString((folder / "plan_1.png").string()));
    EXPECT_TRUE(canvas().input_bound());

    // The shown sheet alone, over the same folder.
    test_desktop().answer_modal([](wxDialog& dialog) {
        static_cast<Tf_choose_current_or_all_layouts_window&>(dialog).current_image->SetValue(true);
        return wxID_OK;
    });
    test_desktop().answer_modal(wxID_OK);
    test_desktop().answer_file(wxString((folder / "plan_1.png").string()));
    test_desktop().answer_message(wxOK);
    click(*frame->results_side->save_table_button);
    EXPECT_EQ(test_desktop().asked().back().text,
              "Cannot save the file: " + wxString((folder / "plan_1.png").string()));
}

// ---- pictures -----------------------------------------------------------------------------

// A sheet of 60 pieces as the page shows it: fitted with the default options, with every option,
// zoomed in about the pointer with a piece highlighted, and with a piece dragged in manual arrange.
TEST_F(LayoutPage, screenshots_of_the_canvas)
{
    ASSERT_TRUE(cut_one_sheet(*project, 60, 4000, 2500));
    project->stop = true;
    t_sheet_result& sheet = project->sheets_2d[0];
    for (std::size_t i = 0; i < sheet.pieces.size(); ++i) {
        sheet.pieces[i].label = L"P" + std::to_wstring(i + 1);
        sheet.pieces[i].color = 0x80C0F0 + static_cast<std::int32_t>(i % 5) * 0x081008;
    }
    sheet.pieces[0].customer = L"Smith";
    show();
    ASSERT_TRUE(frame->results_side->layout_page->layout_page_shown());
    EXPECT_FALSE(save_screenshot(*frame, "layout_canvas_plain").empty());

    for (int id : {k_menu_show_piece_index, k_menu_show_customer, k_menu_show_waste_sizes, k_menu_show_cut_index,
                   k_menu_show_material_name, k_menu_show_sheet_label, k_menu_show_num_pieces}) {
        test_desktop().answer_popup(id);
        click(*frame->results_side->layout_page->layout_additional_button);
    }
    EXPECT_FALSE(save_screenshot(*frame, "layout_canvas_every_option").empty());
    EXPECT_FALSE(save_popup_menu_screenshot(*frame, *frame->results_side->layout_page->display_options_menu,
                                            *frame->results_side->layout_page->layout_additional_button,
                                            "layout_display_options_menu")
                     .empty());

    const t_placed_piece& piece = sheet.pieces[3];
    const double x = (piece.top_x.to_double() + piece.bottom_x.to_double()) / 2;
    const double y = (piece.top_y.to_double() + piece.bottom_y.to_double()) / 2;
    mouse(wxEVT_MOTION, pixel(x, y));
    for (int notch = 0; notch < 8; ++notch) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = 120;
        wheel.m_wheelDelta = 120;
        canvas().GetEventHandler()->ProcessEvent(wheel);
    }
    mouse(wxEVT_MOTION, pixel(x, y));
    EXPECT_EQ(piece.drawing_rectangle->pen_color, k_highlight_color);
    EXPECT_FALSE(save_screenshot(*frame, "layout_canvas_zoomed_highlight").empty());

    click(*frame->results_side->layout_page->centering_button);
    click_check_box(*frame->results_side->layout_page->manual_arrange_check, true);
    ASSERT_EQ(g_program_settings.manual_arrange_mode_2d, 1);
    const wxPoint at = pixel(x, y);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.m_x = at.x;
    down.m_y = at.y;
    canvas().GetEventHandler()->ProcessEvent(down);
    ASSERT_EQ(view().dragged_piece_index, 3);
    wxMouseEvent move(wxEVT_MOTION);
    move.m_x = at.x + 120;
    move.m_y = at.y + 60;
    move.m_leftDown = true;
    canvas().GetEventHandler()->ProcessEvent(move);
    EXPECT_FALSE(save_screenshot(*frame, "layout_canvas_drag").empty());
    mouse(wxEVT_LEAVE_WINDOW, {-1, -1});
}

}  // namespace
