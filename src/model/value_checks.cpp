#include "model/value_checks.h"

#include "model/c_format.h"
#include "model/c_reading.h"
#include "texts/text_buffers.h"

#include <climits>
#include <cmath>

namespace {

template <typename t_char>
bool parse_int_text(std::basic_string_view<t_char> text, int& out)
{
    long long number = 0;
    // long is 64 bits here: a number that fits it may still not fit int.
    if (!read_whole_integer(text, number) || number < INT_MIN || number > INT_MAX) return false;
    out = static_cast<int>(number);
    return true;
}

enum class t_bound { non_negative, positive };

int check_length(std::wstring_view text, int k, t_mixed_number& value, std::string& message, t_bound bound)
{
    message.clear();
    if (!value.parse_wide(text)) {
        message = txt_the_value_must_be_a_real_or_fractional;
        return k_length_not_a_number;
    }
    const double v = value.to_double();
    if (!std::isfinite(v)) {
        message = txt_the_value_must_be_a_real_or_fractional;
        return k_length_not_a_number;
    }
    const bool near_zero = std::fabs(v) <= t_mixed_number::k_tolerance;
    if (bound == t_bound::non_negative && !near_zero && v < 0) {
        message = txt_the_value_must_be_greater_or_equal_to_zero;
        return k_length_below_zero;
    }
    if (bound == t_bound::positive && (near_zero || v < 0)) {
        message = txt_the_value_must_be_greater_than_zero;
        return k_length_not_above_zero;
    }
    if (value.numerator <= 0 || value.fits_fraction_precision(k)) return k_length_accepted;
    // The same bounds as fits_fraction_precision, so that the message names the step it tested.
    const int exponent = k < 0 ? 0 : k > 62 ? 62 : k;
    message = txt_the_fractional_values_must_be_rounded_to;
    message += format_c(" 1/%lld", 1LL << exponent);
    return k_length_fraction_too_fine;
}

int check_null(std::string& message)
{
    message = txt_the_value_must_be_a_real_or_fractional;
    return k_length_not_a_number;
}

} // namespace

bool parse_wide_int(const wchar_t* text, int& out)
{
    return text != nullptr && parse_int_text(std::wstring_view(text), out);
}

bool parse_wide_int(std::wstring_view text, int& out)
{
    return parse_int_text(text, out);
}

bool parse_int(const char* text, int& out)
{
    return text != nullptr && parse_int_text(std::string_view(text), out);
}

bool parse_int(std::string_view text, int& out)
{
    return parse_int_text(text, out);
}

bool parse_wide_double(const wchar_t* text, double& out)
{
    return text != nullptr && parse_wide_double(std::wstring_view(text), out);
}

bool parse_wide_double(std::wstring_view text, double& out)
{
    double number = 0;
    if (!read_whole_real(text, number) || !std::isfinite(number)) return false;
    out = number;
    return true;
}

int check_length_non_negative(std::wstring_view text, int k, t_mixed_number& value, std::string& message)
{
    return check_length(text, k, value, message, t_bound::non_negative);
}

int check_length_non_negative(const wchar_t* text, int k, t_mixed_number& value, std::string& message)
{
    if (text == nullptr) return check_null(message);
    return check_length(text, k, value, message, t_bound::non_negative);
}

int check_length_positive(std::wstring_view text, int k, t_mixed_number& value, std::string& message)
{
    return check_length(text, k, value, message, t_bound::positive);
}

int check_length_positive(const wchar_t* text, int k, t_mixed_number& value, std::string& message)
{
    if (text == nullptr) return check_null(message);
    return check_length(text, k, value, message, t_bound::positive);
}

int check_int_in_range(std::wstring_view text, int lo, int hi, int& value, std::string& message)
{
    message.clear();
    if (!parse_wide_int(text, value)) {
        message = txt_invalid_number;
        return k_number_not_a_number;
    }
    if (value >= lo && value <= hi) return k_number_accepted;
    message = txt_the_value_is_out_of_the_allowed_range;
    return k_number_out_of_range;
}

int check_non_negative_int(std::wstring_view text, int& value, std::string& message)
{
    message.clear();
    if (!parse_wide_int(text, value)) {
        message = txt_invalid_number;
        return k_number_not_a_number;
    }
    if (value >= 0) return k_number_accepted;
    message = txt_the_value_must_be_greater_or_equal_to_zero;
    return k_number_below_zero;
}

int check_quantity(std::string_view text, int& value, std::string& message)
{
    message.clear();
    if (!parse_int(text, value)) {
        message = txt_the_value_must_be_an_integer_number;
        return k_quantity_not_an_integer;
    }
    if (value >= 0) return k_quantity_accepted;
    value = 0;
    message = txt_the_value_must_be_greater_or_equal_to_zero;
    return k_quantity_below_zero;
}
