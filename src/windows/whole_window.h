#pragma once

// Top-level windows that open whole: at least as large as their contents need (their best size)
// and as wide as their title bar needs, held within the work area of their screen and placed on it.

class wxTopLevelWindow;

// Sizes the window so, before it is shown or again before a later showing, and centres it over its
// parent (the screen for none) when it had to change its size.
void make_whole(wxTopLevelWindow& window);

// The window's first showing puts it on the screen at once. By default, under a window manager, the
// toolkit holds that showing back until the manager has told the size of the frame it adds, and
// then lost the size the window had: a dialog opened at 2 by 1 pixels, and the main frame's first
// layout squeezed its buttons to 2 by 1, which GTK warned of. Shown at once, the window keeps its
// size and the toolkit takes the frame's size into account when the manager tells it, as it does
// for every later showing.
void show_without_deferral(wxTopLevelWindow& window);

// The toolkit takes a top-level window for shown whenever GTK tells it the window was mapped, also
// when that word comes after the window was hidden again (under openbox, for a dialog closed at once);
// shown again then, the window was taken for shown already and never put on the screen, its modal
// loop holding the program. Before a showing, the toolkit's flag is set back to what GTK knows.
void forget_late_showing(wxTopLevelWindow& window);
