#pragma once

// The C library's number conversions for narrow and wide text, under the numeric locale in force,
// with the checks every reader of entered or stored numbers wants: the whole text must be the number,
// and a number out of range is refused rather than clamped.

#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>

inline double c_to_real(const char* text, char** end)
{
    return std::strtod(text, end);
}
inline double c_to_real(const wchar_t* text, wchar_t** end)
{
    return std::wcstod(text, end);
}
inline long long c_to_integer(const char* text, char** end)
{
    return std::strtoll(text, end, 10);
}
inline long long c_to_integer(const wchar_t* text, wchar_t** end)
{
    return std::wcstoll(text, end, 10);
}

// Reads a base-10 integer from text (zero-terminated) that must end exactly at limit; leading
// blanks and a sign are accepted; out holds what was read even on refusal. Nothing at all reads as 0.
template <typename t_char>
bool read_integer_to(const t_char* text, const t_char* limit, long long& out)
{
    t_char* end = nullptr;
    errno = 0;
    out = c_to_integer(text, &end);
    return errno != ERANGE && end == limit;
}

// The whole of text as an integer (an empty text reads as 0).
template <typename t_char>
bool read_whole_integer(std::basic_string_view<t_char> text, long long& out)
{
    const std::basic_string<t_char> copy(text);
    return read_integer_to(copy.c_str(), copy.c_str() + copy.size(), out);
}

// The whole of text as a decimal number (an empty text reads as 0); out holds what was read.
template <typename t_char>
bool read_whole_real(std::basic_string_view<t_char> text, double& out)
{
    const std::basic_string<t_char> copy(text);
    t_char* end = nullptr;
    out = c_to_real(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
}
