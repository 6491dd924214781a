// The DXF options dialog: which box shows which flag, the page by kind, the all-sheets rules, the
// layer names, the font height in the user's locale and the check behind OK.

#include "windows/control_ids.h"
#include "windows/dialogs/export_dxf_options_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "model/locale_guard.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

struct ExportDxfOptionsWindow : ::testing::Test {
    void SetUp() override { apply_language("English"); }
    void TearDown() override { g_export_dxf_options_window.destroy(); }
    Tf_export_dxf_options_window& window() { return g_export_dxf_options_window.get(nullptr); }
};

// The labels of the checked boxes among boxes, in order.
std::string checked_labels(const std::vector<wxCheckBox*>& boxes)
{
    std::string labels;
    for (const wxCheckBox* box : boxes)
        if (box->GetValue()) labels += (labels.empty() ? "" : ", ") + box->GetLabel().ToStdString();
    return labels;
}

std::vector<wxCheckBox*> sheet_boxes(const Tf_export_dxf_options_window& w)
{
    return {w.export_all_check,        w.single_file_check,       w.sheet_check,           w.sheet_info_check,
            w.sheet_pieces_checks[0], w.sheet_pieces_checks[1], w.sheet_pieces_checks[2]};
}

std::vector<wxCheckBox*> bar_boxes(const Tf_export_dxf_options_window& w)
{
    return {w.bar_check, w.bar_info_check, w.bar_pieces_checks[0], w.bar_pieces_checks[1], w.bar_pieces_checks[2]};
}

t_dxf_export_options_2d no_sheet_flags()
{
    t_dxf_export_options_2d o;
    o.export_all_diagrams = o.export_all_diagrams_in_one_file = o.export_sheet_info = o.export_sheet = 0;
    o.export_parts_customer_name = o.export_parts_size = o.export_parts_label = 0;
    return o;
}

t_dxf_export_options_1d no_bar_flags()
{
    t_dxf_export_options_1d o;
    o.export_bar_info = o.export_bar = o.export_parts_customer_name = o.export_parts_size = o.export_parts_label = 0;
    return o;
}

TEST_F(ExportDxfOptionsWindow, each_flag_shows_in_the_box_of_its_caption_and_reads_back)
{
    using t_flag_2d = std::uint8_t t_dxf_export_options_2d::*;
    const std::pair<t_flag_2d, const char*> sheet_cases[] = {
        {&t_dxf_export_options_2d::export_sheet, "Sheet"},
        {&t_dxf_export_options_2d::export_sheet_info, "Sheet (Info)"},
        {&t_dxf_export_options_2d::export_parts_size, "Pieces (Sizes)"},
        {&t_dxf_export_options_2d::export_parts_label, "Pieces (Labels)"},
        {&t_dxf_export_options_2d::export_parts_customer_name, "Pieces (Customer)"},
        {&t_dxf_export_options_2d::export_all_diagrams, "Export all diagrams"},
    };
    for (const auto& [flag, label] : sheet_cases) {
        t_dxf_export_options_2d options = no_sheet_flags();
        options.*flag = 1;
        window().dxf_export_options_2d_to_window(options);
        EXPECT_EQ(checked_labels(sheet_boxes(window())), label);
        t_dxf_export_options_2d read = no_sheet_flags();
        window().dxf_export_options_2d_from_window(read);
        EXPECT_EQ(read, options) << label;
    }
    using t_flag_1d = std::uint8_t t_dxf_export_options_1d::*;
    const std::pair<t_flag_1d, const char*> bar_cases[] = {
        {&t_dxf_export_options_1d::export_bar, "Bars"},
        {&t_dxf_export_options_1d::export_bar_info, "Bars (Info)"},
        {&t_dxf_export_options_1d::export_parts_size, "Pieces (Sizes)"},
        {&t_dxf_export_options_1d::export_parts_label, "Pieces (Labels)"},
        {&t_dxf_export_options_1d::export_parts_customer_name, "Pieces (Customer)"},
    };
    for (const auto& [flag, label] : bar_cases) {
        t_dxf_export_options_1d options = no_bar_flags();
        options.*flag = 1;
        window().dxf_export_options_1d_to_window(options);
        EXPECT_EQ(checked_labels(bar_boxes(window())), label);
        t_dxf_export_options_1d read = no_bar_flags();
        window().dxf_export_options_1d_from_window(read);
        EXPECT_EQ(read, options) << label;
    }
}

