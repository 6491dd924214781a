#include "export/csv_file.h"

#include "export_test_support.h"
#include "model/mixed_number.h"
#include "model/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string k_bom = "\xEF\xBB\xBF";

// The same rows of free texts under each separator: the bytes written and what a CSV reader makes
// of them again.
TEST(CsvFile, quotes_what_would_split_a_field_under_each_separator)
{
    const std::vector<std::vector<std::string>> rows = {
        {"Stock;A", "6\"pipe", "0;12", "", "plain"},
        {"Stock,A", "12 3/8", "two\nlines", "tab\there"},
    };
    struct t_case {
        char separator;
        std::string bytes;
    };
    const t_case cases[] = {
        {';', "\"Stock;A\";\"6\"\"pipe\";\"0;12\";;plain\r\n"
              "Stock,A;12 3/8;\"two\r\nlines\";tab\there\r\n"},
        {',', "Stock;A,\"6\"\"pipe\",0;12,,plain\r\n"
              "\"Stock,A\",12 3/8,\"two\r\nlines\",tab\there\r\n"},
        {'\t', "Stock;A\t\"6\"\"pipe\"\t0;12\t\tplain\r\n"
               "Stock,A\t12 3/8\t\"two\r\nlines\"\t\"tab\there\"\r\n"},
        {' ', "Stock;A \"6\"\"pipe\" 0;12  plain\r\n"
              "Stock,A \"12 3/8\" \"two\r\nlines\" tab\there\r\n"},
    };
    t_temp_folder folder;
    for (const t_case& c : cases) {
        const std::filesystem::path path = folder / "table.csv";
        t_csv_file file;
        ASSERT_TRUE(file.open(path, c.separator, t_number_locale::c));
        for (const auto& row : rows) {
            for (const std::string& text : row) file.field(text);
            file.end_line();
        }
        ASSERT_TRUE(file.close());
        EXPECT_EQ(read_bytes(path), k_bom + c.bytes) << "separator " << int(c.separator);
        // The reader turns the CR LF inside the quoted field back into the text's own line end.
        std::vector<std::string> expected;
        for (auto row : rows) {
            for (std::string& text : row)
                if (text == "two\nlines") text = "two\r\nlines";
            expected.push_back(json_row(row));
        }
        EXPECT_EQ(python_csv_rows(path, c.separator), expected) << "separator " << int(c.separator);
    }
}

TEST(CsvFile, numbers_follow_the_chosen_locale_while_open_and_the_locale_comes_back)
{
    t_comma_user_locale user;
    if (!user.in_force()) GTEST_SKIP() << k_comma_locale << " is not installed";
    t_temp_folder folder;
    for (const auto& [numbers, expected] : {std::pair{t_number_locale::c, std::string("2.5;12.50")},
                                            std::pair{t_number_locale::user, std::string("2,5;12,50")}}) {
        t_csv_file file;
        ASSERT_TRUE(file.open(folder / "n.csv", ';', numbers));
        file.line({t_mixed_number::from_double(2.5).to_utf8_text(), utf8_from_double_2dp(12.5)});
        ASSERT_TRUE(file.close());
        EXPECT_EQ(read_bytes(folder / "n.csv"), k_bom + expected + "\r\n");
        EXPECT_STREQ(current_decimal_separator(), ",");
    }
    // A file that cannot be created switches nothing.
    t_csv_file file;
    EXPECT_FALSE(file.open(folder / "missing" / "n.csv", ';', t_number_locale::c));
    EXPECT_STREQ(current_decimal_separator(), ",");
    EXPECT_FALSE(file.close());
}

} // namespace
