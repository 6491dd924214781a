// The About box and the update check of the top toolbar.

#include "windows/main/about_and_updates.h"

#include "files/start_up_globals.h"
#include "files/version_file.h"
#include "texts/maker.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/dialogs/about_window.h"
#include "windows/dialogs/updates_window.h"
#include "windows/main/main_window.h"
#include "windows/version_download.h"
#include "windows/wx_text.h"

#include <wx/utils.h>

t_about_and_updates::t_about_and_updates(Tf_main_window& frame) : frame_(frame) {}

void t_about_and_updates::on_about_clicked(wxCommandEvent&)
{
    Tf_about_window& about = g_about_window.get(&frame_);
    t_canvas_events_paused paused(frame_);
    desktop().show_modal(about);
}

void t_about_and_updates::on_updates_clicked(wxCommandEvent&) { check_for_updates(); }

// Asks the maker's server for the published version and says whether it is newer. Nothing in the
// answer is opened or run: the dialog shows its first line, and Download opens the built-in page.
void t_about_and_updates::check_for_updates()
{
    std::string reply;
    t_version_download download;
    {
        wxBusyCursor busy;
        download = download_version_file(update_server(), reply);
    }
    const wxString caption = wxstring_from_utf8(txt_info);
    if (download == t_version_download::bad_address) {
        show_message(wxstring_from_utf8(txt_cannot_connect_to_the_internet_please_visit), caption, &frame_);
        return;
    }
    // These two stay English.
    if (download == t_version_download::unreadable) {
        show_message("Cannot read version file!", caption, &frame_);
        return;
    }
    switch (judge_version_reply(reply, g_program_version)) {
    case t_version_verdict::incomplete:
        show_message("Incomplete version number! Please contact us at " TAVLO_MAKER_CONTACT_EMAIL, caption, &frame_);
        return;
    case t_version_verdict::latest:
        show_message(wxstring_from_utf8(txt_you_already_have_the_latest_version), caption, &frame_);
        return;
    case t_version_verdict::newer:
        break;
    }
    Tf_updates_window& updates = g_updates_window.get(&frame_);
    updates.set_versions(wxstring_from_utf8(txt_current_version) + ": " + wxstring_from_utf8(g_program_version),
                         wxstring_from_utf8(txt_new_version) + ": " + wxstring_from_utf8(version_display_text(reply)));
    t_canvas_events_paused paused(frame_);
    desktop().show_modal(updates);
}
