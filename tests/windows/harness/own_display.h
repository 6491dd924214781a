#pragma once

// The X display a windowed test process runs on: an X server of its own (Xvfb, 1600 by 1000 at 24
// bits), so that windowed test processes run side by side without sharing a screen, a pointer, a
// keyboard focus or a clipboard. TAVLO_TEST_DISPLAY, when set, names a display to use instead (to
// watch the tests on a desktop, say).
//
// The server is a child of this process that the kernel ends (SIGTERM) when this process ends, in
// whatever way it ends, so it never outlives the test; it logs into the given folder.

#include <filesystem>
#include <string>

// Points DISPLAY at the display the tests use, starting the server first unless TAVLO_TEST_DISPLAY
// names one. Returns "" when the display is ready, otherwise what went wrong.
std::string use_own_display(const std::filesystem::path& log_folder);
