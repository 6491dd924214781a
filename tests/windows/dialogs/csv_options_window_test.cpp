// The two CSV options dialogs under a decimal comma and a decimal point: the rule that keeps both
// separators from being ',', the labels, and the bytes each from-window function gives.

#include "windows/control_ids.h"
#include "windows/dialogs/csv_options_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "model/locale_guard.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobox.h>

#include <array>
#include <cstring>
#include <string>

namespace {

constexpr const char* k_decimal_comma_locale = "de_DE.UTF-8";

struct CsvOptionsWindow : ::testing::Test {
    void SetUp() override { apply_language("English"); }
    void TearDown() override
    {
        g_export_1d_results_csv_options_window.destroy();
        g_export_table_csv_options_window.destroy();
    }
};

// A user's pick in a radio box: the selection, then the box's own event.
void pick(wxRadioBox& box, int item)
{
    box.SetSelection(item);
    wxCommandEvent event(wxEVT_RADIOBOX, box.GetId());
    event.SetEventObject(&box);
    event.SetInt(item);
    box.GetEventHandler()->ProcessEvent(event);
}

std::string bytes(const t_export_1d_results_csv_options& o) { return {char('0' + o.header), o.field_separator, o.decimal_separator}; }
std::string bytes(const t_export_table_csv_options& o) { return {o.field_separator, o.decimal_separator, char('0' + o.header)}; }

// The two dialogs, made as their exports make them.
std::array<Tf_csv_options_window*, 2> make_both()
{
    return {&g_export_1d_results_csv_options_window.get(nullptr), &g_export_table_csv_options_window.get(nullptr)};
}

struct t_pick_case {
    const char* name;
    int list_item;
    int decimal_item;
    bool list_last;  // the list separator picked after the decimal separator
    const char* locale;
    const char* results_bytes;  // header, field, decimal
    const char* table_bytes;    // field, decimal, header
};

TEST_F(CsvOptionsWindow, the_choice_made_last_wins_when_both_separators_would_be_a_comma)
{
    const t_pick_case cases[] = {
        {"decimal comma: comma picked after the system setting", k_list_comma, k_decimal_system, true,
         k_decimal_comma_locale, "1,.", ",.1"},
        {"decimal comma: system setting picked after the comma", k_list_comma, k_decimal_system, false,
         k_decimal_comma_locale, "1;,", ";,1"},
        {"decimal comma: tab and the system setting", k_list_tab, k_decimal_system, true, k_decimal_comma_locale,
         "1\t,", "\t,1"},
        {"decimal point: comma and the system setting", k_list_comma, k_decimal_system, true, "C", "1,.", ",.1"},
        {"decimal point: the other order", k_list_comma, k_decimal_system, false, "C", "1,.", ",.1"},
        {"space and the dot", k_list_space, k_decimal_dot, true, k_decimal_comma_locale, "1 .", " .1"},
    };
    for (const t_pick_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_numeric_locale_guard locale(c.locale);
        ASSERT_TRUE(locale.switched()) << c.locale;
        for (Tf_csv_options_window* window : make_both()) {
            window->header_check->SetValue(true);
            if (c.list_last) {
                pick(*window->decimal_separator_box, c.decimal_item);
                pick(*window->list_separator_box, c.list_item);
            } else {
                pick(*window->list_separator_box, c.list_item);
                pick(*window->decimal_separator_box, c.decimal_item);
            }
        }
        EXPECT_EQ(bytes(results_1d_csv_options_from_window()), c.results_bytes);
        EXPECT_EQ(bytes(table_csv_options_from_window()), c.table_bytes);
        TearDown();
    }
}

TEST_F(CsvOptionsWindow, one_choice_gives_the_bytes_in_the_order_of_each_record)
{
    for (Tf_csv_options_window* window : make_both()) window->header_check->SetValue(true);
    const t_export_1d_results_csv_options results = results_1d_csv_options_from_window();
    const t_export_table_csv_options table = table_csv_options_from_window();
    const unsigned char results_raw[3] = {1, ';', '.'};
    const unsigned char table_raw[3] = {';', '.', 1};
    EXPECT_EQ(std::memcmp(&results, results_raw, 3), 0);
    EXPECT_EQ(std::memcmp(&table, table_raw, 3), 0);
    g_export_table_csv_options_window.find()->header_check->SetValue(false);
    pick(*g_export_table_csv_options_window.find()->list_separator_box, k_list_tab);
    EXPECT_EQ(bytes(table_csv_options_from_window()), std::string("\t.0"));
    EXPECT_EQ(table_csv_options_from_window().field_separator, 9);
}

TEST_F(CsvOptionsWindow, the_system_item_names_the_decimal_point_of_the_locale_at_each_showing)
{
    make_both();
    Tf_export_table_csv_options_window& window = *g_export_table_csv_options_window.find();
    const auto shown_labels = [&](const char* screenshot) {
        wxString labels;
        test_desktop().answer_modal([&](wxDialog&) {
            labels << window.GetTitle() << "|" << window.header_check->GetLabel() << "|"
                   << window.list_separator_box->GetLabel();
            for (unsigned i = 0; i < window.list_separator_box->GetCount(); ++i)
                labels << "|" << window.list_separator_box->GetString(i);
            labels << "|" << window.decimal_separator_box->GetLabel();
            for (unsigned i = 0; i < window.decimal_separator_box->GetCount(); ++i)
                labels << "|" << window.decimal_separator_box->GetString(i);
            save_window_screenshot(window, screenshot);
            return k_dialog_cancel;
        });
        desktop().show_modal(window);
        return labels;
    };
    const wxString list = "Export options|Header|List separator|Semicolon (;)|Comma (,)|Space ( )|Tab|";
    {
        t_numeric_locale_guard locale(k_decimal_comma_locale);
        EXPECT_EQ(shown_labels("table_csv_options_decimal_comma"), list + "Decimal separator|Dot (.)|System setting (,)");
    }
    EXPECT_EQ(shown_labels("table_csv_options_decimal_point"), list + "Decimal separator|Dot (.)|System setting (.)");
}

TEST_F(CsvOptionsWindow, each_export_shows_its_dialog_with_header_checked_and_keeps_the_separators)
{
    wxFrame parent(nullptr, wxID_ANY, "main");
    t_export_1d_results_csv_options results;
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& window = static_cast<Tf_csv_options_window&>(shown);
        EXPECT_TRUE(window.header_check->GetValue());
        EXPECT_EQ(window.list_separator_box->GetSelection(), k_list_semicolon) << "a new dialog starts at item 0";
        EXPECT_EQ(window.decimal_separator_box->GetSelection(), k_decimal_dot);
        window.header_check->SetValue(false);
        pick(*window.list_separator_box, k_list_space);
        return k_dialog_ok;
    });
    ASSERT_TRUE(ask_results_1d_csv_options(&parent, results));
    EXPECT_EQ(bytes(results), "0 .");
    ASSERT_NE(g_export_1d_results_csv_options_window.find(), nullptr);
    EXPECT_EQ(g_export_1d_results_csv_options_window.find()->GetParent(), &parent);

    test_desktop().answer_modal([](wxDialog& shown) {
        auto& window = static_cast<Tf_csv_options_window&>(shown);
        EXPECT_TRUE(window.header_check->GetValue()) << "Header is checked again";
        EXPECT_EQ(window.list_separator_box->GetSelection(), k_list_space) << "the last choice is kept";
        return k_dialog_cancel;
    });
    results = {};
    results.field_separator = 'x';
    EXPECT_FALSE(ask_results_1d_csv_options(&parent, results));
    EXPECT_EQ(results.field_separator, 'x') << "Cancel leaves the options alone";

    t_export_table_csv_options table;
    test_desktop().answer_modal(k_dialog_ok);
    ASSERT_TRUE(ask_table_csv_options(&parent, table));
    EXPECT_EQ(bytes(table), ";.1") << "the table dialog keeps its own choice";
    const std::vector<t_prompt>& asked = test_desktop().asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].caption, "Export options");
    EXPECT_EQ(asked[0].parent, &parent);
}

}  // namespace
