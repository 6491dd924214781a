// Staged block placement: decodes one genome of the strip layout search. Like the block placement it
// puts blocks of identical parts into the corner of the free rectangle that suits them best, but
// every rectangle carries a stage: its first cut runs along x or y by the parity of its stage, a
// rectangle beyond the set number of stages takes nothing, at the strip stage a block is one piece
// deep across the strip, and every cut records its stage. Leftover rectangles are never joined.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engines/sheet/block_decoding.h"
#include "engines/sheet/strip_layout_search.h"

namespace {

class t_staged_decoder : t_block_decoding {
public:
    t_staged_decoder(t_strip_layout_candidate& candidate, const std::vector<t_solver_part>& parts,
                     const t_sheet_engine_sheet& sheet, const t_divisor_pair_table& divisors,
                     const t_sheet_engine_parameters& parameters, t_block_layout_arrays& out)
        : t_block_decoding(candidate, parts, sheet, divisors, parameters, out), stages_(parameters.number_of_stages),
          first_(parameters.first_direction_multi_stages), tolerance_(parameters.size_tolerance)
    {
    }

    void run();

private:
    int direction(const t_sheet_free_area& a) const { return (first_ + a.level) % 2; }
    bool at_strip_stage(const t_sheet_free_area& a) const
    {
        return stages_ == 1 || (stages_ == 2 && a.mark != 0) || (stages_ >= 3 && a.level + 2 >= stages_);
    }
    void add_area(const t_sheet_free_area& a) { out_.free_areas[c_.free_area_count++] = a; }
    // An area beyond the last stage, or narrower than every part is thin, takes no part again: areas
    // change only when a block is placed in them.
    bool may_take_a_part(const t_sheet_free_area& a) const
    {
        return a.level + 1 <= stages_ && std::min(a.area_width, a.area_height) >= thinnest_part_;
    }
    // Brings the list of areas that may take a part up to date after a block went into area `chosen`
    // and the areas from `first_new` on were added.
    void update_open_areas(int chosen, int first_new);
    bool room_for_block(int columns, int rows) const;
    t_choice choose_free_area(const t_runs& runs, int q) const;
    // How many parts fit each way in the room of area a: one across at the strip stage, and one
    // along a strip where strips hold single pieces.
    t_block_counts count_parts(const t_sheet_free_area& a, const t_area_room& room, int pw, int ph) const;
    // The score of a bw by bh block of parts sx by sy in area a; none where the strip's rules or the
    // longest cut refuse it.
    std::optional<t_block_score> score_block(const t_sheet_free_area& a, int bw, int bh, int sx, int sy) const;
    void place_block(const t_choice& choice, int position, int q);
    void split(int i, int ox, int oy, int bw, int bh, int columns, int rows);

