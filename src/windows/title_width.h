#pragma once

// A window as wide as its title bar needs: the toolkit sizes a dialog to its contents, and a title
// longer than them is cut ("O... on").

class wxTopLevelWindow;

// The width the title needs: its text in bold, as window managers draw titles, and room for the
// icon and the close box.
int title_bar_width(const wxTopLevelWindow& window);
