#include "drawing/sheet_drawing.h"

#include "drawing/label_placement.h"
#include "files/program_settings.h"
#include "model/sheet_result.h"
#include "model/utf8.h"
#include "texts/text_buffers.h"

#include <cmath>
#include <cwchar>

namespace {

constexpr std::int32_t k_waste_grey = 0xE0E0E0;
constexpr double k_square_tolerance = 1e-6;

double d(const t_mixed_number& value)
{
    return value.to_double();
}

// Along a banded side, 4 pixels inside the piece at every zoom.
void add_band_lines(t_drawing_list& list, const t_placed_piece& p)
{
    constexpr std::int32_t inside = 4;
    const double x1 = d(p.top_x), y1 = d(p.top_y), x2 = d(p.bottom_x), y2 = d(p.bottom_y);
    const t_edge_bands& bands = p.edge_band;
    if (!bands.top_name.empty()) list.add_line(x1, y1, x2, y1, k_offset_along_y, inside);
    if (!bands.bottom_name.empty()) list.add_line(x1, y2, x2, y2, k_offset_along_y, -inside);
    if (!bands.left_name.empty()) list.add_line(x1, y1, x1, y2, k_offset_along_x, inside);
    if (!bands.right_name.empty()) list.add_line(x2, y1, x2, y2, k_offset_along_x, -inside);
}

void build_geometry(t_drawing_list& list, const t_sheet_result& sheet, const t_program_settings& settings,
                    t_sheet_result* linked)
{
    const t_show_info_2d& show = settings.show_info_2d;
    list.clear();
    list.add_layer("draw");
    list.add_rectangle(0.0, 0.0, d(sheet.board.length), d(sheet.board.width), k_white, k_fill_hollow);
    for (std::size_t i = 0; i < sheet.cuts.size(); ++i) {
        const t_cut_line& c = sheet.cuts[i];
        const double x1 = d(c.top_x), y1 = d(c.top_y), blade = d(c.thickness);
        t_drawing_rectangle* r = c.is_horizontal(k_square_tolerance)
                                     ? list.add_rectangle(x1, y1, d(c.bottom_x) - x1, blade, k_black, k_fill_solid)
                                     : list.add_rectangle(x1, y1, blade, d(c.bottom_y) - y1, k_black, k_fill_solid);
        if (linked != nullptr) linked->cuts[i].drawing_rectangle = r;
    }
    const bool band_lines = show.show_edge_band && show.show_edge_band_as_line;
    for (std::size_t i = 0; i < sheet.pieces.size(); ++i) {
        const t_placed_piece& p = sheet.pieces[i];
        const double x1 = d(p.top_x), y1 = d(p.top_y);
        t_drawing_rectangle* r = list.add_rectangle(x1, y1, d(p.bottom_x) - x1, d(p.bottom_y) - y1,
                                                    show.show_color_pieces_2d ? p.color : k_white, k_fill_solid);
        if (linked != nullptr) linked->pieces[i].drawing_rectangle = r;
        if (band_lines) add_band_lines(list, p);
    }
    for (const t_waste_area& w : sheet.wastes) {
        const double x1 = d(w.top_x), y1 = d(w.top_y);
        if (show.show_color_pieces_2d)
            list.add_rectangle(x1, y1, d(w.bottom_x) - x1, d(w.bottom_y) - y1, k_waste_grey, k_fill_solid);
        else
            list.add_rectangle(x1, y1, d(w.bottom_x) - x1, d(w.bottom_y) - y1, k_black, k_fill_hatched);
    }
    list.update_extents();
}

std::wstring wide(const char* text)
{
    return utf8_to_wide(text);
}

// Measures on the device and divides by the drawing scale.
struct t_sheet_texts {
    t_text_measurer& measurer;
    t_drawing_list& list;
    double scale;
    const t_font_record& font;
    double font_factor;
    t_label_metrics metrics;

