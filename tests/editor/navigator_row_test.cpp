#include "editor/navigator_row.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Buttons 30, 50, 40, 30, 60, 20 pixels wide in a row of 100.
t_navigator_row row_of(const std::vector<int>& widths, int room = 100)
{
    return {widths.size(), room, [widths](std::size_t sheet) { return widths.at(sheet); }};
}

const std::vector<int> k_widths = {30, 50, 40, 30, 60, 20};

}  // namespace

TEST(NavigatorRow, a_row_holds_the_buttons_that_fit_whole_and_at_least_one)
{
    const t_navigator_row row = row_of(k_widths);
    EXPECT_EQ(row.fitting_from(0), 2u);  // 30 + 50; 40 more would pass 100
    EXPECT_EQ(row.fitting_from(2), 2u);  // 40 + 30
    EXPECT_EQ(row.fitting_from(4), 2u);  // 60 + 20, the list's end
    EXPECT_EQ(row.fitting_from(6), 0u);
    EXPECT_EQ(row_of(k_widths, 10).fitting_from(1), 1u) << "a button wider than the row is shown alone";
    EXPECT_EQ(row_of({}).fitting_from(0), 0u);
}

TEST(NavigatorRow, the_row_moves_no_further_than_needed_to_show_a_sheet)
{
    const t_navigator_row row = row_of(k_widths);
    EXPECT_EQ(row.last_first(), 4u);          // 60 + 20, and 30 more would pass 100
    EXPECT_EQ(row.first_ending_at(2), 1u);    // 50 + 40
    EXPECT_EQ(row.first_ending_at(0), 0u);
    EXPECT_EQ(row_of(k_widths, 1000).last_first(), 0u) << "every button fits";
    EXPECT_EQ(row_of({}).last_first(), 0u);

    struct t_case {
        std::size_t sheet, first, expected;
    };
    for (const t_case c : {
             t_case{1, 0, 0},  // shown already
             t_case{2, 0, 1},  // right of the row: it becomes the last button
             t_case{5, 0, 4},
             t_case{0, 3, 0},  // left of the row: it becomes the first button
             t_case{5, 5, 4},  // a start past the latest one is held back
             t_case{9, 0, 4},  // past the end: the last sheet
         })
        EXPECT_EQ(row.first_showing(c.sheet, c.first), c.expected) << c.sheet << " from " << c.first;
}
