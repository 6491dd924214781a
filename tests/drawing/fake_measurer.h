#pragma once

// Fixed text sizes for the drawing model's tests: every line 20 pixels high, "W" 16 wide, a blank
// 4, any other character 10, all times the font factor. It counts what it was asked.

#include "drawing/text_measurer.h"

class t_fake_measurer : public t_text_measurer {
public:
    int text_width(const t_text_item& item, double font_factor) override
    {
        ++calls;
        int width = 0;
        for (wchar_t c : item.text) width += c == L'W' ? 16 : c == L' ' ? 4 : 10;
        return static_cast<int>(width * font_factor);
    }
    int text_height(const t_text_item&, double font_factor) override
    {
        ++calls;
        return static_cast<int>(20 * font_factor);
    }

    int calls = 0;
};
