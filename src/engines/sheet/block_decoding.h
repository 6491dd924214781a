#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engines/sheet/block_layout_search.h"

// What the block placement and the staged block placement share while they decode a genome: the
// near offsets that keep a block clear of the sheet's trims, the layout records they append, the
// split of a free rectangle around a placed block, and the choice of the free rectangle and block shape
// a part goes to.
class t_block_decoding {
public:
    t_block_decoding(t_block_layout_candidate& candidate, const std::vector<t_solver_part>& parts,
                     const t_sheet_engine_sheet& sheet, const t_divisor_pair_table& divisors,
                     const t_sheet_engine_parameters& parameters, t_block_layout_arrays& out)
        : c_(candidate), parts_(parts), sheet_(sheet), divisors_(divisors), parameters_(parameters), out_(out),
          kerf_(parameters.cutter_thickness), max_cut_(parameters.maximal_cut_length)
    {
    }

protected:
    int near_x(const t_sheet_free_area& a) const
    {
        const int left = sheet_.trims.left;
        return a.x1 == 0 && left != 0 ? std::max(left, kerf_ + parameters_.minimal_break_length_2d) : 0;
    }
    int near_y(const t_sheet_free_area& a) const
    {
        const int top = sheet_.trims.top;
        return a.y1 == 0 && top != 0 ? std::max(top, kerf_ + parameters_.minimal_break_width) : 0;
    }
    t_four_trims sides_of(const t_sheet_free_area& a) const
    {
        const t_four_trims& t = sheet_.trims;
        return {a.y1 == 0 ? t.top : 0, a.x1 == 0 ? t.left : 0, a.y2 == sheet_.width ? t.bottom : 0,
                a.x2 == sheet_.length ? t.right : 0};
    }
    static void set_size(t_sheet_free_area& a)
    {
        a.area_width = a.x2 - a.x1;
        a.area_height = a.y2 - a.y1;
    }
    // Appends a cut and returns its position.
    int add_cut(int x1, int y1, int x2, int y2, int thickness, int level, int count)
    {
        out_.cuts[c_.cut_count] = t_sheet_engine_cut{x1, y1, x2, y2, thickness, level, 0, count};
        return c_.cut_count++;
    }
    // Appends the piece of part `index` at (x, y), pw by ph as it lies, and marks the part placed.
    void add_piece(int index, int x, int y, int pw, int ph)
    {
        const t_solver_part& part = parts_[index];
        t_sheet_engine_piece& piece = out_.pieces[c_.piece_count++];
        piece.x1 = x;
        piece.y1 = y;
        piece.x2 = x + pw;
        piece.y2 = y + ph;
        piece.piece_width = pw;
        piece.piece_height = ph;
        piece.rotated = static_cast<uint8_t>((part.pre_rotated + c_.rotation[index]) % 2);
        piece.part = part.index;
        piece.part_tag = part.tag;
        c_.placed[index] = 0;
    }

    // The parts from a position on that a block there may take: those of the same size as they lie,
    // and those that may also turn together (each may turn and is its neighbour's twin either way).
    struct t_runs {
        int identical = 1;
        int turnable = 1;
    };

    // Counts the parts that may turn (into the position layout) and returns the thinnest side of any
    // part; a walk over the positions starts afresh.
    int start_walk()
    {
        t_position_sizes& at = out_.positions;
        identical_end_ = 0;
        turnable_last_ = -1;
        const t_parts_summary summary = at.described ? *at.described : summarise_parts(parts_);
        at.turnable_count = summary.turnable;
        return summary.thinnest;
    }

