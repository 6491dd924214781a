#include "export/dxf_writer.h"

#include "dxf_pairs.h"
#include "export_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

t_dxf_pairs written(const t_dxf_writer& writer, const std::string& name = "drawing.dxf")
{
    t_temp_folder folder;
    EXPECT_TRUE(writer.write_file(folder / name));
    EXPECT_EQ(python_dxf_report(folder / name).front(), "audit 0 0");
    return read_dxf_pairs(read_bytes(folder / name));
}

std::vector<std::string> values_of(const std::vector<t_dxf_pair>& pairs, int code)
{
    std::vector<std::string> values;
    for (const t_dxf_pair& pair : pairs)
        if (pair.code == code) values.push_back(pair.value);
    return values;
}

TEST(DxfWriter, empty_writer_writes_a_complete_file)
{
    t_dxf_writer writer;
    writer.units = 4;
    t_temp_folder folder;
    ASSERT_TRUE(writer.write_file(folder / "empty.dxf"));
    EXPECT_EQ(python_dxf_report(folder / "empty.dxf"), (std::vector<std::string>{"audit 0 0", "nonfinite 0"}));
    const std::string bytes = read_bytes(folder / "empty.dxf");
    const t_dxf_pairs file = read_dxf_pairs(bytes);
    EXPECT_TRUE(file.crlf_only);
    EXPECT_TRUE(file.ends_with_eof);
    EXPECT_EQ(bytes.substr(bytes.size() - 14), "ENDSEC\r\n0\r\nEOF");
    ASSERT_GE(file.pairs.size(), 2u);
    EXPECT_EQ(file.pairs[0], (t_dxf_pair{0, "SECTION"}));
    EXPECT_EQ(file.pairs[1], (t_dxf_pair{2, "HEADER"}));
    EXPECT_TRUE(file.entities().empty());
    EXPECT_EQ(file.header_variable("$ACADVER"), (std::vector<t_dxf_pair>{{1, "AC1021"}}));
    EXPECT_EQ(file.header_variable("$INSUNITS"), (std::vector<t_dxf_pair>{{70, "4"}}));
    EXPECT_EQ(file.header_variable("$HANDSEED"), (std::vector<t_dxf_pair>{{5, "292"}}));
    // Nothing drawn: a view without height, and a square one.
    EXPECT_EQ(file.viewport_value(40), "0.000000");
    EXPECT_EQ(file.viewport_value(41), "1.000000");
}

TEST(DxfWriter, polygons_then_texts_take_handles_from_292)
{
    t_dxf_writer writer;
    writer.add_text_utf8("T", "first text", 1, 2, 3, 0);
    writer.add_rectangle(L"P", 0, 10, 20, 0);
    writer.add_rectangle_utf8("P", 1, 1, 2, 2);
    writer.add_text(L"T", "second", 0, 0, 1, 0);
    TDXFPolygon& angled = writer.add_polygon_utf8("P");
    angled.vertices = {{0, 0, 0}, {5, 0, 0}, {4, 1, 0}};
    writer.max_x = 20;
    writer.max_y = 10;
    const t_dxf_pairs file = written(writer);
    const std::vector<t_dxf_pair> entities = file.entities();
    EXPECT_EQ(values_of(entities, 0), (std::vector<std::string>{"LWPOLYLINE", "LWPOLYLINE", "LWPOLYLINE", "TEXT", "TEXT"}));
    EXPECT_EQ(values_of(entities, 5), (std::vector<std::string>{"292", "293", "294", "295", "296"}));
    EXPECT_EQ(file.header_variable("$HANDSEED"), (std::vector<t_dxf_pair>{{5, "299"}}));  // after layers P and T
    EXPECT_EQ(values_of(entities, 1), (std::vector<std::string>{"first text", "second"}));
}

TEST(DxfWriter, rectangle_groups_in_their_order)
{
    t_dxf_writer writer;
    writer.add_rectangle_utf8("parts", 0, 10, 20, 0);
    writer.add_text_utf8("texts", "Birch", 0.5, 12.25, 50, 0);
    const t_dxf_pairs file = written(writer);
    const std::vector<t_dxf_pair> rectangle = file.entity_at(0);
    const std::vector<t_dxf_pair> expected_rectangle = {
        {0, "LWPOLYLINE"}, {5, "292"}, {8, "parts"}, {62, "0"}, {370, "-1"}, {6, "BYLAYER"},
        {100, "AcDbEntity"}, {100, "AcDbPolyline"}, {90, "4"}, {70, "1"},
        {10, "0.000000"}, {20, "10.000000"}, {30, "0.000000"}, {42, "0.000000"},
        {10, "0.000000"}, {20, "0.000000"}, {30, "0.000000"}, {42, "0.000000"},
        {10, "20.000000"}, {20, "0.000000"}, {30, "0.000000"}, {42, "0.000000"},
        {10, "20.000000"}, {20, "10.000000"}, {30, "0.000000"}, {42, "0.000000"},
    };
    EXPECT_EQ(rectangle, expected_rectangle);
    const std::vector<t_dxf_pair> expected_text = {
        {0, "TEXT"}, {5, "293"}, {100, "AcDbEntity"}, {8, "texts"}, {100, "AcDbText"}, {10, "0.500000"},
        {20, "12.250000"}, {30, "0.0"}, {40, "50.000000"}, {1, "Birch"}, {50, "0.000000"}, {100, "AcDbText"},
    };
    EXPECT_EQ(file.entity_at(rectangle.size()), expected_text);
}

