#include "windows/program_icon.h"

#include <wx/icon.h>
#include <wx/toplevel.h>

wxIcon* g_app_icon = nullptr;

void give_program_icon(wxTopLevelWindow& window)
{
    if (g_app_icon != nullptr) window.SetIcon(*g_app_icon);
}
