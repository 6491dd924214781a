#pragma once

// What every printout does first on a page: the device's logical units become the printer's pixels
// of the printable page, on paper and in the preview alike, and fonts sized for the screen are
// scaled by the printer's resolution over the screen's.

class wxPrintout;

struct t_printer_page {
    int width = 0;
    int height = 0;
    double font_factor = 1.0;
};

// Scales the printout's device context to the page and returns its size and font factor.
t_printer_page begin_printer_page(wxPrintout& printout);
