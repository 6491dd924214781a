// Each settings record read from element texts: what a missing, empty, junk or out-of-range element
// gives, field by field, starting from a record whose every field is away from its default so that
// a kept value shows.

#include "files/interface_layout.h"
#include "files/program_settings.h"

#include "settings_test_values.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

template <typename t_record>
t_record read_from(t_record record, const std::string& children)
{
    pugi::xml_document document;
    const std::string text = "<r>" + children + "</r>";
    EXPECT_TRUE(document.load_string(text.c_str())) << text;
    record.read_xml(document.child("r"));
    return record;
}

// The children of a record element, and what reading them does to the start record.
template <typename t_record>
struct t_case {
    std::string children;
    std::function<void(t_record&)> change;
};

template <typename t_record>
void expect_reads(const t_record& start, const std::vector<t_case<t_record>>& cases)
{
    for (const t_case<t_record>& c : cases) {
        SCOPED_TRACE(c.children);
        t_record expected = start;
        c.change(expected);
        EXPECT_EQ(read_from(start, c.children), expected);
    }
}

// Written, saved as text, parsed and read into a fresh record: the parser's handling of white
// space takes part.
template <typename t_record>
t_record written_and_read(const t_record& record)
{
    pugi::xml_document written;
    record.write_xml(written.append_child("r"));
    std::ostringstream text;
    written.save(text);
    pugi::xml_document parsed;
    EXPECT_TRUE(parsed.load_string(text.str().c_str()));
    t_record read;
    read.read_xml(parsed.child("r"));
    return read;
}

// Every stored flag on; the separators as they were.
t_print_statistics_options statistics_all_on(const t_print_statistics_options& start)
{
    return {.decimal_separator = start.decimal_separator, .list_separator = start.list_separator, .title = 1};
}

TEST(ShowInfo1d, missing_elements_take_their_construction_values_but_numbered_is_kept)
{
    using t_r = t_show_info_1d;
    expect_reads<t_r>(changed_show_info_1d(),
                      {
                          {"", [](t_r& r) { r = t_r{}, r.numbered_1d = 0; }},
                          {"<show_angles>3</show_angles><as_text>-2</as_text><show_part_size_1d>yes</show_part_size_1d>",
                           [](t_r& r) { r = t_r{}, r.numbered_1d = 0, r.show_angles = 1, r.show_part_size_1d = 0; }},
                          {"<show_part_label_1d>0</show_part_label_1d><show_part_label_1d>1</show_part_label_1d>",
                           [](t_r& r) { r = t_r{}, r.numbered_1d = 0, r.show_part_label_1d = 0; }},
                      });
}

TEST(ShowInfo2d, reading_resets_first_so_an_empty_element_gives_the_construction_values)
{
    using t_r = t_show_info_2d;
    expect_reads<t_r>(changed_show_info_2d(),
                      {
                          {"", [](t_r& r) { r = t_r{}; }},
                          {"<custom_text_for_parts/>", [](t_r& r) { r = t_r{}; }},
                          {"<line_thickness_cuts>-4</line_thickness_cuts><show_custom_text_for_parts>7</show_custom_text_for_parts>"
                           "<custom_text_for_parts>a &amp; b</custom_text_for_parts><group_similar_layout>0</group_similar_layout>",
                           [](t_r& r) {
                               r = t_r{}, r.line_thickness_cuts = -4, r.show_custom_text_for_parts = 1;
                               r.custom_text_for_parts = L"a & b", r.group_similar_layout = 0;
                           }},
                      });
}

TEST(ShowInfoAny, two_flags_take_one_when_missing_and_the_others_keep_their_values)
{
    using t_r = t_show_info_any;
    expect_reads<t_r>(changed_show_info_any(),
                      {
                          {"", [](t_r& r) { r.show_part_label = 1, r.group_similar_layout = 1; }},
                          {"<show_num_pieces>0</show_num_pieces><show_utilization_percent>1</show_utilization_percent>",
                           [](t_r& r) {
                               r.show_part_label = 1, r.group_similar_layout = 1, r.show_num_pieces = 0;
                               r.show_utilization_percent = 1;
                           }},
                      });
}

