// The two steps that turn the engine's input into the work data of the placement search: prepare
// measures, orders and groups parts and sheets; prepass builds the outlines of every distinct angle
// and the band decompositions of sheets and part variants.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "engines/free_shape/free_shape_engine.h"
#include "engines/free_shape/prepared_outlines.h"

namespace {

void complete_outline_arcs(std::optional<t_polygon>& polygon, t_hole_list& holes)
{
    if (polygon) polygon->complete_arcs();
    for (t_engine_hole& hole : holes)
        if (hole.outline.polygon) hole.outline.polygon->complete_arcs();
}

// A sheet with no width or height can take nothing and would break the x scaling.
bool sheet_has_room(const t_free_shape_sheet& sheet, double precision)
{
    if (sheet.kind == kind_circle && sheet.circle) return sheet.circle->radius - sheet.inset > precision;
    if (sheet.kind == kind_polygon && sheet.polygon) return sheet.input_width() > precision && sheet.input_height() > precision;
    return false;
}

double box_area(const t_free_shape_part& part)
{
    if (part.kind == kind_circle && part.circle) return part.circle->width * part.circle->height;
    if (part.polygon) return part.polygon->width * part.polygon->height;
    return 0;
}

// Group numbers of identical neighbours along an order.
template <typename t_same>
void number_groups(const std::vector<int32_t>& order, std::vector<int32_t>& groups, t_same same)
{
    int32_t group = 0;
    for (size_t pos = 0; pos < order.size(); ++pos) {
        if (pos > 0 && !same(order[pos - 1], order[pos])) ++group;
        groups[order[pos]] = group;
    }
}

double outline_width(const t_shape_outline& outline)
{
    if (outline.polygon) return outline.polygon->width;
    return outline.circle ? 2 * outline.circle->radius : 0;
}

double outline_height(const t_shape_outline& outline)
{
    if (outline.polygon) return outline.polygon->height;
    return outline.circle ? 2 * outline.circle->radius : 0;
}

double outline_area(const t_shape_outline& outline)
{
    if (outline.polygon) return outline.polygon->area;
    return outline.circle ? outline.circle->area : 0;
}

int32_t variant_slots(const t_free_shape_part& part)
{
    return (part.allow_mirror != 0 ? 2 : 1) * part.angle_count;
}

void reset_variants(t_free_shape_part& part)
{
    part.variants.assign(static_cast<size_t>(variant_slots(part)), t_part_variant{});
    part.variant_count = 0;
}

}  // namespace

void t_free_shape_engine::run_preparation()
{
    auto started = std::chrono::steady_clock::now();
    prepare();
    prepass();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    prepass_seconds = std::floor(elapsed.count() * 1000) / 1000;
    after_prepass.call();
    poll_stopped();
}

void t_free_shape_engine::prepare()
{
    run_settings = settings.bounded();
    const double p = run_settings.precision;
    for (t_free_shape_part& part : parts) complete_outline_arcs(part.polygon, part.holes);
    for (t_free_shape_sheet& sheet : sheets) complete_outline_arcs(sheet.polygon, sheet.holes);
    for (t_free_shape_part& part : parts) part.measure();
    for (t_free_shape_sheet& sheet : sheets) sheet.measure();

    sheet_order.clear();
    for (int32_t i = 0; i < sheet_count(); ++i)
        if (sheet_has_room(sheets[i], p)) sheet_order.push_back(i);
    part_order.resize(parts.size());
    std::iota(part_order.begin(), part_order.end(), 0);
    std::stable_sort(part_order.begin(), part_order.end(),
                     [&](int32_t a, int32_t b) { return box_area(parts[a]) > box_area(parts[b]) + p; });
    bound_run_lengths();
    if (!has_work()) return;

    part_group.assign(parts.size(), 0);
    number_groups(part_order, part_group, [&](int32_t a, int32_t b) { return parts[a].same_as(parts[b], p, 0); });
    result.sheet_count = sheet_count();
    result.part_count = part_count();

    sheet_run_last.clear();
    sheet_run_of_position.assign(sheet_order.size(), 0);
    for (size_t pos = 0; pos < sheet_order.size(); ++pos) {
        if (pos > 0 && sheets[sheet_order[pos]].group_key != sheets[sheet_order[pos - 1]].group_key)
            sheet_run_last.push_back(static_cast<int32_t>(pos) - 1);
        sheet_run_of_position[pos] = static_cast<int32_t>(sheet_run_last.size());
    }
    sheet_run_last.push_back(static_cast<int32_t>(sheet_order.size()) - 1);
    sheet_run_count = static_cast<int32_t>(sheet_run_last.size());

    sheet_group.assign(sheets.size(), 0);
    number_groups(sheet_order, sheet_group, [&](int32_t a, int32_t b) { return sheets[a].same_as(sheets[b], p); });
    if (poll_stopped()) give_up();
}

