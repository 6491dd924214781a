// The parts and stock grids on the toolkit's grid: their construction, column widths, filling and
// reading, the clipboard of the X display, the boxes of a cleaned paste, the sort indicator, the row
// colors, the frame's calls into them, and a screenshot of both.

#include "windows/harness/app_session.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/grid_clipboard.h"
#include "windows/main/main_window.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "project/project.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/splitter.h>

#include <chrono>
#include <malloc.h>
#include <cstdio>
#include <fstream>
#include <future>
#include <string>
#include <vector>

namespace {

struct DataGrids : ::testing::Test {
    wxFrame* frame = nullptr;
    t_table_columns columns;

    void SetUp() override
    {
        apply_language("English");
        set_default_column_layouts(columns);
        frame = new wxFrame(nullptr, wxID_ANY, "grids");
        frame->SetSize(0, 0, 900, 700);
    }

    void TearDown() override
    {
        frame->Destroy();
        pump_events();
    }

    t_parts_grid& parts_grid()
    {
        auto* grid = new t_parts_grid(frame);
        grid->setup(columns.parts);
        grid->set_column_labels(columns.parts);
        return *grid;
    }
    t_stock_grid& stock_grid()
    {
        auto* grid = new t_stock_grid(frame);
        grid->setup(columns.stock);
        grid->set_column_labels(columns.stock);
        return *grid;
    }
};

enum parts_column { length, width, quantity, material, texture, label, customer, color, enabled };

// The attribute's editor is a counted reference of the grid's.
template <typename t_editor>
bool has_editor(wxGrid& grid, int row, int column)
{
    wxGridCellEditor* editor = grid.GetCellEditor(row, column);
    const bool found = dynamic_cast<t_editor*>(editor) != nullptr;
    editor->DecRef();
    return found;
}

void expect_common_setup(wxGrid& grid, int color_column)
{
    EXPECT_EQ(grid.GetNumberRows(), 50);
    EXPECT_EQ(grid.GetNumberCols(), 9);
    EXPECT_EQ(grid.GetName(), "grid");
    EXPECT_TRUE(grid.HasFlag(wxBORDER_RAISED));
    EXPECT_EQ(grid.GetSelectionMode(), wxGrid::wxGridSelectCells);
    EXPECT_EQ(grid.GetColLabelValue(length), "Length");
    EXPECT_EQ(grid.GetColLabelValue(enabled), "Enabled");
    for (int row : {0, 49}) {
        EXPECT_EQ(grid.GetCellValue(row, enabled), "1");
        EXPECT_TRUE(grid.IsReadOnly(row, enabled));
        EXPECT_TRUE(has_editor<wxGridCellBoolEditor>(grid, row, enabled));
        EXPECT_TRUE(has_editor<wxGridCellChoiceEditor>(grid, row, texture));
        EXPECT_TRUE(has_editor<wxGridCellTextEditor>(grid, row, length));
        EXPECT_FALSE(grid.IsReadOnly(row, length));
        for (int column = 0; column < 9; ++column)
            EXPECT_EQ(grid.IsReadOnly(row, column), column == enabled || column == color_column) << column;
    }
    EXPECT_EQ(grid.GetRowLabelSize(), 35);
    EXPECT_EQ(grid.GetColMinimalAcceptableWidth(), 30);
    EXPECT_EQ(grid.GetRowMinimalAcceptableHeight(), 20);
    EXPECT_FALSE(grid.CanDragColMove());
    EXPECT_FALSE(grid.CanDragGridSize());
    EXPECT_FALSE(grid.GetDefaultCellOverflow());
    int horizontal = 0;
    int vertical = 0;
    grid.GetColLabelAlignment(&horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_LEFT);
    EXPECT_EQ(vertical, wxALIGN_CENTRE);
}

TEST_F(DataGrids, both_grids_are_built_with_fifty_rows_their_editors_and_read_only_columns)
{
    t_parts_grid& parts = parts_grid();
    expect_common_setup(parts, color);
    EXPECT_EQ(parts.GetWindowVariant(), wxWINDOW_VARIANT_LARGE);
    EXPECT_EQ(parts.GetColLabelValue(texture), "Texture");
    EXPECT_EQ(parts.GetColLabelValue(color), "Color");
    t_stock_grid& stock = stock_grid();
    expect_common_setup(stock, -1);
    EXPECT_EQ(stock.GetWindowVariant(), wxWINDOW_VARIANT_NORMAL);
    EXPECT_EQ(stock.GetColLabelValue(6), "Price");
    EXPECT_EQ(stock.GetColLabelValue(7), "Priority");
    EXPECT_EQ(parts.grain_choices, wxArrayString(3, std::array<const char*, 3>{" ", "=", "||"}.data()));
}

TEST_F(DataGrids, stored_widths_apply_with_the_default_for_none_and_zero_for_hidden)
{
    t_parts_grid& grid = parts_grid();
    t_column_layout_parts& c = columns.parts;
    c.length.width = 0;        // none kept: as wide as its caption
    c.width.width = 100;
    c.quantity.width = 10;     // below the grid's minimum of 30: the column keeps its width
    c.material.visible = false;
    c.material.width = 90;
    grid.SetColSize(quantity, 55);
    grid.apply_column_widths(c);
    expect_column_fits_its_texts(grid, length, "parts");
    EXPECT_EQ(grid.GetColSize(width), 100);
    EXPECT_EQ(grid.GetColSize(quantity), 55);
    EXPECT_EQ(grid.GetColSize(material), 0);
    EXPECT_FALSE(grid.IsColShown(material));
    c.material.visible = true;
    grid.apply_column_widths(c);
    EXPECT_EQ(grid.GetColSize(material), 90);
    EXPECT_TRUE(grid.IsColShown(material));

    t_stock_grid& stock = stock_grid();
    columns.stock.price.visible = false;
    columns.stock.priority.width = 44;
    stock.apply_column_widths(columns.stock);
    EXPECT_EQ(stock.GetColSize(6), 0);
    EXPECT_EQ(stock.GetColSize(7), 44);
}

TEST_F(DataGrids, more_records_than_rows_add_rows_and_read_back_with_colors)
{
    t_parts_table table;
    for (int i = 0; i < 60; ++i) {
        t_part_record part;
        part.length.whole = 100 + i;
        part.quantity = 1 + i % 3;
        part.label = L"p" + std::to_wstring(i);
        part.color = 0x102030 + i;
        part.use_it = i % 7 == 0 ? 0 : 1;
        part.grain = static_cast<std::uint8_t>(i % 3);
        table.rows.push_back(part);
    }
    t_parts_grid& grid = parts_grid();
    grid.fill_from_table(table, columns.parts);
    EXPECT_EQ(grid.GetNumberRows(), 60);
    EXPECT_EQ(grid.GetCellBackgroundColour(1, color), wxColour(0x31, 0x20, 0x10));
    EXPECT_EQ(grid.GetCellTextColour(0, label), wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    EXPECT_EQ(grid.GetCellTextColour(1, label), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));

    t_parts_table back;
    back.saved = 1;
    int last_blank_row = 0;
    read_grid(back, grid, columns.parts, last_blank_row, table);
    ASSERT_EQ(back.rows.size(), 60u);
    EXPECT_EQ(last_blank_row, -1);
    EXPECT_EQ(back.saved, 0);
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(back.rows[i].label, table.rows[i].label);
        EXPECT_EQ(back.rows[i].color, table.rows[i].color);
        EXPECT_EQ(back.rows[i].use_it, table.rows[i].use_it);
        EXPECT_EQ(back.rows[i].grain, table.rows[i].grain);
        EXPECT_EQ(back.rows[i].quantity, table.rows[i].quantity);
    }
    // A color cell that was never set reads as white, the color of a new part.
    t_parts_grid& fresh = parts_grid();
    fresh.SetCellValue(0, length, "5");
    read_grid(back, fresh, columns.parts, last_blank_row, table);
    ASSERT_EQ(back.rows.size(), 1u);
    EXPECT_EQ(back.rows[0].color, 0xFFFFFF);
}

