#include "export/dxf_layouts.h"

#include "model/c_format.h"
#include "model/utf8.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <array>
#include <string>
#include <vector>

namespace {

// Base lines of a piece's texts around its middle c, in text heights, by how many are shown; the
// texts in the order size, label, customer.
const std::array<std::vector<double>, 4> k_piece_text_lines = {{{}, {-0.5}, {0.1, -1.1}, {0.6, -0.5, -1.6}}};

// 2800x2070:Birch 18:3x, or without a label 2800x2070:3x.
std::string layout_info(const t_mixed_number& length, const t_mixed_number& width, const std::wstring& label,
                        std::int32_t quantity)
{
    std::string info = length.to_utf8_text();
    info += 'x';
    info += width.to_utf8_text();
    if (!label.empty()) {
        info += ':';
        info += wide_to_utf8(label);
    }
    info += format_c(":%dx", quantity);
    return info;
}

void add_piece(t_dxf_writer& writer, const t_placed_piece& piece, const t_dxf_export_options_2d& options,
               double y_offset)
{
    writer.add_rectangle(options.parts_layer_name, piece.top_x.to_double(), piece.top_y.to_double() + y_offset,
                         piece.bottom_x.to_double(), piece.bottom_y.to_double() + y_offset);
    std::vector<std::string> shown;
    if (options.export_parts_size) shown.push_back(piece.length.to_utf8_text() + "x" + piece.width.to_utf8_text());
    if (options.export_parts_label && !piece.label.empty()) shown.push_back(wide_to_utf8(piece.label));
    if (options.export_parts_customer_name && !piece.customer.empty()) shown.push_back(wide_to_utf8(piece.customer));
    const double h = options.font_height;
    const double middle = t_mixed_number::add(piece.top_y, piece.bottom_y).to_double() / 2 + y_offset;
    const std::vector<double>& lines = k_piece_text_lines[shown.size()];
    for (std::size_t i = 0; i < shown.size(); ++i)
        writer.add_text(options.text_layer_name, shown[i], piece.top_x.to_double(), middle + lines[i] * h, h, 0.0);
}

constexpr double k_angle_tolerance = 1e-6;

bool near(double a, double b)
{
    return std::fabs(a - b) <= k_angle_tolerance;
}

// The run of an end across a band of height e: e / tan(angle). An end that counts as straight gets
// none: 90 (within the tolerance) and, since their tangent is 0, 0 and 180 and anything outside
// (0, 180) or not finite.
double end_run(double angle, double e)
{
    if (!std::isfinite(angle) || near(angle, 90.0) || angle <= k_angle_tolerance || angle >= 180.0 - k_angle_tolerance)
        return 0.0;
    return e / std::tan(angle / 180.0 * std::numbers::pi);
}

bool is_straight(double angle)
{
    return near(angle, 90.0);
}

void add_bar_piece(t_dxf_writer& writer, const t_bar_piece& piece, const std::string& layer, double y, double e)
{
    const double s = piece.start_bottom_x.to_double();
    const double u = piece.start_top_x.to_double();
    const double bottom_end = t_mixed_number::add(piece.start_bottom_x, piece.length).to_double();
    const double top_end = t_mixed_number::add(piece.start_top_x, piece.length).to_double();
    if (is_straight(piece.a1) && is_straight(piece.a2)) {
        writer.add_rectangle_utf8(layer, s, y, bottom_end, y + e);
        return;
    }
    const double run_1 = end_run(piece.a1, e);
    const double run_2 = end_run(piece.a2, e);
    TDXFPolygon& polygon = writer.add_polygon_utf8(layer);
    polygon.vertices = {
        {bottom_end + (piece.a2 > 90.0 ? run_2 : 0.0), y, 0.0},
        {top_end - (piece.a2 < 90.0 ? run_2 : 0.0), y + e, 0.0},
        {u + (piece.a1 < 90.0 ? run_1 : 0.0), y + e, 0.0},
        {s - (piece.a1 > 90.0 ? run_1 : 0.0), y, 0.0},
    };
}

// The texts of a piece: the size inside the band, the label on the line above it and the customer
// on that line or, below a shown label, one line higher. Returns the text cursor it leaves.
double add_bar_piece_texts(t_dxf_writer& writer, const t_bar_piece& piece, const t_bar_result& bar,
                           const t_dxf_export_options_1d& options, const std::string& layer, double y, double e)
{
    const double h = options.font_height;
    const double x = piece.start_bottom_x.to_double() + std::fabs(end_run(piece.a1, e));
    double cursor = y;
    if (options.export_parts_size)
        writer.add_text_utf8(layer, piece.length.to_utf8_text() + "x" + bar.width.to_utf8_text(), x, y + e / 2 - h / 2,
                             h, 0.0);
    if (options.export_parts_label && !piece.label.empty()) {
        writer.add_text_utf8(layer, wide_to_utf8(piece.label), x, y + e + 0.2 * h, h, 0.0);
        cursor = y + 1.2 * h;
    }
    if (options.export_parts_customer_name && !piece.customer.empty()) {
        writer.add_text_utf8(layer, wide_to_utf8(piece.customer), x, cursor + e + 0.2 * h, h, 0.0);
        cursor += 1.2 * h;
    }
    return cursor;
}

} // namespace

