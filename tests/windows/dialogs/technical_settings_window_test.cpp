// The technical settings dialog and its multi-stage dialog, driven as a user does through the
// frame's command: what the pages show of the project, what each check refuses with which message,
// what Ok writes, and what Restore, Cancel and the multi-stage dialog leave.

#include "windows/dialogs/technical_settings_multi_stage_window.h"
#include "windows/dialogs/technical_settings_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/settings_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/run.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "model/locale_guard.h"
#include "project/project.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using t_dialog = Tf_technical_settings_window;
using t_multi_stage = Tf_technical_settings_multi_stage_window;

constexpr int k_still_open = -99;
const char* const k_not_a_length =
    "The value must be a real or fractional number. Try to replace the comma with the dot if you want to enter a "
    "real number.";

t_mixed_number length(const char* text)
{
    t_mixed_number value;
    EXPECT_TRUE(value.parse_utf8(text)) << text;
    return value;
}

void pick(wxRadioButton& radio)
{
    radio.SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio.GetId());
    event.SetEventObject(&radio);
    event.SetInt(1);
    radio.GetEventHandler()->ProcessEvent(event);
}

// Presses a button of a shown modal dialog; the code the dialog ended with, or k_still_open after
// ending it so.
int press(wxDialog& dialog, wxWindow& button)
{
    click(button);
    return dialog.IsModal() ? k_still_open : 0;
}

struct TechnicalSettings : ::testing::Test {
    std::unique_ptr<t_project> project;
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        use_default_program_settings();
        project = std::make_unique<t_project>();
        g_project = project.get();
        frame = show_main_window(1200, 800);
    }

    void TearDown() override
    {
        frame->Destroy();
        pump_events();
        g_project = nullptr;
    }

    t_technical_parameters& parameters() { return project->technical_parameters; }

    // The settings command, with act done in the shown dialog; the code it ended with.
    int edit(const std::function<int(t_dialog&)>& act)
    {
        int ended = 0;
        test_desktop().answer_modal([&](wxDialog& shown) {
            auto& dialog = dynamic_cast<t_dialog&>(shown);
            const int code = act(dialog);
            ended = dialog.IsModal() ? code : dialog.GetReturnCode();
            return code;
        });
        frame->settings_commands->edit_technical_settings();
        return ended;
    }

    int ok(t_dialog& dialog) { return press(dialog, *dialog.ok_button); }

    // Ok with one field typed, answering the message expected; the message shown, "" when the
    // dialog ended.
    std::string message_after_ok(t_dialog& dialog, wxTextCtrl& field, const char* typed, bool refused = true)
    {
        field.ChangeValue(wxString::FromUTF8(typed));
        const std::size_t asked = test_desktop().asked().size();
        if (refused) test_desktop().answer_message(wxOK);
        if (ok(dialog) != k_still_open) return "";
        EXPECT_EQ(test_desktop().asked().size(), asked + 1);
        const t_prompt& shown = test_desktop().asked().back();
        EXPECT_EQ(shown.caption, "Message");
        return shown.text.utf8_string();
    }
};

