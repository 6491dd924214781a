#include "windows/harness/windowed_test.h"

#include "windows/harness/gtk_calls.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"
#include "windows/main/main_window.h"
#include "windows/whole_window.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/textentry.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cstring>
#include <memory>
#include <sstream>

#ifndef TAVLO_SCREENSHOT_DIR
#define TAVLO_SCREENSHOT_DIR "screenshots"
#endif

namespace fs = std::filesystem;

fs::path screenshot_folder()
{
    const fs::path folder = TAVLO_SCREENSHOT_DIR;
    std::error_code error;
    fs::create_directories(folder, error);
    return folder;
}

namespace {

// The X window of a shown top-level window, or 0.
Window x_window_of(const wxTopLevelWindow& window)
{
    void* handle = window.GetHandle();
    void* shown = handle != nullptr ? gtk_widget_get_window(handle) : nullptr;
    return shown != nullptr ? gdk_x11_window_get_xid(shown) : 0;
}

// The place of the window on the X server with the frame a window manager put around it: that of
// its ancestor that is a child of the root window; nothing for a window gone meanwhile.
wxRect framed_rect_untrapped(Window window)
{
    Display* display = wxGetX11Display();
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return {};
        if (children != nullptr) XFree(children);
        if (parent == root || parent == 0) break;
        window = parent;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) return {};
    return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
            attributes.height + 2 * attributes.border_width};
}

// The same with X errors caught: the manager destroys a frame when it lets its window go, and GDK
// ends the process for an X error it was not told to expect.
wxRect framed_rect(Window window)
{
    void* display = gdk_display_get_default();
    gdk_x11_display_error_trap_push(display);
    const wxRect rect = framed_rect_untrapped(window);
    gdk_x11_display_error_trap_pop_ignored(display);
    return rect;
}

}  // namespace

std::string language_test_name(int language)
{
    init_language_names();
    std::string name;
    for (char c : std::string(g_english_language_names[language]))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

bool is_on_screen(const wxTopLevelWindow& window)
{
    constexpr int k_gdk_window_state_withdrawn = 1 << 0;
    const Window shown = x_window_of(window);
    if (shown == 0 || (gdk_window_get_state(gtk_widget_get_window(window.GetHandle())) & k_gdk_window_state_withdrawn))
        return false;
    // GTK takes a window for mapped as it asks for it; under a manager the X server maps it only once
    // the manager has framed it, and until then the toolkit's size of it lacks the frame too.
    void* display = gdk_display_get_default();
    gdk_x11_display_error_trap_push(display);
    XWindowAttributes attributes;
    const bool viewable =
        XGetWindowAttributes(wxGetX11Display(), shown, &attributes) != 0 && attributes.map_state == IsViewable;
    gdk_x11_display_error_trap_pop_ignored(display);
    return viewable && window.GetSize() == framed_rect(shown).GetSize();
}

wxRect framed_rect(const wxTopLevelWindow& window) { return framed_rect_of(window.GetHandle()); }

wxRect framed_rect_of(void* gtk_window)
{
    void* shown = gtk_window != nullptr ? gtk_widget_get_window(gtk_window) : nullptr;
    return shown != nullptr ? framed_rect(gdk_x11_window_get_xid(shown)) : wxRect();
}

std::string describe_on_screen(const wxTopLevelWindow& window)
{
    const Window shown = x_window_of(window);
    const wxSize size = window.GetSize();
    const wxSize framed = shown != 0 ? framed_rect(shown).GetSize() : wxSize();
    int map_state = -1;
    if (shown != 0) {
        void* display = gdk_display_get_default();
        gdk_x11_display_error_trap_push(display);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(wxGetX11Display(), shown, &attributes) != 0) map_state = attributes.map_state;
        gdk_x11_display_error_trap_pop_ignored(display);
    }
    std::ostringstream text;
    text << '"' << window.GetTitle().utf8_string() << "\" is " << size.x << " by " << size.y << " to the toolkit, "
         << framed.x << " by " << framed.y << " on the X server, map state " << map_state << ", GDK state "
         << (shown != 0 ? gdk_window_get_state(gtk_widget_get_window(window.GetHandle())) : -1);
    return text.str();
}

void expect_check_boxes_fit(const wxWindow& window)
{
    for (const wxWindow* child : window.GetChildren()) {
        const auto* box = dynamic_cast<const wxCheckBox*>(child);
        if (box != nullptr && box->IsShownOnScreen()) {
            EXPECT_GE(box->GetSize().x, box->GetBestSize().x) << box->GetLabel();
        }
        expect_check_boxes_fit(*child);
    }
}

