// The interface settings dialog through the frame's command: the fonts and colors it shows and
// takes back, what Cancel keeps, and what an OK does to the grids and the layout margin.

#include "windows/dialogs/interface_settings_window.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/settings_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/table_side.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include <functional>
#include <initializer_list>

namespace {

using t_dialog = Tf_interface_settings_window;

wxFont font(const char* face, int size, bool bold = false)
{
    return wxFont(wxFontInfo(size).FaceName(face).Bold(bold));
}

t_font_record record(const wchar_t* face, int size)
{
    t_font_record result;
    result.face_name = face;
    result.size = size;
    return result;
}

// The color of the swatch's top-left pixel on a button.
wxColour swatch_color(const wxButton& button)
{
    const wxImage image = button.GetBitmap().ConvertToImage();
    return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
}

struct InterfaceSettings : ::testing::Test {
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        use_default_program_settings();
        g_program_settings.font = record(L"DejaVu Sans", 10);
        g_program_settings.font_print = record(L"DejaVu Sans Mono", 9);
        g_interface_layout.font_grid = record(L"Liberation Sans", 12);
        frame = show_main_window(1200, 800);
    }

    void TearDown() override
    {
        frame->Destroy();
        pump_events();
        apply_language("English");
    }

    // The command with act done in the shown dialog, which act ends or whose result it returns.
    void edit(const std::function<int(t_dialog&)>& act)
    {
        test_desktop().answer_modal([&](wxDialog& shown) { return act(dynamic_cast<t_dialog&>(shown)); });
        frame->settings_commands->on_interface_settings();
    }
};

TEST_F(InterfaceSettings, shows_the_fonts_and_texts_and_a_chosen_font_labels_its_button)
{
    edit([](t_dialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Interface settings");
        EXPECT_EQ(dialog.notebook->GetSelection(), 0);
        EXPECT_EQ(dialog.notebook->GetPageText(0), "Font");
        EXPECT_EQ(dialog.notebook->GetPageText(1), "Color");
        EXPECT_EQ(dialog.drawing_font_button->GetLabel(), "DejaVu Sans, 10");
        EXPECT_EQ(dialog.printing_font_button->GetLabel(), "DejaVu Sans Mono, 9");
        EXPECT_EQ(dialog.tables_font_button->GetLabel(), "Liberation Sans, 12");
        EXPECT_EQ(dialog.color_buttons[t_dialog::size_color]->GetLabel(), "Sizes");
        EXPECT_EQ(dialog.color_buttons[t_dialog::customer_color]->GetLabel(), "Customer");
        EXPECT_EQ(dialog.color_buttons[t_dialog::piece_index_color]->GetLabel(), "Index (Piece)");
        EXPECT_EQ(dialog.color_buttons[t_dialog::cut_index_color]->GetLabel(), "Index (Cut)");

        test_desktop().answer_font(font("DejaVu Serif", 11, true));
        click(*dialog.printing_font_button);
        const t_prompt& chooser = test_desktop().asked().back();
        EXPECT_EQ(chooser.parent, &dialog);
        EXPECT_EQ(chooser.font.GetFaceName(), "DejaVu Sans Mono") << "starts from the record's font";
        EXPECT_EQ(chooser.font.GetPointSize(), 9);
        EXPECT_EQ(dialog.printing_font_button->GetLabel(), "DejaVu Serif, 11");
        test_desktop().cancel_font();
        click(*dialog.drawing_font_button);
        EXPECT_EQ(dialog.drawing_font_button->GetLabel(), "DejaVu Sans, 10");
        return 5100;
    });
    const t_font_record& printing = g_program_settings.font_print;
    EXPECT_EQ(printing.face_name, L"DejaVu Serif");
    EXPECT_EQ(printing.size, 11);
    EXPECT_EQ(printing.bold, 1);
    EXPECT_EQ(printing.italic, 0);
    EXPECT_EQ(g_program_settings.font.face_name, L"DejaVu Sans");
}

TEST_F(InterfaceSettings, colors_are_stored_as_chosen_and_round_trip_unchanged)
{
    g_program_settings.color_size = 0x123456;
    g_program_settings.color_cut_index = 0x00FF00;
    g_program_settings.color_custom_text = 0x777777;  // not shown, never changed
    edit([](t_dialog& dialog) {
        wxButton& sizes = *dialog.color_buttons[t_dialog::size_color];
        EXPECT_EQ(swatch_color(sizes), wxColour(0x56, 0x34, 0x12));
        test_desktop().answer_color(wxColour(0, 0, 255));
        click(*dialog.color_buttons[t_dialog::label_color]);
        EXPECT_EQ(test_desktop().asked().back().color, wxColour(0, 0, 0)) << "starts from the swatch's color";
        EXPECT_EQ(test_desktop().asked().back().parent, &dialog);
        EXPECT_EQ(swatch_color(*dialog.color_buttons[t_dialog::label_color]), wxColour(0, 0, 255));
        test_desktop().cancel_color();
        click(*dialog.color_buttons[t_dialog::customer_color]);
        // A color the display rounds would still be stored exactly as chosen.
        dialog.colors[t_dialog::piece_index_color] = wxColour(0x01, 0x02, 0x03);
        return 5100;
    });
    EXPECT_EQ(g_program_settings.color_label, 16711680);
    EXPECT_EQ(g_program_settings.color_size, 0x123456);
    EXPECT_EQ(g_program_settings.color_cut_index, 0x00FF00);
    EXPECT_EQ(g_program_settings.color_customer, 0);
    EXPECT_EQ(g_program_settings.color_piece_index, 0x030201);
    EXPECT_EQ(g_program_settings.color_custom_text, 0x777777);
}