TEST_F(TechnicalSettings, the_pages_show_the_project_and_ok_writes_every_shown_field)
{
    t_technical_parameters& p = parameters();
    p.rectangular.cutter_thickness = length("3 1/2");
    p.rectangular.minimal_break_width = length("2");
    p.rectangular.minimal_break_length_2d = length("7");
    p.rectangular.which_optimization_engine = 1;
    p.rectangular.waste_type = 1;
    p.rectangular.optimization_level = 250;
    p.rectangular.max_digits_after_comma = 5;  // no control shows it
    p.linear.cutter_thickness = length("4.5");
    p.linear.precision = 0.25;
    p.linear.optimization_level = 150;  // the bar level is not edited here
    p.price_per_what = 1;
    p.round_to_fractional_power_of_2_index = 2;
    p.true_shape.cutter_diameter = 3.5;

    const int code = edit([&](t_dialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Settings");
        EXPECT_EQ(dialog.notebook->GetSelection(), 0);
        EXPECT_EQ(dialog.notebook->GetPageText(0), "Rectangular");
        EXPECT_EQ(dialog.notebook->GetPageText(2), "Others");
        EXPECT_EQ(dialog.sheet_cut_thickness_text->GetValue(), "3 1/2");
        EXPECT_EQ(dialog.minimal_break_size_text->GetValue(), "2") << "the width is shown";
        EXPECT_TRUE(dialog.follow_contour_radio->GetValue());
        EXPECT_FALSE(dialog.additional_button->IsEnabled());
        EXPECT_EQ(dialog.waste_type_box->GetSelection(), 1);
        EXPECT_EQ(dialog.bar_cut_thickness_text->GetValue(), "4.5");
        EXPECT_EQ(dialog.precision_text->GetValue(), "0.25");
        EXPECT_EQ(dialog.level_slider->GetValue(), 250);
        EXPECT_EQ(dialog.price_box->GetSelection(), 1);
        EXPECT_EQ(dialog.fraction_choice->GetStringSelection(), "1/8");
        EXPECT_EQ(dialog.ok_button->GetLabel(), "Ok");
        EXPECT_EQ(dialog.restore_button->GetToolTipText(), "Restore default settings");
        EXPECT_EQ(dialog.additional_button->GetLabel(), "Additional...");

        dialog.minimal_break_size_text->ChangeValue("5 1/8");
        dialog.waste_at_most_text->ChangeValue("12  \t");
        pick(*dialog.multiple_stages_radio);
        EXPECT_TRUE(dialog.additional_button->IsEnabled());
        dialog.level_slider->SetValue(40);
        dialog.price_box->SetSelection(0);
        dialog.fraction_choice->SetSelection(3);
        dialog.precision_text->ChangeValue("0.5");
        return ok(dialog);
    });
    EXPECT_EQ(code, 5100);
    EXPECT_TRUE(t_mixed_number::equals(p.rectangular.minimal_break_width, length("5 1/8")));
    EXPECT_TRUE(t_mixed_number::equals(p.rectangular.minimal_break_length_2d, length("5 1/8"))) << "both hold it";
    EXPECT_TRUE(t_mixed_number::equals(p.rectangular.cutter_thickness, length("3 1/2")));
    EXPECT_TRUE(t_mixed_number::equals(p.linear.waste_less_equal_to, length("12")));
    EXPECT_EQ(p.rectangular.which_optimization_engine, 2);
    EXPECT_EQ(p.rectangular.waste_type, 1);
    EXPECT_EQ(p.rectangular.optimization_level, 40);
    EXPECT_EQ(p.rectangular.max_digits_after_comma, 5);
    EXPECT_EQ(p.linear.precision, 0.5);
    EXPECT_EQ(p.linear.optimization_level, 150);
    EXPECT_EQ(p.price_per_what, 0);
    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 3);
    EXPECT_EQ(p.true_shape.cutter_diameter, 3.5);
}

