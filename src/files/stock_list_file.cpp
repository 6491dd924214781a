#include "files/stock_list_file.h"

#include "files/data_paths.h"
#include "files/file_limits.h"
#include "files/input_elements.h"
#include "model/atomic_file.h"
#include "model/file_helpers.h"
#include "model/locale_guard.h"
#include "model/utf8.h"
#include "model/xml_file.h"
#include "model/xml_values.h"
#include "project/project.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

bool save_stock_document(const std::wstring& path, const t_stock_table& stock)
{
    pugi::xml_document document;
    {
        t_numeric_locale_guard c_numbers(k_c_numeric_locale);
        write_stock_rows(document.append_child("data").append_child("stock"), stock);
    }
    return save_xml_document(document, path);
}

// The backup path of the time, or with "_2", "_3" ... before ".xml" when a copy of that second
// exists: an import saves twice within a second, and its first copy holds the stock it replaced.
std::wstring free_backup_path(const std::wstring& backup_folder, const std::tm& local_time)
{
    std::wstring name = stock_backup_name(local_time);
    const std::wstring stem = name.substr(0, name.size() - 4);
    std::error_code error;
    for (int suffix = 2; suffix < 1000 && std::filesystem::exists(backup_folder + name, error); ++suffix)
        name = stem + L"_" + std::to_wstring(suffix) + L".xml";
    return backup_folder + name;
}

// Whether the two files hold the same bytes; false when either cannot be read.
bool same_bytes(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    if (!first || !second) return false;
    std::vector<char> one(1 << 16);
    std::vector<char> two(one.size());
    for (;;) {
        first.read(one.data(), static_cast<std::streamsize>(one.size()));
        second.read(two.data(), static_cast<std::streamsize>(two.size()));
        if (first.gcount() != second.gcount() || !std::equal(one.begin(), one.begin() + first.gcount(), two.begin()))
            return false;
        if (first.gcount() == 0 || !first) return first.eof() && second.eof();
    }
}

// Whether a file of the folder holds exactly the bytes of file, whose size is given.
bool folder_holds_copy(const std::filesystem::path& folder, const std::filesystem::path& file, std::uintmax_t size)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && entry->file_size(ignored) == size && same_bytes(entry->path(), file))
            return true;
    }
    return false;
}

// Before stock.xml is replaced: a copy of it among the backups unless one holds its bytes already.
// Every save leaves a copy of what it wrote, so a stock list that no backup holds was changed since
// (edited by hand, the one way to give a sheet trims, or written by another instance of the program
// whose copy failed) and would be lost. False when such a file could not be kept.
bool keep_unbacked_stock_list(const std::wstring& stock_path, const std::wstring& backup_folder,
                              const std::tm& local_time)
{
    const std::filesystem::path file = to_path(stock_path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return !std::filesystem::exists(file, error) && !error;  // nothing to keep
    const std::filesystem::path folder = to_path(backup_folder);
    if (folder_holds_copy(folder, file, size)) return true;
    std::filesystem::create_directories(folder, error);
    return copy_file_whole(file, to_path(free_backup_path(backup_folder, local_time)));
}

} // namespace

bool write_stock_list_file(const std::wstring& path, t_stock_table& stock)
{
    const bool written = save_stock_document(path, stock);
    stock.saved = written ? 1 : 0;
    return written;
}

bool read_stock_list_file(const std::wstring& path, t_stock_table& stock, std::string* message)
{
    t_table_rows<t_stock_record> rows(read_stock_row);
    const t_xml_record_list lists[] = {{{"data", "stock"}, "row", [&](pugi::xml_node row) { return rows.take(row); }}};
    pugi::xml_document rest;
    pugi::xml_node data;
    {
        t_numeric_locale_guard c_numbers(k_c_numeric_locale);
        if (!read_data_file(path, lists, [&] { rows.clear(); }, rest, data, message))
            return rows.over_memory() && refuse_file(message, memory_message(path));
    }
    if (!first_child_element(data, "stock")) return refuse_file(message, load_failure_message(path));
    const std::uint8_t saved = stock.saved;
    rows.move_into(stock);
    stock.saved = saved;
    return true;
}

std::wstring stock_backup_name(const std::tm& local_time)
{
    return L"stock_" + std::to_wstring(local_time.tm_year + 1900) + L"_" + std::to_wstring(local_time.tm_mon + 1) +
           L"_" + std::to_wstring(local_time.tm_mday) + L"_" + std::to_wstring(local_time.tm_hour) + L"_" +
           std::to_wstring(local_time.tm_min) + L"_" + std::to_wstring(local_time.tm_sec) + L".xml";
}

bool save_stock_with_backup(t_stock_table& stock, const std::wstring& stock_path, const std::wstring& backup_folder,
                            const std::tm& local_time)
{
    // A folder that is not absolute is no backup folder of the data folder's (none was set up): a
    // copy would land in whatever folder the program was started from.
    const bool copied = std::filesystem::path(backup_folder).is_absolute();
    if (stock.saved != 1) {
        if (copied && !keep_unbacked_stock_list(stock_path, backup_folder, local_time)) return false;
        if (!write_stock_list_file(stock_path, stock)) return false;
    }
    if (!copied) return true;
    // The copy says nothing about stock.xml, so its result leaves the saved flag as it is.
    save_stock_document(free_backup_path(backup_folder, local_time), stock);
    return true;
}

bool save_stock_with_backup()
{
    if (g_project == nullptr) return false;
    const std::time_t now = std::time(nullptr);
    std::tm local_time{};
    localtime_r(&now, &local_time);
    return save_stock_with_backup(g_project->stock, g_stock_file_path, g_data_paths.backup_stock_folder, local_time);
}