TEST(DxfWriter, view_follows_the_extents_and_the_header_extents_never)
{
    t_dxf_writer writer;
    writer.add_rectangle_utf8("0", 0, 0, 2800, 2070);
    writer.min_x = 0;
    writer.min_y = 0;
    writer.max_x = 2800;
    writer.max_y = 2070;
    const t_dxf_pairs drawn = written(writer);
    EXPECT_EQ(drawn.viewport_value(17), "1333.333333");  // 2800 / 2.1
    EXPECT_EQ(drawn.viewport_value(27), "985.714286");
    EXPECT_EQ(drawn.viewport_value(37), "0.0");
    EXPECT_EQ(drawn.viewport_value(40), "2484.000000");
    EXPECT_EQ(drawn.viewport_value(41), "1.352657");
    const t_dxf_pairs empty = written(t_dxf_writer{});
    EXPECT_EQ(drawn.header_variable("$EXTMIN"), empty.header_variable("$EXTMIN"));
    EXPECT_EQ(drawn.header_variable("$EXTMAX"), empty.header_variable("$EXTMAX"));
    EXPECT_EQ(drawn.header_variable("$EXTMIN").size(), 3u);
}

TEST(DxfWriter, numbers_use_the_point_under_a_comma_locale)
{
    t_numeric_locale_guard user(k_comma_locale);
    if (!user.switched()) GTEST_SKIP() << k_comma_locale << " is not installed";
    t_dxf_writer writer;
    writer.add_rectangle_utf8("0", 0.5, 0, 1, 1);
    writer.max_x = 1.5;
    writer.max_y = 1;
    const t_dxf_pairs file = written(writer);
    EXPECT_EQ(file.entity_at(0)[10], (t_dxf_pair{10, "0.500000"}));
    EXPECT_EQ(file.viewport_value(17), "0.714286");
    EXPECT_STREQ(current_decimal_separator(), ",");
}

// Texts cannot open groups of their own; layer names keep only what DXF allows in names.
TEST(DxfWriter, texts_and_layer_names_are_cleaned)
{
    struct t_case {
        std::string given;
        std::string text;
        std::string layer;
    };
    const t_case cases[] = {
        {"plain", "plain", "plain"},
        {"label\n0\nCIRCLE", "label 0 CIRCLE", "label_0_CIRCLE"},
        {"tab\tcr\r", "tab cr ", "tab_cr_"},
        {"a<b>c/d\\e\"f:g;h?i*j|k=l`m", "a<b>c/d\\e\"f:g;h?i*j|k=l`m", "a_b_c_d_e_f_g_h_i_j_k_l_m"},
        {"Dvířka ÄÖÜ", "Dvířka ÄÖÜ", "Dvířka ÄÖÜ"},
        {"", "", "0"},
    };
    t_dxf_writer writer;
    for (const t_case& c : cases) {
        EXPECT_EQ(dxf_text_value(c.given), c.text) << c.given;
        EXPECT_EQ(dxf_layer_name(c.given), c.layer) << c.given;
        writer.add_text_utf8(c.given, c.given, 0, 0, 1, 0);
        writer.add_rectangle_utf8(c.given, 0, 0, 1, 1);
    }
    t_temp_folder folder;
    ASSERT_TRUE(writer.write_file(folder / "cleaned.dxf"));
    const std::vector<std::string> report = python_dxf_report(folder / "cleaned.dxf");
    std::vector<std::string> expected{"audit 0 0"};
    for (const t_case& c : cases) expected.push_back("LWPOLYLINE " + c.layer + " 0,0 0,1 1,1 1,0");
    for (const t_case& c : cases) expected.push_back("TEXT " + c.layer + " 0,0 1 " + json_row({c.text}).substr(1, json_row({c.text}).size() - 2));
    expected.push_back("nonfinite 0");
    EXPECT_EQ(report, expected);

    // Every layer used is defined once, "0" first and whatever its case, non-ASCII letters included.
    writer.add_text_utf8("PLAIN", "", 0, 0, 1, 0);
    writer.add_text_utf8("DVÍŘKA äöü", "", 0, 0, 1, 0);
    EXPECT_EQ(writer.used_layers(), (std::vector<std::string>{"0", "plain", "label_0_CIRCLE", "tab_cr_",
                                                              "a_b_c_d_e_f_g_h_i_j_k_l_m", "Dvířka ÄÖÜ"}));
    ASSERT_TRUE(writer.write_file(folder / "cleaned.dxf"));
    const t_dxf_pairs file = read_dxf_pairs(read_bytes(folder / "cleaned.dxf"));
    std::vector<std::string> defined;
    for (std::size_t i = 0; i + 2 < file.pairs.size(); ++i)
        if (file.pairs[i] == t_dxf_pair{0, "LAYER"}) defined.push_back(file.pairs[i + 1].value);
    EXPECT_EQ(defined, (std::vector<std::string>{"10", "2a0", "2a1", "2a2", "2a3", "2a4"}));  // after the 14 entities
    EXPECT_EQ(file.header_variable("$HANDSEED"), (std::vector<t_dxf_pair>{{5, "2a5"}}));
}

TEST(DxfWriter, failed_write_returns_false_and_keeps_what_was_there)
{
    t_temp_folder folder;
    write_bytes(folder / "plain", "x");
    t_dxf_writer writer;
    writer.add_rectangle_utf8("0", 0, 0, 1, 1);
    EXPECT_FALSE(writer.write_file(folder / "plain" / "a.dxf"));
    // A folder in the way of the final rename: the write itself succeeds, the replace fails.
    std::filesystem::create_directories(folder / "busy.dxf" / "inside");
    EXPECT_FALSE(writer.write_file(folder / "busy.dxf"));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"busy.dxf", "plain"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "busy.dxf" / "inside"));
}

} // namespace
