#pragma once

// The Settings button of the top toolbar: the settings selector, then the command of its code (the
// technical settings, the interface settings, the defaults restored, the language); and the table
// font and grid column widths that the interface settings, the language and the interface layout
// set. Each dialog is made on first use as a child of the frame and shown with the layout canvas's
// handlers paused.

class Tf_main_window;
class wxCommandEvent;

class t_settings_commands {
public:
    explicit t_settings_commands(Tf_main_window& frame);
    t_settings_commands(const t_settings_commands&) = delete;
    t_settings_commands& operator=(const t_settings_commands&) = delete;

    void on_settings_clicked(wxCommandEvent& event);
    // The commands of the settings selector's codes (k_settings_technical to
    // k_settings_language); other codes run nothing.
    void run_settings_command(int code);
    // The project's technical parameters in their dialog; an OK stores them and forgets the
    // results, which no longer match them.
    void edit_technical_settings();
    // The fonts and colors in their dialog; an OK applies them to the grids and the layout view.
    void on_interface_settings();
    // After a Yes, the program settings and the interface layout back to their defaults, applied
    // at once; the texts keep their language until the next start.
    void restore_defaults();
    // The interface language in its chooser; an OK loads it and sets every text again.
    void change_language();
    // The table font on the parts, stock and bar result grids, their rows fitted to it.
    void apply_table_font();
    // The column widths of the parts, stock and bar result grids: the stored ones, or the widths of
    // their captions and texts where none is kept (again after a change of font or language).
    void apply_grid_column_widths();

private:
    Tf_main_window& frame_;
};
