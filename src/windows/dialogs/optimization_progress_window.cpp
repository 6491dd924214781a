#include "windows/dialogs/optimization_progress_window.h"

#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>

t_kept_dialog<Tf_optimization_progress_window> g_progress_window;

namespace {

constexpr int k_gauge_range = 100;
constexpr int k_timer_period_ms = 100;

}  // namespace

Tf_optimization_progress_window::Tf_optimization_progress_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_optimization), wxDefaultPosition, wxDefaultSize, wxCAPTION)
{
    message_text = new wxStaticText(this, wxID_ANY, wxstring_from_utf8(txt_optimizing_please_wait));
    gauge = new wxGauge(this, wxID_ANY, k_gauge_range, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL);
    stop_button = new wxButton(this, wxID_ANY, wxstring_from_utf8(txt_stop), wxDefaultPosition, wxDefaultSize,
                               wxBORDER_NONE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(message_text, 0, wxEXPAND, 0);
    sizer->Add(gauge, 1, wxEXPAND, 0);
    sizer->Add(stop_button, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    stop_button->Bind(wxEVT_BUTTON, &Tf_optimization_progress_window::on_stop_clicked, this);
    Bind(wxEVT_SHOW, &Tf_optimization_progress_window::on_show, this);
    Bind(wxEVT_CLOSE_WINDOW, &Tf_optimization_progress_window::on_close, this);
    // Every showing's timer has this id and this box as its owner.
    Bind(wxEVT_TIMER, &Tf_optimization_progress_window::on_timer, this, k_run_timer_id);
}

Tf_optimization_progress_window::~Tf_optimization_progress_window() = default;

void Tf_optimization_progress_window::set_texts()
{
    SetTitle(wxstring_from_utf8(txt_optimization));
    message_text->SetLabel(wxstring_from_utf8(txt_optimizing_please_wait));
    stop_button->SetLabel(wxstring_from_utf8(txt_stop));
}

void Tf_optimization_progress_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    GetSizer()->SetSizeHints(this);
    step = 0;
    timer = std::make_unique<wxTimer>(this, k_run_timer_id);
    tick = false;
    gauge->SetValue(0);
    CentreOnParent();
    timer->Start(k_timer_period_ms);
}

void Tf_optimization_progress_window::on_timer(wxTimerEvent&)
{
    if (!tick) return;
    gauge->SetValue(step);
    tick = false;
    step = (step + 1) % (k_gauge_range + 1);
}

void Tf_optimization_progress_window::on_stop_clicked(wxCommandEvent&)
{
    if (timer) timer->Stop();
    if (IsModal()) EndModal(k_dialog_cancel);
}

// The toolkit's own handling then ends the modal box with k_dialog_cancel.
void Tf_optimization_progress_window::on_close(wxCloseEvent& event)
{
    timer.reset();
    event.Skip();
}
