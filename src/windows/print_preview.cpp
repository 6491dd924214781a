#include "windows/print_preview.h"

#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/whole_window.h"
#include "windows/wx_text.h"

#include <wx/log.h>
#include <wx/printdlg.h>

t_print_preview::t_print_preview(wxPrintout* shown, wxPrintout* printed, wxPrintDialogData* data)
    : wxPrintPreview(shown, printed, data)
{
}

bool t_print_preview::Print(bool)
{
    wxPrintout* printout = GetPrintoutForPrinting();
    if (printout == nullptr) return false;
    wxPrinter printer(&GetPrintDialogData());
    return desktop().print(printer, GetFrame(), *printout);
}

wxPreviewFrame* show_print_preview(wxPrintPreviewBase* preview, wxWindow* parent, const char* function,
                                   const char* source)
{
    if (!preview->IsOk()) {
        delete preview;
        wxLogger(wxLOG_Error, source, 0, function, wxLOG_COMPONENT).Log("%s", wxstring_from_utf8(txt_error));
        return nullptr;
    }
    auto* frame = new wxPreviewFrame(preview, parent, wxstring_from_utf8(txt_preview), wxPoint(100, 100),
                                     wxSize(800, 640), wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    frame->Centre();
    frame->Initialize();
    make_whole(*frame);
    show_without_deferral(*frame);
    frame->Show();
    return frame;
}

wxPreviewFrame* open_print_preview(wxWindow* parent, wxPrintout* shown, wxPrintout* printed, const char* function,
                                   const char* source)
{
    // The preview keeps a copy of the print data; this one goes at the end of the call.
    wxPrintData print_data;
    wxPrintDialogData dialog_data(print_data);
    return show_print_preview(new t_print_preview(shown, printed, &dialog_data), parent, function, source);
}

bool print_with_dialog(wxWindow* parent, wxPrintout& printout, bool offer_selection, const char* function,
                       const char* source)
{
    wxPrintData print_data;
    wxPrintDialogData dialog_data(print_data);
    // The toolkit of this system offers no current-page choice: the selection stands for both.
    dialog_data.EnableSelection(offer_selection);
    dialog_data.EnablePageNumbers(false);
    dialog_data.SetAllPages(true);
    wxPrinter printer(&dialog_data);
    if (desktop().print(printer, parent, printout)) return true;
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR)
        wxLogger(wxLOG_Error, source, 0, function, wxLOG_COMPONENT)
            .Log("There was a problem printing. Perhaps your current printer is not set correctly?");
    return false;
}
