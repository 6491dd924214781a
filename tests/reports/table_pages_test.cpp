// Tables on pages: how wide each column prints and which rows go on which page.

#include "reports/table_pages.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

int total(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }

TEST(FitPrintedColumns, columns_that_fit_are_as_wide_as_their_widest_line)
{
    const t_printed_columns fit = fit_printed_columns({{400, 70}, {50, 50}, {0, 0}}, 5, 2000);
    EXPECT_EQ(fit.widths, (std::vector<int>{410, 60, 10}));
    EXPECT_DOUBLE_EQ(fit.font_scale, 1.0);
}

TEST(FitPrintedColumns, on_a_narrow_page_the_room_left_by_the_words_raises_the_columns_evenly)
{
    // Lines of 300 + 100 + 200 do not fit 400; the words take 60 + 100 + 40, and the 200 left over
    // raises the two columns that lack width by 100 each.
    const t_printed_columns fit = fit_printed_columns({{300, 60}, {100, 100}, {200, 40}}, 0, 400);
    EXPECT_EQ(fit.widths, (std::vector<int>{160, 100, 140}));
    EXPECT_DOUBLE_EQ(fit.font_scale, 1.0);
    // The padding counts on both sides of every column.
    const t_printed_columns padded = fit_printed_columns({{300, 60}, {100, 100}, {200, 40}}, 10, 460);
    EXPECT_EQ(padded.widths, (std::vector<int>{180, 120, 160}));
    // A column that lacks little prints whole ("Birch plywood 18" beside a long label), the widest wraps.
    const t_printed_columns whole = fit_printed_columns({{1000, 50}, {160, 70}}, 0, 600);
    EXPECT_EQ(whole.widths, (std::vector<int>{440, 160}));
}

TEST(FitPrintedColumns, words_wider_than_the_page_shrink_the_fonts_down_to_the_least_scale)
{
    const t_printed_columns fit = fit_printed_columns({{300, 200}, {100, 100}}, 0, 150);
    EXPECT_EQ(fit.widths, (std::vector<int>{100, 50}));
    EXPECT_DOUBLE_EQ(fit.font_scale, 0.5);
    // A page of a fifth of the words: the fonts at their least, the words broken, the room shared.
    const t_printed_columns least = fit_printed_columns({{300, 200}, {100, 100}}, 0, 60);
    EXPECT_EQ(least.widths, (std::vector<int>{40, 20}));
    EXPECT_DOUBLE_EQ(least.font_scale, k_least_table_font_scale);
    const t_printed_columns none = fit_printed_columns({{300, 200}}, 0, -5);
    EXPECT_EQ(total(none.widths), 0);
}

TEST(TablePageStarts, rows_fill_the_pages_below_the_title_and_the_captions)
{
    // A page of 1000 with margins of 50, a title of 40 and captions of 20 leaves 840: 42 rows of 20.
    EXPECT_EQ(table_page_starts(std::vector<int>(60, 20), 20, 40, 1000, 50), (std::vector<std::size_t>{0, 42}));
    EXPECT_EQ(table_page_starts(std::vector<int>(84, 20), 20, 40, 1000, 50), (std::vector<std::size_t>{0, 42}));
    EXPECT_EQ(table_page_starts({}, 20, 40, 1000, 50), (std::vector<std::size_t>{0}));
    // A row taller than the room has a page of its own.
    EXPECT_EQ(table_page_starts({10, 5000, 10}, 20, 40, 1000, 50), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(table_page_starts({5000, 10}, 20, 40, 1000, 50), (std::vector<std::size_t>{0, 1}));
}

}  // namespace
