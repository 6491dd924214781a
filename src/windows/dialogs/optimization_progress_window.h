#pragma once

// The modal box the program sits in while a run goes on: a message, a gauge that moves while the
// run is alive (it does not measure how far it has come) and a Stop button. The main window's run
// timer sets `tick` while the run's thread is still working; the box's own timer turns each tick
// into one step of the gauge, at most one per 100 ms, 0 to 100 and round again. Stop and the end of
// the run both end the box with k_dialog_cancel; so does a close from a window manager, since the
// box itself has no close box and no system menu. Everything here runs on the GUI thread.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

#include <memory>

class wxButton;
class wxGauge;
class wxStaticText;
class wxTimer;
class wxTimerEvent;

class Tf_optimization_progress_window : public wxDialog {
public:
    explicit Tf_optimization_progress_window(wxWindow* parent);
    ~Tf_optimization_progress_window() override;

    void set_texts();
    // Showing: texts of the language in force, gauge and step at 0, a new timer started.
    void on_show(wxShowEvent& event);
    void on_timer(wxTimerEvent& event);
    void on_stop_clicked(wxCommandEvent& event);
    void on_close(wxCloseEvent& event);

    wxStaticText* message_text = nullptr;
    wxGauge* gauge = nullptr;
    wxButton* stop_button = nullptr;
    // Made anew on every showing, gone once the box is closed.
    std::unique_ptr<wxTimer> timer;
    int step = 0;       // what the gauge shows at the next tick
    bool tick = false;  // the run was still working at the main window's last look
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_optimization_progress_window> g_progress_window;
