// Texts fitted to a width: cut to a start, wrapped into lines, measured for their widest line and word.

#include "reports/text_fit.h"

#include <gtest/gtest.h>

namespace {

// Ten units per character.
const t_text_width g_ten_each = [](const std::wstring& text) { return static_cast<int>(text.size()) * 10; };

using t_lines = std::vector<std::wstring>;

TEST(FitLine, keeps_the_longest_start_that_fits)
{
    EXPECT_EQ(fit_line(L"abcdef", 60, g_ten_each), L"abcdef");
    EXPECT_EQ(fit_line(L"abcdef", 59, g_ten_each), L"abcde");
    EXPECT_EQ(fit_line(L"abcdef", 10, g_ten_each), L"a");
    EXPECT_EQ(fit_line(L"abcdef", 9, g_ten_each), L"");
    EXPECT_EQ(fit_line(L"", 0, g_ten_each), L"");
}

TEST(WrapText, breaks_at_the_last_space_that_fits_and_words_between_letters)
{
    const struct {
        const wchar_t* text;
        int width;
        t_lines lines;
    } cases[] = {
        // 29 characters wide: the cut text ended "... panel nu".
        {L"Kitchen cabinet side panel number 1 left", 290, {L"Kitchen cabinet side panel", L"number 1 left"}},
        {L"Kitchen cabinet side panel number 1 left", 400, {L"Kitchen cabinet side panel number 1 left"}},
        // A space right after what fits breaks there.
        {L"panel numb", 50, {L"panel", L"numb"}},
        {L"ab   cd", 30, {L"ab", L"cd"}},
        {L"ab   ", 30, {L"ab"}},
        // A word too wide for the cell is broken between letters, the rest wrapped on.
        {L"ab abcdefghij", 40, {L"ab", L"abcd", L"efgh", L"ij"}},
        {L"abc", 0, {L"a", L"b", L"c"}},
        // The text's own line breaks stay.
        {L"one two\nthree", 50, {L"one", L"two", L"three"}},
        {L"one\n\ntwo", 50, {L"one", L"", L"two"}},
        {L"", 50, {L""}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrap_text(c.text, c.width, g_ten_each), c.lines) << c.text << " in " << c.width;
}

TEST(TextExtent, gives_the_widest_line_and_the_widest_word)
{
    const t_text_extent extent = text_extent(L"Kitchen cabinet\nside panel number", g_ten_each);
    EXPECT_EQ(extent.widest_line, 170);
    EXPECT_EQ(extent.widest_word, 70);
    const t_text_extent spaces = text_extent(L"  a  bb ", g_ten_each);
    EXPECT_EQ(spaces.widest_line, 80);
    EXPECT_EQ(spaces.widest_word, 20);
    EXPECT_EQ(text_extent(L"", g_ten_each).widest_word, 0);
}

}  // namespace
