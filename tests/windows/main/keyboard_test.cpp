// The frame with the keyboard alone, as a person without a mouse works it: Tab from control to
// control, Ctrl+Tab out of a grid, Space and Return on the focused button, the parts typed into the
// grid's cells. Every key is a real X key event (real_keys.h); only the test desktop's prompts are
// answered as in every windowed test.

#include "windows/harness/app_session.h"
#include "windows/harness/real_keys.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "project/project.h"
#include "texts/languages.h"
#include "windows/control_ids.h"
#include "windows/dialogs/project_selector_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/grid.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

Tf_main_window& frame() { return *g_main_window; }

// What the cell's editor holds while it is open.
wxString editor_text(wxGrid& grid)
{
    if (!grid.IsCellEditControlShown()) return {};
    wxGridCellEditor* editor = grid.GetCellEditor(grid.GetGridCursorRow(), grid.GetGridCursorCol());
    const wxString text = editor->GetValue();
    editor->DecRef();
    return text;
}

// Tab until the cursor is on the column of its row (an empty cell stays empty).
void tab_to_column(wxGrid& grid, int column)
{
    for (int press = 0; press < grid.GetNumberCols() && grid.GetGridCursorCol() != column; ++press) {
        const int from = grid.GetGridCursorCol();
        ASSERT_TRUE(press_key(WXK_TAB, [&grid, from] { return grid.GetGridCursorCol() != from; }, "Tab to the next cell"));
    }
    ASSERT_EQ(grid.GetGridCursorCol(), column);
}

// One row typed from its first column on, a cell after the other, as a person types a list: the
// text, Tab on to the next column; Return at the end takes the last text and goes down a row, Home
// back to the row's first cell.
void type_row(wxGrid& grid, const std::vector<std::pair<int, wxString>>& cells)
{
    const int row = grid.GetGridCursorRow();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [column, text] = cells[i];
        tab_to_column(grid, column);
        ASSERT_TRUE(type_keys(text, [&grid, &text] { return editor_text(grid) == text; }, "typing " + text.utf8_string()));
        if (i + 1 < cells.size()) continue;
        ASSERT_TRUE(press_key(WXK_RETURN, [&grid, row] { return grid.GetGridCursorRow() == row + 1; }, "Return"));
    }
    for (const auto& [column, text] : cells) EXPECT_EQ(grid.GetCellValue(row, column), text);
    ASSERT_TRUE(press_key(WXK_HOME, [&grid] { return grid.GetGridCursorCol() == 0; }, "Home"));
}

std::string saved_parts(const fs::path& file)
{
    return run_python("import sys, xml.etree.ElementTree as t\n"
                      "data = t.parse(sys.argv[1]).getroot()\n"
                      "for row in data.find('parts'):\n"
                      "    print(*(row.findtext(f) for f in ('length', 'width', 'quantity', 'label')))\n"
                      "print('boards', len(list(data.iter('board'))) > 0)\n",
                      file);
}

struct KeyboardOnly : ::testing::Test {
    void SetUp() override
    {
        apply_language("English");
        g_program_settings = t_program_settings{};
        g_interface_layout.reset_defaults();
    }
};

