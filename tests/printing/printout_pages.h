#pragma once

// Printouts rendered as the preview renders them, without a printer: an A4 page at 300 dots per
// inch drawn into a bitmap of screen resolution, the printout's calls in the toolkit's order.

#include <wx/bitmap.h>
#include <wx/print.h>

#include <string>
#include <vector>

struct t_page_device {
    int printer_width = 2480;  // A4 at 300 dpi
    int printer_height = 3508;
    int printer_ppi = 300;
    int bitmap_width = 794;  // the same page at 96 dpi
    int bitmap_height = 1123;
};

// The pages the printout says it has (OnPreparePrinting, then GetPageInfo's last page).
int printout_page_count(wxPrintout& printout, const t_page_device& device = {});

// Page (from 1) drawn on a white bitmap; an empty bitmap when OnPrintPage refused.
wxBitmap render_printout_page(wxPrintout& printout, int page, const t_page_device& device = {});

// The page as name.png in the screenshot folder of the build; the path written.
std::string save_printout_page(wxPrintout& printout, int page, const std::string& name,
                               const t_page_device& device = {});

// Pixels of the bitmap that are not white.
int inked_pixels(const wxBitmap& bitmap);
// The bounding box of the inked pixels; an empty rectangle when none.
wxRect inked_bounds(const wxBitmap& bitmap);