void drag_column_border(wxGrid& grid, int column, int width)
{
    grid.SetColSize(column, width);
    wxGridSizeEvent event(grid.GetId(), wxEVT_GRID_COL_SIZE, &grid, column);
    grid.GetEventHandler()->ProcessEvent(event);
}

void expect_column_fits_its_texts(wxGrid& grid, int column, const std::string& name)
{
    // Room the toolkit keeps around a text: a pixel on either side of a cell and its grid line, the
    // header button's padding.
    constexpr int k_cell_room = 4;
    constexpr int k_caption_room = 8;
    const int width = grid.GetColSize(column);
    if (width <= 0) return;
    wxClientDC dc(&grid);
    dc.SetFont(grid.GetLabelFont());
    const wxString caption = grid.GetColLabelValue(column);
    const int caption_needs = dc.GetMultiLineTextExtent(caption).x + k_caption_room;
    EXPECT_GE(width, caption_needs) << name << ": column " << column << " cuts its caption \"" << caption << "\"";
    int needed = 0;
    wxString widest;
    dc.SetFont(grid.GetDefaultCellFont());
    for (int row = 0; row < grid.GetNumberRows(); ++row) {
        const wxString text = grid.GetCellValue(row, column);
        const int text_needs = dc.GetMultiLineTextExtent(text).x + k_cell_room;
        if (text_needs > needed) {
            needed = text_needs;
            widest = text;
        }
    }
    if (width >= needed) return;
    EXPECT_GE(width, grid.GetClientSize().x * 2 / 5) << name << ": column " << column << " (" << caption << ") is "
                                                     << width << " wide, \"" << widest << "\" needs " << needed;
}

void expect_columns_fit_their_texts(wxGrid& grid, const std::string& name)
{
    for (int column = 0; column < grid.GetNumberCols(); ++column) expect_column_fits_its_texts(grid, column, name);
}

void use_default_program_settings()
{
    apply_language("English");
    g_program_settings.set_defaults();
    g_interface_layout.reset_defaults();
}

void show_on_screen(wxTopLevelWindow& window)
{
    // A test's own frame shows at once, as the program's windows do (whole_window.h); the main
    // frame sees to that itself.
    if (dynamic_cast<Tf_main_window*>(&window) == nullptr) show_without_deferral(window);
    window.Show();
    wait_until_on_screen(window);
}

void wait_until_on_screen(wxTopLevelWindow& window)
{
    EXPECT_TRUE(pump_events_until([&window] { return is_on_screen(window); }))
        << "never came on the screen: " << describe_on_screen(window);
    pump_events();
}

Tf_main_window* show_main_window(int width, int height)
{
    Tf_main_window* frame = new Tf_main_window;
    frame->SetSize(0, 0, width, height);
    show_on_screen(*frame);
    return frame;
}

void click(wxWindow& control)
{
    wxCommandEvent event(wxEVT_BUTTON, control.GetId());
    event.SetEventObject(&control);
    control.GetEventHandler()->ProcessEvent(event);
}

void click_check_box(wxCheckBox& box, bool checked)
{
    box.SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box.GetId());
    event.SetEventObject(&box);
    event.SetInt(checked ? 1 : 0);
    box.GetEventHandler()->ProcessEvent(event);
}

void type_cell(wxGrid& grid, int row, int column, const wxString& text)
{
    grid.SetGridCursor(row, column);
    grid.EnableCellEditControl();
    ASSERT_TRUE(grid.IsCellEditControlShown()) << row << "," << column;
    wxGridCellEditor* editor = grid.GetCellEditor(row, column);
    auto* entry = dynamic_cast<wxTextEntry*>(editor->GetWindow());
    editor->DecRef();
    ASSERT_NE(entry, nullptr) << "the editor of " << row << "," << column << " takes no text";
    entry->SetValue(text);
    grid.SaveEditControlValue();
    grid.DisableCellEditControl();
}

namespace {

// One color channel of an X pixel, scaled to 8 bits.
unsigned char channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0) return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long top = mask >> std::countr_zero(mask);
    return static_cast<unsigned char>(value * 255 / top);
}

