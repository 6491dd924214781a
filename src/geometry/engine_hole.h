#pragma once

// One hole of a free-shape part or sheet, as the engine takes it in and hands it back with its
// results. Hole lists are std::vector<t_engine_hole>.

#include <cstdint>

#include "geometry/shape_geometry.h"

struct t_engine_hole {
    // Part holes: other parts may lie in this hole. Sheet holes: 0.
    uint8_t accepts_parts = 0;
    // Part holes: whether the hole is large enough to take anything (set by part preparation).
    uint8_t usable = 0;
    int32_t index = -1;  // the caller's number for the hole
    double value = 0;    // sheet holes only
    t_shape_outline outline;

    void destroy() { *this = t_engine_hole{}; }
};
