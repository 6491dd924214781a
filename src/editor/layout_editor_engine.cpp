#include "editor/layout_editor_engine.h"

#include "editor/editor_geometry.h"

#include <algorithm>
#include <functional>
#include <queue>

t_layout_editor_engine* g_layout_editor_engine = nullptr;

namespace {

void set_rectangle(t_sheet_free_area& area, int x1, int y1, int x2, int y2)
{
    area.x1 = x1;
    area.y1 = y1;
    area.x2 = x2;
    area.y2 = y2;
    area.area_width = x2 - x1;
    area.area_height = y2 - y1;
}

void resize_area(t_sheet_free_area& area)
{
    set_rectangle(area, area.x1, area.y1, area.x2, area.y2);
}

} // namespace

t_layout_editor_engine::t_layout_editor_engine()
{
    parameters_.number_of_stages = 2;
}

void t_layout_editor_engine::release()
{
    layout_.reset();
    removal_marks_.clear();
}

void t_layout_editor_engine::notify() const
{
    if (!notify_) return;
    before_change_callback.call();
    change_callback.call();
}

// Layout building

void t_layout_editor_engine::ensure_layout()
{
    if (layout_) return;
    layout_ = std::make_unique<t_editor_layout_state>();
    layout_->length = sheet_.length;
    layout_->width = sheet_.width;
}

void t_layout_editor_engine::set_piece_count(int n)
{
    if (!ready()) return;
    ensure_layout();
    layout_->piece_count = std::max(n, 0);
    layout_->pieces.assign(layout_->piece_count, t_sheet_engine_piece{});
}

void t_layout_editor_engine::set_cut_count(int n)
{
    if (!ready()) return;
    ensure_layout();
    layout_->cut_count = std::max(n, 0);
    layout_->cuts.assign(layout_->cut_count, t_sheet_engine_cut{});
}

void t_layout_editor_engine::set_free_area_count(int n)
{
    if (!ready()) return;
    ensure_layout();
    layout_->free_area_count = std::max(n, 0);
    layout_->free_areas.assign(layout_->free_area_count, t_sheet_free_area{});
}

