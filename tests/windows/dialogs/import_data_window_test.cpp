// The import dialog: the preview, the column menu, the tick boxes, the comma rule and the check on
// OK, driven through its handlers with the desktop answering.

#include "windows/dialogs/import_data_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "model/locale_guard.h"
#include "texts/languages.h"
#include "texts/text_table.h"
#include "windows/control_ids.h"

#include "processor_time.h"

#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>


#include <fstream>
#include <string>
#include <vector>

namespace {

struct ImportDataWindow : ::testing::Test {
    const t_import_template parts_template = make_parts_import_template();

    void SetUp() override { apply_language("English"); }

    std::filesystem::path file(const std::string& bytes)
    {
        const std::filesystem::path path = test_home() / "import.csv";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // A dialog over the file with the stored assignment, its preview loaded.
    static void open(Tf_import_data_window& dialog, const t_import_template& import_template,
                     const std::filesystem::path& path, std::vector<std::string> stored)
    {
        t_import_column_order order;
        order.keywords = std::move(stored);
        dialog.prepare_import_data_window(import_template, order);
        dialog.file_path = path;
        ASSERT_TRUE(dialog.load_preview());
    }

    static wxString header(const Tf_import_data_window& dialog, int column)
    {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT);
        dialog.list->GetColumn(column, item);
        return item.GetText();
    }

    static void click_header(Tf_import_data_window& dialog, int column)
    {
        wxListEvent event(wxEVT_LIST_COL_CLICK, dialog.list->GetId());
        event.SetEventObject(dialog.list);
        event.m_col = column;
        dialog.list->GetEventHandler()->ProcessEvent(event);
    }