// What the process holds of the heap, its mapped blocks included.
std::size_t heap_in_use()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A filled row costs about its texts: no attribute for the normal text color or a part's color, no
// object for an empty cell (the toolkit's own table and attributes took some 2.5 KB a row).
TEST_F(DataGrids, a_filled_row_costs_little_more_than_its_texts)
{
    t_parts_table table;
    for (int i = 0; i < 20000; ++i) {
        t_part_record part;
        part.length.whole = 100 + i % 2400;
        part.width.whole = 50 + i % 1200;
        part.quantity = 1 + i % 9;
        part.material = L"Oak " + std::to_wstring(i % 13);
        part.label = L"Door " + std::to_wstring(i);
        part.customer = L"Customer " + std::to_wstring(i % 40);
        part.color = i % 2 == 0 ? 0xFFFFFF : 0x102030 + i;
        table.rows.push_back(part);
    }
    t_parts_grid& grid = parts_grid();
    const std::size_t before = heap_in_use();
    grid.fill_from_table(table, columns.parts);
    const double per_row = static_cast<double>(heap_in_use() - before) / 20000.0;
    EXPECT_LT(per_row, 250.0) << "bytes a row";
    EXPECT_EQ(grid.GetCellValue(19999, customer), "Customer 39");
    EXPECT_EQ(grid.GetCellTextColour(19999, customer), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    t_parts_table back;
    int last_blank_row = -1;
    read_grid(back, grid, columns.parts, last_blank_row, table);
    ASSERT_EQ(back.rows.size(), 20000u);
    EXPECT_EQ(back.rows[19998].color, 0xFFFFFF);
    EXPECT_EQ(back.rows[19999].color, 0x102030 + 19999);
    EXPECT_EQ(grid.GetCellBackgroundColour(19999, color), wxColour(static_cast<unsigned long>(0x102030 + 19999)));
}

// A label of two lines: the stock grid's fill sizes its row to it, the parts grid's leaves the row.
TEST_F(DataGrids, only_the_stock_fill_sizes_rows_to_their_contents)
{
    t_parts_table parts;
    parts.rows.resize(2);
    parts.rows[1].label = L"two\nlines";
    t_stock_table stock;
    stock.rows.resize(2);
    stock.rows[1].label = L"two\nlines";
    t_parts_grid& parts_grid = this->parts_grid();
    t_stock_grid& stock_grid = this->stock_grid();
    const int parts_height = parts_grid.GetRowSize(1);
    parts_grid.fill_from_table(parts, columns.parts);
    stock_grid.fill_from_table(stock, columns.stock);
    EXPECT_EQ(parts_grid.GetRowSize(1), parts_height);
    EXPECT_GT(stock_grid.GetRowSize(1), stock_grid.GetRowSize(0));
}

// The stock fill measures only the rows that need it, yet every row is as high as the toolkit's own
// sizing makes it, in the default font and in one larger than the check box: a table of plain rows
// alone, and one with rows of two and three lines (the three-line label twice), a text beyond ASCII,
// a disabled row with a grain, and the blank rows below.
TEST_F(DataGrids, stock_fill_sizes_rows_as_the_toolkit_does)
{
    t_stock_table plain;
    plain.rows.resize(3);
    plain.rows[1].label = L"plain";
    t_stock_table mixed;
    mixed.rows.resize(7);
    mixed.rows[0].label = L"plain";
    mixed.rows[1].label = L"a\nb\nc";
    mixed.rows[2].material = L"Zo\u00eb \u6728\u6750";
    mixed.rows[3].use_it = 0;
    mixed.rows[3].grain = 2;
    mixed.rows[4].label = L"x\ny";
    mixed.rows[5].label = L"a\nb\nc";
    mixed.rows[6].price = 12.5;
    for (const t_stock_table* stock : {&plain, &mixed})
        for (const int points : {0, 18}) {
            SCOPED_TRACE(testing::Message() << stock->rows.size() << " records, font " << points);
            t_stock_grid& grid = stock_grid();
            if (points > 0) grid.SetDefaultCellFont(wxFont(wxFontInfo(points)));
            grid.fill_from_table(*stock, columns.stock);
            std::vector<int> ours;
            for (int row = 0; row < grid.GetNumberRows(); ++row) ours.push_back(grid.GetRowSize(row));
            grid.AutoSizeRows(false);
            for (int row = 0; row < grid.GetNumberRows(); ++row)
                EXPECT_EQ(ours[static_cast<std::size_t>(row)], grid.GetRowSize(row)) << "row " << row;
        }
}

// Runs a command of the X display's clipboard tool while this process serves the clipboard.
std::string run_while_serving(const std::string& command)
{
    auto output = std::async(std::launch::async, [command] {
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
            pclose(pipe);
        }
        return text;
    });
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (output.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < give_up)
        pump_events(1);
    return output.get();
}