    const int stages_;
    const int first_;
    const int tolerance_;
    int thinnest_part_ = 0;
    // The areas that may still take a part, in the order the free areas are listed: the choice
    // walks them alone, in the same order as it would walk every area.
    std::vector<int> open_areas_;
};

void t_staged_decoder::update_open_areas(int chosen, int first_new)
{
    if (!may_take_a_part(out_.free_areas[chosen]))
        open_areas_.erase(std::find(open_areas_.begin(), open_areas_.end(), chosen));
    for (int index = first_new; index < c_.free_area_count; ++index)
        if (may_take_a_part(out_.free_areas[index])) open_areas_.push_back(index);
}

bool t_staged_decoder::room_for_block(int columns, int rows) const
{
    // A block records its pieces, its inner cuts, a trim cut and area per column or row and one more,
    // and the two split cuts and the split-off area.
    const int across = std::max(columns, rows);
    return c_.piece_count + columns * rows <= static_cast<int>(out_.pieces.size()) &&
           c_.cut_count + columns * rows + across + 3 <= static_cast<int>(out_.cuts.size()) &&
           c_.free_area_count + across + 2 <= static_cast<int>(out_.free_areas.size());
}

t_staged_decoder::t_choice t_staged_decoder::choose_free_area(const t_runs& runs, int q) const
{
    const t_solver_part& part = parts_[q];
    const bool may_rotate = part.may_rotate != 0;
    const t_area_rules rules{
        0.001,
        [&](const t_sheet_free_area& a, const t_area_room&, int, int) {
            return a.level + 1 <= stages_ && (piece_fits_free_area(part, a, 0, sheet_, parameters_) ||
                                              (may_rotate && piece_fits_free_area(part, a, 1, sheet_, parameters_)));
        },
        [&](const t_sheet_free_area& a, const t_area_room& room, int pw, int ph) {
            return count_parts(a, room, pw, ph);
        },
        [&](const t_sheet_free_area& a, int bw, int bh, int sx, int sy) { return score_block(a, bw, bh, sx, sy); }};
    return choose_area(open_areas_, runs, q, rules);
}

t_staged_decoder::t_block_counts t_staged_decoder::count_parts(const t_sheet_free_area& a, const t_area_room& room,
                                                               int pw, int ph) const
{
    const int K = kerf_;
    t_block_counts n{room.ex / (pw + K), room.ey / (ph + K), room.ex / (ph + K), room.ey / (pw + K)};
    const int d = direction(a);
    if (at_strip_stage(a)) {
        if (d == 0)
            n.cy = n.ty = 1;
        else
            n.cx = n.tx = 1;
    }
    if (parameters_.single_piece_strips != 0) {
        if (d == 0) {
            n.cy = std::min(n.cy, 1);
            n.ty = std::min(n.ty, 1);
        } else {
            n.cx = std::min(n.cx, 1);
            n.tx = std::min(n.tx, 1);
        }
    }
    return n;
}

std::optional<t_staged_decoder::t_block_score> t_staged_decoder::score_block(const t_sheet_free_area& a, int bw,
                                                                             int bh, int sx, int sy) const
{
    const int d = direction(a);
    const bool same_size = at_strip_stage(a) && parameters_.only_pieces_of_the_same_size_in_a_strip != 0;
    if (same_size && (d == 0 ? std::abs(a.area_height - sy) > tolerance_ : std::abs(a.area_width - sx) > tolerance_))
        return std::nullopt;
    if (max_cut_ > 0) {
        const bool ok = d == 0 ? a.area_width <= max_cut_ && (bh <= max_cut_ || bw == a.area_width)
                               : a.area_height <= max_cut_ && (bw <= max_cut_ || bh == a.area_height);
        if (!ok) return std::nullopt;
    }
    const double W = a.area_width;
    const double H = a.area_height;
    const double s1 = std::max((H - bh) * bw, (W - bw) * H);
    const double s2 = std::max((H - bh) * W, (W - bw) * bh);
    double score = d == 0 ? s2 : s1;
    if (max_cut_ > 0 && H > max_cut_)
        score = d == 0 ? s2 : 0.0;
    else if (max_cut_ > 0 && W > max_cut_)
        score = d == 1 ? s1 : 0.0;
    return t_block_score{score, 0};
}

void t_staged_decoder::place_block(const t_choice& choice, int position, int q)
{
    const int columns = choice.columns;
    const int rows = choice.rows;
    if (choice.turned)
        for (int k = position; k < position + columns * rows; ++k) c_.rotation[c_.order[k]] ^= 1;
    const int K = kerf_;
    const t_solver_part& head = parts_[q];
    const int pw = c_.rotation[q] ? head.width : head.length;
    const int ph = c_.rotation[q] ? head.length : head.width;
    const int bw = columns * pw + (columns - 1) * K;
    const int bh = rows * ph + (rows - 1) * K;
    const t_sheet_free_area A = out_.free_areas[choice.area];
    const int U = A.level;
    const int d = direction(A);
    const int ox = near_x(A);
    const int oy = near_y(A);
    const int x0 = A.x1 + ox;
    const int y0 = A.y1 + oy;
    c_.used_area += static_cast<double>(pw) * ph * columns * rows;
    c_.extent_x = std::max(c_.extent_x, A.x1 + bw);
    c_.extent_y = std::max(c_.extent_y, A.y1 + bh);

    auto trim_area = [&](int x1, int y1, int x2, int y2) {
        t_sheet_free_area t = A;
        t.x1 = x1;
        t.y1 = y1;
        t.x2 = x2;
        t.y2 = y2;
        set_size(t);
        t.parent = -1;
        t.is_trim = 1;
        return t;
    };
    if (d == 0) {
        const int row_level = columns == 1 && bw == A.area_width ? U : U + 2;
        if (ox >= 1) {
            add_cut(ox - K, A.y1, ox - K, A.y1 + oy + bh, K, U + 1, 1);
            t_sheet_free_area t = trim_area(A.x1, A.y1, ox - K, A.y1 + oy + bh);
            t.sides.left = ox;
            add_area(t);
        }
        for (int k = 0; k < columns; ++k) {
            if (k >= 1) {
                const int x = x0 + k * pw + (k - 1) * K;
                add_cut(x, A.y1, x, A.y1 + oy + bh, K, U + 1, 1);
            }
            const int column_x = x0 + k * (pw + K);
            if (oy >= 1) {
                add_cut(column_x, oy - K, column_x + pw, oy - K, K, row_level, 1);
                t_sheet_free_area t = trim_area(column_x, A.y1, column_x + pw, oy - K);
                t.sides.top = oy;
                add_area(t);
            }
            for (int j = 0; j < rows; ++j) {
                if (j >= 1) {
                    const int y = y0 + j * ph + (j - 1) * K;
                    add_cut(column_x, y, column_x + pw, y, K, row_level, 1);
                }
                add_piece(c_.order[position + k * rows + j], column_x, y0 + j * (ph + K), pw, ph);
            }
        }
    } else {
        const int column_level = rows == 1 && bh == A.area_height ? U : U + 2;
        if (oy >= 1) {
            add_cut(A.x1, oy - K, A.x1 + ox + bw, oy - K, K, U + 1, 1);
            t_sheet_free_area t = trim_area(A.x1, A.y1, A.x1 + ox + bw, oy - K);
            t.sides.top = oy;
            add_area(t);
        }
        for (int j = 0; j < rows; ++j) {
            if (j >= 1) {
                const int y = y0 + j * ph + (j - 1) * K;
                add_cut(A.x1, y, A.x1 + ox + bw, y, K, U + 1, 1);
            }
            const int row_y = y0 + j * (ph + K);
            if (ox >= 1) {
                add_cut(ox - K, row_y, ox - K, row_y + ph, K, U + 2, 0);
                t_sheet_free_area t = trim_area(A.x1, row_y, ox - K, row_y + ph);
                t.sides.left = ox;
                add_area(t);
            }
            for (int k = 0; k < columns; ++k) {
                if (k >= 1) {
                    const int x = x0 + k * pw + (k - 1) * K;
                    add_cut(x, row_y, x, row_y + ph, K, column_level, 1);
                }
                add_piece(c_.order[position + j * columns + k], x0 + k * (pw + K), row_y, pw, ph);
            }
        }
    }
    split(choice.area, ox, oy, bw, bh, columns, rows);
}

void t_staged_decoder::split(int i, int ox, int oy, int bw, int bh, int columns, int rows)
{
    const int K = kerf_;
    t_sheet_free_area& A = out_.free_areas[i];
    const t_sheet_free_area old = A;
    const int U = old.level;
    t_sheet_free_area N = old;
    N.parent = i;
    N.level = U;
    N.mark = 1;
    A.level = U + 1;
    A.mark = 1;
    split_areas(old, direction(old), ox, oy, bw, bh, A, N);
    if (direction(old) == 0) {
        if (N.area_height > -K) {
            const int y = old.y1 + oy + bh;
            add_cut(old.x1, y, old.x2, y, N.area_height < 0 ? K + N.area_height : K, U, rows);
        }
        if (A.area_width > -K) {
            const int x = old.x1 + ox + bw;
            add_cut(x, old.y1, x, old.y1 + oy + bh, A.area_width < 0 ? K + A.area_width : K, U + 1, columns);
        }
    } else {
        if (N.area_width > -K) {
            const int x = old.x1 + ox + bw;
            add_cut(x, old.y1, x, old.y2, N.area_width < 0 ? K + N.area_width : K, U, columns);
        }
        if (A.area_height > -K) {
            const int y = old.y1 + oy + bh;
            add_cut(old.x1, y, old.x1 + ox + bw, y, A.area_height < 0 ? K + A.area_height : K, U + 1, rows);
        }
    }
    if (N.area_width > 0 && N.area_height > 0) add_area(N);
}

void t_staged_decoder::run()
{
    const int n = c_.part_count;
    c_.free_area_count = 0;
    add_area(start());
    thinnest_part_ = start_walk();
    open_areas_.clear();
    if (may_take_a_part(out_.free_areas[0])) open_areas_.push_back(0);

    int position = 0;
    while (position < n) {
        const int q = c_.order[position];
        const t_choice choice = choose_free_area(runs_from(position), q);
        if (choice.area < 0 || !room_for_block(choice.columns, choice.rows)) {
            ++position;
            continue;
        }
        const int first_new = c_.free_area_count;
        place_block(choice, position, q);
        update_open_areas(choice.area, first_new);
        position += choice.columns * choice.rows;
    }
    c_.rank_free_areas(out_.free_areas);
}

}  // namespace

void t_strip_layout_candidate::decode(const std::vector<t_solver_part>& parts, const t_sheet_engine_sheet& sheet,
                                      const t_divisor_pair_table& divisors, const t_sheet_engine_parameters& parameters,
                                      t_block_layout_arrays& out)
{
    if (out.free_areas.empty()) {
        piece_count = cut_count = free_area_count = 0;
        return;
    }
    t_staged_decoder(*this, parts, sheet, divisors, parameters, out).run();
}
