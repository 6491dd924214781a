#pragma once

// The few GTK 3 and GLib functions the harness and the tests call on the toolkit's windows, to see
// what is on the screen and to answer GTK's own dialogs as a user does. The build links GTK's and
// GLib's libraries but has not their headers, so the functions are declared here as they document
// them; a window's handle (GetHandle()) is its GtkWidget, a file dialog's its GtkFileChooserDialog,
// a menu's m_menu its GtkMenu.

extern "C" {
struct GList {
    void* data;
    GList* next;
    GList* prev;
};

int gtk_widget_get_mapped(void* widget);
void* gtk_widget_get_window(void* widget);
int gdk_window_get_state(void* window);
unsigned long gdk_x11_window_get_xid(void* window);
void* gdk_display_get_default(void);
void gdk_x11_display_error_trap_push(void* display);
void gdk_x11_display_error_trap_pop_ignored(void* display);
GList* gtk_window_list_toplevels(void);
const char* gtk_window_get_title(void* window);
void gtk_dialog_response(void* dialog, int response_id);
void* gtk_dialog_get_widget_for_response(void* dialog, int response_id);
const char* gtk_button_get_label(void* button);
char* gtk_file_chooser_get_current_folder(void* chooser);
char* gtk_file_chooser_get_current_name(void* chooser);
void gtk_menu_popdown(void* menu);
void g_free(void* memory);
void g_list_free(GList* list);
}
