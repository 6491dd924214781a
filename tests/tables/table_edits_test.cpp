#include "tables/table_edits.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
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
TEST(TableEdits, IdenticalPartsMergeIntoTheFirstAndIdsRunFromZero)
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

TEST(TableEdits, MergedQuantitiesStayWithinTheIntRange)
{
    t_parts_table table;
    table.rows = {part(500, INT32_MAX - 1), part(500, 5)};
    ASSERT_TRUE(merge_identical_parts(table));
    EXPECT_EQ(quantities(table), (std::vector<std::int32_t>{INT32_MAX}));
}

TEST(TableEdits, StockEqualButForQuantityMerges)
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

TEST(TableEdits, AppendedRecordsFollowAndTakeTheirPositionsAsIds)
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
TEST(TableEdits, AnAppendPastTheRowLimitChangesNothing)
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
