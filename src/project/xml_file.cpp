#include "project/xml_file.h"

#include "model/utf8.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path to_path(const std::wstring& path)
{
    return std::filesystem::path(wide_to_utf8(path));
}

} // namespace

bool save_xml_document(const pugi::xml_document& document, const std::wstring& path)
{
    if (path.empty()) return false;
    const std::filesystem::path target = to_path(path);
    if (target.empty() || !target.has_filename()) return false;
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
