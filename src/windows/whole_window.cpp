#include "windows/whole_window.h"

#include "windows/title_width.h"

#include <wx/bookctrl.h>
#include <wx/display.h>
#include <wx/toplevel.h>

#include <wx/utils.h>

// After the toolkit's headers: Xlib's macros (None, Status, Bool) would clash with them.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>

// GTK and GDK 3, which the toolkit is built on and loads; the build has their libraries but not their
// headers, so the functions are declared here as they document them.
extern "C" {
int gtk_widget_get_visible(void* widget);
void* gdk_screen_get_default(void);
void* gdk_atom_intern_static_string(const char* name);
int gdk_x11_screen_supports_net_wm_hint(void* screen, void* property);
unsigned long g_signal_connect_data(void* instance, const char* signal, void (*handler)(), void* data,
                                    void (*destroy_data)(void* data, void* closure), int flags);
void* gtk_widget_get_window(void* widget);
unsigned long gdk_x11_window_get_xid(void* window);
void* g_object_get_data(void* object, const char* key);
void g_object_set_data(void* object, const char* key, void* data);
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

using t_frame = wxTopLevelWindow::DecorSize;

bool has_frame(const t_frame& frame) { return frame.left != 0 || frame.right != 0 || frame.top != 0 || frame.bottom != 0; }

// A window and the frame the window manager last gave it.
struct t_framed {
    wxTopLevelWindow* window;
    t_frame frame;
};

constexpr const char* k_framed_key = "tavlo-framed";

// After the toolkit's own handler of a change of the window's properties, the frame extents among
// them: a frame of nothing, which the manager gives a window it lets go of, is undone.
int keep_frame(void*, void*, void* data)
{
    auto& framed = *static_cast<t_framed*>(data);
    wxTopLevelWindow& window = *framed.window;
    if (has_frame(window.m_decorSize)) {
        framed.frame = window.m_decorSize;
    } else if (has_frame(framed.frame)) {
        window.GTKUpdateDecorSize(framed.frame);
        // The toolkit forgot the inside's size; it is the window's size less the frame again.
        window.GetClientSize(&window.m_clientWidth, &window.m_clientHeight);
    }
    return 0;
}

void forget_framed(void* data, void*) { delete static_cast<t_framed*>(data); }

// Whether the window manager answered every request for a frame's size so far: one that says it
// answers them and does not is not asked again (the GUI's thread only).
bool g_manager_answers = true;

// Whether the window has the property (a round trip to the X server).
bool has_property(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type, &format, &items, &after, &data);
    if (data != nullptr) XFree(data);
    return status == Success && type != None;
}

}  // namespace

void keep_frame_while_hidden(wxTopLevelWindow& window)
{
    void* widget = window.GetHandle();
    if (widget == nullptr || g_object_get_data(widget, k_framed_key) != nullptr) return;
    auto* framed = new t_framed{&window, window.m_decorSize};
    g_object_set_data(widget, k_framed_key, framed);
    g_signal_connect_data(widget, "property-notify-event", reinterpret_cast<void (*)()>(&keep_frame), framed,
                          &forget_framed, 0);
}

void wait_until_withdrawn(wxTopLevelWindow& window)
{
    void* widget = window.GetHandle();
    void* shown = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
    void* screen = gdk_screen_get_default();
    if (!g_manager_answers || window.IsShown() || shown == nullptr || screen == nullptr ||
        gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS")) == 0)
        return;
    // The manager handles the requests of a program in the order they came, and answers this one by
    // setting the frame extents on the window: once they are there, it has handled the hiding too.
    Display* display = wxGetX11Display();
    const Window xid = gdk_x11_window_get_xid(shown);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XDeleteProperty(display, xid, extents);
    XClientMessageEvent request{};
    request.type = ClientMessage;
    request.window = xid;
    request.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
               reinterpret_cast<XEvent*>(&request));
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!has_property(display, xid, extents)) {
        if (std::chrono::steady_clock::now() >= give_up) {
            g_manager_answers = false;
            return;
        }
        wxMilliSleep(1);
    }
}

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
