#pragma once

// The device-independent picture of one sheet layout, in the project's length units, that the
// canvas, the images and the printouts draw from. Pieces and cuts of the shown sheet keep links to
// their rectangles here, through which the layout view highlights them.

#include <cstdint>

// Colours are 0xBBGGRR, red in the low byte.
inline constexpr std::int32_t k_highlight_colour = 255;

struct t_drawing_rectangle {
    double x = 0.0; // the corner with the smaller coordinates
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::int32_t line_width = 1;
    // Black when added; a highlighted piece draws its outline red, a highlighted cut its outline and
    // its fill.
    std::int32_t pen_colour = 0;
    std::int32_t fill_colour = 0;
    std::int32_t fill_mode = 0; // 0 solid, 1 hatched in the fill colour, 2 hollow
};
