#pragma once

// The sheet navigator of the layout page: a row of toggle buttons, "# 3 (2x)" for the third sheet of
// the list standing for two, and below it a scroll bar that moves the row through the list when not
// every button fits. Only the buttons of the row exist, so a list of any length costs what one row
// costs. One sheet is chosen; its button is pressed whenever the row shows it.
//
// Keys on a sheet's button: Left and Right move to the previous and the next sheet's button, Home
// and End to the first and the last, Page Up and Page Down by a row, the row following; Space or a
// click chooses the sheet. The mouse wheel over the row moves it.

#include "editor/navigator_row.h"
#include "model/sheet_result.h"

#include <wx/panel.h>

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class wxScrollBar;
class wxToggleButton;

class Tf_sheet_navigator : public wxPanel {
public:
    explicit Tf_sheet_navigator(wxWindow* parent);

    // The sheets of the list, which stays put while shown (null: none); the first is chosen and the
    // row starts with it. Call again after the list changed.
    void show_sheets(const t_list_of_sheets_2d* sheets);
    // Chooses the sheet and moves the row to show it; chosen is not called.
    void choose(std::size_t sheet);
    // Told the sheet a click or a key chose, already chosen here.
    std::function<void(std::size_t sheet)> chosen;

    std::size_t sheet_count() const;
    // The chosen sheet; -1 when there are none.
    int chosen_sheet() const;
    // The row from first on, held back where the last sheet would leave room at the right.
    void scroll_to(std::size_t first);
    std::size_t first_shown() const { return first_; }
    std::size_t shown_count() const { return shown_; }
    // The buttons of the row, left to right: the sheets first_shown() on.
    std::vector<wxToggleButton*> shown_buttons() const;
    // A click on the shown sheet's button, as a user's.
    void press(std::size_t sheet);

private:
    void fill_row();
    t_navigator_row row_measure() const;
    int label_width(std::size_t sheet) const;
    wxString label_of(std::size_t sheet) const;
    int button_width(const wxString& label) const;
    wxToggleButton* slot_button(std::size_t slot);
    void on_toggled(std::size_t slot);
    void on_key(wxKeyEvent& event, std::size_t slot);
    void on_wheel(wxMouseEvent& event);
    void focus_sheet(std::size_t sheet);

    const t_list_of_sheets_2d* sheets_ = nullptr;
    std::size_t first_ = 0;
    std::size_t shown_ = 0;
    std::size_t chosen_ = 0;
    wxPanel* row_ = nullptr;
    wxScrollBar* bar_ = nullptr;
    wxToggleButton* probe_ = nullptr;  // hidden: measures the labels
    bool equal_digits_ = false;  // the font's digits are equally wide
    mutable std::unordered_map<std::wstring, int> button_widths_;  // by the label, its digits 0
    std::vector<wxToggleButton*> buttons_;  // the row's, reused; those past shown_ hidden
    int wheel_rotation_ = 0;
};
