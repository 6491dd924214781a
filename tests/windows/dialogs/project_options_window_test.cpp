// The project's import/export options (the Results rule over fillings and toggles, the comment
// read back) and the project description dialog.

#include "windows/control_ids.h"
#include "windows/dialogs/project_about_window.h"
#include "windows/dialogs/project_options_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

struct ProjectOptionsWindow : ::testing::Test {
    void SetUp() override { apply_language("English"); }
};

t_project_sections_choice offering(bool parts, bool stock, bool technical, bool results)
{
    t_project_sections_choice choice;
    choice.offer_parts = parts;
    choice.offer_stock = stock;
    choice.offer_technical = technical;
    choice.offer_results = results;
    return choice;
}

// The four boxes as "ec" letters: E enabled, e disabled, C checked, c not; PIECES, STOCK,
// Settings (Technical), Results.
std::string states(const Tf_project_import_export_options_window& window)
{
    std::string text;
    for (const wxCheckBox* box : {window.parts_check, window.stock_check, window.technical_check, window.results_check}) {
        if (!text.empty()) text += ' ';
        text += box->IsThisEnabled() ? 'E' : 'e';
        text += box->GetValue() ? 'C' : 'c';
    }
    return text;
}

enum class t_step { fill, toggle };
struct t_rule_step {
    t_step step;
    t_project_sections_choice choice;  // fill: the offers
    int box;                           // toggle: 0 PIECES ... 3 Results
    bool checked;
    const char* expected;
};

TEST_F(ProjectOptionsWindow, checked_results_take_the_offered_sections_with_them_and_unchecked_free_them)
{
    Tf_project_import_export_options_window window(nullptr);
    const auto fill = [](t_project_sections_choice choice, const char* expected) {
        return t_rule_step{t_step::fill, choice, 0, false, expected};
    };
    const auto toggle = [](int box, bool checked, const char* expected) {
        return t_rule_step{t_step::toggle, {}, box, checked, expected};
    };
    const struct {
        const char* name;
        std::vector<t_rule_step> steps;
    } cases[] = {
        {"all offered, Results toggled off and on",
         {fill(offering(true, true, true, true), "eC eC eC EC"), toggle(3, false, "EC EC EC Ec"),
          toggle(0, false, "Ec EC EC Ec"), toggle(2, false, "Ec EC Ec Ec"), toggle(3, true, "eC eC eC EC")}},
        {"no results offered", {fill(offering(true, false, true, false), "EC ec EC ec"), toggle(0, false, "Ec ec EC ec")}},
        {"a file without stock",
         {fill(offering(true, false, true, true), "eC ec eC EC"), toggle(3, false, "EC ec EC Ec"),
          toggle(3, true, "eC ec eC EC")}},
        {"a new filling forgets the last one's offers and checks",
         {fill(offering(true, true, true, false), "EC EC EC ec"), toggle(1, false, "EC Ec EC ec"),
          fill(offering(false, true, false, true), "ec eC ec EC"), toggle(3, false, "ec EC ec Ec")}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const t_rule_step& step = c.steps[i];
            if (step.step == t_step::fill) {
                window.project_sections_choice_to_window(step.choice);
            } else {
                wxCheckBox* boxes[] = {window.parts_check, window.stock_check, window.technical_check,
                                       window.results_check};
                click_check_box(*boxes[step.box], step.checked);
            }
            EXPECT_EQ(states(window), step.expected) << c.name << ", step " << i;
        }
    }
}

TEST_F(ProjectOptionsWindow, the_boxes_read_back_as_take_flags_and_the_comment_loses_only_its_trailing_white_space)
{
    Tf_project_import_export_options_window window(nullptr);
    t_project_sections_choice choice = offering(true, true, true, true);
    choice.comment_editable = true;
    window.project_sections_choice_to_window(choice);
    EXPECT_TRUE(window.comment_text->IsEditable());
    click_check_box(*window.results_check, false);
    click_check_box(*window.stock_check, false);
    window.comment_text->SetValue("  two lines\n\tand a tab \t\r\n \n");
    const std::wstring comment = window.project_sections_choice_from_window(choice);
    EXPECT_EQ(comment, L"  two lines\n\tand a tab");
    EXPECT_TRUE(choice.take_parts);
    EXPECT_FALSE(choice.take_stock);
    EXPECT_TRUE(choice.take_technical);
    EXPECT_FALSE(choice.take_results);
    window.comment_text->SetValue(" \n ");
    EXPECT_EQ(window.project_sections_choice_from_window(choice), L"");

    choice.comment_editable = false;
    window.project_sections_choice_to_window(choice);
    EXPECT_FALSE(window.comment_text->IsEditable());
    EXPECT_TRUE(window.comment_text->IsThisEnabled()) << "a file's comment can still be scrolled";
}

TEST_F(ProjectOptionsWindow, the_options_show_their_captions_in_a_column)
{
    Tf_project_import_export_options_window window(nullptr);
    EXPECT_EQ(window.GetTitle(), "Options");
    EXPECT_EQ(window.technical_check->GetLabel(), "Settings (Technical)");
    t_project_sections_choice choice = offering(true, true, true, true);
    choice.comment_editable = true;
    window.project_sections_choice_to_window(choice);
    window.comment_text->SetValue("A kitchen, second floor");
    test_desktop().answer_modal([&](wxDialog&) {
        const std::vector<std::pair<wxWindow*, wxString>> column = {
            {window.parts_check, "PIECES"},  {window.stock_check, "STOCK"},
            {window.technical_check, "Settings (Technical)"}, {window.results_check, "Results"},
            {window.comment_caption, "Comment"}, {window.comment_text, "A kitchen, second floor"},
        };
        int top = -1;
        for (const auto& [control, label] : column) {
            EXPECT_EQ(control == window.comment_text ? window.comment_text->GetValue() : control->GetLabel(), label);
            EXPECT_GT(control->GetPosition().y, top) << label;
            top = control->GetPosition().y;
        }
        EXPECT_GE(window.comment_text->GetSize().GetWidth(), 200);
        EXPECT_GE(window.comment_text->GetSize().GetHeight(), 200);
        save_window_screenshot(window, "project_options");
        return k_dialog_cancel;
    });
    desktop().show_modal(window);
}

TEST_F(ProjectOptionsWindow, the_description_dialog_gives_back_its_text_without_trailing_white_space)
{
    Tf_project_about_window window(nullptr);
    window.set_comment(L"  Kitchen\nnotes");
    test_desktop().answer_modal([&](wxDialog&) {
        EXPECT_EQ(window.GetTitle(), "About");
        EXPECT_EQ(window.comment_text->GetValue(), "  Kitchen\nnotes");
        window.comment_text->AppendText(" \n\n\t");
        return k_dialog_ok;
    });
    EXPECT_EQ(desktop().show_modal(window), k_dialog_ok);
    EXPECT_EQ(window.comment(), L"  Kitchen\nnotes");
}

}  // namespace
