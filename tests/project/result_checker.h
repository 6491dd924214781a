#pragma once

// Checks the plans a run left in a project against the project's own input tables, not against
// anything an engine reported: every piece names an enabled part row, no row is cut more often
// than its quantity (below 0 counting as 0), a bar or sheet is never larger than its stock row,
// straight bars hold their pieces and kerfs within the bar less its trims (below 0 counting as 0),
// sheet pieces lie inside the trims of their board and apart from each other, free-shape pieces of
// a part with area pass the placement checker, and the placed counts are what the lists hold.

#include "engines/free_shape/placement_checker.h"
#include "project/project.h"
#include "project/row_lookup.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace result_checking {

inline double side(const t_mixed_number& trim)
{
    return std::max(trim.to_double(), 0.0);
}

// Counts the pieces of each part row and reports a row that does not exist, is disabled or is cut
// more often than it is wanted.
struct t_piece_counter {
    const t_project& p;
    std::vector<std::string>& faults;
    std::map<std::int32_t, std::int64_t> cut;

    bool count(std::int32_t part_index, std::int32_t times, const char* where)
    {
        const t_part_record* row = row_of(p.parts.rows, part_index);
        if (row == nullptr || row->use_it == 0) {
            faults.push_back(std::string(where) + ": a piece of no enabled part row");
            return false;
        }
        cut[part_index] += times;
        return true;
    }

    void check_quantities()
    {
        for (const auto& [index, times] : cut)
            if (times > std::max(p.parts.rows[static_cast<std::size_t>(index)].quantity, 0))
                faults.push_back("part row " + std::to_string(index) + " cut " + std::to_string(times) + " times");
    }
};

inline void check_bars(const t_project& p, t_piece_counter& counter, std::vector<std::string>& faults)
{
    const double kerf = std::max(p.technical_parameters.linear.cutter_thickness.to_double(), 0.0);
    std::int64_t placed = 0;
    for (const auto& bar : p.bars.items) {
        const t_stock_record* row = row_of(p.stock.rows, bar->id);
        if (row == nullptr) {
            faults.push_back("a bar of no stock row");
            continue;
        }
        if (bar->length.to_double() > row->length.to_double() + 1e-6) faults.push_back("a bar longer than its stock");
        double need = 0.0;
        bool straight = true;
        for (std::size_t j = 0; j < bar->pieces.size(); ++j) {
            const t_bar_piece& piece = bar->pieces[j];
            counter.count(piece.id, bar->quantity, "bar");
            need += piece.length.to_double() + (j > 0 ? kerf : 0.0);
            straight = straight && piece.a1 == 90.0 && piece.a2 == 90.0;
        }
        const double usable = row->length.to_double() - side(row->trim.left_thick) - side(row->trim.right_thick);
        if (straight && need > usable + 1e-6) faults.push_back("an overfull bar");
        placed += static_cast<std::int64_t>(bar->pieces.size()) * bar->quantity;
    }
    if (placed != p.placed_1d) faults.push_back("the bars hold another count than placed_1d");
}

inline void check_sheets(const t_project& p, t_piece_counter& counter, std::vector<std::string>& faults)
{
    std::int64_t placed = 0;
    for (const auto& sheet : p.sheets_2d.items) {
        const t_stock_record* row = row_of(p.stock.rows, sheet->board.id);
        if (row == nullptr) {
            faults.push_back("a sheet of no stock row");
            continue;
        }
        const double length = row->length.to_double();
        const double width = row->width.to_double();
        if (sheet->board.length.to_double() > length + 1e-6 || sheet->board.width.to_double() > width + 1e-6)
            faults.push_back("a board larger than its stock");
        const double left = side(row->trim.left_thick), right = length - side(row->trim.right_thick);
        const double top = side(row->trim.top_thick), bottom = width - side(row->trim.bottom_thick);
        const auto& pieces = sheet->pieces;
        for (std::size_t a = 0; a < pieces.size(); ++a) {
            const t_placed_piece& q = pieces[a];
            counter.count(q.part_index, sheet->quantity, "sheet");
            if (q.top_x.to_double() < left - 1e-6 || q.top_y.to_double() < top - 1e-6
                || q.bottom_x.to_double() > right + 1e-6 || q.bottom_y.to_double() > bottom + 1e-6)
                faults.push_back("a piece off the usable board");
            for (std::size_t b = a + 1; b < pieces.size(); ++b) {
                const t_placed_piece& r = pieces[b];
                const bool apart = q.bottom_x.to_double() <= r.top_x.to_double() + 1e-6
                                   || r.bottom_x.to_double() <= q.top_x.to_double() + 1e-6
                                   || q.bottom_y.to_double() <= r.top_y.to_double() + 1e-6
                                   || r.bottom_y.to_double() <= q.top_y.to_double() + 1e-6;
                if (!apart) faults.push_back("two pieces overlap");
            }
        }
        placed += static_cast<std::int64_t>(pieces.size()) * sheet->quantity;
    }
    if (placed != p.placed_2d) faults.push_back("the sheets hold another count than placed_2d");
}

inline void check_free_shapes(const t_project& p, t_piece_counter& counter, std::vector<std::string>& faults)
{
    std::vector<t_checked_sheet> checked;
    std::int64_t placed = 0;
    for (const auto& sheet : p.sheets_any.items) {
        t_checked_sheet c;
        c.outline = checked_ring(sheet->outline);
        for (const t_engine_hole& hole : sheet->holes) c.holes.push_back(checked_ring(hole.outline));
        for (const t_any_placed_piece& piece : sheet->pieces) {
            if (!counter.count(piece.part_index, sheet->quantity, "free-shape sheet")) continue;
            const t_part_record& row = p.parts.rows[static_cast<std::size_t>(piece.part_index)];
            if (row.shape && !outline_encloses_area(row.shape->main_shape))
                faults.push_back("a piece of a part whose outline encloses no area");
            if (piece.outline.is_empty()) {
                faults.push_back("a piece without its outline");
                continue;
            }
            t_checked_part part;
            part.part_index = piece.part_index;
            part.outline = checked_ring(piece.outline);
            c.placed.push_back(std::move(part));
        }
        placed += static_cast<std::int64_t>(sheet->pieces.size()) * sheet->quantity;
        checked.push_back(std::move(c));
    }
    const std::string overlaps = check_placements(checked, 0, 0, 1e-3);
    if (!overlaps.empty()) faults.push_back(overlaps.substr(0, overlaps.find('\n')));
    if (placed != p.placed_free_shape) faults.push_back("the free-shape sheets hold another count than placed");
}

} // namespace result_checking

// Empty when every plan of the last run is sound.
inline std::vector<std::string> check_run_results(const t_project& p)
{
    std::vector<std::string> faults;
    result_checking::t_piece_counter counter{p, faults, {}};
    result_checking::check_bars(p, counter, faults);
    result_checking::check_sheets(p, counter, faults);
    result_checking::check_free_shapes(p, counter, faults);
    counter.check_quantities();
    return faults;
}