TEST_F(DataGrids, a_copy_reaches_the_x_clipboard_and_a_cr_only_text_from_it_pastes_into_rows)
{
    t_parts_grid& grid = parts_grid();
    show_on_screen(*frame);
    grid.SetCellValue(1, length, "12 3/8");
    grid.SetCellValue(1, width, L"Zoë ☃");
    grid.SetCellValue(2, length, "7");
    grid.SelectBlock(1, length, 2, width);
    grid_copy_selection(grid);
    EXPECT_EQ(run_while_serving("xclip -selection clipboard -o"), "12 3/8\tZo\xc3\xab \xe2\x98\x83\n7\t");

    // Lines that end in CR alone, put on the clipboard by another program.
    const std::string file = (test_home() / "pasted.txt").string();
    const std::string pasted = "5\t6\r\xc3\xa6\xc3\xb8\t2\r";
    std::ofstream(file, std::ios::binary) << pasted;
    wxTheClipboard->Clear();  // gives up the clipboard at once, so that the paste asks its new owner
    ASSERT_EQ(std::system(("xclip -selection clipboard -i " + file).c_str()), 0);
    // The tool takes the clipboard after it has gone to the background.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (run_while_serving("xclip -selection clipboard -o 2>/dev/null") != pasted &&
           std::chrono::steady_clock::now() < give_up)
        wxMilliSleep(20);
    grid.SetGridCursor(49, length);
    t_cell_block block;
    ASSERT_TRUE(grid_paste(grid, enabled, block));
    EXPECT_EQ(block, (t_cell_block{49, 50, length, width}));
    EXPECT_EQ(grid.GetNumberRows(), 51);
    EXPECT_EQ(grid.GetCellValue(49, length), "5");
    EXPECT_EQ(grid.GetCellValue(50, length), L"æø");
    EXPECT_EQ(grid.GetCellValue(50, width), "2");
    EXPECT_EQ(grid.GetCellValue(50, enabled), "1");
    grid.normalize_block(columns.parts, block, 3);
    EXPECT_EQ(grid.GetCellValue(50, length), "");  // no length: emptied without a word

    grid.ClearSelection();
    grid_copy_selection(grid);  // nothing selected: the empty text, and the clipboard is ours again
    EXPECT_EQ(run_while_serving("xclip -selection clipboard -o 2>/dev/null"), "");
}

