// Block placement: decodes one genome of the block layout search into a guillotine layout. At each
// position it picks the free rectangle and the block of identical parts that suit the part best,
// places the block in the rectangle's corner with its cuts, splits the rest of the rectangle in two
// and joins leftover rectangles of neighbouring blocks again where the cuts allow.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "engines/sheet/block_decoding.h"

namespace {

// Which way an area J joins its parent P: side by side (J right of P, along x) or stacked (J below P,
// along y). `cross_cut` is the cut both areas start from, `near_cut` and `far_cut` bound an area
// before and after it along the join.
struct t_join_axis {
    int t_sheet_free_area::*lo;
    int t_sheet_free_area::*hi;
    int t_sheet_free_area::*size;
    int t_sheet_free_area::*cross_size;
    int t_sheet_free_area::*cross_cut;
    int t_sheet_free_area::*near_cut;
    int t_sheet_free_area::*far_cut;
    int t_sheet_engine_cut::*cut_lo;
    int t_sheet_engine_cut::*cut_hi;
    int t_sheet_engine_cut::*cut_cross_lo;
    int t_sheet_engine_cut::*cut_cross_hi;
};

constexpr t_join_axis k_side_by_side{&t_sheet_free_area::x1,       &t_sheet_free_area::x2,
                                     &t_sheet_free_area::area_width, &t_sheet_free_area::area_height,
                                     &t_sheet_free_area::cut_top,  &t_sheet_free_area::cut_left,
                                     &t_sheet_free_area::cut_right, &t_sheet_engine_cut::x1,
                                     &t_sheet_engine_cut::x2,      &t_sheet_engine_cut::y1,
                                     &t_sheet_engine_cut::y2};
constexpr t_join_axis k_stacked{&t_sheet_free_area::y1,        &t_sheet_free_area::y2,
                                &t_sheet_free_area::area_height, &t_sheet_free_area::area_width,
                                &t_sheet_free_area::cut_left,  &t_sheet_free_area::cut_top,
                                &t_sheet_free_area::cut_bottom, &t_sheet_engine_cut::y1,
                                &t_sheet_engine_cut::y2,       &t_sheet_engine_cut::x1,
                                &t_sheet_engine_cut::x2};

class t_decoder : t_block_decoding {
public:
    using t_block_decoding::t_block_decoding;

