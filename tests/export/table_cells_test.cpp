#include "export/table_cells.h"

#include "export_test_support.h"
#include "texts/languages.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using t_parts = t_column_layout_parts;
using t_stock = t_column_layout_stock;

const std::string k_bom = "\xEF\xBB\xBF";

class TableCells : public ::testing::Test {
protected:
    void SetUp() override { apply_language("English"); }
    void TearDown() override { apply_language("English"); }
};

t_part_record door()
{
    t_part_record part;
    part.length = t_mixed_number::from_double(500);
    part.width = t_mixed_number{1, 2, 23};
    part.quantity = 10;
    part.label = L"Door";
    return part;
}

std::unique_ptr<t_part_shape> shape_of(bool polygon)
{
    auto shape = std::make_unique<t_part_shape>();
    if (polygon)
        shape->main_shape.polygon = std::make_unique<t_polygon>();
    else
        shape->main_shape.circle = std::make_unique<t_circle>();
    return shape;
}

// One column placed at position 0: the texts of both forms for a part and for a stock record.
TEST_F(TableCells, text_of_each_column_in_both_forms)
{
    struct t_part_case {
        const char* name;
        t_column_entry t_parts::*column;
        void (*prepare)(t_part_record&);
        std::string utf8;
        std::wstring wide;
    };
    const t_part_case part_cases[] = {
        {"enabled: a number in files, empty in grids", &t_parts::use_it, [](t_part_record&) {}, "1", L""},
        {"polygon shape", &t_parts::shape, [](t_part_record& p) { p.shape = shape_of(true); }, "Polygon", L"Polygon"},
        {"circle shape", &t_parts::shape, [](t_part_record& p) { p.shape = shape_of(false); }, "Circle", L"Circle"},
        {"no shape", &t_parts::shape, [](t_part_record&) {}, "", L""},
        {"fraction", &t_parts::width, [](t_part_record&) {}, "23 1/2", L"23 1/2"},
        {"quantity", &t_parts::quantity, [](t_part_record&) {}, "10", L"10"},
        {"grain 0", &t_parts::grain, [](t_part_record& p) { p.grain = 0; }, "", L""},
        {"grain not set", &t_parts::grain, [](t_part_record& p) { p.grain = 255; }, "", L""},
        {"grain 1", &t_parts::grain, [](t_part_record& p) { p.grain = 1; }, "=", L"="},
        {"grain 2", &t_parts::grain, [](t_part_record& p) { p.grain = 2; }, "||", L"||"},
        {"edge band", &t_parts::edge_band_right, [](t_part_record& p) { p.edge_band.right_name = L"Oak ß"; },
         "Oak \xC3\x9F", L"Oak ß"},
        {"grinding", &t_parts::grinding_bottom, [](t_part_record& p) { p.grinding.bottom_thick.whole = 1.5; }, "1.5",
         L"1.5"},
        {"color as 0xBBGGRR", &t_parts::color, [](t_part_record& p) { p.color = 0x00FF00; }, "65280", L"65280"},
        {"angle has no text", &t_parts::a1, [](t_part_record& p) { p.angle_1 = 45; }, "", L""},
        {"index has no text", &t_parts::index, [](t_part_record&) {}, "", L""},
        {"a text that is no Unicode", &t_parts::label, [](t_part_record& p) { p.label = std::wstring(1, wchar_t(0xD800)); },
         "", std::wstring(1, wchar_t(0xD800))},
    };
    for (const t_part_case& c : part_cases) {
        t_part_record part = door();
        c.prepare(part);
        t_parts layout;
        (layout.*c.column).position = 0;
        EXPECT_EQ(cell_text(part, layout, 0), c.utf8) << c.name;
        EXPECT_EQ(cell_wtext(part, layout, 0), c.wide) << c.name;
        EXPECT_EQ(cell_text(part, layout, 1), "") << c.name << ": a position no column has";
    }

    struct t_stock_case {
        const char* name;
        t_column_entry t_stock::*column;
        std::string text;
    };
    t_stock_record board;
    board.use_it = 0;
    board.price = 12.5;
    board.priority = -3;
    board.trim.left_thick = t_mixed_number{3, 8, 1};
    board.grain = 1;
    const t_stock_case stock_cases[] = {
        {"enabled shows in both forms", &t_stock::use_it, "0"},
        {"price", &t_stock::price, "12.5"},
        {"priority", &t_stock::priority, "-3"},
        {"trim", &t_stock::trim_left, "1 3/8"},
        {"grain", &t_stock::grain, "="},
        {"angle has no text", &t_stock::a2, ""},
    };
    for (const t_stock_case& c : stock_cases) {
        t_stock layout;
        (layout.*c.column).position = 4;
        EXPECT_EQ(cell_text(board, layout, 4), c.text) << c.name;
        EXPECT_EQ(cell_wtext(board, layout, 4), utf8_to_wide(c.text)) << c.name;
    }
}

