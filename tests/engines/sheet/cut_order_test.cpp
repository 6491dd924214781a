// The indexed cut removal and ordering against the plain definitions they replace (every cut
// compared with every other, every pick a scan of all cuts), on random guillotine trees of cuts
// given in shuffled order, with repeats, cuts within others, cuts no region reaches, points and
// backward cuts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engines/sheet/cut_order.h"
#include "engines/sheet/sheet_random.h"

namespace {

bool same_cut(const t_sheet_engine_cut& a, const t_sheet_engine_cut& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.thickness == b.thickness &&
           a.level == b.level && a.count == b.count;
}

void plain_removal(std::vector<t_sheet_engine_cut>& cuts)
{
    const int n = static_cast<int>(cuts.size());
    std::vector<char> removed(n, 0);
    for (int i = 0; i < n; ++i) {
        const t_sheet_engine_cut& a = cuts[i];
        for (int k = 0; k < n; ++k) {
            if (k == i || removed[k]) continue;
            const t_sheet_engine_cut& b = cuts[k];
            bool inside = false, equal = false;
            if (a.y1 == a.y2 && b.y1 == b.y2 && a.y1 == b.y1) {
                inside = a.x1 <= b.x1 && b.x1 <= a.x2 && a.x1 <= b.x2 && b.x2 <= a.x2;
                equal = a.x1 == b.x1 && a.x2 == b.x2;
            } else if (a.x1 == a.x2 && b.x1 == b.x2 && a.x1 == b.x1) {
                inside = a.y1 <= b.y1 && b.y1 <= a.y2 && a.y1 <= b.y2 && b.y2 <= a.y2;
                equal = a.y1 == b.y1 && a.y2 == b.y2;
            }
            if (!inside || (equal && removed[i])) continue;
            removed[k] = 1;
        }
    }
    std::vector<t_sheet_engine_cut> kept;
    for (int i = 0; i < n; ++i)
        if (!removed[i]) kept.push_back(cuts[i]);
    cuts = kept;
}

void plain_order(const std::vector<t_sheet_engine_cut>& cuts, int x1, int y1, int x2, int y2,
                 std::vector<t_sheet_engine_cut>& out, std::vector<char>& used)
{
    const int count = static_cast<int>(cuts.size());
    for (;;) {
        int pick = -1;
        for (int i = 0; i < count; ++i) {
            const t_sheet_engine_cut& c = cuts[i];
            if (used[i] || c.y1 != c.y2 || c.x1 != x1 || c.x2 != x2 || c.y1 < y1 || c.y1 > y2) continue;
            if (pick < 0 || c.y1 < cuts[pick].y1) pick = i;
        }
        if (pick >= 0)
            for (int i = 0; i < count; ++i) {
                const t_sheet_engine_cut& c = cuts[i];
                if (used[i] || c.x1 != c.x2 || c.y1 != y1 || c.y2 != y2 || c.x1 < x1 || c.x1 > x2) continue;
                if (c.x1 == cuts[pick].x2) {
                    pick = -1;
                    break;
                }
            }
        if (pick < 0)
            for (int i = 0; i < count; ++i) {
                const t_sheet_engine_cut& c = cuts[i];
                if (used[i] || c.x1 != c.x2 || c.y1 != y1 || c.y2 != y2 || c.x1 < x1 || c.x1 > x2) continue;
                if (pick < 0 || c.x1 < cuts[pick].x1) pick = i;
            }
        if (pick < 0) return;
        const t_sheet_engine_cut cut = cuts[pick];
        out.push_back(cut);
        used[pick] = 1;
        if (cut.y1 == cut.y2) {
            plain_order(cuts, x1, y1, x2, cut.y1, out, used);
            y1 = cut.y1 + cut.thickness;
        } else {
            plain_order(cuts, x1, y1, cut.x1, y2, out, used);
            x1 = cut.x1 + cut.thickness;
        }
    }
}

// Cuts of a random guillotine tree over the region, each split along x or y with the kerf.
void split(t_random_state& random, int x1, int y1, int x2, int y2, int kerf, int depth,
           std::vector<t_sheet_engine_cut>& cuts)
{
    if (depth == 0 || x2 - x1 < 4 * kerf + 4 || y2 - y1 < 4 * kerf + 4) return;
    if (random.next() % 2 == 0) {
        const int y = y1 + 1 + static_cast<int>(random.next() % static_cast<std::uint32_t>(y2 - y1 - kerf - 2));
        cuts.push_back({x1, y, x2, y, kerf, depth, 0, 1});
        split(random, x1, y1, x2, y, kerf, depth - 1, cuts);
        split(random, x1, y + kerf, x2, y2, kerf, depth - 1, cuts);
    } else {
        const int x = x1 + 1 + static_cast<int>(random.next() % static_cast<std::uint32_t>(x2 - x1 - kerf - 2));
        cuts.push_back({x, y1, x, y2, kerf, depth, 0, 1});
        split(random, x1, y1, x, y2, kerf, depth - 1, cuts);
        split(random, x + kerf, y1, x2, y2, kerf, depth - 1, cuts);
    }
}

std::vector<t_sheet_engine_cut> random_cuts(std::uint32_t seed, int length, int width)
{
    t_random_state random{seed, seed};
    const int kerf = static_cast<int>(random.next() % 4);
    std::vector<t_sheet_engine_cut> cuts;
    split(random, 0, 0, length, width, kerf, 8, cuts);
    const std::size_t tree = cuts.size();
    for (std::size_t i = 0; i < tree / 4 && tree > 0; ++i) {
        t_sheet_engine_cut copy = cuts[random.next() % tree];
        switch (random.next() % 5) {
        case 0: copy.count = 2; break;                                   // a repeat
        case 1: if (copy.x2 - copy.x1 > 2) copy.x1 += 1; break;          // within another
        case 2: copy.y1 = copy.y2 = static_cast<int>(random.next() % static_cast<std::uint32_t>(width)); break;
        case 3: copy.x2 = copy.x1; copy.y2 = copy.y1; break;             // a point
        default: std::swap(copy.x1, copy.x2); break;                     // backwards
        }
        cuts.push_back(copy);
    }
    for (std::size_t i = cuts.size(); i > 1; --i) std::swap(cuts[i - 1], cuts[random.next() % i]);
    return cuts;
}

TEST(CutOrder, indexed_removal_and_order_match_the_plain_definitions)
{
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        const int length = 200 + static_cast<int>(seed * 37 % 3000), width = 100 + static_cast<int>(seed * 53 % 2000);
        std::vector<t_sheet_engine_cut> cuts = random_cuts(seed, length, width);
        // Half the jobs keep only plain cuts, so that the line-by-line removal runs on them.
        if (seed % 2 == 0)
            std::erase_if(cuts, [](const t_sheet_engine_cut& c) {
                return (c.x1 == c.x2) == (c.y1 == c.y2) || c.x1 > c.x2 || c.y1 > c.y2;
            });

        t_sheet_layout_state layout;
        layout.capacity = static_cast<int>(cuts.size()) + 1;
        layout.allocate();
        std::copy(cuts.begin(), cuts.end(), layout.cuts.begin());
        layout.cut_count = static_cast<int>(cuts.size());
        remove_contained_cuts(layout);
        std::vector<t_sheet_engine_cut> expected = cuts;
        plain_removal(expected);
        ASSERT_EQ(layout.cut_count, static_cast<int>(expected.size()));
        for (int i = 0; i < layout.cut_count; ++i) ASSERT_TRUE(same_cut(layout.cuts[i], expected[i])) << i;

        std::vector<t_sheet_engine_cut> ordered, plain;
        order_cuts_in_guillotine_order(cuts, static_cast<int>(cuts.size()), length, width, ordered);
        std::vector<char> used(cuts.size(), 0);
        plain_order(cuts, 0, 0, length, width, plain, used);
        ASSERT_EQ(ordered.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_TRUE(same_cut(ordered[i], plain[i])) << i;
    }
}

} // namespace