    void run();

private:
    t_choice choose_free_area(const t_runs& runs, int q) const;
    static int count_in(int room, int size, bool single);
    // How many parts fit each way in the room, at least one where no far trim is in the way.
    t_block_counts count_parts(const t_area_room& room, int pw, int ph, bool single) const;
    // The score of a bw by bh block of part q in area a and the split after it; none past the
    // longest cut.
    std::optional<t_block_score> score_block(const t_sheet_free_area& a, int bw, int bh, int q) const;
    bool room_for_block(int pieces) const;
    void place_block(const t_choice& choice, int position, int q);
    void split(int i, int n_index, uint8_t direction, int ox, int oy, int bw, int bh, int columns, int rows);
    void join(int i, int n_index, uint8_t direction);
    bool join_along(const t_join_axis& axis, int p, int j, int n_index);
    void remove_cut(int removed, int replacement, int n_index);
    // The sizes of the free areas at least `thinnest` both ways that no other area holds in both
    // directions.
    void collect_outer_sizes(std::vector<std::pair<int, int>>& sizes, int thinnest) const;
    // The first position from `position` on whose part fits one of `sizes` as it lies, or turned
    // when it may turn; the part count when none does.
    int next_fitting_position(int position, const std::vector<std::pair<int, int>>& sizes) const;
};

// How many parts of `size` (with the kerf) fit along `room`. For a block of one part only whether
// one fits matters, so the count is capped at 1 there and the division, slow beside the rest of the
// search, is left out.
int t_decoder::count_in(int room, int size, bool single)
{
    if (single && size > 0) return room >= size ? 1 : (room > -size ? 0 : room / size);
    return room / size;
}

bool t_decoder::room_for_block(int pieces) const
{
    // A block records its pieces, at most pieces + 3 cuts and three new free areas (two trim areas
    // and the split-off one).
    return c_.piece_count + pieces <= static_cast<int>(out_.pieces.size()) &&
           c_.cut_count + pieces + 3 <= static_cast<int>(out_.cuts.size()) &&
           c_.free_area_count + 3 <= static_cast<int>(out_.free_areas.size());
}

t_decoder::t_choice t_decoder::choose_free_area(const t_runs& runs, int q) const
{
    const bool may_rotate = parts_[q].may_rotate != 0;
    const auto holds = [may_rotate](int pw, int ph, int w, int h) {
        return (pw <= w && ph <= h) || (may_rotate && ph <= w && pw <= h);
    };
    // A part without a twin after it only ever forms a block of one.
    const bool single = runs.identical == 1;
    const t_area_rules rules{
        0.01,
        [&](const t_sheet_free_area& a, const t_area_room& room, int pw, int ph) {
            return holds(pw, ph, a.area_width, a.area_height) && holds(pw, ph, room.uw, room.uh);
        },
        [&](const t_sheet_free_area&, const t_area_room& room, int pw, int ph) {
            return count_parts(room, pw, ph, single);
        },
        [&](const t_sheet_free_area& a, int bw, int bh, int, int) { return score_block(a, bw, bh, q); }};
    return choose_area(std::views::iota(0, c_.free_area_count), runs, q, rules);
}

t_decoder::t_block_counts t_decoder::count_parts(const t_area_room& room, int pw, int ph, bool single) const
{
    const int K = kerf_;
    const int ex = max_cut_ > 0 ? std::min(room.ex, max_cut_) : room.ex;
    const int ey = max_cut_ > 0 ? std::min(room.ey, max_cut_) : room.ey;
    t_block_counts n{count_in(ex, pw + K, single), count_in(ey, ph + K, single), count_in(ex, ph + K, single),
                     count_in(ey, pw + K, single)};
    if (n.cx == 0 && room.fr == 0 && ph <= room.uh) n.cx = 1;
    if (n.cy == 0 && room.fb == 0 && pw <= room.uw) n.cy = 1;
    if (n.tx == 0 && room.fr == 0 && pw <= room.uh) n.tx = 1;
    if (n.ty == 0 && room.fb == 0 && ph <= room.uw) n.ty = 1;
    return n;
}

std::optional<t_decoder::t_block_score> t_decoder::score_block(const t_sheet_free_area& a, int bw, int bh,
                                                                int q) const
{
    if (max_cut_ > 0 && !((a.area_height <= max_cut_ || a.area_width <= max_cut_) && bw <= max_cut_ && bh <= max_cut_))
        return std::nullopt;
    const double W = a.area_width;
    const double H = a.area_height;
    const double s1 = std::max(bw * (H - bh), H * (W - bw));
    const double s2 = std::max(W * (H - bh), bh * (W - bw));
    if (max_cut_ > 0 && max_cut_ < H) return t_block_score{s2, 0};
    if (max_cut_ > 0 && max_cut_ < W) return t_block_score{s1, 1};
    uint8_t direction;
    if (bw == a.area_width) {
        direction = 1;
    } else if (bh == a.area_height) {
        direction = 0;
    } else if (c_.scoring_rule == 0) {
        direction = c_.direction[q];
    } else if (std::fabs(s1 - s2) <= 0.01) {
        const double m1 = std::min(bw * (H - bh), H * (W - bw));
        const double m2 = std::min(W * (H - bh), bh * (W - bw));
        direction = m1 < m2 - 0.01 ? 1 : 0;
    } else {
        direction = s1 >= s2 ? 1 : 0;
    }
    return t_block_score{std::max(s1, s2), direction};
}

void t_decoder::place_block(const t_choice& choice, int position, int q)
{
    const int i = choice.area;
    const int columns = choice.columns;
    const int rows = choice.rows;
    const int count = columns * rows;
    if (choice.turned)
        for (int k = position; k < position + count; ++k) c_.rotation[c_.order[k]] ^= 1;

    const t_four_trims& trims = sheet_.trims;
    const int K = kerf_;
    const t_solver_part& head = parts_[q];
    const int pw = c_.rotation[q] ? head.width : head.length;
    const int ph = c_.rotation[q] ? head.length : head.width;
    const int bw = columns * pw + (columns - 1) * K;
    const int bh = rows * ph + (rows - 1) * K;

    t_sheet_free_area A = out_.free_areas[i];
    uint8_t direction = choice.direction;
    const int near_top = A.y1 == 0 ? trims.top : 0;
    const int near_left = A.x1 == 0 ? trims.left : 0;
    const int far_bottom = A.y2 == sheet_.width ? trims.bottom : 0;
    const int far_right = A.x2 == sheet_.length ? trims.right : 0;
    if (A.area_height - bh - far_bottom == near_top)
        direction = 0;
    else if (A.area_width - bw - far_right == near_left)
        direction = 1;
    c_.direction[q] = direction;
    c_.used_area += static_cast<double>(pw) * ph * count;
    c_.extent_x = std::max(c_.extent_x, A.x1 + bw);
    c_.extent_y = std::max(c_.extent_y, A.y1 + bh);
    const int ox = near_x(A);
    const int oy = near_y(A);
    const int x0 = A.x1 + ox;
    const int y0 = A.y1 + oy;

    for (int k = 0; k < columns; ++k) {
        if (k >= 1) add_cut(x0 + k * pw + (k - 1) * K, y0, x0 + k * pw + (k - 1) * K, y0 + bh, K, 0, 1);
        const int column_x = x0 + k * (pw + K);
        for (int j = 0; j < rows; ++j) {
            if (j >= 1) {
                const int y = y0 + j * ph + (j - 1) * K;
                add_cut(column_x, y, column_x + pw, y, K, 0, 1);
            }
            add_piece(c_.order[position + k * rows + j], column_x, y0 + j * (ph + K), pw, ph);
        }
    }

    if (ox >= 1) {
        t_sheet_free_area t = A;
        t.x2 = ox - K;
        t.y2 = A.y1 + oy + bh;
        set_size(t);
        t.sides.left = ox;
        if (direction == 1) t.sides.top = oy;
        t.parent = -1;
        t.is_trim = 1;
        out_.free_areas[c_.free_area_count++] = t;
        add_cut(ox - K, A.y1, ox - K, A.y1 + oy + bh, K, direction == 1 ? 2 : 0, 0);
    }
    if (oy >= 1) {
        t_sheet_free_area t = A;
        t.x1 = x0;
        t.x2 = x0 + bw;
        t.y2 = oy - K;
        set_size(t);
        t.sides.top = oy;
        t.parent = -1;
        t.is_trim = 1;
        out_.free_areas[c_.free_area_count++] = t;
        add_cut(x0, oy - K, x0 + bw, oy - K, K, direction == 1 ? 3 : 0, 0);
    }

    const int n_index = c_.free_area_count;
    split(i, n_index, direction, ox, oy, bw, bh, columns, rows);
    join(i, n_index, direction);
    const t_sheet_free_area& N = out_.free_areas[n_index];
    if (N.area_width > 0 && N.area_height > 0) ++c_.free_area_count;
}

void t_decoder::split(int i, int n_index, uint8_t direction, int ox, int oy, int bw, int bh, int columns,
                      int rows)
{
    const int K = kerf_;
    t_sheet_free_area& A = out_.free_areas[i];
    t_sheet_free_area& N = out_.free_areas[n_index];
    const t_sheet_free_area old = A;
    N = old;
    N.parent = i;
    split_areas(old, direction, ox, oy, bw, bh, A, N);
    if (direction == 1) {
        if (N.area_width > -K) {
            const int thickness = N.area_width < 0 ? K + N.area_width : K;
            const int cut = add_cut(old.x1 + ox + bw, old.y1, old.x1 + ox + bw, old.y2, thickness, 0, columns);
            N.cut_left = cut;
            A.cut_right = cut;
        }
        if (A.area_height > -K) {
            const int thickness = A.area_height < 0 ? K + A.area_height : K;
            const int y = old.y1 + oy + bh;
            A.cut_top = add_cut(old.x1, y, old.x1 + ox + bw, y, thickness, 0, 1);
        }
    } else {
        if (N.area_height > -K) {
            const int thickness = N.area_height < 0 ? K + N.area_height : K;
            const int y = old.y1 + oy + bh;
            const int cut = add_cut(old.x1, y, old.x2, y, thickness, 0, rows);
            N.cut_top = cut;
            A.cut_bottom = cut;
        }
        if (A.area_width > -K) {
            const int thickness = A.area_width < 0 ? K + A.area_width : K;
            const int x = old.x1 + ox + bw;
            A.cut_left = add_cut(x, old.y1, x, old.y1 + oy + bh, thickness, 0, 1);
        }
    }
}

void t_decoder::join(int i, int n_index, uint8_t direction)
{
    const t_sheet_free_area& A = out_.free_areas[i];
    if (A.area_width <= 0 || A.area_height <= 0 || A.parent < 0) return;
    const int p = A.parent;
    const t_sheet_free_area& P = out_.free_areas[p];
    if (P.area_width <= 0 || P.area_height <= 0) return;
    if (direction == 1) {
        if (!join_along(k_side_by_side, p, i, n_index)) join_along(k_stacked, p, n_index, n_index);
    } else {
        if (!join_along(k_stacked, p, i, n_index)) join_along(k_side_by_side, p, n_index, n_index);
    }
}

bool t_decoder::join_along(const t_join_axis& axis, int p, int j, int n_index)
{
    if (p == j) return false;
    t_sheet_free_area& P = out_.free_areas[p];
    t_sheet_free_area& J = out_.free_areas[j];
    // An area with no room left would only shrink P.
    if (J.area_width <= 0 || J.area_height <= 0) return false;
    const int K = kerf_;
    if (J.*axis.cross_size != P.*axis.cross_size) return false;
    if (max_cut_ > 0 && J.*axis.size + P.*axis.size > max_cut_) return false;
    if (P.*axis.cross_cut < 0 || J.*axis.cross_cut < 0) return false;
    t_sheet_engine_cut& edge_p = out_.cuts[P.*axis.cross_cut];
    const t_sheet_engine_cut& edge_j = out_.cuts[J.*axis.cross_cut];
    if (edge_p.*axis.cut_cross_lo != edge_j.*axis.cut_cross_lo ||
        std::abs(edge_p.*axis.cut_hi - edge_j.*axis.cut_lo) > K)
        return false;
    if (std::abs(P.*axis.hi - J.*axis.lo) > K) return false;
    if (J.*axis.near_cut < 0 || J.*axis.near_cut != P.*axis.far_cut) return false;
    t_sheet_engine_cut& shared = out_.cuts[J.*axis.near_cut];
    auto same_span = [&](int other) {
        return other < 0 || (shared.*axis.cut_cross_lo == out_.cuts[other].*axis.cut_cross_lo &&
                             shared.*axis.cut_cross_hi == out_.cuts[other].*axis.cut_cross_hi);
    };
    if (!same_span(J.*axis.far_cut) || !same_span(P.*axis.near_cut)) return false;

    shared.*axis.cut_cross_hi = edge_p.*axis.cut_cross_hi;
    edge_p.*axis.cut_hi = edge_j.*axis.cut_hi;
    edge_p.count = std::max(edge_p.count, edge_j.count);
    P.*axis.far_cut = J.*axis.far_cut;
    P.*axis.hi = J.*axis.hi;
    set_size(P);
    P.sides = sides_of(P);
    out_.free_areas[n_index].parent = p;
    const int removed = J.*axis.cross_cut;
    J.x2 = J.x1;
    J.y2 = J.y1;
    set_size(J);
    J.cut_top = J.cut_left = J.cut_bottom = J.cut_right = -1;
    remove_cut(removed, P.*axis.cross_cut, n_index);
    return true;
}

// Keeps the cut list without gaps: the last cut moves into the removed one's place. References to the
// removed cut go to the cut that absorbed it, references to the moved one follow it.
void t_decoder::remove_cut(int removed, int replacement, int n_index)
{
    const int last = c_.cut_count - 1;
    auto remap = [&](int from, int to) {
        for (int a = 0; a <= n_index; ++a) {
            t_sheet_free_area& f = out_.free_areas[a];
            for (int* ref : {&f.cut_top, &f.cut_left, &f.cut_bottom, &f.cut_right})
                if (*ref == from) *ref = to;
        }
    };
    remap(removed, replacement);
    if (removed != last) {
        out_.cuts[removed] = out_.cuts[last];
        remap(last, removed);
    }
    --c_.cut_count;
}

void t_decoder::collect_outer_sizes(std::vector<std::pair<int, int>>& sizes, int thinnest) const
{
    // An area thinner than every part holds none; an area another holds both ways adds nothing.
    sizes.clear();
    for (int i = 0; i < c_.free_area_count; ++i) {
        const int w = out_.free_areas[i].area_width;
        const int h = out_.free_areas[i].area_height;
        if (std::min(w, h) < thinnest) continue;
        const auto held_by = [](int w1, int h1, const std::pair<int, int>& size) {
            return w1 <= size.first && h1 <= size.second;
        };
        if (std::any_of(sizes.begin(), sizes.end(), [&](const auto& size) { return held_by(w, h, size); }))
            continue;
        std::erase_if(sizes, [&](const auto& size) { return held_by(size.first, size.second, {w, h}); });
        sizes.emplace_back(w, h);
    }
}

int t_decoder::next_fitting_position(int position, const std::vector<std::pair<int, int>>& sizes) const
{
    // A chunk of positions at a time, without a branch per part: most parts of a long list fit no
    // area once the sheet has filled. The padding never fits, so a chunk may run past the end.
    // A part that may turn fits an area either way exactly when its short side fits the area's
    // short side and its long side the long one; when all parts turn, or none, one test does.
    constexpr int k_chunk = t_position_sizes::k_padding;
    const int n = c_.part_count;
    // Only the arrays a case reads are laid out; the others may be empty.
    const t_position_sizes& at = out_.positions;
    const int turnable_parts = at.turnable_count;
    for (; position < n; position += k_chunk) {
        int fits[k_chunk] = {};
        if (turnable_parts == 0) {
            const int* w = at.widths.data() + position;
            const int* h = at.heights.data() + position;
            for (const auto& [width, height] : sizes)
                for (int j = 0; j < k_chunk; ++j) fits[j] |= (w[j] <= width) & (h[j] <= height);
        } else if (turnable_parts == n) {
            const int* short_side = at.short_sides.data() + position;
            const int* long_side = at.long_sides.data() + position;
            for (const auto& [width, height] : sizes) {
                const int short_room = std::min(width, height);
                const int long_room = std::max(width, height);
                for (int j = 0; j < k_chunk; ++j)
                    fits[j] |= (short_side[j] <= short_room) & (long_side[j] <= long_room);
            }
        } else {
            const int* w = at.widths.data() + position;
            const int* h = at.heights.data() + position;
            const int* turnable = at.turnable.data() + position;
            for (const auto& [width, height] : sizes)
                for (int j = 0; j < k_chunk; ++j) {
                    const int as_it_lies = (w[j] <= width) & (h[j] <= height);
                    const int turned = turnable[j] & (h[j] <= width) & (w[j] <= height);
                    fits[j] |= as_it_lies | turned;
                }
        }
        for (int j = 0; j < k_chunk; ++j)
            if (fits[j] != 0) return position + j;
    }
    return n;
}

void t_decoder::run()
{
    const int n = c_.part_count;
    const t_sheet_free_area& whole = out_.free_areas[0] = start();
    c_.free_area_count = 1;
    const int thinnest = start_walk();

    // What bounds the free areas bounds what any area can take: a part that fits no bound needs no
    // search, which keeps long tails of parts that no longer fit cheap. A long list is scanned a
    // chunk at a time against the free areas no other area holds in both directions; a short one is
    // walked part by part against the widest and the tallest area, which costs less than laying out
    // its positions and keeping those areas.
    const bool scan = n >= t_position_sizes::k_least_parts_to_scan;
    if (scan) lay_out_positions();
    std::vector<std::pair<int, int>>& bounds = out_.positions.bounds;
    bounds.assign(1, {whole.area_width, whole.area_height});
    auto next_from = [&](int from) {
        return scan ? next_fitting_position(from, bounds) : next_fitting_in_turn(from, bounds);
    };
    int position = next_from(0);
    while (position < n) {
        const int q = c_.order[position];
        const t_choice choice = choose_free_area(runs_from(position), q);
        if (choice.area < 0 || !room_for_block(choice.columns * choice.rows)) {
            position = next_from(position + 1);
            continue;
        }
        place_block(choice, position, q);
        position += choice.columns * choice.rows;
        // Once every bound is thinner than the thinnest part, nothing more can be placed.
        if (scan)
            collect_outer_sizes(bounds, thinnest);
        else
            bound_by_widest_and_tallest(bounds, thinnest);
        if (bounds.empty()) break;
        position = next_from(position);
    }
    c_.rank_free_areas(out_.free_areas);
    const double sheet_area = static_cast<double>(c_.length) * c_.width;
    c_.utilisation = sheet_area > 0.0 ? c_.used_area / sheet_area * 100.0 : 0.0;
}

}  // namespace

void t_block_layout_candidate::decode(const std::vector<t_solver_part>& parts, const t_sheet_engine_sheet& sheet,
                                      const t_divisor_pair_table& divisors,
                                      const t_sheet_engine_parameters& parameters, t_block_layout_arrays& out)
{
    if (out.free_areas.empty()) {
        piece_count = cut_count = free_area_count = 0;
        return;
    }
    t_decoder(*this, parts, sheet, divisors, parameters, out).run();
}
