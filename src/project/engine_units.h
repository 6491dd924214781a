#pragma once

// Lengths on their way into and out of the linear and the sheet engine, which work in integers of
// 1/scale (scale being the power of ten the scaling found for the material group).

#include "model/mixed_number.h"

#include <cmath>
#include <cstdint>
#include <limits>

// floor(value × scale + 0.5), its integer part, held within the int range (the scaling keeps
// every length far below it; a value that is not a number becomes 0).
inline std::int32_t to_engine_units(const t_mixed_number& value, double scale)
{
    const double units = std::floor(value.to_double() * scale + 0.5);
    if (!(units == units)) return 0;
    if (units >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (units <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(units);
}

// A length that may not fall below 0 (a kerf, a break, a waste bound), 0 in its place.
inline std::int32_t non_negative(std::int32_t v)
{
    return v < 0 ? 0 : v;
}

// An engine length (or, with the square of the scale, an area) back as a plain decimal.
inline t_mixed_number from_engine_units(double value, double scale)
{
    return t_mixed_number::from_double(scale == 0.0 ? 0.0 : value / scale);
}

// Whether a decimal result should turn into a fraction of 1/scale: it must lie on a step of 1/n.
inline void to_fraction_on_step(t_mixed_number& value, double scale, std::int64_t n)
{
    if (value.is_multiple_of_step(scale, n)) value.to_fraction(scale);
}
