#include "drawing/label_placement.h"

#include "files/program_settings.h"
#include "model/sheet_result.h"

#include <cstdio>
#include <utility>

namespace {

// Sides compared with one or two line heights allow this much.
constexpr double k_line_tolerance = 1e-6;

bool fits_lines(double lines_height, double side)
{
    return lines_height <= side + k_line_tolerance;
}

// The block's texts in runs no longer than room, a gap between neighbours: each run is its first
// index and its length. False when a text is wider than room.
struct t_run {
    std::size_t first = 0;
    std::size_t count = 0;
    double length = 0.0;
};

bool pack_runs(const t_text_block& block, double room, double gap, std::vector<t_run>& runs)
{
    runs.clear();
    for (std::size_t i = 0; i < block.size(); ++i) {
        const double b = block[i]->width;
        if (b > room) return false;
        if (!runs.empty() && runs.back().length + gap + b <= room) {
            runs.back().length += gap + b;
            ++runs.back().count;
        } else {
            runs.push_back({i, 1, b});
        }
    }
    return true;
}

void add_packed_lines(t_drawing_list& list, const t_drawing_rect_values& r, const t_text_block& block,
                      const std::vector<t_run>& runs, const t_label_metrics& m)
{
    for (std::size_t k = 0; k < runs.size(); ++k) {
        double x = r.left + (r.length - runs[k].length) / 2;
        const double y = r.top + static_cast<double>(k) * m.h;
        for (std::size_t i = runs[k].first; i < runs[k].first + runs[k].count; ++i) {
            add_flat_text(list, *block[i], x, y, m);
            x += block[i]->width + m.w_sp;
        }
    }
}

// Each column centred along the height, its first text lowest, the next a gap above it.
void add_packed_columns(t_drawing_list& list, const t_drawing_rect_values& r, const t_text_block& block,
                        const std::vector<t_run>& runs, const t_label_metrics& m)
{
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const double x = r.left + static_cast<double>(k) * m.h;
        double y = r.top + (r.width + runs[k].length) / 2;
        for (std::size_t i = runs[k].first; i < runs[k].first + runs[k].count; ++i) {
            add_upright_text(list, *block[i], x, y);
            y -= block[i]->width + m.w_sp;
        }
    }
}

bool every_width_at_most(const t_text_block& block, double side)
{
    for (const t_measured_text* t : block)
        if (t->width > side) return false;
    return true;
}

// One way of setting the size labels: up to two labels and the area left for the block.
struct t_label_spot {
    const t_measured_text* text = nullptr;
    double x = 0.0;
    double y = 0.0;
    bool upright = false;
};

struct t_arrangement {
    bool fits = false;
    t_label_spot spots[2];
    t_drawing_rect_values inner;
};

constexpr int k_arrangement_count = 9;

// Arrangement k (0-based) of the nine, in the order they are tried: the two labels on the top edge
// and along the left edge, three ways; the joined text on the top edge, along the left edge, in the
// middle row, in the middle column; both labels on two lines, or in two columns.
t_arrangement arrangement(int k, const t_drawing_rect_values& r, const t_measured_text& lt, const t_measured_text& wt,
                          const t_measured_text& joined, const t_label_metrics& m)
{
    const double x0 = r.left, y0 = r.top, L = r.length, W = r.width, h = m.h, wW = m.w_W;
    const double aL = lt.width, aW = wt.width, aJ = joined.width;
    const t_drawing_rect_values corner_inner{x0 + h, y0 + h, L - h, W - h};
    const t_label_spot length_after_corner{&lt, x0 + wW / 2 + L / 2 - aL / 2, y0, false};
    const t_label_spot width_centred{&wt, x0, y0 + W / 2 + aW / 2, true};
    t_arrangement a;
    switch (k) {
    case 0:
        a = {L >= wW + aL && W >= wW + aW, {length_after_corner, width_centred}, corner_inner};
        break;
    case 1:
        a = {L >= aL && W >= wW + aW,
             {{&lt, x0 + L / 2 - aL / 2, y0, false}, {&wt, x0, y0 + wW + (W - wW) / 2 + aW / 2, true}},
             corner_inner};
        break;
    case 2:
        a = {L >= wW + aL && W >= aW, {length_after_corner, width_centred}, corner_inner};
        break;
    case 3:
        a = {L >= aJ && fits_lines(h, W), {{&joined, x0 + L / 2 - aJ / 2, y0, false}}, {x0, y0 + h, L, W - h}};
        break;
    case 4:
        a = {W >= aJ && fits_lines(h, L), {{&joined, x0, y0 + W / 2 + aJ / 2, true}}, {x0 + h, y0, L - h, W}};
        break;
    case 5:
        a = {L >= aJ + m.w_sp && fits_lines(h, W),
             {{&joined, x0, y0 + (W - h) / 2, false}},
             {x0 + aJ + m.w_sp, y0 + (W - h) / 2, L - aJ - m.w_sp, h}};
        break;
    case 6:
        a = {W >= aJ + m.w_sp && fits_lines(h, L),
             {{&joined, x0 + (L - h) / 2, y0 + aJ, true}},
             {x0 + (L - h) / 2, y0 + aJ + m.w_sp, h, W - aJ - m.w_sp}};
        break;
    case 7:
        a = {L >= aL && L >= aW && fits_lines(2 * h, W),
             {{&lt, x0 + L / 2 - aL / 2, y0, false}, {&wt, x0 + L / 2 - aW / 2, y0 + h, false}},
             {x0, y0 + 2 * h, L, W - 2 * h}};
        break;
    default:
        a = {W >= aL && W >= aW && fits_lines(2 * h, L),
             {{&lt, x0, y0 + W / 2 + aL / 2, true}, {&wt, x0 + h, y0 + W / 2 + aW / 2, true}},
             {x0 + 2 * h, y0, L - 2 * h, W}};
        break;
    }
    return a;
}

