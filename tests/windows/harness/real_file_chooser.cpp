#include "windows/harness/real_file_chooser.h"

#include "windows/harness/glib_log.h"
#include "windows/harness/gtk_calls.h"

#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/timer.h>

#include <chrono>

namespace {

constexpr int k_gtk_response_cancel = -6;
constexpr int k_gtk_response_accept = -3;
constexpr auto k_deadline = std::chrono::seconds(30);
// GTK takes the folder it is told a moment after it comes up, longer on a busy machine; one it shows
// by itself (its working directory) is never the one told, and is taken once this has passed.
constexpr auto k_folder_settles = std::chrono::seconds(20);
// A chooser still busy with its folder lets a press of its button pass; the press is repeated.
constexpr auto k_press_again = std::chrono::seconds(1);

wxString without_trailing_separator(wxString folder)
{
    while (folder.length() > 1 && folder.EndsWith("/")) folder.RemoveLast();
    return folder;
}

// A text GTK hands over, freed after copying.
wxString taken(char* text)
{
    if (text == nullptr) return {};
    const wxString copy = wxString::FromUTF8(text);
    g_free(text);
    return copy;
}

}  // namespace

t_file_choice run_real_file_chooser(wxFileDialog& dialog, const wxString& folder, const t_chooser_action& action,
                                    t_chooser_view& view)
{
    const bool saving = dialog.HasFlag(wxFD_SAVE);
    if (action.accept && !saving) ADD_FAILURE() << "the real chooser is accepted only when it saves";
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point mapped;
    std::chrono::steady_clock::time_point pressed;
    bool answered = false;
    const int response = action.accept && saving ? k_gtk_response_accept : k_gtk_response_cancel;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        void* chooser = dialog.GetHandle();
        const auto now = std::chrono::steady_clock::now();
        if (now - start > k_deadline) {
            ADD_FAILURE() << "the file chooser " << (answered ? "did not close" : "did not come up") << " in time";
            timer.Stop();
            gtk_dialog_response(chooser, k_gtk_response_cancel);
            return;
        }
        if (answered) {
            if (now - pressed > k_press_again) pressed = now, gtk_dialog_response(chooser, response);
            return;
        }
        if (!gtk_widget_get_mapped(chooser)) return;
        if (mapped == std::chrono::steady_clock::time_point{}) mapped = now;
        view.folder = taken(gtk_file_chooser_get_current_folder(chooser));
        const bool told = view.folder == without_trailing_separator(folder);
        if (!told && now - mapped < k_folder_settles) return;
        if (saving) view.name = taken(gtk_file_chooser_get_current_name(chooser));
        if (action.filter_index >= 0) dialog.SetFilterIndex(action.filter_index);
        if (!action.typed_name.empty()) dialog.SetFilename(action.typed_name);
        answered = true;
        pressed = now;
        gtk_dialog_response(chooser, response);
    });
    timer.Start(20);
    expect_file_chooser_own_messages();
    // Shown and read as the program's desktop does.
    return t_system_desktop().choose_file(dialog, folder);
}
