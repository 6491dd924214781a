#pragma once

// A DXF drawing of closed polylines and single-line texts, collected in memory and written as one
// text file of version AC1021 (UTF-8). Only the entities, the drawing-unit code and the view of the
// active viewport change from file to file; the rest is a fixed skeleton of our own. Nothing is
// ever read back: the program writes DXF only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct t_dxf_vertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;  // 0 for a straight edge to the next vertex
};

// A closed polyline on a layer; its vertices in drawing order.
struct TDXFPolygon {
    std::string layer;  // UTF-8
    std::int32_t colour = 0;
    std::vector<t_dxf_vertex> vertices;
};

// Left-aligned on its base line at (x, y).
struct t_dxf_text {
    std::string layer;  // UTF-8
    std::string text;   // UTF-8
    double x = 0.0;
    double y = 0.0;
    double height = 0.0;
    double rotation = 0.0;  // degrees
};

class t_dxf_writer {
public:
    std::vector<TDXFPolygon> polygons;
    std::vector<t_dxf_text> texts;
    // The drawing's extents (for the initial view), set by the caller before writing.
    double min_x = 0.0;
    double min_y = 0.0;
    double max_x = 0.0;
    double max_y = 0.0;
    // $INSUNITS: 0 unitless, 1 inches, 2 feet, 3 miles, 4 millimetres, 5 centimetres, 6 metres.
    std::int32_t units = 0;

    // The four vertices (x0, y0), (x0, y1), (x1, y1), (x1, y0), color 0.
    void add_rectangle(std::wstring_view layer, double x0, double y0, double x1, double y1);
    void add_rectangle_utf8(std::string_view layer, double x0, double y0, double x1, double y1);
    // A polygon without vertices, color 0; the caller appends its vertices.
    TDXFPolygon& add_polygon_utf8(std::string_view layer);
    void add_text(std::wstring_view layer, std::string_view text, double x, double y, double height, double rotation);
    void add_text_utf8(std::string_view layer, std::string_view text, double x, double y, double height,
                       double rotation);

    // Writes the file (CR LF line ends, '.' in every number, nothing after the closing EOF). False
    // when it cannot be created or a write or the close fails; an older file of that name stays
    // whole then.
    bool write_file(const std::filesystem::path& path) const;

    // Drops every polygon and text; extents and units stay.
    void clear();

    // The layers the file defines: "0" first, then every other layer name the polygons and texts
    // use (as written), once, in the order of first use.
    std::vector<std::string> used_layers() const;
};

// The text as written into the file: CR, LF and every other control character become a blank, so
// that a text can never start a group of its own.
std::string dxf_text_value(std::string_view text);
// A layer name as written: the characters DXF forbids in names (<>/\":;?*|=`) and control
// characters become '_'; an empty name is the standard layer "0".
std::string dxf_layer_name(std::string_view name);
