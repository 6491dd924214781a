#include "export/dxf_layouts.h"

#include "dxf_pairs.h"
#include "export_test_support.h"
#include "result_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double h = 50.0;  // the default text height

// "layer x,y x,y ..." of a polygon, "layer x,y text" of a text, numbers as %g.
std::string point(double x, double y)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", x, y);
    return text;
}

std::string described(const TDXFPolygon& polygon)
{
    std::string text = polygon.layer;
    for (const t_dxf_vertex& vertex : polygon.vertices) {
        text += ' ';
        text += point(vertex.x, vertex.y);
    }
    return text;
}

std::string described(const t_dxf_text& text)
{
    return text.layer + " " + point(text.x, text.y) + " " + text.text;
}

template <class T>
std::vector<std::string> described(const std::vector<T>& items)
{
    std::vector<std::string> lines;
    for (const T& item : items) lines.push_back(described(item));
    return lines;
}

// What ezdxf must find in the file of a writer: a clean audit, finite coordinates, each entity
// that was added and each text as cleaned.
std::vector<std::string> expected_report(const t_dxf_writer& writer)
{
    std::vector<std::string> report{"audit 0 0"};
    for (const TDXFPolygon& polygon : writer.polygons) {
        std::string line = "LWPOLYLINE " + dxf_layer_name(polygon.layer);
        for (const t_dxf_vertex& vertex : polygon.vertices) {
            line += ' ';
            line += point(vertex.x, vertex.y);
        }
        report.push_back(line);
    }
    for (const t_dxf_text& text : writer.texts) {
        const std::string value = json_row({dxf_text_value(text.text)});
        report.push_back("TEXT " + dxf_layer_name(text.layer) + " " + point(text.x, text.y) + " " +
                         std::to_string(static_cast<int>(text.height)) + " " + value.substr(1, value.size() - 2));
    }
    report.push_back("nonfinite 0");
    return report;
}

t_dxf_export_options_2d sheet_options()
{
    t_dxf_export_options_2d options;
    options.sheet_layer_name = L"sheet";
    options.parts_layer_name = L"parts";
    options.text_layer_name = L"texts";
    return options;
}

t_sheet_result birch(double length = 2800, double width = 2070, std::int32_t quantity = 3, const wchar_t* label = L"Birch 18")
{
    t_sheet_result sheet = sheet_of(length, width, quantity);
    sheet.board.label = label;
    return sheet;
}

TEST(DxfSheetLayouts, outline_and_info_text)
{
    struct t_case {
        t_sheet_result sheet;
        std::string info;
    };
    t_sheet_result fractions = birch(0, 0, 1, L"");
    fractions.board.length = t_mixed_number{1, 2, 23};
    fractions.board.width = t_mixed_number{3, 4, 12};
    const t_case cases[] = {
        {birch(), "2800x2070:Birch 18:3x"},
        {birch(2800, 2070, 1, L""), "2800x2070:1x"},
        {birch(1000, 500, 2, L""), "1000x500:2x"},
        {fractions, "23 1/2x12 3/4:1x"},
    };
    for (const t_case& c : cases) {
        t_dxf_writer writer;
        add_sheet_layout(writer, c.sheet, sheet_options(), 0.0, 1.2);
        const double l = c.sheet.board.length.to_double();
        const double w = c.sheet.board.width.to_double();
        EXPECT_EQ(described(writer.polygons),
                  std::vector<std::string>{"sheet " + point(0, w) + " 0,0 " + point(l, 0) + " " + point(l, w)});
        ASSERT_EQ(writer.texts.size(), 1u);
        EXPECT_EQ(writer.texts[0].text, c.info);
        EXPECT_EQ(writer.texts[0].layer, "texts");
        EXPECT_DOUBLE_EQ(writer.texts[0].y, w + 0.2 * h);
        EXPECT_DOUBLE_EQ(writer.texts[0].height, h);
    }

    // Without the outline there is no info text either.
    t_dxf_export_options_2d options = sheet_options();
    options.export_sheet = 0;
    t_sheet_result sheet = birch();
    sheet.pieces = {placed(0, 0, 100, 100)};
    t_dxf_writer writer;
    add_sheet_layout(writer, sheet, options, 0.0, 1.2);
    EXPECT_EQ(described(writer.polygons), std::vector<std::string>{"parts 0,0 0,100 100,100 100,0"});
    EXPECT_EQ(described(writer.texts), std::vector<std::string>{"texts 0,25 100x100"});
}

