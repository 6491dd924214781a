#pragma once

// What the drawing model asks of the device a layout will be drawn on: the pixel size of a text in
// its font. The layout view, the images and the printouts measure on their own device context
// (layout/dc_text_measurer.h); tests measure with fixed widths.

#include "editor/drawing_list.h"

class t_text_measurer {
public:
    virtual ~t_text_measurer() = default;

    // Pixels of the item's text in the item's font, its point size scaled by font_factor.
    virtual int text_width(const t_text_item& item, double font_factor) = 0;
    virtual int text_height(const t_text_item& item, double font_factor) = 0;
};
