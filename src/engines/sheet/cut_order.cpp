#include "engines/sheet/cut_order.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

bool is_along_x(const t_sheet_engine_cut& c)
{
    return c.y1 == c.y2;
}

bool is_along_y(const t_sheet_engine_cut& c)
{
    return c.x1 == c.x2;
}

// A cut that is a single point, or runs backwards, belongs to both or to neither of the two groups
// the fast paths rely on.
bool is_plain(const t_sheet_engine_cut& c)
{
    return is_along_x(c) != is_along_y(c) && c.x1 <= c.x2 && c.y1 <= c.y2;
}

// Every pair compared, for cuts that are not plain: b lies within a on the same line.
void mark_contained_pairwise(const t_sheet_layout_state& layout, std::vector<char>& removed)
{
    const int n = layout.cut_count;
    for (int i = 0; i < n; ++i) {
        const t_sheet_engine_cut& a = layout.cuts[i];
        for (int k = 0; k < n; ++k) {
            if (k == i || removed[k]) continue;
            const t_sheet_engine_cut& b = layout.cuts[k];
            bool inside = false;
            bool equal = false;
            if (is_along_x(a) && is_along_x(b) && a.y1 == b.y1) {
                inside = a.x1 <= b.x1 && b.x1 <= a.x2 && a.x1 <= b.x2 && b.x2 <= a.x2;
                equal = a.x1 == b.x1 && a.x2 == b.x2;
            } else if (is_along_y(a) && is_along_y(b) && a.x1 == b.x1) {
                inside = a.y1 <= b.y1 && b.y1 <= a.y2 && a.y1 <= b.y2 && b.y2 <= a.y2;
                equal = a.y1 == b.y1 && a.y2 == b.y2;
            }
            if (!inside) continue;
            if (equal && removed[i]) continue;
            removed[k] = 1;
        }
    }
}

// The same for plain cuts, line by line: a cut goes when an earlier one in (line, start, longest
// first) order reaches as far; of equal cuts the first stays unless another cut covers them all.
void mark_contained_by_lines(const t_sheet_layout_state& layout, std::vector<char>& removed)
{
    struct t_span {
        bool along_x;
        int line;
        int start;
        int end;
        int index;
    };
    std::vector<t_span> spans;
    spans.reserve(static_cast<std::size_t>(layout.cut_count));
    for (int i = 0; i < layout.cut_count; ++i) {
        const t_sheet_engine_cut& c = layout.cuts[i];
        spans.push_back(is_along_x(c) ? t_span{true, c.y1, c.x1, c.x2, i} : t_span{false, c.x1, c.y1, c.y2, i});
    }
    std::sort(spans.begin(), spans.end(), [](const t_span& a, const t_span& b) {
        if (a.along_x != b.along_x) return a.along_x;
        if (a.line != b.line) return a.line < b.line;
        if (a.start != b.start) return a.start < b.start;
        if (a.end != b.end) return a.end > b.end;
        return a.index < b.index;
    });
    std::size_t i = 0;
    while (i < spans.size()) {
        // One line: every span before a run of equal ones starts earlier or reaches further.
        std::size_t line_end = i;
        while (line_end < spans.size() && spans[line_end].along_x == spans[i].along_x &&
               spans[line_end].line == spans[i].line)
            ++line_end;
        bool any_before = false;
        int reach = 0;
        for (std::size_t run = i; run < line_end;) {
            std::size_t run_end = run;
            while (run_end < line_end && spans[run_end].start == spans[run].start &&
                   spans[run_end].end == spans[run].end)
                ++run_end;
            const bool covered = any_before && reach >= spans[run].end;
            for (std::size_t k = run; k < run_end; ++k)
                if (covered || k > run) removed[static_cast<std::size_t>(spans[k].index)] = 1;
            reach = any_before ? std::max(reach, spans[run].end) : spans[run].end;
            any_before = true;
            run = run_end;
        }
        i = line_end;
    }
}

// The cuts of one direction by the span they run over (its two ends across the cut), each span's
// cuts by position and then by index; picks skip the cuts already ordered.
class t_span_index {
public:
    void add(int from, int to, int position, int index) { groups_[key(from, to)].entries.push_back({position, index}); }

    void sort()
    {
        for (auto& [key, group] : groups_) {
            std::sort(group.entries.begin(), group.entries.end(), [](const t_entry& a, const t_entry& b) {
                return a.position != b.position ? a.position < b.position : a.index < b.index;
            });
            group.next.resize(group.entries.size());
            for (std::size_t j = 0; j < group.next.size(); ++j) group.next[j] = static_cast<int>(j);
        }
    }

