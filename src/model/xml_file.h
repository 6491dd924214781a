#pragma once

// Saving and loading the XML files of the program. A save goes through t_atomic_file
// (model/atomic_file.h): an interrupted or failed save leaves the old file whole.

#include <pugixml.hpp>

#include <functional>
#include <span>
#include <string>

// Saved with pugixml's defaults: declaration, UTF-8 without byte-order mark, one tab per level, LF.
// False when the save failed or was refused (a target marked read-only, or one the user may not
// write).
bool save_xml_document(const pugi::xml_document& document, const std::wstring& path);

// Saved as save_xml_document saves the document, but the children of the elements list_elements
// names (elements of the document, empty there) are written one at a time by write_items: it
// calls write for each, in order, with a document of that one element. A file of many large
// records is so written without all of them as nodes at once.
bool save_xml_document_with_items(
    const pugi::xml_document& document, std::span<const pugi::xml_node> list_elements,
    const std::function<void(pugi::xml_node list, const std::function<void(const pugi::xml_document&)>& write)>&
        write_items,
    const std::wstring& path);

// The bytes save_xml_document writes for the document.
std::string xml_document_text(const pugi::xml_document& document);

// How every file is parsed. A text that is an element's first child lives in the element's node
// rather than a node of its own (element_text reads both): a table row of twenty fields takes half
// the nodes.
inline constexpr unsigned k_xml_parse_options = pugi::parse_default | pugi::parse_embed_pcdata;

// False when the file is missing or does not parse. The encoding follows a byte-order mark (UTF-8,
// UTF-16, UTF-32) or the declaration, UTF-8 otherwise; line ends read as LF.
bool load_xml_document(pugi::xml_document& document, const std::wstring& path);

// The first top-level element named exactly `data` of a loaded document; empty when there is none.
pugi::xml_node data_root(const pugi::xml_document& document);
