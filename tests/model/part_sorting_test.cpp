#include "model/part_sorting.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<t_part_record> rows_with_lengths(std::initializer_list<double> lengths)
{
    std::vector<t_part_record> rows;
    for (double length : lengths) {
        t_part_record p;
        p.length = decimal(length);
        p.id = static_cast<std::int32_t>(rows.size());
        rows.push_back(p);
    }
    return rows;
}

std::vector<std::int32_t> ids(const std::vector<t_part_record>& rows)
{
    std::vector<std::int32_t> result;
    for (const t_part_record& p : rows) result.push_back(p.id);
    return result;
}

TEST(PartSorting, length_ties_within_tolerance_keep_their_order)
{
    std::vector<t_part_record> rows = rows_with_lengths({100.0000005, 300, 100, 50});
    EXPECT_TRUE(bubble_sort_parts(rows, compare_parts_length_ascending));
    EXPECT_EQ(ids(rows), (std::vector<std::int32_t>{3, 0, 2, 1}));
    EXPECT_FALSE(bubble_sort_parts(rows, compare_parts_length_ascending));
    EXPECT_TRUE(bubble_sort_parts(rows, compare_parts_length_descending));
    EXPECT_EQ(ids(rows), (std::vector<std::int32_t>{1, 0, 2, 3}));
}

TEST(PartSorting, nan_compares_equal_and_the_sort_ends)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    t_part_record a;
    t_part_record b;
    a.width = decimal(nan);
    b.width = decimal(5);
    for (t_part_comparator compare : {compare_parts_width_ascending, compare_parts_width_descending}) {
        EXPECT_EQ(compare(a, b), 0);
        EXPECT_EQ(compare(b, a), 0);
    }
    std::vector<t_part_record> rows = rows_with_lengths({3, nan, 1, nan, 2});
    bubble_sort_parts(rows, compare_parts_length_ascending); // must return at all
    EXPECT_EQ(rows.size(), 5u);
}

TEST(PartSorting, quantity_comparators_give_the_sign_without_overflow)
{
    t_part_record low;
    t_part_record high;
    low.quantity = INT_MIN;
    high.quantity = INT_MAX;
    EXPECT_GT(compare_parts_quantity_ascending(low, high), 0);
    EXPECT_LT(compare_parts_quantity_ascending(high, low), 0);
    EXPECT_LT(compare_parts_quantity_descending(low, high), 0);
    EXPECT_GT(compare_parts_quantity_descending(high, low), 0);
    EXPECT_EQ(compare_parts_quantity_ascending(low, low), 0);
}

TEST(PartSorting, descending_quantity_is_stable)
{
    std::vector<t_part_record> rows(4);
    const std::int32_t quantities[] = {3, 5, 5, 1};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].quantity = quantities[i];
        rows[i].id = static_cast<std::int32_t>(i);
    }
    EXPECT_TRUE(bubble_sort_parts(rows, compare_parts_quantity_descending));
    EXPECT_EQ(ids(rows), (std::vector<std::int32_t>{1, 2, 0, 3}));
}

TEST(PartSorting, texts_sort_by_code_point)
{
    struct t_case {
        t_part_comparator compare;
        std::wstring t_part_record::*field;
    };
    const t_case cases[] = {
        {compare_parts_label_ascending, &t_part_record::label},
        {compare_parts_material_ascending, &t_part_record::material},
        {compare_parts_customer_ascending, &t_part_record::customer},
    };
    const std::vector<std::wstring> unsorted = {L"ab", L"a", L"B", L"\u00e9", L"A", L""};
    const std::vector<std::wstring> ascending = {L"", L"A", L"B", L"a", L"ab", L"\u00e9"};
    for (const t_case& c : cases) {
        std::vector<t_part_record> rows(unsorted.size());
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].*c.field = unsorted[i];
        bubble_sort_parts(rows, c.compare);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].*c.field, ascending[i]) << i;
    }
    std::vector<t_part_record> rows(unsorted.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].label = unsorted[i];
    bubble_sort_parts(rows, compare_parts_label_descending);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].label, ascending[rows.size() - 1 - i]);
}

TEST(PartSorting, rows_move_whole)
{
    // Exchanging rows must move every field and must not re-derive anything a copy would.
    std::vector<t_part_record> rows(2);
    rows[0].length = decimal(20);
    rows[0].label = L"long";
    rows[0].kind = 0;
    rows[0].rotation_step = 90;
    rows[0].allow_rotation = 0;
    rows[0].rotation_table = {0, 90};
    rows[1].length = decimal(10);
    rows[1].label = L"short";
    EXPECT_TRUE(bubble_sort_parts(rows, compare_parts_length_ascending));
    EXPECT_EQ(rows[1].label, L"long");
    EXPECT_EQ(rows[1].allow_rotation, 0);
    EXPECT_EQ(rows[1].rotation_table.size(), 2u);
    EXPECT_EQ(rows[0].label, L"short");
    EXPECT_FALSE(
        bubble_sort_parts(std::span<t_part_record>(rows.data(), 1), compare_parts_length_descending));
}

// Near-equal lengths chain (10 ~ 10.0000005 ~ 10.000001, yet 10 < 10.000001 + 5e-7), a NaN equals
// everything, lengths lie well apart and repeat, and texts repeat and prefix one another: the faster
// sort must still give exactly the bubble sort's order, for every comparator.
TEST(PartSorting, the_faster_sort_gives_the_bubble_sorts_order)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double lengths[] = {10, 10.0000005, 10.000001, 10.0000015, 9.9999995, 9, 11, nan};
    const double apart[] = {9, 10, 10.5, 11, 12.25};
    const wchar_t* texts[] = {L"", L"a", L"ab", L"A", L"b", L"\u00e9", L"a"};
    const t_part_comparator comparators[] = {
        compare_parts_length_ascending,   compare_parts_length_descending,   compare_parts_width_ascending,
        compare_parts_width_descending,   compare_parts_quantity_ascending,  compare_parts_quantity_descending,
        compare_parts_label_ascending,    compare_parts_label_descending,    compare_parts_material_ascending,
        compare_parts_material_descending, compare_parts_customer_ascending, compare_parts_customer_descending,
    };
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        std::vector<t_part_record> rows(1 + random() % 60);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            t_part_record& p = rows[i];
            p.id = static_cast<std::int32_t>(i);
            p.length = decimal(round % 3 == 2 ? apart[random() % 5] : lengths[random() % (round % 2 ? 7 : 8)]);
            p.width = decimal(round % 3 == 2 ? apart[random() % 5] : lengths[random() % 8]);
            p.quantity = static_cast<std::int32_t>(random() % 4) - 1;
            p.label = texts[random() % 7];
            p.material = texts[random() % 7];
            p.customer = texts[random() % 7];
        }
        for (t_part_comparator compare : comparators) {
            std::vector<t_part_record> bubbled = rows;
            std::vector<t_part_record> faster = rows;
            bubble_sort_parts(bubbled, compare);
            sort_parts_as_bubble_sort(faster, compare);
            ASSERT_EQ(ids(faster), ids(bubbled)) << "round " << round;
        }
    }
    std::vector<t_part_record> rows(2);
    rows[0].label = L"z";
    rows[0].kind = 0;
    rows[0].rotation_step = 45;
    rows[0].allow_rotation = 1;  // a copy would derive 0 from the step
    sort_parts_as_bubble_sort(rows, compare_parts_label_ascending);
    EXPECT_EQ(rows[1].label, L"z");
    EXPECT_EQ(rows[1].allow_rotation, 1);
}

} // namespace