    // The unused cut over the span from..to whose position lies in lo..hi, the first by position and
    // then by index; -1 when there is none.
    int first_unused(int from, int to, int lo, int hi, const std::vector<char>& used)
    {
        const auto found = groups_.find(key(from, to));
        if (found == groups_.end()) return -1;
        t_group& group = found->second;
        const auto at = std::lower_bound(group.entries.begin(), group.entries.end(), lo,
                                         [](const t_entry& e, int value) { return e.position < value; });
        const int j = unused_from(group, static_cast<int>(at - group.entries.begin()), used);
        if (j >= static_cast<int>(group.entries.size()) || group.entries[j].position > hi) return -1;
        return group.entries[j].index;
    }

private:
    struct t_entry {
        int position;
        int index;
    };
    struct t_group {
        std::vector<t_entry> entries;
        // Where to look on from an entry found used (pointers that only move forward).
        std::vector<int> next;
    };

    static std::uint64_t key(int from, int to)
    {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32 | static_cast<std::uint32_t>(to);
    }

    static int unused_from(t_group& group, int j, const std::vector<char>& used)
    {
        const int n = static_cast<int>(group.entries.size());
        int r = j;
        while (r < n && used[static_cast<std::size_t>(group.entries[r].index)]) r = group.next[r] == r ? r + 1 : group.next[r];
        for (int k = j; k < n && k != r && used[static_cast<std::size_t>(group.entries[k].index)];) {
            const int step = group.next[k] == k ? k + 1 : group.next[k];
            group.next[k] = r;
            k = step;
        }
        return r;
    }

    std::unordered_map<std::uint64_t, t_group> groups_;
};

struct t_cut_orderer {
    const std::vector<t_sheet_engine_cut>& cuts;
    std::vector<t_sheet_engine_cut>& out;
    std::vector<char> used;
    t_span_index along_x; // by (x1, x2), positioned at y
    t_span_index along_y; // by (y1, y2), positioned at x

    void order_region(int x1, int y1, int x2, int y2)
    {
        for (;;) {
            int pick = along_x.first_unused(x1, x2, y1, y2, used);
            // A cut along y over the full height at the region's right end goes first.
            if (pick >= 0 && x1 <= x2 && along_y.first_unused(y1, y2, x2, x2, used) >= 0) pick = -1;
            if (pick < 0) pick = along_y.first_unused(y1, y2, x1, x2, used);
            if (pick < 0) return;
            const t_sheet_engine_cut cut = cuts[static_cast<std::size_t>(pick)];
            out.push_back(cut);
            used[static_cast<std::size_t>(pick)] = 1;
            if (is_along_x(cut)) {
                order_region(x1, y1, x2, cut.y1);
                y1 = cut.y1 + cut.thickness;
            } else {
                order_region(x1, y1, cut.x1, y2);
                x1 = cut.x1 + cut.thickness;
            }
        }
    }
};

} // namespace

void remove_contained_cuts(t_sheet_layout_state& layout)
{
    const int n = layout.cut_count;
    std::vector<char> removed(static_cast<std::size_t>(n), 0);
    const bool plain = std::all_of(layout.cuts.begin(), layout.cuts.begin() + n, is_plain);
    if (plain)
        mark_contained_by_lines(layout, removed);
    else
        mark_contained_pairwise(layout, removed);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (removed[static_cast<std::size_t>(i)]) continue;
        if (kept != i) layout.cuts[kept] = layout.cuts[i];
        ++kept;
    }
    layout.cut_count = kept;
}

void order_cuts_in_guillotine_order(const std::vector<t_sheet_engine_cut>& cuts, int count, int length, int width,
                                    std::vector<t_sheet_engine_cut>& out)
{
    t_cut_orderer orderer{cuts, out, std::vector<char>(static_cast<std::size_t>(count), 0), {}, {}};
    for (int i = 0; i < count; ++i) {
        const t_sheet_engine_cut& c = cuts[static_cast<std::size_t>(i)];
        if (is_along_x(c)) orderer.along_x.add(c.x1, c.x2, c.y1, i);
        if (is_along_y(c)) orderer.along_y.add(c.y1, c.y2, c.x1, i);
    }
    orderer.along_x.sort();
    orderer.along_y.sort();
    orderer.order_region(0, 0, length, width);
}
