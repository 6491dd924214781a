#include "windows/layout_direction.h"

// GTK 3, which the toolkit is built on and loads; the build has its library but not its headers, so
// the three functions are declared here as GTK documents them. Their GtkTextDirection is a C enum:
// 0 none, 1 left to right, 2 right to left.
extern "C" {
int gtk_widget_get_default_direction(void);
void gtk_widget_set_default_direction(int direction);
int gtk_get_locale_direction(void);
}

namespace {

constexpr int k_gtk_left_to_right = 1;
constexpr int k_gtk_right_to_left = 2;

t_layout_direction from_gtk(int direction)
{
    return direction == k_gtk_right_to_left ? t_layout_direction::right_to_left : t_layout_direction::left_to_right;
}

}  // namespace

t_layout_direction default_layout_direction() { return from_gtk(gtk_widget_get_default_direction()); }

void set_default_layout_direction(t_layout_direction direction)
{
    gtk_widget_set_default_direction(direction == t_layout_direction::right_to_left ? k_gtk_right_to_left
                                                                                      : k_gtk_left_to_right);
}

t_layout_direction locale_layout_direction() { return from_gtk(gtk_get_locale_direction()); }
