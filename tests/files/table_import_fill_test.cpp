#include "files/table_import_fill.h"

#include "model/locale_guard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* k_comma_locale = "de_DE.UTF-8";

bool exactly(const t_mixed_number& a, const t_mixed_number& b)
{
    return a.numerator == b.numerator && a.denominator == b.denominator && a.whole == b.whole;
}

t_dov_data cells_of(const std::string& bytes)
{
    t_dov_data cells;
    std::istringstream in(bytes);
    read_delimited_text(in, ';', cells);
    return cells;
}

// Makes the user's locale a comma-decimal one for the scope, as on a German desktop.
class t_user_locale {
public:
    explicit t_user_locale(const char* name)
    {
        if (const char* old = std::getenv("LC_ALL")) previous_ = old, had_previous_ = true;
        setenv("LC_ALL", name, 1);
    }
    ~t_user_locale()
    {
        if (had_previous_)
            setenv("LC_ALL", previous_.c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::string previous_;
    bool had_previous_ = false;
};

t_column_layout_parts parts_map()
{
    using t = t_column_layout_parts;
    t_column_layout_parts map;
    place_columns(map, {&t::length, &t::width, &t::quantity, &t::grain, &t::material, &t::customer, &t::color});
    return map;
}

TEST(TableImportFill, parts_take_the_selected_rows_in_order)
{
    const t_dov_data cells = cells_of("1200.5;600;3;=;Oak;Müller;255\n"
                                      "skip;me\n"
                                      "800 3/8;400;;||;Birch\n"
                                      "700;;;7\n"
                                      "500;250;x;;;;\n"
                                      "9\n"
                                      "300;200;-5\n"
                                      "100;50;1;-1\n"
                                      "100;50;1;2\n");
    const std::vector<std::uint8_t> selected = {1, 0, 1, 1, 1, 1, 1, 1, 1};
    t_parts_table table;
    table.rows.resize(2);
    fill_from_import(table, cells, selected, parts_map(), '.');
    ASSERT_EQ(table.count(), 8u);
    EXPECT_EQ(table.saved, 0);

    const t_part_record& first = table.rows[0];
    EXPECT_DOUBLE_EQ(first.length.to_double(), 1200.5);
    EXPECT_DOUBLE_EQ(first.width.to_double(), 600.0);
    EXPECT_EQ(first.quantity, 3);
    EXPECT_EQ(first.grain, 1);
    EXPECT_EQ(first.material, L"Oak");
    EXPECT_EQ(first.customer, L"M\u00fcller");
    EXPECT_EQ(first.color, 255);
    EXPECT_EQ(first.label, L"");

    const t_part_record& second = table.rows[1];
    EXPECT_TRUE(exactly(second.length, (t_mixed_number{3, 8, 800.0})));
    EXPECT_EQ(second.quantity, 1) << "an empty quantity is 1";
    EXPECT_EQ(second.grain, 2);
    EXPECT_EQ(second.color, 0xFFFFFF) << "a missing color is white";
    EXPECT_EQ(table.rows[2].grain, 0) << "no grain mark: none";
    EXPECT_EQ(table.rows[6].grain, 0) << "-1, which the check accepts, is none";
    EXPECT_EQ(table.rows[7].grain, 2);
    EXPECT_TRUE(exactly(table.rows[2].width, t_mixed_number{})) << "an empty length keeps its default";
    EXPECT_EQ(table.rows[3].quantity, 0) << "junk reads as the C library reads it";
    EXPECT_EQ(table.rows[3].grain, 0);

    // The last row has one cell: every later column is missing, not out of bounds.
    const t_part_record& short_row = table.rows[4];
    EXPECT_DOUBLE_EQ(short_row.length.to_double(), 9.0);
    EXPECT_EQ(short_row.quantity, 1);
    EXPECT_EQ(short_row.grain, 0);
    EXPECT_EQ(short_row.material, L"");
    EXPECT_EQ(short_row.color, 0xFFFFFF);
    EXPECT_EQ(table.rows[5].quantity, 0) << "a negative quantity is none";
    for (std::size_t i = 0; i < table.rows.size(); ++i) EXPECT_EQ(table.rows[i].id, static_cast<std::int32_t>(i));
}

TEST(TableImportFill, unassigned_fields_keep_their_defaults_and_flags_are_bounded)
{
    const t_dov_data cells = cells_of("10;20;30;40\n11;21;31;41\n");
    t_column_layout_parts map;
    map.length.position = 3;
    map.label.position = 9;  // beyond every row
    t_parts_table table;
    // More flags than rows: the extra ones name no row.
    const std::vector<std::uint8_t> selected = {0, 2, 1, 1};
    fill_from_import(table, cells, selected, map, '.');
    ASSERT_EQ(table.count(), 1u);
    const t_part_record& part = table.rows[0];
    EXPECT_DOUBLE_EQ(part.length.to_double(), 41.0);
    EXPECT_TRUE(exactly(part.width, t_mixed_number{}));
    EXPECT_EQ(part.quantity, 1);
    EXPECT_EQ(part.grain, t_part_record{}.grain);
    EXPECT_EQ(part.label, L"");
    EXPECT_EQ(part.color, 0xFFFFFF);

    // No selected row: the table is cleared and nothing more.
    t_parts_table saved_empty;
    fill_from_import(saved_empty, cells, std::vector<std::uint8_t>{0, 0}, map, '.');
    EXPECT_EQ(saved_empty.count(), 0u);
    EXPECT_EQ(saved_empty.saved, 1);
    fill_from_import(table, cells, {}, map, '.');
    EXPECT_EQ(table.count(), 0u);
    EXPECT_EQ(table.saved, 0);
}

TEST(TableImportFill, stock_takes_price_priority_and_each_trim_from_its_column)
{
    const t_dov_data cells = cells_of("2800;2070;2;12.75;3;10;5;15;20;Spruce\n"
                                      "2000;1000;;;;7\n");
    using t = t_column_layout_stock;
    t_column_layout_stock map;
    place_columns(map, {&t::length, &t::width, &t::quantity, &t::price, &t::priority, &t::trim_top, &t::trim_left,
                        &t::trim_bottom, &t::trim_right, &t::material});
    t_stock_table table;
    fill_from_import(table, cells, std::vector<std::uint8_t>{1, 1}, map, '.');
    ASSERT_EQ(table.count(), 2u);
    const t_stock_record& sheet = table.rows[0];
    EXPECT_EQ(sheet.quantity, 2);
    EXPECT_DOUBLE_EQ(sheet.price, 12.75);
    EXPECT_EQ(sheet.priority, 3);
    EXPECT_DOUBLE_EQ(sheet.trim.top_thick.to_double(), 10.0);
    EXPECT_DOUBLE_EQ(sheet.trim.left_thick.to_double(), 5.0);
    EXPECT_DOUBLE_EQ(sheet.trim.bottom_thick.to_double(), 15.0);
    EXPECT_DOUBLE_EQ(sheet.trim.right_thick.to_double(), 20.0);
    EXPECT_EQ(sheet.material, L"Spruce");
    const t_stock_record& other = table.rows[1];
    EXPECT_EQ(other.quantity, 1);
    EXPECT_EQ(other.price, 0.0);
    EXPECT_EQ(other.priority, 0);
    EXPECT_DOUBLE_EQ(other.trim.top_thick.to_double(), 7.0);
    EXPECT_TRUE(exactly(other.trim.left_thick, t_mixed_number{}));
    EXPECT_EQ(other.id, 1);

    // Only the top trim assigned: the other three stay zero.
    t_column_layout_stock top_only;
    top_only.length.position = 0;
    top_only.trim_top.position = 5;
    fill_from_import(table, cells, std::vector<std::uint8_t>{1}, top_only, '.');
    ASSERT_EQ(table.count(), 1u);
    EXPECT_DOUBLE_EQ(table.rows[0].trim.top_thick.to_double(), 10.0);
    EXPECT_TRUE(exactly(table.rows[0].trim.right_thick, t_mixed_number{}));
}

TEST(TableImportFill, comma_decimal_uses_the_users_locale_and_restores_the_one_in_force)
{
    t_user_locale user(k_comma_locale);
    {
        t_numeric_locale_guard probe(k_user_numeric_locale);
        if (!probe.switched() || std::string(current_decimal_separator()) != ",")
            GTEST_SKIP() << k_comma_locale << " is not installed";
    }
    const t_dov_data cells = cells_of("1250,5;600,25;4,5\n1250.5;600.25;4.5\n");
    t_column_layout_stock map;
    map.length.position = 0;
    map.width.position = 1;
    map.price.position = 2;
    const std::vector<std::uint8_t> both = {1, 1};

    ASSERT_STREQ(current_decimal_separator(), ".");
    t_stock_table stock;
    fill_from_import(stock, cells, both, map, ',');
    EXPECT_STREQ(current_decimal_separator(), ".");
    ASSERT_EQ(stock.count(), 2u);
    EXPECT_DOUBLE_EQ(stock.rows[0].length.to_double(), 1250.5);
    EXPECT_DOUBLE_EQ(stock.rows[0].width.to_double(), 600.25);
    EXPECT_DOUBLE_EQ(stock.rows[0].price, 4.5);
    EXPECT_DOUBLE_EQ(stock.rows[1].price, 4.0) << "a point is junk in a comma locale";

    // Inside a comma locale a point import switches to "C" and back.
    t_numeric_locale_guard comma(k_comma_locale);
    ASSERT_TRUE(comma.switched());
    t_parts_table parts;
    t_column_layout_parts parts_columns;
    parts_columns.length.position = 0;
    parts_columns.width.position = 1;
    fill_from_import(parts, cells, both, parts_columns, '.');
    EXPECT_STREQ(current_decimal_separator(), ",");
    ASSERT_EQ(parts.count(), 2u);
    EXPECT_DOUBLE_EQ(parts.rows[1].length.to_double(), 1250.5);
    EXPECT_DOUBLE_EQ(parts.rows[1].width.to_double(), 600.25);
    fill_from_import(parts, cells, both, parts_columns, ',');
    EXPECT_STREQ(current_decimal_separator(), ",");
    EXPECT_DOUBLE_EQ(parts.rows[0].width.to_double(), 600.25);
}

// A file of many blocks is shared out to threads: every record still comes from its own selected
// row, in order, and each thread reads the decimals with the separator chosen (a comma one in the
// user's locale, when installed: a thread in the C locale would stop at the comma).
TEST(TableImportFill, many_rows_are_filled_in_order_on_every_thread_with_the_chosen_decimals)
{
    constexpr int k_rows = 30000;
    for (const char decimal : {'.', ','}) {
        SCOPED_TRACE(decimal);
        t_user_locale user(k_comma_locale);
        if (decimal == ',') {
            t_numeric_locale_guard probe(k_user_numeric_locale);
            if (!probe.switched() || std::string(current_decimal_separator()) != ",")
                GTEST_SKIP() << k_comma_locale << " is not installed";
        }
        std::string bytes;
        std::vector<std::uint8_t> selected;
        for (int row = 0; row < k_rows; ++row) {
            bytes += std::to_string(100 + row) + decimal + "5;" + std::to_string(1 + row % 9) + ";Door " +
                     std::to_string(row) + "\n";
            selected.push_back(row % 3 == 1 ? 0 : 1);
        }
        const t_dov_data cells = cells_of(bytes);
        t_column_layout_parts map;
        map.length.position = 0;
        map.quantity.position = 1;
        map.label.position = 2;
        t_parts_table parts;
        fill_from_import(parts, cells, selected, map, decimal);
        ASSERT_EQ(parts.count(), static_cast<std::uint32_t>(k_rows - k_rows / 3));
        int wrong = 0;
        for (std::size_t i = 0, row = 0; row < static_cast<std::size_t>(k_rows); ++row) {
            if (selected[row] == 0) continue;
            const t_part_record& part = parts.rows[i];
            if (part.id != static_cast<std::int32_t>(i) || part.length.to_double() != 100.5 + static_cast<double>(row) ||
                part.quantity != static_cast<std::int32_t>(1 + row % 9) || part.label != L"Door " + std::to_wstring(row))
                ++wrong;
            ++i;
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
