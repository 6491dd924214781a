#include "windows/lazy_file_dialog.h"

#include <wx/filename.h>
#include <wx/utils.h>

void t_lazy_file_dialog::set_up(wxWindow* parent, const wxString& message, const wxString& wildcard, long style,
                                const wxString& folder, int filter_index)
{
    parent_ = parent;
    message_ = message;
    wildcard_ = wildcard;
    style_ = style;
    start_folder_ = folder;
    filter_index_ = filter_index;
}

wxFileDialog& t_lazy_file_dialog::get()
{
    if (dialog_ != nullptr && shown_) destroy();
    if (dialog_ == nullptr) {
        // Built in the root folder, whose path bar has nothing to look up in the background (GTK's
        // chooser starts there anyway); the showing tells it its folder. The name is set after:
        // the toolkit would add the first type's extension to a name given to the constructor.
        dialog_ = new wxFileDialog(parent_, message_, "/", "", wildcard_, style_);
        if (filter_index_ != 0) dialog_->SetFilterIndex(filter_index_);
        if (!file_name_.empty()) dialog_->SetFilename(file_name_);
    }
    return *dialog_;
}

wxString t_lazy_file_dialog::folder() const
{
    for (const wxString& folder : {last_folder_, start_folder_, desktop().user_folders().documents})
        if (!folder.empty() && wxDirExists(folder)) return folder;
    return wxGetHomeDir();
}

t_file_choice t_lazy_file_dialog::choose()
{
    wxFileDialog& dialog = get();
    const t_file_choice choice = desktop().choose_file(dialog, folder());
    shown_ = true;
    filter_index_ = dialog.GetFilterIndex();
    if (choice.chosen) last_folder_ = wxFileName(choice.path).GetPath();
    return choice;
}

void t_lazy_file_dialog::set_message(const wxString& message)
{
    message_ = message;
    if (dialog_ != nullptr) dialog_->SetMessage(message);
}

void t_lazy_file_dialog::set_file_name(const wxString& name)
{
    file_name_ = name;
    if (dialog_ != nullptr && !shown_) dialog_->SetFilename(name);
}

void t_lazy_file_dialog::destroy()
{
    // Once the events still on their way to it are handled; GTK cancels the chooser's own work.
    if (dialog_ != nullptr) dialog_->Destroy();
    dialog_ = nullptr;
    shown_ = false;
}