TEST_F(InterfaceSettings, cancel_keeps_the_three_fonts_and_the_next_opening_shows_them_again)
{
    const t_program_settings settings_before = g_program_settings;
    const t_font_record table_before = g_interface_layout.font_grid;
    edit([](t_dialog& dialog) {
        for (wxButton* button : {dialog.drawing_font_button, dialog.printing_font_button, dialog.tables_font_button}) {
            test_desktop().answer_font(font("DejaVu Serif", 20));
            click(*button);
        }
        test_desktop().answer_color(wxColour(255, 0, 0));
        click(*dialog.color_buttons[t_dialog::size_color]);
        click(*dialog.FindWindow(wxID_CANCEL));
        return 0;
    });
    EXPECT_TRUE(g_program_settings == settings_before);
    EXPECT_TRUE(g_interface_layout.font_grid == table_before);
    edit([](t_dialog& dialog) {
        EXPECT_EQ(dialog.drawing_font_button->GetLabel(), "DejaVu Sans, 10");
        EXPECT_EQ(dialog.tables_font_button->GetLabel(), "Liberation Sans, 12");
        EXPECT_EQ(swatch_color(*dialog.color_buttons[t_dialog::size_color]), *wxBLACK);
        dialog.Close();  // the close box cancels too
        return 0;
    });
    EXPECT_TRUE(g_program_settings == settings_before);
    EXPECT_EQ(g_interface_layout.font_grid.assigned, 0);
}

TEST_F(InterfaceSettings, ok_marks_the_table_font_and_applies_it_to_the_grids_and_the_layout_margin)
{
    ASSERT_NE(frame->parts_side->grid, nullptr);
    ASSERT_NE(frame->stock_side->grid, nullptr);
    if (frame->bar_page->results_grid_1d == nullptr) {  // built with the first results; a stand-in here
        frame->bar_page->results_grid_1d = new wxGrid(frame->data_panel, wxID_ANY);
        frame->bar_page->results_grid_1d->CreateGrid(2, 2);
    }
    wxGrid* const parts = frame->parts_side->grid;
    const std::initializer_list<wxGrid*> grids = {parts, frame->stock_side->grid, frame->bar_page->results_grid_1d};
    edit([](t_dialog& dialog) {
        click(*dialog.FindWindow(wxID_OK));
        return 0;
    });
    EXPECT_EQ(g_interface_layout.font_grid.assigned, 1) << "even without a change";
    const int small_margin = g_program_settings.show_info_2d.drawing_margin;
    const int small_row = parts->GetRowSize(0);

    edit([](t_dialog& dialog) {
        test_desktop().answer_font(font("DejaVu Serif", 16));
        click(*dialog.tables_font_button);
        test_desktop().answer_font(font("DejaVu Sans", 30));
        click(*dialog.drawing_font_button);
        click(*dialog.FindWindow(wxID_OK));
        return 0;
    });
    for (wxGrid* grid : grids) {
        EXPECT_EQ(grid->GetDefaultCellFont().GetFaceName(), "DejaVu Serif");
        EXPECT_EQ(grid->GetDefaultCellFont().GetPointSize(), 16);
        EXPECT_EQ(grid->GetLabelFont().GetFaceName(), "DejaVu Serif");
        if (grid == parts) {
            EXPECT_GT(grid->GetRowSize(0), small_row) << "rows fitted to the font";
        }
    }
    const int large_margin = g_program_settings.show_info_2d.drawing_margin;
    EXPECT_GT(large_margin, small_margin + 10);
    EXPECT_EQ(large_margin, frame->results_side->layout_page->measure_drawing_margin());
}

TEST_F(InterfaceSettings, after_a_change_of_language_the_texts_follow_but_font_stays_english)
{
    apply_language("Deutsch");
    edit([](t_dialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), wxstring_from_utf8(txt_interface_settings));
        EXPECT_NE(dialog.GetTitle(), "Interface settings");
        EXPECT_EQ(dialog.notebook->GetPageText(0), "Font");
        EXPECT_EQ(dialog.notebook->GetPageText(1), wxstring_from_utf8(txt_color));
        EXPECT_NE(dialog.notebook->GetPageText(1), "Color");
        EXPECT_EQ(dialog.color_buttons[t_dialog::cut_index_color]->GetLabel(),
                  wxstring_from_utf8(txt_index) + " (" + wxstring_from_utf8(txt_cut) + ")");
        return 5101;
    });
}

TEST_F(InterfaceSettings, screenshots_of_both_pages)
{
    g_program_settings.color_size = 0x0000FF;
    g_program_settings.color_label = 0x00A000;
    g_program_settings.color_customer = 0xFF0000;
    g_program_settings.color_piece_index = 0x00A0A0;
    edit([](t_dialog& dialog) {
        pump_events();
        EXPECT_FALSE(save_window_screenshot(dialog, "interface_settings_font").empty());
        dialog.notebook->SetSelection(1);
        pump_events();
        EXPECT_FALSE(save_window_screenshot(dialog, "interface_settings_color").empty());
        return 5101;
    });
}

}  // namespace
