#include "windows/save_path.h"

#include "model/file_helpers.h"
#include "windows/lazy_file_dialog.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

#include <string>
#include <vector>

namespace {

// The toolkit's own question, in the toolkit's language like the chooser's.
bool may_replace(const wxFileName& path, wxWindow* parent)
{
    const wxString question =
        wxString::Format(_("File '%s' already exists, do you really want to overwrite it?"), path.GetFullName());
    return desktop().message_box(question, _("Confirm"), wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}

// The extensions of every type the chooser offers.
std::vector<std::string> offered_extensions(const wxString& wildcard)
{
    std::vector<std::string> offered;
    const std::size_t types = wxStringTokenize(wildcard, "|", wxTOKEN_RET_EMPTY_ALL).size() / 2;
    for (std::size_t type = 0; type < types; ++type)
        offered.push_back(wildcard_extension(wildcard, static_cast<int>(type)).utf8_string());
    return offered;
}

}  // namespace

wxString wildcard_extension(const wxString& wildcard, int filter_index)
{
    const wxArrayString parts = wxStringTokenize(wildcard, "|", wxTOKEN_RET_EMPTY_ALL);
    const std::size_t pattern = 2 * static_cast<std::size_t>(filter_index) + 1;
    if (filter_index < 0 || pattern >= parts.size()) return {};
    const wxString first = parts[pattern].BeforeFirst(';').Trim().Trim(false);
    return first.StartsWith("*.") && first.find_first_of("*?", 2) == wxString::npos ? first.Mid(2) : wxString();
}

t_file_choice choose_save_path(t_lazy_file_dialog& dialog, const wxString& proposed_name, wxWindow* parent)
{
    if (!proposed_name.empty()) dialog.set_file_name(proposed_name);
    for (;;) {
        t_file_choice choice = dialog.choose();
        if (!choice.chosen) return choice;
        wxFileName path(choice.path);
        const std::string typed = path.GetFullName().utf8_string();
        const std::string name =
            save_file_name(typed, wildcard_extension(dialog.wildcard(), choice.filter_index).utf8_string(),
                           offered_extensions(dialog.wildcard()));
        if (name == typed) return choice;
        path.SetFullName(wxString::FromUTF8(name));
        choice.path = path.GetFullPath();
        if (!path.FileExists() || may_replace(path, parent)) return choice;
        dialog.set_file_name(path.GetFullName());
    }
}
