#include "windows/images.h"

#include <wx/image.h>

#include "windows/images/about_32.xpm"
#include "windows/images/data_page_16.xpm"
#include "windows/images/exit_32.xpm"
#include "windows/images/plmo_32.xpm"
#include "windows/images/project_32.xpm"
#include "windows/images/results_page_16.xpm"
#include "windows/images/settings_32.xpm"
#include "windows/images/start_32.xpm"
#include "windows/images/updates_32.xpm"

wxIcon app_icon_image() { return wxIcon(plmo_32_xpm); }

wxBitmap toolbar_image(t_toolbar_image which)
{
    switch (which) {
    case t_toolbar_image::start: return wxBitmap(start_32_xpm);
    case t_toolbar_image::settings: return wxBitmap(settings_32_xpm);
    case t_toolbar_image::project: return wxBitmap(project_32_xpm);
    case t_toolbar_image::about: return wxBitmap(about_32_xpm);
    case t_toolbar_image::updates: return wxBitmap(updates_32_xpm);
    case t_toolbar_image::exit: return wxBitmap(exit_32_xpm);
    }
    return {};
}

wxBitmap data_page_image() { return wxBitmap(data_page_16_xpm); }

wxBitmap results_page_image() { return wxBitmap(results_page_16_xpm); }

void register_image_handlers()
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxInitAllImageHandlers();
}
