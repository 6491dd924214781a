// Finishing a sheet layout that the rectangular run has just converted from the engine's numbers:
// lengths as fractions, and the stock trims put back.

#include "model/record_helpers.h"
#include "model/sheet_result.h"

namespace {

template <typename T>
void corners_to_fractions(T& item, double denominator)
{
    item.top_x.to_fraction(denominator);
    item.top_y.to_fraction(denominator);
    item.bottom_x.to_fraction(denominator);
    item.bottom_y.to_fraction(denominator);
}

void sides_to_fractions(t_four_sides& sides, double denominator)
{
    sides.top_thick.to_fraction(denominator);
    sides.left_thick.to_fraction(denominator);
    sides.bottom_thick.to_fraction(denominator);
    sides.right_thick.to_fraction(denominator);
}

} // namespace

void t_sheet_result::to_fractions(double denominator)
{
    board.width.to_fraction(denominator);
    board.length.to_fraction(denominator);
    sides_to_fractions(board.trim, denominator);
    for (std::vector<t_cut_line>* list : {&cuts, &relative_cuts}) {
        for (t_cut_line& cut : *list) {
            corners_to_fractions(cut, denominator);
            cut.thickness.to_fraction(denominator);
        }
    }
    for (t_placed_piece& piece : pieces) {
        piece.width.to_fraction(denominator);
        piece.length.to_fraction(denominator);
        corners_to_fractions(piece, denominator);
        sides_to_fractions(piece.grinding, denominator);
    }
    for (t_waste_area& waste : wastes) {
        waste.width.to_fraction(denominator);
        waste.length.to_fraction(denominator);
        corners_to_fractions(waste, denominator);
        sides_to_fractions(waste.trim, denominator);
    }
    cut_length.to_fraction(denominator);
    waste_surface.to_fraction(denominator * denominator);
    size_of_parts.to_fraction(denominator * denominator);
}

namespace {

using t_mn = t_mixed_number;

t_mn plus(const t_mn& a, const t_mn& b)
{
    return t_mn::add(a, b);
}

t_mn minus(const t_mn& a, const t_mn& b)
{
    return t_mn::subtract(a, b);
}

// A trim is there when it is clearly more than the tolerance.
bool is_present(const t_mn& trim)
{
    const double v = trim.to_double();
    return !within(v, 1e-6) && v >= 1e-6;
}

// A trim thinner than the kerf leaves no strip: the strip's inner edge and the cut stay on the
// board instead of running past its edge.
t_mn at_least(const t_mn& value, const t_mn& limit)
{
    return t_mixed_number::less_than(value, limit) ? limit : value;
}

t_mn at_most(const t_mn& value, const t_mn& limit)
{
    return t_mixed_number::less_than(limit, value) ? limit : value;
}

template <typename T>
void shift(T& item, const t_mn& dx, const t_mn& dy)
{
    item.top_x.add_assign(dx);
    item.bottom_x.add_assign(dx);
    item.top_y.add_assign(dy);
    item.bottom_y.add_assign(dy);
}

t_waste_area trim_strip(const t_mn& x1, const t_mn& y1, const t_mn& x2, const t_mn& y2)
{
    t_waste_area strip;
    strip.top_x = x1;
    strip.top_y = y1;
    strip.bottom_x = x2;
    strip.bottom_y = y2;
    strip.length = minus(x2, x1);
    strip.width = minus(y2, y1);
    strip.is_trim = 1;
    return strip;
}

t_cut_line trim_cut(const t_mn& x1, const t_mn& y1, const t_mn& x2, const t_mn& y2, const t_mn& kerf,
                    std::int32_t level)
{
    t_cut_line cut;
    cut.top_x = x1;
    cut.top_y = y1;
    cut.bottom_x = x2;
    cut.bottom_y = y2;
    cut.thickness = kerf;
    cut.level = level;
    return cut;
}

// The strip, cut and relative cut of one present trim, and the length its cut adds.
struct t_trim_parts {
    t_waste_area strip;
    t_cut_line cut;
    t_cut_line relative_cut;
    t_mn cut_length;
};

} // namespace

