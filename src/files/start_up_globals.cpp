#include "files/start_up_globals.h"

#include "model/file_helpers.h"
#include "project/project.h"

const std::string g_settings_version = "2025.10.22.0";
std::string g_program_version;
std::wstring g_stop_file_path;

void batch_stop_file_callback()
{
    if (g_project != nullptr && !g_stop_file_path.empty() && file_exists(g_stop_file_path)) g_project->stop = true;
}