// A piece from (100, 200) to (700, 600): its texts start at x = 100 around c = 400.
TEST(DxfSheetLayouts, piece_text_lines_by_what_is_shown)
{
    struct t_case {
        bool size, label, customer;
        std::vector<std::string> texts;
    };
    const t_case cases[] = {
        {true, true, true, {"texts 100,430 600x400", "texts 100,375 Door", "texts 100,320 Ann"}},
        {true, true, false, {"texts 100,405 600x400", "texts 100,345 Door"}},
        {true, false, true, {"texts 100,405 600x400", "texts 100,345 Ann"}},
        {true, false, false, {"texts 100,375 600x400"}},
        {false, true, true, {"texts 100,405 Door", "texts 100,345 Ann"}},
        {false, true, false, {"texts 100,375 Door"}},
        {false, false, true, {"texts 100,375 Ann"}},
        {false, false, false, {}},
    };
    t_sheet_result sheet = birch();
    sheet.pieces = {placed(100, 200, 600, 400, L"Door")};
    sheet.pieces[0].customer = L"Ann";
    for (const t_case& c : cases) {
        t_dxf_export_options_2d options = sheet_options();
        options.export_sheet = 0;
        options.export_parts_size = c.size;
        options.export_parts_label = c.label;
        options.export_parts_customer_name = c.customer;
        t_dxf_writer writer;
        add_sheet_layout(writer, sheet, options, 0.0, 1.2);
        EXPECT_EQ(described(writer.polygons), std::vector<std::string>{"parts 100,200 100,600 700,600 700,200"});
        EXPECT_EQ(described(writer.texts), c.texts) << c.size << c.label << c.customer;
    }

    // An empty label with labels on takes the lines of labels off; the middle is formed from the
    // corners as mixed numbers.
    t_dxf_export_options_2d options = sheet_options();
    options.export_sheet = 0;
    options.export_parts_label = 1;
    sheet.pieces[0].label.clear();
    sheet.pieces[0].top_y = t_mixed_number{1, 3, 200};
    sheet.pieces[0].bottom_y = t_mixed_number{2, 3, 599};
    t_dxf_writer writer;
    add_sheet_layout(writer, sheet, options, 0.0, 1.2);
    EXPECT_EQ(described(writer.texts), (std::vector<std::string>{"texts 100,405 600x400", "texts 100,345 Ann"}));
}

TEST(DxfSheetLayouts, stacked_in_one_file)
{
    t_list_of_sheets_2d sheets;
    sheets.append(birch(2800, 2070, 3));
    sheets.append(birch(3000, 1000, 1, L""));
    sheets[1].pieces = {placed(0, 0, 500, 500)};
    t_dxf_writer writer;
    t_dxf_export_options_2d options = sheet_options();
    options.measurement_unit = 6;
    add_sheet_layouts(writer, sheets, options);
    const double second = 2070 + 1.4 * h;
    EXPECT_EQ(described(writer.polygons),
              (std::vector<std::string>{"sheet 0,2070 0,0 2800,0 2800,2070",
                                        "sheet " + point(0, second + 1000) + " " + point(0, second) + " " +
                                            point(3000, second) + " " + point(3000, second + 1000),
                                        "parts " + point(0, second) + " " + point(0, second + 500) + " " +
                                            point(500, second + 500) + " " + point(500, second)}));
    EXPECT_DOUBLE_EQ(writer.texts[1].y, second + 1000 + 0.2 * h);
    EXPECT_EQ(writer.units, 6);
    EXPECT_DOUBLE_EQ(writer.max_x, 3000);
    EXPECT_DOUBLE_EQ(writer.max_y, 2070 + 1000 + 2.8 * h);
    EXPECT_DOUBLE_EQ(writer.min_x + writer.min_y, 0);
}

