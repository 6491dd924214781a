#include "model/text_helpers.h"

#include "model/c_format.h"
#include "model/utf8.h"

#include <cmath>

std::string utf8_from_int(int value)
{
    return format_c("%d", value);
}

std::string utf8_from_double(double value)
{
    return format_c("%lg", value);
}

std::string utf8_from_double_2dp(double value)
{
    return format_c("%.2lf", value);
}

std::wstring wide_from_int(int value)
{
    return utf8_to_wide(utf8_from_int(value));
}

std::wstring wide_from_unsigned(unsigned value)
{
    return utf8_to_wide(format_c("%u", value));
}

std::wstring wide_from_double(double value)
{
    return utf8_to_wide(utf8_from_double(value));
}

std::wstring wide_from_double_2dp(double value)
{
    return utf8_to_wide(utf8_from_double_2dp(value));
}

std::wstring wide_from_double_short(double value)
{
    // std::trunc, not a cast to a 64-bit integer: a huge or non-finite value must not be undefined.
    const double fraction = std::fabs(std::trunc(value) - value);
    const char* format = fraction >= 0.1 ? "%.1lf" : fraction >= 0.01 ? "%.2lf" : "%.0lf";
    return utf8_to_wide(format_c(format, value));
}

std::wstring_view without_trailing_white_space(std::wstring_view text)
{
    const std::size_t end = text.find_last_not_of(L" \t\r\n\v\f");
    return end == std::wstring_view::npos ? std::wstring_view() : text.substr(0, end + 1);
}

std::string csv_quote(std::string_view text)
{
    if (text.empty()) return {};
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}
