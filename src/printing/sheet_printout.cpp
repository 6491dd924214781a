#include "printing/sheet_printout.h"

#include "drawing/sheet_drawing.h"
#include "files/program_settings.h"
#include "layout/dc_text_measurer.h"
#include "layout/drawing_painter.h"
#include "layout/fonts.h"
#include "printing/printer_page.h"
#include "project/project.h"

#include <wx/dc.h>

namespace {

t_print_direction direction_of(int direction)
{
    switch (direction) {
    case 1: return t_print_direction::rotated;
    case 2: return t_print_direction::automatic;
    default: return t_print_direction::as_it_is;
    }
}

// One line of the printing font on the page, plus 10.
int page_margin(wxDC& dc, const t_program_settings& settings, double font_factor)
{
    wxFont font;
    set_font_from_record_scaled(font, settings.font_print, font_factor);
    dc.SetFont(font);
    return dc.GetCharHeight() + 10;
}

}  // namespace

t_printout_sheets_window::t_printout_sheets_window(const wxString& title, int direction, std::uint8_t source)
    : wxPrintout(title), direction_(direction_of(direction))
{
    if (source == k_print_free_shape_sheets || g_project == nullptr) return;
    for (const auto& sheet : g_project->sheets_2d.items) sheets_.push_back(*sheet);
}

bool t_printout_sheets_window::HasPage(int page) { return page >= 1 && page <= page_count(); }

void t_printout_sheets_window::GetPageInfo(int* min_page, int* max_page, int* page_from, int* page_to)
{
    *min_page = page_count() > 0 ? 1 : 0;
    *max_page = page_count();
    *page_from = *min_page;
    *page_to = page_count();
}

bool t_printout_sheets_window::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (dc == nullptr || !HasPage(page)) return false;
    const t_printer_page sheet_page = begin_printer_page(*this);
    const t_program_settings& settings = g_program_settings;
    const t_sheet_result& sheet = sheets_[static_cast<std::size_t>(page - 1)];

    t_drawing_list list;
    build_sheet_2d(list, sheet, settings);
    const int margin = page_margin(*dc, settings, sheet_page.font_factor);
    const t_model_bounds bounds{list.min_x, list.min_y, list.extent_x, list.extent_y};
    last_fit_ = fit_sheet_on_page(bounds, sheet_page.width, sheet_page.height, margin, direction_);
    if (last_fit_.scale == 0.0) return true;

    t_dc_text_measurer measurer(*dc);
    add_sheet_texts_2d(measurer, sheet, page - 1, page_count(), list, last_fit_.scale, settings, settings.font_print,
                       sheet_page.font_factor);
    if (last_fit_.rotated) {
        draw_drawing_list_rotated(list, *dc, sheet_page.width, sheet_page.height, last_fit_.scale,
                                  sheet_page.font_factor, last_fit_.origin_x, last_fit_.origin_y, false);
        return true;
    }
    // Mirrored about the middle of the room the sheet takes, as the layout view mirrors it.
    const bool flip = settings.mirror != 0;
    const int origin_y = flip ? sheet_page.height - last_fit_.origin_y -
                                    static_cast<int>((2 * bounds.min_y + bounds.extent_y) * last_fit_.scale)
                              : last_fit_.origin_y;
    draw_drawing_list(list, *dc, sheet_page.width, sheet_page.height, last_fit_.scale, sheet_page.font_factor,
                      last_fit_.origin_x, origin_y, flip, false);
    return true;
}
