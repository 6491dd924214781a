// The two dialogs of the layout view's piece commands: "Insert piece" with its checked sizes and the
// record it fills, and the read-only "Properties" of a placed piece.

#include "windows/dialogs/insert_piece_rectangular_window.h"
#include "windows/dialogs/piece_2d_properties_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "model/part_record.h"
#include "model/sheet_result.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

namespace {

struct PieceDialogs : ::testing::Test {
    wxFrame* parent = nullptr;
    void SetUp() override
    {
        apply_language("English");
        parent = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(0, 0), wxSize(400, 300));
        show_on_screen(*parent);
    }
    void TearDown() override
    {
        parent->Destroy();
        pump_events();
    }
};

// Each refused size shows the check's message with the text typed; the sizes are checked in turn.
TEST_F(PieceDialogs, insert_sizes_are_checked_as_positive_lengths_to_the_fraction_precision)
{
    auto* dialog = new Tf_insert_piece_rectangular_window(parent);
    struct t_case {
        const char* length;
        const char* message;  // the start of the box's text; "" when taken
    };
    const t_case cases[] = {
        {"1/2", ""},
        {"3 1/4", ""},
        {"12.5  ", ""},
        {"1/3", "The fractional values must be rounded to"},
        {"0", "The value must be greater than zero"},
        {"-5", "The value must be greater than zero"},
        {"abc", "The value must be a real or fractional number."},
    };
    for (const t_case& c : cases) {
        dialog->reset();
        dialog->length_field->ChangeValue(c.length);
        dialog->width_field->ChangeValue("100");
        const bool refused = *c.message != '\0';
        if (refused) test_desktop().answer_message(wxOK);
        const std::size_t asked = test_desktop().asked().size();
        EXPECT_EQ(dialog->validate(), !refused) << c.length;
        ASSERT_EQ(test_desktop().asked().size(), asked + (refused ? 1 : 0)) << c.length;
        if (!refused) continue;
        const wxString text = test_desktop().asked().back().text;
        EXPECT_TRUE(text.StartsWith(c.message)) << text;
        EXPECT_TRUE(text.EndsWith(wxString(":") + c.length)) << text;
    }

    // Both empty: two messages, one for each.
    dialog->reset();
    test_desktop().answer_message(wxOK);
    test_desktop().answer_message(wxOK);
    EXPECT_FALSE(dialog->validate());
    EXPECT_EQ(test_desktop().pending_answers(), 0u);
}

TEST_F(PieceDialogs, insert_ends_only_on_accepted_sizes_with_the_focus_on_the_last_refused_field)
{
    auto* dialog = new Tf_insert_piece_rectangular_window(parent);
    dialog->reset();
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& insert = static_cast<Tf_insert_piece_rectangular_window&>(shown);
        EXPECT_EQ(wxWindow::FindFocus(), insert.length_field) << "the length first";
        EXPECT_FALSE(save_window_screenshot(insert, "insert_piece_dialog").empty());
        test_desktop().answer_message(wxOK);
        test_desktop().answer_message(wxOK);
        click(*insert.FindWindow(wxID_OK));
        EXPECT_TRUE(insert.IsModal()) << "refused sizes keep it open";
        EXPECT_EQ(wxWindow::FindFocus(), insert.width_field);
        insert.length_field->ChangeValue("600");
        insert.width_field->ChangeValue("400");
        click(*insert.FindWindow(wxID_OK));
        return insert.IsModal() ? wxID_CANCEL : -1;
    });
    EXPECT_EQ(test_desktop().show_modal(*dialog), wxID_OK);
}

TEST_F(PieceDialogs, insert_fills_a_free_quarter_turning_record_and_starts_empty_again)
{
    auto* dialog = new Tf_insert_piece_rectangular_window(parent);
    dialog->reset();
    dialog->length_field->ChangeValue("600 ");
    dialog->width_field->ChangeValue("1/2");
    dialog->label_field->ChangeValue("  door  ");
    t_part_record part;
    part.material = L"kept";
    dialog->to_part_record(part);
    EXPECT_DOUBLE_EQ(part.length.to_double(), 600.0);
    EXPECT_DOUBLE_EQ(part.width.to_double(), 0.5);
    EXPECT_EQ(part.label, L"  door") << "leading blanks stay";
    EXPECT_EQ(part.customer, L"");
    EXPECT_EQ(part.color, 0xFFFFFF) << "no color chosen";
    EXPECT_EQ(part.grain, 0);
    EXPECT_EQ(part.allow_rotation, 255);
    EXPECT_DOUBLE_EQ(part.rotation_step, 90.0);
    EXPECT_EQ(part.material, L"kept") << "the caller's";

    test_desktop().answer_color(wxColour(0x12, 0x34, 0x56));
    click(*dialog->color_button);
    dialog->to_part_record(part);
    EXPECT_EQ(part.color, 0x563412) << "0xBBGGRR";

    dialog->reset();
    EXPECT_EQ(dialog->length_field->GetValue(), "");
    EXPECT_EQ(dialog->label_field->GetValue(), "");
    EXPECT_EQ(dialog->color(), 0xFFFFFF);
    t_part_record untouched;
    untouched.label = L"before";
    dialog->width_field->ChangeValue("5");
    dialog->to_part_record(untouched);
    EXPECT_EQ(untouched.label, L"before") << "an empty length leaves the record";
}

TEST_F(PieceDialogs, properties_show_the_pieces_values_read_only)
{
    auto* dialog = new t_piece_2d_properties_window(parent);
    t_placed_piece piece;
    piece.length = t_mixed_number::from_double(1234.5678);
    piece.width = t_mixed_number::from_double(400.5);
    piece.top_x = t_mixed_number::from_double(10);
    piece.top_y = t_mixed_number::from_double(20);
    piece.bottom_x = t_mixed_number::from_double(1244.5678);
    piece.bottom_y = t_mixed_number::from_double(420.5);
    dialog->fill_from_piece(piece);
    const wxGrid& grid = *dialog->grid;
    const char* expected[] = {"1234.57", "400.5", "20", "10", "420.5", "1244.57", "", ""};
    for (int row = 0; row < 8; ++row) EXPECT_EQ(grid.GetCellValue(row, 0), expected[row]) << row;
    EXPECT_FALSE(grid.IsEditable());

    // A long label widens the value column past its 150 pixels, as far as the cap.
    piece.label = L"Door of the upper left wall cupboard";
    dialog->fill_from_piece(piece);
    EXPECT_GT(grid.GetColSize(0), 150);
    expect_column_fits_its_texts(*dialog->grid, 0, "properties");

    piece.label = L"Door";
    piece.customer = L"Smith";
    dialog->fill_from_piece(piece);
    EXPECT_EQ(grid.GetColSize(0), 150);
    test_desktop().answer_modal([](wxDialog& shown) {
        const wxGrid& g = *static_cast<t_piece_2d_properties_window&>(shown).grid;
        EXPECT_EQ(g.GetRowLabelValue(2), "Top");
        EXPECT_EQ(g.GetColLabelValue(0), "Value");
        EXPECT_EQ(g.GetCellValue(6, 0), "Door");
        EXPECT_EQ(g.GetCellValue(7, 0), "Smith");
        EXPECT_FALSE(save_window_screenshot(shown, "piece_properties_dialog").empty());
        click(*shown.FindWindow(wxID_OK));
        return -1;
    });
    EXPECT_EQ(test_desktop().show_modal(*dialog), wxID_OK);
}

}  // namespace
