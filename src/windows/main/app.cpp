#include "windows/main/app.h"

#include <wx/log.h>

wxIcon* g_app_icon = nullptr;
Tf_main_window* g_main_window = nullptr;

t_Vell_app_WX::t_Vell_app_WX() = default;

t_Vell_app_WX::~t_Vell_app_WX() = default;

bool t_Vell_app_WX::OnInit() { return true; }

int t_Vell_app_WX::OnRun()
{
    if (start_gui() && g_main_window != nullptr) wxApp::OnRun();
    return 0;
}

int t_Vell_app_WX::OnExit() { return 0; }

bool t_Vell_app_WX::start_gui() { return true; }

int run_application(int argc, char** argv)
{
    wxDisableAsserts();
    wxLog::SetLogLevel(wxLOG_Info);
    return wxEntry(argc, argv);
}
