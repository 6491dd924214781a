#include "project/result_grouping.h"

#include "project/error_with_info.h"

#include <gtest/gtest.h>

namespace {

// A list of one layout with a piece, standing for that many sheets.
t_list_of_sheets_2d sheets_standing_for(std::int32_t quantity)
{
    t_sheet_result sheet;
    sheet.pieces.emplace_back();
    sheet.quantity = quantity;
    t_list_of_sheets_2d list;
    list.append(std::move(sheet));
    return list;
}

// Ungrouping copies a layout once per sheet it stands for: at most the pieces a run may make.
TEST(RefusedRegrouping, an_expansion_past_the_pieces_of_a_run_is_refused_with_its_count)
{
    const t_list_of_sheets_2d at_limit = sheets_standing_for(k_max_pieces_per_run);
    EXPECT_EQ(refused_regrouping(at_limit, false), 0);
    const t_list_of_sheets_2d past = sheets_standing_for(k_max_pieces_per_run + 1);
    EXPECT_EQ(refused_regrouping(past, false), k_max_pieces_per_run + 1);
    EXPECT_EQ(refused_regrouping(past, true), 0) << "grouping is never refused";
}

}  // namespace
