#include "windows/save_path.h"

#include "windows/desktop.h"

#include <wx/filename.h>
#include <wx/translation.h>

namespace {

// The toolkit's own question, in the toolkit's language like the chooser's.
bool may_replace(const wxFileName& path, wxWindow* parent)
{
    const wxString question =
        wxString::Format(_("File '%s' already exists, do you really want to overwrite it?"), path.GetFullName());
    return desktop().message_box(question, _("Confirm"), wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}

}  // namespace

wxString choose_save_path(wxFileDialog& dialog, const wxString& proposed_name, const wxString& extension,
                          wxWindow* parent)
{
    dialog.SetFilename(proposed_name);
    for (;;) {
        const t_file_choice choice = desktop().choose_file(dialog);
        if (!choice.chosen) return {};
        wxFileName path(choice.path);
        if (path.HasExt()) return path.GetFullPath();
        path.SetExt(extension);
        if (!path.FileExists() || may_replace(path, parent)) return path.GetFullPath();
        dialog.SetFilename(path.GetFullName());
    }
}
