#include "engines/free_shape/candidate_placement.h"

#include <algorithm>
#include <cmath>

bool test_fit(const t_band_decomposition& grid, const t_band_decomposition& shape, int32_t x, int32_t band,
              int32_t& next_x, bool& skip)
{
    next_x = 0;
    skip = false;
    // Probing single vertices rejects most positions before the full band test.
    if (!shape.vertex_cells.empty() && shape.vertex_cell_count() < shape.band_count) {
        for (const t_vertex_cell& cell : shape.vertex_cells) {
            if (cell.band == -1 || band + cell.band >= grid.band_count) continue;
            const std::vector<t_interval>& blocked = grid.bands[band + cell.band].items;
            if (blocked.empty()) {
                skip = true;
                return false;
            }
            const int32_t p = x + cell.x;
            auto it = std::partition_point(blocked.begin(), blocked.end(),
                                           [&](const t_interval& i) { return i.end <= p; });
            if (it == blocked.end()) {
                if (blocked.back().start >= p) continue;
                skip = true;
                return false;
            }
            if (it->start < p) {
                next_x = it->end - cell.x;
                return false;
            }
        }
    }
    for (int32_t j = 0; j < shape.band_count; ++j) {
        const std::vector<t_interval>& occupied = shape.bands[j].items;
        const std::vector<t_interval>& blocked = grid.bands[band + j].items;
        if (blocked.empty()) {
            skip = true;
            return false;
        }
        if (occupied.empty()) continue;
        const int32_t first = x + occupied.front().start;
        auto it = std::partition_point(blocked.begin(), blocked.end(),
                                       [&](const t_interval& i) { return i.end <= first; });
        for (const t_interval& piece : occupied) {
            while (it != blocked.end() && it->end <= x + piece.start) ++it;
            if (it == blocked.end()) {
                skip = true;
                return false;
            }
            if (it->start < x + piece.end) {
                next_x = it->end - piece.start;
                return false;
            }
        }
    }
    return true;
}

bool find_lowest_fit(const t_band_decomposition& grid, const t_band_decomposition& shape, t_fit_position& out,
                     int32_t& highest_band, t_fit_cache_entry& cache)
{
    const int32_t start = cache.band == -1 ? 0 : cache.band;
    if (start > highest_band) return false;
    const int32_t max_x = grid.scaled_width - shape.scaled_width;
    for (int32_t b = start; b <= highest_band; ++b) {
        int32_t x = (b == cache.band || cache.band == -1) ? cache.x : 0;
        while (x <= max_x) {
            int32_t next_x = 0;
            bool skip = false;
            if (test_fit(grid, shape, x, b, next_x, skip)) {
                out = {x, b};
                cache = {x, b};
                highest_band = b;
                return true;
            }
            if (skip) break;
            x = next_x;
        }
    }
    return false;
}

