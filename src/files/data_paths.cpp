#include "files/data_paths.h"

#include "model/file_helpers.h"
#include "model/utf8.h"

#include <filesystem>
#include <system_error>

t_data_paths g_data_paths;
std::wstring g_stock_file_path;

namespace {

constexpr wchar_t k_separator = L'/';

std::wstring folder_in(const std::wstring& parent, std::wstring_view name)
{
    std::wstring path = parent;
    path_append_folder(path, name);
    return path;
}

std::wstring xml_file_in(const std::wstring& folder, std::wstring_view name)
{
    std::wstring path = folder;
    path_append_xml_file(path, name);
    return path;
}

void end_with_separator(std::wstring& path)
{
    if (path.empty() || path.back() != k_separator) path += k_separator;
}

// One folder level, made when it is missing; true when it exists afterwards.
bool ensure_folder(const std::wstring& path)
{
    return dir_exists(path) || make_dir(path);
}

} // namespace

void t_data_paths::build_paths()
{
    parts_folder = folder_in(data_folder, L"parts");
    projects_folder = folder_in(data_folder, L"projects");
    products_folder = folder_in(data_folder, L"products");
    settings_folder = folder_in(data_folder, L"settings");
    results_folder = folder_in(data_folder, L"results");
    extra_components_file = xml_file_in(data_folder, extra_components_name);
    sheets_bars_file = xml_file_in(data_folder, sheets_bars_name);
    bars_file = xml_file_in(data_folder, bars_name);
    edge_bands_file = xml_file_in(data_folder, edge_bands_name);
    products_file = xml_file_in(data_folder, L"products");
    set_settings_folder(settings_folder);
    backup_folder = folder_in(data_folder, L"backup");
    backup_stock_folder = folder_in(backup_folder, L"stock");
    backup_products_folder = folder_in(backup_folder, L"products");
    backup_sheets_bars_folder = folder_in(backup_folder, sheets_bars_name);
    backup_bars_folder = folder_in(backup_folder, bars_name);
    backup_edge_bands_folder = folder_in(backup_folder, edge_bands_name);
    backup_extra_components_folder = folder_in(backup_folder, extra_components_name);
}

bool t_data_paths::create_folders() const
{
    if (data_folder.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(wide_to_utf8(data_folder)), error);
    if (!dir_exists(data_folder)) return false;
    for (const std::wstring* folder :
         {&parts_folder, &projects_folder, &settings_folder, &products_folder, &results_folder, &backup_folder,
          &backup_stock_folder, &backup_products_folder, &backup_sheets_bars_folder, &backup_edge_bands_folder,
          &backup_extra_components_folder, &backup_bars_folder})
        ensure_folder(*folder);
    return true;
}

void t_data_paths::set_settings_folder(std::wstring_view folder)
{
    settings_folder = folder;
    end_with_separator(settings_folder);
    technical_file = xml_file_in(settings_folder, L"technical");
    interface_file = xml_file_in(settings_folder, L"interface");
}

std::wstring t_data_paths::stock_file_path() const
{
    std::wstring path = data_folder;
    end_with_separator(path);
    path_append_xml_file(path, stock_name);
    return path;
}

std::wstring set_up_data_folder(t_data_paths& paths, std::wstring_view documents_folder)
{
    // No documents folder would put the data folder at the root of the file system.
    if (documents_folder.empty()) return {};
    std::wstring folder(documents_folder);
    end_with_separator(folder);
    for (const wchar_t* level : {L"ruvex", L"tavlo"}) {
        path_append_folder(folder, level);
        ensure_folder(folder);
    }
    paths.data_folder = folder;
    paths.build_paths();
    paths.create_folders();
    paths.stock_name = L"stock";
    return paths.stock_file_path();
}

void path_append_folder(std::wstring& path, std::wstring_view name)
{
    if (name.empty()) return;
    path += name;
    if (name.back() != k_separator) path += k_separator;
}

void path_append_xml_file(std::wstring& path, std::wstring_view name)
{
    if (name.empty()) return;
    path += name;
    path += L".xml";
}

std::wstring file_extension_of(std::wstring_view name)
{
    const std::size_t point = name.rfind(L'.');
    return point == std::wstring_view::npos ? std::wstring() : std::wstring(name.substr(point));
}
