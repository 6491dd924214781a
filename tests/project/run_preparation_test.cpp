#include "project/run_preparation.h"

#include "project_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct t_row {
    const wchar_t* material;
    bool enabled;
};

struct t_materials_case {
    const char* name;
    std::vector<t_row> parts;
    std::vector<t_row> stock;
    bool match;
};

const t_materials_case k_materials_cases[] = {
    {"one_material_both_sides", {{L"oak", true}}, {{L"birch", true}, {L"oak", true}}, true},
    {"a_later_part_matches", {{L"pine", true}, {L"birch", true}}, {{L"birch", true}}, true},
    {"no_common_material", {{L"oak", true}}, {{L"birch", true}}, false},
    {"letter_case_differs", {{L"Oak", true}}, {{L"oak", true}}, false},
    {"only_a_disabled_part_matches", {{L"oak", false}, {L"pine", true}}, {{L"oak", true}}, false},
    {"only_a_disabled_stock_row_matches", {{L"oak", true}}, {{L"oak", false}, {L"pine", true}}, false},
    {"no_stock", {{L"oak", true}}, {}, false},
};

// Start refuses a run without a material both an enabled part and an enabled stock row have.
TEST(MaterialsMatch, some_enabled_part_and_stock_row_share_a_material_exactly)
{
    for (const t_materials_case& c : k_materials_cases) {
        t_project project;
        for (const t_row& row : c.parts) add_part_row(project, row.material, 2, 100, 50, 1).use_it = row.enabled;
        for (const t_row& row : c.stock) add_stock_row(project, row.material, 2, 1000, 500, 1, 0).use_it = row.enabled;
        EXPECT_EQ(materials_match(project), c.match) << c.name;
    }
}

}  // namespace
