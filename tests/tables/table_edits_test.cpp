#include "tables/table_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

t_part_record part(double length, std::int32_t quantity, const wchar_t* label = L"")
{
    t_part_record record;
    record.length = t_mixed_number::from_double(length);
    record.width = t_mixed_number::from_double(100.0);
    record.quantity = quantity;
    record.label = label;
    return record;
}

std::vector<std::int32_t> quantities(const t_parts_table& table)
{
    std::vector<std::int32_t> result;
    for (const t_part_record& record : table.rows) result.push_back(record.quantity);
    return result;
}

void expect_ids_are_positions(const t_parts_table& table)
{
    for (std::size_t i = 0; i < table.rows.size(); ++i) EXPECT_EQ(table.rows[i].id, static_cast<std::int32_t>(i));
}

// Parts equal but for quantity merge into the first of them; any other field keeps them apart.
TEST(TableEdits, identical_parts_merge_into_the_first_and_ids_run_from_zero)
{
    t_parts_table table;
    table.rows = {part(500, 2), part(300, 1), part(500, 3), part(500, 1, L"door"), part(300, 4), part(500, 7)};
    for (std::size_t i = 0; i < table.rows.size(); ++i) table.rows[i].id = 40 + static_cast<std::int32_t>(i);
    table.saved = 1;
    ASSERT_TRUE(merge_identical_parts(table));
    EXPECT_EQ(quantities(table), (std::vector<std::int32_t>{12, 5, 1}));
    EXPECT_EQ(table.rows[2].label, L"door");
    expect_ids_are_positions(table);
    EXPECT_EQ(table.saved, 0);

    // Nothing to merge: the table is left, saved flag included.
    table.saved = 1;
    EXPECT_FALSE(merge_identical_parts(table));
    EXPECT_EQ(table.saved, 1);
}

// Sizes compare within a tolerance, so "the same" does not carry over: 1.0 and 1.0000008 are the
// same, 1.0000008 and 1.0000016 too, 1.0 and 1.0000016 not. Each record goes to the first earlier
// record kept that it equals, as a scan of every earlier record gives it, also across the cells the
// merge looks in (0.9999996 lies in another than 1.0000002).
TEST(TableEdits, each_record_merges_into_the_first_kept_one_it_equals_as_a_full_scan_would)
{
    const auto merged = [](std::vector<double> lengths) {
        t_parts_table table;
        for (double length : lengths) table.rows.push_back(part(length, 1));
        merge_identical_parts(table);
        std::vector<std::pair<double, std::int32_t>> result;
        for (const t_part_record& record : table.rows) result.emplace_back(record.length.to_double(), record.quantity);
        return result;
    };
    using t_rows = std::vector<std::pair<double, std::int32_t>>;
    EXPECT_EQ(merged({1.0, 1.0000008, 1.0000016}), (t_rows{{1.0, 2}, {1.0000016, 1}}));
    EXPECT_EQ(merged({1.0000008, 1.0, 1.0000016}), (t_rows{{1.0000008, 3}}));
    EXPECT_EQ(merged({0.9999996, 1.0000002, 2.0, 0.9999999}), (t_rows{{0.9999996, 3}, {2.0, 1}}));
    EXPECT_EQ(merged({std::nan(""), std::nan(""), 5.0}).size(), 3u) << "a size that is no number equals none";
}

// Random tables of few distinct sizes, labels and materials, sizes a tolerance apart: the merge
// gives what comparing each record with every earlier kept one gives.
TEST(TableEdits, merging_random_tables_matches_the_full_scan)
{
    const auto full_scan = [](std::vector<t_part_record> rows) {
        std::vector<t_part_record> kept;
        for (t_part_record& row : rows) {
            const auto into = std::find_if(kept.begin(), kept.end(), [&](const t_part_record& k) { return k.same_part(row); });
            if (into == kept.end())
                kept.push_back(std::move(row));
            else
                into->quantity += row.quantity;
        }
        return kept;
    };
    std::mt19937 random(20261228u);
    for (int round = 0; round < 200; ++round) {
        t_parts_table table;
        const int count = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            t_part_record record = part(500.0 + static_cast<double>(random() % 3) * 4e-7 + static_cast<double>(random() % 2) * 1e-3,
                                        1 + static_cast<std::int32_t>(random() % 5), random() % 2 ? L"door" : L"");
            record.width = t_mixed_number::from_double(100.0 + static_cast<double>(random() % 3) * 6e-7);
            record.material = random() % 2 ? L"oak" : L"pine";
            table.rows.push_back(std::move(record));
        }
        const std::vector<t_part_record> expected = full_scan(table.rows);
        merge_identical_parts(table);
        ASSERT_EQ(table.rows.size(), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(table.rows[i].length.to_double(), expected[i].length.to_double()) << "round " << round;
            EXPECT_EQ(table.rows[i].width.to_double(), expected[i].width.to_double()) << "round " << round;
            EXPECT_EQ(table.rows[i].label, expected[i].label) << "round " << round;
            EXPECT_EQ(table.rows[i].quantity, expected[i].quantity) << "round " << round;
        }
    }
}

TEST(TableEdits, merged_quantities_stay_within_the_int_range)
{
    t_parts_table table;
    table.rows = {part(500, INT32_MAX - 1), part(500, 5)};
    ASSERT_TRUE(merge_identical_parts(table));
    EXPECT_EQ(quantities(table), (std::vector<std::int32_t>{INT32_MAX}));
}

TEST(TableEdits, stock_equal_but_for_quantity_merges)
{
    t_stock_table table;
    table.rows.resize(3);
    table.rows[0].quantity = 2;
    table.rows[1].quantity = 3;
    table.rows[1].price = 9.5;
    table.rows[2].quantity = 4;
    ASSERT_TRUE(merge_identical_stock(table));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].quantity, 6);
    EXPECT_EQ(table.rows[1].quantity, 3) << "a different price keeps the row";
}

TEST(TableEdits, appended_records_follow_and_take_their_positions_as_ids)
{
    t_parts_table table;
    table.rows = {part(500, 2), part(300, 1)};
    t_parts_table added;
    added.rows = {part(200, 3), part(100, 4), part(50, 5)};
    for (t_part_record& record : added.rows) record.id = 0;
    EXPECT_TRUE(append_records(table, added, 5));
    EXPECT_EQ(quantities(table), (std::vector<std::int32_t>{2, 1, 3, 4, 5}));
    expect_ids_are_positions(table);
    EXPECT_EQ(table.saved, 0);

    t_parts_table untouched;
    EXPECT_TRUE(append_records(untouched, t_parts_table{}, 0));
    EXPECT_EQ(untouched.saved, 1);
}

// A table holds no more rows than a file may: an append past the limit is refused whole.
TEST(TableEdits, an_append_past_the_row_limit_changes_nothing)
{
    t_stock_table table;
    table.rows.resize(2);
    table.saved = 1;
    t_stock_table added;
    added.rows.resize(2);
    EXPECT_FALSE(append_records(table, added, 3));
    EXPECT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.saved, 1);
}

}  // namespace
