// The data side as a user drives it: the parts and stock commands through their handlers, the
// grids' clicks, keys and edits, with the desktop answering every question, box and chooser.

#include "windows/harness/app_session.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/parts/parts_commands.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/parts_list_file.h"
#include "files/program_settings.h"
#include "model/locale_guard.h"
#include "printing/grid_printout.h"
#include "project/project.h"
#include "tables/grid_rows.h"
#include "windows/control_ids.h"
#include "windows/dialogs/adhesive_labels_settings_window.h"
#include "windows/dialogs/csv_options_window.h"
#include "windows/dialogs/import_data_window.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"
#include "windows/main/table_side.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/progdlg.h>
#include <wx/prntbase.h>
#include <wx/textctrl.h>
#include <wx/radiobox.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

const t_column_layout_parts& parts_columns() { return g_interface_layout.columns.parts; }
const t_column_layout_stock& stock_columns() { return g_interface_layout.columns.stock; }

fs::path write_file(const std::string& name, const std::string& bytes)
{
    const fs::path path = test_home() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A path below a regular file: nothing can be written there.
fs::path below_a_regular_file(const char* name)
{
    const fs::path file = test_home() / name;
    std::ofstream(file) << "not a folder";
    return file / "list.xml";
}

t_part_record part(double length, std::int32_t quantity)
{
    t_part_record record;
    record.length = t_mixed_number::from_double(length);
    record.width = t_mixed_number::from_double(100.0);
    record.quantity = quantity;
    record.material = L"wood";
    return record;
}

// A parts list of two parts, 120 long once and 240 long twice; false when it could not be written.
bool write_two_part_list(const fs::path& file)
{
    t_parts_table list;
    list.rows = {part(120, 1), part(240, 2)};
    t_extra_components_table components;
    return write_parts_list_file(file.wstring(), list, components);
}

std::vector<std::int32_t> quantities(const t_parts_table& table)
{
    std::vector<std::int32_t> result;
    for (const t_part_record& record : table.rows) result.push_back(record.quantity);
    return result;
}

// The project's parts become the records, the grid shows them, the table counts as saved.
void show_parts(const std::vector<t_part_record>& records)
{
    g_project->parts.rows = records;
    for (std::size_t i = 0; i < records.size(); ++i) g_project->parts.rows[i].id = static_cast<std::int32_t>(i);
    g_project->parts.saved = 1;
    g_main_window->parts_side->fill_grid();
}

// The prompts asked since the index, as "kind: text".
std::vector<std::string> asked_since(std::size_t first)
{
    std::vector<std::string> asked;
    const std::vector<t_prompt>& prompts = test_desktop().asked();
    for (std::size_t i = first; i < prompts.size(); ++i)
        asked.push_back(to_string(prompts[i].kind) + ": " + prompts[i].text.utf8_string());
    return asked;
}

void send_key(wxGrid& grid, int key, bool control = false)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.SetControlDown(control);
    event.SetEventObject(&grid);
    grid.GetEventHandler()->ProcessEvent(event);
}

void send_cell_event(wxGrid& grid, wxEventType type, int row, int column)
{
    wxGridEvent event(grid.GetId(), type, &grid, row, column);
    grid.GetEventHandler()->ProcessEvent(event);
}

// An edit of the cell as the grid reports it before storing it; false when it was refused.
bool edit_cell(wxGrid& grid, int row, int column, const wxString& text)
{
    wxGridEvent event(grid.GetId(), wxEVT_GRID_CELL_CHANGING, &grid, row, column);
    event.SetString(text);
    grid.GetEventHandler()->ProcessEvent(event);
    return event.IsAllowed();
}

struct DataSide : ::testing::Test {
    void SetUp() override
    {
        g_program_settings = t_program_settings{};
        g_interface_layout.reset_defaults();
    }

    static Tf_main_window& window() { return *g_main_window; }
    static t_parts_grid& parts_grid() { return *g_main_window->parts_side->grid; }
    static t_stock_grid& stock_grid() { return *g_main_window->stock_side->grid; }
};

// The save question before Clear, by the answers a person can give; Clear goes on only when the
// parts are saved or the person said No.
struct t_question_case {
    const char* name;
    bool edited_only;  // the table is saved, the grid was edited
    int answer;        // wxYES, wxNO or wxCANCEL
    enum { file_chosen, file_cancelled, save_fails, none } after_yes;
    bool cleared;
    bool written;
};

const t_question_case k_question_cases[] = {
    {"yes_and_saved", false, wxYES, t_question_case::file_chosen, true, true},
    {"yes_then_cancel", false, wxYES, t_question_case::file_cancelled, false, false},
    {"yes_then_a_save_below_a_file", false, wxYES, t_question_case::save_fails, false, false},
    {"no", false, wxNO, t_question_case::none, true, false},
    {"cancel", false, wxCANCEL, t_question_case::none, false, false},
    {"edited_grid_yes", true, wxYES, t_question_case::file_chosen, true, true},
};

TEST_F(DataSide, the_save_question_before_clear_by_its_answers)
{
    for (const t_question_case& c : k_question_cases) {
        SCOPED_TRACE(c.name);
        t_app_session session;
        show_parts({part(500, 2), part(300, 1), part(400, 1)});
        g_project->parts.saved = c.edited_only ? 1 : 0;
        if (c.edited_only) parts_file_state().edited();
        window().parts_commands->update_parts_file_status();
        const fs::path chosen = test_home() / (std::string(c.name) + "_parts");
        test_desktop().answer_message(c.answer);
        if (c.after_yes == t_question_case::file_chosen) test_desktop().answer_file(wxString(chosen.string()));
        if (c.after_yes == t_question_case::file_cancelled) test_desktop().cancel_file();
        if (c.after_yes == t_question_case::save_fails) {
            parts_file_state().chosen(below_a_regular_file("regular").wstring());
            test_desktop().answer_message(wxOK);
        }
        const std::size_t first = test_desktop().asked().size();
        window().parts_side->clear();
        const std::vector<std::string> asked = asked_since(first);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0], "message box: Do you want to save the parts?");
        if (c.after_yes == t_question_case::save_fails) {
            EXPECT_EQ(asked.back(), "message box: Cannot save the file: " + below_a_regular_file("regular").string());
        }
        EXPECT_EQ(fs::exists(chosen.string() + ".xml"), c.written);
        EXPECT_EQ(g_project->parts.rows.empty(), c.cleared);
        EXPECT_EQ(grid_row_is_blank(parts_grid(), 0, parts_columns().length.position), c.cleared);
        if (c.cleared) {
            EXPECT_TRUE(parts_file_state().path().empty());
            EXPECT_EQ(g_project->parts.saved, 1);
            EXPECT_FALSE(parts_file_state().grid_edited());
            EXPECT_FALSE(window().parts_side->save_button->IsEnabled());
            EXPECT_EQ(parts_grid().GetGridCursorRow(), 0);
        } else {
            EXPECT_EQ(g_project->parts.rows.size(), 3u);
            EXPECT_TRUE(window().parts_side->save_button->IsEnabled()) << "the unsaved parts stay unsaved";
        }
    }
}

