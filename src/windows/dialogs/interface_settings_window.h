#pragma once

// The fonts and text colors of the interface: the drawing font of sheet layouts on screen, the
// printing font, the table font, and the colors of sizes, labels, customer names, piece and cut
// index numbers in sheet layouts. It works on copies: the caller fills it before showing it and
// takes the values back only after OK (5100); Cancel and the close box end it with 5101.

#include "files/program_settings.h"
#include "model/font_record.h"
#include "windows/kept_dialog.h"

#include <wx/colour.h>
#include <wx/dialog.h>

#include <array>

class wxButton;
class wxNotebook;
class wxPanel;
class wxStaticBox;

class Tf_interface_settings_window : public wxDialog {
public:
    explicit Tf_interface_settings_window(wxWindow* parent);

    // The color buttons, top to bottom.
    enum t_color_slot { size_color, label_color, customer_color, piece_index_color, cut_index_color, color_count };

    void interface_settings_to_window(const t_program_settings& settings, const t_font_record& table_font);
    // The fonts are assigned back (which marks them assigned); the colors are those chosen, exactly.
    void interface_settings_from_window(t_program_settings& settings, t_font_record& table_font) const;

    void refresh_texts();
    void on_show(wxShowEvent& event);
    void on_drawing_font_clicked(wxCommandEvent& event);
    void on_printing_font_clicked(wxCommandEvent& event);
    void on_tables_font_clicked(wxCommandEvent& event);
    void on_color_clicked(wxCommandEvent& event);

    t_font_record drawing_font;
    t_font_record printing_font;
    t_font_record table_font;
    // Each button's color, kept beside its swatch: a display of fewer colors would round the
    // swatch's pixels.
    std::array<wxColour, color_count> colors;

    wxNotebook* notebook = nullptr;
    wxPanel* font_page = nullptr;
    wxPanel* color_page = nullptr;
    wxStaticBox* drawing_box = nullptr;
    wxStaticBox* printing_box = nullptr;
    wxStaticBox* tables_box = nullptr;
    wxButton* drawing_font_button = nullptr;
    wxButton* printing_font_button = nullptr;
    wxButton* tables_font_button = nullptr;
    std::array<wxButton*, color_count> color_buttons{};

private:
    void build_layout();
    wxPanel* build_font_page();
    wxPanel* build_color_page();
    void choose_font(t_font_record& record, wxButton& button);
    void set_color(t_color_slot slot, const wxColour& color);
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_interface_settings_window> g_interface_settings_window;
