#include "engines/sheet/piece_grid.h"

#include <cmath>

t_piece_grid::t_piece_grid(const std::vector<t_sheet_engine_piece>& pieces, int count, int reach)
    : count_(std::max(count, 0))
{
    if (count_ == 0) return;
    long long x1 = pieces[0].x1, y1 = pieces[0].y1, x2 = pieces[0].x2, y2 = pieces[0].y2;
    for (int i = 0; i < count_; ++i) {
        x1 = std::min<long long>(x1, pieces[i].x1);
        y1 = std::min<long long>(y1, pieces[i].y1);
        x2 = std::max<long long>(x2, pieces[i].x2);
        y2 = std::max<long long>(y2, pieces[i].y2);
    }
    const long long r = std::max(reach, 0);
    x0_ = x1 - r;
    y0_ = y1 - r;
    // About as many cells as pieces, at most 256 a side.
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(count_))), 1, 256);
    columns_ = rows_ = side;
    cell_width_ = std::max<long long>(1, (x2 + r - x0_) / columns_ + 1);
    cell_height_ = std::max<long long>(1, (y2 + r - y0_) / rows_ + 1);

    std::vector<int> cells_per_piece_start(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    const auto span = [&](const t_sheet_engine_piece& p, int& c1, int& c2, int& r1, int& r2) {
        c1 = column_of(p.x1 - r);
        c2 = column_of(p.x2 + r);
        r1 = row_of(p.y1 - r);
        r2 = row_of(p.y2 + r);
    };
    for (int i = 0; i < count_; ++i) {
        int c1, c2, r1, r2;
        span(pieces[i], c1, c2, r1, r2);
        for (int row = r1; row <= r2; ++row)
            for (int c = c1; c <= c2; ++c) ++cells_per_piece_start[row * columns_ + c + 1];
    }
    for (std::size_t k = 1; k < cells_per_piece_start.size(); ++k) cells_per_piece_start[k] += cells_per_piece_start[k - 1];
    starts_ = cells_per_piece_start;
    entries_.resize(static_cast<std::size_t>(starts_.back()));
    std::vector<int> fill(starts_.begin(), starts_.end() - 1);
    for (int i = 0; i < count_; ++i) {
        int c1, c2, r1, r2;
        span(pieces[i], c1, c2, r1, r2);
        for (int row = r1; row <= r2; ++row)
            for (int c = c1; c <= c2; ++c) entries_[fill[row * columns_ + c]++] = i;
    }
}
