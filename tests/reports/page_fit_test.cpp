// Sheets scaled onto pages.

#include "reports/page_fit.h"

#include <gtest/gtest.h>

namespace {

using D = t_print_direction;

TEST(SheetPageFit, the_sheet_fits_inside_the_margin_centred_and_turns_when_that_is_larger)
{
    // A wide sheet of 3000 x 1000 on a portrait page of 1000 x 1500 with a margin of 50: room 900 x 1400.
    const t_model_bounds wide{0, 0, 3000, 1000};
    const t_sheet_page_fit straight = fit_sheet_on_page(wide, 1000, 1500, 50, D::as_it_is);
    EXPECT_FALSE(straight.rotated);
    EXPECT_DOUBLE_EQ(straight.scale, 0.3);
    EXPECT_EQ(straight.origin_x, 50);
    EXPECT_EQ(straight.origin_y, 50 + (1400 - 300) / 2);

    const t_sheet_page_fit turned = fit_sheet_on_page(wide, 1000, 1500, 50, D::rotated);
    EXPECT_TRUE(turned.rotated);
    EXPECT_DOUBLE_EQ(turned.scale, 1400.0 / 3000.0);
    // The sheet's width (1000 model units) lies across the page, its length down it.
    EXPECT_EQ(turned.origin_x, 50 + static_cast<int>((900 - 1000 * turned.scale) / 2));
    EXPECT_EQ(turned.origin_y, 50);

    const t_sheet_page_fit automatic = fit_sheet_on_page(wide, 1000, 1500, 50, D::automatic);
    EXPECT_TRUE(automatic.rotated);
    EXPECT_DOUBLE_EQ(automatic.scale, turned.scale);
    // The same sheet on a landscape page stays as it is.
    EXPECT_FALSE(fit_sheet_on_page(wide, 1500, 1000, 50, D::automatic).rotated);
    // A square keeps its direction on a tie.
    EXPECT_FALSE(fit_sheet_on_page({0, 0, 100, 100}, 1000, 1500, 50, D::automatic).rotated);
}

TEST(SheetPageFit, bounds_off_the_origin_are_shifted_into_the_room)
{
    const t_sheet_page_fit fit = fit_sheet_on_page({-100, -50, 1000, 500}, 1100, 600, 50, D::as_it_is);
    EXPECT_DOUBLE_EQ(fit.scale, 1.0);
    EXPECT_EQ(fit.origin_x, 150);  // model x -100 lands on the margin
    EXPECT_EQ(fit.origin_y, 100);
}

TEST(SheetPageFit, nothing_is_drawn_without_extent_or_room)
{
    EXPECT_EQ(fit_sheet_on_page({0, 0, 0, 100}, 1000, 1000, 10, D::automatic).scale, 0.0);
    EXPECT_EQ(fit_sheet_on_page({0, 0, 100, 100}, 100, 1000, 50, D::as_it_is).scale, 0.0);
    EXPECT_EQ(fit_sheet_on_page({0, 0, -5, 100}, 1000, 1000, 10, D::rotated).scale, 0.0);
}

}  // namespace
