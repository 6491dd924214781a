#pragma once

// Setting the texts of controls again after a change of language: controls that are not built yet
// are skipped, and an empty tool tip leaves the one the control has.

#include <wx/menu.h>
#include <wx/string.h>
#include <wx/window.h>

#include <initializer_list>
#include <utility>

inline void set_label(wxWindow* control, const wxString& label, const wxString& tool_tip = {})
{
    if (control == nullptr) return;
    control->SetLabel(label);
    if (!tool_tip.empty()) control->SetToolTip(tool_tip);
}

inline void set_item_labels(wxMenu* menu, std::initializer_list<std::pair<int, wxString>> items)
{
    if (menu == nullptr) return;
    for (const auto& [id, label] : items)
        if (menu->FindItem(id) != nullptr) menu->SetLabel(id, label);
}
