// The placement search: sheets are filled one at a time in sheet order and never revisited. Each
// sheet is offered the unplaced parts that fit it by area, the improvement loop finds its best
// filling, and that layout is committed and repeated on the identical sheets that follow for as
// long as identical parts remain.

#include <algorithm>
#include <cmath>

#include "engines/free_shape/free_shape_candidate.h"
#include "engines/free_shape/free_shape_engine.h"
#include "engines/free_shape/improvement_loop.h"
#include "engines/free_shape/prepared_outlines.h"

namespace {

// The search decomposition of a variant mirrored top to bottom holds the mirrored outline raised
// by what its top band leaves free; the placed outline is raised by as much.
double mirrored_band_shift(const t_free_shape_part& part, const t_free_shape_placed_part& placed, bool plain,
                           const t_band_decomposition_set& plain_sets, const t_band_decomposition_set& grown_sets,
                           double band_height)
{
    for (const t_part_variant& variant : part.variants) {
        if (variant.angle_index != placed.angle_index || variant.mirrored == 0) continue;
        const t_band_decomposition_set& sets = plain ? plain_sets : grown_sets;
        if (variant.band_index < 0 || variant.band_index >= static_cast<int32_t>(sets.size())) return 0;
        double height = 0;
        if (part.kind == kind_circle)
            height = plain ? part.circle_placed->height : part.grown_circle->circle.height;
        else
            height = plain ? part.angle_outlines[placed.angle_index].height
                           : part.grown_outlines[placed.angle_index].polygon.height;
        return std::max(0.0, sets[variant.band_index].band_count * band_height - height);
    }
    return 0;
}

void mirror_outline(t_shape_outline& outline, bool about_x_axis)
{
    if (outline.polygon) {
        if (about_x_axis)
            outline.polygon->mirror_y();
        else
            outline.polygon->mirror_x();
    } else if (outline.circle) {
        if (about_x_axis)
            outline.circle->centre_y = -outline.circle->centre_y;
        else
            outline.circle->centre_x = -outline.circle->centre_x;
    }
}

// Whether the result of one pass beats another's: more placed area; at equal area fewer sheets,
// then the better end of the last sheet, as candidates are compared.
bool better_result(const t_free_shape_result& a, const t_free_shape_result& b, double tolerance)
{
    if (a.placed_count == 0) return false;
    if (b.placed_count == 0 || a.placed_area > b.placed_area + 1e-6) return true;
    if (std::fabs(a.placed_area - b.placed_area) > tolerance) return false;
    if (a.sheets.size() != b.sheets.size()) return a.sheets.size() < b.sheets.size();
    return compare_envelopes(a.sheets.back().envelope, b.sheets.back().envelope, tolerance) > 0;
}

}  // namespace

void t_free_shape_engine::search()
{
    fill_sheets(result, 1);
    search_counts.kept_pass = 1;
    if (run_settings.optimization_level < 2) return;
    if (poll_stopped()) return;
    t_free_shape_result second;
    second.part_count = part_count();
    second.sheet_count = sheet_count();
    second.prepare();
    fill_sheets(second, run_settings.optimization_level);
    // A stop during the second pass drops it: the first pass stands.
    if (control.stop_requested()) return;
    if (better_result(second, result, run_settings.precision)) {
        second.search_seconds = result.search_seconds;
        result = std::move(second);
        search_counts.kept_pass = 2;
    }
}

