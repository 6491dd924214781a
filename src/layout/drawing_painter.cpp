#include "layout/drawing_painter.h"

#include "editor/pixel_mapping.h"
#include "layout/colors.h"
#include "layout/fonts.h"

#include <wx/dc.h>

#include <algorithm>
#include <optional>

namespace {

wxBrush brush_of(std::int32_t fill_color, std::int32_t fill_mode)
{
    if (fill_mode == k_fill_hollow) return *wxTRANSPARENT_BRUSH;
    return wxBrush(color_from_bgr(fill_color),
                   fill_mode == k_fill_hatched ? wxBRUSHSTYLE_BDIAGONAL_HATCH : wxBRUSHSTYLE_SOLID);
}

// Pens, brushes and fonts handed to the device only when they change: a sheet of a thousand pieces
// draws mostly one outline and one font.
class t_device_tools {
public:
    explicit t_device_tools(wxDC& dc) : dc_(dc) {}

    void pen(std::int32_t color, int width, wxPenStyle style)
    {
        const t_pen_key key{color, width, style};
        if (pen_ == key) return;
        pen_ = key;
        dc_.SetPen(wxPen(color_from_bgr(color), width, style));
    }
    void brush(std::int32_t fill_color, std::int32_t fill_mode)
    {
        const t_brush_key key{fill_mode == k_fill_hollow ? 0 : fill_color, fill_mode};
        if (brush_ == key) return;
        brush_ = key;
        dc_.SetBrush(brush_of(fill_color, fill_mode));
    }
    void font(const t_font_record& record, double factor)
    {
        if (font_ && font_->first == record && font_->second == factor) return;
        font_.emplace(record, factor);
        wxFont f;
        set_font_from_record_scaled(f, record, factor);
        dc_.SetFont(f);
    }
    void text_color(std::int32_t color)
    {
        if (text_color_ == color) return;
        text_color_ = color;
        dc_.SetTextForeground(color_from_bgr(color));
    }

private:
    struct t_pen_key {
        std::int32_t color;
        int width;
        wxPenStyle style;
        bool operator==(const t_pen_key&) const = default;
    };
    struct t_brush_key {
        std::int32_t color;
        std::int32_t mode;
        bool operator==(const t_brush_key&) const = default;
    };

    wxDC& dc_;
    std::optional<t_pen_key> pen_;
    std::optional<t_brush_key> brush_;
    std::optional<std::pair<t_font_record, double>> font_;
    std::optional<std::int32_t> text_color_;
};

// A white page, clipped to the device; false when there is nothing more to draw.
bool start_page(const t_drawing_list& list, wxDC& dc, int W, int H)
{
    dc.SetClippingRegion(0, 0, W, H);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (list.layers.empty()) return false;
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    return true;
}

// Between two mapped corners, whichever way round they came, and at least a pixel across: the
// toolkit draws nothing for an empty rectangle, and a saw kerf of a fraction of a pixel, or its
// highlight, would vanish.
void draw_box(wxDC& dc, int x1, int y1, int x2, int y2)
{
    dc.DrawRectangle(std::min(x1, x2), std::min(y1, y2), std::max(1, std::abs(x2 - x1)), std::max(1, std::abs(y2 - y1)));
}

void draw_origin_marker(wxDC& dc, int H, bool flip)
{
    // The figure without flip; with flip mirrored about the bottom edge.
    static constexpr int segments[6][4] = {{5, 5, 20, 5},  {15, 0, 20, 5}, {20, 5, 15, 10},
                                           {5, 5, 5, 20},  {0, 15, 5, 20}, {5, 20, 10, 15}};
    for (const auto& s : segments) {
        if (flip)
            dc.DrawLine(s[0], H - s[1], s[2], H - s[3]);
        else
            dc.DrawLine(s[0], s[1], s[2], s[3]);
    }
}

wxSize text_extent(wxDC& dc, const t_text_item& item)
{
    return dc.GetTextExtent(wxString(item.text));
}

} // namespace

