#pragma once

// The outcome of a run or of one phase: a result code with the details a message needs to name the
// offending value.

#include "model/mixed_number.h"

#include <array>
#include <cstdint>

// Result codes.
inline constexpr std::int32_t k_result_ok = 0;
// A length of a material group cannot be made an integer by a power of ten within the limit.
inline constexpr std::int32_t k_result_scale_failed = 8;
// Every enabled piece becomes one engine record: a run asking for more than this many would exhaust
// memory long before it gave a plan, so it is refused with code 8 and the quantity as its value.
inline constexpr std::int32_t k_max_pieces_per_run = 1'000'000;
// Fewer pieces were placed than demanded.
inline constexpr std::int32_t k_result_not_all_placed = 9;
// Fractions and decimals that are not whole numbers both occur in the input.
inline constexpr std::int32_t k_result_mixed_units = 10;
// A fraction is not a multiple of the finest fraction allowed.
inline constexpr std::int32_t k_result_fraction_not_rounded = 11;

struct t_error_with_info_simple {
    std::int32_t code = k_result_ok;
    std::int32_t detail_index = 0; // code 10: where the decimal was found; code 11: the fraction
    std::int32_t second_index = 0; // code 10: where the fraction was found
    std::array<std::int32_t, 3> further_ints{};
    double decimal_value = 0.0; // code 10: the decimal found
    std::array<double, 4> further_reals{};

    // Every int and number back to 0.
    void reset() { *this = t_error_with_info_simple{}; }
};

struct t_error_with_info : t_error_with_info_simple {
    // The first is the offending value: code 8 the length that could not be scaled, code 10 the
    // fraction found, code 11 the fraction that is not a multiple of the finest one.
    std::array<t_mixed_number, 5> values{};

    void reset() { *this = t_error_with_info{}; }
};
