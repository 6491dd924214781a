#include "engines/linear/linear_orderings.h"

#include <cmath>
#include <utility>

namespace {

// Hoare's scheme on positions lo..hi with the middle record as pivot; the right part is handled by
// the loop so the recursion follows only the left parts.
template <typename T, typename Before>
void hoare_sort(std::vector<T>& items, int lo, int hi, const Before& before)
{
    while (lo < hi) {
        const T pivot = items[(lo + hi) / 2];
        int i = lo;
        int j = hi;
        for (;;) {
            while (before(items[i], pivot)) ++i;
            while (before(pivot, items[j])) --j;
            if (j < i) break;
            std::swap(items[i], items[j]);
            ++i;
            --j;
            if (j < i) break;
        }
        if (lo < j) hoare_sort(items, lo, j, before);
        lo = i;
    }
}

template <typename T, typename Before>
void sort_all(std::vector<T>& items, const Before& before)
{
    if (items.size() >= 2) hoare_sort(items, 0, static_cast<int>(items.size()) - 1, before);
}

} // namespace

void sort_pieces_by_length(t_linear_piece_list& list)
{
    sort_all(list.items, [](const auto& a, const auto& b) { return a.length < b.length; });
}

void sort_pieces_for_filling(t_linear_piece_list& list)
{
    sort_all(list.items, [](const auto& a, const auto& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.length != b.length) return a.length > b.length;
        return a.index < b.index;
    });
}

void sort_pieces_by_value(t_linear_piece_list& list)
{
    sort_all(list.items, [](const auto& a, const auto& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.value > b.value;
    });
}

void sort_stock_ascending(t_linear_stock_list& list, double t)
{
    sort_all(list.items, [t](const auto& a, const auto& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        if (a.length != b.length) return a.length < b.length;
        return std::fabs(a.cost - b.cost) > t && a.cost < b.cost;
    });
}

void sort_stock_descending(t_linear_stock_list& list, double t)
{
    sort_all(list.items, [t](const auto& a, const auto& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        if (a.length != b.length) return a.length > b.length;
        return std::fabs(a.cost - b.cost) > t && a.cost < b.cost;
    });
}

void sort_stock_longest_first(t_linear_stock_list& list, double t)
{
    sort_all(list.items, [t](const auto& a, const auto& b) {
        if (a.length != b.length) return a.length > b.length;
        return std::fabs(a.cost - b.cost) > t && a.cost < b.cost;
    });
}

void sort_stock_by_cost(t_linear_stock_list& list, double t)
{
    sort_all(list.items, [t](const auto& a, const auto& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        if (std::fabs(a.cost - b.cost) > t) return a.cost < b.cost;
        return a.length < b.length;
    });
}

void sort_stock_by_unit_cost(t_linear_stock_list& list, double t)
{
    sort_all(list.items, [t](const auto& a, const auto& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        // A bar of length 0 never reaches a sort (it is shorter than every piece); guard the ratio all
        // the same so a stray entry cannot poison the order with a NaN.
        const double ra = a.length > 0 ? a.cost / a.length : 0.0;
        const double rb = b.length > 0 ? b.cost / b.length : 0.0;
        if (std::fabs(ra - rb) > t) return ra < rb;
        return a.length < b.length;
    });
}
