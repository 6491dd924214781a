#pragma once

// How a printout fills its pages: a sheet layout scaled into the page inside a margin, as it is or
// turned a quarter, and a table cut into pages of whole rows, scaled to the page width. All in
// device units of the page.

#include <cstddef>
#include <vector>

// As the print dialog offers them.
enum class t_print_direction { as_it_is = 0, rotated = 1, automatic = 2 };

// A drawing's bounds in model units.
struct t_model_bounds {
    double min_x = 0.0;
    double min_y = 0.0;
    double extent_x = 0.0;
    double extent_y = 0.0;
};

// Where a sheet goes: the model maps to x × scale + origin_x, y × scale + origin_y, or, rotated, its
// y to the device's x (y × scale + origin_x) and its x to the device's y (x × scale + origin_y).
struct t_sheet_page_fit {
    bool rotated = false;
    double scale = 0.0;  // 0: nothing to draw (no extent, or no room inside the margin)
    int origin_x = 0;
    int origin_y = 0;
};

// The largest scale that keeps the drawing inside the margin on every side, the drawing centred in
// the room left; "Automatic" turns it when that gives the larger scale (as it is on a tie).
t_sheet_page_fit fit_sheet_on_page(const t_model_bounds& bounds, int page_width, int page_height, int margin,
                                   t_print_direction direction);

// A table on pages: the title and the column captions on top of every page, then whole rows.
struct t_grid_page_plan {
    double scale = 1.0;            // device units per grid pixel
    std::vector<std::size_t> first_rows;  // the first row of each page; the last page ends at the last row
};

// Columns scaled to fill the width inside the margin, but never above natural_scale (the size the
// grid has on screen, in device units); rows filled page by page, a row taller than a page on a page
// of its own. One page even without rows. Widths and heights in grid pixels; the title's height in
// device units.
t_grid_page_plan plan_grid_pages(const std::vector<int>& column_widths, const std::vector<int>& row_heights,
                                 int header_height, int title_height, int page_width, int page_height, int margin,
                                 double natural_scale);