void draw_drawing_list(const t_drawing_list& list, wxDC& dc, int W, int H, double scale, double font_factor,
                       int origin_x, int origin_y, bool flip, bool origin_marker)
{
    if (start_page(list, dc, W, H)) {
        if (origin_marker) draw_origin_marker(dc, H, flip);
        const t_pixel_mapping map{scale, origin_x, origin_y, H, flip};
        t_device_tools tools(dc);
        for (const t_drawing_layer& layer : list.layers) {
            for (const auto& r : layer.rectangles) {
                tools.brush(r->fill_color, r->fill_mode);
                tools.pen(r->pen_color, 1, wxPENSTYLE_SOLID);
                draw_box(dc, map.x(r->x), map.y(r->y), map.x(r->x + r->width), map.y(r->y + r->height));
            }
            for (const t_drawing_circle& c : layer.circles) {
                tools.brush(c.fill_color, c.fill_mode);
                tools.pen(c.pen_color, 1, wxPENSTYLE_SOLID);
                const int radius = static_cast<int>(c.radius * scale);
                dc.DrawEllipse(map.x(c.centre_x) - radius, map.y(c.centre_y) - radius, 2 * radius, 2 * radius);
            }
            for (const t_drawing_line& l : layer.lines) {
                int x1 = map.x(l.x1), y1 = map.y(l.y1), x2 = map.x(l.x2), y2 = map.y(l.y2);
                if (l.offset_axis == k_offset_along_y) {
                    const int shift = flip ? -l.pixel_offset : l.pixel_offset;
                    y1 += shift;
                    y2 += shift;
                } else if (l.offset_axis == k_offset_along_x) {
                    x1 += l.pixel_offset;
                    x2 += l.pixel_offset;
                }
                tools.pen(l.color, l.line_width, wxPENSTYLE_SHORT_DASH);
                dc.DrawLine(x1, y1, x2, y2);
            }
            for (const t_text_item& t : layer.texts) {
                tools.pen(t.color, 1, wxPENSTYLE_SOLID);
                tools.text_color(t.color);
                tools.font(t.font, font_factor);
                const int x = map.x(t.x);
                const int y = map.y(flip ? t.y + t.extent : t.y);
                if (t.angle == 0.0)
                    dc.DrawText(wxString(t.text), x, y);
                else
                    dc.DrawRotatedText(wxString(t.text), x, y, t.angle);
            }
        }
    }
    dc.DestroyClippingRegion();
}

void draw_drawing_list_rotated(const t_drawing_list& list, wxDC& dc, int W, int H, double scale, double font_factor,
                               int origin_x, int origin_y, bool /*flip*/)
{
    if (start_page(list, dc, W, H)) {
        // Model y runs along the device's x axis, model x along its y axis.
        const t_pixel_mapping along_x{scale, origin_x, origin_y, H, false};
        const t_pixel_mapping along_y{scale, origin_y, origin_x, H, false};
        auto dx = [&](double model_y) { return along_x.x(model_y); };
        auto dy = [&](double model_x) { return along_y.x(model_x); };
        t_device_tools tools(dc);
        for (const t_drawing_layer& layer : list.layers) {
            for (const auto& r : layer.rectangles) {
                tools.brush(r->fill_color, r->fill_mode);
                tools.pen(r->pen_color, 1, wxPENSTYLE_SOLID);
                draw_box(dc, dx(r->y), dy(r->x), dx(r->y + r->height), dy(r->x + r->width));
            }
            for (const t_drawing_circle& c : layer.circles) {
                tools.brush(c.fill_color, c.fill_mode);
                tools.pen(c.pen_color, 1, wxPENSTYLE_SOLID);
                const int radius = static_cast<int>(c.radius * scale);
                dc.DrawEllipse(dx(c.centre_y) - radius, dy(c.centre_x) - radius, 2 * radius, 2 * radius);
            }
            for (const t_drawing_line& l : layer.lines) {
                tools.pen(l.color, 1, wxPENSTYLE_SOLID);
                dc.DrawLine(dx(l.y1), dy(l.x1), dx(l.y2), dy(l.x2));
            }
            for (const t_text_item& t : layer.texts) {
                tools.pen(k_black, 1, wxPENSTYLE_SOLID);
                tools.text_color(k_black);
                tools.font(t.font, font_factor);
                const int width = text_extent(dc, t).GetWidth();
                if (t.angle == 90.0)
                    dc.DrawText(wxString(t.text), dx(t.y) - width, dy(t.x));
                else
                    dc.DrawRotatedText(wxString(t.text), dx(t.y), dy(t.x) + width, t.angle + 90.0);
            }
        }
    }
    dc.DestroyClippingRegion();
}

wxSize dc_text_item_extent(wxDC& dc, const t_text_item& item, double font_factor)
{
    t_device_tools(dc).font(item.font, font_factor);
    return text_extent(dc, item);
}

int dc_text_item_height(wxDC& dc, const t_text_item& item, double font_factor)
{
    return dc_text_item_extent(dc, item, font_factor).GetHeight();
}

int dc_text_item_width(wxDC& dc, const t_text_item& item, double font_factor)
{
    return dc_text_item_extent(dc, item, font_factor).GetWidth();
}