// A band height so fine that the tallest sheet would need more than a bounded number of bands is
// coarsened, and a cutter wider than twice the largest sheet keeps parts as far apart as any wider
// one would; both values may come from a file.
void t_free_shape_engine::bound_run_lengths()
{
    double extent = 0;
    for (int32_t i : sheet_order) extent = std::max({extent, sheets[i].input_width(), sheets[i].input_height()});
    band_height = std::max(run_settings.resolution, extent / max_sheet_band_count);
    cutter = std::min(run_settings.cutter_diameter, 2 * extent);
}

void t_free_shape_engine::prepass()
{
    if (!has_work()) return;
    const double p = run_settings.precision;
    t_preparation_settings prep;
    prep.precision = p;
    prep.arc_tolerance = run_settings.arc_tolerance;
    prep.cutter_diameter = cutter;
    prep.growth_distance = growth_distance(cutter, run_settings.cutter_type, band_height, p);
    prep.rotation_center = run_settings.rotation_center;
    prep.frame = {run_settings.starting_corner, run_settings.starting_direction};
    negate_angles = prep.frame.negate_angles();
    axes_swapped = prep.frame.axes_swapped();

    for (int32_t i = 0; i < part_count(); ++i) {
        t_free_shape_part& part = parts[i];
        part.keep_finite_angles();
        if (part.is_placeable_circle()) {
            prepare_circle(part, prep);
        } else if (part.is_placeable_polygon() && part.polygon->vertex_count() > 0) {
            const t_free_shape_part* before = i > 0 ? &parts[i - 1] : nullptr;
            if (before && before->is_placeable_polygon() && part.same_as(*before, p, run_settings.rotation_center))
                copy_prepared(part, *before);
            else
                prepare_polygon(part, prep);
        } else {
            part.angle_count = 0;  // nothing to place
        }
        reset_variants(part);
        if (poll_stopped()) return give_up();
    }
    if (poll_stopped()) return give_up();
    for (int32_t i : sheet_order) {
        t_free_shape_sheet& sheet = sheets[i];
        sheet.band_index = -1;
        if (sheet.kind == kind_circle)
            prepare_circle(sheet, prep);
        else
            prepare_polygon(sheet, prep);
        if (poll_stopped()) return give_up();
    }
    if (poll_stopped()) return give_up();
    drop_unfitting_angles();
    find_usable_holes();
    for (t_free_shape_part& part : parts) {
        part.net_area = std::fabs(part.net_area);
        part.gross_area = std::fabs(part.gross_area);
    }
    for (t_free_shape_sheet& sheet : sheets) {
        sheet.net_area = std::fabs(sheet.net_area);
        sheet.gross_area = std::fabs(sheet.gross_area);
    }

    double widest = 0;
    for (int32_t i : sheet_order) {
        const t_free_shape_sheet& sheet = sheets[i];
        double max_x = sheet.kind == kind_circle ? sheet.circle_placed->max_x : sheet.polygon_placed->polygon.max_x;
        widest = std::max(widest, max_x);
    }
    if (!(widest > p)) {
        sheet_order.clear();
        return;
    }
    x_scale = 1e8 / widest;
    if (!build_sheet_bands()) return;
    if (poll_stopped()) return give_up();
    count_variants();
    if (run_settings.cutter_type == 1) part_bands_plain.assign(shape_slot_count, t_band_decomposition{});
    part_bands.assign(shape_slot_count, t_band_decomposition{});
    build_variants(false);
    if (poll_stopped()) return give_up();
    build_variants(true);
    if (poll_stopped()) return give_up();
}

