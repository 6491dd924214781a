// What labels say: which pieces get one and which lines each carries.

#include "reports/label_texts.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

t_mixed_number len(double v) { return t_mixed_number::from_double(v); }

TEST(LabelTexts, enabled_parts_get_one_label_per_unit_in_table_order)
{
    t_parts_table parts;
    const auto add = [&parts](std::uint8_t kind, double length, double width, std::int32_t quantity, std::uint8_t use) {
        t_part_record part;
        part.kind = kind;
        part.length = len(length);
        part.width = len(width);
        part.quantity = quantity;
        part.use_it = use;
        part.label = L"P" + std::to_wstring(parts.rows.size());
        part.customer = L"C";
        part.material = L"Oak";
        parts.rows.push_back(part);
    };
    add(2, 500, 300, 2, 1);
    add(2, 900, 100, 4, 0);  // disabled
    add(1, 1250.5, 0, 1, 1);
    add(2, 100, 100, -3, 1);  // a broken quantity prints nothing
    const t_label_list labels = part_labels(parts);
    ASSERT_EQ(labels.count(), 3u);
    EXPECT_EQ(labels.at(0), (t_label_content{L"500x300", L"C", L"P0", L"Oak"}));
    EXPECT_EQ(labels.at(1), labels.at(0));
    EXPECT_EQ(labels.at(2).size, L"1250.5");
    EXPECT_EQ(labels.at(2).label, L"P2");
}

TEST(LabelTexts, a_layout_repeats_its_pieces_once_per_repeat)
{
    t_bar_result bar;
    bar.material = L"Steel";
    bar.quantity = 3;
    for (int i = 0; i < 6; ++i) {
        t_bar_piece piece;
        piece.length = len(100 + i);
        piece.label = L"B" + std::to_wstring(i);
        bar.pieces.push_back(piece);
    }
    const t_label_list bars = bar_labels(bar);
    ASSERT_EQ(bars.count(), 18u);
    EXPECT_EQ(bars.at(5).label, L"B5");
    EXPECT_EQ(bars.at(6).label, L"B0");
    EXPECT_EQ(bars.at(17).size, L"105");
    EXPECT_EQ(bars.at(17).material, L"Steel");

    t_sheet_result sheet;
    sheet.board.material = L"Birch";
    sheet.quantity = 2;
    for (int i = 0; i < 10; ++i) {
        t_placed_piece piece;
        piece.length = len(300);
        piece.width = len(200 + i);
        sheet.pieces.push_back(piece);
    }
    const t_label_list sheets = sheet_labels(sheet);
    ASSERT_EQ(sheets.count(), 20u);
    EXPECT_EQ(sheets.at(19).size, L"300x209");
    EXPECT_EQ(sheets.at(19).material, L"Birch");
    sheet.quantity = 0;
    EXPECT_EQ(sheet_labels(sheet).count(), 0u);

    // A huge repeat count costs nothing until a label is asked for.
    bar.quantity = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(bar_labels(bar).count(), 6u * static_cast<std::size_t>(bar.quantity));
    EXPECT_EQ(bar_labels(bar).at(6u * 1000000u + 4u).label, L"B4");
}

TEST(LabelTexts, the_flags_choose_the_lines_after_the_size)
{
    const t_label_content content{L"500x300", L"Smith", L"Door", L"Oak"};
    t_adhesive_labels_settings settings;
    settings.custom_text1 = L"Thanks";
    EXPECT_EQ(label_lines(content, settings, L"2025-01-31"),
              (std::vector<std::wstring>{L"500x300", L"Smith", L"Door", L"Oak", L"2025-01-31"}));
    settings.show_custom_text1 = 1;
    settings.show_customer = 0;
    settings.show_material = 0;
    settings.show_size = 0;  // the size is printed whatever the flag
    EXPECT_EQ(label_lines(content, settings, L"2025-01-31"),
              (std::vector<std::wstring>{L"500x300", L"Door", L"2025-01-31", L"Thanks"}));
    settings.show_date = 0;
    EXPECT_EQ(label_lines({L"100", L"", L"", L""}, settings, L"d"), (std::vector<std::wstring>{L"100", L"Thanks"}));
}

}  // namespace
