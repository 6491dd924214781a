#pragma once

// The program's own pictures, drawn by images/draw_images.py and built into the program.

#include <wx/bitmap.h>
#include <wx/icon.h>

enum class t_toolbar_image { start, settings, project, about, updates, exit };

// The application icon, 32 by 32 (the image "plmo_32.xpm").
wxIcon app_icon_image();
wxBitmap toolbar_image(t_toolbar_image which);  // 32 by 32
// The two pages of the two-panel notebook, 16 by 16, black on transparent.
wxBitmap data_page_image();
wxBitmap results_page_image();

// Registers each of the toolkit's image handlers that is not registered yet.
void register_image_handlers();
