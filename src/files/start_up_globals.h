#pragma once

// The process-wide texts that belong to no record: the versions the about box shows and the
// project metadata carries, and the stop file of an optimization run without a main window. Each
// is initialised from a constant; no initialiser reads another global.

#include <string>

// The program version; the application's constructor copies it into g_program_version.
inline constexpr const char* k_program_version = "2025.11.2.0";

// The version of the settings; nothing changes it.
extern const std::string g_settings_version;
// Empty until the application is constructed.
extern std::string g_program_version;
// A run without a main window stops once a file exists here; empty names no file.
extern std::wstring g_stop_file_path;

// The progress function of such a run: raises the project's stop flag once the stop file exists.
void batch_stop_file_callback();