TEST_F(TechnicalSettings, each_check_refuses_with_its_message_and_the_text_typed)
{
    struct t_case {
        const char* field;  // which text field
        const char* typed;
        int fraction_index;
        std::string message;  // "" when Ok ends the dialog
    };
    const std::string rounded = "The fractional values must be rounded to ";
    const std::vector<t_case> cases = {
        {"precision", "0", 4, "The value must be greater than zero:0"},
        {"precision", "-1", 4, "The value must be greater than zero:-1"},
        {"precision", "abc", 4, "Invalid number:abc"},
        {"precision", "1e-4", 4, ""},
        {"bar cut", "1/3", 4, rounded + "1/32:1/3"},
        {"bar cut", "3/64", 4, rounded + "1/32:3/64"},
        {"bar cut", "5/32", 4, ""},
        {"bar cut", "1 1/2", 4, ""},
        {"bar cut", "-1", 4, "The value must be greater or equal to zero:-1"},
        {"bar cut", "12,5", 4, std::string(k_not_a_length) + ":12,5"},
        {"waste at least", "1/3 \t", 4, rounded + "1/32:1/3"},
        {"waste at most", "x", 4, std::string(k_not_a_length) + ":x"},
        {"bar useful", "1/4", 0, rounded + "1/2:1/4"},  // the list's new choice applies at once
        {"sheet cut", "1/64", 4, rounded + "1/32:1/64"},
        {"break", "abc", 4, std::string(k_not_a_length) + ":abc"},
        {"cut length", "1/2", 0, ""},
        {"sheet useful", "-0.5", 4, "The value must be greater or equal to zero:-0.5"},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        std::string message;
        wxWindow* focused_field = nullptr;
        edit([&](t_dialog& dialog) {
            const std::pair<const char*, wxTextCtrl*> fields[] = {
                {"precision", dialog.precision_text},
                {"bar cut", dialog.bar_cut_thickness_text},
                {"waste at least", dialog.waste_at_least_text},
                {"waste at most", dialog.waste_at_most_text},
                {"bar useful", dialog.bar_minimal_useful_size_text},
                {"sheet cut", dialog.sheet_cut_thickness_text},
                {"break", dialog.minimal_break_size_text},
                {"cut length", dialog.maximal_cut_length_text},
                {"sheet useful", dialog.sheet_minimal_useful_size_text},
            };
            wxTextCtrl* field = nullptr;
            for (const auto& [name, control] : fields)
                if (std::string(name) == c.field) field = control;
            dialog.fraction_choice->SetSelection(c.fraction_index);
            message = message_after_ok(dialog, *field, c.typed, !c.message.empty());
            focused_field = field;
            if (!message.empty()) {
                EXPECT_EQ(wxWindow::FindFocus(), field) << "the refused field has the focus";
                EXPECT_EQ(field->GetValue(), wxString::FromUTF8(c.typed)) << "the entry stays as typed";
            }
            return dialog.IsModal() ? 5101 : 0;
        });
        EXPECT_EQ(message, c.message);
        EXPECT_NE(focused_field, nullptr);
    }
}

TEST_F(TechnicalSettings, empty_fields_become_zero_and_the_default_precision_even_when_a_later_one_is_refused)
{
    parameters().linear.cutter_thickness = length("3");
    edit([&](t_dialog& dialog) {
        dialog.bar_cut_thickness_text->ChangeValue("   ");
        dialog.precision_text->ChangeValue("");
        const std::string message = message_after_ok(dialog, *dialog.waste_at_least_text, "abc");
        EXPECT_EQ(message, std::string(k_not_a_length) + ":abc");
        EXPECT_EQ(dialog.bar_cut_thickness_text->GetValue(), "0");
        EXPECT_EQ(dialog.precision_text->GetValue(), "0.001");
        dialog.waste_at_least_text->ChangeValue("");
        return ok(dialog);
    });
    EXPECT_TRUE(t_mixed_number::equals(parameters().linear.cutter_thickness, {}));
    EXPECT_EQ(parameters().linear.precision, 0.001);
}

