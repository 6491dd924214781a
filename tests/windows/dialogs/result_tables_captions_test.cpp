// The tables of Statistics and Tabular in every language, at their first opening in a process (the
// first showing of each dialog, when a collapsed window once gave the columns a cap of 160 pixels
// and cut "Area of utilized parts" at both ends): each column shows its caption whole.

#include "windows/harness/solved_project.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "texts/languages.h"
#include "windows/dialogs/statistics_window.h"
#include "windows/dialogs/tabular_view_window.h"
#include "windows/main/main_window.h"

#include <gtest/gtest.h>

#include <wx/grid.h>

#include <string>

namespace {

struct ResultTablesCaptions : ::testing::TestWithParam<int> {
    void TearDown() override
    {
        tabular_view_clear_source();
        apply_language("English");
    }
};

void open_and_check(wxDialog& dialog, const std::function<void()>& check)
{
    test_desktop().answer_modal([&](wxDialog&) {
        check();
        return wxID_OK;
    });
    desktop().show_modal(dialog);
}

TEST_P(ResultTablesCaptions, show_whole_at_the_first_opening)
{
    init_language_names();
    const char* language = g_english_language_names[GetParam()];
    use_default_settings();
    apply_language(language);
    t_solved_project project;
    Tf_main_window* frame = show_main_window(1400, 900);

    // Two languages of long captions are kept as pictures of the first opening.
    std::string picture;
    if (std::string(language) == "Arabic" || std::string(language) == "German")
        for (char c : std::string(language)) picture += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    Tf_statistics_window& statistics = g_statistics_window.get(frame);
    open_and_check(statistics, [&] {
        for (const auto& page : statistics.pages)
            for (const auto& shown : page->tables) expect_columns_fit_their_texts(*shown.grid, shown.table.title);
        if (!picture.empty()) save_window_screenshot(statistics, "statistics_" + picture);
    });
    Tf_tabular_view_window& tabular = g_tabular_view_window.get(frame);
    tabular_view_set_layout(1, &project->sheets_2d[0]);
    open_and_check(tabular, [&] {
        for (wxGrid* grid : {tabular.sheet_pieces_grid, tabular.wastes_grid, tabular.cuts_grid})
            expect_columns_fit_their_texts(*grid, "sheet");
        if (!picture.empty()) save_window_screenshot(tabular, "tabular_" + picture);
    });
    tabular_view_set_layout(0, &project->bars[0]);
    open_and_check(tabular, [&] { expect_columns_fit_their_texts(*tabular.bar_pieces_grid, "bar"); });
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultTablesCaptions, ::testing::Range(0, k_language_count),
                         [](const ::testing::TestParamInfo<int>& info) { return language_test_name(info.param); });

}  // namespace
