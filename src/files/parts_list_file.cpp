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
    t_table_rows<t_part_record> rows(read_part_row);
    const t_xml_record_list lists[] = {{{"data", "parts"}, "row", [&](pugi::xml_node row) { return rows.take(row); }}};
    pugi::xml_document rest;
    pugi::xml_node data;
    {
        t_numeric_locale_guard c_numbers(k_c_numeric_locale);
        if (!read_data_file(path, lists, [&] { rows.clear(); }, rest, data, message))
            return rows.over_memory() && refuse_file(message, memory_message(path));
    }
    if (!first_child_element(data, "parts")) return refuse_file(message, load_failure_message(path));
    rows.move_into(parts);
    parts.saved = 1;
    return true;
}