// A part angle whose outline fits no sheet can never be placed; dropping it before the x scaling
// keeps every scaled width within range and every band count bounded by the sheets.
void t_free_shape_engine::drop_unfitting_angles()
{
    const double p = run_settings.precision;
    auto fits_a_sheet = [&](double width, double height) {
        for (int32_t i : sheet_order)
            if (width <= sheets[i].placed_width() + p && height <= sheets[i].placed_height() + p) return true;
        return false;
    };
    for (t_free_shape_part& part : parts) {
        if (part.angle_count == 0) continue;
        if (part.is_placeable_circle()) {
            if (!fits_a_sheet(part.circle_placed->width, part.circle_placed->height)) part.angle_count = 0;
        } else {
            int32_t kept = 0;
            for (int32_t j = 0; j < part.angle_count; ++j) {
                const t_polygon& outline = part.angle_outlines[j];
                if (!fits_a_sheet(outline.width, outline.height)) continue;
                if (kept != j) {
                    part.angle_outlines[kept] = std::move(part.angle_outlines[j]);
                    part.grown_outlines[kept] = std::move(part.grown_outlines[j]);
                    part.angle_holes[kept] = std::move(part.angle_holes[j]);
                    part.grown_angle_holes[kept] = std::move(part.grown_angle_holes[j]);
                    part.distinct_angles[kept] = part.distinct_angles[j];
                }
                ++kept;
            }
            part.angle_count = kept;
            part.angle_outlines.resize(kept);
            part.grown_outlines.resize(kept);
        }
        part.angle_holes.resize(part.angle_count);
        part.grown_angle_holes.resize(part.angle_count);
        part.distinct_angles.resize(part.angle_count);
        reset_variants(part);
    }
}

void t_free_shape_engine::find_usable_holes()
{
    const double p = run_settings.precision;
    auto something_fits = [&](double width, double height) {
        for (const t_free_shape_part& other : parts) {
            if (other.angle_count == 0) continue;
            if (other.is_placeable_circle()) {
                double diameter = 2 * other.circle->radius;
                if (diameter <= width + p && diameter <= height + p) return true;
                continue;
            }
            for (const t_grown_outline& grown : other.grown_outlines)
                if (grown.polygon.width <= width + p && grown.polygon.height <= height + p) return true;
        }
        for (const t_free_shape_sheet& sheet : sheets)
            for (const t_engine_hole& hole : sheet.holes)
                if (outline_width(hole.outline) <= width + p && outline_height(hole.outline) <= height + p) return true;
        return false;
    };
    // With cutter type 1 a nested part is searched as it is, so the host's grown outline must keep
    // the cutter inside its holes too: a circle hole shrinks by the growth distance; a polygon hole
    // cannot be shrunk here and takes no parts.
    const double shrink = run_settings.cutter_type == 1
                              ? growth_distance(cutter, run_settings.cutter_type, band_height, p)
                              : 0;
    for (t_free_shape_part& part : parts) {
        for (size_t h = 0; h < part.holes.size(); ++h) {
            t_engine_hole& hole = part.holes[h];
            const bool shrinkable = shrink <= 0 || (hole.outline.circle && !hole.outline.polygon &&
                                                    hole.outline.circle->radius > shrink + p);
            bool usable = hole.accepts_parts != 0 && part.angle_count >= 1 && shrinkable &&
                          something_fits(outline_width(hole.outline) - 2 * shrink,
                                         outline_height(hole.outline) - 2 * shrink);
            if (usable && shrink > 0) {
                for (t_hole_list& holes : part.grown_angle_holes) {
                    if (h >= holes.size() || !holes[h].outline.circle) continue;
                    holes[h].outline.circle->radius -= shrink;
                    holes[h].outline.circle->update_bounds();
                }
            }
            uint8_t flag = usable ? 1 : 0;
            hole.usable = flag;
            for (t_hole_list& holes : part.angle_holes)
                if (h < holes.size()) holes[h].usable = flag;
            for (t_hole_list& holes : part.grown_angle_holes)
                if (h < holes.size()) holes[h].usable = flag;
            if (usable) part.effective_area += outline_area(hole.outline);
        }
    }
}