    static void choose(wxRadioBox& box, int item)
    {
        box.SetSelection(item);
        wxCommandEvent event(wxEVT_RADIOBOX, box.GetId());
        event.SetEventObject(&box);
        event.SetInt(item);
        box.GetEventHandler()->ProcessEvent(event);
    }
};

// Blank lines give no rows; "#" numbers the rest from 1; extra columns have no field.
TEST_F(ImportDataWindow, the_preview_shows_every_row_ticked_under_the_fields_captions)
{
    Tf_import_data_window dialog(nullptr);
    open(dialog, parts_template, file("1200;2;Oak\n\n800;1;Birch\n;;\n500;4;Ash\n"), {"LENGTH", "QUANTITY"});
    t_list_view_data_with_checkboxes& list = *dialog.list;
    ASSERT_EQ(list.GetItemCount(), 3);
    ASSERT_EQ(list.GetColumnCount(), 4);
    EXPECT_EQ(header(dialog, 0), "#");
    EXPECT_EQ(header(dialog, 1), "Length");
    EXPECT_EQ(header(dialog, 2), "Quantity");
    EXPECT_EQ(header(dialog, 3), " ");
    EXPECT_EQ(list.GetItemText(2, 0), "3");
    EXPECT_EQ(list.GetItemText(1, 3), "Birch");
    EXPECT_EQ(dialog.list_separator, ';');
    for (long row = 0; row < 3; ++row) EXPECT_TRUE(list.IsItemChecked(row)) << row;

    // Unticking a row is what the fill takes.
    list.CheckItem(1, false);
    EXPECT_FALSE(list.IsItemChecked(1));
    EXPECT_EQ(dialog.session().ticked_rows(), (std::vector<std::uint8_t>{1, 0, 1}));
    list.CheckItem(1, true);
    EXPECT_TRUE(dialog.session().is_ticked(1));
}

// The menu marks the column's field before it pops up; a field chosen moves to the column, and the
// rows keep the ticks the user gave them.
TEST_F(ImportDataWindow, a_header_click_offers_the_fields_and_moves_the_one_chosen)
{
    Tf_import_data_window dialog(nullptr);
    open(dialog, parts_template, file("Length;Count\n1200;2\n800;1\n"), {"LENGTH", "QUANTITY"});
    dialog.list->CheckItem(0, false);  // the header line
    ASSERT_EQ(dialog.column_menu->GetMenuItemCount(), 9u);
    EXPECT_EQ(dialog.column_menu->GetLabel(k_menu_import_no_column), " ");
    EXPECT_EQ(dialog.column_menu->GetLabel(k_menu_import_first_column + 7), "Color");

    test_desktop().answer_popup(k_menu_import_first_column);  // Length
    click_header(dialog, 2);
    ASSERT_EQ(test_desktop().asked().size(), 1u);
    EXPECT_EQ(test_desktop().asked()[0].kind, t_prompt_kind::popup_menu);
    EXPECT_TRUE(dialog.column_menu->IsChecked(k_menu_import_first_column + 2)) << "Quantity was marked";
    EXPECT_FALSE(dialog.column_menu->IsChecked(k_menu_import_no_column));
    EXPECT_EQ(header(dialog, 1), " ");
    EXPECT_EQ(header(dialog, 2), "Length");
    EXPECT_FALSE(dialog.list->IsItemChecked(0));
    EXPECT_EQ(dialog.session().ticked_rows(), (std::vector<std::uint8_t>{0, 1, 1}));
    show_on_screen(dialog);
    EXPECT_FALSE(save_window_screenshot(dialog, "import_keyword_keeps_ticks").empty());
    dialog.Hide();

    // Column 1 now has no field: the empty item is marked; choosing it leaves Length alone.
    test_desktop().answer_popup(k_menu_import_no_column);
    click_header(dialog, 1);
    EXPECT_EQ(header(dialog, 2), "Length");
    EXPECT_EQ(dialog.session().order().keywords, (std::vector<std::string>{"", "LENGTH"}));

    // The number column offers nothing.
    click_header(dialog, 0);
    EXPECT_EQ(test_desktop().asked().size(), 2u);
}

TEST_F(ImportDataWindow, ok_refuses_a_bad_ticked_cell_and_selects_its_row)
{
    Tf_import_data_window dialog(nullptr);
    open(dialog, parts_template, file("1200;2\n\n800;abc\n500;1\n"), {"LENGTH", "QUANTITY"});
    dialog.list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    test_desktop().answer_message(wxOK);
    EXPECT_FALSE(dialog.validate());
    ASSERT_EQ(test_desktop().asked().size(), 1u);
    EXPECT_EQ(test_desktop().asked()[0].caption, "Message");
    EXPECT_EQ(test_desktop().asked()[0].text, "Incorrect value[Row=2][Column=Quantity]:abc");
    EXPECT_EQ(dialog.list->GetItemState(0, wxLIST_STATE_SELECTED), 0);
    EXPECT_EQ(dialog.list->GetItemState(1, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);

    // Unticked, the row passes, and OK ends the dialog with 5100.
    dialog.list->CheckItem(1, false);
    test_desktop().answer_modal([](wxDialog& shown) {
        click(*shown.FindWindow(wxID_OK));
        return 0;
    });
    EXPECT_EQ(desktop().show_modal(dialog), k_dialog_ok);
    test_desktop().answer_modal([](wxDialog& shown) {
        click(*shown.FindWindow(wxID_CANCEL));
        return 0;
    });
    EXPECT_EQ(desktop().show_modal(dialog), k_dialog_cancel);
}

// An import with no row to take would only empty the table: OK refuses it, for a file of blank
// lines as for one whose rows are all unticked.
TEST_F(ImportDataWindow, ok_refuses_an_import_without_a_ticked_row)
{
    for (const char* bytes : {"\n;;\n", "1200;2\n800;1\n"}) {
        SCOPED_TRACE(bytes);
        test_desktop().reset();
        Tf_import_data_window dialog(nullptr);
        open(dialog, parts_template, file(bytes), {"LENGTH", "QUANTITY"});
        for (long row = 0; row < dialog.list->GetItemCount(); ++row) dialog.list->CheckItem(row, false);
        test_desktop().answer_message(wxOK);
        EXPECT_FALSE(dialog.validate());
        ASSERT_EQ(test_desktop().asked().size(), 1u);
        EXPECT_EQ(test_desktop().asked()[0].text, "The data are empty!");
        EXPECT_EQ(test_desktop().asked()[0].caption, "Message");
    }
}

// A file that cannot be read is named in a box captioned "Error"; OK says so again and stays.
TEST_F(ImportDataWindow, a_file_that_cannot_be_read_is_named_and_never_accepted)
{
    Tf_import_data_window dialog(nullptr);
    open(dialog, parts_template, file("1200;2\n"), {"LENGTH"});
    dialog.file_path = test_home() / "missing.csv";
    test_desktop().answer_message(wxOK);
    EXPECT_FALSE(dialog.load_preview());
    EXPECT_EQ(dialog.list->GetItemCount(), 0);
    test_desktop().answer_message(wxOK);
    EXPECT_FALSE(dialog.validate());
    ASSERT_EQ(test_desktop().asked().size(), 2u);
    for (const t_prompt& asked : test_desktop().asked()) {
        EXPECT_EQ(asked.caption, "Error");
        EXPECT_TRUE(asked.text.Contains("missing.csv")) << asked.text;
    }
}

// A file no import can use is refused at its first row past a limit, at once and with a box that
// names the row and the file, and leaves an empty list: one line of 10^6 separators (10^6
// columns), and a quote left open near the start of 300 KB (one cell of thousands of lines).
TEST_F(ImportDataWindow, a_row_past_the_limits_is_named_and_the_preview_stays_empty)
{
    std::string unterminated = "Length;Label\n1200;\"Door\n";
    while (unterminated.size() < 300000) unterminated += "800;Shelf;Back;Top;Side\r\n";
    const struct {
        const char* name;
        std::string bytes;
        std::string refusal;
    } cases[] = {
        {"separators", std::string(1000000, ';') + "\n", "Too many columns, at most: 1000[Row=1]"},
        {"open quote", unterminated, "A cell has too many lines, at most: 100[Row=2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_desktop().reset();
        Tf_import_data_window dialog(nullptr);
        t_import_column_order order;
        order.keywords = {"LENGTH", "LABEL"};
        dialog.prepare_import_data_window(parts_template, order);
        dialog.file_path = file(c.bytes);
        test_desktop().answer_message(wxOK);
        const double start = processor_seconds();
        EXPECT_FALSE(dialog.load_preview());
        dialog.list->Update();
        EXPECT_LT(processor_seconds() - start, 5.0) << "minutes before";
        EXPECT_EQ(dialog.list->GetItemCount(), 0);
        EXPECT_EQ(dialog.session().row_count(), 0u);
        ASSERT_EQ(test_desktop().asked().size(), 1u);
        EXPECT_EQ(test_desktop().asked()[0].caption, "Error");
        EXPECT_EQ(test_desktop().asked()[0].text, c.refusal + "\n" + dialog.file_path.string());
    }
}

// Under a comma-decimal locale the system item is chosen first; Comma as the list separator puts
// the decimal separator back to Dot, with a message, and the preview is read with ','.
TEST_F(ImportDataWindow, the_comma_rule_under_a_comma_decimal_locale)
{
    const t_numeric_locale_guard german("de_DE.UTF-8");
    if (!german.switched()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    Tf_import_data_window dialog(nullptr);
    EXPECT_EQ(dialog.decimal_separator_box->GetSelection(), k_import_system);
    EXPECT_EQ(dialog.decimal_separator_box->GetString(k_import_system), "System setting (,)");
    EXPECT_EQ(dialog.decimal_separator(), ',');
    open(dialog, parts_template, file("12,5;2;x\n"), {"LENGTH", "QUANTITY"});
    EXPECT_EQ(dialog.list->GetColumnCount(), 4) << "three cells under ';'";

    test_desktop().answer_message(wxOK);
    choose(*dialog.list_separator_box, k_import_comma);
    ASSERT_EQ(test_desktop().asked().size(), 1u);
    EXPECT_EQ(test_desktop().asked()[0].caption, "Error");
    EXPECT_EQ(test_desktop().asked()[0].text,
              "The comma symbol cannot simultaneously be the list separator and the decimal separator!");
    EXPECT_EQ(dialog.decimal_separator_box->GetSelection(), k_import_dot);
    EXPECT_EQ(dialog.decimal_separator(), '.');
    EXPECT_EQ(dialog.list_separator, ',');
    EXPECT_EQ(dialog.list->GetColumnCount(), 3) << "12 | 5;2;x read with ','";

    // Semicolon again, then the system decimal: no clash, no message.
    choose(*dialog.list_separator_box, k_import_semicolon);
    choose(*dialog.decimal_separator_box, k_import_system);
    EXPECT_EQ(test_desktop().asked().size(), 1u);
    EXPECT_EQ(dialog.decimal_separator(), ',');
}

// Each showing sets the texts of the language in force; "Tab" stays.
TEST_F(ImportDataWindow, showing_sets_the_texts_again)
{
    Tf_import_data_window dialog(nullptr);
    for (const t_text_entry& entry : text_entries()) {
        if (entry.composed) continue;
        const std::string wording = std::string("[") + entry.buffer + "]";
        set_text(entry.buffer, entry.capacity, wording.c_str());
    }
    compose_derived_texts();
    test_desktop().answer_modal(k_dialog_cancel);
    desktop().show_modal(dialog);
    EXPECT_EQ(dialog.GetTitle(), "[Import]");
    EXPECT_EQ(dialog.list_separator_box->GetLabel(), "[List separator]");
    EXPECT_EQ(dialog.decimal_separator_box->GetLabel(), "[Decimal separator]");
    EXPECT_EQ(dialog.preview_label->GetLabel(), "[Preview] ([Click on the table header to change the columns.])");
    EXPECT_EQ(dialog.list_separator_box->GetString(k_import_comma), "[Comma] (,)");
    EXPECT_EQ(dialog.list_separator_box->GetString(k_import_tab), "Tab");
    EXPECT_EQ(dialog.decimal_separator_box->GetString(k_import_system), "[System setting] (.)");
    apply_language("English");
}

// A file in a spreadsheet's Western encoding, no UTF-8, previews with its letters.
TEST_F(ImportDataWindow, screenshot_of_a_windows_1252_file)
{
    Tf_import_data_window dialog(nullptr);
    open(dialog, parts_template, file("Length;Qty;Label\n1200;2;T\xFCr \x80 12\n800;1;Schrankt\xFCr \x84gro\xDF\x93\n"),
         {"LENGTH", "QUANTITY", "LABEL"});
    EXPECT_EQ(dialog.list->GetItemText(1, 3), wxString::FromUTF8("T\xC3\xBCr \xE2\x82\xAC 12"));
    test_desktop().answer_modal([](wxDialog& shown) {
        EXPECT_FALSE(save_window_screenshot(shown, "import_dialog_windows_1252").empty());
        return k_dialog_cancel;
    });
    desktop().show_modal(dialog);
}

// A preview wider than the dialog: the dialog takes a resize border and the list grows with it.
TEST_F(ImportDataWindow, a_larger_dialog_gives_the_list_the_room)
{
    Tf_import_data_window dialog(nullptr);
    open(dialog, parts_template, file("1200;400;2;Oak;Door;Smith\n800;300;1;Birch;Shelf;Jones\n"),
         {"LENGTH", "WIDTH", "QUANTITY", "MATERIAL", "LABEL"});
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& window = static_cast<Tf_import_data_window&>(shown);
        const wxSize list = window.list->GetSize();
        window.SetSize(window.GetSize() + wxSize(300, 150));
        window.Layout();
        EXPECT_EQ(window.list->GetSize(), list + wxSize(300, 150));
        EXPECT_FALSE(save_window_screenshot(shown, "import_dialog_enlarged").empty());
        return k_dialog_cancel;
    });
    desktop().show_modal(dialog);
}

TEST_F(ImportDataWindow, screenshot)
{
    Tf_import_data_window dialog(nullptr);
    open(dialog, parts_template, file("Length;Qty;Label\n1200;2;Door\n800;1;Shelf\n500;4;Back\n"),
         {"LENGTH", "QUANTITY", "LABEL"});
    dialog.list->CheckItem(0, false);
    test_desktop().answer_modal([](wxDialog& shown) {
        EXPECT_FALSE(save_window_screenshot(shown, "import_dialog").empty());
        return k_dialog_cancel;
    });
    desktop().show_modal(dialog);
}

}  // namespace