TEST_F(KeyboardOnly, a_parts_list_is_typed_started_and_saved_as_a_project)
{
    const fs::path project_file = test_home() / "typed.xml";
    t_app_session session;
    ASSERT_NE(g_main_window, nullptr);
    give_keyboard_to(frame());
    wxGrid& grid = *frame().parts_side->grid;
    const t_column_layout_parts& c = g_interface_layout.columns.parts;

    // The sample parts go with Clear, pressed with Space.
    ASSERT_TRUE(press_until_focused(WXK_TAB, wxMOD_NONE, *frame().parts_side->clear_button));
    test_desktop().answer_message(wxNO);  // the sample is not saved
    ASSERT_TRUE(press_key(WXK_SPACE, [] { return g_project->parts.rows.empty(); }, "Clear"));

    // Tab reaches the grid, the rows are typed, Ctrl+Tab leaves it.
    ASSERT_TRUE(press_until_focused(WXK_TAB, wxMOD_NONE, grid));
    ASSERT_NO_FATAL_FAILURE(tab_to_column(grid, c.length.position));
    // The sample stock is of "wood".
    type_row(grid, {{c.length.position, "600"}, {c.width.position, "400"}, {c.quantity.position, "4"},
                    {c.material.position, "wood"}, {c.label.position, "Door"}});
    type_row(grid, {{c.length.position, "300"}, {c.width.position, "200"}, {c.quantity.position, "5"},
                    {c.material.position, "wood"}, {c.label.position, "Shelf"}});
    EXPECT_FALSE(save_window_screenshot(frame(), "keyboard_parts_typed").empty());
    ASSERT_TRUE(press_key(WXK_TAB, wxMOD_CONTROL, [&grid] { return keyboard_focus() != &grid; }, "Ctrl+Tab out of the grid"));
    EXPECT_EQ(keyboard_focus(), frame().stock_side->import_button) << "the next control";
    ASSERT_TRUE(press_key(WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, [&grid] { return keyboard_focus() == &grid; },
                          "Ctrl+Shift+Tab back into the grid"));
    ASSERT_TRUE(press_key(WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, [&grid] { return keyboard_focus() != &grid; },
                          "Ctrl+Shift+Tab out of the grid"));
    EXPECT_EQ(keyboard_focus(), frame().parts_side->additional_button) << "the previous control";

    // Shift+Tab back to Start, Space runs the real engines under the progress box.
    ASSERT_TRUE(press_until_focused(WXK_TAB, wxMOD_SHIFT, *frame().start_button));
    test_desktop().let_modal_run();
    ASSERT_TRUE(press_key(WXK_SPACE, [] { return g_project->has_results(); }, "the run's results"));
    EXPECT_EQ(g_project->parts.rows.size(), 2u);

    // Tab on to Project, Return opens the selector; there Tab to Export everything and Return.
    ASSERT_TRUE(press_until_focused(WXK_TAB, wxMOD_NONE, *frame().project_button));
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& selector = static_cast<Tf_project_selector_window&>(shown);
        give_keyboard_to(selector);
        EXPECT_TRUE(press_until_focused(WXK_TAB, wxMOD_NONE, *selector.export_everything_button, 8));
        EXPECT_TRUE(press_key(WXK_RETURN, [&selector] { return !selector.IsModal(); }, "Export everything"));
        return k_dialog_cancel;  // not taken: the button ended the dialog
    });
    test_desktop().answer_file(wxString(project_file.string()));
    ASSERT_TRUE(press_key(WXK_RETURN, [&project_file] { return fs::exists(project_file); }, "the project saved"));
    EXPECT_EQ(saved_parts(project_file), "600 400 4 Door\n300 200 5 Shelf\nboards True\n");
}

// A row or a column caption takes no keyboard of its own: a click on one hands it to its grid,
// so that Delete right after it empties what the click selected.
TEST_F(KeyboardOnly, a_click_on_a_caption_gives_its_grid_the_keyboard)
{
    t_app_session session;
    ASSERT_NE(g_main_window, nullptr);
    give_keyboard_to(frame());
    wxGrid& grid = *frame().parts_side->grid;
    const int length = g_interface_layout.columns.parts.length.position;
    ASSERT_FALSE(grid.GetCellValue(1, length).empty());
    const struct {
        const char* caption;
        wxWindow* labels;
        wxPoint within;  // where the caption lies in its window
        bool row;
        int index;
    } cases[] = {
        {"row 2", grid.GetGridRowLabelWindow(), {grid.GetRowLabelSize() / 2, grid.GetRowSize(0) + grid.GetRowSize(1) / 2},
         true, 1},
        {"the length column", grid.GetGridColLabelWindow(), {grid.CellToRect(0, length).GetX() + 10, grid.GetColLabelSize() / 2},
         false, length},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        grid.ClearSelection();
        frame().start_button->SetFocus();
        pump_events();
        ASSERT_EQ(keyboard_focus(), frame().start_button);
        const auto selected = [&grid, &c] {
            const wxArrayInt chosen = c.row ? grid.GetSelectedRows() : grid.GetSelectedCols();
            return chosen.size() == 1 && chosen[0] == c.index;
        };
        ASSERT_TRUE(click_on_screen(c.labels->ClientToScreen(c.within), selected, "the click selecting"));
        EXPECT_EQ(keyboard_focus(), &grid);
    }
    // Delete empties the column the last click selected.
    ASSERT_TRUE(press_key(WXK_DELETE, [&grid, length] { return grid.GetCellValue(1, length).empty(); }, "Delete"));
    EXPECT_TRUE(grid.GetCellValue(0, length).empty());
    EXPECT_FALSE(grid.GetCellValue(0, g_interface_layout.columns.parts.width.position).empty());
}

}  // namespace