TEST(PrintOptions, empty_element_gives_construction_values_and_keeps_the_margins)
{
    using t_r = t_print_options;
    expect_reads<t_r>(changed_print_options(),
                      {
                          {"", [](t_r& r) { r = t_r{.print_margins = r.print_margins}; }},
                          {"<print_magnification>12.5</print_magnification><fill_wastes>0</fill_wastes>",
                           [](t_r& r) { r = t_r{.print_margins = r.print_margins}, r.print_magnification = 12.5, r.fill_wastes = 0; }},
                      });
}

TEST(PrintMargins, each_side_takes_its_percent_its_absolute_value_or_five_and_ten)
{
    using t_r = t_print_margins;
    const t_r start{11, 12, 13, 14, 21, 22, 23, 24};  // top, bottom, left, right, then the percents
    expect_reads<t_r>(start, {
                                 {"", [](t_r& r) { r = {10, 10, 10, 10, 5, 5, 5, 5}; }},
                                 {"<top>7</top><left_percent>3</left_percent><left>12</left>"
                                  "<bottom_percent>4</bottom_percent><right_percent>6</right_percent>",
                                  [](t_r& r) { r = {11, 12, 12, 14, 7, 4, 3, 6}; }},
                             });
}

TEST(PrintStatisticsOptions, every_missing_flag_is_on_and_the_separators_are_never_read)
{
    using t_r = t_print_statistics_options;
    const auto all_on = [](t_r& r) { r = statistics_all_on(r); };
    expect_reads<t_r>(changed_statistics(0),
                      {
                          {"", all_on},
                          {"<summary>0</summary><title>0</title><decimal_separator>;</decimal_separator>",
                           [&](t_r& r) { all_on(r), r.summary = 0, r.title = 0; }},
                      });
    EXPECT_EQ(t_r{}.title, 0);
}

// What an element holding only other children gives.
t_adhesive_labels_settings labels_when_missing(const t_adhesive_labels_settings& start)
{
    t_adhesive_labels_settings r;
    r.num_labels_1d = start.num_labels_1d, r.num_labels_parts = start.num_labels_parts;
    r.num_labels_2d = start.num_labels_2d, r.font = start.font;
    r.paper_top_margin_percent = r.paper_left_margin_percent = r.paper_right_margin_percent = 0;
    r.paper_bottom_margin_percent = r.label_margin_percent = 0;
    r.paper_top_margin = r.paper_left_margin = r.paper_right_margin = r.paper_bottom_margin = r.label_margin = 0;
    return r;
}

TEST(AdhesiveLabels, missing_margins_are_zero_and_counts_or_margins_that_leave_no_label_take_the_defaults)
{
    using t_r = t_adhesive_labels_settings;
    const t_r start = changed_labels(0);
    const t_r missing = labels_when_missing(start);
    const auto when_missing = [&](std::function<void(t_r&)> change) {
        return [=](t_r& r) { r = missing, change(r); };
    };
    expect_reads<t_r>(
        start,
        {
            {"", when_missing([](t_r&) {})},
            {"<num_cols>5</num_cols>", when_missing([](t_r& r) { r.num_cols = 5; })},
            {"<show_date>2</show_date><show_label>-1</show_label><show_size>yes</show_size><show_custom_text1/>"
             "<print_all_parts>0</print_all_parts><custom_text1/>",
             when_missing([](t_r& r) { r.show_label = 0, r.show_size = 0, r.print_all_parts = 0; })},
            {"<font><name>Arial</name></font>",
             when_missing([](t_r& r) { r.font.face_name = L"Arial", r.font.size = 10, r.font.bold = r.font.italic = 0; })},
            // Page counts: 1 to 100 as they are, anything else the default.
            {"<num_rows>0</num_rows><num_cols>101</num_cols>", when_missing([](t_r&) {})},
            {"<num_rows>-3</num_rows><num_cols>x</num_cols>", when_missing([](t_r&) {})},
            {"<num_rows>100</num_rows><num_cols>1</num_cols>", when_missing([](t_r& r) { r.num_rows = 100, r.num_cols = 1; })},
            // Margins: a pair of opposite ones takes 1 percent when one is not finite or negative or
            // when together they leave no room; the inner margin counts twice.
            {"<paper_top_margin_percent>nan</paper_top_margin_percent><paper_bottom_margin_percent>3</paper_bottom_margin_percent>"
             "<paper_left_margin_percent>-0.5</paper_left_margin_percent><label_margin_percent>50</label_margin_percent>",
             when_missing([](t_r& r) {
                 r.paper_top_margin_percent = r.paper_bottom_margin_percent = 1;
                 r.paper_left_margin_percent = r.paper_right_margin_percent = 1, r.label_margin_percent = 1;
             })},
            {"<paper_top_margin_percent>60</paper_top_margin_percent><paper_bottom_margin_percent>40</paper_bottom_margin_percent>"
             "<paper_left_margin_percent>inf</paper_left_margin_percent><paper_right_margin_percent>2</paper_right_margin_percent>",
             when_missing([](t_r& r) {
                 r.paper_top_margin_percent = r.paper_bottom_margin_percent = 1;
                 r.paper_left_margin_percent = r.paper_right_margin_percent = 1;
             })},
            {"<paper_top_margin_percent>59.5</paper_top_margin_percent><paper_bottom_margin_percent>40</paper_bottom_margin_percent>"
             "<label_margin_percent>49.5</label_margin_percent><label_margin>-2</label_margin>",
             when_missing([](t_r& r) {
                 r.paper_top_margin_percent = 59.5, r.paper_bottom_margin_percent = 40, r.label_margin_percent = 49.5;
                 r.label_margin = -2;
             })},
        });
}

