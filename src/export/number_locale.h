#pragma once

// Which numeric locale the numbers of an export follow: "C" when the user chose the decimal point,
// the user's own locale otherwise, so that a decimal comma reaches every real and length.

enum class t_number_locale { c, user };

inline t_number_locale number_locale_for(char decimal_separator)
{
    return decimal_separator == '.' ? t_number_locale::c : t_number_locale::user;
}

const char* numeric_locale_name(t_number_locale locale);
