#pragma once

// A run from the main frame: Start checks and reads the input, runs the project on a thread of its
// own while the progress box is shown, and reports the outcome; Accept applies the solution to the
// stock and Undo Accept takes the last application back. The frame binds its Start button here; the
// Accept button is the run's own, placed first in the results toolbar.
//
// While the run's thread works the GUI thread only sits in the modal progress box, ticks its gauge
// and handles Stop; it touches the project again once it has joined the thread.

#include <memory>

class Tf_main_window;
class wxButton;
class wxCommandEvent;
class wxTimer;
class wxTimerEvent;
class wxWindow;

class t_run {
public:
    explicit t_run(Tf_main_window& frame);
    ~t_run();
    t_run(const t_run&) = delete;
    t_run& operator=(const t_run&) = delete;

    // The Accept button in parent, for the results toolbar to place.
    wxButton* build_accept_button(wxWindow* parent);
    // Accept's caption again from the text table.
    void refresh_texts();
    // The timer goes (the frame closing).
    void release();

    void on_start_clicked(wxCommandEvent& event);
    // Every 50 ms of a run: closes the progress box once the run has returned, else ticks its gauge.
    void on_timer(wxTimerEvent& event);
    // Accept applies the solution to the stock, Undo Accept takes the last application back; both
    // tables are filled again.
    void on_accept_clicked(wxCommandEvent& event);
    // The Accept button's caption, image and state from g_accept_state.
    void update_accept_button();

    std::unique_ptr<wxTimer> timer;  // id 1300, owned by the frame's events, started by Start
    wxButton* accept_button = nullptr;

private:
    // The steps of Start; each false ends Start after telling why.
    bool check_grids_before_run();
    bool read_input_for_run();
    bool run_with_progress_window();
    void finish_run();
    void report_run_outcome();

    Tf_main_window& frame_;
};
