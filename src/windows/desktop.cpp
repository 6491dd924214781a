#include "windows/desktop.h"

#include "windows/whole_window.h"

#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <wx/dialog.h>
#include <wx/fontdlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/print.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <thread>

// GTK 3, which the toolkit is built on and loads; the build has its library but not its headers, so
// the function is declared here as GTK documents it.
extern "C" void gtk_window_set_title(void* window, const char* title);

namespace {

t_system_desktop g_system_desktop;
t_desktop* g_desktop = &g_system_desktop;

// While a dialog is shown modally, keeps from it the toolkit's word that it is shown, which GTK sends
// once the X server (under a window manager, the manager) has mapped it: the dialog has heard of its
// showing before it was put on the screen (show_modal), and hearing it again there would fill and
// size it anew under the user's eyes.
class t_shown_once : public wxEvtHandler {
public:
    explicit t_shown_once(wxDialog& dialog) : dialog_(dialog)
    {
        Bind(wxEVT_SHOW, [](wxShowEvent& event) { event.Skip(!event.IsShown()); });
        dialog_.PushEventHandler(this);
    }
    ~t_shown_once() override { dialog_.RemoveEventHandler(this); }
    t_shown_once(const t_shown_once&) = delete;
    t_shown_once& operator=(const t_shown_once&) = delete;

private:
    wxDialog& dialog_;
};

// A text of the language in force, or the English word before any language is loaded (the start-up's
// own boxes come before).
wxString word(const char* text, const char* english) { return wxstring_from_utf8(*text != '\0' ? text : english); }

}  // namespace

t_desktop& desktop() { return *g_desktop; }

void set_desktop(t_desktop* replacement) { g_desktop = replacement ? replacement : &g_system_desktop; }

int show_message(const wxString& message, const wxString& caption, wxWindow* parent)
{
    return desktop().message_box(message, caption, wxOK | wxCENTRE, parent);
}

int show_file_error(const std::string& message, wxWindow* parent)
{
    return show_message(wxstring_from_utf8(message), wxstring_from_utf8(txt_error), parent);
}

wxString cannot_save_text(const std::vector<std::filesystem::path>& files)
{
    wxString list;
    for (const std::filesystem::path& file : files) list += (list.empty() ? "" : "\n") + wxstring_from_utf8(file.string());
    return wxstring_from_utf8(txt_cannot_save_the_file) + ": " + list;
}

int show_cannot_save(const std::vector<std::filesystem::path>& files, wxWindow* parent)
{
    return show_message(cannot_save_text(files), "Message", parent);
}

int show_cannot_save(const std::filesystem::path& file, wxWindow* parent)
{
    return show_cannot_save(std::vector<std::filesystem::path>{file}, parent);
}

void show_popup_menu(wxWindow& window, wxMenu& menu)
{
    const int id = desktop().popup_menu(window, menu);
    if (id == wxID_NONE) return;
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&window);
    if (const wxMenuItem* item = menu.FindItem(id); item != nullptr && item->IsCheckable())
        command.SetInt(item->IsChecked() ? 1 : 0);
    window.GetEventHandler()->ProcessEvent(command);
}

int t_desktop::show_modal(wxDialog& dialog)
{
    // The dialog sets its texts and sizes itself as it hears of its showing: before it is on the
    // screen, so that it opens with them, and whole.
    show_without_deferral(dialog);
    keep_frame_while_hidden(dialog);
    forget_late_showing(dialog);
    wait_until_withdrawn(dialog);
    wxShowEvent showing(dialog.GetId(), true);
    showing.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(showing);
    make_whole(dialog);
    const t_shown_once shown_once(dialog);
    return run_modal(dialog);
}

int t_system_desktop::message_box(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    wxMessageDialog box(parent, message, caption, style);
    // The language's words; GTK's own follow the system's locale. (The text table has no OK.)
    box.SetYesNoCancelLabels(word(txt_yes, "Yes"), word(txt_no, "No"), word(txt_cancel, "Cancel"));
    // GTK's box gets no title when the caption is the toolkit's default one ("Message"): it is
    // given once the box is up.
    box.CallAfter([&box, caption] { gtk_window_set_title(box.GetHandle(), caption.utf8_str()); });
    switch (box.ShowModal()) {
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    case wxID_CANCEL: return wxCANCEL;
    default: return wxOK;
    }
}

int t_system_desktop::run_modal(wxDialog& dialog) { return dialog.ShowModal(); }

t_file_choice t_system_desktop::choose_file(wxFileDialog& dialog, const wxString& folder)
{
    // Told once, as it is shown (see windows/lazy_file_dialog.h).
    dialog.SetDirectory(folder);
    t_file_choice choice;
    if (dialog.ShowModal() != wxID_OK) return choice;
    choice.chosen = true;
    choice.path = dialog.GetPath();
    choice.filter_index = dialog.GetFilterIndex();
    return choice;
}

bool t_system_desktop::choose_font(wxWindow* parent, wxFontData& data)
{
    wxFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK) return false;
    data = dialog.GetFontData();
    return true;
}

bool t_system_desktop::choose_color(wxWindow* parent, wxColourData& data)
{
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK) return false;
    data = dialog.GetColourData();
    return true;
}

long t_system_desktop::number_entry(const wxString& message, const wxString& prompt, const wxString& caption,
                                    long value, long min, long max, wxWindow* parent)
{
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, parent);
}

int t_system_desktop::popup_menu(wxWindow& window, wxMenu& menu)
{
    return window.GetPopupMenuSelectionFromUser(menu);
}

bool t_system_desktop::open_browser(const wxString& url) { return wxLaunchDefaultBrowser(url); }

bool t_system_desktop::print(wxPrinter& printer, wxWindow* parent, wxPrintout& printout)
{
    return printer.Print(parent, &printout, true);
}

bool t_system_desktop::is_maximized(const wxTopLevelWindow& window) { return window.IsMaximized(); }

unsigned t_system_desktop::processor_count() { return std::thread::hardware_concurrency(); }

std::time_t t_system_desktop::current_time() { return std::time(nullptr); }

t_user_folders t_system_desktop::user_folders()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    // The XDG rules ignore a relative XDG_CONFIG_HOME: each working folder would have settings of its own.
    wxString configuration = paths.GetUserConfigDir();
    if (!configuration.StartsWith("/")) configuration = wxGetHomeDir() + "/.config";
    t_user_folders folders;
    folders.configuration = configuration + "/tavlo";
    folders.documents = paths.GetDocumentsDir();
    return folders;
}
