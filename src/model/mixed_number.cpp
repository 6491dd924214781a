#include "model/mixed_number.h"

#include "model/c_format.h"
#include "model/c_reading.h"
#include "model/utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

constexpr double k_tolerance = t_mixed_number::k_tolerance;

// Doubles up to 2^53 hold every integer exactly; beyond it the integer arithmetic of fractions
// would no longer be exact, so such values take the decimal form.
constexpr double k_exact_integer_limit = 9007199254740992.0;

// Whole parts this large print with "%lg" so that the text never has to be cut.
constexpr double k_plain_print_limit = 1e50;

constexpr std::size_t k_text_limit = 99;

// A value written as whole + fraction with exact integers: w + n / d, d >= 1.
struct t_exact_parts {
    std::int64_t w;
    std::int64_t n;
    std::int64_t d;
};

bool is_exact_integer(double x)
{
    return std::isfinite(x) && std::fabs(x) <= k_exact_integer_limit && x == std::trunc(x);
}

bool sign_is_negative(double whole)
{
    return whole < -k_tolerance;
}

std::optional<t_exact_parts> exact_parts(const t_mixed_number& value)
{
    if (!is_exact_integer(value.whole)) return std::nullopt;
    const auto w = static_cast<std::int64_t>(value.whole);
    if (value.numerator == 0) return t_exact_parts{w, 0, 1};
    if (value.denominator < 1) return std::nullopt;
    std::int64_t n = value.numerator;
    if (sign_is_negative(value.whole) && __builtin_sub_overflow(std::int64_t{0}, n, &n)) return std::nullopt;
    return t_exact_parts{w, n, value.denominator};
}

// The form that obeys the value rule for w + n / d (d >= 1): whole units carried, the remainder
// given the sign of the whole part, and reduced.
t_mixed_number canonical(double w, std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    std::int64_t r = n % d;
    w += static_cast<double>(q);
    if (w == std::trunc(w) && std::fabs(w) < k_exact_integer_limit) {
        if (w > 0 && r < 0) {
            w -= 1;
            r += d;
        } else if (w < 0 && r > 0) {
            w += 1;
            r -= d;
        }
    }
    const std::int64_t g = gcd_int64(d, r);
    if (g > 1) {
        r /= g;
        d /= g;
    }
    if (r == 0) d = 1;
    return {sign_is_negative(w) ? -r : r, d, w};
}

std::optional<t_mixed_number> from_exact(std::int64_t w, std::int64_t n, std::int64_t d)
{
    t_mixed_number result = canonical(static_cast<double>(w), n, d);
    if (std::fabs(result.whole) > k_exact_integer_limit) return std::nullopt;
    return result;
}

std::optional<t_mixed_number> exact_sum(const t_exact_parts& a, const t_exact_parts& b)
{
    std::int64_t w, left, right, n, d;
    if (__builtin_add_overflow(a.w, b.w, &w)) return std::nullopt;
    if (__builtin_mul_overflow(a.n, b.d, &left)) return std::nullopt;
    if (__builtin_mul_overflow(b.n, a.d, &right)) return std::nullopt;
    if (__builtin_add_overflow(left, right, &n)) return std::nullopt;
    if (__builtin_mul_overflow(a.d, b.d, &d)) return std::nullopt;
    return from_exact(w, n, d);
}

// (wa + na/da)(wb + nb/db) = wa wb + (wa nb da + wb na db + na nb) / (da db)
std::optional<t_mixed_number> exact_product(const t_exact_parts& a, const t_exact_parts& b)
{
    std::int64_t w, d, t1, t2, t3, n;
    if (__builtin_mul_overflow(a.w, b.w, &w)) return std::nullopt;
    if (__builtin_mul_overflow(a.d, b.d, &d)) return std::nullopt;
    if (__builtin_mul_overflow(a.w, b.n, &t1) || __builtin_mul_overflow(t1, a.d, &t1)) return std::nullopt;
    if (__builtin_mul_overflow(b.w, a.n, &t2) || __builtin_mul_overflow(t2, b.d, &t2)) return std::nullopt;
    if (__builtin_mul_overflow(a.n, b.n, &t3)) return std::nullopt;
    if (__builtin_add_overflow(t1, t2, &n) || __builtin_add_overflow(n, t3, &n)) return std::nullopt;
    return from_exact(w, n, d);
}