bool t_free_shape_engine::build_sheet_bands()
{
    const double p = run_settings.precision;
    distinct_sheet_count = 1;
    for (size_t pos = 1; pos < sheet_order.size(); ++pos)
        if (!sheets[sheet_order[pos]].same_as(sheets[sheet_order[pos - 1]], p)) ++distinct_sheet_count;
    sheet_bands.assign(distinct_sheet_count, t_band_decomposition{});
    int32_t entry = -1;
    for (size_t pos = 0; pos < sheet_order.size(); ++pos) {
        t_free_shape_sheet& sheet = sheets[sheet_order[pos]];
        if (pos > 0 && sheet.same_as(sheets[sheet_order[pos - 1]], p)) {
            sheet.band_index = sheets[sheet_order[pos - 1]].band_index;
            continue;
        }
        if (pos > 0 && poll_stopped()) {
            give_up();
            return false;
        }
        ++entry;
        const t_polygon* polygon = sheet.kind == kind_circle ? nullptr : &sheet.polygon_placed->polygon;
        const t_circle* circle = sheet.kind == kind_circle ? &*sheet.circle_placed : nullptr;
        sheet_bands[entry].decompose(polygon, circle, sheet.holes_placed, band_height, p, false, x_scale);
        sheet.band_index = entry;
    }
    return true;
}

void t_free_shape_engine::count_variants()
{
    const double p = run_settings.precision;
    const uint8_t centre = run_settings.rotation_center;
    distinct_part_count = 1;
    identical_run_count = 0;
    shape_slot_count = variant_slots(parts[part_order[0]]);
    for (size_t pos = 1; pos < part_order.size(); ++pos) {
        const t_free_shape_part& part = parts[part_order[pos]];
        if (!part.same_as(parts[part_order[pos - 1]], p, centre)) {
            ++distinct_part_count;
            shape_slot_count += variant_slots(part);
        } else if (pos == 1 || !part.same_as(parts[part_order[pos - 2]], p, centre)) {
            ++identical_run_count;
        }
    }
}

void t_free_shape_engine::build_variants(bool grown)
{
    const double p = run_settings.precision;
    const bool decompose = grown || run_settings.cutter_type == 1;
    t_band_decomposition_set& target = grown ? part_bands : part_bands_plain;
    int32_t slot = 0;
    for (size_t pos = 0; pos < part_order.size(); ++pos) {
        t_free_shape_part& part = parts[part_order[pos]];
        if (pos > 0) {
            const t_free_shape_part& before = parts[part_order[pos - 1]];
            if (part.same_as(before, p, run_settings.rotation_center)) {
                part.variant_count = before.variant_count;
                part.variants = before.variants;
                continue;
            }
        }
        part.variant_count = 0;
        for (int32_t k = 0; k < part.angle_count; ++k) {
            if (poll_stopped()) return;
            if (decompose && slot < static_cast<int32_t>(target.size())) {
                const t_polygon* polygon = nullptr;
                const t_circle* circle = nullptr;
                if (part.is_placeable_circle())
                    circle = grown ? &part.grown_circle->circle : &*part.circle_placed;
                else
                    polygon = grown ? &part.grown_outlines[k].polygon : &part.angle_outlines[k];
                const t_hole_list& holes = grown ? part.grown_angle_holes[k] : part.angle_holes[k];
                target[slot].decompose(polygon, circle, holes, band_height, p, true, x_scale);
                target[slot].update_right_end();
            }
            part.variants[part.variant_count++] = {slot, k, 0};
            if (part.allow_mirror != 0) {
                if (decompose && slot + 1 < static_cast<int32_t>(target.size())) {
                    if (run_settings.starting_direction == 0)
                        target[slot + 1].mirror_x(target[slot]);
                    else
                        target[slot + 1].mirror_y(target[slot]);
                    target[slot + 1].update_right_end();
                }
                part.variants[part.variant_count++] = {slot + 1, k, 1};
                ++slot;
            }
            ++slot;
        }
    }
}