void add_spot(t_drawing_list& list, const t_label_spot& spot, const t_label_metrics& m)
{
    if (spot.text == nullptr) return;
    if (spot.upright)
        add_upright_text(list, *spot.text, spot.x, spot.y);
    else
        add_flat_text(list, *spot.text, spot.x, spot.y, m);
}

bool has_text(const t_measured_text& t)
{
    return !t.item.text.empty();
}

} // namespace

t_measured_text measure_text(t_text_measurer& measurer, std::wstring text, const t_font_record& font,
                             std::int32_t color, double font_factor, double scale)
{
    t_measured_text t{t_text_item(std::move(text), font, color), 0.0};
    t.width = measurer.text_width(t.item, font_factor) / scale;
    return t;
}

void add_flat_text(t_drawing_list& list, const t_measured_text& t, double x, double y, const t_label_metrics& m)
{
    list.add_text(t.item, x, y, 0.0, m.h);
}

void add_upright_text(t_drawing_list& list, const t_measured_text& t, double x, double y)
{
    list.add_text(t.item, x, y, 90.0, -t.width);
}

bool place_centre_texts(bool add, t_drawing_list& list, const t_drawing_rect_values& r, const t_text_block& block,
                        const t_label_metrics& m)
{
    const double L = r.length, W = r.width, h = m.h;
    const std::size_t n = block.size();
    if (n == 0) return true;
    if (W < h - k_line_tolerance && L < h - k_line_tolerance) return false;
    for (const t_measured_text* t : block)
        if (t->width > L && t->width > W) return false;
    const double block_height = static_cast<double>(n) * h;
    if (fits_lines(block_height, W) && every_width_at_most(block, L)) {
        if (add)
            for (std::size_t i = 0; i < n; ++i)
                add_flat_text(list, *block[i], r.left + L / 2 - block[i]->width / 2, r.top + static_cast<double>(i) * h, m);
        return true;
    }
    if (fits_lines(block_height, L) && every_width_at_most(block, W)) {
        if (add)
            for (std::size_t i = 0; i < n; ++i)
                add_upright_text(list, *block[i], r.left + static_cast<double>(i) * h, r.top + W / 2 + block[i]->width / 2);
        return true;
    }
    if (n == 1) return false;
    std::vector<t_run> runs;
    if (pack_runs(block, L, m.w_sp, runs) && fits_lines(static_cast<double>(runs.size()) * h, W)) {
        if (add) add_packed_lines(list, r, block, runs, m);
        return true;
    }
    if (pack_runs(block, W, m.w_sp, runs) && fits_lines(static_cast<double>(runs.size()) * h, L)) {
        if (add) add_packed_columns(list, r, block, runs, m);
        return true;
    }
    return false;
}

bool place_size_texts(t_drawing_list& list, const t_drawing_rect_values& r, const t_measured_text& length_text,
                      const t_measured_text& width_text, const t_text_block& block, const t_label_metrics& m)
{
    t_measured_text joined{t_text_item::join(length_text.item, m.x_text, width_text.item),
                           length_text.width + m.w_x + width_text.width};
    for (int k = 0; k < k_arrangement_count; ++k) {
        const t_arrangement a = arrangement(k, r, length_text, width_text, joined, m);
        if (!a.fits || !place_centre_texts(false, list, a.inner, block, m)) continue;
        for (const t_label_spot& spot : a.spots) add_spot(list, spot, m);
        place_centre_texts(true, list, a.inner, block, m);
        return true;
    }
    return false;
}

