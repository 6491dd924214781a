#include "model/file_helpers.h"

#include "model/utf8.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

std::filesystem::path to_path(std::wstring_view path) { return std::filesystem::path(wide_to_utf8(path)); }

namespace {

// The formats the program writes, by their extensions; jpg is read as jpeg.
std::string written_format(std::string_view extension)
{
    std::string lower(extension);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "jpg") return "jpeg";
    for (const char* format : {"xlsx", "xml", "dxf", "png", "jpeg", "bmp", "csv"})
        if (lower == format) return lower;
    return {};
}

} // namespace

bool file_exists(std::wstring_view path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(to_path(path), error);
}

bool dir_exists(std::wstring_view path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(to_path(path), error);
}

bool make_dir(std::wstring_view path)
{
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::create_directory(to_path(path), error) && !error;
}

std::string local_time_stamp()
{
    return local_time_stamp(std::time(nullptr));
}

std::string local_time_stamp(std::time_t when)
{
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return {};
    char buffer[100];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%Y_%m_%d_%H_%M_%S", &local);
    return std::string(buffer, length);
}

std::string save_file_name(std::string_view name, std::string_view extension, const std::vector<std::string>& offered)
{
    std::string saved(name);
    if (extension.empty()) return saved;
    const std::size_t point = name.rfind('.');
    // A leading point starts a hidden name, no extension.
    const bool has_own = point != std::string_view::npos && point > 0;
    const std::string_view own = has_own ? name.substr(point + 1) : std::string_view();
    const bool digits_only = !own.empty() && own.find_first_not_of("0123456789") == std::string_view::npos;
    bool keeps = has_own && !digits_only;
    if (const std::string format = written_format(own); keeps && !format.empty())
        keeps = std::any_of(offered.begin(), offered.end(),
                            [&](const std::string& type) { return written_format(type) == format; });
    if (!keeps) saved.append(".").append(extension);
    return saved;
}
