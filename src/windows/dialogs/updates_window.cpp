#include "windows/dialogs/updates_window.h"

#include "texts/maker.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

t_kept_dialog<Tf_updates_window> g_updates_window;

namespace {

// The placeholders are as wide as 46 characters: the text, then blanks.
wxString padded(const char* text)
{
    wxString result = wxstring_from_utf8(text);
    if (result.length() < 46) result.append(46 - result.length(), ' ');
    return result;
}

}  // namespace

Tf_updates_window::Tf_updates_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_updates), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    current_version_text = new wxStaticText(this, wxID_ANY, padded(txt_current_version));
    sizer->Add(current_version_text, 0, wxEXPAND | wxALL, 10);
    new_version_text = new wxStaticText(this, wxID_ANY, padded(txt_new_version));
    new_version_text->SetForegroundColour(wxColour(255, 0, 0));
    sizer->Add(new_version_text, 0, wxEXPAND | wxALL, 10);
    download_button = new wxButton(this, wxID_ANY, wxstring_from_utf8(txt_download));
    download_button->Bind(wxEVT_BUTTON, &Tf_updates_window::on_download_clicked, this);
    sizer->Add(download_button, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_updates_window::on_show, this);
}

void Tf_updates_window::set_texts()
{
    SetTitle(wxstring_from_utf8(txt_updates));
    download_button->SetLabel(wxstring_from_utf8(txt_download));
}

void Tf_updates_window::set_versions(const wxString& current, const wxString& published)
{
    current_version_text->SetLabelText(current);
    new_version_text->SetLabelText(published);
    wxSize size = GetClientSize();
    size.IncTo(GetSizer()->ComputeFittingClientSize(this));
    SetClientSize(size);
    Layout();
}

void Tf_updates_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    CentreOnParent();
}

void Tf_updates_window::on_download_clicked(wxCommandEvent&) { desktop().open_browser(TAVLO_MAKER_DOWNLOAD_PAGE); }
