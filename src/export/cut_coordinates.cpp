#include "export/cut_coordinates.h"

#include "model/text_helpers.h"
#include "model/utf8.h"

namespace {

struct t_cut_text_form {
    const wchar_t* line_end;
    bool thickness;
    bool level;
};

// Start prefix, first point, [line end], end prefix, second point, then thickness and level.
std::wstring cut_line(const t_cut_line& cut, const t_export_cuts_settings& settings, const t_cut_text_form& form)
{
    const std::wstring& separator = settings.separator;
    std::wstring line;
    if (!settings.start_cut_prefix.empty()) line += settings.start_cut_prefix + separator;
    line += settings.X_prefix + cut.top_x.to_wide_text() + separator;
    line += settings.Y_prefix + cut.top_y.to_wide_text() + separator;
    if (!settings.same_line()) line += form.line_end;
    if (!settings.end_cut_prefix.empty()) line += settings.end_cut_prefix + separator;
    line += settings.X_prefix + cut.bottom_x.to_wide_text() + separator;
    line += settings.Y_prefix + cut.bottom_y.to_wide_text();
    if (form.thickness) line += separator + wide_from_double(cut.thickness.to_double());
    if (form.level) line += separator + wide_from_int(cut.level);
    return line;
}

} // namespace

std::string cut_coordinates_text(const t_sheet_result& sheet, const t_export_cuts_settings& settings, std::int32_t mode)
{
    const t_cut_text_form form{L"\n", settings.show_thickness != 0 && mode != 1, settings.show_level != 0 && mode == 2};
    std::wstring text;
    for (std::size_t i = 0; i < sheet.cuts.size(); ++i) {
        if (i > 0) text += L'\n';
        text += cut_line(sheet.cuts[i], settings, form);
    }
    return wide_to_utf8(text);
}

std::wstring cut_coordinates_wtext(const t_sheet_result& sheet, const t_export_cuts_settings& settings)
{
    if (sheet.cuts.empty()) return {};
    const t_cut_text_form form{L"\r\n", settings.show_thickness != 0, false};
    std::wstring text;
    if (!settings.before_sheet.empty()) text += settings.before_sheet + L"\r\n";
    for (const t_cut_line& cut : sheet.cuts) text += cut_line(cut, settings, form) + L"\r\n";
    if (!settings.after_sheet.empty()) text += settings.after_sheet + L"\r\n";
    return text;
}