// Precision is a plain real number, written and read with the user's decimal separator.
TEST_F(TechnicalSettings, precision_follows_the_numeric_locale_in_force)
{
    t_numeric_locale_guard comma("de_DE.UTF-8");
    if (!comma.switched()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    parameters().linear.precision = 0.0025;
    edit([&](t_dialog& dialog) {
        EXPECT_EQ(dialog.precision_text->GetValue(), "0,0025");
        dialog.precision_text->ChangeValue("");
        dialog.waste_at_least_text->ChangeValue("abc");
        test_desktop().answer_message(wxOK);
        EXPECT_EQ(ok(dialog), k_still_open);
        EXPECT_EQ(dialog.precision_text->GetValue(), "0,001");
        dialog.waste_at_least_text->ChangeValue("1");
        dialog.precision_text->ChangeValue("0,005");
        return ok(dialog);
    });
    EXPECT_EQ(parameters().linear.precision, 0.005);
}

TEST_F(TechnicalSettings, values_the_controls_cannot_show_show_at_the_nearest_choice_and_are_stored_so)
{
    t_technical_parameters& p = parameters();
    p.round_to_fractional_power_of_2_index = 5;
    p.rectangular.optimization_level = 600;
    p.rectangular.which_optimization_engine = 7;
    p.rectangular.waste_type = 1;
    p.price_per_what = 1;
    // A first opening puts the two radio boxes on their second choice.
    edit([](t_dialog&) { return 5101; });
    p.rectangular.waste_type = 4;
    p.price_per_what = -2;
    edit([&](t_dialog& dialog) {
        EXPECT_EQ(dialog.fraction_choice->GetStringSelection(), "1/32");
        EXPECT_EQ(dialog.level_slider->GetValue(), 500);
        EXPECT_TRUE(dialog.edge_to_edge_radio->GetValue());
        EXPECT_EQ(dialog.waste_type_box->GetSelection(), 1) << "the choice it had";
        EXPECT_EQ(dialog.price_box->GetSelection(), 1);
        return ok(dialog);
    });
    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 4);
    EXPECT_EQ(p.rectangular.optimization_level, 500);
    EXPECT_EQ(p.rectangular.which_optimization_engine, 0);
    EXPECT_EQ(p.rectangular.waste_type, 1);
    EXPECT_EQ(p.price_per_what, 1);

    p.rectangular.optimization_level = -3;
    p.round_to_fractional_power_of_2_index = -1;
    edit([&](t_dialog& dialog) {
        EXPECT_EQ(dialog.level_slider->GetValue(), 1);
        EXPECT_EQ(dialog.fraction_choice->GetStringSelection(), "1/32") << "a negative index taken as unsigned";
        return ok(dialog);
    });
    EXPECT_EQ(p.rectangular.optimization_level, 1);
}

TEST_F(TechnicalSettings, pieces_per_bar_and_what_to_minimise_are_written_only_when_changed)
{
    t_linear_parameters& linear = parameters().linear;
    struct t_case {
        int stored_pieces, stored_type;
        int set_pieces, set_type;  // -1 leaves the control
        int expected_pieces, expected_type;
    };
    const t_case cases[] = {
        {150, 2, -1, -1, 150, 2},  // values the controls cannot show survive an Ok
        {150, 2, 100, 0, 150, 2},  // shown as 100 and "Waste", so setting those changes nothing
        {150, 2, 7, 1, 7, 1},
        {5, 1, 0, 0, 0, 0},
        {5, 0, -1, 1, 5, 1},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored_pieces) + " " + std::to_string(c.stored_type));
        linear.max_pieces_per_bar = c.stored_pieces;
        linear.optimization_type = c.stored_type;
        edit([&](t_dialog& dialog) {
            EXPECT_EQ(dialog.max_pieces_spin->GetValue(), std::min(c.stored_pieces, 100));
            EXPECT_EQ(dialog.minimize_box->GetSelection(), c.stored_type == 1 ? 1 : 0);
            if (c.set_pieces >= 0) dialog.max_pieces_spin->SetValue(c.set_pieces);
            if (c.set_type >= 0) dialog.minimize_box->SetSelection(c.set_type);
            return ok(dialog);
        });
        EXPECT_EQ(linear.max_pieces_per_bar, c.expected_pieces);
        EXPECT_EQ(linear.optimization_type, c.expected_type);
    }
}

