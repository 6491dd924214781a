#pragma once

// Colors as records, settings, grids and drawings keep them: 0xBBGGRR, red in the low byte.

#include <cstdint>

inline constexpr std::int32_t k_white = 0xFFFFFF;
