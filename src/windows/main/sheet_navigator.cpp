#include "windows/main/sheet_navigator.h"

#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int k_navigator_height = 40;
constexpr int k_sheet_button_border = 3;

// "# 3 (2x)": the sheet's number from 1 and how many sheets its layout stands for.
wxString sheet_button_label(std::size_t sheet, std::int32_t quantity)
{
    return wxString::Format("# %llu (%ix)", static_cast<unsigned long long>(sheet + 1), static_cast<int>(quantity));
}

wxString sheet_button_tool_tip(std::int32_t quantity)
{
    return wxstring_from_utf8(txt_quantity) + wxString::Format(":%i", static_cast<int>(quantity));
}

}  // namespace

// Room for one row of buttons and the scroll bar, measured on a button without a label.
Tf_sheet_navigator::Tf_sheet_navigator(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    row_ = new wxPanel(this, wxID_ANY);
    bar_ = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    probe_ = new wxToggleButton(row_, wxID_ANY, "");
    probe_->Hide();
    const int row = probe_->GetBestSize().GetHeight() + 2 * k_sheet_button_border;
    const int bar = std::max(wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this), 12);
    SetMinSize(wxSize(-1, std::max(k_navigator_height, row + bar)));
    const int zeros = probe_->GetTextExtent("0000000000").GetWidth();
    equal_digits_ = true;
    for (const char* digits : {"1111111111", "2222222222", "3333333333", "4444444444", "5555555555", "6666666666",
                               "7777777777", "8888888888", "9999999999"})
        equal_digits_ = equal_digits_ && probe_->GetTextExtent(digits).GetWidth() == zeros;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(row_, 1, wxEXPAND, 0);
    sizer->Add(bar_, 0, wxEXPAND, 0);
    SetSizer(sizer);
    bar_->Hide();

    row_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        fill_row();
    });
    row_->Bind(wxEVT_MOUSEWHEEL, &Tf_sheet_navigator::on_wheel, this);
    for (const wxEventTypeTag<wxScrollEvent>& type :
         {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
          wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        bar_->Bind(type, [this](wxScrollEvent& event) { scroll_to(static_cast<std::size_t>(event.GetPosition())); });
}

void Tf_sheet_navigator::show_sheets(const t_list_of_sheets_2d* sheets)
{
    sheets_ = sheets != nullptr && !sheets->empty() ? sheets : nullptr;
    first_ = 0;
    chosen_ = 0;
    // Labelled again, and their tips in the language now in force.
    for (wxToggleButton* button : buttons_) button->SetLabel(wxString());
    fill_row();
}

std::size_t Tf_sheet_navigator::sheet_count() const { return sheets_ != nullptr ? sheets_->count() : 0; }

int Tf_sheet_navigator::chosen_sheet() const { return sheet_count() > 0 ? static_cast<int>(chosen_) : -1; }

void Tf_sheet_navigator::choose(std::size_t sheet)
{
    if (sheet >= sheet_count()) return;
    chosen_ = sheet;
    first_ = row_measure().first_showing(sheet, first_);
    fill_row();
}

void Tf_sheet_navigator::scroll_to(std::size_t first)
{
    first_ = first;
    fill_row();
}

std::vector<wxToggleButton*> Tf_sheet_navigator::shown_buttons() const
{
    return {buttons_.begin(), buttons_.begin() + static_cast<std::ptrdiff_t>(shown_)};
}

void Tf_sheet_navigator::press(std::size_t sheet)
{
    if (sheet < first_ || sheet >= first_ + shown_) return;
    wxToggleButton& button = *buttons_[sheet - first_];
    button.SetValue(!button.GetValue());
    wxCommandEvent event(wxEVT_TOGGLEBUTTON, button.GetId());
    event.SetEventObject(&button);
    button.GetEventHandler()->ProcessEvent(event);
}

int Tf_sheet_navigator::label_width(std::size_t sheet) const { return button_width(label_of(sheet)); }

wxString Tf_sheet_navigator::label_of(std::size_t sheet) const
{
    return sheet_button_label(sheet, (*sheets_)[sheet].quantity);
}

// Asking the toolkit for a button's width costs far more than a row's other work: where the font's
// digits are equally wide, labels that differ only in their digits are measured once.
int Tf_sheet_navigator::button_width(const wxString& label) const
{
    const auto measure = [this, &label] {
        probe_->SetLabel(label);
        return probe_->GetBestSize().GetWidth();
    };
    if (!equal_digits_) return measure();
    std::wstring shape = label.ToStdWstring();
    std::replace_if(shape.begin(), shape.end(), [](wchar_t c) { return c >= L'1' && c <= L'9'; }, L'0');
    const auto [known, fresh] = button_widths_.try_emplace(std::move(shape), 0);
    if (fresh) known->second = measure();
    return known->second;
}

t_navigator_row Tf_sheet_navigator::row_measure() const
{
    return {sheet_count(), row_->GetClientSize().GetWidth(), [this](std::size_t sheet) { return label_width(sheet); }};
}

wxToggleButton* Tf_sheet_navigator::slot_button(std::size_t slot)
{
    while (buttons_.size() <= slot) {
        const std::size_t made = buttons_.size();
        auto* button = new wxToggleButton(row_, wxID_ANY, "");
        button->Hide();
        button->Bind(wxEVT_TOGGLEBUTTON, [this, made](wxCommandEvent&) { on_toggled(made); });
        button->Bind(wxEVT_KEY_DOWN, [this, made](wxKeyEvent& event) { on_key(event, made); });
        button->Bind(wxEVT_MOUSEWHEEL, &Tf_sheet_navigator::on_wheel, this);
        buttons_.push_back(button);
    }
    return buttons_[slot];
}

// The row's buttons relabelled from first_ on, as many as fit whole; the others hidden.
void Tf_sheet_navigator::fill_row()
{
    const t_navigator_row row = row_measure();
    const std::size_t last_first = row.last_first();
    first_ = std::min(first_, last_first);
    shown_ = 0;
    int x = 0;
    for (std::size_t sheet = first_; sheet < row.count; ++sheet) {
        const wxString label = label_of(sheet);
        const int width = button_width(label);
        if (shown_ > 0 && x + width > row.room) break;
        wxToggleButton* button = slot_button(shown_);
        if (button->GetLabel() != label) {
            button->SetLabel(label);
            button->SetToolTip(sheet_button_tool_tip((*sheets_)[sheet].quantity));
        }
        const wxRect place(x, 0, width, button->GetBestSize().GetHeight());
        if (button->GetRect() != place) button->SetSize(place);
        button->SetValue(sheet == chosen_);
        button->Show();
        x += width;
        ++shown_;
    }
    for (std::size_t slot = shown_; slot < buttons_.size(); ++slot) buttons_[slot]->Hide();
    const bool scrolled = last_first > 0;
    if (scrolled)
        bar_->SetScrollbar(static_cast<int>(first_), static_cast<int>(row.count - last_first),
                           static_cast<int>(row.count), static_cast<int>(std::max<std::size_t>(shown_, 1)));
    if (bar_->IsShown() != scrolled) {
        bar_->Show(scrolled);
        Layout();
    }
}

void Tf_sheet_navigator::on_toggled(std::size_t slot)
{
    const std::size_t sheet = first_ + slot;
    choose(sheet);
    if (chosen) chosen(sheet);
}

void Tf_sheet_navigator::on_key(wxKeyEvent& event, std::size_t slot)
{
    const std::size_t sheet = first_ + slot;
    const std::size_t last = sheet_count() - 1;
    const std::size_t page = std::max<std::size_t>(shown_, 1);
    switch (event.GetKeyCode()) {
    case WXK_LEFT: focus_sheet(sheet > 0 ? sheet - 1 : 0); break;
    case WXK_RIGHT: focus_sheet(std::min(sheet + 1, last)); break;
    case WXK_HOME: focus_sheet(0); break;
    case WXK_END: focus_sheet(last); break;
    case WXK_PAGEUP: focus_sheet(sheet - std::min(sheet, page)); break;
    case WXK_PAGEDOWN: focus_sheet(std::min(sheet + page, last)); break;
    default: event.Skip(); break;
    }
}

void Tf_sheet_navigator::focus_sheet(std::size_t sheet)
{
    first_ = row_measure().first_showing(sheet, first_);
    fill_row();
    if (sheet >= first_ && sheet < first_ + shown_) buttons_[sheet - first_]->SetFocus();
}

// A notch of the wheel moves the row by a sheet; up or left moves it towards the first.
void Tf_sheet_navigator::on_wheel(wxMouseEvent& event)
{
    const int delta = std::max(event.GetWheelDelta(), 1);
    const int sign = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? 1 : -1;
    wheel_rotation_ += sign * event.GetWheelRotation();
    const int notches = wheel_rotation_ / delta;
    wheel_rotation_ -= notches * delta;
    if (notches < 0)
        scroll_to(first_ - std::min(first_, static_cast<std::size_t>(-notches)));
    else if (notches > 0)
        scroll_to(first_ + static_cast<std::size_t>(notches));
}
