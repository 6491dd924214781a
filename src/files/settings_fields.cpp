#include "files/settings_fields.h"

void read_text_or(pugi::xml_node parent, const char* name, std::wstring& value, const std::wstring& missing)
{
    value = missing;
    read_text(parent, name, value);
}
