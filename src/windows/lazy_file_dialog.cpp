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
    if (dialog_ == nullptr) {
        dialog_ = new wxFileDialog(parent_, message_, "", "", wildcard_, style_);
        if (filter_index_ != 0) dialog_->SetFilterIndex(filter_index_);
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
    const t_file_choice choice = desktop().choose_file(get(), folder());
    if (choice.chosen) last_folder_ = wxFileName(choice.path).GetPath();
    return choice;
}

void t_lazy_file_dialog::set_message(const wxString& message)
{
    message_ = message;
    if (dialog_ != nullptr) dialog_->SetMessage(message);
}

void t_lazy_file_dialog::destroy()
{
    // Once the events still on their way to it are handled: GTK's chooser may be loading its folder.
    if (dialog_ != nullptr) dialog_->Destroy();
    dialog_ = nullptr;
}
