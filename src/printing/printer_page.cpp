#include "printing/printer_page.h"

#include <wx/print.h>

t_printer_page begin_printer_page(wxPrintout& printout)
{
    t_printer_page page;
    printout.GetPageSizePixels(&page.width, &page.height);
    printout.FitThisSizeToPage(wxSize(page.width, page.height));
    int printer_x = 0, printer_y = 0, screen_x = 0, screen_y = 0;
    printout.GetPPIPrinter(&printer_x, &printer_y);
    printout.GetPPIScreen(&screen_x, &screen_y);
    if (printer_x > 0 && screen_x > 0) page.font_factor = static_cast<double>(printer_x) / screen_x;
    return page;
}
