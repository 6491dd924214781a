#pragma once

// The drawing model's text measurer on a device context. Texts of one font are measured once: a
// sheet repeats its sizes and labels many times.

#include "drawing/text_measurer.h"

#include <wx/gdicmn.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

class wxDC;

class t_dc_text_measurer : public t_text_measurer {
public:
    explicit t_dc_text_measurer(wxDC& dc) : dc_(dc) {}

    int text_width(const t_text_item& item, double font_factor) override { return extent(item, font_factor).x; }
    int text_height(const t_text_item& item, double font_factor) override { return extent(item, font_factor).y; }

private:
    wxSize extent(const t_text_item& item, double font_factor);

    wxDC& dc_;
    // The sizes measured in one font at one factor; another font starts again.
    std::optional<std::pair<t_font_record, double>> font_;
    std::unordered_map<std::wstring, wxSize> sizes_;
};
