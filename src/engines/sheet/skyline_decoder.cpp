#include "engines/sheet/skyline_decoder.h"

#include <algorithm>

void t_skyline::reset(int extent)
{
    segments.clear();
    segments.push_back({0, extent, 0});
}

void normalise_skyline(t_skyline& skyline, int extent, int cap)
{
    std::vector<t_skyline_segment>& s = skyline.segments;
    for (t_skyline_segment& segment : s) {
        if (segment.height < 0 || segment.length <= 0) {
            segment.length = 0;
            segment.height = 0;
        } else if (segment.height > cap) {
            segment.height = cap;
        }
    }
    // A segment of no length adds its (possibly negative) length to its left neighbour, which
    // takes back an overshoot of a split beyond the far edge.
    bool merged = true;
    while (merged) {
        merged = false;
        size_t i = 0;
        while (i + 1 < s.size()) {
            if (s[i + 1].height == s[i].height || s[i + 1].length <= 0) {
                s[i].length += s[i + 1].length;
                if (s[i].start + s[i].length > extent) s[i].length = extent - s[i].start;
                s.erase(s.begin() + static_cast<long>(i) + 1);
                merged = true;
            } else {
                ++i;
            }
        }
    }
}

namespace {

// Raises one skyline under the span [near, far] of a piece whose other side reaches `top`; `low` is
// the piece's near edge across the skyline (its y1 for the x skyline).
void raise_skyline(t_skyline& skyline, int near, int far, int low, int top, int extent, int cap, int kerf)
{
    std::vector<t_skyline_segment>& s = skyline.segments;
    const int span_end = std::min(extent, far + kerf);
    const int new_height = std::min(cap, top + kerf);
    int holder = -1;
    int holder_height = 0;
    int last = -1;
    int last_height = 0;
    int highest = 0;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        const int F = s[i].start;
        const int E = s[i].start + s[i].length;
        if (F <= near) {
            holder = i;
            holder_height = s[i].height;
        }
        // Segments that only touch the span keep their height.
        if ((F < span_end && E == near) || (F == span_end && near < E)) continue;
        const int hits = (near <= F && F <= span_end) + (near <= E && E <= span_end) + (F <= near && near <= E) +
                         (F <= span_end && span_end <= E);
        if (hits < 2) continue;
        last = i;
        last_height = s[i].height;
        highest = std::max(highest, s[i].height);
        if (s[i].height < new_height) s[i].height = new_height;
    }
    // The first kerf width under a piece that starts inside a segment keeps the old height.
    if (holder >= 0 && s[holder].start != near && highest <= low) {
        t_skyline_segment copy = s[holder];
        const int end = copy.start + copy.length;
        copy.start = near + kerf;
        copy.length = end - copy.start;
        s[holder].length = near + kerf - s[holder].start;
        s[holder].height = holder_height;
        s.insert(s.begin() + holder + 1, copy);
        if (last >= holder) ++last;
    }
    if (last < 0) return;
    t_skyline_segment rest = s[last];
    const int end = rest.start + rest.length;
    rest.start = far + kerf;
    rest.length = end - rest.start;
    rest.height = last_height;
    s[last].length = far + kerf - s[last].start;
    s.insert(s.begin() + last + 1, rest);
}

}  // namespace

bool walk_skyline(const t_skyline& skyline, int j, int size, int kerf, int& height, int height_limit)
{
    const std::vector<t_skyline_segment>& s = skyline.segments;
    const int count = static_cast<int>(s.size());
    int covered = 0;
    int next = j;
    height = 0;
    while (next < count && covered < size + kerf) {
        covered += s[next].length;
        height = std::max(height, s[next].height);
        if (height > height_limit) return false;
        ++next;
    }
    if (kerf > 0 && covered == size + kerf && next == count - 1) {
        covered += s[next].length;
        height = std::max(height, s[next].height);
        ++next;
    }
    return covered >= size + kerf || (next == count && covered >= size);
}

void update_skylines(t_skyline& x_skyline, t_skyline& y_skyline, const t_sheet_engine_piece& piece, int L, int W,
                     int kerf)
{
    raise_skyline(x_skyline, piece.x1, piece.x2, piece.y1, piece.y2, L, W, kerf);
    raise_skyline(y_skyline, piece.y1, piece.y2, piece.x1, piece.x2, W, L, kerf);
    normalise_skyline(x_skyline, L, W);
    normalise_skyline(y_skyline, W, L);
}

