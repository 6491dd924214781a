#include "model/xml_file.h"

#include "model/utf8.h"
#include "model/xml_values.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path to_path(const std::wstring& path)
{
    return std::filesystem::path(wide_to_utf8(path));
}

// An existing target that may not be replaced: no write permission bit at all (a read-only file),
// or one this user may not write.
bool is_read_only(const std::filesystem::path& target)
{
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(target.c_str(), W_OK) != 0;
}

} // namespace

bool save_xml_document(const pugi::xml_document& document, const std::wstring& path)
{
    if (path.empty()) return false;
    const std::filesystem::path target = to_path(path);
    if (target.empty() || !target.has_filename() || is_read_only(target)) return false;
    // The process id keeps two programs saving the same file from sharing a temporary name.
    std::filesystem::path temporary = target;
    temporary += ".tmp" + std::to_string(static_cast<long>(getpid()));

    bool written = false;
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        if (stream.is_open()) {
            document.save(stream, "\t", pugi::format_default, pugi::encoding_utf8);
            stream.flush();
            stream.close();
            written = !stream.fail();
        }
    }
    std::error_code error;
    if (written) {
        std::filesystem::rename(temporary, target, error);
        if (!error) return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
}

bool load_xml_document(pugi::xml_document& document, const std::wstring& path)
{
    if (path.empty()) return false;
    std::ifstream stream(to_path(path), std::ios::binary);
    if (!stream.is_open()) return false;
    return static_cast<bool>(document.load(stream));
}

pugi::xml_node data_root(const pugi::xml_document& document)
{
    return first_child_element(document, "data");
}
