#include "windows/lazy_file_dialog.h"

void t_lazy_file_dialog::set_up(wxWindow* parent, const wxString& message, const wxString& wildcard, long style,
                                const wxString& folder)
{
    parent_ = parent;
    message_ = message;
    wildcard_ = wildcard;
    style_ = style;
    folder_ = folder;
}

wxFileDialog& t_lazy_file_dialog::get()
{
    if (dialog_ == nullptr) {
        dialog_ = new wxFileDialog(parent_, message_, "", "", wildcard_, style_);
        if (!folder_.empty()) dialog_->SetDirectory(folder_);
    }
    return *dialog_;
}
