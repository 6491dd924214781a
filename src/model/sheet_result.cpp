#include "model/sheet_result.h"

#include "model/record_helpers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

bool t_cut_line::is_horizontal(double tolerance) const
{
    return std::fabs(top_y.to_double() - bottom_y.to_double()) <= tolerance;
}

t_mixed_number t_cut_line::length() const
{
    return t_mixed_number::add(t_mixed_number::subtract(bottom_x, top_x), t_mixed_number::subtract(bottom_y, top_y));
}

void t_cut_line::destroy()
{
    top_x = t_mixed_number();
    top_y = t_mixed_number();
    bottom_x = t_mixed_number();
    bottom_y = t_mixed_number();
    thickness = t_mixed_number();
}

bool t_waste_area::has_area() const
{
    return length.to_double() > 0.0 && width.to_double() > 0.0;
}

bool t_waste_area::is_reusable(const t_mixed_number& minimal_useful_size) const
{
    return is_trim == 0 && has_area() && t_mixed_number::greater_or_equal(length, minimal_useful_size)
           && t_mixed_number::greater_or_equal(width, minimal_useful_size);
}

void t_placed_piece::to_part_record(t_part_record& p, bool add_edge_band_thickness,
                                    bool subtract_grinding) const
{
    p.length = rotated ? width : length;
    p.width = rotated ? length : width;
    p.quantity = 1;
    p.grain = grain;
    p.allow_rotation = allow_rotation;
    p.label = label;
    p.customer = customer;
    p.id = part_index;
    p.use_it = 1;
    p.kind = k_kind_rectangle;
    p.angle_1 = 90.0;
    p.angle_2 = 90.0;
    p.edge_band = edge_band;
    p.grinding = grinding;
    p.color = color;
    if (rotated) {
        p.edge_band.turn_back();
        p.grinding.turn_back();
        p.edge_band.rotated = 1;
        p.grinding.rotated = 1;
    }
    if (add_edge_band_thickness) {
        p.length.add_assign(p.edge_band.left_thick);
        p.length.add_assign(p.edge_band.right_thick);
        p.width.add_assign(p.edge_band.top_thick);
        p.width.add_assign(p.edge_band.bottom_thick);
    }
    if (subtract_grinding) {
        p.length.subtract_assign(p.grinding.left_thick);
        p.length.subtract_assign(p.grinding.right_thick);
        p.width.subtract_assign(p.grinding.top_thick);
        p.width.subtract_assign(p.grinding.bottom_thick);
    }
}

void t_sheet_result::clear()
{
    cuts.clear();
    wastes.clear();
    pieces.clear();
    relative_cuts.clear();
    solution_cost = 0.0;
    size_of_parts = t_mixed_number();
    mass = t_mixed_number();
}

namespace {

bool near(const t_mixed_number& a, const t_mixed_number& b, double tolerance)
{
    return within(a.to_double(), b.to_double(), tolerance);
}

template <typename T>
bool same_corners(const T& a, const T& b, double tolerance)
{
    return near(a.top_x, b.top_x, tolerance) && near(a.top_y, b.top_y, tolerance)
           && near(a.bottom_x, b.bottom_x, tolerance) && near(a.bottom_y, b.bottom_y, tolerance);
}

bool same_piece(const t_placed_piece& a, const t_placed_piece& b, double tolerance)
{
    return same_corners(a, b, tolerance) && a.edge_band.same_names(b.edge_band) && a.label == b.label
           && !a.grinding.differs(b.grinding) && a.customer == b.customer && a.part_index == b.part_index;
}

// Every item of theirs matched with a distinct item of ours, each taking the first free one that
// fits, so that the same set in another order still matches.
template <typename T, typename Same>
bool match_all(const std::vector<T>& ours, const std::vector<T>& theirs, Same same)
{
    std::vector<bool> taken(ours.size(), false);
    for (const T& item : theirs) {
        bool found = false;
        for (std::size_t i = 0; i < ours.size() && !found; ++i) {
            if (taken[i] || !same(ours[i], item)) continue;
            taken[i] = true;
            found = true;
        }
        if (!found) return false;
    }
    return true;
}

} // namespace

bool t_sheet_result::same_layout(const t_sheet_result& other, double tolerance) const
{
    const t_sheet_board& a = board;
    const t_sheet_board& b = other.board;
    if (!near(a.length, b.length, tolerance) || !near(a.width, b.width, tolerance)) return false;
    if (a.material != b.material || a.label != b.label) return false;
    if (!within(a.sheet_price, b.sheet_price, tolerance)) return false;
    if (a.trim.differs(b.trim)) return false;
    if (a.priority != b.priority || a.grain != b.grain) return false;
    // Layouts of two stock rows stay apart, so that applying the solution takes each from its own row.
    if (a.id != b.id) return false;
    if (pieces.size() != other.pieces.size() || cuts.size() != other.cuts.size()) return false;
    const auto piece_fits = [tolerance](const t_placed_piece& x, const t_placed_piece& y) {
        return same_piece(x, y, tolerance);
    };
    const auto cut_fits = [tolerance](const t_cut_line& x, const t_cut_line& y) {
        return same_corners(x, y, tolerance);
    };
    return match_all(pieces, other.pieces, piece_fits) && match_all(cuts, other.cuts, cut_fits);
}

namespace {

std::uint64_t text_hash(const std::wstring& text) { return std::hash<std::wstring>{}(text); }

template <typename T>
void add_corners(t_layout_position& position, const T& item)
{
    for (const t_mixed_number* corner : {&item.top_x, &item.top_y, &item.bottom_x, &item.bottom_y})
        position.add(corner->to_double());
}

} // namespace

t_layout_key t_sheet_result::layout_key(double tolerance) const
{
    std::uint64_t exact = 0;
    for (const std::uint64_t value :
         {text_hash(board.material), text_hash(board.label), static_cast<std::uint64_t>(board.priority),
          static_cast<std::uint64_t>(board.grain), static_cast<std::uint64_t>(board.id),
          static_cast<std::uint64_t>(pieces.size()), static_cast<std::uint64_t>(cuts.size())})
        exact = hash_step(exact, value);
    // Pieces match in any order: their hashes are added.
    std::uint64_t piece_set = 0;
    t_layout_position position;
    position.add(board.length.to_double());
    position.add(board.width.to_double());
    position.add(board.sheet_price);
    for (const t_placed_piece& piece : pieces) {
        piece_set += hash_step(hash_step(hash_step(0, text_hash(piece.label)), text_hash(piece.customer)),
                               static_cast<std::uint64_t>(piece.part_index));
        add_corners(position, piece);
    }
    for (const t_cut_line& cut : cuts) add_corners(position, cut);
    return position.key(hash_step(exact, piece_set), tolerance);
}

void t_list_of_sheets_2d::colour_part_pieces(std::int32_t part, std::int32_t color)
{
    for (const std::unique_ptr<t_sheet_result>& sheet : items)
        for (t_placed_piece& piece : sheet->pieces)
            if (piece.part_index == part) piece.color = color;
}
