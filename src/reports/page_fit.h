#pragma once

// How a sheet layout fills its printed page: scaled into the page inside a margin, as it is or
// turned a quarter (table_pages.h puts tables on pages). All in device units of the page.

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