std::optional<t_exact_parts> negated(std::optional<t_exact_parts> parts)
{
    if (!parts) return std::nullopt;
    if (__builtin_sub_overflow(std::int64_t{0}, parts->w, &parts->w)) return std::nullopt;
    if (__builtin_sub_overflow(std::int64_t{0}, parts->n, &parts->n)) return std::nullopt;
    return parts;
}

// "-0", "-0.00": a negative value too small to show any digit prints as zero.
void drop_sign_of_zero(std::string& text)
{
    if (text.size() < 2 || text[0] != '-') return;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] != '0' && text[i] != '.' && text[i] != ',') return;
    text.erase(0, 1);
}

std::string whole_part_text(double w)
{
    if (!std::isfinite(w) || std::fabs(w) >= k_plain_print_limit) return format_real(w);
    const double integral = std::trunc(w);
    if (std::fabs(w - integral) <= k_tolerance) {
        // The digits "%.0lf" writes, without the C library's formatter, for every integer a double
        // holds exactly (a minus zero reads 0); a million rows of lengths call this twice a row.
        if (std::fabs(integral) <= k_exact_integer_limit) {
            char digits[24];
            const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(integral)).ptr;
            return std::string(digits, static_cast<std::size_t>(end - digits));
        }
        std::string text = format_c("%.0lf", integral);
        drop_sign_of_zero(text);
        return text;
    }
    return format_number_short(w);
}

// Before a fraction the whole part carries the sign of the value (value rule), so its text must read
// back on the same side of -1e-6: just below it, the short form would turn the sign round.
std::string whole_part_text_before_fraction(double w)
{
    std::string text = whole_part_text(w);
    double read = 0.0;
    if (read_whole_real(std::string_view(text), read) && sign_is_negative(read) != sign_is_negative(w))
        text = format_number_exact(w);
    return text;
}

std::string text_form(const t_mixed_number& value)
{
    std::string text = value.numerator != 0 ? whole_part_text_before_fraction(value.whole) : whole_part_text(value.whole);
    if (value.numerator != 0) {
        char fraction[64];
        std::snprintf(fraction, sizeof fraction, " %lld/%lld", static_cast<long long>(value.numerator),
                      static_cast<long long>(value.denominator));
        text += fraction;
    }
    if (text.size() > k_text_limit) text.resize(k_text_limit);
    return text;
}

template <typename t_char>
bool is_blank(t_char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

template <typename t_char>
bool read_integer_field(const t_char* text, const t_char* limit, std::int64_t& out)
{
    long long number = 0;
    const bool read = read_integer_to(text, limit, number);
    out = number;
    return read;
}

template <typename t_char>
bool parse_text(t_mixed_number& value, std::basic_string_view<t_char> view)
{
    if (view.empty()) return false;
    while (!view.empty() && is_blank(view.back())) view.remove_suffix(1);
    if (view.empty()) return true;
    while (is_blank(view.front())) view.remove_prefix(1);
    value.clear();

    const std::basic_string<t_char> text(view);
    const t_char* begin = text.c_str();
    const t_char* finish = begin + text.size();
    const std::size_t slash = text.find(t_char('/'));

    if (slash == std::basic_string<t_char>::npos) return read_whole_real(view, value.whole) && std::isfinite(value.whole);

    std::int64_t denominator = 0;
    const bool denominator_read = read_integer_field(begin + slash + 1, finish, denominator);
    value.denominator = denominator;
    if (!denominator_read || denominator < 1) return false;

    // The part before the slash without its trailing blanks, as its own zero-terminated text.
    std::basic_string<t_char> head = text.substr(0, slash);
    while (!head.empty() && is_blank(head.back())) head.pop_back();
    const t_char* head_begin = head.c_str();
    const t_char* head_finish = head_begin + head.size();
    const std::size_t space = head.find(t_char(' '));
    if (space == std::basic_string<t_char>::npos) return read_integer_field(head_begin, head_finish, value.numerator);

    t_char* end = nullptr;
    value.whole = c_to_real(head_begin, &end);
    if (!std::isfinite(value.whole)) return false;
    // Only blanks may stand between the whole number and the space before the numerator.
    for (const t_char* c = end; c < head_begin + space; ++c)
        if (!is_blank(*c)) return false;
    if (end == head_begin) return false;
    return read_integer_field(head_begin + space + 1, head_finish, value.numerator);
}

} // namespace

