#include "windows/wx_text.h"

#include "model/utf8.h"

#include <cstring>
#include <string_view>

wxString wxstring_from_utf8(const char* text, int length)
{
    if (text == nullptr) return {};
    const std::size_t bytes = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
    return wxString(utf8_to_wide(std::string_view(text, bytes)));
}

wxString wxstring_from_utf8(const std::string& text) { return wxString(utf8_to_wide(text)); }

std::string utf8_from_wxstring(const wxString& text) { return text.utf8_string(); }

std::filesystem::path path_from_wxstring(const wxString& path) { return std::filesystem::path(path.utf8_string()); }