TEST_F(TechnicalSettings, restore_shows_the_defaults_and_only_ok_writes_them)
{
    t_technical_parameters& p = parameters();
    p.rectangular.cutter_thickness = length("4");
    p.rectangular.which_optimization_engine = 2;
    p.rectangular.number_of_stages = 6;
    p.rectangular.max_digits_after_comma = 6;
    p.rectangular.optimization_level = 300;
    p.linear.cutter_thickness = length("2");
    p.linear.precision = 0.5;
    p.linear.max_pieces_per_bar = 150;
    p.linear.optimization_type = 2;
    p.linear.optimization_level = 170;  // not shown: Restore leaves it
    p.true_shape.cutter_diameter = 3.5;
    p.price_per_what = 1;
    p.round_to_fractional_power_of_2_index = 1;
    const t_technical_parameters before = p;

    // No keeps the entries; Yes then Cancel keeps the project.
    edit([&](t_dialog& dialog) {
        EXPECT_TRUE(dialog.additional_button->IsEnabled());
        test_desktop().answer_message(wxNO);
        click(*dialog.restore_button);
        EXPECT_EQ(dialog.sheet_cut_thickness_text->GetValue(), "4");
        const t_prompt& question = test_desktop().asked().back();
        EXPECT_EQ(question.caption, "Info");
        EXPECT_EQ(question.text, "This will restore all parameters to their default values. All your settings will be "
                                 "lost. Are you sure you want to do this?");
        EXPECT_TRUE(question.style & wxYES_NO);
        test_desktop().answer_message(wxYES);
        click(*dialog.restore_button);
        EXPECT_EQ(dialog.sheet_cut_thickness_text->GetValue(), "0");
        EXPECT_EQ(dialog.precision_text->GetValue(), "0.001");
        EXPECT_TRUE(dialog.edge_to_edge_radio->GetValue());
        EXPECT_FALSE(dialog.additional_button->IsEnabled());
        EXPECT_EQ(dialog.level_slider->GetValue(), 100);
        EXPECT_EQ(dialog.price_box->GetSelection(), 0);
        EXPECT_EQ(dialog.fraction_choice->GetStringSelection(), "1/32");
        return press(dialog, *dialog.cancel_button) == k_still_open ? k_still_open : 0;
    });
    EXPECT_TRUE(p.equals(before));

    edit([&](t_dialog& dialog) {
        test_desktop().answer_message(wxYES);
        click(*dialog.restore_button);
        dialog.maximal_cut_length_text->ChangeValue("800");
        return ok(dialog);
    });
    t_rectangular_parameters expected_sheet;
    expected_sheet.maximal_cut_length = length("800");
    EXPECT_TRUE(p.rectangular.equals(expected_sheet)) << "the whole sheet block is the default one";
    t_linear_parameters expected_bars = before.linear;
    expected_bars.cutter_thickness = {};
    expected_bars.precision = 0.001;
    expected_bars.max_pieces_per_bar = 0;
    expected_bars.optimization_type = 0;
    EXPECT_TRUE(p.linear.equals(expected_bars));
    EXPECT_TRUE(p.true_shape.equals(before.true_shape));
    EXPECT_EQ(p.price_per_what, 0);
    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 4);
}

TEST_F(TechnicalSettings, ok_without_a_change_still_forgets_the_shown_results_and_cancel_keeps_them)
{
    t_sheet_result sheet;
    sheet.board.length = t_mixed_number::from_double(1000);
    sheet.board.width = t_mixed_number::from_double(500);
    sheet.quantity = 1;
    project->sheets_2d.append(std::move(sheet));
    frame->results_side->rebuild_results_pages();
    g_accept_state = t_accept_state::can_apply;
    frame->results_side->enable_result_buttons();
    ASSERT_EQ(frame->results_side->results_notebook->GetPageCount(), 1u);
    ASSERT_TRUE(frame->run->accept_button->IsEnabled());

    edit([](t_dialog& dialog) { return press(dialog, *dialog.cancel_button); });
    EXPECT_EQ(frame->results_side->results_notebook->GetPageCount(), 1u);
    EXPECT_TRUE(frame->run->accept_button->IsEnabled());

    edit([this](t_dialog& dialog) { return ok(dialog); });
    EXPECT_EQ(frame->results_side->results_notebook->GetPageCount(), 0u);
    EXPECT_FALSE(frame->run->accept_button->IsEnabled());
    EXPECT_FALSE(frame->results_side->statistics_button->IsEnabled());
    EXPECT_TRUE(project->sheets_2d.empty());
}