void t_free_shape_engine::fill_sheets(t_free_shape_result& into, int32_t level)
{
    const int32_t positions = static_cast<int32_t>(sheet_order.size());
    const double p = run_settings.precision;
    auto full = [&] { return static_cast<int32_t>(into.sheets.size()) >= sheet_count(); };
    auto group_at = [&](int32_t b) { return sheet_group[sheet_order[b]]; };
    if (full()) return;
    ++search_counts.passes;
    int32_t b = 0;
    while (true) {
        if (b >= positions || into.placed_count >= part_count()) return;
        if (poll_stopped()) return;
        const int32_t sheet_index = sheet_order[b];
        const t_free_shape_sheet& sheet = sheets[sheet_index];
        std::vector<int32_t> list = collect_sheet_parts(into, b);
        if (list.empty()) {
            // Nothing fits this sheet by area, nor any sheet identical to it.
            const int32_t group = group_at(b);
            while (b < positions && group_at(b) == group) ++b;
            continue;
        }
        t_free_shape_candidate best;
        best.setup(parts, list, p);
        if (!control.stop_requested()) {
            const t_evaluation_context context = evaluation_context(sheet, list);
            t_improvement_settings loop{level, run_settings.optimization_level, run_settings.num_threads};
            t_free_shape_candidate found;
            found.setup(parts, list, p);
            improve_sheet(context, loop, random, found);
            if (found.better_than(best)) best = std::move(found);
        }
        if (best.placed_area > 0) {
            t_free_shape_result_sheet layout;
            build_result_sheet(best, sheet, layout);
            into.sheet_result[sheet_index] = static_cast<int32_t>(into.sheets.size());
            for (const t_free_shape_placed_part& placed : layout.placed) into.part_sheet[placed.part_index] = sheet_index;
            layout.sheet_index = sheet_index;
            layout.envelope = best.envelope;
            into.placed_area += layout.placed_area;
            into.placed_count += layout.count();
            into.sheets.push_back(layout);
            work_grid.clear();
            if (b + 1 < positions) {
                int32_t i = b + 1;
                while (i < positions && sheets[sheet_order[i]].same_as(sheet, p)) ++i;
                if (i > b + 1) {
                    const int32_t n = i < positions ? i - b : positions - b - 1;
                    b += repeat_layout(into, layout, n, b) - 1;
                }
            }
        } else {
            // The best filling places nothing: neither would it on the sheets identical to this one.
            const int32_t group = group_at(b);
            while (b + 1 < positions && group_at(b + 1) == group) ++b;
        }
        ++b;
        if (control.stop_requested() || full()) return;
    }
}

t_evaluation_context t_free_shape_engine::evaluation_context(const t_free_shape_sheet& sheet,
                                                             const std::vector<int32_t>& sheet_parts)
{
    t_evaluation_context context;
    context.parts = &parts;
    context.part_group = &part_group;
    context.sheet = &sheet;
    context.settings = &run_settings;
    context.band_height = band_height;
    context.cutter = cutter;
    context.sheet_parts = &sheet_parts;
    context.plain_sets = &part_bands_plain;
    context.grown_sets = &part_bands;
    context.sheet_sets = &sheet_bands;
    context.x_scale = x_scale;
    context.poll = poll;
    context.progress = progress;
    context.control = &control;
    context.counts = &search_counts;
    return context;
}

std::vector<int32_t> t_free_shape_engine::collect_sheet_parts(const t_free_shape_result& from, int32_t position) const
{
    const double budget = sheets[sheet_order[position]].net_area;
    const double p = run_settings.precision;
    const int32_t unplaced = sheet_count();
    // A part without a placeable variant is never offered: it has nothing to try and nothing to mutate.
    auto offerable = [&](int32_t k) { return from.part_sheet[k] == unplaced && parts[k].variant_count > 0; };
    std::vector<int32_t> list;
    size_t pos = 0;
    while (pos < part_order.size()) {
        if (!offerable(part_order[pos])) {
            ++pos;
            continue;
        }
        const int32_t group = part_group[part_order[pos]];
        double sum = 0;
        for (; pos < part_order.size() && part_group[part_order[pos]] == group; ++pos) {
            const int32_t k = part_order[pos];
            if (!offerable(k)) continue;
            if (sum + parts[k].effective_area <= budget + p) {
                list.push_back(k);
                sum += parts[k].effective_area;
            }
        }
    }
    return list;
}

