#pragma once

// The direction in which the toolkit lays out every window that sets none of its own. GTK takes it
// from the messages locale when it starts: right to left under Arabic, where every window would come
// up mirrored. The program keeps the English arrangement in every language, so its start-up sets left
// to right once for all windows, dialogs and message boxes.

enum class t_layout_direction { left_to_right, right_to_left };

t_layout_direction default_layout_direction();
void set_default_layout_direction(t_layout_direction direction);

// The direction the messages locale in force asks for, as GTK reads it when it starts.
t_layout_direction locale_layout_direction();
