#pragma once

// Texts between the program's own forms (UTF-8 for the text table and files, wide text for records)
// and the toolkit's strings.

#include <wx/string.h>

#include <filesystem>
#include <string>

// The text decoded as UTF-8; length in bytes, -1 for a text ended by a zero byte. A byte sequence
// that is not UTF-8 shows as U+FFFD instead of emptying the whole text; a null text gives "".
wxString wxstring_from_utf8(const char* text, int length = -1);
wxString wxstring_from_utf8(const std::string& text);

std::string utf8_from_wxstring(const wxString& text);

// A path the user chose, as the file functions take it (UTF-8 bytes on this system).
std::filesystem::path path_from_wxstring(const wxString& path);
