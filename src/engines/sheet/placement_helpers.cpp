#include "engines/sheet/placement_helpers.h"

#include <algorithm>
#include <cmath>

#include "engines/sheet/hoare_sort.h"

namespace {

struct t_group {
    int first = 0;
    int size = 0;
    bool turned = false;
};

}  // namespace

void count_fitting_parts(const std::vector<t_solver_part>& parts, int part_count,
                         const t_sheet_free_area& area, std::vector<t_solver_part>& out, int& estimate,
                         const t_sheet_engine_sheet& sheet, const t_sheet_engine_parameters& parameters)
{
    out.clear();
    estimate = 0;
    const double sheet_area = static_cast<double>(sheet.length) * sheet.width;
    std::vector<t_group> groups;
    int j = 0;
    while (j < part_count) {
        const t_solver_part& head = parts[j];
        const bool positive = head.length > 0 && head.width > 0;
        const bool unturned = positive && piece_fits_free_area(head, area, 0, sheet, parameters);
        const bool turned = positive && !unturned && head.may_rotate != 0 &&
                            piece_fits_free_area(head, area, 1, sheet, parameters);
        if (!unturned && !turned) {
            ++j;
            continue;
        }
        int end = j + 1;
        // A turned group also keeps to parts that may turn, so a part that may not is never turned.
        while (end < part_count && parts[end].length == head.length && parts[end].width == head.width &&
               (unturned ? parts[end].may_rotate == head.may_rotate : parts[end].may_rotate != 0))
            ++end;
        {
            const double part_area = static_cast<double>(head.length) * head.width;
            int taken = 0;
            double sum = 0.0;
            while (j + taken < end && sum + part_area <= sheet_area) {
                sum += part_area;
                ++taken;
            }
            if (taken > 0) groups.push_back({j, taken, turned});
        }
        j = end;
    }
    if (groups.empty()) return;

    std::vector<double> areas(groups.size());
    std::vector<int> sizes(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        const t_solver_part& head = parts[groups[g].first];
        areas[g] = static_cast<double>(head.length) * head.width;
        sizes[g] = groups[g].size;
    }
    sort_areas(areas, sizes, 0, static_cast<int>(groups.size()) - 1);
    double d = sheet_area;
    for (size_t g = 0; g < groups.size() && std::fabs(d) > 0.01 && d >= 0.0; ++g) {
        const int b = static_cast<int>(std::min(std::floor(d / areas[g]), static_cast<double>(sizes[g])));
        estimate += b;
        d -= b * areas[g];
    }

    for (const t_group& group : groups) {
        for (int k = 0; k < group.size; ++k) {
            t_solver_part copy = parts[group.first + k];
            if (group.turned) {
                std::swap(copy.length, copy.width);
                copy.pre_rotated = 1;
            }
            out.push_back(copy);
        }
    }
}

void sort_areas(std::vector<double>& values, std::vector<int>& payload, int first, int last)
{
    hoare_sort(
        first, last, [&](int i) { return values[i]; }, [](double a, double b) { return a < b - 0.01; },
        [&](int i, int j) {
            std::swap(values[i], values[j]);
            std::swap(payload[i], payload[j]);
        });
}

void t_divisor_pair_table::ensure(int n)
{
    n = std::min(n, limit_);
    if (n <= size()) return;
    // Counted first, then every row gets its divisors in ascending order: the multiples of 1, then
    // of 2, and so on.
    starts_.assign(static_cast<std::size_t>(n) + 2, 0);
    for (int j = 1; j <= n; ++j)
        for (int i = j; i <= n; i += j) ++starts_[i + 1];
    for (int i = 1; i <= n + 1; ++i) starts_[i] += starts_[i - 1];
    pairs_.resize(static_cast<std::size_t>(starts_[n + 1]));
    std::vector<int> filled(starts_.begin(), starts_.end() - 1);
    for (int j = 1; j <= n; ++j)
        for (int i = j; i <= n; i += j) pairs_[filled[i]++] = {j, i / j};
}

void t_divisor_pair_table::destroy()
{
    starts_.clear();
    pairs_.clear();
    limit_ = INT_MAX;
}

void sort_sheets(std::vector<t_sheet_engine_sheet>& sheets, std::vector<int>& order, int first, int last)
{
    struct t_key {
        int priority;
        double area;
        int index;
    };
    hoare_sort(
        first, last,
        [&](int i) {
            const t_sheet_engine_sheet& s = sheets[i];
            return t_key{s.priority, static_cast<double>(s.length) * s.width, s.index};
        },
        [](const t_key& a, const t_key& b) {
            if (a.priority != b.priority) return a.priority < b.priority;
            if (std::fabs(a.area - b.area) > 1e-4) return a.area < b.area;
            return a.index < b.index;
        },
        [&](int i, int j) {
            std::swap(sheets[i], sheets[j]);
            std::swap(order[i], order[j]);
        });
}

void sort_parts(std::vector<t_sheet_engine_part>& parts, std::vector<int>& order, int first, int last)
{
    struct t_key {
        int fit_count;
        double area;
    };
    hoare_sort(
        first, last,
        [&](int i) {
            const t_sheet_engine_part& p = parts[i];
            return t_key{p.sheet_fit_count, static_cast<double>(p.length) * p.width};
        },
        [](const t_key& a, const t_key& b) {
            if (a.fit_count != b.fit_count) return a.fit_count < b.fit_count;
            return a.area > b.area + 0.001;
        },
        [&](int i, int j) {
            std::swap(parts[i], parts[j]);
            std::swap(order[i], order[j]);
        });
}

void compact_free_areas(std::vector<t_sheet_free_area>& areas, int& count)
{
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (areas[i].area_width < 1 || areas[i].area_height < 1) continue;
        if (kept != i) areas[kept] = areas[i];
        ++kept;
    }
    count = kept;
}

int compare_cuts_by_level(const t_sheet_engine_cut& a, const t_sheet_engine_cut& b)
{
    if (a.level != b.level) return a.level < b.level ? -1 : 1;
    auto three_way = [](int p, int q) { return p < q ? -1 : (p > q ? 1 : 0); };
    if (a.x1 == a.x2 && b.x1 == b.x2) {
        if (const int r = three_way(a.y1, b.y1); r != 0) return r;
        return three_way(a.x1, b.x1);
    }
    if (a.y1 == a.y2 && b.y1 == b.y2) {
        if (const int r = three_way(a.x1, b.x1); r != 0) return r;
        return three_way(a.y1, b.y1);
    }
    return 0;
}
