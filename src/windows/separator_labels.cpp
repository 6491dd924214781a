#include "windows/separator_labels.h"

#include "texts/text_buffers.h"
#include "windows/wx_text.h"

const std::array<wxString, 4> g_list_separator_labels = {
    list_separator_label(0), list_separator_label(1), list_separator_label(2), list_separator_label(3)};
const std::array<wxString, 2> g_decimal_separator_labels = {decimal_separator_label(0), decimal_separator_label(1)};

wxString list_separator_label(int index)
{
    switch (index) {
    case 0: return wxstring_from_utf8(txt_semicolon) + " (;)";
    case 1: return wxstring_from_utf8(txt_comma) + " (,)";
    case 2: return wxstring_from_utf8(txt_space) + " ( )";
    case 3: return "Tab";
    }
    return {};
}

wxString decimal_separator_label(int index, char system_decimal_point)
{
    switch (index) {
    case 0: return wxstring_from_utf8(txt_dot) + " (.)";
    case 1: return wxstring_from_utf8(txt_system_setting) + " (" + wxString(system_decimal_point) + ")";
    }
    return {};
}
