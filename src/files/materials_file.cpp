#include "files/materials_file.h"

#include "model/locale_guard.h"
#include "model/xml_file.h"
#include "model/xml_values.h"

t_material_type_list g_material_types;

void t_material_type::write_xml(pugi::xml_node material) const
{
    append_text_element(material, "name", name);
    append_length_element(material, "thickness", thickness);
    append_text_element(material, "label", label);
    append_text_element(material, "filename", file_name);
    append_int_element(material, "color", color);
    append_length_element(material, "mass", mass);
}

void t_material_type::read_xml(pugi::xml_node material)
{
    *this = t_material_type{};
    read_text(material, "name", name);
    read_text(material, "label", label);
    read_text(material, "filename", file_name);
    read_length(material, "thickness", thickness);
    read_length(material, "mass", mass);
    color = read_int(material, "color", 0xFFFFFF);
}

void t_material_type_list::write_xml(pugi::xml_node rectangular) const
{
    for (const t_material_type& item : items)
        if (!item.name.empty()) item.write_xml(rectangular.append_child("material"));
}

void t_material_type_list::read_xml(pugi::xml_node rectangular)
{
    items.clear();
    for_each_child_element(rectangular, "material", [&](pugi::xml_node material) {
        t_material_type item;
        item.read_xml(material);
        if (!item.name.empty()) items.push_back(std::move(item));
    });
}

bool t_material_type_list::write_file(const std::wstring& path)
{
    pugi::xml_document document;
    {
        t_numeric_locale_guard c_numbers(k_c_numeric_locale);
        write_xml(document.append_child("data").append_child("materials").append_child("rectangular"));
    }
    const bool written = save_xml_document(document, path);
    changed = written ? 0 : 1;
    return written;
}

bool read_materials_file(const std::wstring& path)
{
    pugi::xml_document document;
    if (!load_xml_document(document, path)) return false;
    const pugi::xml_node rectangular =
        first_child_element(first_child_element(data_root(document), "materials"), "rectangular");
    if (!rectangular) return false;
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    g_material_types.read_xml(rectangular);
    return true;
}
