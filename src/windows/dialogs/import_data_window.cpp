#include "windows/dialogs/import_data_window.h"

#include "model/locale_guard.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/separator_labels.h"
#include "windows/step_progress.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstring>

t_kept_dialog<Tf_import_data_window> g_import_data_window;

namespace {

// The least width of a preview column; a column is widened to its caption and to the texts of its
// first rows, as the list's font needs (with a large system font 65 pixels cut "Length" short), but
// never past the list's own least width.
constexpr int k_list_column_width = 65;
constexpr int k_list_width = 300;
constexpr std::uint32_t k_measured_rows = 200;
constexpr int k_caption_room = 16;  // the header's padding
constexpr int k_cell_room = 12;     // the cell's padding

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

wxString system_decimal_label() { return text(txt_system_setting) + " (" + wxString(import_decimal_point()) + ")"; }

}  // namespace

char import_decimal_point()
{
    const char* point = current_decimal_separator();
    return point != nullptr && std::strlen(point) == 1 ? point[0] : '.';
}

t_list_view_data_with_checkboxes::t_list_view_data_with_checkboxes(wxWindow* parent, t_import_session& session)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(k_list_width, 300), wxLC_REPORT | wxLC_VIRTUAL,
                 wxDefaultValidator, "listCtrl"),
      session_(session)
{
    EnableCheckBoxes();
    ticked_attr_.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    unticked_attr_.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    Bind(wxEVT_LIST_ITEM_CHECKED, &t_list_view_data_with_checkboxes::on_item_check_toggled, this);
    Bind(wxEVT_LIST_ITEM_UNCHECKED, &t_list_view_data_with_checkboxes::on_item_check_toggled, this);
}

t_list_view_data_with_checkboxes::~t_list_view_data_with_checkboxes() = default;

void t_list_view_data_with_checkboxes::reload()
{
    SetItemCount(0);
    ClearAll();
    if (session_.row_count() > 0) {
        InsertColumn(0, wxGetTranslation("#"), wxLIST_FORMAT_LEFT, fitted_width(0, wxGetTranslation("#")));
        for (std::uint32_t column = 0; column < session_.column_count(); ++column) {
            const char* caption = session_.column_caption(column);
            const wxString shown = caption == nullptr ? wxString(" ") : text(caption);
            const long at = static_cast<long>(column) + 1;
            InsertColumn(at, shown, wxLIST_FORMAT_LEFT, fitted_width(at, shown));
        }
    }
    SetItemCount(static_cast<long>(session_.row_count()));
    Refresh();
}

int t_list_view_data_with_checkboxes::fitted_width(long column, const wxString& caption) const
{
    wxClientDC dc(const_cast<t_list_view_data_with_checkboxes*>(this));
    dc.SetFont(GetFont());
    int width = std::max(k_list_column_width, dc.GetTextExtent(caption).x + k_caption_room);
    // The first column holds each row's check box before its number.
    const int check_box = column == 0 ? wxRendererNative::Get().GetCheckBoxSize(const_cast<t_list_view_data_with_checkboxes*>(this)).x : 0;
    const std::uint32_t rows = std::min(session_.row_count(), k_measured_rows);
    for (std::uint32_t row = 0; row < rows; ++row)
        width = std::max(width, check_box + dc.GetTextExtent(OnGetItemText(row, column)).x + k_cell_room);
    return std::min(width, k_list_width);
}

wxItemAttr* t_list_view_data_with_checkboxes::OnGetItemAttr(long item) const
{
    return session_.is_ticked(static_cast<std::uint32_t>(item)) ? &ticked_attr_ : &unticked_attr_;
}

wxString t_list_view_data_with_checkboxes::OnGetItemText(long item, long column) const
{
    if (column == 0) return wxString::Format("%ld", item + 1);
    const auto cell = session_.cells().cell(static_cast<std::uint32_t>(item), static_cast<std::uint32_t>(column - 1));
    return cell ? wxstring_from_utf8(cell->data(), static_cast<int>(cell->size())) : wxString();
}

bool t_list_view_data_with_checkboxes::OnGetItemIsChecked(long item) const
{
    return session_.is_ticked(static_cast<std::uint32_t>(item));
}

void t_list_view_data_with_checkboxes::on_item_check_toggled(wxListEvent& event)
{
    const long row = event.GetIndex();
    session_.set_ticked(static_cast<std::uint32_t>(row), event.GetEventType() == wxEVT_LIST_ITEM_CHECKED);
    RefreshItem(row);
}

Tf_import_data_window::Tf_import_data_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, text(txt_import), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog")
{
    const wxString list_items[] = {list_separator_label(0), list_separator_label(1), list_separator_label(2),
                                   list_separator_label(3)};
    list_separator_box = new wxRadioBox(this, wxID_ANY, text(txt_list_separator), wxDefaultPosition, wxDefaultSize,
                                        4, list_items, 1, wxRA_SPECIFY_ROWS);
    const wxString decimal_items[] = {decimal_separator_label(0), system_decimal_label()};
    decimal_separator_box = new wxRadioBox(this, wxID_ANY, text(txt_decimal_separator), wxDefaultPosition,
                                           wxDefaultSize, 2, decimal_items, 1, wxRA_SPECIFY_ROWS);
    decimal_separator_box->SetSelection(import_decimal_point() != '.' ? k_import_system : k_import_dot);
    preview_label = new wxStaticText(this, wxID_ANY, wxString());
    list = new t_list_view_data_with_checkboxes(this, session_);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_separator_box, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(decimal_separator_box, 0, wxLEFT, 5);
    sizer->Add(preview_label, 0, wxLEFT | wxTOP, 5);
    sizer->Add(list, 1, wxEXPAND, 0);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 5);
    refresh_texts();
    SetSizerAndFit(sizer);

    list_separator_box->Bind(wxEVT_RADIOBOX, &Tf_import_data_window::on_separator_changed, this);
    decimal_separator_box->Bind(wxEVT_RADIOBOX, &Tf_import_data_window::on_separator_changed, this);
    list->Bind(wxEVT_LIST_COL_CLICK, &Tf_import_data_window::on_column_header_click, this);
    list->Bind(wxEVT_LIST_COL_RIGHT_CLICK, &Tf_import_data_window::on_column_header_click, this);
    Bind(wxEVT_BUTTON, &Tf_import_data_window::on_ok, this, wxID_OK);
    Bind(wxEVT_SHOW, &Tf_import_data_window::on_show, this);
}