void t_free_shape_engine::build_result_sheet(const t_free_shape_candidate& candidate, const t_free_shape_sheet& sheet,
                                             t_free_shape_result_sheet& out) const
{
    const bool plain = run_settings.cutter_type == 1;
    double origin_x = 0, origin_y = 0;
    if (sheet.kind == kind_circle) {
        origin_x = sheet.circle_work->min_x;
        origin_y = sheet.circle_work->min_y;
    } else {
        origin_x = sheet.polygon_work->min_x;
        origin_y = sheet.polygon_work->min_y;
    }
    out.placed.assign(static_cast<size_t>(candidate.placed_count), t_free_shape_placed_part{});
    for (int32_t i = 0; i < candidate.placed_count; ++i) {
        const t_free_shape_placed_part& found = candidate.placed[i];
        const t_free_shape_part& part = parts[found.part_index];
        t_free_shape_placed_part& placed = out.placed[i];
        placed.kind = found.kind;
        placed.mirrored = found.mirrored;
        placed.angle_index = found.angle_index;
        placed.part_index = found.part_index;
        placed.part_id = part.part_id;
        placed.search_x = found.search_x;
        placed.search_y = found.search_y;
        placed.angle = part.distinct_angles[found.angle_index];
        double x = origin_x + found.search_x;
        double y = origin_y + found.search_y;
        if (plain) {
            x -= cutter;
            y -= cutter;
        }
        const double a = negate_angles != 0 ? -placed.angle : placed.angle;
        const bool mirrored = found.mirrored != 0;
        const bool about_x_axis = axes_swapped != 0;
        if (mirrored && about_x_axis)
            y += mirrored_band_shift(part, found, plain, part_bands_plain, part_bands, band_height);
        if (part.kind == kind_circle) {
            t_circle circle = *part.circle_work;
            t_point c = rotate_point({circle.centre_x, circle.centre_y}, {0, 0}, a);
            if (mirrored) (about_x_axis ? c.y : c.x) = -(about_x_axis ? c.y : c.x);
            circle.centre_x = c.x;
            circle.centre_y = c.y;
            circle.update_bounds();
            x -= circle.min_x + part.grown_circle->min_x;
            y -= circle.min_y + part.grown_circle->min_y;
            circle.centre_x += x;
            circle.centre_y += y;
            circle.update_bounds();
            placed.circle = circle;
        } else {
            t_polygon outline = *part.polygon_work;
            outline.rotate({0, 0}, a);
            if (mirrored) {
                if (about_x_axis)
                    outline.mirror_y();
                else
                    outline.mirror_x();
            }
            outline.update_bounds();
            const t_grown_outline& grown = part.grown_outlines[found.angle_index];
            x -= outline.min_x + grown.min_x;
            y -= outline.min_y + grown.min_y;
            outline.translate(x, y);
            placed.outline = std::move(outline);
        }
        placed.holes.clear();
        for (int32_t l = 0; l < part.holes_count(); ++l) {
            t_engine_hole hole = part.holes_work[l];
            hole.index = part.holes[l].index;
            hole.usable = part.holes[l].usable;
            rotate_outline(hole.outline, {0, 0}, a);
            if (mirrored) mirror_outline(hole.outline, about_x_axis);
            translate_outline(hole.outline, x, y);
            if (hole.outline.polygon) hole.outline.polygon->update_bounds();
            placed.holes.push_back(std::move(hole));
        }
        placed.x = x;
        placed.y = y;
    }
    out.placed_area = candidate.placed_area;
}

int32_t t_free_shape_engine::repeat_layout(t_free_shape_result& into, const t_free_shape_result_sheet& layout,
                                           int32_t n, int32_t position)
{
    const double p = run_settings.precision;
    const int32_t unplaced = sheet_count();
    for (int32_t i = 1; i < n; ++i) {
        const int32_t target = sheet_order[position + i];
        bool complete = !layout.placed.empty();
        t_free_shape_result_sheet copy = layout;
        for (size_t j = 0; j < copy.placed.size() && complete; ++j) {
            const t_free_shape_part& model = parts[layout.placed[j].part_index];
            int32_t k = 0;
            while (k < part_count() && !(into.part_sheet[k] == unplaced && parts[k].same_as(model, p, run_settings.rotation_center)))
                ++k;
            if (k == part_count()) {
                complete = false;
                break;
            }
            t_free_shape_placed_part& placed = copy.placed[j];
            placed.part_index = k;
            placed.part_id = parts[k].part_id;
            for (size_t h = 0; h < placed.holes.size() && h < parts[k].holes.size(); ++h)
                placed.holes[h].index = parts[k].holes[h].index;
            into.part_sheet[k] = target;
        }
        if (!complete) {
            for (int32_t& sheet : into.part_sheet)
                if (sheet == target) sheet = unplaced;
            return i;
        }
        copy.sheet_index = target;
        into.sheet_result[target] = static_cast<int32_t>(into.sheets.size());
        into.placed_area += layout.placed_area;
        into.placed_count += layout.count();
        into.sheets.push_back(std::move(copy));
    }
    return n;
}
