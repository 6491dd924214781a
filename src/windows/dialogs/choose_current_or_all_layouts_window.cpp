#include "windows/dialogs/choose_current_or_all_layouts_window.h"

#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

t_kept_dialog<Tf_choose_current_or_all_layouts_window> g_choose_current_or_all_layouts_window;

Tf_choose_current_or_all_layouts_window::Tf_choose_current_or_all_layouts_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Save all images", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    current_image = new wxRadioButton(this, wxID_ANY, "Save the current image", wxDefaultPosition, wxDefaultSize,
                                      wxRB_GROUP);
    all_images = new wxRadioButton(this, wxID_ANY, "Save all images");
    current_image->SetValue(true);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(current_image, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(all_images, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
}

void Tf_choose_current_or_all_layouts_window::prepare_to_show()
{
    all_images->SetValue(true);
    SetTitle(wxstring_from_utf8(txt_save));
    current_image->SetLabel(wxstring_from_utf8(txt_save_the_current_image));
    all_images->SetLabel(wxstring_from_utf8(txt_save_all_images));
    GetSizer()->Fit(this);
    CentreOnParent();
}

bool Tf_choose_current_or_all_layouts_window::current_selected() const
{
    return current_image->GetValue();
}