// Open asks also when only the grid was edited; it takes ".XML" and ignores any other extension.
TEST_F(DataSide, open_takes_a_parts_list_in_any_case_of_xml_and_nothing_else)
{
    t_app_session session;
    const fs::path file = test_home() / "list.XML";
    ASSERT_TRUE(write_two_part_list(file));

    g_project->parts.saved = 1;
    parts_file_state().edited();
    test_desktop().answer_message(wxNO);
    test_desktop().answer_file(wxString(file.string()));
    window().parts_commands->open_parts_file();
    EXPECT_EQ(parts_file_state().path(), file.wstring());
    EXPECT_EQ(quantities(g_project->parts), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(parts_grid().GetCellValue(1, parts_columns().length.position), "240");
    EXPECT_TRUE(grid_row_is_blank(parts_grid(), 2, parts_columns().length.position));
    EXPECT_FALSE(parts_file_state().grid_edited());
    EXPECT_EQ(window().parts_side->file_line->GetLabel(), "list.XML");
    EXPECT_EQ(window().parts_side->file_line->GetToolTipText(), wxString(file.string()));
    EXPECT_FALSE(window().parts_side->save_button->IsEnabled());

    const fs::path other = write_file("list.csv", "500;1\n");
    test_desktop().answer_file(wxString(other.string()));
    window().parts_commands->open_parts_file();
    EXPECT_EQ(parts_file_state().path(), file.wstring()) << "a .csv file is not opened";
    EXPECT_EQ(g_project->parts.rows.size(), 2u);

    // Open+Append adds the list's parts after the table's, numbered on.
    test_desktop().answer_file(wxString(file.string()));
    window().parts_commands->append_parts_file();
    EXPECT_EQ(quantities(g_project->parts), (std::vector<std::int32_t>{1, 2, 1, 2}));
    EXPECT_EQ(g_project->parts.rows[3].id, 3);
    EXPECT_EQ(g_project->parts.saved, 0);
    EXPECT_TRUE(window().parts_side->save_button->IsEnabled());
    EXPECT_EQ(parts_file_state().path(), file.wstring());
}

// A parts list that cannot be read is told by name and changes nothing: not the rows, the grid's
// unread edit, the open file nor the saved flags, so that the next Save writes the current file
// and the unreadable one keeps its bytes. Open and Open+Append alike.
TEST_F(DataSide, a_file_that_cannot_be_read_is_told_and_changes_nothing)
{
    t_app_session session;
    const fs::path good = test_home() / "good.xml";
    ASSERT_TRUE(write_two_part_list(good));
    const std::string whole = read_file(good);
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"truncated.xml", whole.substr(0, whole.size() / 2)},
        {"not_xml.xml", "Length;Width\n500;300\n"},
        {"no_parts.xml", "<?xml version=\"1.0\"?>\n<data><stock/></data>\n"},
    };
    const fs::path current = test_home() / "current.xml";
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const fs::path unreadable = write_file(f.name, f.bytes);
        show_parts({part(500, 2), part(300, 1), part(400, 1)});
        parts_file_state().chosen(current.wstring());
        g_project->parts.saved = 0;
        ASSERT_TRUE(edit_cell(parts_grid(), 0, parts_columns().quantity.position, "7"));
        parts_grid().SetCellValue(0, parts_columns().quantity.position, "7");
        parts_file_state().edited();
        window().parts_commands->update_parts_file_status();
        for (void (t_parts_commands::*command)() :
             {&t_parts_commands::open_parts_file, &t_parts_commands::append_parts_file}) {
            if (command == &t_parts_commands::open_parts_file) test_desktop().answer_message(wxNO);
            test_desktop().answer_file(wxString(unreadable.string()));
            test_desktop().answer_message(wxOK);
            ((*window().parts_commands).*command)();
            const t_prompt& box = test_desktop().asked().back();
            EXPECT_EQ(box.text, "Error loading file.\n" + unreadable.string());
            EXPECT_EQ(box.caption, "Error");
            EXPECT_EQ(quantities(g_project->parts), (std::vector<std::int32_t>{2, 1, 1}));
            EXPECT_EQ(parts_grid().GetCellValue(0, parts_columns().quantity.position), "7") << "the edit stays";
            EXPECT_TRUE(parts_file_state().grid_edited());
            EXPECT_EQ(g_project->parts.saved, 0);
            EXPECT_EQ(parts_file_state().path(), current.wstring());
            EXPECT_EQ(window().parts_side->file_line->GetLabel(), "current.xml");
            EXPECT_TRUE(window().parts_side->save_button->IsEnabled());
        }
        window().parts_commands->on_parts_save_clicked();
        EXPECT_EQ(read_file(unreadable), f.bytes);
        t_parts_table saved;
        ASSERT_TRUE(read_parts_list_file(current.wstring(), saved));
        EXPECT_EQ(quantities(saved), (std::vector<std::int32_t>{7, 1, 1}));
    }
}

TEST_F(DataSide, group_identical_parts_adds_quantities_and_numbers_the_rest)
{
    t_app_session session;
    std::vector<t_part_record> records = {part(500, 2), part(300, 1), part(400, 1), part(500, 3)};
    records[2].label = L"door";
    show_parts(records);
    window().parts_side->merge_identical();
    EXPECT_EQ(quantities(g_project->parts), (std::vector<std::int32_t>{5, 1, 1}));
    for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(g_project->parts.rows[static_cast<std::size_t>(i)].id, i);
    EXPECT_EQ(parts_grid().GetCellValue(0, parts_columns().quantity.position), "5");
    EXPECT_TRUE(grid_row_is_blank(parts_grid(), 3, parts_columns().length.position));
    EXPECT_EQ(g_project->parts.saved, 0);
    EXPECT_TRUE(window().parts_side->save_button->IsEnabled());
}

// The import dialog answered by a person: OK after the preview, or the dialog's own check.
void confirm_import(std::function<void(Tf_import_data_window&)> before_ok = {})
{
    test_desktop().answer_modal([before_ok](wxDialog& shown) {
        auto& dialog = static_cast<Tf_import_data_window&>(shown);
        if (before_ok) before_ok(dialog);
        click(*dialog.FindWindow(wxID_OK));
        return 0;
    });
}

