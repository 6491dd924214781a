#pragma once

// The "Insert piece" question of the layout view: the length and width of a rectangular piece to
// put into the waste area a right click chose, its label, customer and color. OK (5100) ends the
// dialog only when both sizes are accepted lengths above zero; each refused size has shown its
// reason and the focus is on the last refused field. Cancel and the close box end it with 5101.
// Every showing starts from empty fields and a white color.

#include "windows/kept_dialog.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <cstdint>

class wxButton;
class wxStaticText;
class wxTextCtrl;
struct t_part_record;

class Tf_insert_piece_rectangular_window : public wxDialog {
public:
    explicit Tf_insert_piece_rectangular_window(wxWindow* parent);

    // Before every showing: the four fields empty, the color white.
    void reset();
    // Caption and the five labels from the text table.
    void update_texts();
    // Length, then width; each is checked, so two bad sizes bring two messages.
    bool validate();
    // After OK, with both sizes typed: sizes, label and customer without trailing blanks, color;
    // no grain, free to rotate by quarter turns. Otherwise the record is left as it is.
    void to_part_record(t_part_record& part) const;
    // The color of the swatch, 0xBBGGRR.
    std::int32_t color() const { return color_; }

    void on_ok(wxCommandEvent& event);
    void on_color_clicked(wxCommandEvent& event);
    void on_show(wxShowEvent& event);

    wxStaticText* length_label = nullptr;
    wxTextCtrl* length_field = nullptr;
    wxStaticText* width_label = nullptr;
    wxTextCtrl* width_field = nullptr;
    wxStaticText* label_label = nullptr;
    wxTextCtrl* label_field = nullptr;
    wxStaticText* customer_label = nullptr;
    wxTextCtrl* customer_field = nullptr;
    wxStaticText* color_label = nullptr;
    wxButton* color_button = nullptr;

private:
    void set_color(std::int32_t color);

    std::int32_t color_ = 0xFFFFFF;
};

// The one dialog, made on first use.
extern t_kept_dialog<Tf_insert_piece_rectangular_window> g_insert_piece_rectangular_window;
