#include "windows/save_path.h"

#include "windows/lazy_file_dialog.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

namespace {

// The toolkit's own question, in the toolkit's language like the chooser's.
bool may_replace(const wxFileName& path, wxWindow* parent)
{
    const wxString question =
        wxString::Format(_("File '%s' already exists, do you really want to overwrite it?"), path.GetFullName());
    return desktop().message_box(question, _("Confirm"), wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}

// A name such as "Order 2024.05" holds a dot but names no file type: digits only are no extension.
bool names_a_file_type(const wxFileName& path)
{
    if (!path.HasExt()) return false;
    const wxString extension = path.GetExt();
    return extension.empty() || extension.find_first_not_of("0123456789") != wxString::npos;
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
    if (!proposed_name.empty()) dialog.get().SetFilename(proposed_name);
    for (;;) {
        t_file_choice choice = dialog.choose();
        if (!choice.chosen) return choice;
        wxFileName path(choice.path);
        const wxString extension = wildcard_extension(dialog.wildcard(), choice.filter_index);
        if (names_a_file_type(path) || extension.empty()) return choice;
        path.SetFullName(path.GetFullName() + "." + extension);
        choice.path = path.GetFullPath();
        if (!path.FileExists() || may_replace(path, parent)) return choice;
        dialog.get().SetFilename(path.GetFullName());
    }
}
