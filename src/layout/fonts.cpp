#include "layout/fonts.h"

#include <wx/settings.h>

#include <limits>

namespace {

wxFont font_of(const t_font_record& record, int point_size)
{
    wxFontInfo info(point_size);
    info.FaceName(wxString(record.face_name)).Bold(record.bold != 0).Italic(record.italic != 0).Underlined(false);
    return wxFont(info);
}

wxFont gui_font() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

// The toolkit's own test: naming a face that no installed font has leaves a font invalid.
bool usable(const t_font_record& record)
{
    wxFont font = gui_font();
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    font.SetPointSize(record.size > 0 ? record.size : font.GetPointSize());
    font.SetUnderlined(false);
    return font.SetFaceName(wxString(record.face_name)) && font.IsOk();
}

void take_gui_face_and_size(t_font_record& record)
{
    const wxFont font = gui_font();
    record.face_name = font.GetFaceName().ToStdWstring();
    record.size = font.GetPointSize();
}

}  // namespace

void set_font_from_record(wxFont& font, const t_font_record& record) { font = font_of(record, record.size); }

void set_font_face_from_record(wxFont& font, const t_font_record& record)
{
    font = font_of(record, font.IsOk() ? font.GetPointSize() : record.size);
}

void set_font_from_record_scaled(wxFont& font, const t_font_record& record, double factor)
{
    font = font_of(record, scaled_point_size(record.size, factor));
}

int scaled_point_size(std::int32_t size, double factor)
{
    constexpr int k_top = std::numeric_limits<int>::max();
    const double points = static_cast<double>(size) * factor;
    if (points >= static_cast<double>(k_top)) return k_top;
    return points > 0.0 ? static_cast<int>(points) : 0;
}

void font_record_from_font(t_font_record& record, const wxFont& font)
{
    record.size = font.GetPointSize();
    record.face_name = font.GetFaceName().ToStdWstring();
    record.bold = font.GetNumericWeight() == wxFONTWEIGHT_BOLD ? 1 : 0;
    record.italic = font.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
}

void make_font_record_usable(t_font_record& record)
{
    if (!record.face_name.empty()) {
        if (usable(record)) return;
        take_gui_face_and_size(record);
        record.bold = 0;
        record.italic = 0;
    } else {
        take_gui_face_and_size(record);
    }
    if (usable(record)) return;
    const wxFont fallback(wxFontInfo(12).FaceName("Times New Roman").Family(wxFONTFAMILY_DEFAULT));
    record.face_name = fallback.GetFaceName().ToStdWstring();
    record.size = fallback.GetPointSize();
}
