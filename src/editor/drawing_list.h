#pragma once

// The device-independent picture of one sheet layout, in the project's length units, that the
// canvas, the images and the printouts draw from: rectangles, lines and texts in named layers.
// Pieces and cuts of the shown sheet keep links to their rectangles here, through which the layout
// view highlights them; rectangles are held one by one, so the links stay valid until the next
// clear.

#include "geometry/shape_geometry.h"
#include "model/color.h"
#include "model/font_record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Colors are 0xBBGGRR, red in the low byte.
inline constexpr std::int32_t k_highlight_color = 255;
inline constexpr std::int32_t k_black = 0;

// How a rectangle or a circle is filled.
inline constexpr std::int32_t k_fill_solid = 0;
inline constexpr std::int32_t k_fill_hatched = 1;  // backward-diagonal lines in the fill color
inline constexpr std::int32_t k_fill_hollow = 2;

struct t_drawing_rectangle {
    double x = 0.0; // the corner with the smaller coordinates
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::int32_t line_width = 1;
    // Black when added; a highlighted piece draws its outline red, a highlighted cut its outline and
    // its fill.
    std::int32_t pen_color = 0;
    std::int32_t fill_color = 0;
    std::int32_t fill_mode = k_fill_solid;
};

// Along which model axis a line is shifted by its pixel offset once mapped.
inline constexpr std::uint8_t k_offset_none = 0;
inline constexpr std::uint8_t k_offset_along_y = 1;
inline constexpr std::uint8_t k_offset_along_x = 2;

// Drawn short-dashed. The pixel offset keeps a mark a fixed number of pixels inside an edge at
// every zoom; along y it points the same way in the model when the device flips the axis.
struct t_drawing_line {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    std::int32_t line_width = 1;
    std::int32_t color = 0;
    std::int32_t pixel_offset = 0;
    std::uint8_t offset_axis = k_offset_none;
};

struct t_drawing_circle {
    double centre_x = 0.0;
    double centre_y = 0.0;
    double radius = 0.0;
    std::int32_t line_width = 1;
    std::int32_t pen_color = 0;
    std::int32_t fill_color = 0;
    std::int32_t fill_mode = k_fill_solid;
};

// Only its bounds count, in the extents; it is not drawn.
struct t_drawing_polygon {
    t_polygon polygon;
};

// A text, also used alone as the template every label of a layout is copied from. Anchored at the
// top-left corner of its unrotated box as drawn on an unflipped device; a 90° text reads upwards
// and is anchored at its lower end. extent is its size along the model y axis, which a flipped
// device adds before mirroring: the line height at 0°, minus the text's width at 90°.
struct t_text_item {
    std::wstring text;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;  // degrees counter-clockwise
    t_font_record font;
    std::int32_t color = 0;
    // Copied with the item, never drawn.
    std::array<std::int32_t, 2> background = {k_white, 0};
    std::uint8_t visible = 1;  // drawing does not consult it
    double extent = 0.0;

    t_text_item() = default;
    t_text_item(std::wstring text, const t_font_record& font, std::int32_t color,
                std::array<std::int32_t, 2> background = {k_white, 0});

    // a's text, the separator and b's text; everything else from a.
    static t_text_item join(const t_text_item& a, const std::wstring& separator, const t_text_item& b);
    // "W" in the font, black: the item that measures a font's line height.
    void init_w_sample(const t_font_record& sample_font);
};

struct t_drawing_layer {
    std::string name;
    std::vector<t_drawing_circle> circles;    // drawn, counted in the extents
    std::vector<t_drawing_polygon> polygons;  // counted, not drawn
    std::vector<t_drawing_line> lines;        // drawn, not counted
    std::vector<t_text_item> texts;           // drawn, not counted
    std::vector<std::unique_ptr<t_drawing_rectangle>> rectangles;  // drawn, counted

    explicit t_drawing_layer(std::string layer_name) : name(std::move(layer_name)) {}
};

struct t_drawing_list {
    // max − min after the last update_extents.
    double extent_x = 0.0;
    double extent_y = 0.0;
    // The corners of every counted item; the program's own bounds, not the largest double, while
    // nothing is counted.
    double min_x = empty_min_bound;
    double min_y = empty_min_bound;
    double max_x = empty_max_bound;
    double max_y = empty_max_bound;
    std::vector<t_drawing_layer> layers;  // in creation order

    // No layer, extents as new.
    void clear();
    t_drawing_layer& add_layer(std::string name);

    // Every add goes to the first layer and adds nothing when there is none (the rectangle is then
    // null). A rectangle has a black outline one pixel wide, a line is black and one pixel wide.
    t_drawing_rectangle* add_rectangle(double x, double y, double width, double height, std::int32_t fill_color,
                                       std::int32_t fill_mode);
    void add_line(double x1, double y1, double x2, double y2, std::uint8_t offset_axis, std::int32_t pixel_offset);
    // A copy of the template's text, font, color, background and visible flag at the position.
    void add_text(const t_text_item& text_template, double x, double y, double angle, double extent);

    // The texts of every layer go; geometry, layers and extents stay.
    void clear_texts();
    // From rectangles, circles and polygons; plain comparisons, each coordinate on its own. A list
    // without such items keeps its minimum above its maximum, so its extents are negative.
    void update_extents();
};
