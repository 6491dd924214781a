#include "layout/dc_text_measurer.h"

#include "layout/drawing_painter.h"

#include <wx/dc.h>

wxSize t_dc_text_measurer::extent(const t_text_item& item, double font_factor)
{
    if (!font_ || font_->first != item.font || font_->second != font_factor) {
        font_.emplace(item.font, font_factor);
        sizes_.clear();
    }
    const auto known = sizes_.find(item.text);
    if (known != sizes_.end()) return known->second;
    const wxSize size = dc_text_item_extent(dc_, item, font_factor);
    sizes_.emplace(item.text, size);
    return size;
}