void t_layout_editor_engine::set_piece(int i, int x1, int y1, int x2, int y2, std::uint8_t rotated, int part_tag)
{
    if (!ready() || !layout_ || i < 0 || i >= layout_->piece_count) return;
    if (x1 > x2 && y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    t_sheet_engine_piece& p = layout_->pieces[i];
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.piece_width = x2 - x1;
    p.piece_height = y2 - y1;
    p.rotated = rotated;
    p.part = i;
    p.part_tag = part_tag;
}

void t_layout_editor_engine::set_cut(int i, int x1, int y1, int x2, int y2, int thickness)
{
    if (!ready() || !cut_index_valid(i)) return;
    if (x1 > x2 || y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    t_sheet_engine_cut& c = layout_->cuts[i];
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.thickness = thickness;
}

void t_layout_editor_engine::set_free_area(int i, int x1, int y1, int x2, int y2, const t_four_trims& sides,
                                           std::uint8_t is_trim)
{
    if (!ready() || !layout_ || i < 0 || i >= layout_->free_area_count) return;
    if (x1 > x2 && y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    t_sheet_free_area& area = layout_->free_areas[i];
    set_rectangle(area, x1, y1, x2, y2);
    area.sides = sides;
    area.is_trim = is_trim != 0 ? 1 : 0;
}

void t_layout_editor_engine::set_sheet(int length, int width, const t_four_trims& trims)
{
    if (!ready()) return;
    sheet_.length = length;
    sheet_.width = width;
    sheet_.trims = trims;
    if (layout_) {
        layout_->length = length;
        layout_->width = width;
    }
}

// Parameters

void t_layout_editor_engine::set_kerf(int kerf)
{
    if (enabled) parameters_.cutter_thickness = std::max(kerf, 0);
}

void t_layout_editor_engine::set_minimal_break_width(int width)
{
    if (enabled) parameters_.minimal_break_width = std::max(width, 0);
}

void t_layout_editor_engine::set_maximal_cut_length(int length)
{
    if (enabled) parameters_.maximal_cut_length = std::max(length, 0);
}

void t_layout_editor_engine::set_first_direction(int direction)
{
    if (enabled) parameters_.first_direction_multi_stages = static_cast<unsigned>(direction) > 2 ? 2 : direction;
}

void t_layout_editor_engine::set_size_tolerance(int tolerance)
{
    if (enabled) parameters_.size_tolerance = std::max(tolerance, 0);
}

void t_layout_editor_engine::set_minimal_useful_size(int size)
{
    if (enabled) parameters_.minimal_useful_size = size;
}

void t_layout_editor_engine::set_number_of_stages(int stages)
{
    if (enabled) parameters_.number_of_stages = stages <= 0 ? 2 : stages;
}

void t_layout_editor_engine::set_same_size_strips(std::uint8_t flag)
{
    parameters_.only_pieces_of_the_same_size_in_a_strip = enabled ? flag : 0;
}

void t_layout_editor_engine::set_single_piece_strips(int flag)
{
    if (enabled) parameters_.single_piece_strips = flag & 0xFF;
}

void t_layout_editor_engine::set_placement_mode(int mode)
{
    if (static_cast<unsigned>(mode) <= 2) placement_mode_ = mode;
}

// Queries

bool t_layout_editor_engine::get_piece(int i, t_sheet_engine_piece& out) const
{
    if (!layout_ || i < 0 || i >= layout_->piece_count) return false;
    out = layout_->pieces[i];
    return true;
}

bool t_layout_editor_engine::get_cut(int i, t_sheet_engine_cut& out) const
{
    if (!cut_index_valid(i)) return false;
    out = layout_->cuts[i];
    return true;
}

bool t_layout_editor_engine::get_free_area(int i, t_sheet_free_area& out) const
{
    if (!layout_ || i < 0 || i >= layout_->free_area_count) return false;
    out = layout_->free_areas[i];
    return true;
}

int t_layout_editor_engine::get_cut_count() const
{
    return layout_ ? layout_->cut_count : 0;
}

int t_layout_editor_engine::get_free_area_count() const
{
    return layout_ ? layout_->free_area_count : 0;
}

bool t_layout_editor_engine::cut_index_valid(int i) const
{
    return layout_ && i >= 0 && i < layout_->cut_count;
}

// Array changes

t_four_trims t_layout_editor_engine::edge_margins(const t_sheet_free_area& area) const
{
    const t_four_trims& trims = sheet_.trims;
    return {area.y1 == 0 ? trims.top : 0, area.x1 == 0 ? trims.left : 0, area.y2 == sheet_.width ? trims.bottom : 0,
            area.x2 == sheet_.length ? trims.right : 0};
}

void t_layout_editor_engine::set_area_margins(t_sheet_free_area& area) const
{
    const t_four_trims& trims = sheet_.trims;
    area.sides = edge_margins(area);
    const bool in_trim = (trims.top > 0 && area.y2 <= trims.top) || (trims.left > 0 && area.x2 <= trims.left) ||
                         (trims.bottom > 0 && area.y1 >= sheet_.width - trims.bottom) ||
                         (trims.right > 0 && area.x1 >= sheet_.length - trims.right);
    area.is_trim = in_trim ? 1 : 0;
}

void t_layout_editor_engine::append_free_area(int x1, int y1, int x2, int y2)
{
    layout_->grow_free_areas();
    t_sheet_free_area& area = layout_->free_areas.back();
    set_rectangle(area, x1, y1, x2, y2);
    set_area_margins(area);
    ++layout_->free_area_count;
}

void t_layout_editor_engine::append_cut(int x1, int y1, int x2, int y2, int thickness)
{
    layout_->grow_cuts();
    t_sheet_engine_cut& cut = layout_->cuts.back();
    cut.x1 = x1;
    cut.y1 = y1;
    cut.x2 = x2;
    cut.y2 = y2;
    cut.thickness = thickness;
    ++layout_->cut_count;
}

void t_layout_editor_engine::erase_free_area(int j)
{
    layout_->free_areas.erase(layout_->free_areas.begin() + j);
    --layout_->free_area_count;
}

void t_layout_editor_engine::erase_cut(int c)
{
    layout_->cuts.erase(layout_->cuts.begin() + c);
    --layout_->cut_count;
    if (c < static_cast<int>(removal_marks_.size())) removal_marks_.erase(removal_marks_.begin() + c);
}

// The relations over the layout

// A trim strip stays what it is: the cut beside it counts as bordering it, as a piece.
bool t_layout_editor_engine::cut_is_idle(int c) const
{
    const t_sheet_engine_cut& cut = layout_->cuts[c];
    for (int p = 0; p < layout_->piece_count; ++p)
        if (cut_borders_piece(cut, layout_->pieces[p])) return false;
    for (int j = 0; j < layout_->free_area_count; ++j) {
        const t_sheet_free_area& area = layout_->free_areas[j];
        if (area.is_trim != 0 && cut_borders_box(cut, area.x1, area.y1, area.x2, area.y2)) return false;
    }
    return true;
}

bool t_layout_editor_engine::cut_is_held(int c) const
{
    const t_sheet_engine_cut& cut = layout_->cuts[c];
    for (int d = 0; d < layout_->cut_count; ++d) {
        if (d == c || (d < static_cast<int>(removal_marks_.size()) && removal_marks_[d] != 0)) continue;
        if (cut_ends_on(layout_->cuts[d], cut)) return true;
    }
    return false;
}

// The order in which the candidates may go: always the first one in array order that no remaining
// candidate ends on. Members of a cycle never come free and are left out.
std::vector<int> t_layout_editor_engine::leaves_first(const std::vector<int>& candidates) const
{
    const int n = static_cast<int>(candidates.size());
    std::vector<std::vector<int>> carried_by(n); // l ends on each k of carried_by[l]
    std::vector<int> dependants(n, 0);
    for (int k = 0; k < n; ++k) {
        for (int l = 0; l < n; ++l) {
            if (l == k || !cut_ends_on(layout_->cuts[candidates[l]], layout_->cuts[candidates[k]])) continue;
            carried_by[l].push_back(k);
            ++dependants[k];
        }
    }
    std::priority_queue<int, std::vector<int>, std::greater<int>> free;
    for (int k = 0; k < n; ++k)
        if (dependants[k] == 0) free.push(k);
    std::vector<int> order;
    order.reserve(n);
    while (!free.empty()) {
        const int k = free.top();
        free.pop();
        order.push_back(candidates[k]);
        for (int carrier : carried_by[k])
            if (--dependants[carrier] == 0) free.push(carrier);
    }
    return order;
}

void t_layout_editor_engine::visit_occupied(int skip_area, int skip_cut,
                                            const std::function<void(const t_rect&)>& visit) const
{
    for (const t_sheet_engine_piece& p : layout_->pieces) visit({p.x1, p.y1, p.x2, p.y2});
    for (int j = 0; j < layout_->free_area_count; ++j) {
        const t_sheet_free_area& a = layout_->free_areas[j];
        if (j != skip_area) visit({a.x1, a.y1, a.x2, a.y2});
    }
    for (int d = 0; d < layout_->cut_count; ++d)
        if (d != skip_cut) visit(blade_of(layout_->cuts[d]));
}

// How far a lone area may take over the blade of a removed cut: the whole blade, unless something
// else already lies in it (a blade beside it, as where the sheet engine cut twice in a row).
int t_layout_editor_engine::blade_reach(int b, t_cut_side side, int c) const
{
    const t_sheet_engine_cut& cut = layout_->cuts[c];
    const t_sheet_free_area& area = layout_->free_areas[b];
    const bool horizontal = cut.is_horizontal();
    const t_rect blade = blade_of(cut);
    // The blade's part beside the area.
    const t_rect taken = horizontal ? t_rect{area.x1, blade.y1, area.x2, blade.y2}
                                    : t_rect{blade.x1, area.y1, blade.x2, area.y2};
    const bool forward = side == t_cut_side::before;
    int reach = horizontal ? (forward ? blade.y2 : blade.y1) : (forward ? blade.x2 : blade.x1);
    visit_occupied(b, c, [&](const t_rect& r) {
        if (!r.overlaps(taken)) return;
        const int edge = horizontal ? (forward ? r.y1 : r.y2) : (forward ? r.x1 : r.x2);
        reach = forward ? std::min(reach, edge) : std::max(reach, edge);
    });
    return reach;
}

void t_layout_editor_engine::merge_free_areas_across_cut(int c)
{
    const t_sheet_engine_cut cut = layout_->cuts[c];
    int b = -1;
    int a = -1;
    t_cut_side b_side = t_cut_side::none;
    for (int j = 0; j < layout_->free_area_count && a < 0; ++j) {
        const t_cut_side side = area_against_cut(layout_->free_areas[j], cut);
        if (side == t_cut_side::none) continue;
        if (b < 0) {
            b = j;
            b_side = side;
        } else {
            a = j;
        }
    }
    if (b < 0) {
        // With no area on either side, as between two blades, the blade becomes an area of its
        // own, less what other blades already take of it: the material stays when the cut goes.
        t_rect blade = blade_of(cut);
        const bool horizontal = cut.is_horizontal();
        int& low = horizontal ? blade.y1 : blade.x1;
        int& high = horizontal ? blade.y2 : blade.x2;
        const int start = low;
        visit_occupied(-1, c, [&](const t_rect& r) {
            if (!r.overlaps(blade)) return;
            if ((horizontal ? r.y1 : r.x1) <= start)
                low = std::max(low, horizontal ? r.y2 : r.x2);
            else
                high = std::min(high, horizontal ? r.y1 : r.x1);
        });
        if (!blade.empty()) append_free_area(blade.x1, blade.y1, blade.x2, blade.y2);
        return;
    }
    const bool horizontal = cut.is_horizontal();
    if (a < 0) {
        const int reach = blade_reach(b, b_side, c);
        t_sheet_free_area& into = layout_->free_areas[b];
        int& edge = horizontal ? (b_side == t_cut_side::after ? into.y1 : into.y2)
                               : (b_side == t_cut_side::after ? into.x1 : into.x2);
        edge = reach;
        resize_area(into);
        return;
    }
    t_sheet_free_area& into = layout_->free_areas[b];
    const t_sheet_free_area& other = layout_->free_areas[a];
    if (horizontal && other.y1 < into.y1) {
        into.y1 = other.y1;
        into.sides.top = other.sides.top;
    } else if (horizontal) {
        into.y2 = other.y2;
        into.sides.bottom = other.sides.bottom;
    } else if (other.x1 < into.x1) {
        into.x1 = other.x1;
        into.sides.left = other.sides.left;
    } else {
        into.x2 = other.x2;
        into.sides.right = other.sides.right;
    }
    into.is_trim = into.is_trim != 0 && other.is_trim != 0 ? 1 : 0;
    resize_area(into);
    erase_free_area(a);
}

void t_layout_editor_engine::clear_marks()
{
    removal_marks_.assign(layout_->cut_count, 0);
}

void t_layout_editor_engine::drop_marked_cuts()
{
    std::vector<t_sheet_engine_cut> kept;
    kept.reserve(layout_->cut_count);
    for (int c = 0; c < layout_->cut_count; ++c)
        if (removal_marks_[c] == 0) kept.push_back(layout_->cuts[c]);
    layout_->cuts = std::move(kept);
    layout_->cut_count = static_cast<int>(layout_->cuts.size());
    removal_marks_.clear();
}

// The consistency pass and the removal of a piece

void t_layout_editor_engine::remove_idle_cuts()
{
    if (!layout_) return;
    std::vector<int> candidates;
    for (int c = 0; c < layout_->cut_count; ++c)
        if (cut_is_idle(c)) candidates.push_back(c);
    if (candidates.empty()) return;
    const std::vector<int> order = leaves_first(candidates);
    clear_marks();
    for (int c : order) {
        if (cut_is_held(c)) continue;
        removal_marks_[c] = 1;
        merge_free_areas_across_cut(c);
    }
    drop_marked_cuts();
}

void t_layout_editor_engine::remove_piece(int i)
{
    if (!ready() || !layout_) return;
    if (i >= 0 && i < layout_->piece_count) {
        const t_sheet_engine_piece piece = layout_->pieces[i];
        std::vector<int> candidates;
        for (int c = 0; c < layout_->cut_count; ++c)
            if (cut_borders_piece(layout_->cuts[c], piece) || cut_is_idle(c)) candidates.push_back(c);
        const std::vector<int> order = leaves_first(candidates);

        append_free_area(piece.x1, piece.y1, piece.x2, piece.y2);
        layout_->pieces.erase(layout_->pieces.begin() + i);
        --layout_->piece_count;
        for (int p = i; p < layout_->piece_count; ++p) --layout_->pieces[p].part;

        clear_marks();
        for (int c : order) {
            if (!can_remove_cut(c)) continue;
            removal_marks_[c] = 1;
            merge_free_areas_across_cut(c);
        }
        drop_marked_cuts();
    }
    remove_idle_cuts();
    notify();
}