TEST_F(DataGrids, refused_pasted_values_show_their_boxes_in_cell_order)
{
    t_stock_grid& grid = stock_grid();
    grid.SetCellValue(0, texture, "7");
    grid.SetCellValue(0, enabled, "2");
    test_desktop().answer_message(wxOK);
    test_desktop().answer_message(wxOK);
    grid.normalize_block(columns.stock, {0, 0, 0, 8}, 3);
    ASSERT_EQ(test_desktop().asked().size(), 2u);
    EXPECT_EQ(test_desktop().asked()[0].text, "The value is out of the allowed range.:7");
    EXPECT_EQ(test_desktop().asked()[1].text, "The value is out of the allowed range.:2");
    EXPECT_EQ(test_desktop().asked()[1].caption, "Message");
    EXPECT_EQ(grid.GetCellValue(0, texture), "");
    EXPECT_EQ(grid.GetCellValue(0, enabled), "0");
}

TEST_F(DataGrids, a_sort_shows_its_indicator_on_the_sorted_column)
{
    t_parts_grid& grid = parts_grid();
    const wchar_t* labels[] = {L"b", L"", L"c", L"a"};
    for (int row = 0; row < 4; ++row) {
        grid.SetCellValue(row, length, std::to_wstring(row + 1));
        grid.SetCellValue(row, label, labels[row]);
    }
    grid.SetCellValue(1, length, "");
    grid.sort_by_column(columns.parts, label, t_sort_direction::descending);
    EXPECT_TRUE(grid.IsSortingBy(label));
    EXPECT_FALSE(grid.IsSortOrderAscending());
    EXPECT_EQ(grid.GetCellValue(0, label), "c");
    EXPECT_EQ(grid.GetCellValue(1, label), "b");
    EXPECT_EQ(grid.GetCellValue(2, label), "a");
    EXPECT_EQ(grid.GetCellValue(3, label), "");
    grid.sort_by_column(columns.parts, length, t_sort_direction::ascending);
    EXPECT_TRUE(grid.IsSortingBy(length));
    EXPECT_TRUE(grid.IsSortOrderAscending());
    EXPECT_EQ(grid.GetCellValue(0, label), "b");
}