TEST_F(ExportDxfOptionsWindow, the_shared_fields_read_back_units_layers_and_the_linear_sheet_field_as_the_bar_layer)
{
    struct t_case {
        const char* name;
        int unit_item;
        const char* text_layer;
        const char* parts_layer;
        const char* sheet_layer;
        std::int32_t unit;
        const wchar_t* text_name;
        const wchar_t* parts_name;
        const wchar_t* sheet_name;
    };
    const t_case cases[] = {
        {"Meters and named layers", 6, "Texts", "Parts", "Outline", 6, L"Texts", L"Parts", L"Outline"},
        {"Unitless; blank and empty layers are the standard one, others keep their blanks", 0, "  ", "", " a b ", 0,
         L"0", L"0", L" a b "},
        {"Inches, a tab alone is blank", 1, "\t", "x", " ", 1, L"0", L"x", L"0"},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        window().dxf_export_options_2d_to_window(t_dxf_export_options_2d{});
        window().unit_list->SetSelection(c.unit_item);
        window().text_layer_text->SetValue(c.text_layer);
        window().parts_layer_text->SetValue(c.parts_layer);
        window().sheet_layer_text->SetValue(c.sheet_layer);
        t_dxf_export_options_2d sheets;
        window().dxf_export_options_2d_from_window(sheets);
        EXPECT_EQ(sheets.measurement_unit, c.unit);
        EXPECT_EQ(sheets.text_layer_name, c.text_name);
        EXPECT_EQ(sheets.parts_layer_name, c.parts_name);
        EXPECT_EQ(sheets.sheet_layer_name, c.sheet_name);

        t_dxf_export_options_1d bars;
        bars.measurement_unit = 5;
        bars.bar_layer_name = L"old";
        window().dxf_export_options_1d_to_window(bars);
        EXPECT_EQ(window().unit_list->GetStringSelection(), "Centimeters");
        EXPECT_EQ(window().sheet_layer_text->GetValue(), "old");
        window().unit_list->SetSelection(c.unit_item);
        window().sheet_layer_text->SetValue(c.sheet_layer);
        window().dxf_export_options_1d_from_window(bars);
        EXPECT_EQ(bars.measurement_unit, c.unit);
        EXPECT_EQ(bars.bar_layer_name, c.sheet_name);
    }
}

TEST_F(ExportDxfOptionsWindow, the_all_sheets_boxes_follow_export_all_and_a_single_sheet_disables_both_keeping_marks)
{
    Tf_export_dxf_options_window& w = window();
    // E enabled, e disabled, C checked, c not: "Export all diagrams", then "Export all to a single file".
    const auto states = [&] {
        std::string text;
        for (const wxCheckBox* box : {w.export_all_check, w.single_file_check})
            text += std::string(1, box->IsThisEnabled() ? 'E' : 'e') + (box->GetValue() ? 'C' : 'c');
        return text;
    };
    t_dxf_export_options_2d options;
    options.export_all_diagrams = 0;
    options.export_all_diagrams_in_one_file = 1;
    w.dxf_export_options_2d_to_window(options);
    EXPECT_EQ(states(), "Ecec") << "one file without all diagrams is shown unchecked";
    click_check_box(*w.export_all_check, true);
    EXPECT_EQ(states(), "ECEc") << "checking enables without checking";
    click_check_box(*w.single_file_check, true);
    click_check_box(*w.export_all_check, false);
    EXPECT_EQ(states(), "Ecec");

    options.export_all_diagrams = 1;
    w.dxf_export_options_2d_to_window(options);
    w.enable_export_all(true);
    EXPECT_EQ(states(), "ECEC");
    w.enable_export_all(false);
    EXPECT_EQ(states(), "eCeC") << "one sheet: both disabled, marks kept";
    t_dxf_export_options_2d read = no_sheet_flags();
    w.dxf_export_options_2d_from_window(read);
    EXPECT_EQ(read.export_all_diagrams, 1);
    EXPECT_EQ(read.export_all_diagrams_in_one_file, 1);
}

