// The decimal point an export may write, from the locale's decimal point text.

#include "export/csv_export_options.h"

#include "model/locale_guard.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvExportOptions, the_locale_decimal_point_is_taken_only_when_it_is_one_byte)
{
    const struct {
        const char* point;
        char expected;
    } cases[] = {
        {",", ','}, {".", '.'}, {"", '.'}, {nullptr, '.'},
        {"\xd9\xab", '.'},  // the Arabic decimal separator, two bytes in UTF-8
        {",,", '.'},
    };
    for (const auto& c : cases) EXPECT_EQ(csv_decimal_point(c.point), c.expected) << (c.point ? c.point : "null");

    t_numeric_locale_guard comma("de_DE.UTF-8");
    if (!comma.switched()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(current_csv_decimal_point(), ',');
}

}  // namespace