struct DataGridsInFrame : ::testing::Test {
    void SetUp() override
    {
        apply_language("English");
        g_program_settings = t_program_settings{};
        g_interface_layout.reset_defaults();
    }
};

// Three parts (the second disabled); the results placed 2 of the first's 3 pieces and none of the
// others.
void add_results_leaving_parts_unplaced(t_project& project)
{
    project.parts.rows[0].quantity = 3;
    project.parts.rows[1].use_it = 0;
    t_bar_result bar;
    bar.quantity = 2;
    bar.pieces.resize(1);
    bar.pieces[0].id = 0;
    project.bars.append(std::move(bar));
    t_sheet_result sheet;
    sheet.quantity = 1;
    sheet.pieces.resize(1);
    sheet.pieces[0].part_index = 2;
    project.sheets_2d.append(std::move(sheet));
    project.parts.rows[2].quantity = 1;
}

TEST_F(DataGridsInFrame, the_frame_fills_reads_back_and_colors_its_grids)
{
    t_app_session session;
    Tf_main_window& window = *g_main_window;
    ASSERT_NE(window.parts_side->grid, nullptr);
    t_project& project = *g_project;
    add_results_leaving_parts_unplaced(project);
    window.parts_side->fill_grid();
    t_parts_grid& grid = *window.parts_side->grid;
    const t_column_layout_parts& c = g_interface_layout.columns.parts;
    // A blank row moves the third part down: the mapping still finds it.
    grid.InsertRows(2, 1);
    grid.SetCellValue(2, c.label.position, "stray");
    const wxColour red(255, 0, 0);
    window.mark_unplaced_parts();
    EXPECT_EQ(grid.GetCellTextColour(0, c.label.position), red);
    EXPECT_EQ(grid.GetCellTextColour(1, c.length.position), red);  // disabled, never placed
    EXPECT_NE(grid.GetCellTextColour(2, c.label.position), red);
    EXPECT_NE(grid.GetCellTextColour(3, c.label.position), red);
    EXPECT_NE(grid.GetCellTextColour(0, c.color.position), red);
    EXPECT_EQ(project.parts.rows[0].quantity, 3) << "the project's table is not touched";

    // A quantity typed after the run is the one that counts: two pieces, both placed.
    grid.SetCellValue(0, c.quantity.position, "2");
    parts_file_state().edited();
    window.grey_disabled_parts();
    window.mark_unplaced_parts();
    EXPECT_NE(grid.GetCellTextColour(0, c.label.position), red);
    EXPECT_EQ(grid.GetCellTextColour(1, c.length.position), red);
    EXPECT_EQ(project.parts.rows[0].quantity, 3);

    window.grey_disabled_parts();
    EXPECT_EQ(grid.GetCellTextColour(0, c.label.position), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    EXPECT_EQ(grid.GetCellTextColour(1, c.label.position), wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));

    parts_file_state().edited();
    window.parts_side->read_grid();
    EXPECT_FALSE(parts_file_state().grid_edited());
    EXPECT_EQ(project.parts.rows.size(), 3u);
    EXPECT_EQ(grid.GetCellValue(2, c.label.position), "Plinth") << "the blank row above a filled one is gone";
    EXPECT_EQ(grid.GetNumberRows(), 50);
    project.bars.clear();
    project.sheets_2d.clear();
}