void t_sheet_result::add_trims(const t_four_sides& trims, const t_mixed_number& kerf)
{
    const t_mn& top = trims.top_thick;
    const t_mn& left = trims.left_thick;
    const t_mn& bottom = trims.bottom_thick;
    const t_mn& right = trims.right_thick;
    const t_mn zero;

    const bool board_box_set = t_mixed_number::equals(board.bottom_x, board.length)
                               && t_mixed_number::equals(board.bottom_y, board.width)
                               && !is_exactly_zero(board.length);
    board.width = plus(board.width, plus(bottom, top));
    board.length = plus(board.length, plus(right, left));
    board.trim = trims;
    if (board_box_set) {
        board.bottom_x = board.length;
        board.bottom_y = board.width;
    }
    const t_mn L = board.length;
    const t_mn W = board.width;

    const bool has_top = is_present(top);
    const bool has_left = is_present(left);
    const bool has_bottom = is_present(bottom);
    const bool has_right = is_present(right);
    const std::int32_t h = (has_left || has_right) ? 1 : 0;
    const std::int32_t v = (has_top || has_bottom) ? 1 : 0;

    for (t_placed_piece& piece : pieces) shift(piece, left, top);
    for (t_waste_area& waste : wastes) shift(waste, left, top);
    for (std::vector<t_cut_line>* list : {&cuts, &relative_cuts}) {
        for (t_cut_line& cut : *list) {
            shift(cut, left, top);
            cut.level += h + v;
        }
    }

    // Inner edges of the strips: the kerf belongs to the strip's inner side.
    const t_mn left_edge = at_least(minus(left, kerf), zero);
    const t_mn right_edge = at_most(plus(minus(L, right), kerf), L);
    const t_mn top_edge = at_least(minus(top, kerf), zero);
    const t_mn bottom_edge = at_most(plus(minus(W, bottom), kerf), W);
    const t_mn right_cut = minus(L, right);
    const t_mn bottom_cut = minus(W, bottom);
    const t_mn right_relative = minus(right_cut, left);
    const t_mn bottom_relative = minus(bottom_cut, top);

    std::vector<t_trim_parts> parts;
    const auto add = [&](bool present, t_waste_area strip, t_cut_line cut, t_cut_line relative, t_mn length) {
        if (present)
            parts.push_back({std::move(strip), std::move(cut), std::move(relative), std::move(length)});
    };
    if (t_mixed_number::equals(L, W) || t_mixed_number::less_than(W, L)) {
        // The strips along the longer side run the full length; the other two lie between them.
        const t_mn inner_length = minus(right_cut, left);
        add(has_left, trim_strip(zero, zero, left_edge, W), trim_cut(left_edge, zero, left_edge, W, kerf, 0),
            trim_cut(left_edge, zero, left_edge, W, kerf, 0), W);
        add(has_right, trim_strip(right_edge, zero, L, W), trim_cut(right_cut, zero, right_cut, W, kerf, 0),
            trim_cut(right_relative, zero, right_relative, W, kerf, 0), W);
        add(has_top, trim_strip(left, zero, right_cut, top_edge),
            trim_cut(left, top_edge, right_cut, top_edge, kerf, h),
            trim_cut(left, top_edge, right_cut, top_edge, kerf, h), inner_length);
        add(has_bottom, trim_strip(left, bottom_edge, right_cut, W),
            trim_cut(left, bottom_cut, right_cut, bottom_cut, kerf, h),
            trim_cut(left, bottom_relative, right_cut, bottom_relative, kerf, h), inner_length);
    } else {
        const t_mn inner_width = minus(bottom_cut, top);
        add(has_top, trim_strip(zero, zero, L, top_edge), trim_cut(zero, top_edge, L, top_edge, kerf, 0),
            trim_cut(zero, top_edge, L, top_edge, kerf, 0), L);
        add(has_bottom, trim_strip(zero, bottom_edge, L, W),
            trim_cut(zero, bottom_cut, L, bottom_cut, kerf, 0),
            trim_cut(zero, bottom_relative, L, bottom_relative, kerf, 0), L);
        add(has_left, trim_strip(zero, top, left_edge, bottom_cut),
            trim_cut(left_edge, top, left_edge, bottom_cut, kerf, v),
            trim_cut(left_edge, top, left_edge, bottom_cut, kerf, v), inner_width);
        add(has_right, trim_strip(right_edge, top, L, bottom_cut),
            trim_cut(right_cut, top, right_cut, bottom_cut, kerf, v),
            trim_cut(right_relative, top, right_relative, bottom_cut, kerf, v), inner_width);
    }

    trim_count = static_cast<std::int32_t>(parts.size());
    std::vector<t_waste_area> new_wastes;
    std::vector<t_cut_line> new_cuts;
    std::vector<t_cut_line> new_relative_cuts;
    for (t_trim_parts& part : parts) {
        new_wastes.push_back(std::move(part.strip));
        new_cuts.push_back(std::move(part.cut));
        new_relative_cuts.push_back(std::move(part.relative_cut));
        cut_length.add_assign(part.cut_length);
    }
    for (t_waste_area& waste : wastes) new_wastes.push_back(std::move(waste));
    for (t_cut_line& cut : cuts) new_cuts.push_back(std::move(cut));
    for (t_cut_line& cut : relative_cuts) new_relative_cuts.push_back(std::move(cut));
    wastes = std::move(new_wastes);
    cuts = std::move(new_cuts);
    relative_cuts = std::move(new_relative_cuts);
}