TEST(DxfSheetLayouts, files_one_per_layout_or_all_in_one)
{
    t_temp_folder folder;
    t_list_of_sheets_2d sheets;
    sheets.append(birch());
    sheets.append(birch(1000, 500, 2, L"Off:cut <A>"));
    sheets.append(birch(600, 600, 1, L"Dvířka"));
    sheets[0].pieces = {placed(0, 0, 600, 400, L"label\n0\nCIRCLE")};
    t_dxf_export_options_2d options = sheet_options();
    options.export_parts_label = 1;
    options.parts_layer_name = L"parts:2<3>";
    const std::filesystem::path base = folder / "DXF_2025_01_31_10_00_00";

    ASSERT_TRUE(export_sheet_layouts_dxf(base, sheets, options));
    options.export_all_diagrams_in_one_file = 1;
    ASSERT_TRUE(export_sheet_layouts_dxf(base, sheets, options));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"DXF_2025_01_31_10_00_00.dxf", "DXF_2025_01_31_10_00_00_0.dxf",
                                                          "DXF_2025_01_31_10_00_00_1.dxf",
                                                          "DXF_2025_01_31_10_00_00_2.dxf"}));
    std::vector<std::filesystem::path> paths;
    std::vector<std::vector<std::string>> expected;
    for (std::size_t i = 0; i < sheets.count(); ++i) {
        t_dxf_writer reference;
        add_sheet_layout(reference, sheets[i], options, 0.0, 1.2);
        paths.push_back(folder / ("DXF_2025_01_31_10_00_00_" + std::to_string(i) + ".dxf"));
        expected.push_back(expected_report(reference));
    }
    t_dxf_writer all;
    add_sheet_layouts(all, sheets, options);
    paths.push_back(folder / "DXF_2025_01_31_10_00_00.dxf");
    expected.push_back(expected_report(all));
    EXPECT_EQ(python_dxf_reports(paths), expected);
    const t_dxf_pairs one = read_dxf_pairs(read_bytes(folder / "DXF_2025_01_31_10_00_00_1.dxf"));
    EXPECT_EQ(one.viewport_value(40), "600.000000");  // 1.2 times the sheet's width: its own extents
    EXPECT_EQ(one.header_variable("$INSUNITS"), (std::vector<t_dxf_pair>{{70, "4"}}));
}

TEST(DxfSheetLayouts, empty_lists_and_failures)
{
    t_temp_folder folder;
    const t_list_of_sheets_2d none;
    t_dxf_export_options_2d options = sheet_options();
    EXPECT_TRUE(export_sheet_layouts_dxf(folder / "empty", none, options));
    EXPECT_TRUE(folder.entries().empty());
    options.export_all_diagrams_in_one_file = 1;
    ASSERT_TRUE(export_sheet_layouts_dxf(folder / "empty", none, options));
    const t_dxf_pairs file = read_dxf_pairs(read_bytes(folder / "empty.dxf"));
    EXPECT_TRUE(file.entities().empty());
    EXPECT_EQ(file.viewport_value(17) + file.viewport_value(27) + file.viewport_value(40), "0.0000000.0000000.000000");

    // The first file that cannot be written ends the export; the one before it stays.
    t_list_of_sheets_2d sheets;
    for (int i = 0; i < 3; ++i) sheets.append(birch());
    options.export_all_diagrams_in_one_file = 0;
    std::filesystem::create_directories(folder / "cut_1.dxf" / "in the way");
    EXPECT_FALSE(export_sheet_layouts_dxf(folder / "cut", sheets, options));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"cut_0.dxf", "cut_1.dxf", "empty.dxf"}));
    EXPECT_FALSE(export_sheet_layout_dxf(folder / "missing" / "a.dxf", sheets[0], options));
}

t_dxf_export_options_1d bar_options()
{
    t_dxf_export_options_1d options;
    options.bar_layer_name = L"bars";
    options.parts_layer_name = L"parts";
    options.text_layer_name = L"texts";
    return options;
}

