#include "files/parts_list_file.h"

#include "files/file_limits.h"
#include "files/input_elements.h"
#include "model/locale_guard.h"
#include "model/xml_file.h"
#include "model/xml_values.h"

#include <pugixml.hpp>

bool write_parts_list_file(const std::wstring& path, t_parts_table& parts, t_extra_components_table& components)
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    {
        t_numeric_locale_guard c_numbers(k_c_numeric_locale);
        write_part_rows(data.append_child("parts"), parts);
        if (!components.rows.empty())
            write_extra_component_rows(data.append_child("extra_components_in_demand"), components);
    }
    if (!save_xml_document(document, path)) return false;
    parts.saved = 1;
    components.saved = 1;
    return true;
}

bool read_parts_list_file(const std::wstring& path, t_parts_table& parts, std::string* message)
{
    pugi::xml_document document;
    const pugi::xml_node rows = load_table_rows(document, path, "parts", message);
    if (!rows) return false;
    {
        t_numeric_locale_guard c_numbers(k_c_numeric_locale);
        read_part_rows(rows, parts);
    }
    parts.saved = 1;
    return true;
}