void Tf_import_data_window::prepare_import_data_window(const t_import_template& import_template,
                                                       const t_import_column_order& stored_order)
{
    session_.prepare(import_template, stored_order);
    column_menu = std::make_unique<wxMenu>();
    column_menu->AppendCheckItem(k_menu_import_no_column, " ");
    for (std::uint32_t entry = 0; entry < import_template.count(); ++entry)
        column_menu->AppendCheckItem(k_menu_import_first_column + static_cast<int>(entry),
                                     text(import_template.captions[entry]));
    Unbind(wxEVT_MENU, &Tf_import_data_window::on_column_menu, this);
    Bind(wxEVT_MENU, &Tf_import_data_window::on_column_menu, this, k_menu_import_no_column,
         k_menu_import_first_column + static_cast<int>(import_template.count()) - 1);
}

bool Tf_import_data_window::load_preview()
{
    wxBusyCursor busy;
    const char separator = import_list_separator(list_separator_box->GetSelection());
    std::string message;
    const bool read = session_.load(file_path, separator, message);
    if (read) list_separator = separator;
    list->reload();
    if (!read) desktop().message_box(wxstring_from_utf8(message), text(txt_error), wxOK | wxCENTRE, this);
    return read;
}

void Tf_import_data_window::refresh_texts()
{
    SetTitle(text(txt_import));
    list_separator_box->SetLabel(text(txt_list_separator));
    decimal_separator_box->SetLabel(text(txt_decimal_separator));
    preview_label->SetLabel(text(txt_preview) + " (" + text(txt_click_on_the_table_header_to_change_the) + ")");
    for (int item = 0; item < 3; ++item) list_separator_box->SetString(item, list_separator_label(item));
    decimal_separator_box->SetString(k_import_dot, decimal_separator_label(0));
    decimal_separator_box->SetString(k_import_system, system_decimal_label());
}

void Tf_import_data_window::on_show(wxShowEvent& event)
{
    if (event.IsShown()) {
        refresh_texts();
        Layout();
        CentreOnParent();
    }
    event.Skip();
}

void Tf_import_data_window::on_separator_changed(wxCommandEvent&)
{
    if (import_separators_clash(list_separator_box->GetSelection(), decimal_separator_box->GetSelection(),
                                import_decimal_point())) {
        desktop().message_box(text(txt_the_comma_symbol_cannot_simultaneously_be), text(txt_error),
                              wxOK | wxCENTRE, this);
        decimal_separator_box->SetSelection(k_import_dot);
    }
    load_preview();
}

void Tf_import_data_window::on_column_header_click(wxListEvent& event)
{
    clicked_column = event.GetColumn();
    if (clicked_column < 1 || column_menu == nullptr) return;
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(clicked_column, header);
    const std::size_t offered = column_menu->GetMenuItemCount();
    for (std::size_t index = 0; index < offered; ++index) {
        wxMenuItem* item = column_menu->FindItemByPosition(index);
        item->Check(item->GetItemLabelText() == header.GetText());
    }
    show_popup_menu(*this, *column_menu);
}

void Tf_import_data_window::on_column_menu(wxCommandEvent& event)
{
    if (clicked_column < 1) return;
    const int entry = event.GetId() == k_menu_import_no_column ? -1 : event.GetId() - k_menu_import_first_column;
    session_.assign(static_cast<std::uint32_t>(clicked_column - 1), entry);
    list->reload();
}

void Tf_import_data_window::on_ok(wxCommandEvent&)
{
    if (!validate()) return;
    EndModal(k_dialog_ok);
}

bool Tf_import_data_window::validate()
{
    // A file that could not be read is no empty import: read it again, or say so again.
    if (!session_.readable() && !load_preview()) return false;
    if (!session_.has_rows_to_import()) {
        desktop().message_box(text(txt_the_data_are_empty), "Message", wxOK | wxCENTRE, this);
        return false;
    }
    t_import_refusal refusal;
    bool accepted = false;
    {
        t_step_progress progress(this, text(txt_import), wxString(file_path.wstring()));
        accepted = session_.validate(decimal_separator(), refusal, &progress);
    }
    if (accepted) return true;
    desktop().message_box(wxstring_from_utf8(import_refusal_message(refusal)), "Message", wxOK | wxCENTRE, this);
    const long row = static_cast<long>(refusal.row);
    list->EnsureVisible(row);
    for (long item = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item != -1;
         item = list->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        list->SetItemState(item, 0, wxLIST_STATE_SELECTED);
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    return false;
}

void Tf_import_data_window::release_file()
{
    session_.release();
    list->reload();
}

char Tf_import_data_window::decimal_separator() const
{
    return import_decimal_separator(decimal_separator_box->GetSelection(), import_decimal_point());
}