TEST(DxfExportOptions, missing_elements_take_the_defaults_and_unusable_units_or_heights_too)
{
    using t_2d = t_dxf_export_options_2d;
    expect_reads<t_2d>(changed_dxf_2d(),
                       {
                           {"", [](t_2d& r) { r = t_2d{}; }},
                           {"<text_layer_name/><font_height>12.5</font_height><measurement_unit>6</measurement_unit>"
                            "<export_parts_customer_name>0</export_parts_customer_name>",
                            [](t_2d& r) {
                                r = t_2d{}, r.text_layer_name = L"", r.font_height = 12.5, r.measurement_unit = 6;
                                r.export_parts_customer_name = 0;
                            }},
                           {"<measurement_unit>7</measurement_unit><font_height>0</font_height>", [](t_2d& r) { r = t_2d{}; }},
                           {"<measurement_unit>-1</measurement_unit><font_height>nan</font_height>", [](t_2d& r) { r = t_2d{}; }},
                           {"<measurement_unit>0</measurement_unit><font_height>-3</font_height>",
                            [](t_2d& r) { r = t_2d{}, r.measurement_unit = 0; }},
                       });
    using t_1d = t_dxf_export_options_1d;
    expect_reads<t_1d>(changed_dxf_1d(), {
                                             {"", [](t_1d& r) { r = t_1d{}; }},
                                             {"<bar_layer_name>b</bar_layer_name><font_height>1e999</font_height>",
                                              [](t_1d& r) { r = t_1d{}, r.bar_layer_name = L"b"; }},
                                         });
    using t_any = t_dxf_export_options_any;
    expect_reads<t_any>(changed_dxf_any(), {{"", [](t_any& r) { r = t_any{}; }}});
}

TEST(ExportCutsSettings, missing_elements_keep_their_fields_and_the_two_line_switches_are_on_for_anything_but_zero)
{
    using t_r = t_export_cuts_settings;
    expect_reads<t_r>(changed_export_cuts(),
                      {
                          {"", [](t_r&) {}},
                          {"<X_prefix>X:</X_prefix>", [](t_r& r) { r.X_prefix = L"X:"; }},
                          {"<header/><start_end_cut_on_the_same_line>2</start_end_cut_on_the_same_line>"
                           "<show_thickness>-1</show_thickness><show_level>0</show_level>",
                           [](t_r& r) { r.header = L"", r.start_end_cut_on_the_same_line = 2, r.show_level = 0; }},
                          {"<show_thickness>abc</show_thickness><show_level>9</show_level>",
                           [](t_r& r) { r.show_thickness = 0, r.show_level = 1; }},
                          // An older file's tab or blank reads as the empty text; a stored or typed
                          // reference to a blank as one blank.
                          {"<separator>\t</separator>", [](t_r& r) { r.separator = L""; }},
                          {"<separator>&amp;#x20;</separator>", [](t_r& r) { r.separator = L" "; }},
                          {"<separator>&amp;#x9;&amp;#x20;</separator>", [](t_r& r) { r.separator = L"\t "; }},
                          {"<separator>&amp;#x41;</separator>", [](t_r& r) { r.separator = L"&#x41;"; }},
                          {"<separator>&amp;#x20</separator>", [](t_r& r) { r.separator = L"&#x20"; }},
                      });
    EXPECT_TRUE(read_from(t_r{}, "<start_end_cut_on_the_same_line>2</start_end_cut_on_the_same_line>").same_line());
}