TEST_F(DataSide, import_replaces_the_parts_with_the_ticked_rows_and_keeps_the_assignment)
{
    t_app_session session;
    const fs::path file = write_file("parts.csv", "Label;Length;Qty;Grain\ndoor;700;2;-1\nshelf;350,5;x;=\nback;900;1;||\n");
    g_interface_layout.columns.import_parts_as_string.keywords = {"LABEL", "LENGTH", "QUANTITY", "GRAIN"};
    g_project->parts.saved = 1;
    test_desktop().answer_file(wxString(file.string()));
    confirm_import([](Tf_import_data_window& dialog) {
        dialog.list->CheckItem(0, false);  // the heading line
        dialog.list->CheckItem(2, false);  // the bad row
    });
    window().parts_side->import_rows();
    ASSERT_EQ(g_project->parts.rows.size(), 2u);
    EXPECT_EQ(g_project->parts.rows[0].label, L"door");
    EXPECT_EQ(g_project->parts.rows[0].grain, 0) << "-1 is no grain";
    EXPECT_EQ(g_project->parts.rows[1].grain, 2);
    EXPECT_EQ(g_project->parts.rows[1].quantity, 1);
    EXPECT_EQ(parts_grid().GetCellValue(1, parts_columns().length.position), "900");
    EXPECT_EQ(g_import_data_window.find()->session().row_count(), 0u) << "the file's cells are let go";
    EXPECT_TRUE(parts_file_state().path().empty());
    EXPECT_EQ(window().parts_side->file_line->GetLabel(), "");
    EXPECT_TRUE(window().parts_side->save_button->IsEnabled());

    // Length moved to column 4 in the dialog is the stored assignment; the first row then fails.
    test_desktop().answer_message(wxNO);  // the imported parts are unsaved
    test_desktop().answer_file(wxString(file.string()));
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& dialog = static_cast<Tf_import_data_window&>(shown);
        test_desktop().answer_popup(k_menu_import_first_column);  // Length on column 3
        wxListEvent header(wxEVT_LIST_COL_CLICK, dialog.list->GetId());
        header.m_col = 3;
        dialog.list->GetEventHandler()->ProcessEvent(header);
        test_desktop().answer_message(wxOK);
        click(*dialog.FindWindow(wxID_OK));  // refused: "Qty" is no length
        return k_dialog_cancel;
    });
    const std::size_t first = test_desktop().asked().size();
    window().parts_side->import_rows();
    EXPECT_EQ(asked_since(first).back(), "message box: Incorrect value[Row=1][Column=Length]:Qty");
    EXPECT_EQ(g_project->parts.rows.size(), 2u) << "cancelled: nothing replaced";
    EXPECT_EQ(g_interface_layout.columns.import_parts_as_string.keywords,
              (std::vector<std::string>{"LABEL", "LENGTH", "QUANTITY", "GRAIN"}))
        << "a cancelled dialog keeps the stored assignment";
}

// The values of the progress gauges on screen each time the windows read the clock, a list for
// each box that came up, and whether the busy cursor was on at every read; clock_step is how much
// later each read is.
struct t_progress_watch {
    std::vector<std::vector<int>> boxes;
    bool always_busy = true;

    explicit t_progress_watch(std::chrono::milliseconds clock_step)
    {
        test_desktop().set_steady_clock([this, clock_step, now = std::chrono::steady_clock::now()]() mutable {
            now += clock_step;
            wxGenericProgressDialog* shown = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* box = dynamic_cast<wxGenericProgressDialog*>(window); box && box->IsShown()) shown = box;
            if (shown != nullptr && boxes.empty()) save_window_screenshot(*shown, "import_progress");
            if (shown != nullptr && !in_box_) boxes.emplace_back();
            if (shown != nullptr) boxes.back().push_back(shown->GetValue());
            in_box_ = shown != nullptr;
            always_busy = always_busy && wxIsBusy();
            return now;
        });
    }

private:
    bool in_box_ = false;
};

bool progress_box_shown()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<wxGenericProgressDialog*>(window) != nullptr && window->IsShown()) return true;
    return false;
}

// The check on OK and the fill of the table and the grid are one counted step each: on a machine
// where each reads a second later, the busy cursor is on throughout and a gauge comes up that only
// moves forward, over the table and then the grid, and is gone at the end; a fill of the grid
// alone (after a merge) is a step of its own; a quick import shows none.
TEST_F(DataSide, a_slow_import_shows_a_gauge_and_a_quick_one_none)
{
    t_app_session session;
    std::string rows;  // 1,500 parts in two rows each: every fill tells its progress twice or more
    for (int row = 0; row < 3000; ++row) rows += std::to_string(100 + row % 1500) + ";2\n";
    const fs::path file = write_file("parts.csv", rows);
    g_interface_layout.columns.import_parts_as_string.keywords = {"LENGTH", "QUANTITY"};
    g_project->parts.saved = 1;
    {
        t_progress_watch slow(std::chrono::seconds(1));
        test_desktop().answer_file(wxString(file.string()));
        confirm_import();
        window().parts_side->import_rows();
        ASSERT_EQ(g_project->parts.rows.size(), 3000u);
        ASSERT_EQ(slow.boxes.size(), 2u) << "the check, then the fills";
        for (const std::vector<int>& gauge : slow.boxes) EXPECT_TRUE(std::is_sorted(gauge.begin(), gauge.end()));
        EXPECT_GE(slow.boxes.back().back(), 500) << "the grid's half";
        EXPECT_TRUE(slow.always_busy);
        EXPECT_FALSE(progress_box_shown());
    }
    {
        t_progress_watch slow(std::chrono::seconds(1));
        window().parts_side->merge_identical();  // a fill of the grid of its own
        ASSERT_EQ(g_project->parts.rows.size(), 1500u);
        EXPECT_EQ(slow.boxes.size(), 1u);
        EXPECT_TRUE(slow.always_busy);
        EXPECT_FALSE(progress_box_shown());
    }
    g_project->parts.saved = 1;
    t_progress_watch quick(std::chrono::milliseconds(0));
    test_desktop().answer_file(wxString(file.string()));
    confirm_import();
    window().parts_side->import_rows();
    EXPECT_EQ(g_project->parts.rows.size(), 3000u);
    EXPECT_TRUE(quick.boxes.empty());
    EXPECT_TRUE(quick.always_busy);
}

TEST_F(DataSide, an_unreadable_import_file_keeps_the_table)
{
    t_app_session session;
    g_project->parts.saved = 1;
    const fs::path missing = test_home() / "missing.csv";
    test_desktop().answer_file(wxString(missing.string()));
    test_desktop().answer_message(wxOK);
    const std::size_t first = test_desktop().asked().size();
    window().parts_side->import_rows();
    EXPECT_EQ(asked_since(first),
              (std::vector<std::string>{"file chooser: ", "message box: Error loading file.\n" + missing.string()}));
    EXPECT_EQ(test_desktop().asked().back().caption, "Error");
    EXPECT_EQ(g_project->parts.rows.size(), 3u);

    // A file with no ticked row is refused at OK, for an import as for an append, and the dialog
    // is then cancelled: the table stays as it was.
    const fs::path file = write_file("parts.csv", "700;2\n");
    for (const bool append : {false, true}) {
        test_desktop().answer_file(wxString(file.string()));
        test_desktop().answer_modal([](wxDialog& shown) {
            auto& dialog = static_cast<Tf_import_data_window&>(shown);
            dialog.list->CheckItem(0, false);
            test_desktop().answer_message(wxOK);
            click(*dialog.FindWindow(wxID_OK));
            return k_dialog_cancel;
        });
        const std::size_t asked_before = test_desktop().asked().size();
        if (append) window().parts_side->append_imported_rows();
        else window().parts_side->import_rows();
        EXPECT_EQ(asked_since(asked_before).back(), "message box: The data are empty!") << append;
        EXPECT_EQ(g_project->parts.rows.size(), 3u) << append;
        EXPECT_EQ(g_project->parts.saved, 1) << append;
    }
}

