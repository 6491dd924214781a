#pragma once

// The question before cut coordinates are shown or saved: the cut export options dialog over the
// program's cut-export settings.

#include "files/export_cuts_settings.h"

class wxWindow;

// The dialog, made on first use with parent, filled from settings and shown modally; true when the
// user accepted, with the choice in settings. Until the dialog is built this accepts the settings
// unchanged.
bool ask_export_cuts_settings(wxWindow* parent, t_export_cuts_settings& settings);