bool find_skyline_position(const t_solver_part& part, const t_skyline& x_skyline, const t_skyline& y_skyline, int L,
                           int W, int& x, int& y, int& x_segment, int& y_segment, int start_orientation,
                           int& orientation, int kerf)
{
    int best_x = L;
    int best_y = W;
    int best_orientation = start_orientation;
    bool found = false;
    x_segment = -1;
    y_segment = -1;
    const int may_rotate = part.may_rotate != 0 ? 1 : 0;
    int c = part.length != part.width ? 1 : 0;
    if (may_rotate + c == 0) c = 1;
    const int tries = may_rotate + c;
    auto sizes = [&](int o, int& dx, int& dy) {
        dx = o == 0 ? part.length : part.width;
        dy = o == 0 ? part.width : part.length;
    };

    for (int i = 0; i < tries; ++i) {
        const int o = (start_orientation + i) % 2;
        int dx = 0;
        int dy = 0;
        sizes(o, dx, dy);
        for (int j = 0; j < x_skyline.count(); ++j) {
            const t_skyline_segment& segment = x_skyline.segments[j];
            // Segments go by start, so none further right takes the part either.
            if (segment.start + dx > L) break;
            if (segment.height >= best_y) continue;
            int h = 0;
            if (!walk_skyline(x_skyline, j, dx, kerf, h, std::min(best_y, W - dy))) continue;
            if (h + dy > W || segment.start + dx > L) continue;
            if (h < best_y || (h == best_y && segment.start < best_x)) {
                best_x = segment.start;
                best_y = h;
                best_orientation = o;
                x_segment = j;
                found = true;
            }
        }
    }
    for (int i = 0; i < tries; ++i) {
        const int o = (start_orientation + i) % 2;
        int dx = 0;
        int dy = 0;
        sizes(o, dx, dy);
        for (int j = 0; j < y_skyline.count(); ++j) {
            const t_skyline_segment& segment = y_skyline.segments[j];
            // Segments go by start: a later one is never lower than the best found.
            if (segment.start > best_y || segment.start + dy > W) break;
            int w = 0;
            const int limit = segment.start == best_y ? std::min(best_x - 1, L - dx) : L - dx;
            if (!walk_skyline(y_skyline, j, dy, kerf, w, limit)) continue;
            if (w + dx > L || segment.start + dy > W) continue;
            if (segment.start < best_y || (segment.start == best_y && w < best_x)) {
                best_x = w;
                best_y = segment.start;
                best_orientation = o;
                y_segment = j;
                found = true;
            }
        }
    }
    if (found) {
        x = best_x;
        y = best_y;
        orientation = best_orientation;
    }
    return found;
}

void t_skyline_candidate::allocate_genome()
{
    order.assign(part_count, 0);
    rotation.assign(part_count, 0);
    placed.assign(part_count, 255);
}

void t_skyline_candidate::allocate()
{
    allocate_genome();
    pieces.assign(std::max(capacity, 0), t_sheet_engine_piece{});
    free_areas.assign(4 * std::max(capacity, 0) + 4, t_sheet_free_area{});
}

void t_skyline_candidate::release()
{
    *this = t_skyline_candidate{};
}

void t_skyline_candidate::copy_genome(const t_skyline_candidate& other)
{
    if (this == &other) return;
    order = other.order;
    rotation = other.rotation;
    placed = other.placed;
    used_area = other.used_area;
    free_area_total = other.free_area_total;
    largest_free_area = other.largest_free_area;
    second_free_area = other.second_free_area;
    third_free_area = other.third_free_area;
    piece_count = other.piece_count;
    free_area_count = other.free_area_count;
    length = other.length;
    width = other.width;
    extent_x = other.extent_x;
    extent_y = other.extent_y;
    x_segment_count = other.x_segment_count;
    y_segment_count = other.y_segment_count;
    waste_type = other.waste_type;
    capacity = other.capacity;
    part_count = other.part_count;
}

void t_skyline_candidate::add_piece(const t_sheet_engine_piece& piece, t_skyline& x_skyline, t_skyline& y_skyline,
                                    std::vector<t_sheet_engine_piece>& pieces_out, int kerf)
{
    pieces_out[piece_count++] = piece;
    extent_y = std::max(extent_y, piece.y2);
    extent_x = std::max(extent_x, piece.x2);
    used_area += static_cast<double>(piece.piece_width) * piece.piece_height;
    update_skylines(x_skyline, y_skyline, piece, length, width, kerf);
}

bool t_skyline_candidate::place_part(int g, const std::vector<t_solver_part>& parts, t_skyline& x_skyline,
                                     t_skyline& y_skyline, std::vector<t_sheet_engine_piece>& pieces_out, int kerf)
{
    // A full piece array takes nothing more; the part stays unplaced.
    if (piece_count >= static_cast<int>(pieces_out.size())) return false;
    const t_solver_part& part = parts[g];
    int x = 0;
    int y = 0;
    int xi = -1;
    int yi = -1;
    int o = 0;
    if (!find_skyline_position(part, x_skyline, y_skyline, length, width, x, y, xi, yi, rotation[g], o, kerf))
        return false;
    rotation[g] = static_cast<uint8_t>(o);
    placed[g] = 0;
    t_sheet_engine_piece piece;
    piece.x1 = x;
    piece.y1 = y;
    piece.x2 = x + (o == 0 ? part.length : part.width);
    piece.y2 = y + (o == 0 ? part.width : part.length);
    piece.piece_width = piece.x2 - piece.x1;
    piece.piece_height = piece.y2 - piece.y1;
    piece.rotated = static_cast<uint8_t>((o + part.pre_rotated) % 2);
    piece.part = part.index;
    piece.part_tag = part.tag;
    add_piece(piece, x_skyline, y_skyline, pieces_out, kerf);
    return true;
}

void t_skyline_candidate::begin_layout(t_skyline& x_skyline, t_skyline& y_skyline)
{
    x_skyline.reset(length);
    y_skyline.reset(width);
    piece_count = 0;
    free_area_count = 0;
    cut_count = 0;
    extent_x = 0;
    extent_y = 0;
    used_area = 0.0;
}

void t_skyline_candidate::decode(const std::vector<t_solver_part>& parts, std::vector<t_sheet_engine_piece>& pieces_out,
                                 int kerf)
{
    t_skyline x_skyline;
    t_skyline y_skyline;
    begin_layout(x_skyline, y_skyline);
    std::fill(placed.begin(), placed.end(), 255);
    const int n = std::min(part_count, static_cast<int>(parts.size()));
    for (int t = 0; t < n; ++t) place_part(order[t], parts, x_skyline, y_skyline, pieces_out, kerf);
    x_segment_count = x_skyline.count();
    y_segment_count = y_skyline.count();
    largest_free_area = 0.0;
    second_free_area = 0.0;
    third_free_area = 0.0;
}
