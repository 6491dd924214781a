#include "windows/dialogs/image_size_window.h"

#include "files/program_settings.h"
#include "texts/text_buffers.h"
#include "windows/number_entry.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

t_kept_dialog<Tf_image_size_window> g_image_size_window;

Tf_image_size_window::Tf_image_size_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Image size", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    height_label = new wxStaticText(this, wxID_ANY, "Height");
    height_field = new wxTextCtrl(this, wxID_ANY, wxString::Format("%d", k_default_image_size_to_file));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(height_label, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(height_field, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, &Tf_image_size_window::on_ok, this, wxID_OK);
}

void Tf_image_size_window::prepare_to_show()
{
    SetTitle(wxstring_from_utf8(txt_image_size));
    height_label->SetLabel(wxstring_from_utf8(txt_height) + " (" + wxstring_from_utf8(txt_pixels) +
                           wxString::Format(") [%d..%d]", k_min_image_size_to_file, k_max_image_size_to_file));
    GetSizer()->Fit(this);
    CentreOnParent();
}

void Tf_image_size_window::on_ok(wxCommandEvent&)
{
    wxString text = height_field->GetValue();
    text.Trim(true);
    if (text.empty()) {
        height_field->SetValue(wxString::Format("%d", k_default_image_size_to_file));
        EndModal(wxID_OK);
        return;
    }
    int height = 0;
    if (checked_text_to_int_in_range(text, k_min_image_size_to_file, k_max_image_size_to_file, height) !=
        k_entry_accepted) {
        height_field->SetFocus();
        return;
    }
    EndModal(wxID_OK);
}