bool place_piece_size_texts(t_drawing_list& list, const t_placed_piece& piece, bool band_names,
                            const t_measured_text& length_text, const t_measured_text& width_text,
                            const t_band_name_texts& names, const t_text_block& block, const t_label_metrics& m)
{
    const t_drawing_rect_values whole{piece.top_x.to_double(), piece.top_y.to_double(), piece.length.to_double(),
                                      piece.width.to_double()};
    const bool any_name = has_text(names.top) || has_text(names.left) || has_text(names.bottom) || has_text(names.right);
    if (band_names && any_name) {
        const double h = m.h;
        const double nL = has_text(names.left), nR = has_text(names.right);
        const double nT = has_text(names.top), nB = has_text(names.bottom);
        if (whole.length >= (nL + nR) * h && whole.width >= (nT + nB) * h) {
            const t_drawing_rect_values inner{whole.left + nL * h, whole.top + nT * h, whole.length - (nL + nR) * h,
                                              whole.width - (nT + nB) * h};
            if (place_size_texts(list, inner, length_text, width_text, block, m)) {
                const double across = whole.left + m.w_W / 2 + whole.length / 2;
                const double along = whole.top + whole.width / 2;
                if (has_text(names.top)) add_flat_text(list, names.top, across - names.top.width / 2, whole.top, m);
                if (has_text(names.bottom))
                    add_flat_text(list, names.bottom, across - names.bottom.width / 2, whole.top + whole.width - h, m);
                if (has_text(names.left)) add_upright_text(list, names.left, whole.left, along + names.left.width / 2);
                if (has_text(names.right))
                    add_upright_text(list, names.right, whole.left + whole.length - h, along + names.right.width / 2);
                return true;
            }
        }
    }
    return place_size_texts(list, whole, length_text, width_text, block, m);
}

void add_piece_texts_2d(const t_placed_piece& piece, int index, const t_measured_text& custom_text,
                        t_drawing_list& list, double scale, const t_program_settings& settings,
                        const t_font_record& font, double font_factor, t_text_measurer& measurer,
                        const t_label_metrics& m)
{
    const t_show_info_2d& show = settings.show_info_2d;
    auto text = [&](const std::wstring& s, std::int32_t color) {
        return measure_text(measurer, s, font, color, font_factor, scale);
    };
    const bool with_label = show.show_part_label_2d && !piece.label.empty();
    const bool with_customer = show.show_customer_name_2d && !piece.customer.empty();
    const bool with_number = show.show_piece_index != 0;
    const bool with_custom = show.show_custom_text_for_parts && has_text(custom_text);
    const t_measured_text label = with_label ? text(piece.label, settings.color_label) : t_measured_text{};
    const t_measured_text customer = with_customer ? text(piece.customer, settings.color_customer) : t_measured_text{};
    t_measured_text number;
    if (with_number) number = text(std::to_wstring(index + 1), settings.color_piece_index);

    // The whole block first, then pairs, then single texts; the user text only in the whole block.
    std::vector<t_text_block> blocks(1);
    if (with_label) blocks[0].push_back(&label);
    if (with_customer) blocks[0].push_back(&customer);
    if (with_number) blocks[0].push_back(&number);
    if (with_custom) blocks[0].push_back(&custom_text);
    if (with_label && with_customer) blocks.push_back({&label, &customer});
    if (with_label && with_number) blocks.push_back({&label, &number});
    if (with_customer && with_number) blocks.push_back({&customer, &number});
    if (with_label) blocks.push_back({&label});
    if (with_customer) blocks.push_back({&customer});
    if (with_number) blocks.push_back({&number});

    if (show.show_part_size_2d) {
        const bool band_names = show.show_edge_band && !show.show_edge_band_as_line;
        const t_measured_text length_text = text(piece.length.to_wide_text(), settings.color_size);
        const t_measured_text width_text = text(piece.width.to_wide_text(), settings.color_size);
        t_band_name_texts names;
        if (band_names) {
            const t_edge_bands& bands = piece.edge_band;
            names = {text(bands.top_name, k_black), text(bands.left_name, k_black), text(bands.bottom_name, k_black),
                     text(bands.right_name, k_black)};
        }
        blocks.emplace_back();  // sizes alone
        for (const t_text_block& block : blocks)
            if (place_piece_size_texts(list, piece, band_names, length_text, width_text, names, block, m)) return;
        blocks.pop_back();
    }
    const t_drawing_rect_values whole{piece.top_x.to_double(), piece.top_y.to_double(), piece.length.to_double(),
                                      piece.width.to_double()};
    for (const t_text_block& block : blocks)
        if (place_centre_texts(true, list, whole, block, m)) return;
}
