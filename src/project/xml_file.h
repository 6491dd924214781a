#pragma once

// Saving and loading the XML files of the settings. A save writes a temporary file beside the
// target and renames it over the target only after a clean close, so an interrupted or failed save
// leaves the old file whole.

#include <pugixml.hpp>

#include <string>

// Saved with pugixml's defaults: declaration, UTF-8 without byte-order mark, one tab per level.
// False when the temporary file could not be written or renamed; the temporary file is removed then.
bool save_xml_document(const pugi::xml_document& document, const std::wstring& path);

// False when the file is missing or does not parse.
bool load_xml_document(pugi::xml_document& document, const std::wstring& path);
