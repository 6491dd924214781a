#pragma once

// Every length of the cutting data: a decimal number, or a whole part plus a fraction so that inch
// users can enter 12 3/8 and get results in sixteenths. Small value type, no heap memory.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Value rule: value = whole + s * numerator / denominator, s = -1 when whole < -1e-6, else +1.
// Decimal form: {0, 1, value}. Fractional form: integral whole, 0 < numerator < denominator, reduced
// (what arithmetic between two mixed numbers yields for non-negative values). Values strictly
// between -1 and 0 carry their sign in the numerator: -1/4 is {-1, 4, 0.0}.
// Aggregate, so {numerator, denominator, whole} builds a value and {} is zero.
struct t_mixed_number {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    double whole = 0.0;

    static constexpr double k_tolerance = 1e-6;

    static t_mixed_number from_double(double value) { return {0, 1, value}; }

    // Back to zero; records call it in their clean-up paths.
    void clear() { *this = t_mixed_number{}; }

    // Between two mixed numbers the fraction is reduced and whole units carried. The result is exact
    // in value; where a 64-bit product would overflow, or a fraction meets a non-integral decimal,
    // it is the decimal form of the double result.
    static t_mixed_number add(const t_mixed_number& a, const t_mixed_number& b);
    static t_mixed_number subtract(const t_mixed_number& a, const t_mixed_number& b);
    static t_mixed_number multiply(const t_mixed_number& a, const t_mixed_number& b);
    t_mixed_number& add_assign(const t_mixed_number& other);
    t_mixed_number& subtract_assign(const t_mixed_number& other);

    // With a plain number the result is always the decimal form.
    static t_mixed_number add_double(const t_mixed_number& a, double x);
    static t_mixed_number subtract_double(const t_mixed_number& a, double x);
    t_mixed_number& add_double_assign(double x);
    t_mixed_number& subtract_double_assign(double x);

    double to_double() const;

    // The text form: the whole part (an integer when it is one within 1e-6, else with the decimals
    // it needs, up to 6), then " numerator/denominator" when there is a fraction. At most 99
    // characters. Printed under the numeric locale in force.
    std::wstring to_wide_text() const;
    std::string to_utf8_text() const;

    // Reads "1250.5", "12 3/8", "3/8" or "-1/4". A null text is accepted and changes nothing; an
    // empty text is refused; blanks alone are accepted and change nothing. Otherwise the value is
    // first set to zero, and on refusal holds what was read. The fraction is kept as typed (6/4
    // stays 6/4). Refused: junk anywhere, a zero or negative denominator, integers beyond 64 bits,
    // and non-finite numbers (inf, nan).
    bool parse_utf8(const char* text);
    bool parse_utf8(std::string_view text);
    bool parse_wide(const wchar_t* text);
    bool parse_wide(std::wstring_view text);

    // Reduces the fraction and carries whole units; false for a denominator below 1 and when nothing
    // changed.
    bool normalize();

    // A decimal value becomes the nearest fraction of the given denominator (16, 32, ...), halves
    // away from zero, then normalized. A value that already has a fraction stays as it is.
    void to_fraction(double denominator);

    static bool equals(const t_mixed_number& a, const t_mixed_number& b);
    static bool less_than(const t_mixed_number& a, const t_mixed_number& b);
    static bool greater_or_equal(const t_mixed_number& a, const t_mixed_number& b);
    static bool greater_or_equal_double(const t_mixed_number& a, double x);

    // Whether the value is at least 1/2^k and its fraction a multiple of 1/2^k (k bounded to 0..62).
    bool fits_fraction_precision(int k) const;

    // Whether a decimal value, rounded to 1/denominator, lies on a step of 1/count; a value with a
    // fraction always passes. The value itself is left as it is.
    bool is_multiple_of_step(double denominator, std::int64_t count) const;
};

// Greatest common divisor, never negative: gcd(a, 0) = |a|; gcd(0, 0) = 0.
std::int64_t gcd_int64(std::int64_t a, std::int64_t b);

// How many decimals (0 to 6) x needs to be reproduced within tolerance; 7 means more, and is what
// a non-finite x gives.
int decimals_needed(double x, double tolerance);

// x with the decimals it needs ("%.0lf" to "%.6lf", else as format_real gives it); never "-0" for a
// value that prints as zero. The buffer form cuts to size - 1 bytes and always terminates (size 0
// writes nothing).
std::string format_number_short(double x);
void format_number_short(double x, char* buffer, std::size_t size);

// The shortest "%.Ng" text (N up to 17) that reads back as exactly x; "%lg" for a value that is not
// finite. Under the numeric locale in force, as the reading back is.
std::string format_number_exact(double x);

// "%lg" where that text reads back as exactly x, else format_number_exact: a number written to a
// file reads back as the same value, and values the short form holds keep their bytes.
std::string format_real(double x);