std::string stock_lengths(const fs::path& file)
{
    return run_python("import sys, xml.etree.ElementTree as t\n"
                      "rows = t.parse(sys.argv[1]).getroot().find('stock')\n"
                      "print(' '.join(r.findtext('length') for r in rows))\n",
                      file);
}

// The stock import writes stock.xml and a backup before and after; the backup written before
// keeps the stock that was replaced.
TEST_F(DataSide, stock_import_writes_stock_xml_and_backups_around_it)
{
    t_app_session session;
    const fs::path file = write_file("stock.csv", "2800;2070;4\n1250;600;2\n");
    g_interface_layout.columns.import_stock_as_string.keywords = {"LENGTH", "WIDTH", "QUANTITY"};
    test_desktop().answer_file(wxString(file.string()));
    confirm_import();
    window().stock_side->import_rows();
    ASSERT_EQ(g_project->stock.rows.size(), 2u);
    EXPECT_EQ(g_project->stock.saved, 1);
    EXPECT_EQ(stock_grid().GetCellValue(1, stock_columns().length.position), "1250");
    const fs::path stock_file(g_stock_file_path);
    EXPECT_EQ(stock_lengths(stock_file), "2800 1250\n");

    for (const auto& copy : fs::directory_iterator(g_data_paths.backup_stock_folder)) fs::remove(copy.path());
    test_desktop().answer_file(wxString(file.string()));
    confirm_import([](Tf_import_data_window& dialog) { dialog.list->CheckItem(0, false); });
    window().stock_side->import_rows();
    ASSERT_EQ(g_project->stock.rows.size(), 1u);
    EXPECT_EQ(stock_lengths(stock_file), "1250\n");
    std::vector<std::string> backups;
    for (const auto& copy : fs::directory_iterator(g_data_paths.backup_stock_folder))
        backups.push_back(stock_lengths(copy.path()));
    std::sort(backups.begin(), backups.end());
    EXPECT_EQ(backups, (std::vector<std::string>{"1250\n", "2800 1250\n"}));
}

TEST_F(DataSide, stock_import_and_append_through_the_menu)
{
    t_app_session session;
    const fs::path file = write_file("stock.csv", "2800;2070;4\n");
    g_interface_layout.columns.import_stock_as_string.keywords = {"LENGTH", "WIDTH", "QUANTITY"};
    // An edited cell is read back before the rows are appended.
    stock_grid().SetCellValue(0, stock_columns().quantity.position, "9");
    stock_file_state().edited();
    test_desktop().answer_file(wxString(file.string()));
    confirm_import();
    window().stock_side->append_imported_rows();
    ASSERT_EQ(g_project->stock.rows.size(), 3u);
    EXPECT_EQ(g_project->stock.rows[0].quantity, 9);
    EXPECT_EQ(g_project->stock.rows[2].id, 2);
    EXPECT_EQ(stock_lengths(fs::path(g_stock_file_path)), "1000 2000 2800\n");

    // Clear asks first; No keeps everything.
    test_desktop().answer_message(wxNO);
    window().stock_side->clear();
    EXPECT_EQ(g_project->stock.rows.size(), 3u);
    test_desktop().answer_message(wxYES);
    window().stock_side->clear();
    EXPECT_TRUE(g_project->stock.rows.empty());
    EXPECT_EQ(g_project->stock.saved, 0) << "stock.xml still holds the rows";
    EXPECT_TRUE(grid_row_is_blank(stock_grid(), 0, stock_columns().length.position));
}

// The CSV exports, read back by Python's csv: a byte-order mark, CR LF, and the decimal separator
// chosen; a file that cannot be written is told.
TEST_F(DataSide, both_csv_exports_with_comma_decimals_under_a_german_locale)
{
    const t_numeric_locale_guard german("de_DE.UTF-8");
    if (!german.switched()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    t_app_session session;
    show_parts({part(500.5, 2)});
    const fs::path parts_csv = test_home() / "parts";
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& options = static_cast<Tf_csv_options_window&>(shown);
        options.decimal_separator_box->SetSelection(k_decimal_system);
        click(*options.FindWindow(wxID_OK));
        return 0;
    });
    test_desktop().answer_file(wxString(parts_csv.string()));
    window().parts_side->export_csv();
    test_desktop().answer_modal(k_dialog_ok);
    const fs::path stock_csv = test_home() / "stock.csv";
    test_desktop().answer_file(wxString(stock_csv.string()));
    window().stock_side->export_csv();
    unsetenv("LC_ALL");

    const std::string script = "import sys, csv\n"
                               "data = open(sys.argv[1], 'rb').read()\n"
                               "print(data.startswith(b'\\xef\\xbb\\xbf'), data.count(b'\\r\\n') == data.count(b'\\n'))\n"
                               "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), "
                               "delimiter=';'))\n"
                               "print(len(rows), rows[0], rows[-1][:4])\n";
    EXPECT_EQ(run_python(script, parts_csv.string() + ".csv"),
              "True True\n3 ['PIECES'] ['500,5', '100', '2', 'wood']\n");
    EXPECT_EQ(run_python(script, stock_csv), "True True\n4 ['Stock'] ['2000', '1500', '7', 'wood']\n");

    test_desktop().answer_modal(k_dialog_ok);
    const fs::path unwritable = below_a_regular_file("regular");
    test_desktop().answer_file(wxString(unwritable.string()));
    test_desktop().answer_message(wxOK);
    window().stock_side->export_csv();
    EXPECT_EQ(test_desktop().asked().back().text, "Cannot save the file: " + wxString(unwritable.string()) + ".csv");
}

// Right click on a row, then Delete row: that row goes, wherever the cursor is; a blank row goes
// without marking anything.
TEST_F(DataSide, delete_row_takes_the_row_right_clicked)
{
    t_app_session session;
    show_parts({part(500, 1), part(400, 2), part(300, 3)});
    const int rows = parts_grid().GetNumberRows();
    parts_grid().SetGridCursor(0, 0);
    test_desktop().answer_popup(k_menu_parts_delete_row);
    send_cell_event(parts_grid(), wxEVT_GRID_CELL_RIGHT_CLICK, 1, 2);
    EXPECT_EQ(window().context_menu_row, 1);
    EXPECT_EQ(parts_grid().GetNumberRows(), rows - 1);
    EXPECT_EQ(parts_grid().GetCellValue(1, parts_columns().quantity.position), "3");
    EXPECT_TRUE(parts_file_state().grid_edited());
    EXPECT_TRUE(window().parts_side->save_button->IsEnabled());

    parts_file_state().filled();
    test_desktop().answer_popup(k_menu_parts_delete_row);
    send_cell_event(parts_grid(), wxEVT_GRID_CELL_RIGHT_CLICK, 5, 0);
    EXPECT_EQ(parts_grid().GetNumberRows(), rows - 2);
    EXPECT_FALSE(parts_file_state().grid_edited()) << "a blank row is no part";

    // The stock twin.
    test_desktop().answer_popup(k_menu_stock_delete_row);
    send_cell_event(stock_grid(), wxEVT_GRID_CELL_RIGHT_CLICK, 0, 0);
    EXPECT_EQ(stock_grid().GetCellValue(0, stock_columns().length.position), "2000");
    EXPECT_TRUE(stock_file_state().grid_edited());
}

