#include "windows/main/app.h"

#include "editor/layout_editor_engine.h"
#include "editor/layout_view_state.h"
#include "files/data_paths.h"
#include "model/file_helpers.h"
#include "files/program_settings.h"
#include "files/project_file.h"
#include "files/start_up_globals.h"
#include "files/stock_list_file.h"
#include "project/project.h"
#include "project/project_statistics.h"
#include "project/technical_parameters.h"
#include "texts/languages.h"
#include "texts/maker.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/choose_language_window.h"
#include "windows/images.h"
#include "windows/layout_direction.h"
#include "windows/main/gui_state.h"
#include "windows/main/layout_page.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/whole_window.h"
#include "windows/wx_text.h"

#include <wx/display.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

Tf_main_window* g_main_window = nullptr;

namespace {

// The start-up messages come before any language is loaded: the caption falls back to English.
wxString error_caption() { return txt_error[0] != '\0' ? wxstring_from_utf8(txt_error) : wxString("Error"); }

void show_error(const wxString& message) { desktop().message_box(message, error_caption(), wxOK | wxCENTRE, nullptr); }

// A folder as the settings take it: wide, with its trailing '/'.
std::wstring folder_text(const wxString& folder)
{
    std::wstring text = folder.ToStdWstring();
    if (text.empty() || text.back() != L'/') text += L'/';
    return text;
}

}  // namespace

wxString usable_folder(const wxString& folder)
{
    if (folder.empty()) return {};
    const std::filesystem::path path(folder.utf8_string());
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error) ? folder : wxString();
}

t_Vell_app_WX::t_Vell_app_WX() { g_program_version = k_program_version; }

t_Vell_app_WX::~t_Vell_app_WX()
{
    if (g_layout_editor_engine == layout_editor_.get()) g_layout_editor_engine = nullptr;
}

bool t_Vell_app_WX::OnInit()
{
    std::vector<wxString> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
    return init_with_arguments(arguments);
}

bool t_Vell_app_WX::init_with_arguments(const std::vector<wxString>& arguments)
{
    // Every language keeps the English arrangement of the windows, Arabic included.
    set_default_layout_direction(t_layout_direction::left_to_right);
    g_app_icon = new wxIcon(app_icon_image());
    const t_user_folders folders = desktop().user_folders();
    configuration_folder = usable_folder(folders.configuration);
    documents_folder = usable_folder(folders.documents);
    if (configuration_folder.empty() || documents_folder.empty()) {
        show_error(configuration_folder.empty()
                       ? "Cannot write configuration file. Please contact us by email at: " TAVLO_MAKER_CONTACT_EMAIL
                       : "Documents path does not exist. Please contact us at: " TAVLO_MAKER_CONTACT_EMAIL);
        delete g_app_icon;
        g_app_icon = nullptr;
        return false;
    }
    settings.start_up(folder_text(documents_folder), folder_text(configuration_folder));
    layout_editor_ = std::make_unique<t_layout_editor_engine>();
    g_layout_editor_engine = layout_editor_.get();
    wxString* kept[] = {&argument_1, &argument_2, &argument_3};
    for (std::size_t i = 0; i < 3 && i < arguments.size(); ++i) *kept[i] = arguments[i];
    return true;
}

int t_Vell_app_WX::OnRun()
{
    if (start_gui()) wxApp::OnRun();
    return 0;
}

bool t_Vell_app_WX::start_gui()
{
    fill_language_choice_names();
    if (first_run()) {
        Tf_choose_language_window chooser(nullptr);
        give_program_icon(chooser);
        chooser.CentreOnScreen();
        if (desktop().show_modal(chooser) == k_dialog_ok)
            g_program_settings.set_language(utf8_from_wxstring(chooser.selected_name()).c_str());
        apply_language(g_program_settings.language);
    }
    const bool loaded_results = load_start_data();
    limit_thread_counts(g_project->technical_parameters, desktop().processor_count());
    g_main_window = new Tf_main_window;
    g_main_window->results_side->layout_page->layout_view().results_from_file = loaded_results;
    // Sized to the work area first: where no window manager maximises the frame, the splitters keep
    // the positions they were built with instead of those of the frame's small default size.
    g_main_window->SetSize(wxGetClientDisplayRect());
    // The box of the failures comes once the window manager has the frame where it stays: shown
    // before, while the frame was still being maximised, it was put at the screen's corner.
    if (window_manager_maximises())
        g_main_window->Bind(wxEVT_MAXIMIZE, &t_Vell_app_WX::on_main_window_placed, this);
    else
        g_main_window->Bind(wxEVT_SHOW, &t_Vell_app_WX::on_main_window_placed, this);
    g_main_window->Show();
    g_main_window->Maximize();
    return true;
}

void t_Vell_app_WX::on_main_window_placed(wxEvent& event)
{
    event.Skip();
    if (!settings.start_up_failures.empty()) CallAfter(&t_Vell_app_WX::show_start_up_failures);
}

// The stock list of the data folder, then the project named on the command line, with its results
// as loaded ones; the project's stock replaces the list only when the file holds one, so that
// closing never writes a stock table that was not loaded over it.
bool t_Vell_app_WX::load_start_data()
{
    if (file_exists(g_stock_file_path) && !read_stock_list_file(g_stock_file_path, g_project->stock))
        settings.set_aside(g_stock_file_path);
    if (!argument_1.empty()) {
        std::string message;
        if (load_project_inputs(argument_1.ToStdWstring(), &message)) {
            build_statistics_1d(*g_project);
            build_statistics_2d(*g_project);
            g_project->stop = true;
            g_accept_state = t_accept_state::none;
            return true;
        }
        settings.start_up_failures.push_back(message);
    }
    return false;
}

// One box for every file of the start-up that could not be read, over the main frame.
void t_Vell_app_WX::show_start_up_failures()
{
    std::string message;
    for (const std::string& failure : settings.start_up_failures) message.append(message.empty() ? "" : "\n\n").append(failure);
    settings.start_up_failures.clear();
    if (!message.empty()) show_file_error(message, g_main_window);
}

int t_Vell_app_WX::OnExit()
{
    delete g_app_icon;
    g_app_icon = nullptr;
    std::string message;
    if (!settings.shut_down(message)) show_error(wxstring_from_utf8(message));
    if (layout_editor_) layout_editor_->release();
    if (g_layout_editor_engine == layout_editor_.get()) g_layout_editor_engine = nullptr;
    layout_editor_.reset();
    return 0;
}

int run_application(int argc, char** argv)
{
    wxDisableAsserts();
    wxLog::SetLogLevel(wxLOG_Info);
    return wxEntry(argc, argv);
}
