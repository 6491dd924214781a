#include "printing/label_printouts.h"

#include "files/program_settings.h"
#include "layout/fonts.h"
#include "printing/printer_page.h"
#include "reports/label_pages.h"
#include "reports/text_fit.h"

#include <wx/datetime.h>
#include <wx/dc.h>

#include <algorithm>

t_printout_adhesive_labels::t_printout_adhesive_labels(const wxString& title, t_label_list labels)
    : wxPrintout(title), labels_(std::move(labels)), settings_(g_program_settings.demand_labels)
{
    // The date in the user's own form, as it stands when the labels are made.
    date_ = wxDateTime::Now().Format("%x").ToStdWstring();
    pages_ = label_page_count(labels_.count(), settings_);
}

void t_printout_adhesive_labels::OnPreparePrinting()
{
    pages_ = label_page_count(labels_.count(), settings_);
}

bool t_printout_adhesive_labels::HasPage(int page) { return page >= 1 && page <= pages_; }

void t_printout_adhesive_labels::GetPageInfo(int* min_page, int* max_page, int* page_from, int* page_to)
{
    *min_page = pages_ > 0 ? 1 : 0;
    *max_page = pages_;
    *page_from = *min_page;
    *page_to = pages_;
}

bool t_printout_adhesive_labels::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (dc == nullptr || !HasPage(page)) return false;
    const t_printer_page sheet = begin_printer_page(*this);
    wxFont font;
    set_font_from_record_scaled(font, settings_.font, sheet.font_factor);
    dc->SetFont(font);
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxTRANSPARENT);
    const int line_height = std::max(dc->GetCharHeight(), 1);
    const t_text_width width_of = [dc](const std::wstring& text) { return dc->GetTextExtent(wxString(text)).x; };

    const std::size_t per_page = static_cast<std::size_t>(labels_per_page(settings_));
    const std::size_t first = static_cast<std::size_t>(page - 1) * per_page;
    const std::size_t end = std::min(labels_.count(), first + per_page);
    for (std::size_t i = first; i < end; ++i) {
        const t_page_rectangle label = label_rectangle(settings_, sheet.width, sheet.height, static_cast<int>(i - first));
        const t_page_rectangle room = label_text_rectangle(settings_, label);
        int y = room.y;
        for (const std::wstring& line : label_lines(labels_.at(i), settings_, date_)) {
            if (y + line_height > room.y + room.height) break;
            dc->DrawText(wxString(fit_line(line, room.width, width_of)), room.x, y);
            y += line_height;
        }
    }
    return true;
}

t_printout_adhesive_labels_parts_2d_window::t_printout_adhesive_labels_parts_2d_window(const t_parts_table& parts,
                                                                                       const wxString& title)
    : t_printout_adhesive_labels(title, part_labels(parts))
{
}

t_printout_adhesive_labels_pieces_solution_1d_window::t_printout_adhesive_labels_pieces_solution_1d_window(
    const t_bar_result& bar, const wxString& title)
    : t_printout_adhesive_labels(title, bar_labels(bar))
{
}

t_printout_adhesive_labels_pieces_solution_2d_window::t_printout_adhesive_labels_pieces_solution_2d_window(
    const t_sheet_result& sheet, const wxString& title)
    : t_printout_adhesive_labels(title, sheet_labels(sheet))
{
}