    // Lays out by position what a scan for parts that fit reads (see t_position_sizes): the short and
    // long sides when every part may turn, else the sizes as they lie, with whether each may turn
    // when only some may. Needs start_walk first.
    void lay_out_positions()
    {
        const int n = std::max(c_.part_count, 0);
        t_position_sizes& at = out_.positions;
        const bool all_turn = at.turnable_count == n;
        const bool some_turn = at.turnable_count > 0 && !all_turn;
        const std::size_t padded = static_cast<std::size_t>(n) + t_position_sizes::k_padding;
        auto make_room = [&](std::vector<int>& v, int padding) {
            if (v.size() < padded) v.resize(padded);
            std::fill_n(v.begin() + n, t_position_sizes::k_padding, padding);
        };
        if (all_turn) {
            make_room(at.short_sides, INT_MAX);
            make_room(at.long_sides, INT_MAX);
            for (int position = 0; position < n; ++position) {
                const t_solver_part& part = parts_[c_.order[position]];
                at.short_sides[position] = std::min(part.length, part.width);
                at.long_sides[position] = std::max(part.length, part.width);
            }
            return;
        }
        make_room(at.widths, INT_MAX);
        make_room(at.heights, INT_MAX);
        if (some_turn) make_room(at.turnable, 0);
        for (int position = 0; position < n; ++position) {
            const auto [w, h] = size_at(position);
            at.widths[position] = w;
            at.heights[position] = h;
            if (some_turn) at.turnable[position] = parts_[c_.order[position]].may_rotate != 0;
        }
    }

    // The first position from `position` on whose part fits one of `sizes` as it lies, or turned
    // when it may turn, tried one part after the other; the part count when none does.
    int next_fitting_in_turn(int position, const std::vector<std::pair<int, int>>& sizes) const
    {
        const int n = c_.part_count;
        for (; position < n; ++position) {
            const auto [w, h] = size_at(position);
            const bool may_turn = parts_[c_.order[position]].may_rotate != 0;
            for (const auto& [width, height] : sizes)
                if ((w <= width && h <= height) || (may_turn && h <= width && w <= height)) return position;
        }
        return n;
    }

    // `bounds` becomes the width of the widest free area by the height of the tallest, or nothing
    // when either is thinner than `thinnest`.
    void bound_by_widest_and_tallest(std::vector<std::pair<int, int>>& bounds, int thinnest) const
    {
        int widest = 0;
        int tallest = 0;
        for (int i = 0; i < c_.free_area_count; ++i) {
            widest = std::max(widest, out_.free_areas[i].area_width);
            tallest = std::max(tallest, out_.free_areas[i].area_height);
        }
        bounds.clear();
        if (std::min(widest, tallest) >= thinnest) bounds.emplace_back(widest, tallest);
    }

    // The size of the part at `position` as its rotation bit lies.
    std::pair<int, int> size_at(int position) const
    {
        const int q = c_.order[position];
        const t_solver_part& part = parts_[q];
        // Without a branch: the rotation bits of a search are random, a branch would guess wrong at
        // every other part.
        const int exchange = (part.length ^ part.width) & -static_cast<int>(c_.rotation[q] != 0);
        return {part.length ^ exchange, part.width ^ exchange};
    }

    // The runs from `position` on. A walk asks at rising positions, so a run counted once answers
    // for every later position inside it.
    t_runs runs_from(int position)
    {
        const int n = c_.part_count;
        const auto [w, h] = size_at(position);
        if (position >= identical_end_) {
            int end = position + 1;
            while (end < n && size_at(end) == std::pair{w, h}) ++end;
            identical_end_ = end;
        }
        if (position > turnable_last_) {
            const auto may_turn = [&](int i) { return parts_[c_.order[i]].may_rotate != 0; };
            int last = position;
            auto size = std::pair{w, h};
            while (last + 1 < n && may_turn(last) && may_turn(last + 1)) {
                const auto next = size_at(last + 1);
                if (next != size && next != std::pair{size.second, size.first}) break;
                size = next;
                ++last;
            }
            turnable_last_ = last;
        }
        return {identical_end_ - position, turnable_last_ - position + 1};
    }

    // Clears the candidate's counts and scores and returns the whole sheet as one free area, bounded
    // by no cut; the caller adds it to the free areas.
    t_sheet_free_area start()
    {
        c_.piece_count = 0;
        c_.cut_count = 0;
        c_.used_area = 0.0;
        c_.total_free_area = 0.0;
        c_.extent_x = 0;
        c_.extent_y = 0;
        std::fill(c_.placed.begin(), c_.placed.end(), 255);
        t_sheet_free_area whole;
        whole.x2 = c_.length;
        whole.y2 = c_.width;
        set_size(whole);
        whole.cut_top = whole.cut_left = whole.cut_bottom = whole.cut_right = -1;
        whole.sides = sides_of(whole);
        return whole;
    }

