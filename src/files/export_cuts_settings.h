#pragma once

// How the cuts of one sheet layout become coordinate text: the prefixes, the separator and the
// switches of the cut text, stored as the element `export_cuts_settings` of the interface settings.
// Several texts are kept only so that a file written by the program reads back whole.

#include <pugixml.hpp>

#include <cstdint>
#include <string>

struct t_export_cuts_settings {
    std::wstring header = L"//Author:";  // stored only
    std::wstring footer = L"//OK";       // stored only
    std::wstring before_sheet = L"//New sheet";
    std::wstring after_sheet = L"//End of the sheet";
    std::wstring before_start_cut;  // stored only
    std::wstring after_start_cut;   // stored only
    std::wstring start_cut_prefix;
    std::wstring start_cut_sufix;   // edited by the dialog, not written into the text
    std::wstring before_end_cut;    // stored only
    std::wstring after_end_cut;     // stored only
    std::wstring end_cut_prefix;
    std::wstring end_cut_sufix;     // edited by the dialog, not written into the text
    std::wstring X_prefix = L"X";
    std::wstring Y_prefix = L"Y";
    std::wstring default_file_extension = L"txt";  // stored only
    std::wstring separator = L";";
    std::int32_t start_end_cut_on_the_same_line = 1;  // any value but 0 means on
    std::uint8_t show_thickness = 0;
    std::uint8_t show_level = 0;

    bool operator==(const t_export_cuts_settings&) const = default;

    void set_defaults() { *this = t_export_cuts_settings{}; }

    bool same_line() const { return start_end_cut_on_the_same_line != 0; }

    void write_xml(pugi::xml_node element) const;
    // A missing child leaves its field as it was.
    void read_xml(pugi::xml_node element);
};

// The stored form of the separator. The parser drops text made only of white space, so such a
// separator is written as one character reference per character ("&#x20;" for one blank); any other
// separator is written as it is.
std::wstring separator_to_stored_form(const std::wstring& separator);

// The inverse: a text made only of references to white-space characters becomes those characters.
std::wstring separator_from_stored_form(const std::wstring& stored);