TEST(ExportCutsSettings, every_separator_round_trips_and_white_space_is_stored_as_references)
{
    const struct {
        std::wstring separator;
        std::wstring stored;
        std::wstring read_back;
    } cases[] = {
        {L" ", L"&#x20;", L" "},
        {L"\t", L"&#x9;", L"\t"},
        {L"  ", L"&#x20;&#x20;", L"  "},
        {L"\r\n", L"&#xD;&#xA;", L"\r\n"},
        {L";", L";", L";"},
        {L"", L"", L""},
        {L" ; ", L" ; ", L" ; "},
        {L"\u3000", L"\u3000", L"\u3000"},  // white space the parser keeps
        {L"&#x20;", L"&#x20;", L" "},       // typed by the user: the stored form of one blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.separator));
        EXPECT_EQ(separator_to_stored_form(c.separator), c.stored);
        t_export_cuts_settings settings;
        settings.separator = c.separator;
        EXPECT_EQ(written_and_read(settings).separator, c.read_back);
    }
}

TEST(CompanyData, missing_texts_are_empty)
{
    using t_r = t_company_data;
    expect_reads<t_r>(changed_company(), {
                                             {"", [](t_r& r) { r = t_r{}; }},
                                             {"<city>Z\xC3\xBCrich</city><zip/>", [](t_r& r) { r = t_r{}, r.city = L"Z\u00fcrich"; }},
                                         });
}

TEST(ProgramSettings, an_empty_element_sets_the_values_with_a_missing_value_and_keeps_the_rest)
{
    using t_r = t_program_settings;
    const auto when_missing = [](t_r& r) {
        r.set_language("English");
        r.color_size = r.color_label = r.color_customer = r.color_piece_index = r.color_cut_index = 0;
        r.color_custom_text = 0;
        r.mirror = 1, r.image_size_to_file = 720, r.manual_arrange_mode_2d = r.manual_arrange_mode_any = 0;
        r.save_all_images = 0, r.save_image_filter_index = 0;
    };
    expect_reads<t_r>(changed_program_settings(),
                      {
                          {"", when_missing},
                          // cell_margin and design_margin are never read.
                          {"<cell_margin>8</cell_margin><design_margin>1</design_margin><mirror>0</mirror>"
                           "<language/><font><name/></font><color_customer>16711680</color_customer>",
                           [&](t_r& r) {
                               when_missing(r), r.mirror = 0, r.set_language("");
                               r.font.face_name = L"", r.font.size = 10, r.font.bold = r.font.italic = 0;
                               r.color_customer = 16711680;
                           }},
                          {"<adhesive_labels><inventory_labels/></adhesive_labels>",
                           [&](t_r& r) { when_missing(r), r.inventory_labels = labels_when_missing(r.inventory_labels); }},
                          {"<show_info_2d/><print_statistics_options_extra/><dxf_export_options_any/>"
                           "<export_cuts_settings><separator>&amp;#x20;</separator></export_cuts_settings>",
                           [&](t_r& r) {
                               when_missing(r), r.show_info_2d = {};
                               r.print_statistics_options_extra = statistics_all_on(r.print_statistics_options_extra);
                               r.dxf_export_options_any = {}, r.export_cuts_settings.separator = L" ";
                           }},
                          // Image values no export could honour.
                          {"<image_size_to_file>239</image_size_to_file><save_image_filter_index>3</save_image_filter_index>",
                           when_missing},
                          {"<image_size_to_file>4097</image_size_to_file><save_image_filter_index>-1</save_image_filter_index>",
                           when_missing},
                          {"<image_size_to_file>4096</image_size_to_file><save_image_filter_index>2</save_image_filter_index>",
                           [&](t_r& r) { when_missing(r), r.image_size_to_file = 4096, r.save_image_filter_index = 2; }},
                          {"<image_size_to_file>240</image_size_to_file>",
                           [&](t_r& r) { when_missing(r), r.image_size_to_file = 240; }},
                      });
}

