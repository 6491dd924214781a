#include "engines/sheet/skyline_strategy.h"

#include <algorithm>

#include "engines/sheet/sheet_solver.h"

namespace {

void set_size(t_sheet_free_area& a)
{
    a.area_width = a.x2 - a.x1;
    a.area_height = a.y2 - a.y1;
}

t_sheet_free_area rectangle(int x1, int y1, int x2, int y2)
{
    t_sheet_free_area a;
    a.x1 = x1;
    a.y1 = y1;
    a.x2 = x2;
    a.y2 = y2;
    set_size(a);
    return a;
}

// The run's poll between two free areas, each of which reads every part: true when it is to stop.
bool poll(const t_skyline_search& search, const t_engine_callback& progress)
{
    return search.control != nullptr && search.control->poll(progress);
}

// The unplaced parts that may go into the area, each run of identical parts cut to what the area's
// size can hold, turned where only the turned part fits.
std::vector<t_solver_part> parts_for_area(const std::vector<t_solver_part>& parts, int n,
                                          const std::vector<int>& placement, const t_sheet_free_area& area,
                                          const t_sheet_engine_sheet& sheet,
                                          const t_sheet_engine_parameters& parameters)
{
    std::vector<t_solver_part> list;
    const double room = area.area();
    int o = 0;
    while (o < n) {
        const t_solver_part& head = parts[o];
        if (placement[o] != -1) {
            ++o;
            continue;
        }
        int orientation = -1;
        if (piece_fits_free_area(head, area, 0, sheet, parameters))
            orientation = 0;
        else if (head.may_rotate != 0 && piece_fits_free_area(head, area, 1, sheet, parameters))
            orientation = 1;
        if (orientation < 0) {
            ++o;
            continue;
        }
        double counted = 0.0;
        int k = o;
        for (; k < n && parts[k].length == head.length && parts[k].width == head.width &&
               parts[k].may_rotate == head.may_rotate;
             ++k) {
            if (placement[k] != -1) continue;
            const double own = static_cast<double>(parts[k].length) * parts[k].width;
            if (room < counted + own) continue;
            counted += own;
            t_solver_part copy = parts[k];
            if (orientation == 1) {
                std::swap(copy.length, copy.width);
                copy.pre_rotated = static_cast<uint8_t>(1 - copy.pre_rotated);
            }
            list.push_back(copy);
        }
        o = k;
    }
    return list;
}

}  // namespace

void mark_placed_parts(std::vector<int>& copy_of, const std::vector<t_solver_part>& list,
                       const std::vector<int>& placed)
{
    const int n = static_cast<int>(std::min(list.size(), placed.size()));
    for (int k = 0; k < n; ++k) {
        const int solver_index = list[k].index;
        if (placed[k] == 0 && solver_index >= 0 && solver_index < static_cast<int>(copy_of.size()))
            copy_of[solver_index] = 0;
    }
}

void prepend_free_areas(t_sheet_layout_state& layout, int k)
{
    if (k <= 0) return;
    const int count = layout.free_area_count;
    layout.free_areas.resize(std::max(static_cast<int>(layout.free_areas.size()), count));
    layout.free_areas.insert(layout.free_areas.begin(), k, t_sheet_free_area{});
    layout.free_area_count = count + k;
}

void add_trim_areas(t_sheet_layout_state& layout, const t_sheet_engine_sheet& sheet)
{
    const int L = sheet.length;
    const int W = sheet.width;
    const t_four_trims& t = sheet.trims;
    std::vector<t_sheet_free_area> strips;
    auto add = [&](int trim, t_sheet_free_area strip) {
        if (trim <= 0) return;
        strip.is_trim = 1;
        strips.push_back(strip);
    };
    if (layout.length >= layout.width) {
        add(t.left, rectangle(0, 0, t.left, W));
        add(t.right, rectangle(L - t.right, 0, L, W));
        add(t.top, rectangle(t.left, 0, L - t.right, t.top));
        add(t.bottom, rectangle(t.left, W - t.bottom, L - t.right, W));
    } else {
        add(t.top, rectangle(0, 0, L, t.top));
        add(t.bottom, rectangle(0, W - t.bottom, L, W));
        add(t.left, rectangle(0, t.top, t.left, W - t.bottom));
        add(t.right, rectangle(L - t.right, t.top, L, W - t.bottom));
    }
    prepend_free_areas(layout, static_cast<int>(strips.size()));
    std::copy(strips.begin(), strips.end(), layout.free_areas.begin());
}

