// The single-cell rules of the parts grid, the stock grid and the import table.

#include "tables/cell_checks.h"

#include "memory_grid.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CellChecks : ::testing::Test {
    static void SetUpTestSuite() { apply_language("English"); }
};

enum column { length, width, quantity, material, texture, label, customer_or_price, color_or_priority, enabled };

const std::string k_length_text = "The value must be a real or fractional number. Try to replace the comma with the "
                                  "dot if you want to enter a real number.";

struct t_case {
    int column;
    const wchar_t* text;
    int code;
    const char* message;  // null: only the code is compared
};

void expect_cases(const char* grid, std::initializer_list<t_case> cases, t_empty_cells empty)
{
    for (const t_case& c : cases) {
        std::string message = "left over";
        const int code = std::string(grid) == "parts"
                             ? check_parts_cell(c.text, c.column, empty, parts_columns(), 3, message)
                             : check_stock_cell(c.text, c.column, empty, stock_columns(), 3, message);
        SCOPED_TRACE(testing::Message() << grid << " column " << c.column << " "
                                        << testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(code, c.code);
        if (c.code == 0) {
            EXPECT_EQ(message, "");
        }
        if (c.message != nullptr) {
            EXPECT_EQ(message, c.message);
        }
    }
}

TEST_F(CellChecks, parts_cells_while_editing)
{
    expect_cases("parts",
                 {
                     {length, L"0", 3, "The value must be greater than zero"},
                     {length, L"0.0000005", 3, nullptr},
                     {length, L"-1", 3, nullptr},
                     {length, L"1/3", 4, "The fractional values must be rounded to 1/8"},
                     {length, L"5 3/8", 0, nullptr},
                     {length, L"abc", 1, k_length_text.c_str()},
                     {length, L"inf", 1, nullptr},
                     {length, L"nan", 1, nullptr},
                     {length, L"", 0, nullptr},
                     {width, L"-0.0000005", 0, nullptr},
                     {width, L"-0.5", 2, "The value must be greater or equal to zero"},
                     {width, L"0", 0, nullptr},
                     {quantity, L"0", 3, "The value must be greater than zero"},
                     {quantity, L"2.5", 1, "Invalid number"},
                     {quantity, L"3 ", 1, nullptr},
                     {quantity, L" +3", 0, nullptr},
                     {quantity, L"99999999999", 1, nullptr},
                     {texture, L"1", 0, nullptr},
                     {texture, L"=", 0, nullptr},
                     {texture, L"||", 0, nullptr},
                     {texture, L"3", 6, "Incorrect value"},
                     {texture, L"-1", 6, nullptr},
                     {texture, L"| |", 6, nullptr},
                     {material, L"anything 1/3", 0, nullptr},
                     {color_or_priority, L"-5", 0, nullptr},
                     {enabled, L"x", 0, nullptr},
                 },
                 t_empty_cells::accepted);
}

TEST_F(CellChecks, stock_cells_while_editing)
{
    expect_cases("stock",
                 {
                     {length, L"0", 3, nullptr},
                     {width, L"-0.5", 2, nullptr},
                     {quantity, L"0", 3, nullptr},
                     {customer_or_price, L"0", 0, nullptr},
                     {customer_or_price, L"12.5", 0, nullptr},
                     {customer_or_price, L"-1", 2, "The value must be greater or equal to zero"},
                     {customer_or_price, L"abc", 1, "Invalid number"},
                     {customer_or_price, L"inf", 1, nullptr},
                     {customer_or_price, L"nan", 1, nullptr},
                     {color_or_priority, L"-1", 2, "The value must be greater or equal to zero"},
                     {color_or_priority, L"1.5", 1, "Invalid number"},
                     {color_or_priority, L"0", 0, nullptr},
                     {texture, L"x", 6, nullptr},
                     {label, L"x", 0, nullptr},
                 },
                 t_empty_cells::accepted);
}

TEST_F(CellChecks, before_a_run_only_the_length_is_required)
{
    const std::initializer_list<t_case> cases = {
        {length, L"", 1, k_length_text.c_str()}, {width, L"", 0, nullptr},     {quantity, L"", 0, nullptr},
        {texture, L"", 0, nullptr},              {customer_or_price, L"", 0, nullptr},
        {color_or_priority, L"", 0, nullptr},
    };
    expect_cases("parts", cases, t_empty_cells::length_required);
    expect_cases("stock", cases, t_empty_cells::length_required);
}

TEST_F(CellChecks, import_cells_by_value_type)
{
    struct t_import_case {
        const char* text;  // null: a missing cell
        std::uint8_t type;
        bool forced;
        bool accepted;
    };
    const t_import_case cases[] = {
        {"-1", k_import_grain, false, true},  // the grid would refuse it
        {"=", k_import_grain, false, true},
        {"3", k_import_grain, false, false},
        {"0", k_import_count, false, true},
        {"-1", k_import_count, false, false},
        {"0", k_import_positive_count, false, false},  // a Quantity, as the grids have it
        {"1", k_import_positive_count, false, true},
        {"", k_import_positive_count, false, true},
        {"", k_import_positive_length, true, false},  // LENGTH is forced
        {nullptr, k_import_positive_length, true, false},
        {"", k_import_non_negative_length, false, true},
        {nullptr, k_import_grain, false, true},
        {"0", k_import_positive_length, false, false},
        {"0.0000005", k_import_positive_length, false, false},
        {"1/3", k_import_positive_length, false, true},  // no fraction step here
        {"-0.0000005", k_import_non_negative_length, false, true},
        {"-0.5", k_import_non_negative_length, false, false},
        {"-7", k_import_length, false, true},
        {"7 x", k_import_length, false, false},
        {"12abc", k_import_integer, false, false},
        {"-12", k_import_integer, false, true},
        {"2.5", k_import_decimal, false, true},
        {"-2.5", k_import_non_negative_decimal, false, false},
        {"inf", k_import_non_negative_decimal, false, false},
        {"nan", k_import_decimal, false, false},
        {"-3", k_import_non_negative_integer, false, false},
        {"anything", k_import_text, true, true},
        {"1", 2, false, false},
        {"1", 6, false, false},
        {"1", 255, false, false},
    };
    for (const t_import_case& c : cases) {
        const std::string text = c.text ? c.text : "";
        EXPECT_EQ(check_import_cell(c.text ? &text : nullptr, c.type, c.forced), c.accepted)
            << (c.text ? c.text : "(missing)") << " type " << int(c.type) << (c.forced ? " forced" : "");
    }
}

}  // namespace
