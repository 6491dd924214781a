#include "model/locale_guard.h"
#include "model/mixed_number.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

// A comma-decimal locale exists only where one was generated (localedef -i de_DE -f UTF-8 de_DE.UTF-8).
constexpr const char* k_comma_locale = "de_DE.UTF-8";

std::string printed(double x)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", x);
    return buffer;
}

TEST(NumericLocaleGuard, unknown_locale_changes_nothing)
{
    t_numeric_locale_guard guard("xx_NOWHERE.UTF-8");
    EXPECT_FALSE(guard.switched());
    EXPECT_STREQ(current_decimal_separator(), ".");
    t_numeric_locale_guard none(nullptr);
    EXPECT_FALSE(none.switched());
}

TEST(NumericLocaleGuard, comma_locale_reads_and_prints_commas_and_is_restored)
{
    {
        t_numeric_locale_guard comma(k_comma_locale);
        if (!comma.switched()) GTEST_SKIP() << k_comma_locale << " is not installed";
        EXPECT_STREQ(current_decimal_separator(), ",");
        EXPECT_EQ(printed(2.25), "2,25");
        EXPECT_EQ(t_mixed_number::from_double(2.25).to_utf8_text(), "2,25");
        EXPECT_EQ(t_mixed_number::from_double(2.25).to_wide_text(), L"2,25");
        EXPECT_EQ((t_mixed_number{3, 8, 12}).to_utf8_text(), "12 3/8");
        t_mixed_number value;
        EXPECT_TRUE(value.parse_utf8("1,5"));
        EXPECT_DOUBLE_EQ(value.whole, 1.5);
        EXPECT_FALSE(value.parse_utf8("1.5"));
        EXPECT_TRUE(value.parse_wide(L"1,5 1/2"));
        EXPECT_DOUBLE_EQ(value.to_double(), 2.0);

        // Files switch to "C" inside whatever the user's locale is, and get it back afterwards.
        {
            t_numeric_locale_guard c(k_c_numeric_locale);
            ASSERT_TRUE(c.switched());
            EXPECT_EQ(printed(2.25), "2.25");
            EXPECT_TRUE(value.parse_utf8("1.5"));
        }
        EXPECT_EQ(printed(2.25), "2,25");

        // Another thread keeps the process locale.
        std::string other;
        std::thread([&other] { other = printed(2.25); }).join();
        EXPECT_EQ(other, "2.25");
    }
    EXPECT_EQ(printed(2.25), "2.25");
    EXPECT_STREQ(current_decimal_separator(), ".");
}

TEST(NumericLocaleGuard, process_locale_is_what_threads_without_a_guard_use)
{
    if (!set_process_numeric_locale(k_comma_locale)) GTEST_SKIP() << k_comma_locale << " is not installed";
    struct t_back_to_c {
        ~t_back_to_c() { set_process_numeric_locale("C"); }
    } back_to_c;
    std::string other;
    std::thread([&other] { other = printed(0.5); }).join();
    EXPECT_EQ(other, "0,50");
    {
        t_numeric_locale_guard c(k_c_numeric_locale);
        EXPECT_EQ(printed(0.5), "0.50");
    }
    EXPECT_EQ(printed(0.5), "0,50");
    EXPECT_TRUE(set_process_numeric_locale("C"));
    EXPECT_EQ(printed(0.5), "0.50");
    EXPECT_FALSE(set_process_numeric_locale("xx_NOWHERE.UTF-8"));
}

} // namespace
