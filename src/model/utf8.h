#pragma once

// Conversion between UTF-8 (files, the text table) and wide text (wchar_t holds UTF-32 here).

#include <string>
#include <string_view>

// Every maximal invalid subsequence (a stray byte, a truncated sequence, an overlong form, an encoded
// surrogate or a value above U+10FFFF) becomes one U+FFFD; never fails. A null text gives "".
std::wstring utf8_to_wide(std::string_view text);
std::wstring utf8_to_wide(const char* text);

// Whether the bytes are well-formed UTF-8: no stray or truncated sequence, overlong form, encoded
// surrogate or value above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// A text holding a code point that is no Unicode scalar value (a surrogate, a negative value or one
// above U+10FFFF) cannot be converted and gives "", as does a null text.
std::string wide_to_utf8(std::wstring_view text);
std::string wide_to_utf8(const wchar_t* text);
