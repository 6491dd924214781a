#pragma once

// Building values for the record tests.

#include "model/mixed_number.h"

#include <cstdint>

// A plain decimal length.
inline t_mixed_number decimal(double value)
{
    t_mixed_number result;
    result.whole = value;
    return result;
}

// A fractional length whole + numerator / denominator, held as typed.
inline t_mixed_number fraction(double whole, std::int64_t numerator, std::int64_t denominator)
{
    t_mixed_number result;
    result.whole = whole;
    result.numerator = numerator;
    result.denominator = denominator;
    return result;
}