std::string section_bytes(const t_parts_table& table, const t_parts& layout, bool header, char separator = ';',
                          bool* written = nullptr)
{
    t_temp_folder folder;
    t_csv_file file;
    EXPECT_TRUE(file.open(folder / "parts.csv", separator, t_number_locale::c));
    const bool result = write_csv(table, file, header, layout);
    if (written != nullptr) *written = result;
    EXPECT_TRUE(file.close());
    return read_bytes(folder / "parts.csv");
}

TEST_F(TableCells, parts_section_takes_the_shown_exportable_columns_in_display_order)
{
    t_parts_table table;
    table.rows.push_back(door());
    table.rows.push_back(door());
    table.rows[1].label = L"Shelf;top \"A\"";
    table.rows[1].quantity = 2;

    struct t_case {
        const char* name;
        void (*arrange)(t_parts&);
        bool header;
        std::string bytes;  // after the byte-order mark
    };
    const t_case cases[] = {
        {"in display order", [](t_parts& l) { place_columns(l, {&t_parts::length, &t_parts::quantity, &t_parts::label}); },
         true, "PIECES\r\nLength;Quantity;Label\r\n500;10;Door\r\n500;2;\"Shelf;top \"\"A\"\"\"\r\n"},
        {"without header", [](t_parts& l) { place_columns(l, {&t_parts::length, &t_parts::quantity, &t_parts::label}); },
         false, "500;10;Door\r\n500;2;\"Shelf;top \"\"A\"\"\"\r\n"},
        {"label moved first", [](t_parts& l) { place_columns(l, {&t_parts::label, &t_parts::length, &t_parts::quantity}); },
         true, "PIECES\r\nLabel;Length;Quantity\r\nDoor;500;10\r\n\"Shelf;top \"\"A\"\"\";500;2\r\n"},
        {"hidden left out, the default width 0 kept",
         [](t_parts& l) {
             place_columns(l, {&t_parts::length, &t_parts::quantity, &t_parts::label});
             l.quantity.visible = false;
             l.label.width = 0;
         },
         true, "PIECES\r\nLength;Label\r\n500;Door\r\n500;\"Shelf;top \"\"A\"\"\"\r\n"},
        {"index and rotation permission never exported",
         [](t_parts& l) { place_columns(l, {&t_parts::index, &t_parts::allow_rotation, &t_parts::length}); }, true,
         "PIECES\r\nLength\r\n500\r\n500\r\n"},
        {"all hidden", [](t_parts& l) { place_columns(l, {&t_parts::index, &t_parts::allow_rotation}); }, true, ""},
    };
    for (const t_case& c : cases) {
        t_parts layout;
        c.arrange(layout);
        bool written = false;
        EXPECT_EQ(section_bytes(table, layout, c.header, ';', &written), k_bom + c.bytes) << c.name;
        EXPECT_EQ(written, !c.bytes.empty()) << c.name;
    }
}

TEST_F(TableCells, captions_are_quoted_like_cells)
{
    set_texts_by_english("Length", "Länge; mm");
    t_parts_table table;
    table.rows.push_back(door());
    t_parts layout;
    place_columns(layout, {&t_parts::length, &t_parts::label});
    EXPECT_EQ(section_bytes(table, layout, true), k_bom + "PIECES\r\n\"Länge; mm\";Label\r\n500;Door\r\n");
}

TEST_F(TableCells, stock_section_reads_back_and_follows_the_decimal_separator)
{
    t_comma_user_locale user;
    if (!user.in_force()) GTEST_SKIP() << k_comma_locale << " is not installed";
    t_stock_table table;
    t_stock_record board;
    board.length = t_mixed_number::from_double(2.5);
    board.quantity = 4;
    board.price = 12.5;
    board.label = L"Birch 18, \"B\"";
    board.grain = 2;
    table.rows.push_back(board);
    t_stock layout;
    place_columns(layout, {&t_stock::label, &t_stock::length, &t_stock::price, &t_stock::grain, &t_stock::shape});

    struct t_case {
        char separator;
        t_number_locale numbers;
        std::vector<std::string> values;
    };
    const t_case cases[] = {
        {',', t_number_locale::c, {"Birch 18, \"B\"", "2.5", "12.5", "||"}},
        {';', t_number_locale::user, {"Birch 18, \"B\"", "2,5", "12,5", "||"}},
        {'\t', t_number_locale::user, {"Birch 18, \"B\"", "2,5", "12,5", "||"}},
    };
    t_temp_folder folder;
    for (const t_case& c : cases) {
        t_csv_file file;
        ASSERT_TRUE(file.open(folder / "stock.csv", c.separator, c.numbers));
        ASSERT_TRUE(write_csv(table, file, true, layout));
        ASSERT_TRUE(file.close());
        EXPECT_STREQ(current_decimal_separator(), ",");
        const std::vector<std::string> expected = {json_row({"Stock"}), json_row({"Label", "Length", "Price", "Texture"}),
                                                   json_row(c.values)};
        EXPECT_EQ(python_csv_rows(folder / "stock.csv", c.separator), expected) << int(c.separator);
    }
}

} // namespace