// Every stock row deleted in the grid reaches stock.xml when the frame closes.
TEST_F(DataGridsInFrame, an_emptied_stock_grid_is_saved_as_an_empty_stock_list_at_close)
{
    std::filesystem::path stock_file;
    {
        t_app_session first_run;  // its close writes the sample stock
        stock_file = std::filesystem::path(g_stock_file_path);
    }
    const std::string count_rows = "import sys, xml.etree.ElementTree as t\n"
                                   "print(len(t.parse(sys.argv[1]).getroot().findall('stock/row')))\n";
    ASSERT_EQ(run_python(count_rows, stock_file), "2\n");
    t_app_session session;
    ASSERT_EQ(g_project->stock.rows.size(), 2u);
    ASSERT_EQ(g_project->stock.saved, 1);
    t_stock_grid& grid = *g_main_window->stock_side->grid;
    grid.DeleteRows(0, 2);
    stock_file_state().edited();
    session.end();
    EXPECT_EQ(run_python(count_rows, stock_file), "0\n") << read_file(stock_file);
}

// Both grids as the data side shows them: a grey disabled part, red unplaced ones, part colors in
// the Color column, prices and priorities in the stock.
TEST_F(DataGridsInFrame, screenshot_of_both_grids)
{
    t_app_session session;
    g_interface_layout.columns.parts.color.visible = true;
    t_project& project = *g_project;
    project.parts.rows[0].color = 0x3060E0;  // an orange red
    project.parts.rows[1].color = 0x50B040;  // a green
    project.parts.rows[2].grain = 2;
    project.stock.rows[0].price = 12.5;
    project.stock.rows[1].price = 0.1234567;
    project.stock.rows[1].priority = 2;
    project.stock.rows[1].use_it = 0;
    add_results_leaving_parts_unplaced(project);
    g_main_window->apply_interface_layout();
    g_main_window->parts_side->fill_grid();
    g_main_window->stock_side->fill_grid();
    g_main_window->mark_unplaced_parts();
    g_main_window->main_splitter->SetSashPosition(620);
    EXPECT_FALSE(save_screenshot(*g_main_window, "data_grids").empty());
    project.bars.clear();
    project.sheets_2d.clear();
}

// The parts grid after a sort by Label, descending (the indicator on its header), a disabled part in
// grey, and a pasted block whose refused values were cleaned: the Texture 7 emptied, the Enabled 2
// unticked, the line with the Length x left without its Length.
TEST_F(DataGridsInFrame, screenshot_of_a_sorted_grid_with_a_grey_row_and_a_cleaned_paste)
{
    t_app_session session;
    g_interface_layout.columns.parts.color.visible = true;
    Tf_main_window& window = *g_main_window;
    t_project& project = *g_project;
    project.parts.rows[1].use_it = 0;
    window.apply_interface_layout();
    window.parts_side->fill_grid();
    t_parts_grid& grid = *window.parts_side->grid;
    const t_column_layout_parts& c = g_interface_layout.columns.parts;
    grid.sort_by_column(c, c.label.position, t_sort_direction::descending);
    window.grey_disabled_parts();
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("450\t300\t2\twood\t7\tPasted\t\t\t2\nx\t250\t1\twood\t\tNo length"));
    wxTheClipboard->Close();
    grid.SetGridCursor(3, c.length.position);
    t_cell_block block;
    ASSERT_TRUE(grid_paste(grid, c.use_it.position, block));
    test_desktop().answer_message(wxOK);
    test_desktop().answer_message(wxOK);
    grid.normalize_block(c, block, 5);
    std::vector<wxString> boxes;
    for (const t_prompt& prompt : test_desktop().asked())
        if (prompt.kind == t_prompt_kind::message_box) boxes.push_back(prompt.text);
    EXPECT_EQ(boxes, (std::vector<wxString>{"The value is out of the allowed range.:7",
                                             "The value is out of the allowed range.:2"}));
    EXPECT_EQ(grid.GetCellValue(3, c.grain.position), "");
    EXPECT_EQ(grid.GetCellValue(3, c.use_it.position), "0");
    EXPECT_EQ(grid.GetCellValue(4, c.length.position), "");
    EXPECT_TRUE(grid.IsSortingBy(c.label.position));
    grid.SetColSize(c.label.position, 90);  // room for the indicator beside the caption
    window.main_splitter->SetSashPosition(620);
    EXPECT_FALSE(save_screenshot(window, "data_grids_sorted_and_pasted").empty());
}

}  // namespace
