#include "engines/free_shape/band_decomposition.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ---- interval lists -----------------------------------------------------------------------------

namespace {

int32_t saturate(double v)
{
    if (!(v > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

int32_t shifted(int32_t v, int32_t offset)
{
    return saturate(static_cast<double>(v) + offset);
}

}  // namespace

void t_interval_list::insert_at(int32_t position, t_interval interval, int32_t offset)
{
    t_interval moved{shifted(interval.start, offset), shifted(interval.end, offset)};
    if (position < 0) position = 0;
    if (position >= count())
        items.push_back(moved);
    else
        items.insert(items.begin() + position, moved);
}

void t_interval_list::merge_shifted(const t_interval_list& other, int32_t offset)
{
    // The search merges on every placement, on several threads at once: each thread keeps one
    // buffer, and the list keeps its storage, so that no merge allocates once warmed up.
    thread_local std::vector<t_interval> merged;
    merged.clear();
    size_t k = 0;
    for (const t_interval& interval : other.items) {
        t_interval copy{shifted(interval.start, offset), shifted(interval.end, offset)};
        // An existing interval with an equal start stays in front of the copy.
        while (k < items.size() && items[k].start <= copy.start) merged.push_back(items[k++]);
        merged.push_back(copy);
    }
    merged.insert(merged.end(), items.begin() + static_cast<std::ptrdiff_t>(k), items.end());
    items.assign(merged.begin(), merged.end());
    normalise();
}

void t_interval_list::normalise()
{
    // Intervals collected from a walk can start left of an earlier one; sorting keeps the join
    // below from leaving an overlap behind.
    auto by_start = [](const t_interval& a, const t_interval& b) { return a.start < b.start; };
    if (!std::is_sorted(items.begin(), items.end(), by_start)) std::stable_sort(items.begin(), items.end(), by_start);
    size_t out = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (out > 0 && items[out - 1].end >= items[i].start) {
            items[out - 1].end = std::max(items[out - 1].end, items[i].end);
        } else {
            items[out++] = items[i];
        }
    }
    items.resize(out);
}

// ---- edges --------------------------------------------------------------------------------------

bool x_at_height(const t_vertex_arc& edge, t_point start, t_point end, double y, double precision, double& x)
{
    double low = std::min(start.y, end.y) - precision;
    double high = std::max(start.y, end.y) + precision;
    if (y < low || y > high) return false;
    if (edge.is_arc != 1) {
        double dy = end.y - start.y;
        x = dy == 0 ? end.x : start.x + (y - start.y) / dy * (end.x - start.x);
        return true;
    }
    double dy = y - edge.centre_y;
    double h = std::sqrt(std::fabs(edge.radius * edge.radius - dy * dy));
    bool rising = start.y < end.y;
    if (!edge.is_clockwise())
        x = rising ? edge.centre_x + h : edge.centre_x - h;
    else
        x = rising ? edge.centre_x - h : edge.centre_x + h;
    return true;
}

namespace {

// A closed contour as edges that are monotone in y: edge i runs from point i to point i + 1.
struct t_contour {
    std::vector<t_point> points;
    std::vector<t_vertex_arc> edges;
    int32_t size() const { return static_cast<int32_t>(points.size()); }
    int32_t step(int32_t i, int32_t direction) const { return (i + direction + size()) % size(); }
};

t_contour circle_contour(const t_circle& circle)
{
    double cx = circle.centre_x, cy = circle.centre_y, r = circle.radius;
    t_contour contour;
    contour.points = {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}};
    for (int32_t i = 0; i < 4; ++i) {
        t_vertex_arc arc;
        arc.is_arc = 1;
        arc.radius = r;
        arc.centre_x = cx;
        arc.centre_y = cy;
        arc.start_x = contour.points[i].x;
        arc.start_y = contour.points[i].y;
        arc.end_x = contour.points[(i + 1) % 4].x;
        arc.end_y = contour.points[(i + 1) % 4].y;
        contour.edges.push_back(arc);
    }
    return contour;
}

t_contour polygon_contour(const t_polygon& polygon, double precision)
{
    t_contour contour;
    polygon.split_at_vertical_tangents(contour.points, contour.edges, precision);
    return contour;
}

t_contour outline_contour(const t_shape_outline& outline, double precision)
{
    if (outline.polygon) return polygon_contour(*outline.polygon, precision);
    if (outline.circle) return circle_contour(*outline.circle);
    return {};
}

struct t_band_crossing {
    uint8_t above = 0;  // 1: the chain leaves through the far line; 2: it comes back
    uint8_t below = 0;
    double x = 0;
    double below_min = 0, below_max = 0;
    double above_min = 0, above_max = 0;

    explicit t_band_crossing(double at) : x(at), below_min(at), below_max(at), above_min(at), above_max(at) {}
};

// The crossings of one contour with one band line.
class t_line_crossings {
public:
    t_line_crossings(const t_contour& contour, double y, double band_height, double precision,
                     std::vector<t_band_crossing>& out)
        : contour_(contour), y_(y), h_(band_height), p_(precision), out_(out)
    {
    }

    void collect();

private:
    const t_contour& contour_;
    double y_, h_, p_;
    std::vector<t_band_crossing>& out_;

    t_point point(int32_t i) const { return contour_.points[i]; }
    bool on_line(double y) const { return std::fabs(y - y_) <= p_; }
    // The edge between point a and the point one step in direction from it.
    int32_t edge_between(int32_t a, int32_t direction) const { return direction > 0 ? a : contour_.step(a, -1); }
    void record(t_band_crossing& c, bool above, double x) const;
    void record_edge_extreme(t_band_crossing& c, bool above, int32_t edge) const;
    void walk(t_band_crossing& c, bool above, int32_t from, int32_t direction) const;
};

void t_line_crossings::record(t_band_crossing& c, bool above, double x) const
{
    double& low = above ? c.above_min : c.below_min;
    double& high = above ? c.above_max : c.below_max;
    if (x < low - p_) low = x;
    if (x > high + p_) high = x;
}

// An arc piece's widest point (at its centre's height) where that lies inside the band; the
// piece's ends alone would miss a bulge between two band lines.
void t_line_crossings::record_edge_extreme(t_band_crossing& c, bool above, int32_t edge) const
{
    const t_vertex_arc& arc = contour_.edges[edge];
    if (arc.is_arc != 1) return;
    double far = above ? y_ + h_ : y_ - h_;
    double cy = arc.centre_y;
    if (cy < std::min(y_, far) || cy > std::max(y_, far)) return;
    double x;
    if (x_at_height(arc, point(edge), point(contour_.step(edge, 1)), cy, 0, x)) record(c, above, x);
}

// Follows the contour from point `from` in direction through the band above or below the line
// until it leaves through the far line or comes back.
void t_line_crossings::walk(t_band_crossing& c, bool above, int32_t from, int32_t direction) const
{
    double far = above ? y_ + h_ : y_ - h_;
    uint8_t& side = above ? c.above : c.below;
    int32_t current = from;
    for (int32_t steps = 0; steps < contour_.size(); ++steps) {
        int32_t following = contour_.step(current, direction);
        int32_t edge = edge_between(current, direction);
        t_point a = point(edge), b = point(contour_.step(edge, 1));
        double y = point(following).y;
        record_edge_extreme(c, above, edge);
        double x;
        if (above ? y >= far - p_ : y <= far + p_) {
            if (x_at_height(contour_.edges[edge], a, b, far, p_, x)) record(c, above, x);
            side = 1;
            return;
        }
        if (above ? y <= y_ + p_ : y >= y_ - p_) {
            if (x_at_height(contour_.edges[edge], a, b, y_, p_, x)) record(c, above, x);
            return;
        }
        record(c, above, point(following).x);
        side = 2;
        current = following;
    }
}

void t_line_crossings::collect()
{
    int32_t m = contour_.size();
    for (int32_t i = 0; i < m; ++i) {
        int32_t prev = contour_.step(i, -1);
        t_point p = point(prev), q = point(i);
        if (on_line(p.y) || std::fabs(p.y - q.y) <= p_) continue;
        if (on_line(q.y)) {
            int32_t e = i;
            for (int32_t k = 0; k < m && std::fabs(point(contour_.step(e, 1)).y - q.y) <= p_; ++k)
                e = contour_.step(e, 1);
            int32_t n = contour_.step(e, 1);
            t_point end = point(e), after = point(n);
            if (on_line(after.y)) continue;  // the whole contour lies on the line
            bool p_below = p.y < y_, n_below = after.y < y_;
            if (p_below && n_below) {
                walk(out_.emplace_back(q.x), false, i, -1);
                walk(out_.emplace_back(end.x), false, e, 1);
            } else if (p_below) {
                walk(out_.emplace_back(end.x), true, e, 1);
                if (std::fabs(q.x - end.x) > p_) out_.emplace_back(q.x);
                walk(out_.back(), false, i, -1);
            } else if (n_below) {
                walk(out_.emplace_back(q.x), true, i, -1);
                if (std::fabs(end.x - q.x) > p_) out_.emplace_back(end.x);
                walk(out_.back(), false, e, 1);
            } else {
                walk(out_.emplace_back(q.x), true, i, -1);
                walk(out_.emplace_back(end.x), true, e, 1);
            }
            continue;
        }
        bool crosses = (p.y < y_ && q.y >= y_) || (q.y < y_ && p.y >= y_);
        if (!crosses) continue;
        double x = q.x;
        x_at_height(contour_.edges[prev], p, q, y_, p_, x);
        t_band_crossing& c = out_.emplace_back(x);
        bool going_down = q.y <= p.y + p_;
        // Forwards the walk starts on the edge from p to q, backwards on it reversed.
        walk(c, !going_down, prev, 1);
        walk(c, going_down, i, -1);
    }
}

// Strictly greater in the order of x, then above_min, above_max, below_min, below_max.
bool crossing_after(const t_band_crossing& a, const t_band_crossing& b, double p)
{
    const double ka[] = {a.x, a.above_min, a.above_max, a.below_min, a.below_max};
    const double kb[] = {b.x, b.above_min, b.above_max, b.below_min, b.below_max};
    for (int k = 0; k < 5; ++k) {
        if (ka[k] > kb[k] + p) return true;
        if (ka[k] < kb[k] - p) return false;
    }
    return false;
}

void sort_crossings(std::vector<t_band_crossing>& crossings, double p)
{
    // An exchange sort that steps back after each exchange; bounded in case the tolerant order is
    // not transitive.
    size_t n = crossings.size();
    size_t budget = 4 * n * n + 16;
    for (size_t i = 1; i < n && budget > 0; --budget) {
        if (crossing_after(crossings[i - 1], crossings[i], p)) {
            std::swap(crossings[i - 1], crossings[i]);
            if (i > 1) --i;
        } else {
            ++i;
        }
    }
}

struct t_line_context {
    double scale;
    double min_x;
    double max_x;
    int32_t scaled(double v) const { return saturate(std::floor(v * scale + 0.5)); }
};

// The gaps outside the material along one side of a line: left of the first crossing, between
// the second and third, ..., right of the last.
void blocked_intervals(const std::vector<t_band_crossing>& crossings, bool above, const t_line_context& line,
                       t_interval_list& list)
{
    auto is_set = [above](const t_band_crossing& c) { return (above ? c.above : c.below) != 0; };
    auto low = [above](const t_band_crossing& c) { return above ? c.above_min : c.below_min; };
    auto high = [above](const t_band_crossing& c) { return above ? c.above_max : c.below_max; };
    std::vector<const t_band_crossing*> set;
    for (const t_band_crossing& c : crossings)
        if (is_set(c)) set.push_back(&c);
    if (set.empty()) return;
    list.append(saturate(std::trunc(line.min_x * line.scale + 0.5)), line.scaled(high(*set[0])));
    size_t used = 0;
    while (set.size() - (used + 1) >= 2) {
        list.append(line.scaled(low(*set[used + 1])), line.scaled(high(*set[used + 2])));
        used += 2;
    }
    const t_band_crossing& last = used + 1 < set.size() ? *set[used + 1] : *set.back();
    list.append(line.scaled(low(last)), line.scaled(line.max_x));
    list.normalise();
}

// The material along one side of a line: between the first and second crossing, the third and
// fourth, ...
void occupied_intervals(const std::vector<t_band_crossing>& crossings, bool above, const t_line_context& line,
                        t_interval_list& list)
{
    const t_band_crossing* open = nullptr;
    for (const t_band_crossing& c : crossings) {
        if ((above ? c.above : c.below) == 0) continue;
        if (open == nullptr) {
            open = &c;
            continue;
        }
        list.append(line.scaled(above ? open->above_min : open->below_min), line.scaled(above ? c.above_max : c.below_max));
        open = nullptr;
    }
    list.normalise();
}

struct t_contour_range {
    double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
};

t_contour_range contour_range(const t_contour& contour)
{
    t_contour_range range;
    auto add = [&](double x, double y) {
        range.min_x = std::min(range.min_x, x);
        range.max_x = std::max(range.max_x, x);
        range.min_y = std::min(range.min_y, y);
        range.max_y = std::max(range.max_y, y);
    };
    for (int32_t i = 0; i < contour.size(); ++i) {
        t_point a = contour.points[i], b = contour.points[contour.step(i, 1)];
        add(a.x, a.y);
        const t_vertex_arc& arc = contour.edges[i];
        double x;
        if (arc.is_arc == 1 && x_at_height(arc, a, b, arc.centre_y, 0, x)) add(x, arc.centre_y);
    }
    return range;
}

}  // namespace

void t_band_decomposition::decompose(const t_polygon* polygon, const t_circle* circle,
                                     const std::vector<t_engine_hole>& holes, double height_of_band, double precision,
                                     bool only_usable_holes, double x_scale)
{
    clear();
    scale = x_scale;
    band_height = height_of_band;
    if (polygon == nullptr && circle == nullptr) return;
    if (!(band_height > 0) || !std::isfinite(band_height) || !std::isfinite(scale)) return;
    double width = polygon != nullptr ? polygon->width : circle->width;
    double height = polygon != nullptr ? polygon->height : circle->height;
    double min_x = polygon != nullptr ? polygon->min_x : circle->centre_x - circle->radius;
    double max_x = polygon != nullptr ? polygon->max_x : circle->centre_x + circle->radius;
    double base = polygon != nullptr ? polygon->min_y : circle->centre_y - circle->radius;
    scaled_width = saturate(std::trunc(scale * width));
    double whole = std::trunc(height / band_height);
    band_count = saturate(whole + (height - whole * band_height > precision ? 1 : 0));
    if (band_count < 0) band_count = 0;
    bands.assign(static_cast<size_t>(band_count) + 1, {});

    t_line_context line{scale, min_x, max_x};
    auto band_of = [&](double v) {
        double q = (v - base) / band_height;
        double t = std::trunc(q);
        return q - t <= precision ? -1 : saturate(t);
    };
    if (polygon != nullptr) {
        for (const t_vertex& v : polygon->vertices) vertex_cells.push_back({band_of(v.y), line.scaled(v.x)});
    } else {
        double r = circle->radius;
        // Relative to the circle's lowest point, so that point always lies in band 0.
        vertex_cells = {{0, saturate(std::floor(r * scale + 0.5))},
                        {band_of(base + r), 0},
                        {band_of(base + r), saturate(std::floor(2 * r * scale + 0.5))},
                        {band_of(base + 2 * r), saturate(std::floor(r * scale + 0.5))}};
    }

    std::vector<t_contour> contours;
    contours.push_back(polygon != nullptr ? polygon_contour(*polygon, precision) : circle_contour(*circle));
    for (const t_engine_hole& hole : holes) {
        if (only_usable_holes && hole.usable == 0) continue;
        t_contour contour = outline_contour(hole.outline, precision);
        if (contour.size() > 0) contours.push_back(std::move(contour));
    }
    std::vector<bool> met_a_line(contours.size(), false);

    std::vector<t_interval_list> below_lines(bands.size());
    std::vector<t_band_crossing> crossings;
    for (int32_t i = 0; i <= band_count; ++i) {
        double y = base + i * band_height;
        crossings.clear();
        for (size_t k = 0; k < contours.size(); ++k) {
            size_t before = crossings.size();
            t_line_crossings(contours[k], y, band_height, precision, crossings).collect();
            if (crossings.size() > before) met_a_line[k] = true;
        }
        sort_crossings(crossings, precision);
        if (!only_usable_holes) {
            blocked_intervals(crossings, true, line, bands[i]);
            blocked_intervals(crossings, false, line, below_lines[i]);
        } else {
            occupied_intervals(crossings, true, line, bands[i]);
            occupied_intervals(crossings, false, line, below_lines[i]);
        }
    }
    for (int32_t i = 0; i < band_count; ++i) bands[i].merge_shifted(below_lines[i + 1], 0);

    // A sheet hole that meets no band line lies inside one band, where no walk sees it; it still
    // blocks its whole width there.
    if (!only_usable_holes) {
        for (size_t k = 1; k < contours.size(); ++k) {
            if (met_a_line[k]) continue;
            t_contour_range range = contour_range(contours[k]);
            int32_t first = std::clamp(saturate(std::floor((range.min_y - base) / band_height)), 0, band_count);
            int32_t last = std::clamp(saturate(std::floor((range.max_y - base) / band_height)), 0, band_count);
            for (int32_t b = first; b <= last; ++b) {
                bands[b].append(line.scaled(range.min_x), line.scaled(range.max_x));
                bands[b].normalise();
            }
        }
    }
}

void t_band_decomposition::take_frame_of(const t_band_decomposition& source)
{
    int32_t keep_right_end = right_end;
    *this = t_band_decomposition{};
    band_count = source.band_count;
    scaled_width = source.scaled_width;
    band_height = source.band_height;
    scale = source.scale;
    right_end = keep_right_end;
    bands.resize(band_count);
    vertex_cells = source.vertex_cells;
}

void t_band_decomposition::mirror_x(const t_band_decomposition& source)
{
    take_frame_of(source);
    for (int32_t b = 0; b < band_count && b < static_cast<int32_t>(source.bands.size()); ++b) {
        const std::vector<t_interval>& from = source.bands[b].items;
        for (auto it = from.rbegin(); it != from.rend(); ++it)
            bands[b].append(shifted(-it->end, scaled_width), shifted(-it->start, scaled_width));
    }
    for (t_vertex_cell& cell : vertex_cells) cell.x = shifted(-cell.x, scaled_width);
}

void t_band_decomposition::mirror_y(const t_band_decomposition& source)
{
    take_frame_of(source);
    for (int32_t b = 0; b < band_count; ++b) {
        int32_t from = band_count - 1 - b;
        if (from < static_cast<int32_t>(source.bands.size())) bands[b] = source.bands[from];
    }
    for (t_vertex_cell& cell : vertex_cells)
        if (cell.band != -1) cell.band = band_count - cell.band - 1;
}

void t_band_decomposition::update_right_end()
{
    right_end = 0;
    bool any = false;
    for (int32_t b = 0; b < band_count && b < static_cast<int32_t>(bands.size()); ++b) {
        if (bands[b].items.empty()) continue;
        int32_t end = bands[b].items.back().end;
        right_end = any ? std::max(right_end, end) : end;
        any = true;
    }
}
