#include "model/part_sorting.h"

#include "model/record_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// 1 when the pair is in ascending order, -1 when it is not, 0 when equal within the tolerance. A
// NaN gives 0: it has no place in an order, and a sort must not move rows around it.
int ascending_by_value(double left, double right)
{
    if (std::isnan(left) || std::isnan(right) || within(left, right)) return 0;
    return right > left ? 1 : -1;
}

// The sign of right - left, without the subtraction that could overflow.
int ascending_by_count(std::int32_t left, std::int32_t right)
{
    return (right > left) - (right < left);
}

// 1 when left sorts before right in code-point order, -1 when after, 0 when equal.
int ascending_by_text(const std::wstring& left, const std::wstring& right)
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto l = static_cast<std::uint32_t>(left[i]);
        const auto r = static_cast<std::uint32_t>(right[i]);
        if (l != r) return l < r ? 1 : -1;
    }
    if (left.size() == right.size()) return 0;
    return left.size() < right.size() ? 1 : -1;
}

// The bubble sort: each pass runs from the end towards the start and exchanges neighbours that are
// out of order; the next pass stops where the last exchange was; a pass without one ends it.
template <typename t_item, typename t_out_of_order>
bool bubble_sort(std::span<t_item> items, t_out_of_order out_of_order)
{
    if (items.size() < 2) return false;
    bool moved = false;
    std::size_t lower_bound = 0;
    for (;;) {
        bool swapped = false;
        std::size_t last_swap = lower_bound;
        for (std::size_t i = items.size() - 1; i-- > lower_bound;) {
            if (out_of_order(items[i], items[i + 1])) {
                using std::swap;
                swap(items[i], items[i + 1]);
                swapped = true;
                last_swap = i;
            }
        }
        if (!swapped) return moved;
        moved = true;
        lower_bound = last_swap;
    }
}

bool orders_every_pair(t_part_comparator compare)
{
    const t_part_comparator total_orders[] = {
        compare_parts_quantity_ascending, compare_parts_quantity_descending, compare_parts_label_ascending,
        compare_parts_label_descending,   compare_parts_material_ascending,  compare_parts_material_descending,
        compare_parts_customer_ascending, compare_parts_customer_descending,
    };
    return std::find(std::begin(total_orders), std::end(total_orders), compare) != std::end(total_orders);
}

// The value a length comparator orders by, and whether it is the descending one; no value for the
// other comparators.
struct t_value_order {
    double (*value)(const t_part_record&) = nullptr;
    bool descending = false;
};

t_value_order value_order_of(t_part_comparator compare)
{
    const auto length = [](const t_part_record& part) { return part.length.to_double(); };
    const auto width = [](const t_part_record& part) { return part.width.to_double(); };
    if (compare == compare_parts_length_ascending) return {length, false};
    if (compare == compare_parts_length_descending) return {length, true};
    if (compare == compare_parts_width_ascending) return {width, false};
    if (compare == compare_parts_width_descending) return {width, true};
    return {};
}

// The stable order of the rows by their values, when it is the bubble sort's: no value is NaN and no
// two different values lie within the tolerance, so that the tolerance's equality is exact equality
// and the comparator orders every pair. False, with order as it came, otherwise.
bool order_by_distinct_values(const std::vector<t_part_record>& rows, t_value_order by,
                              std::vector<std::size_t>& order)
{
    std::vector<double> values(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        values[i] = by.value(rows[i]);
        if (std::isnan(values[i])) return false;
    }
    std::vector<std::size_t> sorted = order;
    std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
        return by.descending ? values[a] > values[b] : values[a] < values[b];
    });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const double lower = values[sorted[i - 1]];
        const double upper = values[sorted[i]];
        if (lower != upper && within(lower, upper)) return false;
    }
    order = std::move(sorted);
    return true;
}

} // namespace

bool bubble_sort_parts(std::span<t_part_record> rows, t_part_comparator compare)
{
    return bubble_sort(rows, [compare](const t_part_record& lower, const t_part_record& upper) {
        return compare(lower, upper) < 0;
    });
}

void sort_parts_as_bubble_sort(std::vector<t_part_record>& rows, t_part_comparator compare)
{
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (orders_every_pair(compare)) {
        // Row a goes before row b when b, standing before it, would be out of order.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return compare(rows[b], rows[a]) < 0; });
    } else if (const t_value_order by = value_order_of(compare);
               by.value == nullptr || !order_by_distinct_values(rows, by, order)) {
        bubble_sort(std::span<std::size_t>(order),
                    [&](std::size_t lower, std::size_t upper) { return compare(rows[lower], rows[upper]) < 0; });
    }
    std::vector<t_part_record> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : order) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

int compare_parts_length_ascending(const t_part_record& left, const t_part_record& right)
{
    return ascending_by_value(left.length.to_double(), right.length.to_double());
}

int compare_parts_length_descending(const t_part_record& left, const t_part_record& right)
{
    return -ascending_by_value(left.length.to_double(), right.length.to_double());
}

int compare_parts_width_ascending(const t_part_record& left, const t_part_record& right)
{
    return ascending_by_value(left.width.to_double(), right.width.to_double());
}

int compare_parts_width_descending(const t_part_record& left, const t_part_record& right)
{
    return -ascending_by_value(left.width.to_double(), right.width.to_double());
}

int compare_parts_quantity_ascending(const t_part_record& left, const t_part_record& right)
{
    return ascending_by_count(left.quantity, right.quantity);
}

int compare_parts_quantity_descending(const t_part_record& left, const t_part_record& right)
{
    return -ascending_by_count(left.quantity, right.quantity);
}

int compare_parts_label_ascending(const t_part_record& left, const t_part_record& right)
{
    return ascending_by_text(left.label, right.label);
}

int compare_parts_label_descending(const t_part_record& left, const t_part_record& right)
{
    return -ascending_by_text(left.label, right.label);
}

int compare_parts_material_ascending(const t_part_record& left, const t_part_record& right)
{
    return ascending_by_text(left.material, right.material);
}

int compare_parts_material_descending(const t_part_record& left, const t_part_record& right)
{
    return -ascending_by_text(left.material, right.material);
}

int compare_parts_customer_ascending(const t_part_record& left, const t_part_record& right)
{
    return ascending_by_text(left.customer, right.customer);
}

int compare_parts_customer_descending(const t_part_record& left, const t_part_record& right)
{
    return -ascending_by_text(left.customer, right.customer);
}
