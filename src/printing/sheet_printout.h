#pragma once

// A printout of the sheet layouts of the solution, one page per sheet layout: each sheet drawn as
// the layout view draws it, with the printing font, scaled to fill the page inside a margin of one
// line of that font plus 10, as it is, turned a quarter ("Rotated"), or turned when that gives the
// larger scale ("Automatic"). The sheets are copied when the printout is made. The free-shape list
// (source 0) has no drawing here: its printout has no page.

#include "model/sheet_result.h"
#include "reports/page_fit.h"

#include <wx/print.h>

#include <cstdint>
#include <vector>

inline constexpr std::uint8_t k_print_free_shape_sheets = 0;
inline constexpr std::uint8_t k_print_rectangular_sheets = 1;

class t_printout_sheets_window : public wxPrintout {
public:
    // direction: 0 "As it is", 1 "Rotated", 2 "Automatic" (any other value prints as it is).
    t_printout_sheets_window(const wxString& title, int direction, std::uint8_t source);

    bool HasPage(int page) override;
    void GetPageInfo(int* min_page, int* max_page, int* page_from, int* page_to) override;
    bool OnPrintPage(int page) override;

    int page_count() const { return static_cast<int>(sheets_.size()); }
    // How the last page printed was placed.
    const t_sheet_page_fit& last_fit() const { return last_fit_; }

private:
    std::vector<t_sheet_result> sheets_;
    t_print_direction direction_ = t_print_direction::as_it_is;
    t_sheet_page_fit last_fit_;
};
