#include "windows/dialogs/export_cuts_options.h"

bool ask_export_cuts_settings(wxWindow*, t_export_cuts_settings&) { return true; }
