#include "model/file_helpers.h"

#include "model/utf8.h"

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path to_path(std::wstring_view path)
{
    return std::filesystem::path(wide_to_utf8(path));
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
