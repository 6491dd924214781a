#pragma once

// Owned texts are std::string (UTF-8) and std::wstring (wide); these build them from numbers, under
// the numeric locale in force, and quote CSV fields. The text of a length is
// t_mixed_number::to_utf8_text / to_wide_text.

#include <string>
#include <string_view>

std::string utf8_from_int(int value);         // "%d"
std::string utf8_from_double(double value);   // "%lg"
std::string utf8_from_double_2dp(double value); // "%.2lf"

std::wstring wide_from_int(int value);
std::wstring wide_from_unsigned(unsigned value); // "%u"
std::wstring wide_from_double(double value);
std::wstring wide_from_double_2dp(double value);
// Few decimals: one when the fractional part is at least 0.1, two when at least 0.01, else none
// (2.5, 2.05, 2).
std::wstring wide_from_double_short(double value);

// The text without its trailing white space (blank, tab, CR, LF, vertical tab, form feed), as a
// typed or pasted value is checked and read.
std::wstring_view without_trailing_white_space(std::wstring_view text);

// The text in double quotes with every double quote inside doubled; an empty text stays empty.
// Whether a field needs quoting is the writer's decision.
std::string csv_quote(std::string_view text);