TEST_F(TechnicalSettings, cancel_and_the_close_box_end_with_5101_and_write_nothing)
{
    const t_technical_parameters before = parameters();
    EXPECT_EQ(edit([](t_dialog& dialog) {
                  dialog.sheet_cut_thickness_text->ChangeValue("9");
                  return press(dialog, *dialog.cancel_button);
              }),
              5101);
    EXPECT_EQ(edit([](t_dialog& dialog) {
                  dialog.sheet_cut_thickness_text->ChangeValue("9");
                  dialog.Close();
                  return dialog.IsModal() ? k_still_open : 0;
              }),
              5101);
    EXPECT_TRUE(parameters().equals(before));
}

// The multi-stage dialog, opened by Additional in the technical dialog; act runs in it.
struct MultiStageSettings : TechnicalSettings {
    int additional(t_dialog& dialog, const std::function<int(t_multi_stage&)>& act)
    {
        int ended = 0;
        test_desktop().answer_modal([&](wxDialog& shown) {
            auto& multi = dynamic_cast<t_multi_stage&>(shown);
            EXPECT_EQ(multi.GetParent(), &dialog);
            const int code = act(multi);
            ended = multi.IsModal() ? code : multi.GetReturnCode();
            return code;
        });
        pick(*dialog.multiple_stages_radio);
        click(*dialog.additional_button);
        return ended;
    }

    static int ok(t_multi_stage& multi) { return press(multi, *multi.FindWindow(wxID_OK)); }
};

TEST_F(MultiStageSettings, shows_and_stores_the_six_fields_with_the_stages_within_two_to_ten)
{
    t_rectangular_parameters& sheet = parameters().rectangular;
    for (const auto& [stored, shown] : {std::pair{0, 2}, std::pair{11, 10}, std::pair{6, 6}}) {
        SCOPED_TRACE(stored);
        sheet.number_of_stages = stored;
        sheet.size_tolerance = length("1 1/4");
        sheet.single_piece_strips = 1;
        sheet.cut_all_strips_first = 0;
        sheet.only_pieces_of_the_same_size_in_a_strip = 0;
        sheet.first_direction_multi_stages = 1;
        edit([&](t_dialog& dialog) {
            const int code = additional(dialog, [&](t_multi_stage& multi) {
                EXPECT_EQ(multi.GetTitle(), "Multiple stages");
                EXPECT_EQ(multi.stages_spin->GetValue(), shown);
                EXPECT_EQ(multi.tolerance_text->GetValue(), "1 1/4");
                EXPECT_TRUE(multi.single_piece_strips_check->GetValue());
                EXPECT_FALSE(multi.strips_first_check->GetValue());
                EXPECT_EQ(multi.direction_box->GetSelection(), 1);
                multi.strips_first_check->SetValue(true);
                multi.same_height_check->SetValue(true);
                multi.direction_box->SetSelection(0);
                multi.tolerance_text->ChangeValue("3/8 ");
                return ok(multi);
            });
            EXPECT_EQ(code, 5100);
            EXPECT_EQ(sheet.number_of_stages, stored) << "the project waits for the technical dialog's Ok";
            return TechnicalSettings::ok(dialog);
        });
        EXPECT_EQ(sheet.number_of_stages, shown);
        EXPECT_TRUE(t_mixed_number::equals(sheet.size_tolerance, length("3/8")));
        EXPECT_EQ(sheet.cut_all_strips_first, 1);
        EXPECT_EQ(sheet.only_pieces_of_the_same_size_in_a_strip, 1);
        EXPECT_EQ(sheet.single_piece_strips, 1);
        EXPECT_EQ(sheet.first_direction_multi_stages, 0);
        EXPECT_EQ(sheet.which_optimization_engine, 2);
    }
}