// What the X server shows in area, read on a connection of our own. The toolkit's screen context
// is not used: it reads the root window through a surface that keeps the first picture taken of
// it, so every later screenshot in a process showed the first one's pixels.
wxImage read_screen(wxRect area, const std::string& name)
{
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (display == nullptr) {
        ADD_FAILURE() << "cannot open the X display for " << name;
        return {};
    }
    const Window root = DefaultRootWindow(display.get());
    const int screen = DefaultScreen(display.get());
    area.Intersect(wxRect(0, 0, DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen)));
    if (area.IsEmpty()) {
        ADD_FAILURE() << name << " is not on the screen";
        return {};
    }
    const auto destroy = [](XImage* pixels) { XDestroyImage(pixels); };  // a macro in Xutil.h
    std::unique_ptr<XImage, decltype(destroy)> pixels(
        XGetImage(display.get(), root, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap), destroy);
    if (pixels == nullptr) {
        ADD_FAILURE() << "cannot read the screen for " << name;
        return {};
    }
    wxImage image(area.width, area.height);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x, rgb += 3) {
            const unsigned long pixel = XGetPixel(pixels.get(), x, y);
            rgb[0] = channel(pixel, pixels->red_mask);
            rgb[1] = channel(pixel, pixels->green_mask);
            rgb[2] = channel(pixel, pixels->blue_mask);
        }
    return image;
}

bool same_pixels(const wxImage& one, const wxImage& other)
{
    if (one.GetSize() != other.GetSize()) return false;
    const std::size_t bytes = static_cast<std::size_t>(one.GetWidth()) * one.GetHeight() * 3;
    return std::memcmp(one.GetData(), other.GetData(), bytes) == 0;
}

// Every pixel black: the window's place on the screen before GTK has drawn into it (a window shown
// or resized is drawn at the toolkit's next frame); none of our windows is black all over.
bool all_black(const wxImage& picture)
{
    const unsigned char* pixels = picture.GetData();
    const std::size_t bytes = static_cast<std::size_t>(picture.GetWidth()) * picture.GetHeight() * 3;
    return std::all_of(pixels, pixels + bytes, [](unsigned char value) { return value == 0; });
}

// What the screen shows of the window once the toolkit's drawing has reached it: the queued events
// delivered, the window painted and the toolkit's X requests done, and two reads in a row alike and
// not all black. The X server draws what a connection asks in its own time, so the screen may
// still change between rounds. After half a minute the last read is taken as it is.
wxImage settled_screen(wxWindow& window, const std::string& name)
{
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    wxImage last;
    for (;;) {
        // Sizes given first: drawn before GTK has placed what a resize or a new page changed, its
        // widgets would be drawn at sizes they do not have (GTK warns of negative dimensions).
        pump_events();
        window.Update();
        pump_events();
        XSync(wxGetX11Display(), False);
        wxImage picture = read_screen(window.GetScreenRect(), name);
        if (!picture.IsOk()) return picture;
        if (std::chrono::steady_clock::now() >= give_up) return picture;
        if (!all_black(picture) && last.IsOk() && same_pixels(last, picture)) return picture;
        last = std::move(picture);
    }
}

}  // namespace

fs::path save_window_screenshot(wxWindow& window, const std::string& name)
{
    const wxImage picture = settled_screen(window, name);
    if (!picture.IsOk()) return {};
    const fs::path file = screenshot_folder() / (name + ".png");
    if (!picture.SaveFile(file.string(), wxBITMAP_TYPE_PNG)) {
        ADD_FAILURE() << "cannot write " << file;
        return {};
    }
    return file;
}

fs::path save_screenshot(wxTopLevelWindow& frame, const std::string& name)
{
    frame.SetSize(0, 0, 1400, 900);
    frame.Show();
    frame.Raise();
    frame.Layout();
    return save_window_screenshot(frame, name);
}

fs::path save_popup_menu_screenshot(wxWindow& window, wxMenu& menu, const wxWindow& control, const std::string& name)
{
    // The menu's own loop runs the timer: once the menu is on the screen (or after half a minute),
    // the picture is taken and the menu closed.
    wxTimer timer;
    fs::path picture;
    bool shown = false;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        shown = gtk_widget_get_mapped(menu.m_menu) != 0;
        if (!shown && std::chrono::steady_clock::now() < give_up) return;
        timer.Stop();
        picture = save_window_screenshot(window, name);
        gtk_menu_popdown(menu.m_menu);
    });
    timer.Start(10);
    window.PopupMenu(&menu, window.ScreenToClient(control.GetScreenRect().GetBottomLeft()));
    if (!shown) ADD_FAILURE() << "the menu of " << name << " did not come up";
    return shown ? picture : fs::path();
}