// Delete and Backspace on the selection, outside an editor, empty its cells as typing an empty text
// does: the cursor's cell when nothing is selected, a block, whole rows; the Enabled check boxes
// keep theirs, hidden columns too unless the row is left empty, and the shown results go with the
// red rows they marked. In an editor the keys are the editor's.
TEST_F(DataSide, delete_and_backspace_empty_the_selected_cells_as_typing_nothing_does)
{
    t_app_session session;
    show_parts({part(796, 1), part(400, 2), part(300, 3)});
    window().parts_commands->update_parts_file_status();
    const t_column_layout_parts& c = parts_columns();
    wxGrid& grid = parts_grid();
    const auto cell = [&grid](int row, const t_column_entry& column) { return grid.GetCellValue(row, column.position); };
    ASSERT_FALSE(window().parts_side->save_button->IsEnabled());

    grid.SetGridCursor(0, c.length.position);
    send_key(grid, WXK_DELETE);
    EXPECT_EQ(cell(0, c.length), "") << "not 96";
    EXPECT_EQ(cell(0, c.width), "100");
    EXPECT_TRUE(parts_file_state().grid_edited());
    EXPECT_TRUE(window().parts_side->save_button->IsEnabled());

    grid.SelectBlock(1, c.length.position, 2, c.width.position);
    send_key(grid, WXK_BACK);
    for (int row : {1, 2}) {
        EXPECT_EQ(cell(row, c.length), "") << row;
        EXPECT_EQ(cell(row, c.width), "") << row;
        EXPECT_EQ(cell(row, c.quantity), std::to_string(row + 1)) << "outside the block";
    }

    // A whole row, with results shown and the row marked red by them.
    g_project->sheets_2d.items.push_back(std::make_unique<t_sheet_result>());
    for (const int row : {0, 1}) grid.SetCellValue(row, c.customer.position, "Smith");
    grid.SetColSize(c.customer.position, 0);
    t_wx_grid_cells grid_cells(grid);
    grid_set_row_text_colour(grid_cells, 0, t_text_color::unplaced);
    grid.SelectRow(0);
    send_key(grid, WXK_DELETE);
    EXPECT_EQ(cell(0, c.quantity), "");
    EXPECT_EQ(cell(0, c.material), "");
    EXPECT_EQ(cell(0, c.use_it), "1") << "the check box is clicked, not typed";
    EXPECT_EQ(cell(0, c.customer), "") << "the row is empty: a part typed into it is new";
    grid.ClearSelection();
    grid.SetGridCursor(1, c.quantity.position);
    send_key(grid, WXK_DELETE);
    EXPECT_EQ(cell(1, c.customer), "Smith") << "a hidden column is left, the row holds a material";
    EXPECT_EQ(g_project->sheets_2d.count(), 0u);
    EXPECT_EQ(grid.GetCellTextColour(0, c.width.position), text_color(t_text_color::normal));

    // In an editor Delete is the editor's.
    grid.ClearSelection();
    grid.SetGridCursor(2, c.material.position);
    grid.EnableCellEditControl();
    ASSERT_TRUE(grid.IsCellEditControlShown());
    send_key(grid, WXK_DELETE);
    EXPECT_TRUE(grid.IsCellEditControlShown());
    grid.DisableCellEditControl();
    EXPECT_EQ(cell(2, c.material), "wood");

    // The stock twin: its table is no longer saved.
    g_project->stock.saved = 1;
    stock_file_state().filled();
    const int price = stock_columns().price.position;
    stock_grid().SetCellValue(0, price, "12.5");
    stock_grid().SetGridCursor(0, price);
    send_key(stock_grid(), WXK_DELETE);
    EXPECT_EQ(stock_grid().GetCellValue(0, price), "");
    EXPECT_TRUE(stock_file_state().grid_edited());
    EXPECT_EQ(g_project->stock.saved, 0);
    EXPECT_FALSE(save_screenshot(window(), "data_side_cleared_cells").empty());
}

// Changes that did not say so before: a color chosen and a Paste from the grid's menu leave the
// parts Save button on, as the edited flag says; and the shown results go with a menu Paste too.
TEST_F(DataSide, every_change_of_the_parts_grid_turns_the_save_button_on)
{
    t_app_session session;
    struct t_change {
        const char* name;
        bool results_go;
        std::function<void()> run;
    };
    const t_change changes[] = {
        {"color", false, [] {
             test_desktop().answer_color(wxColour(255, 128, 0));
             send_cell_event(parts_grid(), wxEVT_GRID_CELL_LEFT_CLICK, 0, parts_columns().color.position);
         }},
        {"delete row", true, [] {
             test_desktop().answer_popup(k_menu_parts_delete_row);
             send_cell_event(parts_grid(), wxEVT_GRID_CELL_RIGHT_CLICK, 0, parts_columns().length.position);
         }},
        {"enabled off", true, [] {
             send_cell_event(parts_grid(), wxEVT_GRID_CELL_LEFT_CLICK, 0, parts_columns().use_it.position);
         }},
        {"sort", true, [] {
             parts_grid().SetGridCursor(0, parts_columns().length.position);
             test_desktop().answer_modal(k_sort_descending);
             window().parts_commands->sort_parts();
         }},
        {"delete key", true, [] {
             parts_grid().SetGridCursor(0, parts_columns().quantity.position);
             send_key(parts_grid(), WXK_DELETE);
         }},
        {"menu paste", true, [] {
             ASSERT_TRUE(wxTheClipboard->Open());
             wxTheClipboard->SetData(new wxTextDataObject("250\t60"));
             wxTheClipboard->Close();
             parts_grid().SetGridCursor(1, parts_columns().length.position);
             test_desktop().answer_popup(k_menu_parts_paste);
             send_cell_event(parts_grid(), wxEVT_GRID_CELL_RIGHT_CLICK, 1, parts_columns().length.position);
         }},
    };
    for (const t_change& change : changes) {
        show_parts({part(500, 1)});
        g_project->sheets_2d.items.push_back(std::make_unique<t_sheet_result>());
        window().parts_commands->update_parts_file_status();
        ASSERT_FALSE(window().parts_side->save_button->IsEnabled()) << change.name;
        change.run();
        EXPECT_TRUE(parts_file_state().grid_edited()) << change.name;
        EXPECT_TRUE(window().parts_side->save_button->IsEnabled()) << change.name;
        EXPECT_EQ(g_project->sheets_2d.empty(), change.results_go) << change.name;
        g_project->clear_results();
    }
    EXPECT_EQ(parts_grid().GetCellValue(1, parts_columns().width.position), "60") << "the paste, last";
}

