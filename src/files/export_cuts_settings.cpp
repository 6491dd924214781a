#include "files/export_cuts_settings.h"

#include "files/settings_fields.h"
#include "model/utf8.h"

#include <cwchar>

namespace {

// The characters that the parser drops when an element's text is made only of them.
bool is_dropped_white_space(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

bool is_white_space_only(const std::wstring& text)
{
    if (text.empty()) return false;
    for (wchar_t c : text)
        if (!is_dropped_white_space(c)) return false;
    return true;
}

int hex_digit(wchar_t c)
{
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// One "&#xH...;" at position at; the referenced character and the position after it, or false.
bool read_reference(const std::wstring& text, std::size_t& at, wchar_t& out)
{
    if (text.compare(at, 3, L"&#x") != 0) return false;
    std::size_t i = at + 3;
    long value = 0;
    const std::size_t first_digit = i;
    for (; i < text.size() && hex_digit(text[i]) >= 0 && i - first_digit < 6; ++i)
        value = value * 16 + hex_digit(text[i]);
    if (i == first_digit || i >= text.size() || text[i] != L';') return false;
    out = static_cast<wchar_t>(value);
    at = i + 1;
    return true;
}

using t_record = t_export_cuts_settings;

// The texts before the separator, then the switches after it, in the order written. A missing
// element leaves its field.
const t_field<t_record> k_texts[] = {
    {"header", &t_record::header},
    {"footer", &t_record::footer},
    {"before_sheet", &t_record::before_sheet},
    {"after_sheet", &t_record::after_sheet},
    {"before_start_cut", &t_record::before_start_cut},
    {"after_start_cut", &t_record::after_start_cut},
    {"start_cut_prefix", &t_record::start_cut_prefix},
    {"start_cut_sufix", &t_record::start_cut_sufix},
    {"before_end_cut", &t_record::before_end_cut},
    {"after_end_cut", &t_record::after_end_cut},
    {"end_cut_prefix", &t_record::end_cut_prefix},
    {"end_cut_sufix", &t_record::end_cut_sufix},
    {"X_prefix", &t_record::X_prefix},
    {"Y_prefix", &t_record::Y_prefix},
    {"default_file_extension", &t_record::default_file_extension},
};

// start_end_cut_on_the_same_line keeps the integer read; the two flags are on for any value but 0.
const t_field<t_record> k_switches[] = {
    {"start_end_cut_on_the_same_line", &t_record::start_end_cut_on_the_same_line},
    {"show_thickness", t_nonzero_flag<t_record>{&t_record::show_thickness}},
    {"show_level", t_nonzero_flag<t_record>{&t_record::show_level}},
};

}  // namespace

std::wstring separator_to_stored_form(const std::wstring& separator)
{
    if (!is_white_space_only(separator)) return separator;
    std::wstring stored;
    for (wchar_t c : separator) {
        wchar_t reference[16];
        std::swprintf(reference, 16, L"&#x%X;", static_cast<unsigned>(c));
        stored += reference;
    }
    return stored;
}

std::wstring separator_from_stored_form(const std::wstring& stored)
{
    std::wstring decoded;
    std::size_t at = 0;
    while (at < stored.size()) {
        wchar_t c = 0;
        if (!read_reference(stored, at, c) || !is_dropped_white_space(c)) return stored;
        decoded += c;
    }
    return decoded.empty() ? stored : decoded;
}

void t_export_cuts_settings::write_xml(pugi::xml_node element) const
{
    write_fields(element, *this, k_texts);
    append_text_element(element, "separator", separator_to_stored_form(separator));
    write_fields(element, *this, k_switches);
}

void t_export_cuts_settings::read_xml(pugi::xml_node element)
{
    read_fields(element, *this, k_texts);
    if (const pugi::xml_node stored = first_child_element(element, "separator"))
        separator = separator_from_stored_form(utf8_to_wide(element_text(stored)));
    read_fields(element, *this, k_switches);
}
