#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

#include "engines/sheet/block_layout_search.h"

// What the block placement and the staged block placement share while they decode a genome: the
// near offsets that keep a block clear of the sheet's trims, the layout records they append, the
// split of a free rectangle around a placed block, and the walk over a part's block shapes.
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