namespace {

struct t_found {
    int32_t x = 0;
    int32_t band = 0;
    int32_t variant = -1;
};

bool allowed_in_pass(const std::vector<uint8_t>& choices, int32_t k, int32_t pass)
{
    bool chosen = k < static_cast<int32_t>(choices.size()) && choices[k] != 0;
    return pass == 0 ? chosen : !chosen;
}

// The envelope a placement of shape at (x, band) would give.
t_envelope envelope_with(const t_envelope& envelope, const t_band_decomposition& shape, int32_t x, int32_t band,
                         const t_evaluation_context& c)
{
    const double y = band * c.band_height;
    return envelope.with(x / c.x_scale, y, (static_cast<double>(x) + shape.right_end) / c.x_scale,
                         y + shape.band_count * c.band_height);
}

// Strategy 0: the lowest position over the allowed variants; among equally low ones the smaller
// envelope, earlier variants on ties.
bool place_lowest(const t_band_decomposition& grid, const t_free_shape_part& part, double sheet_height,
                  const t_band_decomposition_set& sets, t_fit_cache& cache, const std::vector<uint8_t>& choices,
                  int32_t pass, const t_envelope& envelope, const t_evaluation_context& c, t_found& out)
{
    const double p = c.settings->precision;
    double best_y = sheet_height;
    double held_area = 0;
    bool found = false;
    int32_t limit = 0;
    for (int32_t k = 0; k < part.variant_count; ++k) {
        if (!allowed_in_pass(choices, k, pass)) continue;
        if (c.report_and_check()) break;
        const int32_t slot = part.variants[k].band_index;
        const t_band_decomposition& shape = sets[slot];
        const int32_t free = grid.band_count - shape.band_count;
        t_fit_cache_entry& entry = cache[slot];
        if (part.kind == kind_circle) {
            int32_t highest = free;
            t_fit_position at;
            if (free >= 0 && find_lowest_fit(grid, shape, at, highest, entry)) {
                double y = at.band * c.band_height;
                if (y < best_y - p) {
                    out = {at.x, at.band, k};
                    best_y = y;
                    found = true;
                    entry.x = at.x;
                }
            }
            continue;
        }
        if (free < 0) continue;
        if (!found) limit = free;
        int32_t highest = found ? std::min(limit, free) : free;
        t_fit_position at;
        if (find_lowest_fit(grid, shape, at, highest, entry)) {
            double y = at.band * c.band_height;
            t_envelope box = envelope_with(envelope, shape, at.x, at.band, c);
            bool take = std::fabs(y - best_y) <= p ? box.area() < held_area : y < best_y;
            if (take) {
                out = {at.x, at.band, k};
                best_y = y;
                held_area = box.area();
                found = true;
                entry.x = at.x;
            }
            limit = std::min(limit, at.band);
        } else {
            entry.band = std::max(entry.band, highest);
        }
    }
    return found;
}

// Strategy 1: the position whose envelope with the placed parts has the smallest area, taking the
// leftmost fit of every band.
bool place_smallest_envelope(const t_band_decomposition& grid, const t_free_shape_part& part,
                             const t_band_decomposition_set& sets, const std::vector<uint8_t>& choices, int32_t pass,
                             const t_envelope& envelope, const t_evaluation_context& c, t_found& out)
{
    const double p = c.settings->precision;
    int32_t widest = 0, tallest = 0;
    for (int32_t k = 0; k < part.variant_count; ++k) {
        const t_band_decomposition& shape = sets[part.variants[k].band_index];
        widest = std::max(widest, shape.right_end);
        tallest = std::max(tallest, shape.band_count);
        if (part.kind == kind_circle) break;
    }
    const double w = widest / c.x_scale + 1;
    const double h = tallest * c.band_height + 1;
    t_envelope held;
    held.max_x = envelope.max_x + w < 0 ? w : envelope.max_x + w;
    held.min_x = w < envelope.min_x ? 0 : envelope.min_x;
    held.max_y = envelope.max_y + h < 0 ? h : envelope.max_y + h;
    held.min_y = h < envelope.min_y ? 0 : envelope.min_y;
    double held_area = held.area();
    bool found = false;
    out = {};
    for (int32_t k = 0; k < part.variant_count; ++k) {
        if (!allowed_in_pass(choices, k, pass)) continue;
        if (c.report_and_check()) break;
        const t_band_decomposition& shape = sets[part.variants[k].band_index];
        const int32_t free = grid.band_count - shape.band_count;
        if (free < 0) continue;
        const int32_t max_x = grid.scaled_width - shape.scaled_width;
        for (int32_t b = 0; b <= free && (shape.band_count + b) * c.band_height <= held.max_y; ++b) {
            int32_t x = 0;
            while (x <= max_x) {
                int32_t next_x = 0;
                bool skip = false;
                if (test_fit(grid, shape, x, b, next_x, skip)) {
                    t_envelope box = envelope_with(envelope, shape, x, b, c);
                    if (box.area() < held_area) {
                        held = box;
                        held_area = box.area();
                        out = {x, b, k};
                        found = true;
                    }
                    break;
                }
                if (skip) break;
                x = next_x;
            }
            // Nothing can beat a placement that stays inside the envelope already there.
            if (found && held.width() <= envelope.width() && held.height() <= envelope.height() &&
                std::fabs(held.min_x - envelope.min_x) <= 2 * p && std::fabs(held.max_x - envelope.max_x) <= 2 * p &&
                std::fabs(held.min_y - envelope.min_y) <= 2 * p && std::fabs(held.max_y - envelope.max_y) <= 2 * p)
                break;
        }
    }
    return found;
}

double sheet_height_of(const t_free_shape_sheet& sheet)
{
    if (sheet.kind == kind_circle && sheet.circle) return 2 * sheet.circle->radius;
    return sheet.polygon_placed ? sheet.polygon_placed->polygon.height : 0;
}

// Grown width and height of a variant: the grown outline of its angle, or the grown circle.
void grown_size(const t_free_shape_part& part, const t_part_variant& variant, double& width, double& height)
{
    if (part.kind == kind_circle && part.grown_circle) {
        width = part.grown_circle->circle.width;
        height = part.grown_circle->circle.height;
        return;
    }
    const t_polygon& grown = part.grown_outlines[variant.angle_index].polygon;
    width = grown.width;
    height = grown.height;
}

}  // namespace

