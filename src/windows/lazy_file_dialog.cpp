#include "windows/lazy_file_dialog.h"

void t_lazy_file_dialog::set_up(wxWindow* parent, const wxString& message, const wxString& wildcard, long style,
                                const wxString& folder, int filter_index)
{
    parent_ = parent;
    message_ = message;
    wildcard_ = wildcard;
    style_ = style;
    folder_ = folder;
    filter_index_ = filter_index;
}

wxFileDialog& t_lazy_file_dialog::get()
{
    if (dialog_ == nullptr) {
        dialog_ = new wxFileDialog(parent_, message_, "", "", wildcard_, style_);
        if (!folder_.empty()) dialog_->SetDirectory(folder_);
        if (filter_index_ != 0) dialog_->SetFilterIndex(filter_index_);
    }
    return *dialog_;
}

void t_lazy_file_dialog::set_message(const wxString& message)
{
    message_ = message;
    if (dialog_ != nullptr) dialog_->SetMessage(message);
}

void t_lazy_file_dialog::destroy()
{
    delete dialog_;
    dialog_ = nullptr;
}
