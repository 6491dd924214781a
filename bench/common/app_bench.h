#pragma once

// The windowed application for the benchmark drivers that time what a user waits for in the main
// window: started as a user starts it, in a fresh home under the display in force, with a person
// at the screen who answers at once. Header only, as only the drivers that link the windowed
// application include it.
//
// The person answers OK to every report and No to every question (printing each box, so that a
// step refused by its checks shows), Cancel to the first run's language chooser, and the file
// chooser with the path given last. A dialog shown modally runs its own modal loop; once that is
// up, the hook for its kind acts on it (press a button, end it), else it is cancelled.

#include "windows/desktop.h"
#include "windows/main/app.h"
#include "windows/main/main_window.h"

#include <wx/dialog.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

class t_bench_desktop : public t_system_desktop {
public:
    // What the modal loop of a dialog does once it runs; false leaves the dialog to the next hook
    // (and in the end to Cancel).
    using t_hook = std::function<bool(wxDialog&)>;

    t_hook on_modal;
    wxString chosen_file;

    int message_box(const wxString& text, const wxString&, long style, wxWindow*) override
    {
        std::fprintf(stderr, "box: %s\n", text.utf8_string().c_str());
        return (style & wxYES_NO) != 0 ? wxNO : wxOK;
    }

    t_file_choice choose_file(wxFileDialog&, const wxString&) override
    {
        t_file_choice choice;
        choice.chosen = !chosen_file.empty();
        choice.path = chosen_file;
        return choice;
    }

protected:
    int run_modal(wxDialog& dialog) override
    {
        dialog.CallAfter([this, &dialog] {
            if (!on_modal || !on_modal(dialog)) dialog.EndModal(wxID_CANCEL);
        });
        return dialog.ShowModal();
    }
};

inline t_bench_desktop& bench_desktop()
{
    static t_bench_desktop desktop;
    return desktop;
}

// A new temporary folder made HOME, with the XDG folders in it; "" when it cannot be made.
inline std::string make_bench_home()
{
    char folder[] = "/tmp/tavlo-bench-home-XXXXXX";
    if (mkdtemp(folder) == nullptr) return {};
    const std::string home = folder;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    return home;
}

// Runs work once the main window is up and its events flow, then closes the window unless work
// did; returns the program's exit code (2 without a display) once the program has ended. The home
// and its folders are removed at the end.
inline int run_in_main_window(const char* driver, std::function<void()> work)
{
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "%s: no display; run it under xvfb-run\n", driver);
        return 2;
    }
    const std::string home = make_bench_home();
    if (home.empty()) return 1;
    set_desktop(&bench_desktop());

    class t_bench_app : public t_Vell_app_WX {
    public:
        explicit t_bench_app(std::function<void()> work) : work_(std::move(work)) {}
        int OnRun() override
        {
            wxLog::SetLogLevel(wxLOG_Warning);
            start_gui();
            g_main_window->CallAfter([this] {
                work_();
                if (g_main_window != nullptr && !wxTheApp->IsScheduledForDestruction(g_main_window))
                    g_main_window->Close(true);
            });
            return wxApp::OnRun();
        }

    private:
        std::function<void()> work_;
    };
    wxApp::SetInstance(new t_bench_app(std::move(work)));
    char name[] = "tavlo_bench";
    char* arguments[] = {name, nullptr};
    int count = 1;
    const int code = wxEntry(count, arguments);
    std::filesystem::remove_all(home);
    return code;
}
