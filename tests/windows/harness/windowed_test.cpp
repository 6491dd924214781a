#include "windows/harness/windowed_test.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#ifndef TAVLO_SCREENSHOT_DIR
#define TAVLO_SCREENSHOT_DIR "screenshots"
#endif

namespace fs = std::filesystem;

void click(wxWindow& control)
{
    wxCommandEvent event(wxEVT_BUTTON, control.GetId());
    event.SetEventObject(&control);
    control.GetEventHandler()->ProcessEvent(event);
}

void click_check_box(wxCheckBox& box, bool checked)
{
    box.SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box.GetId());
    event.SetEventObject(&box);
    event.SetInt(checked ? 1 : 0);
    box.GetEventHandler()->ProcessEvent(event);
}

fs::path save_window_screenshot(wxWindow& window, const std::string& name)
{
    window.Update();
    // Xvfb draws asynchronously: give the server a moment between rounds of events.
    for (int i = 0; i < 5; ++i) {
        pump_events();
        wxMilliSleep(20);
    }
    const wxRect area = window.GetScreenRect();
    wxBitmap picture(area.GetSize());
    {
        wxScreenDC screen;
        wxMemoryDC memory(picture);
        if (!memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y)) {
            ADD_FAILURE() << "cannot read the screen for " << name;
            return {};
        }
    }
    const fs::path folder = TAVLO_SCREENSHOT_DIR;
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path file = folder / (name + ".png");
    if (!picture.SaveFile(file.string(), wxBITMAP_TYPE_PNG)) {
        ADD_FAILURE() << "cannot write " << file;
        return {};
    }
    return file;
}

fs::path save_screenshot(wxTopLevelWindow& frame, const std::string& name)
{
    frame.SetSize(0, 0, 1400, 900);
    frame.Show();
    frame.Raise();
    frame.Layout();
    return save_window_screenshot(frame, name);
}
