#include "model/text_helpers.h"
#include "model/utf8.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr wchar_t r = 0xFFFD;

struct t_decode_case {
    const char* name;
    std::string bytes;
    std::wstring wide;
};

TEST(Utf8, invalid_sequences_become_one_replacement_each)
{
    const t_decode_case cases[] = {
        {"ascii", "abc", L"abc"},
        {"two three four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {0xE9, 0x20AC, 0x1F600}},
        {"stray continuation", "a\x80" "b", {L'a', r, L'b'}},
        {"overlong two bytes", "\xC0\x80", {r, r}},
        {"overlong three bytes", "\xE0\x80\x80", {r, r, r}},
        {"overlong four bytes", "\xF0\x80\x80\x80", {r, r, r, r}},
        {"encoded surrogate", "\xED\xA0\x80", {r, r, r}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {r, r, r, r}},
        {"lead F5", "\xF5\x80", {r, r}},
        {"truncated at the end", "\xE2\x82", {r}},
        {"truncated before ascii", "\xE2\x82" "A", {r, L'A'}},
        {"truncated four-byte", "\xF0\x9F\x98 ", {r, L' '}},
        {"two leads", "\xE2\xE2\x82\xAC", {r, 0x20AC}},
        {"byte FF", "\xFF", {r}},
        {"highest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"embedded zero", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const t_decode_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8_to_wide(c.bytes), c.wide);
    }
    EXPECT_EQ(utf8_to_wide(static_cast<const char*>(nullptr)), L"");
    EXPECT_EQ(utf8_to_wide(""), L"");
}

TEST(Utf8, every_scalar_value_round_trips_and_others_give_empty)
{
    std::wstring all;
    for (wchar_t c = 1; c <= 0x10FFFF; ++c)
        if (c < 0xD800 || c > 0xDFFF) all += c;
    EXPECT_EQ(utf8_to_wide(wide_to_utf8(all)), all);
    EXPECT_EQ(wide_to_utf8(std::wstring{0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF}),
              "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");

    for (const wchar_t bad : {wchar_t(0xD800), wchar_t(0xDFFF), wchar_t(0x110000), wchar_t(-1)}) {
        SCOPED_TRACE(static_cast<long>(bad));
        EXPECT_EQ(wide_to_utf8(std::wstring{L'a', bad, L'b'}), "");
    }
    EXPECT_EQ(wide_to_utf8(static_cast<const wchar_t*>(nullptr)), "");
    EXPECT_EQ(wide_to_utf8(L""), "");
}

TEST(TextHelpers, number_texts)
{
    EXPECT_EQ(utf8_from_int(-42), "-42");
    EXPECT_EQ(utf8_from_double(2.5), "2.5");
    EXPECT_EQ(utf8_from_double(1e20), "1e+20");
    EXPECT_EQ(utf8_from_double_2dp(2.345), "2.35");
    EXPECT_EQ(wide_from_int(std::numeric_limits<int>::min()), L"-2147483648");
    EXPECT_EQ(wide_from_unsigned(4294967295u), L"4294967295");
    EXPECT_EQ(wide_from_double(0.1), L"0.1");
    EXPECT_EQ(wide_from_double_2dp(3), L"3.00");
    // The largest double is over 300 digits in "%.2lf": nothing is cut.
    EXPECT_EQ(utf8_from_double_2dp(std::numeric_limits<double>::max()).size(), 309u + 3u);

    EXPECT_EQ(wide_from_double_short(2.5), L"2.5");
    EXPECT_EQ(wide_from_double_short(2.05), L"2.05");
    EXPECT_EQ(wide_from_double_short(2.004), L"2");
    EXPECT_EQ(wide_from_double_short(1e300).size(), 301u);
    EXPECT_EQ(wide_from_double_short(std::nan("")), L"nan");
}

TEST(TextHelpers, csv_quote)
{
    EXPECT_EQ(csv_quote("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(csv_quote(""), "");
    EXPECT_EQ(csv_quote("x;y"), "\"x;y\"");
    EXPECT_EQ(csv_quote("\"\""), "\"\"\"\"\"\"");
}

} // namespace
