#pragma once

// The data folder below the user's documents folder (<documents>/ruvex/tavlo/), its sub-folders
// and the standard files in it. Folder paths end with '/', file paths never do. Start-up fills the
// one global record; afterwards only the path of the open parts list changes.

#include <string>
#include <string_view>

struct t_data_paths {
    std::wstring data_folder;
    std::wstring settings_folder;
    std::wstring parts_folder;
    std::wstring projects_folder;
    std::wstring products_folder; // created only
    std::wstring results_folder;

    // Base names of the data files and of their backup folders.
    std::wstring sheets_bars_name = L"sheets_bars";
    std::wstring extra_components_name = L"extra_components";
    std::wstring edge_bands_name = L"edge_bands";
    std::wstring bars_name = L"bars";
    std::wstring stock_name = L"stock";

    std::wstring products_file; // path only: nothing reads or writes it
    std::wstring sheets_bars_file;
    std::wstring bars_file;             // path only
    std::wstring extra_components_file; // path only
    std::wstring edge_bands_file;       // path only
    std::wstring technical_file;
    std::wstring interface_file;

    std::wstring backup_folder;
    std::wstring backup_stock_folder;
    // Created only.
    std::wstring backup_products_folder;
    std::wstring backup_sheets_bars_folder;
    std::wstring backup_bars_folder;
    std::wstring backup_edge_bands_folder;
    std::wstring backup_extra_components_folder;

    // Every other path from data_folder; nothing on disk is touched.
    void build_paths();
    // Creates each missing folder, parents first, the data folder with any missing folder above it
    // (the close makes them again when they went during the run). False only when the data folder
    // does not exist and cannot be made; then nothing else is tried.
    bool create_folders() const;
    // Puts technical.xml and interface.xml into folder (a '/' added when it lacks one).
    void set_settings_folder(std::wstring_view folder);
    // The stock list: data folder + stock name + ".xml"; the data folder alone for an empty name.
    std::wstring stock_file_path() const;
};

extern t_data_paths g_data_paths;
// stock.xml in the data folder: loaded at the start, saved when the main window closes.
extern std::wstring g_stock_file_path;

// Start-up: the data folder becomes <documents>/ruvex/tavlo/ (the two levels created when missing,
// failures left to create_folders), every path is built, the folders are created, and the stock
// list path is returned. The documents folder may lack its trailing '/'; an empty one changes
// nothing and gives "".
std::wstring set_up_data_folder(t_data_paths& paths, std::wstring_view documents_folder);

// Appends name and a '/' unless name ends with one; an empty name changes nothing.
void path_append_folder(std::wstring& path, std::wstring_view name);
// Appends name and ".xml"; an empty name changes nothing.
void path_append_xml_file(std::wstring& path, std::wstring_view name);
// From the last '.' of the whole text to its end, the point included ("" when there is none), so a
// point in a folder name counts when the file name has none: "/a.d/parts" gives ".d/parts".
std::wstring file_extension_of(std::wstring_view name);
