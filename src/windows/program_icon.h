#pragma once

// The program's icon, which every frame and dialog shows.

class wxIcon;
class wxTopLevelWindow;

// Made by the application's start-up, deleted at its exit. Null before and after.
extern wxIcon* g_app_icon;
// Gives the window that icon; nothing while there is none.
void give_program_icon(wxTopLevelWindow& window);