void evaluate_candidate(t_free_shape_candidate& candidate, const t_evaluation_context& c, t_fit_cache& plain_cache,
                        t_fit_cache& grown_cache, t_band_decomposition& grid)
{
    const std::vector<t_free_shape_part>& parts = *c.parts;
    const std::vector<int32_t>& list = *c.sheet_parts;
    const double sheet_height = sheet_height_of(*c.sheet);
    const bool plain = c.plain_search();
    const t_band_decomposition_set& search_sets = plain ? *c.plain_sets : *c.grown_sets;
    t_fit_cache& cache = plain ? plain_cache : grown_cache;

    candidate.placed_count = 0;
    candidate.placed_area = 0;
    candidate.envelope = {};
    grid = (*c.sheet_sets)[c.sheet->band_index];
    cache.assign(c.grown_sets->size(), t_fit_cache_entry{0, -1});

    // With cutter type 1 a part is searched as it is and marked grown: the grown bands move down
    // and left by the cutter margin, a whole number of bands.
    int32_t margin_bands = 0, margin_x = 0;
    if (plain) {
        const double r = c.band_height;
        margin_bands = static_cast<int32_t>(std::trunc(c.cutter / r));
        if (std::fabs(margin_bands * r - c.cutter) > c.settings->precision) ++margin_bands;
        margin_x = static_cast<int32_t>(std::trunc(margin_bands * c.x_scale * r));
    }

    std::vector<uint8_t> is_placed(static_cast<size_t>(candidate.part_count), 0);
    for (int32_t pass = 0; pass < 2 && candidate.placed_count < candidate.part_count; ++pass) {
        for (int32_t j = 0; j < candidate.part_count; ++j) {
            if (is_placed[j]) continue;
            const int32_t i = candidate.order[j];
            const int32_t part_index = list[i];
            const t_free_shape_part& part = parts[part_index];
            // An identical part before it found no place; with a single variant neither can this one.
            if (j > 0 && (*c.part_group)[list[candidate.order[j - 1]]] == (*c.part_group)[part_index] &&
                !is_placed[j - 1] && part.variant_count <= 1)
                continue;
            if (c.report_and_check()) {
                candidate.evaluated = 1;
                return;
            }
            t_found found;
            bool ok = candidate.strategy == strategy_lowest
                          ? place_lowest(grid, part, sheet_height, search_sets, cache, candidate.choices[i], pass,
                                         candidate.envelope, c, found)
                      : candidate.strategy == strategy_smallest_envelope
                          ? place_smallest_envelope(grid, part, search_sets, candidate.choices[i], pass,
                                                    candidate.envelope, c, found)
                          : false;
            if (!ok || !(found.band * c.band_height < sheet_height)) continue;
            const t_part_variant& variant = part.variants[found.variant];
            t_free_shape_placed_part& record = candidate.placed[candidate.placed_count];
            record = t_free_shape_placed_part{};
            record.kind = part.kind;
            record.mirrored = variant.mirrored;
            record.angle_index = variant.angle_index;
            record.part_index = part_index;
            record.part_id = part.part_id;
            record.search_x = found.x / c.x_scale;
            record.search_y = found.band * c.band_height;
            double width = 0, height = 0;
            grown_size(part, variant, width, height);
            candidate.envelope =
                candidate.envelope.with(record.search_x, record.search_y, record.search_x + width, record.search_y + height);
            ++candidate.placed_count;
            candidate.placed_area += part.net_area;

            const int32_t x = found.x - margin_x;
            const int32_t band = found.band - margin_bands;
            const t_band_decomposition& grown = (*c.grown_sets)[variant.band_index];
            for (int32_t k = 0; k < grown.band_count; ++k) {
                const int32_t g = band + k;
                if (g < 0 || g >= grid.band_count) continue;
                grid.bands[g].merge_shifted(grown.bands[k], x);
            }
            is_placed[j] = 1;
        }
    }
    candidate.evaluated = 1;
}
