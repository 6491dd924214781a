#include "export/number_locale.h"

#include "model/locale_guard.h"

const char* numeric_locale_name(t_number_locale locale)
{
    return locale == t_number_locale::c ? k_c_numeric_locale : k_user_numeric_locale;
}
