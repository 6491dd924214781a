#include "editor/drawing_list.h"

#include <algorithm>
#include <utility>

t_text_item::t_text_item(std::wstring text_, const t_font_record& font_, std::int32_t color_,
                         std::array<std::int32_t, 2> background_)
    : text(std::move(text_)), font(font_), color(color_), background(background_)
{
}

t_text_item t_text_item::join(const t_text_item& a, const std::wstring& separator, const t_text_item& b)
{
    t_text_item joined = a;
    joined.text += separator;
    joined.text += b.text;
    return joined;
}

void t_text_item::init_w_sample(const t_font_record& sample_font)
{
    *this = t_text_item(L"W", sample_font, k_black);
}

void t_drawing_list::clear()
{
    *this = t_drawing_list{};
}

t_drawing_layer& t_drawing_list::add_layer(std::string name)
{
    return layers.emplace_back(std::move(name));
}

t_drawing_rectangle* t_drawing_list::add_rectangle(double x, double y, double width, double height,
                                                   std::int32_t fill_color, std::int32_t fill_mode)
{
    if (layers.empty()) return nullptr;
    auto rectangle = std::make_unique<t_drawing_rectangle>();
    rectangle->x = x;
    rectangle->y = y;
    rectangle->width = width;
    rectangle->height = height;
    rectangle->fill_color = fill_color;
    rectangle->fill_mode = fill_mode;
    return layers.front().rectangles.emplace_back(std::move(rectangle)).get();
}

void t_drawing_list::add_line(double x1, double y1, double x2, double y2, std::uint8_t offset_axis,
                              std::int32_t pixel_offset)
{
    if (layers.empty()) return;
    t_drawing_line line;
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
    line.offset_axis = offset_axis;
    line.pixel_offset = pixel_offset;
    layers.front().lines.push_back(line);
}

void t_drawing_list::add_text(const t_text_item& text_template, double x, double y, double angle, double extent)
{
    if (layers.empty()) return;
    t_text_item& text = layers.front().texts.emplace_back(text_template);
    text.x = x;
    text.y = y;
    text.angle = angle;
    text.extent = extent;
}

void t_drawing_list::clear_texts()
{
    for (t_drawing_layer& layer : layers) layer.texts.clear();
}

void t_drawing_list::update_extents()
{
    min_x = min_y = empty_min_bound;
    max_x = max_y = empty_max_bound;
    auto take = [this](double x1, double y1, double x2, double y2) {
        min_x = std::min(min_x, x1);
        min_y = std::min(min_y, y1);
        max_x = std::max(max_x, x2);
        max_y = std::max(max_y, y2);
    };
    for (const t_drawing_layer& layer : layers) {
        for (const auto& r : layer.rectangles) take(r->x, r->y, r->x + r->width, r->y + r->height);
        for (const t_drawing_circle& c : layer.circles)
            take(c.centre_x - c.radius, c.centre_y - c.radius, c.centre_x + c.radius, c.centre_y + c.radius);
        for (const t_drawing_polygon& p : layer.polygons)
            take(p.polygon.min_x, p.polygon.min_y, p.polygon.max_x, p.polygon.max_y);
    }
    extent_x = max_x - min_x;
    extent_y = max_y - min_y;
}
