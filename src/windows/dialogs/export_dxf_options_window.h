#pragma once

// The options asked just before a DXF export: what is drawn, in which unit, the text height and
// the layers. One dialog edits the sheet options and the bar options: it shows the page of the
// kind being exported ("Rectangular" or "Linear") above the unit, font and layer fields that both
// share. Made on the first DXF export, kept for the run and refilled from the record before each
// showing, so a cancelled edit never survives.

#include "files/dxf_export_options.h"
#include "windows/kept_dialog.h"

#include <wx/dialog.h>

#include <array>

class wxCheckBox;
class wxChoice;
class wxNotebook;
class wxPanel;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

// The page the next showing presents.
constexpr int k_dxf_mode_none = -1;
constexpr int k_dxf_mode_sheets = 1;
constexpr int k_dxf_mode_bars = 2;

class Tf_export_dxf_options_window : public wxDialog {
public:
    explicit Tf_export_dxf_options_window(wxWindow* parent);

    // Fill the controls from a record and choose its page; the from-window functions read them back
    // (a layer field blank to its end is the standard layer "0").
    void dxf_export_options_2d_to_window(const t_dxf_export_options_2d& options);
    void dxf_export_options_2d_from_window(t_dxf_export_options_2d& options) const;
    void dxf_export_options_1d_to_window(const t_dxf_export_options_1d& options);
    void dxf_export_options_1d_from_window(t_dxf_export_options_1d& options) const;
    // The sheet export's rule after filling: "Export all diagrams" enabled only for more than one
    // sheet, and otherwise both all-sheets boxes disabled with their check marks kept.
    void enable_export_all(bool several_sheets);

    void set_texts();
    // Shown: the page of the mode, the texts again, centred. Hidden: no mode.
    void on_show(wxShowEvent& event);
    void on_export_all_clicked(wxCommandEvent& event);
    // OK closes only with a font height above zero; otherwise the check's message is shown and the
    // font field takes the focus.
    void on_ok_clicked(wxCommandEvent& event);

    int mode = k_dxf_mode_none;

    wxNotebook* notebook = nullptr;
    wxPanel* rectangular_page = nullptr;
    wxPanel* linear_page = nullptr;
    wxCheckBox* export_all_check = nullptr;
    wxCheckBox* single_file_check = nullptr;
    wxStaticBox* sheet_contents_box = nullptr;
    wxCheckBox* sheet_check = nullptr;
    wxCheckBox* sheet_info_check = nullptr;
    // Pieces (Sizes), (Labels) and (Customer) of the page.
    std::array<wxCheckBox*, 3> sheet_pieces_checks{};
    wxStaticBox* bar_contents_box = nullptr;
    wxCheckBox* bar_check = nullptr;
    wxCheckBox* bar_info_check = nullptr;
    std::array<wxCheckBox*, 3> bar_pieces_checks{};

    wxStaticText* unit_caption = nullptr;
    wxChoice* unit_list = nullptr;  // position = the DXF unit code
    wxStaticText* font_caption = nullptr;
    wxTextCtrl* font_text = nullptr;
    wxStaticBox* layers_box = nullptr;
    wxStaticText* text_layer_caption = nullptr;
    wxStaticText* parts_layer_caption = nullptr;
    wxStaticText* sheet_layer_caption = nullptr;  // "Sheet" for sheets and for bars alike
    wxTextCtrl* text_layer_text = nullptr;
    wxTextCtrl* parts_layer_text = nullptr;
    wxTextCtrl* sheet_layer_text = nullptr;  // the sheet layer, or the bar layer

private:
    wxPanel* build_rectangular_page();
    wxPanel* build_linear_page();
    void build_shared_fields(wxSizer& sizer);
    void shared_to_window(std::int32_t unit, double font_height, const std::wstring& text_layer,
                          const std::wstring& parts_layer, const std::wstring& third_layer);
    void shared_from_window(std::int32_t& unit, double& font_height, std::wstring& text_layer,
                            std::wstring& parts_layer, std::wstring& third_layer) const;
};

// The one dialog, made by the first DXF export with the main window as parent.
extern t_kept_dialog<Tf_export_dxf_options_window> g_export_dxf_options_window;