bool fill_free_areas(t_skyline_search& search, t_sheet_layout_state& layout, const std::vector<t_solver_part>& parts,
                     int n, int variant, t_sheet_engine_sheet& sheet, t_divisor_pair_table& divisors,
                     const t_engine_callback& progress, t_random_state& random)
{
    bool filled = false;
    for (int g = 0; g < layout.free_area_count; ++g) {
        if (poll(search, progress)) return false;
        const t_sheet_free_area area = layout.free_areas[g];
        const std::vector<t_solver_part> list =
            parts_for_area(parts, n, layout.copy_of, area, sheet, search.parameters);
        if (list.empty()) continue;
        const int count = static_cast<int>(list.size());

        t_sheet_layout_state nested;
        nested.length = area.area_width;
        nested.width = area.area_height;
        nested.copy_of.assign(count, -1);
        search.run(nested, list, area, sheet, variant, count, divisors, progress, random);

        // A result that left one smaller rectangle is taken; one that placed nothing, filled the area
        // completely or broke it into several rectangles is not.
        if (nested.free_area_count != 1) continue;
        const t_sheet_free_area& rest = nested.free_areas[0];
        if (rest.area_width == area.area_width && rest.area_height == area.area_height) continue;

        layout.used_area += nested.used_area;
        mark_placed_parts(layout.copy_of, list, nested.copy_of);
        const int old_count = layout.free_area_count;
        layout.free_areas.resize(
            std::max(static_cast<int>(layout.free_areas.size()), old_count + nested.free_area_count));
        for (int i = 0; i < nested.free_area_count; ++i) {
            layout.free_areas[old_count + i] = nested.free_areas[i];
            move_by(layout.free_areas[old_count + i], area.x1, area.y1);
        }
        layout.free_area_count = old_count + nested.free_area_count;
        const int pieces = layout.piece_count;
        layout.pieces.resize(std::max(static_cast<int>(layout.pieces.size()), pieces + nested.piece_count));
        for (int i = 0; i < nested.piece_count; ++i) {
            layout.pieces[pieces + i] = nested.pieces[i];
            move_by(layout.pieces[pieces + i], area.x1, area.y1);
        }
        layout.piece_count = pieces + nested.piece_count;
        layout.free_areas.erase(layout.free_areas.begin() + g);
        --layout.free_area_count;
        filled = true;
    }
    return filled;
}

void run_skyline_strategy(t_sheet_solver& solver, int variant, t_divisor_pair_table& divisors,
                          const t_engine_callback& progress, const t_engine_callback& solution, t_random_state& random)
{
    solver.idle = false;
    t_sheet_engine_sheet& sheet = solver.sheet;
    t_sheet_layout_state& layout = solver.layout;
    solver.start_layout();

    t_sheet_free_area whole = rectangle(0, 0, sheet.length, sheet.width);
    whole.sides = sheet.trims;
    std::vector<t_solver_part> list;
    int capacity = 0;
    count_fitting_parts(solver.candidates, solver.candidate_count, whole, list, capacity, sheet, solver.parameters);
    // A stop asked for meanwhile leaves the sheet empty.
    if (solver.poll(progress)) list.clear();

    t_skyline_search search;
    search.parameters = solver.parameters;
    search.mutation_rate = solver.ratio;
    search.generation_limit = solver.stall_limit;
    search.counts = solver.counts;
    search.control = solver.control;

    if (list.empty()) {
        layout.free_areas.assign(1, rectangle(0, 0, sheet.length, sheet.width));
        layout.free_area_count = 1;
    } else {
        const int n = static_cast<int>(list.size());
        t_sheet_layout_state found;
        found.length = sheet.length;
        found.width = sheet.width;
        // The search sizes its layout's arrays; its marks cover every listed part.
        found.copy_of.assign(n, -1);
        search.run(found, list, whole, sheet, variant, capacity, divisors, progress, random);

        const std::vector<int> placed = found.copy_of;
        found.copy_of.clear();
        layout.assign(found);
        std::fill(layout.copy_of.begin(), layout.copy_of.end(), -1);
        mark_placed_parts(layout.copy_of, list, placed);
        while (fill_free_areas(search, layout, solver.candidates, solver.candidate_count, variant, sheet, divisors,
                               progress, random)) {
        }
    }

    layout.compact_free_areas();
    solver.repeat_layout();
    solver.idle = true;
    solution.call();
    layout.destroy();
}