void add_sheet_layout(t_dxf_writer& writer, const t_sheet_result& sheet, const t_dxf_export_options_2d& options,
                      double y_offset, double info_factor)
{
    const t_sheet_board& board = sheet.board;
    const double length = board.length.to_double();
    const double width = board.width.to_double();
    if (options.export_sheet) {
        writer.add_rectangle(options.sheet_layer_name, 0.0, width + y_offset, length, y_offset);
        if (options.export_sheet_info)
            writer.add_text(options.text_layer_name, layout_info(board.length, board.width, board.label, sheet.quantity),
                            0.0, width + (info_factor - 1.0) * options.font_height + y_offset, options.font_height, 0.0);
    }
    for (const t_placed_piece& piece : sheet.pieces) add_piece(writer, piece, options, y_offset);
}

void add_sheet_layouts(t_dxf_writer& writer, const t_list_of_sheets_2d& sheets, const t_dxf_export_options_2d& options)
{
    writer.units = options.measurement_unit;
    writer.min_x = writer.min_y = 0.0;
    writer.max_x = 0.0;
    double y_offset = 0.0;
    for (const auto& sheet : sheets.items) {
        writer.max_x = std::max(writer.max_x, sheet->board.length.to_double());
        add_sheet_layout(writer, *sheet, options, y_offset, k_sheet_info_factor);
        y_offset += sheet->board.width.to_double() + 1.4 * options.font_height;
    }
    writer.max_y = y_offset;
}

bool export_sheet_layout_dxf(const std::filesystem::path& path, const t_sheet_result& sheet,
                             const t_dxf_export_options_2d& options)
{
    t_dxf_writer writer;
    writer.units = options.measurement_unit;
    writer.max_x = sheet.board.length.to_double();
    writer.max_y = sheet.board.width.to_double();
    add_sheet_layout(writer, sheet, options, 0.0, k_sheet_info_factor);
    return writer.write_file(path);
}

bool export_sheet_layouts_dxf(const std::filesystem::path& base, const t_list_of_sheets_2d& sheets,
                              const t_dxf_export_options_2d& options, std::filesystem::path* failed)
{
    const auto fails = [failed](std::filesystem::path path) {
        if (failed != nullptr) *failed = std::move(path);
        return false;
    };
    if (options.export_all_diagrams_in_one_file) {
        t_dxf_writer writer;
        add_sheet_layouts(writer, sheets, options);
        std::filesystem::path path = base;
        path += ".dxf";
        return writer.write_file(path) || fails(path);
    }
    for (std::size_t i = 0; i < sheets.count(); ++i) {
        std::filesystem::path path = base;
        path += format_c("_%d.dxf", static_cast<int>(i));
        if (!export_sheet_layout_dxf(path, sheets[i], options)) return fails(path);
    }
    return true;
}

void add_bar_layouts(t_dxf_writer& writer, const t_list_of_bars& bars, const t_dxf_export_options_1d& options)
{
    const double h = options.font_height;
    const std::string text_layer = wide_to_utf8(options.text_layer_name);
    const std::string parts_layer = wide_to_utf8(options.parts_layer_name);
    const std::string bar_layer = wide_to_utf8(options.bar_layer_name);
    double longest = 0.0;
    for (const auto& bar : bars.items)
        if (bar->length.to_double() > longest + k_angle_tolerance) longest = bar->length.to_double();

    double y = 0.0;
    for (auto bar = bars.items.rbegin(); bar != bars.items.rend(); ++bar) {
        const double length = (*bar)->length.to_double();
        const double width = (*bar)->width.to_double();
        const double e = std::fabs(width) <= k_angle_tolerance ? h : width;
        if (options.export_bar) writer.add_rectangle_utf8(bar_layer, 0.0, y + e, length, y);
        if (options.export_bar_info)
            writer.add_text_utf8(text_layer, layout_info((*bar)->length, (*bar)->width, (*bar)->label, (*bar)->quantity),
                                 length / 2, y - 1.2 * h, h, 0.0);
        for (const t_bar_piece& piece : (*bar)->pieces) add_bar_piece(writer, piece, parts_layer, y, e);
        double cursor = y;
        for (const t_bar_piece& piece : (*bar)->pieces)
            cursor = add_bar_piece_texts(writer, piece, **bar, options, text_layer, y, e);
        y = cursor + 1.4 * h + e;
    }
    writer.min_x = writer.min_y = 0.0;
    writer.max_x = longest;
    writer.max_y = y;
    writer.units = options.measurement_unit;
}
