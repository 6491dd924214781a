#pragma once

// The preview of a printout in a frame of its own: two copies of the printout, one shown and one
// printed from the frame's Print button through the desktop's print dialog. The frame floats on its
// parent and lives on by itself until the user closes it; no printer is needed to open it.

#include <wx/print.h>

class wxPreviewFrame;

// A preview whose printing goes through desktop().print.
class t_print_preview : public wxPrintPreview {
public:
    t_print_preview(wxPrintout* shown, wxPrintout* printed, wxPrintDialogData* data);
    bool Print(bool interactive) override;
};

// Where the results commands report a preview that could not be made.
inline constexpr const char* k_results_commands_source = "windows\\main\\main_window_toolbar_results_events";

// The frame over preview: titled "Preview" (the language's text), at (100, 100), 800 by 640,
// named "frame", centred, initialised and shown. A preview that is not usable is deleted and the
// text "Error" logged as an error of function in source; null then.
wxPreviewFrame* show_print_preview(wxPrintPreviewBase* preview, wxWindow* parent, const char* function,
                                   const char* source = k_results_commands_source);

// Makes the preview over the two printouts (it owns them) and shows it as above.
wxPreviewFrame* open_print_preview(wxWindow* parent, wxPrintout* shown, wxPrintout* printed, const char* function,
                                   const char* source = k_results_commands_source);

// The printout through the print dialog: the selection offered when asked (this toolkit has no
// current-page choice), never page ranges, all pages chosen. A printer fault (not a cancel) is logged as an error of
// function in source. True when it was printed.
bool print_with_dialog(wxWindow* parent, wxPrintout& printout, bool offer_selection, const char* function,
                       const char* source);