TEST(ProgramSettings, a_long_language_name_is_cut_at_a_whole_character)
{
    // 198 ASCII bytes, then a two-byte character across bytes 199 and 200, then more.
    const std::string name = std::string(198, 'a') + "\xC3\xA9" + std::string(50, 'b');
    const t_program_settings read = read_from(t_program_settings{}, "<language>" + name + "</language>");
    EXPECT_EQ(std::string(read.language), std::string(198, 'a'));
    const std::string fits = std::string(197, 'a') + "\xC3\xA9" + "b";
    EXPECT_EQ(std::string(read_from(t_program_settings{}, "<language>" + fits + "</language>").language),
              std::string(197, 'a') + "\xC3\xA9");
}

TEST(ProgramSettings, set_defaults_restores_everything_but_the_labels)
{
    t_program_settings settings = changed_program_settings();
    settings.set_defaults();
    t_program_settings expected;
    expected.demand_labels = changed_labels(1);
    expected.inventory_labels = changed_labels(2);
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(settings.show_info_1d.numbered_1d, 1);
    EXPECT_EQ(settings.show_info_2d.drawing_margin, 5);
    EXPECT_STREQ(settings.language, "English");
}

TEST(ProgramSettings, language_names_compare_as_texts)
{
    t_program_settings a, b;
    a.set_language("Deutsch");
    a.set_language("En");
    b.set_language("En");
    EXPECT_EQ(a, b);
    b.set_language("Es");
    EXPECT_NE(a, b);
}

TEST(InterfaceLayout, an_empty_element_clears_the_seven_flags_and_keeps_the_rest)
{
    using t_r = t_interface_layout;
    const auto flags_off = [](t_r& r) {
        r.show_edge_band_setting_in_new_window = r.show_trim_setting_in_new_window = 0;
        r.show_grinding_setting_in_new_window = r.group_parts_after_loading_from_file = 0;
        r.same_grinding_for_all_edges = r.same_edge_bands_for_all_edges = r.same_trim_for_all_edges = 0;
    };
    expect_reads<t_r>(changed_interface_layout(),
                      {
                          {"", flags_off},
                          {"<two_panels>2</two_panels>", flags_off},
                          {"<two_panels>-1</two_panels><BasicDataWidth>640</BasicDataWidth><same_trim_for_all_edges>1</same_trim_for_all_edges>",
                           [&](t_r& r) { flags_off(r), r.two_panels = 0, r.BasicDataWidth = 640, r.same_trim_for_all_edges = 1; }},
                          {"<font_grid><name>Mono</name></font_grid>",
                           [&](t_r& r) {
                               flags_off(r), r.font_grid.face_name = L"Mono", r.font_grid.size = 10;
                               r.font_grid.bold = r.font_grid.italic = 0;
                           }},
                          {"<columns><parts><length><w>90</w></length></parts></columns>",
                           [&](t_r& r) { flags_off(r), r.columns.parts.length.width = 90; }},
                      });
}

TEST(InterfaceLayout, reset_defaults_keeps_the_column_layouts)
{
    t_interface_layout layout = changed_interface_layout();
    layout.reset_defaults();
    t_interface_layout expected;
    expected.columns = changed_interface_layout().columns;
    EXPECT_EQ(layout, expected);
    EXPECT_EQ(layout.columns.parts.length.width, 123);
    EXPECT_EQ(layout.PartsPanelHeight, 400);
    EXPECT_EQ(layout.BasicDataWidth, 500);
}

}  // namespace
