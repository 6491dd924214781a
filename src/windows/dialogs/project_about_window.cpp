#include "windows/dialogs/project_about_window.h"

#include "model/text_helpers.h"
#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

t_kept_dialog<Tf_project_about_window> g_project_about_window;

Tf_project_about_window::Tf_project_about_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_about), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    comment_text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(200, 200), wxTE_MULTILINE);
    sizer->Add(comment_text, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_project_about_window::on_show, this);
}

void Tf_project_about_window::set_texts() { SetTitle(wxstring_from_utf8(txt_about)); }

void Tf_project_about_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    CentreOnParent();
}

void Tf_project_about_window::set_comment(const std::wstring& comment) { comment_text->SetValue(wxString(comment)); }

std::wstring Tf_project_about_window::comment() const
{
    return std::wstring(without_trailing_white_space(comment_text->GetValue().ToStdWstring()));
}
