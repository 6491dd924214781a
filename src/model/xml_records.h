#pragma once

// Reading a large XML file a record at a time. The lists of records (the rows of a table, the
// layouts of the results) are handed over element by element, each parsed on its own as the file
// is read, and only the rest of the document, without those elements, is held as a whole: the
// parser's nodes of a whole file take some two to three times its size, the file itself as much
// again, and neither is then held at once. A file reads as load_xml_document reads it: the same
// records and the same rest, and refused where that refuses it.

#include <pugixml.hpp>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One list of records: the elements named item inside the element that path leads to from the
// document, each step the first child element of its name (as data_root and first_child_element
// find them), in document order.
struct t_xml_record_list {
    std::vector<std::string_view> path;
    std::string_view item;
    // Takes one record element, valid during the call; false ends the read.
    std::function<bool(pugi::xml_node)> take;
};

enum class t_xml_records_read { read, unreadable, stopped };

// Reads the file: each record of the lists to its list's take, the rest of the document into rest.
// start is called before the first record is handed over and again each time the read starts over
// from the beginning of the file, when it was not one that can be read a record at a time (an
// encoding other than UTF-8, a document type declaration, a NUL byte, anything that does not
// parse): such a file is loaded whole, as load_xml_document loads it, its records are handed over
// from there and rest is the whole document. unreadable: the file cannot be opened or does not
// parse, as load_xml_document refuses it; stopped: a take returned false. Either leaves the records
// handed over so far to the caller to drop.
t_xml_records_read read_xml_records(const std::wstring& path, std::span<const t_xml_record_list> lists,
                                    const std::function<void()>& start, pugi::xml_document& rest);

// The same, the file always loaded whole: what read_xml_records falls back on.
t_xml_records_read read_xml_records_whole(const std::wstring& path, std::span<const t_xml_record_list> lists,
                                          const std::function<void()>& start, pugi::xml_document& rest);
