#pragma once

// The labels of the list and decimal separator choices that several option dialogs offer; the
// position is the value of the choice. Built before any language is loaded, they hold only their
// fixed endings (" (;)", " (,)", " ( )", "Tab" and " (.)", " (,)"); a dialog puts the translated
// labels in place each time it sets its texts.

#include <wx/string.h>

#include <array>

extern const std::array<wxString, 4> g_list_separator_labels;
extern const std::array<wxString, 2> g_decimal_separator_labels;

// The labels in the language in force: "Semicolon (;)", "Comma (,)", "Space ( )", "Tab"; "Dot (.)",
// "System setting (,)", where a dialog that knows the user's decimal point names it in place of
// the comma. An index outside the choices gives "".
wxString list_separator_label(int index);
wxString decimal_separator_label(int index, char system_decimal_point = ',');