TEST_F(ExportDxfOptionsWindow, each_showing_presents_the_page_of_its_kind_only_and_hiding_forgets_the_mode)
{
    Tf_export_dxf_options_window& w = window();
    EXPECT_EQ(w.mode, k_dxf_mode_none);
    const struct {
        bool sheets;
        const char* page;
        const char* screenshot;
    } showings[] = {{true, "Rectangular", "export_dxf_options_rectangular"},
                    {false, "Linear", "export_dxf_options_linear"},
                    {true, "Rectangular", nullptr}};
    std::vector<int> heights;
    for (const auto& s : showings) {
        if (s.sheets)
            w.dxf_export_options_2d_to_window(t_dxf_export_options_2d{});
        else
            w.dxf_export_options_1d_to_window(t_dxf_export_options_1d{});
        EXPECT_EQ(w.mode, s.sheets ? k_dxf_mode_sheets : k_dxf_mode_bars);
        test_desktop().answer_modal([&](wxDialog&) {
            EXPECT_EQ(w.GetTitle(), "DXF Options");
            EXPECT_EQ(w.notebook->GetPageCount(), 1u);
            EXPECT_EQ(w.notebook->GetPageText(0), s.page);
            EXPECT_EQ(w.notebook->GetPage(0), static_cast<wxWindow*>(s.sheets ? w.rectangular_page : w.linear_page));
            EXPECT_EQ(w.sheet_layer_caption->GetLabel(), "Sheet");
            heights.push_back(w.GetSize().GetHeight());
            if (s.screenshot != nullptr) save_window_screenshot(w, s.screenshot);
            return k_dialog_cancel;
        });
        EXPECT_EQ(desktop().show_modal(w), k_dialog_cancel);
        EXPECT_EQ(w.mode, k_dxf_mode_none);
    }
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_LT(heights[1], heights[0]) << "the dialog fits the smaller page";
    EXPECT_EQ(heights[2], heights[0]);
}

TEST_F(ExportDxfOptionsWindow, the_font_height_shows_and_reads_in_the_user_locale)
{
    t_numeric_locale_guard locale("de_DE.UTF-8");
    ASSERT_TRUE(locale.switched());
    t_dxf_export_options_1d options;
    options.font_height = 2.5;
    window().dxf_export_options_1d_to_window(options);
    EXPECT_EQ(window().font_text->GetValue(), "2,5");
    options.font_height = 0;
    window().dxf_export_options_1d_from_window(options);
    EXPECT_EQ(options.font_height, 2.5);
    window().font_text->SetValue("0,125 ");
    window().dxf_export_options_1d_from_window(options);
    EXPECT_EQ(options.font_height, 0.125);

    t_dxf_export_options_2d sheets;
    sheets.font_height = 50;
    window().dxf_export_options_2d_to_window(sheets);
    EXPECT_EQ(window().font_text->GetValue(), "50");
}

TEST_F(ExportDxfOptionsWindow, ok_with_a_font_height_not_above_zero_keeps_the_dialog_open_with_the_focus_on_the_font)
{
    Tf_export_dxf_options_window& w = window();
    w.dxf_export_options_2d_to_window(t_dxf_export_options_2d{});
    const struct {
        const char* text;
        const char* message;
    } refused[] = {{"0", "The value must be greater than zero:0"},
                   {"-1", "The value must be greater than zero:-1"},
                   {"abc", "Invalid number:abc"}};
    test_desktop().answer_modal([&](wxDialog&) {
        for (const auto& r : refused) {
            SCOPED_TRACE(r.text);
            w.unit_list->SetFocus();
            w.font_text->SetValue(r.text);
            test_desktop().answer_message(wxOK);
            click(*w.FindWindow(wxID_OK));
            pump_events();
            EXPECT_TRUE(w.IsModal());
            EXPECT_EQ(wxWindow::FindFocus(), w.font_text);
            EXPECT_EQ(test_desktop().asked().back().text, r.message);
        }
        w.font_text->SetValue("12 ");
        click(*w.FindWindow(wxID_OK));
        EXPECT_FALSE(w.IsModal());
        return k_dialog_cancel;
    });
    EXPECT_EQ(desktop().show_modal(w), k_dialog_ok);
    t_dxf_export_options_2d read;
    w.dxf_export_options_2d_from_window(read);
    EXPECT_EQ(read.font_height, 12.0);
}

}  // namespace
