#pragma once

// Top-level windows that open whole: at least as large as their contents need (their best size)
// and as wide as their title bar needs, held within the work area of their screen and placed on it.

class wxTopLevelWindow;

// Sizes the window so, before it is shown or again before a later showing, and centres it over its
// parent (the screen for none) when it had to change its size; the pages of its notebooks are laid
// out at no less than their best sizes.
void make_whole(wxTopLevelWindow& window);

// The window's first showing puts it on the screen at once. By default, under a window manager, the
// toolkit holds that showing back until the manager has told the size of the frame it adds, and
// then lost the size the window had: a dialog opened at 2 by 1 pixels, and the main frame's first
// layout squeezed its buttons to 2 by 1, which GTK warned of. Shown at once, the window keeps its
// size and the toolkit takes the frame's size into account when the manager tells it, as it does
// for every later showing.
void show_without_deferral(wxTopLevelWindow& window);

// A window manager lets go of a hidden window and says that it has no frame any more (openbox sets
// its frame extents to 0 as it unmanages it), which the toolkit takes for the window's frame: it
// shrinks the window's size by the frame and forgets the size of its inside until GTK lays it out
// again. A window sized again before that, at its last size, handed GTK an inside 0 pixels wide
// and opened as a sliver 3 pixels wide, and the size of a window shown again at once could lack
// its frame. From now on (call it before every showing; it binds once) the window keeps the frame
// it had while it is hidden: the manager tells the frame anew as it puts the window on the screen.
void keep_frame_while_hidden(wxTopLevelWindow& window);

// A window hidden is shown again only once the window manager has handled its hiding, as the X
// conventions for a window withdrawn ask: under openbox a dialog shown again at once was mapped
// inside the frame of its last showing, which the manager then took down with it, and stayed off
// the screen with its modal loop running (GTK took it for mapped). Waits a few seconds at most, for
// a manager that never answers (and then never again); returns at once for a window not made yet
// or without a manager that tells frame sizes on request.
void wait_until_withdrawn(wxTopLevelWindow& window);

// The toolkit takes a top-level window for shown, and tells it so, whenever GTK reports a mapping,
// also one that comes after the window was hidden again (under openbox, for a window hidden right
// after it came up): shown again then, the window was taken for shown already and never put on the
// screen, a dialog's modal loop holding the program. Puts the toolkit's flag back to what GTK has,
// and tells whether it had to.
bool forget_late_showing(wxTopLevelWindow& window);

// From now on (bind it once) the window does not hear of such a late showing: it filled itself
// again while hidden.
void drop_late_showings(wxTopLevelWindow& window);

// Whether a window manager runs that maximises windows as they ask (one that says so through the
// EWMH hints); a maximised window hears so (wxEVT_MAXIMIZE) once the manager has placed it.
bool window_manager_maximises();
