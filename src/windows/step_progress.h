#pragma once

// What a long step of the windows shows while it works: the busy cursor from its start and, once
// it has taken a second, a box with a gauge of how far it has come, which goes when the step
// ends. A step of several phases (fill the table, then the grid) moves one gauge across them all,
// each phase an equal share. The time comes from desktop().steady_now().

#include "model/progress.h"

#include <wx/string.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdint>
#include <memory>

class wxProgressDialog;
class wxWindow;

class t_step_progress : public t_progress {
public:
    t_step_progress(wxWindow* parent, const wxString& title, const wxString& message, int phases = 1);
    ~t_step_progress() override;

    // The next phase begins: the gauge stands at its start.
    void next_phase();
    void advance(std::uint64_t done, std::uint64_t total) override;

private:
    wxBusyCursor busy_;
    wxWindow* parent_;
    wxString title_;
    wxString message_;
    int phases_;
    int phase_ = 0;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point shown_last_;
    std::unique_ptr<wxProgressDialog> box_;
};
