#include "files/interface_settings_file.h"

#include "model/locale_guard.h"
#include "model/xml_file.h"
#include "model/xml_values.h"

namespace {

void fill_document(pugi::xml_document& document, const t_program_settings& settings, const t_interface_layout& layout)
{
    pugi::xml_node data = document.append_child("data");
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    settings.write_xml(data.append_child("interface_settings"));
    layout.write_xml(data.append_child("interface_layout"));
}

} // namespace

bool write_interface_settings_file(const std::wstring& path, const t_program_settings& settings,
                                   const t_interface_layout& layout)
{
    pugi::xml_document document;
    fill_document(document, settings, layout);
    return save_xml_document(document, path);
}

std::string interface_settings_text(const t_program_settings& settings, const t_interface_layout& layout)
{
    pugi::xml_document document;
    fill_document(document, settings, layout);
    return xml_document_text(document);
}

bool read_interface_settings_file(const std::wstring& path, t_program_settings& settings, t_interface_layout& layout)
{
    pugi::xml_document document;
    if (!load_xml_document(document, path)) return false;
    const pugi::xml_node data = data_root(document);
    if (!data) return false;
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    if (const pugi::xml_node stored = first_child_element(data, "interface_settings")) settings.read_xml(stored);
    if (const pugi::xml_node stored = first_child_element(data, "interface_layout")) layout.read_xml(stored);
    return true;
}

bool write_interface_settings_file(const std::wstring& path)
{
    return write_interface_settings_file(path, g_program_settings, g_interface_layout);
}

std::string interface_settings_text() { return interface_settings_text(g_program_settings, g_interface_layout); }

bool read_interface_settings_file(const std::wstring& path)
{
    return read_interface_settings_file(path, g_program_settings, g_interface_layout);
}