    // The two rectangles left of area `old` by a bw by bh block at offset (ox, oy) from its corner.
    // Direction 1 cuts across x first: `next` is all that lies beyond the block along x, `rest` what
    // lies below the block. Direction 0 cuts across y first: `next` is all below the block, `rest` what
    // lies beyond it along x. Both start as copies of `old`; cuts are the caller's.
    void split_areas(const t_sheet_free_area& old, int direction, int ox, int oy, int bw, int bh,
                     t_sheet_free_area& rest, t_sheet_free_area& next) const
    {
        const int K = kerf_;
        const t_four_trims& trims = sheet_.trims;
        if (direction == 1) {
            next.x1 = old.x1 + ox + bw + K;
            set_size(next);
            next.sides = sides_of(next);
            next.is_trim = next.area_width <= trims.right && next.sides.right >= 1;
            rest.y1 = old.y1 + oy + bh + K;
            rest.x2 = old.x1 + ox + bw;
            set_size(rest);
            rest.sides = sides_of(rest);
            rest.is_trim = rest.area_height <= trims.bottom && rest.sides.bottom >= 1;
        } else {
            next.y1 = old.y1 + oy + bh + K;
            set_size(next);
            next.sides = sides_of(next);
            next.is_trim = next.area_height <= trims.bottom && next.sides.bottom >= 1;
            rest.x1 = old.x1 + ox + bw + K;
            rest.y2 = old.y1 + oy + bh;
            set_size(rest);
            rest.sides = sides_of(rest);
            rest.is_trim = rest.area_width <= trims.right && rest.sides.right >= 1;
        }
    }

    // Offers try_block(columns, rows, sx, sy, turned) the block shapes of part q (pw by ph as its
    // rotation bit lies, `runs` from its position), the most parts first: up to cx by cy straight and
    // tx by ty turned, no more than its run of identical parts. try_block returns true when
    // it takes the shape; the walk stops at the first count that gave one, and never goes below
    // `best_block`, the parts in the best block taken so far in any area, which it raises.
    template <class Try_block>
    void offer_block_shapes(const t_runs& runs, int q, int pw, int ph, int cx, int cy, int tx, int ty,
                            long long& best_block, const Try_block& try_block) const
    {
        const t_solver_part& part = parts_[q];
        const long long straight = static_cast<long long>(std::max(cx, 0)) * std::max(cy, 0);
        const long long crosswise = static_cast<long long>(std::max(tx, 0)) * std::max(ty, 0);
        const int m0 = static_cast<int>(std::min<long long>(runs.identical, std::max(straight, crosswise)));
        const bool turn_allowed = part.may_rotate != 0 && runs.turnable >= runs.identical &&
                                  part.length != part.width;
        bool found = false;
        auto take = [&](int columns, int rows, int sx, int sy, bool turned) {
            if (!try_block(columns, rows, sx, sy, turned)) return;
            best_block = static_cast<long long>(columns) * rows;
            found = true;
        };
        for (int m = m0; m >= 1; --m) {
            if (m < best_block) break;
            for (const auto& [a, b] : divisors_.row(m)) {
                if (a <= cx && b <= cy) take(a, b, pw, ph, false);
                if ((c_.also_rotated == 1 || !found) && turn_allowed && a <= tx && b <= ty) take(a, b, ph, pw, true);
            }
            if (found) break;
        }
    }

    // Where a block of part q goes: an area, the block's shape and whether it is turned, and how the
    // area is split after it where the decoding leaves that to the choice. No area: none takes one.
    struct t_choice {
        int area = -1;
        uint8_t direction = 0;
        int columns = 0;
        int rows = 0;
        bool turned = false;
    };
    // What area `a` leaves a block: past its near offsets (ox, oy) uw by uh, of which the far trims fr
    // and fb stay clear; ex by ey is the length along which parts count with a kerf after each.
    struct t_area_room {
        int ox = 0;
        int oy = 0;
        int uw = 0;
        int uh = 0;
        int fr = 0;
        int fb = 0;
        int ex = 0;
        int ey = 0;
    };
    // How many parts fit along x and y as the part lies (cx by cy) and turned (tx by ty).
    struct t_block_counts {
        int cx = 0;
        int cy = 0;
        int tx = 0;
        int ty = 0;
    };
    // How much room a block leaves for what comes after it (more is better), and the split direction.
    struct t_block_score {
        double score = 0.0;
        uint8_t direction = 0;
    };
    // What a decoding's choice of areas and blocks differs in, for choose_area: areas and scores
    // closer than `tolerance` count as equal; fits(a, room, pw, ph) says whether the part, pw by ph as
    // it lies, may go into area a at all; counts(a, room, pw, ph) how many fit each way; score(a, bw,
    // bh, sx, sy) the score of a bw by bh block of parts sx by sy, or none when the block may not go.
    template <class Fits, class Counts, class Score>
    struct t_area_rules {
        double tolerance;
        Fits fits;
        Counts counts;
        Score score;
    };

