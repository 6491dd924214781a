#pragma once

// The pieces of a layout in the cells of a coarse grid over their sheet, so that a question about
// the pieces near a point or a rectangle looks at a few of them instead of all: what the free
// rectangles and the re-packing of a layout of tens of thousands of pieces ask for every cell and
// every position they try. Answers are those of asking every piece.

#include "engines/sheet/sheet_records.h"

#include <algorithm>
#include <vector>

class t_piece_grid {
public:
    // The first count pieces, each entered in every cell its rectangle grown by reach touches.
    t_piece_grid(const std::vector<t_sheet_engine_piece>& pieces, int count, int reach);

    // Whether test(j) holds for some piece j whose grown rectangle meets x1..x2 by y1..y2 (bounds
    // included). test sees a piece once per cell the query shares with it.
    template <class Test>
    bool any_near(long long x1, long long y1, long long x2, long long y2, const Test& test) const
    {
        if (count_ == 0) return false;
        const int c1 = column_of(x1), c2 = column_of(x2), r1 = row_of(y1), r2 = row_of(y2);
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c) {
                const int cell = r * columns_ + c;
                for (int k = starts_[cell]; k < starts_[cell + 1]; ++k)
                    if (test(entries_[k])) return true;
            }
        return false;
    }

private:
    int column_of(long long x) const
    {
        return static_cast<int>(std::clamp<long long>((x - x0_) / cell_width_, 0, columns_ - 1));
    }
    int row_of(long long y) const { return static_cast<int>(std::clamp<long long>((y - y0_) / cell_height_, 0, rows_ - 1)); }

    int count_ = 0;
    long long x0_ = 0, y0_ = 0;
    long long cell_width_ = 1, cell_height_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<int> starts_;  // entries of cell k: starts_[k] .. starts_[k + 1]
    std::vector<int> entries_; // piece positions, ascending within a cell
};