// Parts and stock show every figure and label whole: the columns of the default width fit them when
// the grids are filled, and a longer text typed widens its column.
TEST_F(DataSide, default_columns_fit_the_figures_and_labels_they_show)
{
    t_app_session session;
    t_part_record wide = part(1103.25, 1200);
    wide.label = L"top-bottom window";
    wide.customer = L"Smith & Sons";
    show_parts({part(500, 1), wide});
    expect_columns_fit_their_texts(parts_grid(), "parts");
    expect_columns_fit_their_texts(stock_grid(), "stock");

    const int material = parts_columns().material.position;
    const wxString typed = "Birch plywood 18 mm";
    ASSERT_TRUE(edit_cell(parts_grid(), 0, material, typed));
    parts_grid().SetCellValue(0, material, typed);
    send_cell_event(parts_grid(), wxEVT_GRID_CELL_CHANGED, 0, material);
    expect_column_fits_its_texts(parts_grid(), material, "parts");
    EXPECT_FALSE(save_screenshot(window(), "data_side_fitted_columns").empty());
}

// The new row is sized to its contents, and it alone: a long list is not measured again at each key
// (a row of another height shows that it was not).
TEST_F(DataSide, down_in_the_last_row_appends_one_switched_on)
{
    t_app_session session;
    const int rows = parts_grid().GetNumberRows();
    parts_grid().SetGridCursor(rows - 2, 0);
    send_key(parts_grid(), WXK_DOWN);
    EXPECT_EQ(parts_grid().GetNumberRows(), rows) << "not the last row";
    const int sized = parts_grid().GetRowSize(rows - 1);
    parts_grid().SetRowSize(0, sized + 40);
    parts_grid().SetDefaultRowSize(sized / 2);  // what the new row has before it is measured
    parts_grid().SetGridCursor(rows - 1, 0);
    send_key(parts_grid(), WXK_DOWN);
    ASSERT_EQ(parts_grid().GetNumberRows(), rows + 1);
    EXPECT_EQ(parts_grid().GetCellValue(rows, parts_columns().use_it.position), "1");
    EXPECT_EQ(parts_grid().GetGridCursorRow(), rows) << "the cursor moves into it";
    EXPECT_EQ(parts_grid().GetRowSize(rows), sized);
    EXPECT_EQ(parts_grid().GetRowSize(0), sized + 40) << "only the new row is measured";
}

// Ctrl+V of three lines in the second-to-last row appends one row and cleans only the block.
TEST_F(DataSide, ctrl_v_of_three_lines_appends_a_row_and_normalises_the_block)
{
    t_app_session session;
    show_parts({part(500, 1)});
    const int rows = parts_grid().GetNumberRows();
    const int length = parts_columns().length.position;
    parts_grid().SetCellValue(0, parts_columns().width.position, "x");  // outside the block: left
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("100\t50\n200\tabc\n300\t70"));
    wxTheClipboard->Close();
    parts_grid().SetGridCursor(rows - 2, length);
    parts_file_state().filled();
    send_key(parts_grid(), 'V', true);
    ASSERT_EQ(parts_grid().GetNumberRows(), rows + 1);
    EXPECT_EQ(parts_grid().GetCellValue(rows, length), "300");
    EXPECT_EQ(parts_grid().GetCellValue(rows, parts_columns().use_it.position), "1");
    EXPECT_EQ(parts_grid().GetCellValue(rows - 1, parts_columns().width.position), "") << "abc is no width";
    EXPECT_EQ(parts_grid().GetCellValue(0, parts_columns().width.position), "x");
    EXPECT_TRUE(parts_file_state().grid_edited());
    EXPECT_TRUE(window().parts_side->save_button->IsEnabled());
}

// A paste cleans the cells it wrote and no other: the hidden Color column keeps each part's color,
// and a line shorter than the one above leaves the cells past its end as they were.
TEST_F(DataSide, a_paste_cleans_only_the_cells_it_wrote)
{
    t_app_session session;
    std::vector<t_part_record> parts = {part(500, 1), part(400, 0)};
    parts[0].color = 0x0000FF;
    parts[1].color = 0x00FF00;
    show_parts(parts);
    const t_column_layout_parts& c = parts_columns();
    ASSERT_EQ(parts_grid().GetColSize(c.color.position), 0) << "hidden by default";
    ASSERT_EQ(parts_grid().GetCellValue(1, c.quantity.position), "0");
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("600\t50\t3\toak\t=\tL\tACME\t1\n700"));
    wxTheClipboard->Close();
    parts_grid().SetGridCursor(0, c.length.position);
    send_key(parts_grid(), 'V', true);
    EXPECT_EQ(parts_grid().GetCellValue(0, c.customer.position), "ACME");
    EXPECT_EQ(parts_grid().GetCellValue(1, c.length.position), "700");
    EXPECT_EQ(parts_grid().GetCellValue(1, c.quantity.position), "0") << "past the end of its line";
    window().parts_side->read_grid();
    ASSERT_EQ(g_project->parts.rows.size(), 2u);
    EXPECT_EQ(g_project->parts.rows[0].color, 0x0000FF);
    EXPECT_EQ(g_project->parts.rows[1].color, 0x00FF00);
    EXPECT_EQ(g_project->parts.rows[1].quantity, 0);
}

TEST_F(DataSide, column_toggles_hide_and_show_at_the_stored_width)
{
    t_app_session session;
    t_column_entry& width = g_interface_layout.columns.parts.width;
    ASSERT_TRUE(width.visible);
    width.width = 90;
    const auto toggle = [](int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        window().GetEventHandler()->ProcessEvent(command);
    };
    toggle(k_menu_parts_column_width);
    EXPECT_FALSE(width.visible);
    EXPECT_EQ(parts_grid().GetColSize(width.position), 0);
    toggle(k_menu_parts_column_width);
    EXPECT_TRUE(width.visible);
    EXPECT_EQ(parts_grid().GetColSize(width.position), 90);
    EXPECT_EQ(width.width, 90) << "the stored width is the close's to change";

    // Hidden with no stored width: shown again as wide as its caption and texts. The stock's
    // Priority alike.
    toggle(k_menu_parts_column_width);
    width.width = 0;
    toggle(k_menu_parts_column_width);
    EXPECT_GT(parts_grid().GetColSize(width.position), 0);
    expect_column_fits_its_texts(parts_grid(), width.position, "parts");
    t_column_entry& priority = g_interface_layout.columns.stock.priority;
    toggle(k_menu_stock_column_priority);
    EXPECT_EQ(stock_grid().GetColSize(priority.position), 0);
    priority.width = -5;
    toggle(k_menu_stock_column_priority);
    EXPECT_GT(stock_grid().GetColSize(priority.position), 0);
    expect_column_fits_its_texts(stock_grid(), priority.position, "stock");

    // The Columns button offers the menu; a choice toggles its own mark.
    test_desktop().answer_popup(k_menu_parts_column_material);
    click(*window().parts_side->columns_button);
    EXPECT_FALSE(g_interface_layout.columns.parts.material.visible);
}