std::int64_t gcd_int64(std::int64_t a, std::int64_t b)
{
    // In magnitudes, so that the result is never negative and INT64_MIN does not overflow.
    std::uint64_t x = a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
    std::uint64_t y = b < 0 ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b);
    while (y != 0) {
        const std::uint64_t r = x % y;
        x = y;
        y = r;
    }
    // 2^63 (only from INT64_MIN with 0 or itself) has no signed form; 1 divides everything.
    if (x > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return 1;
    return static_cast<std::int64_t>(x);
}

int decimals_needed(double x, double tolerance)
{
    if (!std::isfinite(x)) return 7;
    double y = x;
    for (int k = 0; k <= 6; ++k) {
        const double nearest = std::trunc((10 * y + (y < 0 ? -5 : 5)) / 10);
        if (std::fabs(y - nearest) <= tolerance) return k;
        y *= 10;
    }
    return 7;
}

std::string format_number_short(double x)
{
    static const char* const formats[] = {"%.0lf", "%.1lf", "%.2lf", "%.3lf", "%.4lf", "%.5lf", "%.6lf"};
    const int decimals = decimals_needed(x, k_tolerance);
    if (decimals > 6) return format_real(x);
    std::string text = format_c(formats[decimals], x);
    drop_sign_of_zero(text);
    return text;
}

std::string format_number_exact(double x)
{
    if (!std::isfinite(x)) return format_c("%lg", x);
    std::string text;
    for (int digits = 1; digits <= 17; ++digits) {
        text = format_c("%.*g", digits, x);
        double read = 0.0;
        if (read_whole_real(std::string_view(text), read) && read == x) break;
    }
    return text;
}

std::string format_real(double x)
{
    std::string text = format_c("%lg", x);
    double read = 0.0;
    if (std::isfinite(x) && !(read_whole_real(std::string_view(text), read) && read == x)) text = format_number_exact(x);
    return text;
}

void format_number_short(double x, char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0) return;
    const std::string text = format_number_short(x);
    const std::size_t length = std::min(text.size(), size - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
}

t_mixed_number t_mixed_number::add(const t_mixed_number& a, const t_mixed_number& b)
{
    if (a.numerator == 0 && b.numerator == 0) return from_double(a.whole + b.whole);
    const auto pa = exact_parts(a);
    const auto pb = exact_parts(b);
    if (pa && pb)
        if (const auto sum = exact_sum(*pa, *pb)) return *sum;
    return from_double(a.to_double() + b.to_double());
}

t_mixed_number t_mixed_number::subtract(const t_mixed_number& a, const t_mixed_number& b)
{
    if (a.numerator == 0 && b.numerator == 0) return from_double(a.whole - b.whole);
    const auto pa = exact_parts(a);
    const auto pb = negated(exact_parts(b));
    if (pa && pb)
        if (const auto difference = exact_sum(*pa, *pb)) return *difference;
    return from_double(a.to_double() - b.to_double());
}

t_mixed_number t_mixed_number::multiply(const t_mixed_number& a, const t_mixed_number& b)
{
    if (a.numerator == 0 && b.numerator == 0) return from_double(a.whole * b.whole);
    const auto pa = exact_parts(a);
    const auto pb = exact_parts(b);
    if (pa && pb)
        if (const auto product = exact_product(*pa, *pb)) return *product;
    return from_double(a.to_double() * b.to_double());
}

t_mixed_number& t_mixed_number::add_assign(const t_mixed_number& other)
{
    *this = add(*this, other);
    return *this;
}

t_mixed_number& t_mixed_number::subtract_assign(const t_mixed_number& other)
{
    *this = subtract(*this, other);
    return *this;
}

t_mixed_number t_mixed_number::add_double(const t_mixed_number& a, double x)
{
    return from_double(a.to_double() + x);
}

t_mixed_number t_mixed_number::subtract_double(const t_mixed_number& a, double x)
{
    return from_double(a.to_double() - x);
}

t_mixed_number& t_mixed_number::add_double_assign(double x)
{
    *this = add_double(*this, x);
    return *this;
}

t_mixed_number& t_mixed_number::subtract_double_assign(double x)
{
    *this = subtract_double(*this, x);
    return *this;
}

double t_mixed_number::to_double() const
{
    // A value without a fraction is its whole part, whatever its denominator says.
    if (numerator == 0) return whole;
    const double fraction = static_cast<double>(numerator) / static_cast<double>(denominator);
    return sign_is_negative(whole) ? whole - fraction : whole + fraction;
}

std::wstring t_mixed_number::to_wide_text() const
{
    // A locale's decimal separator may take more than one byte.
    return utf8_to_wide(text_form(*this));
}

