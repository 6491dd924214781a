#pragma once

#include <algorithm>
#include <climits>
#include <span>
#include <utility>
#include <vector>

#include "engines/sheet/sheet_records.h"

// Small algorithms shared by the run driver, the strategies and the layout editor: the fit rule of a
// piece in a free rectangle, the grouping of identical candidates, the divisor pairs of block shapes,
// the engine's sorts and the tidying of cut and free-area lists.

// Whether the part fits the area: orientation 0 lays its length along x, 1 its width. The rest beside
// the piece is either at least a kerf plus the minimal break (and the far trim), or at most one kerf
// with the piece still clear of the far trim. Trims count only where the area touches the sheet edge.
// Inline: the searches ask it for every candidate and block they try.
inline bool piece_fits_free_area(const t_solver_part& part, const t_sheet_free_area& area, int orientation,
                                 const t_sheet_engine_sheet& sheet, const t_sheet_engine_parameters& parameters)
{
    // The rest rule along one axis: size s of the piece in room a, near trim n, far trim f, break b.
    const auto fits_along = [kerf = parameters.cutter_thickness](int s, int a, int n, int f, int break_size) {
        if (s <= a - n - std::max(kerf + break_size, f)) return true;
        return s <= a - n - f && a - n <= s + kerf;
    };
    const int pl = orientation == 0 ? part.length : part.width;
    const int pw = orientation == 0 ? part.width : part.length;
    const int a = area.area_width;
    const int c = area.area_height;
    if (pl > a || pw > c) return false;
    const int t = area.y1 == 0 ? sheet.trims.top : 0;
    const int l = area.x1 == 0 ? sheet.trims.left : 0;
    const int b = area.y2 == sheet.width ? sheet.trims.bottom : 0;
    const int r = area.x2 == sheet.length ? sheet.trims.right : 0;
    return fits_along(pl, a, l, r, parameters.minimal_break_length_2d) &&
           fits_along(pw, c, t, b, parameters.minimal_break_width);
}

// The candidates that fit the area, identical ones grouped and turned the way they fit, each group
// cut to what the sheet's area can hold; `estimate` is how many of them the area could hold at most.
void count_fitting_parts(const std::vector<t_solver_part>& parts, int part_count,
                         const t_sheet_free_area& area, std::vector<t_solver_part>& out, int& estimate,
                         const t_sheet_engine_sheet& sheet, const t_sheet_engine_parameters& parameters);

// Ascending, values within 0.01 equal, the payload moved alongside.
void sort_areas(std::vector<double>& values, std::vector<int>& payload, int first, int last);

// Row m lists (j, m / j) for every divisor j of m, j ascending: the block shapes of m parts as
// j columns by m / j rows. The rows lie in one array, so that building and freeing them is two
// allocations whatever their count.
class t_divisor_pair_table {
public:
    // Rows 1 .. n, never past the limit.
    void ensure(int n);
    // A block takes a run of parts that are of one size as they lie: a run's parts have one size
    // either way round, and no more rows than the most parts of one size are ever read. A run sets
    // the limit for its parts; destroy lifts it.
    void limit_rows(int most) { limit_ = std::max(most, 0); }
    void destroy();
    int size() const { return starts_.empty() ? 0 : static_cast<int>(starts_.size()) - 2; }
    // Empty past the rows built.
    std::span<const std::pair<int, int>> row(int m) const
    {
        if (m < 1 || m > size()) return {};
        return {pairs_.data() + starts_[m], pairs_.data() + starts_[m + 1]};
    }

private:
    std::vector<int> starts_;  // row m is pairs_[starts_[m]] up to pairs_[starts_[m + 1]]
    std::vector<std::pair<int, int>> pairs_;
    int limit_ = INT_MAX;
};

// Priority ascending, then area ascending (within 1e-4), then index; `order` moves alongside.
void sort_sheets(std::vector<t_sheet_engine_sheet>& sheets, std::vector<int>& order, int first, int last);
// Sheet fit count ascending, then area descending (within 0.001); `order` moves alongside.
void sort_parts(std::vector<t_sheet_engine_part>& parts, std::vector<int>& order, int first, int last);

// Drops free areas narrower than 1 in either direction, keeping the order.
void compact_free_areas(std::vector<t_sheet_free_area>& areas, int& count);

int compare_cuts_by_level(const t_sheet_engine_cut& a, const t_sheet_engine_cut& b);
