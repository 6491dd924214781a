#pragma once

// The X display a windowed test process runs on: an X server of its own (Xvfb, 1600 by 1000 at 24
// bits), so that windowed test processes run side by side without sharing a screen, a pointer, a
// keyboard focus or a clipboard, with a window manager (openbox, in the system's own settings) that
// decorates, places and focuses the windows as a desktop does. TAVLO_TEST_DISPLAY, when set, names
// a display to use instead (to watch the tests on a desktop, say); TAVLO_TEST_BARE_DISPLAY, when set,
// leaves the window manager out (to see whether a fault needs one).
//
// The server and the window manager are children of this process that the kernel ends (SIGTERM)
// when this process ends, in whatever way it ends, so they never outlive the test; they log into
// the given folder.

#include <filesystem>
#include <string>

// Points DISPLAY at the display the tests use, starting the server and the window manager first
// unless TAVLO_TEST_DISPLAY names one. Returns "" once the window manager manages windows (or the
// display is ready without one), otherwise what went wrong.
std::string use_own_display(const std::filesystem::path& log_folder);
