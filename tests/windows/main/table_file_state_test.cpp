// The file state of a data-side table, transition by transition, with the Save button and file line
// it shows on: the parts' rules and the stock's.

#include "windows/harness/windowed_test.h"
#include "windows/main/table_file_state.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <functional>

namespace {

std::uint8_t g_saved = 1;
std::uint8_t* saved_flag() { return &g_saved; }
std::uint8_t* no_table() { return nullptr; }

constexpr t_table_file_rules k_parts_rules{.typing_unsaves = false, .cleared_counts_saved = true};
constexpr t_table_file_rules k_stock_rules{.typing_unsaves = true, .cleared_counts_saved = false};

const std::wstring k_file = L"/home/user/parts/kitchen.xml";

struct t_transition_case {
    const char* name;
    t_table_file_rules rules;
    // Before: the saved flag, the grid edited, the open file.
    std::uint8_t saved;
    bool edited;
    std::wstring path;
    std::function<void(t_table_file_state&)> transition;
    // After.
    std::uint8_t saved_after;
    bool edited_after;
    std::wstring path_after;
};

const t_transition_case k_cases[] = {
    {"parts_typed_keeps_the_saved_flag", k_parts_rules, 1, false, k_file, [](auto& s) { s.typed(); }, 1, true, k_file},
    {"stock_typed_unsaves", k_stock_rules, 1, false, L"", [](auto& s) { s.typed(); }, 0, true, L""},
    {"stock_edited_keeps_the_saved_flag", k_stock_rules, 1, false, L"", [](auto& s) { s.edited(); }, 1, true, L""},
    {"parts_cleared_counts_saved", k_parts_rules, 0, true, k_file, [](auto& s) { s.cleared(); }, 1, false, L""},
    {"stock_cleared_stays_unsaved", k_stock_rules, 0, true, L"", [](auto& s) { s.cleared(); }, 0, false, L""},
    {"opened", k_parts_rules, 1, true, L"", [](auto& s) { s.opened(k_file); }, 1, false, k_file},
    {"filled", k_parts_rules, 0, true, k_file, [](auto& s) { s.filled(); }, 0, false, k_file},
    {"imported_closes_the_file", k_parts_rules, 0, false, k_file, [](auto& s) { s.imported(); }, 0, false, L""},
    {"saved", k_parts_rules, 1, false, k_file, [](auto& s) { s.save_ended(true); }, 1, false, k_file},
    {"save_failed_forgets_the_file", k_parts_rules, 0, false, k_file, [](auto& s) { s.save_ended(false); }, 0, false,
     L""},
};

struct TableFileState : ::testing::Test {
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "state");
        button = new wxButton(frame, wxID_ANY, "Save");
        line = new wxStaticText(frame, wxID_ANY, " ");
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    wxButton* button = nullptr;
    wxStaticText* line = nullptr;
};

TEST_F(TableFileState, each_transition_sets_the_state_and_shows_it)
{
    for (const t_transition_case& c : k_cases) {
        SCOPED_TRACE(c.name);
        g_saved = c.saved;
        t_table_file_state state(c.rules, saved_flag);
        state.show_on(button, line);
        state.chosen(c.path);
        if (c.edited) state.edited();
        state.refresh();

        c.transition(state);
        EXPECT_EQ(g_saved, c.saved_after);
        EXPECT_EQ(state.grid_edited(), c.edited_after);
        EXPECT_EQ(state.path(), c.path_after);
        const bool unsaved = c.edited_after || c.saved_after == 0;
        EXPECT_EQ(state.unsaved(), unsaved);
        EXPECT_EQ(button->IsEnabled(), unsaved) << "the Save button follows every transition";
        EXPECT_EQ(line->GetLabel(), c.path_after.empty() ? wxString() : wxString("kitchen.xml"));
        EXPECT_EQ(line->GetToolTipText(), wxString(c.path_after));
    }
}

// The file chosen for the next save shows once the save has ended; a table without a Save button
// or file line (the stock) and one without a project (no saved flag) take every transition.
TEST_F(TableFileState, a_chosen_file_shows_after_the_save_and_nothing_is_needed_to_show_on)
{
    g_saved = 0;
    t_table_file_state parts(k_parts_rules, saved_flag);
    parts.show_on(button, line);
    parts.chosen(k_file);
    EXPECT_EQ(line->GetLabel(), " ");
    g_saved = 1;  // as the writer leaves it
    parts.save_ended(true);
    EXPECT_EQ(line->GetLabel(), "kitchen.xml");
    EXPECT_FALSE(button->IsEnabled());

    t_table_file_state stock(k_stock_rules, no_table);
    stock.typed();
    EXPECT_TRUE(stock.unsaved()) << "an edited grid is unsaved without a table";
    stock.cleared();
    EXPECT_FALSE(stock.unsaved());
}

}  // namespace
