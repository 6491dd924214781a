#include "export/xlsx_workbook.h"

#include "export/sections.h"
#include "export/table_cells.h"
#include "export_test_support.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using t_parts = t_column_layout_parts;

t_column_entry t_parts::* const k_section_columns[] = {&t_parts::length, &t_parts::label, &t_parts::quantity};

// A title row, then a parts section, then numbers: written under "C" and under the user's comma
// locale, the workbook reads back with real numbers and the lengths as the strings the program made.
TEST(XlsxWorkbook, numbers_stay_numbers_and_lengths_keep_the_users_separator)
{
    apply_language("English");
    t_comma_user_locale user;
    if (!user.in_force()) GTEST_SKIP() << k_comma_locale << " is not installed";
    t_parts_table table;
    t_part_record part;
    part.length = t_mixed_number::from_double(2.5);
    part.label = L"Tür \"A\"";
    part.quantity = 3;
    table.rows.push_back(part);
    t_parts layout;
    place_columns(layout, {&t_parts::label, &t_parts::length});

    struct t_case {
        t_number_locale numbers;
        const char* length;
    };
    t_temp_folder folder;
    for (const t_case c : {t_case{t_number_locale::c, "2.5"}, t_case{t_number_locale::user, "2,5"}}) {
        const std::filesystem::path path = folder / "book.xlsx";
        t_xlsx_workbook book;
        ASSERT_TRUE(book.open(path, c.numbers));
        std::int32_t row = 0;
        write_xlsx_section(book, row, "Pieces", layout, t_exportable_columns<t_parts>(k_section_columns), table.rows,
                           [&layout](const t_part_record& p, int position) { return cell_text(p, layout, position); });
        EXPECT_EQ(row, 3);
        book.write_number(row, 0, 12.5);
        book.write_number(row, 1, 7);
        ASSERT_TRUE(book.close());
        EXPECT_STREQ(current_decimal_separator(), ",");
        const std::vector<std::string> expected = {
            "A1 str \"Pieces\"", "A2 str \"Label\"", "B2 str \"Length\"", "A3 str \"Tür \\\"A\\\"\"",
            std::string("B3 str \"") + c.length + "\"", "A4 float 12.5", "B4 int 7",
        };
        EXPECT_EQ(python_xlsx_cells(path), expected);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"book.xlsx"});
    }
}

TEST(XlsxWorkbook, section_without_shown_columns_writes_its_title_and_moves_on)
{
    t_parts_table table;
    table.rows.resize(2);
    t_parts layout;
    place_columns(layout, {&t_parts::color});  // shown, but not one of the section's columns
    t_temp_folder folder;
    t_xlsx_workbook book;
    ASSERT_TRUE(book.open(folder / "empty.xlsx", t_number_locale::c));
    std::int32_t row = 5;
    write_xlsx_section(book, row, "Pieces", layout, t_exportable_columns<t_parts>(k_section_columns), table.rows,
                       [&layout](const t_part_record& p, int position) { return cell_text(p, layout, position); });
    EXPECT_EQ(row, 9);  // title, caption row and two record rows
    book.write_string(row, 0, "next");
    ASSERT_TRUE(book.close());
    EXPECT_EQ(python_xlsx_cells(folder / "empty.xlsx"), (std::vector<std::string>{"A6 str \"Pieces\"", "A10 str \"next\""}));
}

