#include "model/locale_guard.h"


t_numeric_locale_guard::t_numeric_locale_guard(const char* name)
{
    if (name == nullptr) return;
    // The new locale copies every other category from the one in force, so only LC_NUMERIC moves.
    locale_t base = duplocale(uselocale(static_cast<locale_t>(0)));
    if (base == static_cast<locale_t>(0)) return;
    locale_t wanted = newlocale(LC_NUMERIC_MASK, name, base);
    if (wanted == static_cast<locale_t>(0)) {
        freelocale(base);
        return;
    }
    locale_ = wanted;
    previous_ = uselocale(wanted);
}

t_numeric_locale_guard::~t_numeric_locale_guard()
{
    if (locale_ == nullptr) return;
    uselocale(previous_);
    freelocale(locale_);
}

bool set_process_numeric_locale(const char* name)
{
    return name != nullptr && std::setlocale(LC_NUMERIC, name) != nullptr;
}

const char* current_decimal_separator()
{
    return std::localeconv()->decimal_point;
}