std::string t_mixed_number::to_utf8_text() const
{
    return text_form(*this);
}

bool t_mixed_number::parse_utf8(const char* text)
{
    if (text == nullptr) return true;
    return parse_text(*this, std::string_view(text));
}

bool t_mixed_number::parse_utf8(std::string_view text)
{
    return parse_text(*this, text);
}

bool t_mixed_number::parse_wide(const wchar_t* text)
{
    if (text == nullptr) return true;
    return parse_text(*this, std::wstring_view(text));
}

bool t_mixed_number::parse_wide(std::wstring_view text)
{
    return parse_text(*this, text);
}

bool t_mixed_number::normalize()
{
    if (denominator < 1) return false;
    std::int64_t n = numerator;
    if (sign_is_negative(whole) && __builtin_sub_overflow(std::int64_t{0}, n, &n)) return false;
    const t_mixed_number result = canonical(whole, n, denominator);
    const bool changed =
        result.numerator != numerator || result.denominator != denominator || result.whole != whole;
    *this = result;
    return changed;
}

void t_mixed_number::to_fraction(double wanted_denominator)
{
    if (numerator != 0) return;
    const double v = to_double();
    if (!std::isfinite(v) || std::fabs(v) > k_exact_integer_limit) return;
    if (!std::isfinite(wanted_denominator) || wanted_denominator < 1 || wanted_denominator > k_exact_integer_limit)
        return;
    // On the magnitude, so that halves round away from zero on both sides.
    const double magnitude = std::fabs(v);
    const double integral = std::trunc(magnitude);
    const auto d = static_cast<std::int64_t>(wanted_denominator);
    const auto n = static_cast<std::int64_t>(std::floor((magnitude - integral) * static_cast<double>(d) + 0.5));
    const auto w = static_cast<std::int64_t>(integral);
    *this = v < 0 ? canonical(static_cast<double>(-w), -n, d) : canonical(static_cast<double>(w), n, d);
}

bool t_mixed_number::equals(const t_mixed_number& a, const t_mixed_number& b)
{
    return std::fabs(a.to_double() - b.to_double()) <= k_tolerance;
}

bool t_mixed_number::less_than(const t_mixed_number& a, const t_mixed_number& b)
{
    const double x = a.to_double();
    const double y = b.to_double();
    return std::fabs(x - y) > k_tolerance && x < y;
}

bool t_mixed_number::greater_or_equal(const t_mixed_number& a, const t_mixed_number& b)
{
    return greater_or_equal_double(a, b.to_double());
}

bool t_mixed_number::greater_or_equal_double(const t_mixed_number& a, double x)
{
    const double v = a.to_double();
    return std::fabs(v - x) <= k_tolerance || v > x;
}

bool t_mixed_number::fits_fraction_precision(int k) const
{
    if (k < 0) k = 0;
    if (k > 62) k = 62;
    const std::int64_t power = std::int64_t{1} << k;
    if (!(to_double() >= 1.0 / static_cast<double>(power))) return false;
    if (denominator < 1) return false;
    // numerator * 2^k can pass 64 bits; the remainder is taken in 128 bits.
    const __int128 product = static_cast<__int128>(numerator) * power;
    return product % denominator == 0;
}

bool t_mixed_number::is_multiple_of_step(double step_denominator, std::int64_t count) const
{
    if (numerator != 0) return true;
    const double v = to_double();
    if (!std::isfinite(v) || count < 1) return false;
    if (!std::isfinite(step_denominator) || step_denominator < 1 || step_denominator > k_exact_integer_limit)
        return false;
    const double magnitude = std::fabs(v);
    const auto d = static_cast<std::int64_t>(step_denominator);
    const auto n = static_cast<std::int64_t>(std::floor((magnitude - std::trunc(magnitude)) * static_cast<double>(d) + 0.5));
    const t_mixed_number rounded = canonical(0.0, n, d);
    const double fraction = static_cast<double>(rounded.numerator) / static_cast<double>(rounded.denominator);
    // The step nearest to the fraction is the only one that can lie within the tolerance.
    double nearest = std::floor(fraction * static_cast<double>(count) + 0.5);
    if (nearest > static_cast<double>(count - 1)) nearest = static_cast<double>(count - 1);
    if (nearest < 0) nearest = 0;
    return std::fabs(nearest / static_cast<double>(count) - fraction) <= k_tolerance;
}
