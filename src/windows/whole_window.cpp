#include "windows/whole_window.h"

#include "windows/title_width.h"

#include <wx/bookctrl.h>
#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

// GTK and GDK 3, which the toolkit is built on and loads; the build has their libraries but not their
// headers, so the functions are declared here as they document them.
extern "C" {
int gtk_widget_get_visible(void* widget);
void* gdk_screen_get_default(void);
void* gdk_atom_intern_static_string(const char* name);
int gdk_x11_screen_supports_net_wm_hint(void* screen, void* property);
}

namespace {

// The toolkit's flag that holds a window's first showing back until the window manager has told the
// size of its frame: protected, so reached through a class of our own.
struct t_show_deferral : wxTopLevelWindow {
    static constexpr auto flag = &t_show_deferral::m_deferShow;
};

// The work area of the screen the window's parent is on, or the window itself.
wxRect work_area(const wxTopLevelWindow& window)
{
    const wxWindow* parent = window.GetParent();
    const int index = wxDisplay::GetFromWindow(parent != nullptr ? parent : &window);
    return wxDisplay(index != wxNOT_FOUND ? static_cast<unsigned>(index) : 0u).GetClientArea();
}

// The window moved, as little as it takes, so that it lies within the area.
void move_into(wxTopLevelWindow& window, const wxRect& area)
{
    const wxRect shown = window.GetRect();
    const int x = std::max(area.x, std::min(shown.x, area.GetRight() + 1 - shown.width));
    const int y = std::max(area.y, std::min(shown.y, area.GetBottom() + 1 - shown.height));
    if (x != shown.x || y != shown.y) window.Move(x, y);
}

// Every page of every notebook in window laid out at no less than its best size. The page shown
// takes the notebook's room once GTK places it; the others keep the layout of whatever size they
// last had, after their construction a few pixels, which squeezed their fields to 10 by 1 pixels
// (GTK warned of them as they were placed).
void lay_out_notebook_pages(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
            for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
                wxWindow& page = *book->GetPage(i);
                wxSize size = page.GetSize();
                size.IncTo(page.GetBestSize());
                if (size != page.GetSize()) page.SetSize(size);
                page.Layout();
            }
        }
        if (!child->IsTopLevel()) lay_out_notebook_pages(*child);
    }
}

// The toolkit's word that the window is shown, which GTK does not back: the toolkit's flag is put
// back and no handler hears of it. (The pre-showing show_modal sends comes while the toolkit too
// has the window hidden.)
void drop_late_showing(wxShowEvent& event)
{
    event.Skip();
    auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
    if (window == nullptr || !event.IsShown() || !forget_late_showing(*window)) return;
    event.Skip(false);
}

}  // namespace

void make_whole(wxTopLevelWindow& window)
{
    const wxRect area = work_area(window);
    const wxSize shown = window.GetSize();
    wxSize wanted = shown;
    wanted.IncTo(window.GetBestSize());
    const int title = title_bar_width(window);
    if (wanted.x < title) {
        wanted.x = title;
        // As the least width too: a title longer than the contents is not cut when the user resizes.
        window.SetMinSize(wxSize(std::min(title, area.width), window.GetMinSize().GetHeight()));
    }
    wanted.DecTo(area.GetSize());
    if (wanted != shown) {
        window.SetSize(wanted);
        window.CentreOnParent();
    }
    move_into(window, area);
    lay_out_notebook_pages(window);
}

void show_without_deferral(wxTopLevelWindow& window) { window.*t_show_deferral::flag = false; }

bool forget_late_showing(wxTopLevelWindow& window)
{
    void* widget = window.GetHandle();
    if (!window.IsShown() || widget == nullptr || gtk_widget_get_visible(widget) != 0) return false;
    window.wxWindowBase::Show(false);
    return true;
}

void drop_late_showings(wxTopLevelWindow& window) { window.Bind(wxEVT_SHOW, &drop_late_showing); }

bool window_manager_maximises()
{
    void* screen = gdk_screen_get_default();
    return screen != nullptr &&
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_STATE_MAXIMIZED_HORZ")) != 0;
}