    t_measured_text text(std::wstring s, std::int32_t color)
    {
        return measure_text(measurer, std::move(s), font, color, font_factor, scale);
    }
    void flat(const t_measured_text& t, double x, double y) { add_flat_text(list, t, x, y, metrics); }
    void upright(const t_measured_text& t, double x, double y) { add_upright_text(list, t, x, y); }
};

void add_sheet_caption_texts_2d(t_sheet_texts& out, const t_sheet_result& sheet, int sheet_index, int sheet_count,
                                const t_program_settings& settings)
{
    const double h = out.metrics.h;
    const t_sheet_board& b = sheet.board;
    const double left = d(b.top_x), top = d(b.top_y), right = d(b.bottom_x), bottom = d(b.bottom_y);
    const t_measured_text caption =
        out.text(std::to_wstring(sheet_index + 1) + L"/" + std::to_wstring(sheet_count), k_black);
    const t_measured_text length = out.text(b.length.to_wide_text(), settings.color_size);
    const t_measured_text width = out.text(b.width.to_wide_text(), settings.color_size);
    const t_measured_text info = out.text(sheet_info_text(sheet, settings), settings.color_size);
    out.flat(length, (left + right) / 2 - length.width / 2, -h);
    out.upright(width, -h, (top + bottom) / 2 + width.width / 2);
    if (d(b.length) >= d(b.width) - k_square_tolerance) {
        out.flat(caption, left, -h);
        out.flat(info, (left + right) / 2 - info.width / 2, bottom);
    } else {
        out.upright(caption, -h, bottom);
        out.upright(info, right, (top + bottom) / 2 + info.width / 2);
    }
}

// Under a horizontal cut at its two ends, right of any other at its two ends; no fit test.
void add_cut_index_texts(t_sheet_texts& out, const t_cut_line& cut, const t_measured_text& number)
{
    const double x1 = d(cut.top_x), y1 = d(cut.top_y), blade = d(cut.thickness);
    if (cut.is_horizontal(k_square_tolerance)) {
        out.flat(number, x1, y1 + blade);
        out.flat(number, d(cut.bottom_x) - number.width, y1 + blade);
    } else {
        out.upright(number, x1 + blade, y1 + number.width);
        out.upright(number, x1 + blade, d(cut.bottom_y));
    }
}

bool any_piece_text(const t_show_info_2d& show)
{
    return show.show_part_size_2d || show.show_part_label_2d || show.show_customer_name_2d || show.show_piece_index ||
           show.show_custom_text_for_parts || show.show_edge_band;
}

} // namespace

void build_sheet_2d(t_drawing_list& list, t_sheet_result& sheet, const t_program_settings& settings, bool link)
{
    build_geometry(list, sheet, settings, link ? &sheet : nullptr);
}

void build_sheet_2d(t_drawing_list& list, const t_sheet_result& sheet, const t_program_settings& settings)
{
    build_geometry(list, sheet, settings, nullptr);
}

std::wstring sheet_info_text(const t_sheet_result& sheet, const t_program_settings& settings)
{
    const t_show_info_2d& show = settings.show_info_2d;
    std::wstring info = wide(txt_quantity) + L"=" + std::to_wstring(sheet.quantity);
    if (show.show_utilization_percent) {
        const double area = d(sheet.board.width) * d(sheet.board.length);
        double per_mille_thousandths = area != 0.0 ? std::trunc(d(sheet.size_of_parts) / (area / 100000.0)) : 0.0;
        if (!std::isfinite(per_mille_thousandths)) per_mille_thousandths = 0.0;
        wchar_t percent[64];
        std::swprintf(percent, 64, L"%.3f", per_mille_thousandths / 1000.0);
        info += L"; " + wide(txt_utilization) + L" (%)=" + percent + L"%";
    }
    if (show.show_label_sheet && !sheet.board.label.empty()) info += L"; " + sheet.board.label;
    if (show.show_material_name && !sheet.board.material.empty()) info += L"; " + sheet.board.material;
    if (show.show_num_pieces) info += L"; " + wide(txt_pieces) + L"=" + std::to_wstring(sheet.num_pieces());
    return info;
}

void add_sheet_texts_2d(t_text_measurer& measurer, const t_sheet_result& sheet, int sheet_index, int sheet_count,
                        t_drawing_list& list, double scale, const t_program_settings& settings,
                        const t_font_record& font, double font_factor)
{
    list.clear_texts();
    if (!(scale > 0.0 && std::isfinite(scale))) return;
    t_sheet_texts out{measurer, list, scale, font, font_factor, {}};
    t_text_item sample;
    sample.init_w_sample(font);
    t_label_metrics& m = out.metrics;
    m.h = measurer.text_height(sample, font_factor) / scale;
    m.w_W = measurer.text_width(sample, font_factor) / scale;
    m.w_x = out.text(m.x_text, k_black).width;
    m.w_sp = out.text(L" ", k_black).width;

    add_sheet_caption_texts_2d(out, sheet, sheet_index, sheet_count, settings);
    const t_show_info_2d& show = settings.show_info_2d;
    if (any_piece_text(show)) {
        const t_measured_text custom = out.text(show.custom_text_for_parts, settings.color_custom_text);
        for (std::size_t i = 0; i < sheet.pieces.size(); ++i)
            add_piece_texts_2d(sheet.pieces[i], static_cast<int>(i), custom, list, scale, settings, font, font_factor,
                               measurer, m);
    }
    if (show.show_cut_index)
        for (std::size_t i = 0; i < sheet.cuts.size(); ++i)
            add_cut_index_texts(out, sheet.cuts[i], out.text(std::to_wstring(i + 1), settings.color_cut_index));
    if (show.show_waste_size_2d)
        for (const t_waste_area& w : sheet.wastes)
            place_size_texts(list, {d(w.top_x), d(w.top_y), d(w.length), d(w.width)},
                             out.text(w.length.to_wide_text(), settings.color_size),
                             out.text(w.width.to_wide_text(), settings.color_size), {}, m);
}