// A color chosen for row 2 goes to its cell and to the pieces of part 2 in every sheet layout.
TEST_F(DataSide, a_color_for_row_2_recolors_only_part_2s_pieces)
{
    t_app_session session;
    show_parts({part(500, 1), part(400, 1), part(300, 2)});
    auto sheet = std::make_unique<t_sheet_result>();
    for (const int part_index : {0, 2, 1, 2}) {
        t_placed_piece piece;
        piece.part_index = part_index;
        piece.color = 0x123456;
        sheet->pieces.push_back(piece);
    }
    g_project->sheets_2d.items.push_back(std::move(sheet));
    parts_file_state().filled();
    test_desktop().answer_color(wxColour(255, 128, 0));
    send_cell_event(parts_grid(), wxEVT_GRID_CELL_LEFT_CLICK, 2, parts_columns().color.position);
    std::vector<std::int32_t> colors;
    for (const t_placed_piece& piece : g_project->sheets_2d.items[0]->pieces) colors.push_back(piece.color);
    EXPECT_EQ(colors, (std::vector<std::int32_t>{0x123456, 0x0080FF, 0x123456, 0x0080FF}));
    EXPECT_EQ(parts_grid().GetCellBackgroundColour(2, parts_columns().color.position).GetAsString(wxC2S_HTML_SYNTAX), "#FF8000");
    EXPECT_TRUE(parts_file_state().grid_edited());
    EXPECT_EQ(g_project->sheets_2d.count(), 1u) << "the results stay";
    window().parts_side->read_grid();
    EXPECT_EQ(g_project->parts.rows[2].color, 0x0080FF) << "the part takes it when the grid is read";

    test_desktop().cancel_color();
    send_cell_event(parts_grid(), wxEVT_GRID_CELL_LEFT_CLICK, 1, parts_columns().color.position);
    EXPECT_EQ(g_project->sheets_2d.items[0]->pieces[2].color, 0x123456);
}

TEST_F(DataSide, a_click_in_enabled_switches_the_row_and_other_columns_only_refresh)
{
    t_app_session session;
    show_parts({part(500, 1)});
    const int enabled = parts_columns().use_it.position;
    send_cell_event(parts_grid(), wxEVT_GRID_CELL_LEFT_CLICK, 0, enabled);
    EXPECT_EQ(parts_grid().GetCellValue(0, enabled), "");
    EXPECT_EQ(parts_grid().GetCellTextColour(0, 0), text_color(t_text_color::disabled));
    EXPECT_TRUE(parts_file_state().grid_edited());
    send_cell_event(parts_grid(), wxEVT_GRID_CELL_LEFT_CLICK, 0, enabled);
    EXPECT_EQ(parts_grid().GetCellValue(0, enabled), "1");
    EXPECT_EQ(parts_grid().GetCellTextColour(0, 0), text_color(t_text_color::normal));
    parts_grid().SetCellValue(0, enabled, "0");
    send_cell_event(parts_grid(), wxEVT_GRID_CELL_LEFT_CLICK, 0, enabled);
    EXPECT_EQ(parts_grid().GetCellValue(0, enabled), "1");

    parts_file_state().filled();
    send_cell_event(parts_grid(), wxEVT_GRID_CELL_LEFT_CLICK, 0, parts_columns().quantity.position);
    EXPECT_FALSE(parts_file_state().grid_edited());
    EXPECT_EQ(parts_grid().GetCellValue(0, parts_columns().quantity.position), "1");

    const int stock_enabled = stock_columns().use_it.position;
    g_project->stock.saved = 1;
    send_cell_event(stock_grid(), wxEVT_GRID_CELL_LEFT_CLICK, 1, stock_enabled);
    EXPECT_EQ(stock_grid().GetCellValue(1, stock_enabled), "");
    EXPECT_TRUE(stock_file_state().grid_edited());
    EXPECT_EQ(g_project->stock.saved, 1) << "the click leaves the saved flag";
}

// A refused edit shows the check's reason with the text and keeps the cell; a valid one, trailing
// blanks and all, marks the grid edited.
TEST_F(DataSide, cell_edits_are_checked_before_they_are_stored)
{
    t_app_session session;
    show_parts({part(500, 1)});
    parts_file_state().filled();
    window().parts_commands->update_parts_file_status();
    const int length = parts_columns().length.position;
    test_desktop().answer_message(wxOK);
    EXPECT_FALSE(edit_cell(parts_grid(), 0, length, "abc"));
    ASSERT_FALSE(test_desktop().asked().empty());
    EXPECT_TRUE(test_desktop().asked().back().text.EndsWith(": abc")) << test_desktop().asked().back().text;
    EXPECT_EQ(test_desktop().asked().back().caption, "Message");
    EXPECT_FALSE(parts_file_state().grid_edited());
    EXPECT_TRUE(edit_cell(parts_grid(), 0, length, "250  "));
    EXPECT_TRUE(parts_file_state().grid_edited());
    EXPECT_TRUE(window().parts_side->save_button->IsEnabled());

    g_project->stock.saved = 1;
    test_desktop().answer_message(wxOK);
    EXPECT_FALSE(edit_cell(stock_grid(), 0, stock_columns().price.position, "-1"));
    EXPECT_EQ(g_project->stock.saved, 1);
    EXPECT_TRUE(edit_cell(stock_grid(), 0, stock_columns().price.position, "2.5"));
    EXPECT_EQ(g_project->stock.saved, 0);
    EXPECT_TRUE(stock_file_state().grid_edited());
}

// Typed into the grid's own editor: a refused text is told and the cell keeps its value; the grid
// scrolled afterwards leaves the editor alone (GTK refused to move it hidden, a critical at each
// step), and the next edit stores its text.
TEST_F(DataSide, an_edit_in_the_cell_editor_then_a_scroll_then_another_edit)
{
    t_app_session session;
    show_parts({part(500, 1)});
    t_parts_grid& grid = parts_grid();
    const int length = parts_columns().length.position;
    const auto type_into = [&](int row, const wxString& text) {
        grid.SetGridCursor(row, length);
        grid.EnableCellEditControl();
        ASSERT_TRUE(grid.IsCellEditControlShown());
        wxGridCellEditor* editor = grid.GetCellEditor(row, length);
        static_cast<wxTextCtrl*>(editor->GetControl())->SetValue(text);
        editor->DecRef();
        grid.DisableCellEditControl();
        pump_events();
    };
    test_desktop().answer_message(wxOK);
    type_into(0, "abc");
    EXPECT_TRUE(test_desktop().asked().back().text.EndsWith(": abc"));
    EXPECT_EQ(grid.GetCellValue(0, length), "500");
    for (int row = 1; row < 40; ++row) grid.Scroll(0, row);
    pump_events();
    grid.Scroll(0, 0);
    type_into(1, "250");
    EXPECT_EQ(grid.GetCellValue(1, length), "250");
    EXPECT_TRUE(parts_file_state().grid_edited());
    for (int row = 1; row < 40; ++row) grid.Scroll(0, row);
    pump_events();
}