TEST_F(MultiStageSettings, the_tolerance_is_checked_against_the_fraction_selected_now)
{
    struct t_case {
        int fraction_index;
        const char* typed;
        std::string message;
    };
    const t_case cases[] = {
        {0, "1/2", ""},
        {0, "1/4", "The fractional values must be rounded to 1/2:1/4"},
        {4, "1/32", ""},
        {4, "", std::string(k_not_a_length) + ":"},
        {4, "-1", "The value must be greater or equal to zero:-1"},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.typed);
        edit([&](t_dialog& dialog) {
            dialog.fraction_choice->SetSelection(c.fraction_index);
            additional(dialog, [&](t_multi_stage& multi) {
                multi.tolerance_text->ChangeValue(c.typed);
                if (!c.message.empty()) test_desktop().answer_message(wxOK);
                const int code = ok(multi);
                if (c.message.empty()) {
                    EXPECT_EQ(code, 0) << "OK ended the dialog";
                    return code;
                }
                EXPECT_EQ(code, k_still_open);
                EXPECT_EQ(test_desktop().asked().back().text.utf8_string(), c.message);
                EXPECT_EQ(test_desktop().asked().back().caption, "Message");
                EXPECT_EQ(wxWindow::FindFocus(), multi.tolerance_text);
                return 5101;
            });
            return 5101;
        });
    }
}

TEST_F(MultiStageSettings, a_confirmed_entry_lives_only_in_the_technical_dialog_until_its_ok)
{
    t_rectangular_parameters& sheet = parameters().rectangular;
    sheet.which_optimization_engine = 2;
    sheet.first_direction_multi_stages = 3;  // no choice shows it
    edit([&](t_dialog& dialog) {
        additional(dialog, [](t_multi_stage& multi) {
            multi.stages_spin->SetValue(8);
            return ok(multi);
        });
        return 5101;
    });
    EXPECT_EQ(sheet.number_of_stages, 0) << "the technical dialog was cancelled";

    edit([&](t_dialog& dialog) {
        additional(dialog, [](t_multi_stage& multi) {
            EXPECT_EQ(multi.stages_spin->GetValue(), 2) << "reloaded from the working block";
            multi.stages_spin->SetValue(9);
            return press(multi, *multi.FindWindow(wxID_CANCEL));
        });
        additional(dialog, [](t_multi_stage& multi) {
            EXPECT_EQ(multi.stages_spin->GetValue(), 2) << "a cancelled entry does not survive";
            return ok(multi);
        });
        return TechnicalSettings::ok(dialog);
    });
    EXPECT_EQ(sheet.number_of_stages, 2);
    EXPECT_EQ(sheet.first_direction_multi_stages, 0) << "the radio box's own choice";
}

TEST_F(TechnicalSettings, screenshots_of_the_three_pages_and_the_multi_stage_dialog)
{
    parameters().rectangular.which_optimization_engine = 2;
    edit([&](t_dialog& dialog) {
        const char* names[] = {"technical_settings_rectangular", "technical_settings_linear", "technical_settings_others"};
        for (int page = 0; page < 3; ++page) {
            dialog.notebook->SetSelection(page);
            pump_events();
            EXPECT_FALSE(save_window_screenshot(dialog, names[page]).empty());
        }
        dialog.notebook->SetSelection(0);
        test_desktop().answer_modal([](wxDialog& multi) {
            pump_events();
            EXPECT_FALSE(save_window_screenshot(multi, "technical_settings_multi_stage").empty());
            const wxRadioBox& box = *dynamic_cast<t_multi_stage&>(multi).direction_box;
            EXPECT_GT(box.GetSize().GetWidth(), box.GetTextExtent(box.GetLabel()).GetWidth()) << "the title fits";
            return 5101;
        });
        click(*dialog.additional_button);
        return 5101;
    });
}

}  // namespace
