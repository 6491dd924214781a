#include "printout_pages.h"

#include "windows/harness/windowed_test.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <filesystem>

namespace {

void set_up(wxPrintout& printout, wxDC& dc, const t_page_device& device)
{
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(device.printer_ppi, device.printer_ppi);
    printout.SetPageSizePixels(device.printer_width, device.printer_height);
    printout.SetPaperRectPixels(wxRect(0, 0, device.printer_width, device.printer_height));
    printout.SetPageSizeMM(210, 297);
    printout.SetPreview(nullptr);
}

}  // namespace

int printout_page_count(wxPrintout& printout, const t_page_device& device)
{
    wxBitmap bitmap(device.bitmap_width, device.bitmap_height, 24);
    wxMemoryDC dc(bitmap);
    set_up(printout, dc, device);
    printout.OnPreparePrinting();
    int min_page = 0, max_page = 0, from = 0, to = 0;
    printout.GetPageInfo(&min_page, &max_page, &from, &to);
    printout.SetDC(nullptr);
    return max_page;
}

wxBitmap render_printout_page(wxPrintout& printout, int page, const t_page_device& device)
{
    wxBitmap bitmap(device.bitmap_width, device.bitmap_height, 24);
    bool printed = false;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        set_up(printout, dc, device);
        printout.OnPreparePrinting();
        printout.OnBeginPrinting();
        printed = printout.OnBeginDocument(page, page) && printout.OnPrintPage(page);
        printout.OnEndDocument();
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }
    return printed ? bitmap : wxBitmap();
}

std::string save_printout_page(wxPrintout& printout, int page, const std::string& name, const t_page_device& device)
{
    const wxBitmap bitmap = render_printout_page(printout, page, device);
    const std::string path = (screenshot_folder() / (name + ".png")).string();
    if (bitmap.IsOk()) bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

int inked_pixels(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* data = image.GetData();
    int inked = 0;
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
        if (data[3 * i] < 250 || data[3 * i + 1] < 250 || data[3 * i + 2] < 250) ++inked;
    return inked;
}

wxRect inked_bounds(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* data = image.GetData();
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const unsigned char* p = data + 3 * (y * image.GetWidth() + x);
            if (p[0] < 250 || p[1] < 250 || p[2] < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    return right < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}