    // The smallest of `areas` (indexes of free areas, in the order they are tried) that takes a block
    // of part q, with the block of the most parts it takes, the better score deciding between areas of
    // one size: the block lies inside the area's room and fits it by the sheet's rules.
    template <class Areas, class Rules>
    t_choice choose_area(const Areas& areas, const t_runs& runs, int q, const Rules& rules) const
    {
        const t_solver_part& part = parts_[q];
        const bool turned_bit = c_.rotation[q] != 0;
        const int pw = turned_bit ? part.width : part.length;
        const int ph = turned_bit ? part.length : part.width;
        const int K = kerf_;
        const double tolerance = rules.tolerance;
        t_choice choice;
        double best_area = static_cast<double>(c_.length) * c_.width;
        double best_score = 0.0;
        long long best_block = 0;
        for (const int index : areas) {
            const t_sheet_free_area& A = out_.free_areas[index];
            const double area_size = static_cast<double>(A.area_width) * A.area_height;
            // Once an area is chosen only a smaller one, or one as large with a better score, wins: no
            // block of a larger area can, and trying one leaves nothing behind.
            if (choice.area >= 0 && area_size > best_area + tolerance) continue;
            t_area_room room;
            room.ox = near_x(A);
            room.oy = near_y(A);
            if (room.ox > A.area_width || room.oy > A.area_height) continue;
            room.uw = A.area_width - room.ox;
            room.uh = A.area_height - room.oy;
            if (!rules.fits(A, room, pw, ph)) continue;
            room.fb = A.y2 == sheet_.width ? sheet_.trims.bottom : 0;
            room.fr = A.x2 == sheet_.length ? sheet_.trims.right : 0;
            room.ex = room.uw + K - room.fr;
            room.ey = room.uh + K - room.fb;
            const t_block_counts n = rules.counts(A, room, pw, ph);
            auto try_block = [&](int columns, int rows, int sx, int sy, bool turned) {
                const int bw = columns * sx + (columns - 1) * K;
                const int bh = rows * sy + (rows - 1) * K;
                // Inside the usable part of the area and clear of its far trims: the fit rule alone
                // reads the sheet's trim where the search keeps a wider near offset.
                if (bw > room.uw - room.fr || bh > room.uh - room.fb) return false;
                t_solver_part block;
                block.length = bw;
                block.width = bh;
                if (!piece_fits_free_area(block, A, 0, sheet_, parameters_)) return false;
                const std::optional<t_block_score> scored = rules.score(A, bw, bh, sx, sy);
                if (!scored) return false;
                const bool wins = choice.area < 0 || area_size < best_area - tolerance ||
                                  (std::fabs(area_size - best_area) <= tolerance && scored->score > best_score);
                if (!wins) return false;
                best_area = area_size;
                best_score = scored->score;
                choice = t_choice{index, scored->direction, columns, rows, turned};
                return true;
            };
            offer_block_shapes(runs, q, pw, ph, n.cx, n.cy, n.tx, n.ty, best_block, try_block);
        }
        return choice;
    }

    t_block_layout_candidate& c_;
    const std::vector<t_solver_part>& parts_;
    const t_sheet_engine_sheet& sheet_;
    const t_divisor_pair_table& divisors_;
    const t_sheet_engine_parameters& parameters_;
    t_block_layout_arrays& out_;
    const int kerf_;
    const int max_cut_;

private:
    int identical_end_ = 0;   // the end of the last run of identical parts counted
    int turnable_last_ = -1;  // the last position of the last run of turnable twins counted
};