TEST(DxfBarLayouts, bands_outlines_and_info_lines)
{
    t_list_of_bars bars;
    t_bar_result& top = bars.append(bar_of(3000, {bar_piece(500, L"", 90, 90, L"", 100)}));
    top.width = length_of(40);
    t_bar_result& tube = bars.append(bar_of(6000, {}));
    tube.quantity = 3;
    tube.label = L"Tube 40";
    t_dxf_writer writer;
    add_bar_layouts(writer, bars, bar_options());
    // The last bar at the bottom, as a band of one text height; the first 1.4 h + h above it.
    const double y = h + 1.4 * h;
    EXPECT_EQ(described(writer.polygons),
              (std::vector<std::string>{"bars 0,50 0,0 6000,0 6000,50",
                                        "bars " + point(0, y + 40) + " " + point(0, y) + " " + point(3000, y) + " " +
                                            point(3000, y + 40),
                                        "parts " + point(100, y) + " " + point(100, y + 40) + " " + point(600, y + 40) +
                                            " " + point(600, y)}));
    EXPECT_EQ(described(writer.texts),
              (std::vector<std::string>{"texts 3000,-60 6000x0:Tube 40:3x", "texts " + point(1500, y - 60) + " 3000x40:1x",
                                        "texts " + point(100, y - 5) + " 500x40"}));
    EXPECT_DOUBLE_EQ(writer.max_y, y + 1.4 * h + 40);
    EXPECT_DOUBLE_EQ(writer.max_x, 6000);
    EXPECT_EQ(writer.units, 4);

    t_dxf_writer empty;
    add_bar_layouts(empty, t_list_of_bars{}, bar_options());
    EXPECT_TRUE(empty.polygons.empty() && empty.texts.empty());
    EXPECT_DOUBLE_EQ(empty.max_x + empty.max_y, 0);
}

// One piece on a bar of width 100 from s = 0 (top start u = 10): its corners and where its texts start.
TEST(DxfBarLayouts, angled_ends)
{
    struct t_case {
        const char* name;
        double a1, a2;
        std::vector<double> corners_x;  // bottom right, top right, top left, bottom left; empty for a rectangle
        double text_x;
    };
    const t_case cases[] = {
        {"straight", 90, 90, {}, 0},
        {"within 1e-6 of 90", 89.9999995, 90.0000005, {}, 0},
        {"a2 = 45", 90, 45, {500, 410, 10, 0}, 0},
        {"a2 = 135", 90, 135, {400, 510, 10, 0}, 0},
        {"a1 = 120", 120, 90, {500, 510, 10, 57.735027}, 57.735027},
        {"a1 = 60", 60, 90, {500, 510, 67.735027, 0}, 57.735027},
        {"89.99 is corrected", 89.99, 90, {500, 510, 10.017453, 0}, 0.017453},
        {"0 takes no correction", 0, 90, {500, 510, 10, 0}, 0},
        {"180 takes no correction", 90, 180, {500, 510, 10, 0}, 0},
        {"outside (0, 180)", -30, 200, {500, 510, 10, 0}, 0},
        {"not finite", std::nan(""), 90, {500, 510, 10, 0}, 0},
    };
    for (const t_case& c : cases) {
        t_list_of_bars bars;
        t_bar_piece piece = bar_piece(500, L"", c.a1, c.a2);
        piece.start_top_x = length_of(10);
        bars.append(bar_of(1000, {piece})).width = length_of(100);
        t_dxf_export_options_1d options = bar_options();
        options.export_bar = 0;
        options.export_bar_info = 0;
        t_dxf_writer writer;
        add_bar_layouts(writer, bars, options);
        ASSERT_EQ(writer.polygons.size(), 1u) << c.name;
        const std::vector<t_dxf_vertex>& vertices = writer.polygons[0].vertices;
        ASSERT_EQ(vertices.size(), 4u);
        if (c.corners_x.empty()) {
            EXPECT_EQ(described(writer.polygons[0]), "parts 0,0 0,100 500,100 500,0") << c.name;
        } else {
            const double ys[] = {0, 100, 100, 0};
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(vertices[i].x, c.corners_x[i], 1e-6) << c.name << " corner " << i + 1;
                EXPECT_DOUBLE_EQ(vertices[i].y, ys[i]) << c.name << " corner " << i + 1;
            }
        }
        ASSERT_EQ(writer.texts.size(), 1u);
        EXPECT_NEAR(writer.texts[0].x, c.text_x, 1e-6) << c.name;
        EXPECT_TRUE(std::isfinite(writer.texts[0].x));
    }
}

