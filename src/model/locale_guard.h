#pragma once

// The numeric locale (decimal separator of printf, strtod and their wide twins) changes only here.
// Files and exports need "C" while they read and write numbers and the user's locale for texts a
// user reads; a guard switches it for its own scope and puts the previous one back on every path.
//
// The switch is per thread (uselocale): a file written on the GUI thread never changes how the
// optimization thread prints or reads numbers.

#include <clocale>
#include <locale.h>

// The name the C library gives the user's locale (taken from the environment).
inline constexpr const char* k_user_numeric_locale = "";
inline constexpr const char* k_c_numeric_locale = "C";

class t_numeric_locale_guard {
public:
    // Switches the numeric locale of this thread to name ("C", "" for the user's, "de_DE.UTF-8").
    // When that locale does not exist nothing changes and switched() is false.
    explicit t_numeric_locale_guard(const char* name);
    ~t_numeric_locale_guard();

    t_numeric_locale_guard(const t_numeric_locale_guard&) = delete;
    t_numeric_locale_guard& operator=(const t_numeric_locale_guard&) = delete;

    bool switched() const { return locale_ != nullptr; }

private:
    locale_t locale_ = nullptr;
    locale_t previous_ = nullptr;
};

// The process-wide numeric locale that start-up sets (the user's, normally) and that every thread
// without a guard uses. False when the locale does not exist; nothing changes then.
bool set_process_numeric_locale(const char* name);

// The decimal separator under the numeric locale in force on this thread ("." or ",", possibly
// more than one byte).
const char* current_decimal_separator();
