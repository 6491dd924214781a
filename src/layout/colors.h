#pragma once

// Colors as the settings, records, grids and drawings keep them (0xBBGGRR, red in the low byte)
// and as the toolkit takes them.

#include <wx/colour.h>

#include <cstdint>

inline wxColour color_from_bgr(std::int32_t bgr)
{
    return wxColour(static_cast<unsigned char>(bgr & 0xFF), static_cast<unsigned char>((bgr >> 8) & 0xFF),
                    static_cast<unsigned char>((bgr >> 16) & 0xFF));
}

inline std::int32_t bgr_from_color(const wxColour& color)
{
    return static_cast<std::int32_t>(color.Red() | (color.Green() << 8) | (color.Blue() << 16));
}
