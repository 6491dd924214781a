#include "model/value_checks.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <climits>
#include <cwchar>
#include <string>

namespace {

struct ValueChecks : ::testing::Test {
    static void SetUpTestSuite() { apply_language("English"); }
};

const std::string k_not_a_number = "The value must be a real or fractional number. Try to replace the comma "
                                   "with the dot if you want to enter a real number.";
const std::string k_below_zero = "The value must be greater or equal to zero";
const std::string k_not_above_zero = "The value must be greater than zero";

struct t_check_case {
    const wchar_t* text;
    int non_negative;
    int positive;
    double value; // the parsed value where it was accepted
};

TEST_F(ValueChecks, length_checks)
{
    const t_check_case cases[] = {
        {L"", 1, 1, 0},
        {L"   ", 0, 3, 0},
        {L"12", 0, 0, 12},
        {L"0", 0, 3, 0},
        {L"0.0000005", 0, 3, 0.0000005},
        {L"-0.0000005", 0, 3, -0.0000005},
        {L"-1", 2, 3, -1},
        {L"12abc", 1, 1, 0},
        {L"3/32", 0, 0, 3.0 / 32},
        {L"1 3/32", 0, 0, 1 + 3.0 / 32},
        {L"3/64", 4, 4, 3.0 / 64},
        {L"2.3", 0, 0, 2.3},
        {L"-1/4", 2, 3, -0.25},
        {L"inf", 1, 1, 0},
        {L"nan", 1, 1, 0},
        {L"-inf", 1, 1, 0},
        {L"1e999", 1, 1, 0},
        {L"1/-32", 1, 1, 0},
    };
    for (const t_check_case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::wcslen(c.text)));
        std::string message = "stale";
        t_mixed_number value;
        EXPECT_EQ(check_length_non_negative(c.text, 5, value, message), c.non_negative);
        if (c.non_negative == k_length_accepted) {
            EXPECT_DOUBLE_EQ(value.to_double(), c.value);
            EXPECT_EQ(message, "");
        }
        if (c.non_negative == k_length_not_a_number) {
            EXPECT_EQ(message, k_not_a_number);
        }
        if (c.non_negative == k_length_below_zero) {
            EXPECT_EQ(message, k_below_zero);
        }

        value.clear();
        EXPECT_EQ(check_length_positive(std::wstring(c.text), 5, value, message), c.positive);
        if (c.positive == k_length_not_above_zero) {
            EXPECT_EQ(message, k_not_above_zero);
        }
        if (c.positive == k_length_fraction_too_fine) {
            EXPECT_EQ(message, "The fractional values must be rounded to 1/32");
        }
    }
    std::string message;
    t_mixed_number value;
    EXPECT_EQ(check_length_positive(static_cast<const wchar_t*>(nullptr), 5, value, message), 1);
    EXPECT_EQ(message, k_not_a_number);
}

TEST_F(ValueChecks, fraction_message_follows_the_exponent_within_bounds)
{
    std::string message;
    t_mixed_number value;
    EXPECT_EQ(check_length_positive(L"1/4", 1, value, message), 4);
    EXPECT_EQ(message, "The fractional values must be rounded to 1/2");
    value.clear();
    EXPECT_EQ(check_length_positive(L"1/4", 2, value, message), 0);
    value.clear();
    EXPECT_EQ(check_length_positive(L"1/3", 40, value, message), 4);
    EXPECT_EQ(message, "The fractional values must be rounded to 1/1099511627776");
    value.clear();
    EXPECT_EQ(check_length_positive(L"1/3", 1000, value, message), 4);
    EXPECT_EQ(message, "The fractional values must be rounded to 1/4611686018427387904");
}

TEST_F(ValueChecks, integer_and_real_parsers)
{
    struct t_int_case {
        const char* text;
        bool accepted;
        int value;
    };
    const t_int_case cases[] = {
        {"", true, 0},           {"12", true, 12},           {" -7", true, -7},
        {"+3", true, 3},         {"12x", false, 0},          {"12 ", false, 0},
        {"1.5", false, 0},       {"2147483647", true, INT_MAX}, {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const t_int_case& c : cases) {
        SCOPED_TRACE(c.text);
        int narrow = -99;
        EXPECT_EQ(parse_int(c.text, narrow), c.accepted);
        EXPECT_EQ(narrow, c.accepted ? c.value : -99);
        const std::string text = c.text;
        int wide = -99;
        EXPECT_EQ(parse_wide_int(std::wstring(text.begin(), text.end()), wide), c.accepted);
        EXPECT_EQ(wide, c.accepted ? c.value : -99);
    }
    int out = -99;
    EXPECT_FALSE(parse_int(static_cast<const char*>(nullptr), out));
    EXPECT_FALSE(parse_wide_int(static_cast<const wchar_t*>(nullptr), out));
    EXPECT_EQ(out, -99);

    double real = -1;
    EXPECT_TRUE(parse_wide_double(L"", real));
    EXPECT_EQ(real, 0.0);
    EXPECT_TRUE(parse_wide_double(L"12.5", real));
    EXPECT_EQ(real, 12.5);
    for (const wchar_t* bad : {L"12.5x", L"abc", L"inf", L"nan", L"1e999"}) {
        real = -1;
        EXPECT_FALSE(parse_wide_double(bad, real));
        EXPECT_EQ(real, -1);
    }
    EXPECT_FALSE(parse_wide_double(static_cast<const wchar_t*>(nullptr), real));
}

TEST_F(ValueChecks, quantity_checks)
{
    struct t_case {
        const char* text;
        int code;
        int value;
        std::string message;
    };
    const t_case cases[] = {
        {"12", k_quantity_accepted, 12, ""},
        {"", k_quantity_accepted, 0, ""},
        {"-5", k_quantity_below_zero, 0, k_below_zero},
        {"2.5", k_quantity_not_an_integer, 7, "The value must be an integer number!"},
        {"99999999999", k_quantity_not_an_integer, 7, "The value must be an integer number!"},
    };
    for (const t_case& c : cases) {
        int value = 7;
        std::string message;
        EXPECT_EQ(check_quantity(c.text, value, message), c.code) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
}

} // namespace