TEST(DxfBarLayouts, longest_bar_and_the_room_above_each_band)
{
    t_list_of_bars equal;
    equal.append(bar_of(6000, {}));
    equal.append(bar_of(6000.0000005, {}));
    t_dxf_writer longest;
    add_bar_layouts(longest, equal, bar_options());
    EXPECT_EQ(longest.max_x, 6000);

    // Labels share the line above the band; a customer stands on it, or one line higher below a
    // shown label. The room above a band is what its last piece took.
    t_dxf_export_options_1d options = bar_options();
    options.export_parts_size = 0;
    options.export_parts_label = 1;
    struct t_case {
        const char* name;
        t_bar_result bar;
        double height;
        std::vector<std::string> texts;
    };
    const t_case cases[] = {
        {"last piece unlabelled", bar_of(2000, {bar_piece(500, L"A"), bar_piece(500, L"", 90, 90, L"", 500)}),
         h + 1.4 * h, {"texts 1000,-60 2000x0:1x", "texts 0,60 A"}},
        {"last piece labelled", bar_of(2000, {bar_piece(500), bar_piece(500, L"B", 90, 90, L"", 500)}),
         1.2 * h + h + 1.4 * h, {"texts 1000,-60 2000x0:1x", "texts 500,60 B"}},
        {"label and customer", bar_of(2000, {bar_piece(500, L"C", 90, 90, L"Ann")}), 2.4 * h + h + 1.4 * h,
         {"texts 1000,-60 2000x0:1x", "texts 0,60 C", "texts 0,120 Ann"}},
        {"customer alone", bar_of(2000, {bar_piece(500, L"", 90, 90, L"Ann")}), 1.2 * h + h + 1.4 * h,
         {"texts 1000,-60 2000x0:1x", "texts 0,60 Ann"}},
    };
    for (const t_case& c : cases) {
        t_list_of_bars bars;
        bars.append(c.bar);
        t_dxf_writer writer;
        add_bar_layouts(writer, bars, options);
        EXPECT_DOUBLE_EQ(writer.max_y, c.height) << c.name;
        EXPECT_EQ(described(writer.texts), c.texts) << c.name;
    }
}

TEST(DxfBarLayouts, files_read_cleanly)
{
    t_list_of_bars bars;
    bars.append(bar_of(6000, {bar_piece(1000, L"label\n0\nCIRCLE", 45, 90, L"Zákazník"),
                              bar_piece(800, L"", 0, 180, L"", 1100), bar_piece(700, L"", 120, 60, L"", 2000)}))
        .width = length_of(60);
    bars.append(bar_of(3000, {bar_piece(2990, L"Dvířka ÄÖÜ")})).label = L"Tube: <40>";
    t_dxf_export_options_1d options = bar_options();
    options.export_parts_label = 1;
    options.parts_layer_name = L"parts:1<2>";
    options.text_layer_name = L"";
    t_dxf_writer writer;
    add_bar_layouts(writer, bars, options);
    t_temp_folder folder;
    ASSERT_TRUE(writer.write_file(folder / "bars.dxf"));

    // A drawing without height: one straight bar of no width drawn without band or info.
    t_dxf_writer flat;
    flat.add_rectangle_utf8("0", 0, 0, 1000, 0);
    flat.max_x = 1000;
    ASSERT_TRUE(flat.write_file(folder / "flat.dxf"));
    EXPECT_EQ(python_dxf_reports({folder / "bars.dxf", folder / "flat.dxf"}),
              (std::vector<std::vector<std::string>>{expected_report(writer), expected_report(flat)}));
}

} // namespace
