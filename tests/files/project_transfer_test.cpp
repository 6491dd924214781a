#include "files/project_transfer.h"

#include "fixed_clock.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "EC": enabled and checked, lower case for not.
std::string states(const t_section_boxes& boxes)
{
    std::string text;
    for (const t_section_box& box : boxes) {
        if (!text.empty()) text += ' ';
        text += box.enabled ? 'E' : 'e';
        text += box.checked ? 'C' : 'c';
    }
    return text;
}

// Checked Results take every enabled section along and lock the boxes; unchecked, the boxes of the
// offered sections free again with the checks they had.
TEST(ProjectTransfer, the_results_rule_locks_the_enabled_boxes_checked_and_frees_the_offered_ones)
{
    const struct {
        const char* name;
        const char* before;  // parts, stock, technical
        std::array<bool, 3> offered;
        bool results_checked;
        const char* after;
    } cases[] = {
        {"checked: the enabled boxes come along", "Ec EC ec", {true, true, false}, true, "eC eC ec"},
        {"unchecked: the offered boxes free", "eC eC ec", {true, true, false}, false, "EC EC ec"},
        {"unchecked: a box not offered stays locked", "eC ec eC", {true, false, false}, false, "EC ec eC"},
    };
    for (const auto& c : cases) {
        t_section_boxes boxes;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i] = {c.before[3 * i] == 'E', c.before[3 * i + 1] == 'C'};
        apply_results_rule(boxes, c.offered, c.results_checked);
        EXPECT_EQ(states(boxes), c.after) << c.name;
    }
}

// An export offers every table and the results only when there is a sheet or a bar layout; the
// sections taken store both kinds of layout with Results.
TEST(ProjectTransfer, an_export_offers_results_only_with_layouts_and_results_take_both_kinds)
{
    t_project project;
    EXPECT_FALSE(export_sections_choice(project).offer_results);
    project.bars.append(t_bar_result{});
    const t_project_sections_choice offered = export_sections_choice(project);
    EXPECT_TRUE(offered.offer_parts && offered.offer_stock && offered.offer_technical && offered.offer_results);
    EXPECT_TRUE(offered.comment_editable);

    t_project_sections_choice choice;
    choice.take_stock = choice.take_results = true;
    const t_project_sections taken = sections_taken(choice);
    EXPECT_FALSE(taken.parts || taken.technical);
    EXPECT_TRUE(taken.stock && taken.bars && taken.sheets);
}

TEST(ProjectTransfer, the_proposed_name_stamps_the_local_time)
{
    apply_language("English");
    EXPECT_EQ(default_project_file_name(fixed_clock()), "Project_TAVL_2025_10_24_13_05_07");
}

}  // namespace
