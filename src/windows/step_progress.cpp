#include "windows/step_progress.h"

#include "windows/desktop.h"

#include <wx/progdlg.h>

#include <algorithm>

namespace {

constexpr int k_gauge_range = 1000;
constexpr std::chrono::seconds k_box_after{1};
// The box is moved no more often: each move repaints it and lets the toolkit's events run.
constexpr std::chrono::milliseconds k_move_period{100};

}  // namespace

t_step_progress::t_step_progress(wxWindow* parent, const wxString& title, const wxString& message, int phases)
    : parent_(parent), title_(title), message_(message), phases_(std::max(phases, 1)),
      started_(desktop().steady_now())
{
}

t_step_progress::~t_step_progress() = default;

void t_step_progress::next_phase()
{
    phase_ = std::min(phase_ + 1, phases_ - 1);
    advance(0, 1);
}

void t_step_progress::advance(std::uint64_t done, std::uint64_t total)
{
    const auto now = desktop().steady_now();
    if (box_ == nullptr && now - started_ < k_box_after) return;
    if (box_ != nullptr && now - shown_last_ < k_move_period) return;
    shown_last_ = now;
    const double share = total == 0 ? 1.0 : std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
    const int value = static_cast<int>((phase_ + share) * k_gauge_range / phases_);
    if (box_ == nullptr)
        box_ = std::make_unique<wxProgressDialog>(title_, message_, k_gauge_range, parent_, wxPD_APP_MODAL);
    box_->Update(std::min(value, k_gauge_range - 1));
}