TEST_F(DataSide, sort_names_its_column_and_refuses_the_others)
{
    t_app_session session;
    show_parts({part(500, 1), part(300, 2), part(400, 3)});
    parts_grid().SetGridCursor(0, parts_columns().use_it.position);
    test_desktop().answer_message(wxOK);
    window().parts_commands->sort_parts();
    EXPECT_EQ(test_desktop().asked().back().text, "Cannot sort based on the selected column!");
    EXPECT_EQ(test_desktop().asked().back().style & wxICON_ERROR, wxICON_ERROR);
    parts_grid().SetGridCursor(0, parts_columns().grain.position);
    test_desktop().answer_message(wxOK);
    window().parts_commands->sort_parts();
    EXPECT_EQ(test_desktop().asked().back().text, "Cannot sort based on the selected column!");

    parts_grid().SetGridCursor(0, parts_columns().length.position);
    test_desktop().answer_modal(k_sort_ascending);
    window().parts_commands->sort_parts();
    EXPECT_EQ(parts_grid().GetCellValue(0, parts_columns().quantity.position), "2");
    EXPECT_EQ(parts_grid().GetCellValue(2, parts_columns().quantity.position), "1");
    EXPECT_TRUE(parts_file_state().grid_edited());
    EXPECT_EQ(quantities(g_project->parts), (std::vector<std::int32_t>{1, 2, 3})) << "the table waits for a read";
}

TEST_F(DataSide, append_more_rows_and_labels_of_no_part)
{
    t_app_session session;
    const int rows = parts_grid().GetNumberRows();
    test_desktop().answer_number(5);
    wxCommandEvent command(wxEVT_MENU, k_menu_parts_append_rows);
    window().GetEventHandler()->ProcessEvent(command);
    ASSERT_EQ(parts_grid().GetNumberRows(), rows + 5);
    EXPECT_EQ(parts_grid().GetCellValue(rows + 4, parts_columns().use_it.position), "");
    const t_prompt& asked = test_desktop().asked().back();
    EXPECT_EQ(asked.value, 1);
    EXPECT_EQ(asked.min, 1);
    EXPECT_EQ(asked.max, 100);
    test_desktop().answer_number(-1);
    window().stock_side->append_rows();
    EXPECT_EQ(stock_grid().GetNumberRows(), rows);

    std::vector<t_part_record> disabled = {part(500, 3)};
    disabled[0].use_it = 0;
    show_parts(disabled);
    test_desktop().answer_message(wxOK);
    window().parts_commands->parts_print_adhesive_labels();
    EXPECT_EQ(test_desktop().asked().back().text, "The data are empty!");
    EXPECT_EQ(g_program_settings.demand_labels.num_labels_parts, 0);
}

// The preview frame that is open, if any.
wxPreviewFrame* open_preview()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame != nullptr && !frame->IsBeingDeleted())
            return frame;
    return nullptr;
}

// Print sends the grid's filled rows under its title to the print dialog, the parts offering their
// selection and the stock not; a table without a filled row says so instead; a printer fault is
// logged for the command that printed. Label asks for the settings with the enabled quantity and
// opens the preview on their Print.
TEST_F(DataSide, print_and_labels_reach_the_print_dialog_and_the_preview)
{
    t_app_session session;
    std::vector<t_part_record> records = {part(500, 3), part(400, 2)};
    records[1].use_it = 0;
    show_parts(records);
    const auto rows_printed = [](std::size_t& rows) {
        return [&rows](wxPrintout& printout) { rows = dynamic_cast<t_printout_grid_window&>(printout).row_count(); };
    };
    std::size_t parts_rows = 0;
    test_desktop().answer_print(rows_printed(parts_rows), false);
    window().parts_side->print();
    EXPECT_EQ(test_desktop().asked().back().text, "PIECES");
    EXPECT_EQ(test_desktop().asked().back().value, 1) << "the selection is offered";
    EXPECT_EQ(parts_rows, 2u) << "not the empty rows below, each with its Enabled 1";
    std::size_t stock_rows = 0;
    test_desktop().answer_print(rows_printed(stock_rows), false);
    window().stock_side->print();
    EXPECT_EQ(stock_rows, g_project->stock.rows.size());
    EXPECT_EQ(test_desktop().asked().back().text, "STOCK");
    EXPECT_EQ(test_desktop().asked().back().value, 0);
    EXPECT_TRUE(take_logged_errors().empty()) << "a cancel is silent";
    const std::pair<std::function<void()>, const char*> prints[] = {{[] { window().parts_side->print(); }, "parts_print"},
                                                                    {[] { window().stock_side->print(); }, "stock_print"}};
    for (const auto& [print, function] : prints) {
        test_desktop().answer_print_fault();
        print();
        const std::vector<t_logged_error> errors = take_logged_error_records();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].function, function);
        EXPECT_NE(errors[0].source.find(function == std::string("parts_print") ? "\\parts\\" : "\\stock\\"),
                  std::string::npos);
    }

    wxString shown_count;
    test_desktop().answer_modal([&shown_count](wxDialog& shown) {
        shown_count = static_cast<Tf_adhesive_labels_parts_settings_window&>(shown).labels_count_text->GetValue();
        return k_print_labels;
    });
    window().parts_commands->parts_print_adhesive_labels();
    EXPECT_EQ(shown_count, "3") << "the enabled parts' quantity";
    wxPreviewFrame* preview = open_preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTitle(), "Preview");
    preview->Close(true);  // as its close box: that also ends the frame's hold on the other windows
    pump_events();
    test_desktop().answer_modal(k_dialog_cancel);
    window().parts_commands->parts_print_adhesive_labels();
    EXPECT_EQ(open_preview(), nullptr) << "no preview without Print";

    show_parts({});
    test_desktop().answer_message(wxOK);
    window().parts_side->print();
    EXPECT_EQ(test_desktop().asked().back().text, "The data are empty!") << "and no print dialog";
}

// Yes to the save question, then a cancelled save choice, ends Open and Import as it ends Clear:
// no file is asked for to replace the parts.
TEST_F(DataSide, a_cancelled_save_ends_open_and_import)
{
    t_app_session session;
    show_parts({part(500, 2)});
    g_project->parts.saved = 0;
    for (const std::function<void()>& command :
         {std::function<void()>([] { window().parts_commands->open_parts_file(); }),
          std::function<void()>([] { window().parts_side->import_rows(); })}) {
        test_desktop().answer_message(wxYES);
        test_desktop().cancel_file();
        const std::size_t first = test_desktop().asked().size();
        command();
        EXPECT_EQ(asked_since(first),
                  (std::vector<std::string>{"message box: Do you want to save the parts?", "file chooser: "}));
        EXPECT_EQ(test_desktop().asked().back().caption, "Save");
        EXPECT_EQ(g_project->parts.rows.size(), 1u);
        EXPECT_EQ(g_project->parts.saved, 0);
    }
}

TEST_F(DataSide, screenshot)
{
    t_app_session session;
    window().SetSize(0, 0, 1400, 900);
    pump_events();
    EXPECT_FALSE(save_screenshot(window(), "data_side").empty());
}

// The parts' Additional menu as the toolkit pops it up: drawn over the frame, pictured, closed.
TEST_F(DataSide, screenshot_of_the_additional_menu)
{
    t_app_session session;
    window().SetSize(0, 0, 1400, 900);
    pump_events();
    EXPECT_FALSE(save_popup_menu_screenshot(window(), *window().parts_side->additional_menu,
                                            *window().parts_side->additional_button, "data_side_additional_menu")
                     .empty());
}

}  // namespace
