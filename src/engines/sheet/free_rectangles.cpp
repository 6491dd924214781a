// The two finalists of the skyline search: the free rectangles a finalist leaves and the scores the
// final choice reads, and the block layout's result re-packed on the skylines so that it competes on
// the same terms as the skyline layouts.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engines/sheet/block_layout_search.h"
#include "engines/sheet/free_rectangles.h"

namespace {

// The cut lines of one axis: a kerf before and after every piece, and both edges.
std::vector<int> grid_lines(const std::vector<t_sheet_engine_piece>& pieces, int count, int extent, int kerf,
                            bool along_x)
{
    std::vector<int> lines{0, extent};
    for (int i = 0; i < count; ++i) {
        const int low = along_x ? pieces[i].x1 : pieces[i].y1;
        const int high = along_x ? pieces[i].x2 : pieces[i].y2;
        if (low - kerf >= 0) lines.push_back(low - kerf);
        if (high + kerf <= extent) lines.push_back(high + kerf);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// Whether the point (px / 2, py / 2) lies strictly inside some piece enlarged by the kerf. Points are
// given doubled so that the centre of a cell one unit wide is exact: an integer centre rounds onto
// the edge of a piece one unit wide and would let a cell over that piece pass as free. The grid holds
// the pieces grown by at least the kerf.
bool inside_some_piece(const std::vector<t_sheet_engine_piece>& pieces, const t_piece_grid& grid, long long px,
                       long long py, int kerf)
{
    return grid.any_near(px / 2, py / 2, (px + 1) / 2, (py + 1) / 2, [&](int i) {
        const t_sheet_engine_piece& p = pieces[i];
        return 2LL * (p.x1 - kerf) < px && px < 2LL * (p.x2 + kerf) && 2LL * (p.y1 - kerf) < py &&
               py < 2LL * (p.y2 + kerf);
    });
}

void set_size(t_sheet_free_area& a)
{
    a.area_width = a.x2 - a.x1;
    a.area_height = a.y2 - a.y1;
}

// Areas side by side along x with the same y range become one.
void merge_along_x(std::vector<t_sheet_free_area>& areas)
{
    size_t i = 0;
    while (i + 1 < areas.size()) {
        bool merged = false;
        for (size_t j = i + 1; j < areas.size() && areas[j].x1 <= areas[i].x2; ++j) {
            if (areas[j].x1 == areas[i].x2 && areas[j].y1 == areas[i].y1 && areas[j].y2 == areas[i].y2) {
                areas[i].x2 = areas[j].x2;
                set_size(areas[i]);
                areas.erase(areas.begin() + static_cast<long>(j));
                merged = true;
                break;
            }
        }
        if (!merged) ++i;
    }
}

// Two areas that meet along a line across x are parted by a saw cut: one of them gives up a kerf.
void part_neighbours(std::vector<t_sheet_free_area>& areas, int kerf)
{
    for (t_sheet_free_area& a : areas) {
        for (t_sheet_free_area& b : areas) {
            if (&a == &b || a.x2 != b.x1) continue;
            if (std::abs((a.y1 + a.y2) - (b.y1 + b.y2)) >= a.area_height + b.area_height) continue;
            const bool b_gives = a.y1 < b.y1 || (a.y1 == b.y1 && a.y2 >= b.y2);
            if (b_gives) {
                b.x1 += kerf;
                if (b.x1 > b.x2) b.x1 = b.x2;
            } else {
                a.x2 -= kerf;
                if (a.x2 < a.x1) a.x2 = a.x1;
            }
            set_size(a);
            set_size(b);
        }
    }
}

}  // namespace

void t_skyline_candidate::compute_free_areas(int kerf)
{
    const int L = length;
    const int W = width;
    const std::vector<int> xs = grid_lines(pieces, piece_count, L, kerf, true);
    const std::vector<int> ys = grid_lines(pieces, piece_count, W, kerf, false);

    const t_piece_grid grid(pieces, piece_count, std::abs(kerf) + 1);
    std::vector<t_sheet_free_area> areas;
    for (size_t a = 0; a + 1 < xs.size(); ++a) {
        const int xa = xs[a];
        const int xb = xs[a + 1];
        for (size_t b = 0; b + 1 < ys.size(); ++b) {
            const int ya = ys[b];
            const int yb = ys[b + 1];
            auto inside = [&](long long px, long long py) {
                return inside_some_piece(pieces, grid, px, py, kerf);
            };
            const bool covered = inside(0LL + xa + xb, 0LL + ya + yb) || inside(2LL * xa, 2LL * ya) ||
                                 inside(2LL * xb, 2LL * ya) || inside(2LL * xa, 2LL * yb) || inside(2LL * xb, 2LL * yb);
            if (covered) continue;
            if (!areas.empty() && areas.back().x1 == xa && areas.back().x2 == xb && areas.back().y2 == ya) {
                areas.back().y2 = yb;
                set_size(areas.back());
                continue;
            }
            t_sheet_free_area f;
            f.x1 = xa;
            f.y1 = ya;
            f.x2 = xb;
            f.y2 = yb;
            set_size(f);
            areas.push_back(f);
        }
    }
    merge_along_x(areas);
    part_neighbours(areas, kerf);
    std::erase_if(areas, [](const t_sheet_free_area& f) { return f.area_width < 1 || f.area_height < 1; });
    // The usable rectangle has no trims of its own, so every side value stays 0.
    free_areas = std::move(areas);
    free_area_count = static_cast<int>(free_areas.size());

    rank_free_areas();
}

void t_skyline_candidate::rank_free_areas()
{
    free_area_total = 0.0;
    largest_free_area = second_free_area = third_free_area = 0.0;
    double top = 0.0;
    double runner_up = 0.0;
    for (int i = 0; i < free_area_count; ++i) {
        const double v = free_areas[i].area();
        free_area_total += v;
        if (std::fabs(v - top) <= 0.01) {
            second_free_area = top;
            third_free_area = runner_up;
            runner_up = top;
        } else if (v > top) {
            second_free_area = top;
            third_free_area = runner_up;
            largest_free_area = v;
            runner_up = top;
            top = v;
        } else if (std::fabs(v - runner_up) <= 0.01) {
            third_free_area = runner_up;
        } else if (v > runner_up) {
            second_free_area = v;
            third_free_area = runner_up;
            runner_up = v;
        } else if (v > third_free_area + 0.01) {
            third_free_area = v;
        }
    }
}

bool find_repack_position(const t_sheet_layout_state& block, int i, const t_skyline& x_skyline,
                          const t_skyline& y_skyline, int L, int W, int& x, int& y, int limit, int kerf,
                          const t_piece_grid* later_pieces)
{
    const t_sheet_engine_piece& piece = block.pieces[i];
    const auto clear = [&](int at_x, int at_y) {
        if (later_pieces == nullptr) return block.piece_clear_of_later_pieces(i, at_x, at_y, kerf);
        const long long reach = std::abs(kerf) + 1;
        return !later_pieces->any_near(at_x - reach, at_y - reach, at_x + piece.piece_width + reach,
                                       at_y + piece.piece_height + reach, [&](int j) {
                                           return j > i && block.piece_meets(i, at_x, at_y, kerf, j);
                                       });
    };
    const int dx = piece.piece_width;
    const int dy = piece.piece_height;
    int best_x = L;
    int best_y = W;
    bool found = false;
    for (int j = 0; j < x_skyline.count(); ++j) {
        const t_skyline_segment& segment = x_skyline.segments[j];
        if (segment.start + dx > limit || segment.height >= best_y) continue;
        int h = 0;
        if (!walk_skyline(x_skyline, j, dx, kerf, h)) continue;
        if (h + dy > W || segment.start + dx > L) continue;
        if (!clear(segment.start, h)) continue;
        best_x = segment.start;
        best_y = h;
        found = true;
        break;
    }
    for (int j = 0; j < y_skyline.count(); ++j) {
        const t_skyline_segment& segment = y_skyline.segments[j];
        if (segment.height + dx > limit) continue;
        int w = 0;
        if (!walk_skyline(y_skyline, j, dy, kerf, w)) continue;
        if (w + dx > L || segment.start + dy > W) continue;
        if (!clear(w, segment.start)) continue;
        if (segment.start < best_y || (segment.start == best_y && w < best_x)) {
            best_x = w;
            best_y = segment.start;
            found = true;
        }
    }
    if (found) {
        x = best_x;
        y = best_y;
    }
    return found;
}

void t_skyline_candidate::repack_block_layout(const t_block_layout_candidate& block,
                                              const std::vector<t_solver_part>& parts, int kerf)
{
    t_skyline x_skyline;
    t_skyline y_skyline;
    begin_layout(x_skyline, y_skyline);
    const int n = std::min({part_count, static_cast<int>(block.order.size()), static_cast<int>(parts.size())});
    std::copy_n(block.order.begin(), n, order.begin());
    std::copy_n(block.rotation.begin(), n, rotation.begin());
    std::copy_n(block.placed.begin(), n, placed.begin());

    // Pieces name parts by solver index; the placed marks go by list position.
    int highest_index = 0;
    for (int q = 0; q < n; ++q) highest_index = std::max(highest_index, parts[q].index);
    std::vector<int> position_of(highest_index + 1, -1);
    for (int q = 0; q < n; ++q)
        if (parts[q].index >= 0) position_of[parts[q].index] = q;

    t_sheet_layout_state view;
    view.pieces.assign(block.arrays.pieces.begin(), block.arrays.pieces.begin() + block.piece_count);
    view.piece_count = block.piece_count;
    std::vector<t_sheet_engine_piece> standing = view.pieces;
    for (t_sheet_engine_piece& p : standing) {
        p.x2 = p.x1 + p.piece_width;
        p.y2 = p.y1 + p.piece_height;
    }
    const t_piece_grid later_pieces(standing, view.piece_count, 1);
    for (int i = 0; i < view.piece_count; ++i) {
        const t_sheet_engine_piece& original = view.pieces[i];
        int x = 0;
        int y = 0;
        const bool room = piece_count < static_cast<int>(pieces.size());
        if (room && find_repack_position(view, i, x_skyline, y_skyline, length, width, x, y, original.x2, kerf,
                                         &later_pieces)) {
            t_sheet_engine_piece moved = original;
            moved.x1 = x;
            moved.y1 = y;
            moved.x2 = x + original.piece_width;
            moved.y2 = y + original.piece_height;
            add_piece(moved, x_skyline, y_skyline, pieces, kerf);
            continue;
        }
        // A piece with no place on the skylines goes back to the unplaced parts, which the second
        // phase offers every free position; dropping it would lose the part from the layout.
        const int q = original.part >= 0 && original.part <= highest_index ? position_of[original.part] : -1;
        if (q >= 0) placed[q] = 255;
    }
    if (piece_count < n) {
        for (int t = 0; t < n; ++t) {
            const int g = order[t];
            if (g >= 0 && g < n && placed[g] == 255) place_part(g, parts, x_skyline, y_skyline, pieces, kerf);
        }
    }
    x_segment_count = x_skyline.count();
    y_segment_count = y_skyline.count();
    largest_free_area = second_free_area = third_free_area = 0.0;
}