// What the library would refuse or write unreadably: NaN and infinity become 0, a string over the
// cell limit is cut at a whole character, the noncharacters XML forbids (U+FFFE, U+FFFF) become U+FFFD.
TEST(XlsxWorkbook, non_finite_numbers_and_long_strings_leave_it_readable)
{
    std::string long_text;
    for (int i = 0; i < 20000; ++i) long_text += "\xC3\xA4" "b";  // 40,000 characters, "äb" repeated
    EXPECT_EQ(xlsx_cell_string(long_text).size(), 16383u * 3 + 2);  // 32,767 characters, ending in "ä"
    EXPECT_EQ(xlsx_cell_string(std::string(40000, 'x')).size(), k_xlsx_string_max);
    EXPECT_EQ(xlsx_cell_string("\xF0\x9F\x98\x80").size(), 4u);
    EXPECT_EQ(xlsx_cell_string(std::string(32766, 'x') + "\xF0\x9F\x98\x80").size(), 32766u);

    t_temp_folder folder;
    t_xlsx_workbook book;
    ASSERT_TRUE(book.open(folder / "odd.xlsx", t_number_locale::c));
    book.write_number(0, 0, std::numeric_limits<double>::quiet_NaN());
    book.write_number(0, 1, -std::numeric_limits<double>::infinity());
    book.write_string(1, 0, long_text);
    book.write_string(2, 0, "a\xEF\xBF\xBF" "b\xEF\xBF\xBE" "c\xEF\xBF\xBD");
    ASSERT_TRUE(book.close());
    const std::vector<std::string> cells = python_xlsx_cells(folder / "odd.xlsx");
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], "A1 int 0");
    EXPECT_EQ(cells[1], "B1 int 0");
    EXPECT_EQ(cells[2].size(), std::string("A2 str \"\"").size() + 16383u * 3 + 2);
    EXPECT_EQ(cells[3], "A3 str \"a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD\"");
}

TEST(XlsxWorkbook, failures_leave_the_older_file_and_no_temporary_file)
{
    t_temp_folder folder;
    write_bytes(folder / "plain", "x");
    t_xlsx_workbook below_file;
    EXPECT_FALSE(below_file.open(folder / "plain" / "a.xlsx", t_number_locale::c));
    EXPECT_FALSE(below_file.close());

    write_bytes(folder / "old.xlsx", "older");
    {
        t_xlsx_workbook abandoned;
        ASSERT_TRUE(abandoned.open(folder / "old.xlsx", t_number_locale::c));
        abandoned.write_string(0, 0, "never written");
    }
    t_xlsx_workbook refused;
    ASSERT_TRUE(refused.open(folder / "old.xlsx", t_number_locale::c));
    refused.write_string(0, 0, "fine");
    refused.write_number(-1, 0, 1.0);  // a cell the sheet cannot hold
    EXPECT_FALSE(refused.close());
    EXPECT_EQ(read_bytes(folder / "old.xlsx"), "older");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"old.xlsx", "plain"}));
}

// The library writes by name: into the save's private folder, never beside the target, and the
// workbook reaches the file a link names; a read-only target is refused before anything is written.
TEST(XlsxWorkbook, writes_through_a_linked_target_and_refuses_a_read_only_one)
{
    t_temp_folder folder;
    std::filesystem::create_directories(folder / "real");
    write_bytes(folder / "real" / "book.xlsx", "older");
    std::filesystem::permissions(folder / "real" / "book.xlsx", std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::owner_write);
    std::filesystem::create_symlink(folder / "real" / "book.xlsx", folder / "link.xlsx");
    t_xlsx_workbook book;
    ASSERT_TRUE(book.open(folder / "link.xlsx", t_number_locale::c));
    book.write_string(0, 0, "through the link");
    ASSERT_TRUE(book.close());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.xlsx"));
    EXPECT_EQ(python_xlsx_cells(folder / "real" / "book.xlsx"), std::vector<std::string>{"A1 str \"through the link\""});
    EXPECT_EQ(std::filesystem::status(folder / "real" / "book.xlsx").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"link.xlsx", "real"}));

    std::filesystem::permissions(folder / "real" / "book.xlsx", std::filesystem::perms::owner_read);
    t_xlsx_workbook refused;
    EXPECT_FALSE(refused.open(folder / "link.xlsx", t_number_locale::c));
    EXPECT_FALSE(refused.close());
    EXPECT_EQ(python_xlsx_cells(folder / "real" / "book.xlsx"), std::vector<std::string>{"A1 str \"through the link\""});
}

} // namespace
