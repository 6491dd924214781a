// Controls and settings in step: default column widths, check marks, fonts, column widths and sashes
// kept across a restart, the image and DXF dialogs, and the bindings made once.

#include "windows/harness/app_session.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/settings_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "layout/fonts.h"
#include "texts/languages.h"
#include "windows/control_ids.h"
#include "windows/dialogs/choose_language_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/splitter.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct MainWindowColumns : ::testing::Test {
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        apply_language("English");
        g_program_settings.set_defaults();
        g_interface_layout = t_interface_layout{};
        set_default_column_layouts(g_interface_layout.columns);
        g_data_paths = t_data_paths{};
    }

    void TearDown() override
    {
        if (frame != nullptr) frame->Destroy();
        pump_events();
        g_program_settings.set_defaults();
    }

    Tf_main_window& make_frame()
    {
        frame = new Tf_main_window;
        return *frame;
    }
};

// The parts, stock and bar results grids.
std::vector<wxGrid*> grids_of(Tf_main_window& window)
{
    return {window.parts_side->grid, window.stock_side->grid, window.bar_page->results_grid_1d};
}

// The table font of the tests below.
t_font_record dejavu_sans_10()
{
    t_font_record font;
    font.face_name = L"DejaVu Sans";
    font.size = 10;
    return font;
}

// Restoring the defaults gives every column of every table the default width again, which the grids
// then fit to their captions in the table font.
TEST_F(MainWindowColumns, restoring_the_defaults_gives_every_column_the_default_width_again)
{
    Tf_main_window& window = make_frame();
    window.SetSize(0, 0, 1400, 900);
    show_on_screen(window);
    t_table_columns& c = g_interface_layout.columns;
    std::int32_t* const widths[] = {
        &c.parts.length.width,          &c.parts.index.width,         &c.stock.priority.width,
        &c.results_1d.pieces.width,     &c.utilized_parts_2d.color.width, &c.summary_2d.cuts.width,
        &c.materials_stats_1d.count_parts.width, &c.pieces_2d.left.width, &c.cuts_relative_2d.level.width,
        &c.wastes_2d.right.width,
    };
    for (std::int32_t* width : widths) *width = 123;
    window.apply_interface_layout();
    EXPECT_EQ(window.parts_side->grid->GetColSize(c.parts.length.position), 123);
    test_desktop().answer_message(wxYES);
    window.settings_commands->restore_defaults();
    for (std::int32_t* width : widths) EXPECT_EQ(*width, 0);
    EXPECT_NE(window.parts_side->grid->GetColSize(c.parts.length.position), 123);
    expect_columns_fit_their_texts(*window.parts_side->grid, "parts");
    expect_columns_fit_their_texts(*window.stock_side->grid, "stock");
}

// Longer captions in another language ("Comprimento", "Quantidade") fit where no width was kept.
TEST_F(MainWindowColumns, a_change_of_language_fits_the_columns_to_the_new_captions)
{
    init_language_names();
    fill_language_choice_names();
    Tf_main_window& window = make_frame();
    window.SetSize(0, 0, 1400, 900);
    show_on_screen(window);
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& chooser = static_cast<Tf_choose_language_window&>(shown);
        chooser.language_choice->SetSelection(find_language_index("Português"));
        click(*chooser.FindWindow(wxID_OK));
        return 0;
    });
    window.settings_commands->change_language();
    EXPECT_EQ(window.parts_side->grid->GetColLabelValue(g_interface_layout.columns.parts.length.position), "Comprimento");
    expect_columns_fit_their_texts(*window.parts_side->grid, "parts");
    expect_columns_fit_their_texts(*window.stock_side->grid, "stock");
    apply_language("English");
    g_program_settings.set_language("English");
}

// Check marks follow the settings both ways, and setting them runs none of the items' handlers.
TEST_F(MainWindowColumns, display_options_set_the_check_marks_only)
{
    Tf_main_window& window = make_frame();
    int handled = 0;
    window.Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        ++handled;
        event.Skip();
    });
    t_show_info_2d& show = g_program_settings.show_info_2d;
    std::uint8_t* const options[] = {
        &show.group_similar_layout, &show.show_color_pieces_2d, &show.show_piece_index,
        &show.show_customer_name_2d, &show.show_waste_size_2d, &show.show_cut_index, &show.show_material_name,
        &show.show_label_sheet, &show.show_utilization_percent, &show.show_num_pieces,
    };
    const int ids[] = {k_menu_group_layouts,      k_menu_show_piece_color,   k_menu_show_piece_index,
                       k_menu_show_customer,      k_menu_show_waste_sizes,   k_menu_show_cut_index,
                       k_menu_show_material_name, k_menu_show_sheet_label,   k_menu_show_utilization,
                       k_menu_show_num_pieces};
    for (const int pattern : {0, 1}) {
        for (int i = 0; i < 10; ++i) *options[i] = static_cast<std::uint8_t>((i + pattern) % 2 == 0 ? 2 : 0);
        window.apply_display_options();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(window.results_side->layout_page->display_options_menu->IsChecked(ids[i]), (i + pattern) % 2 == 0)
                << ids[i];
    }
    EXPECT_EQ(handled, 0);
}

// The bar results' Columns items follow the column layout's visible flags both ways, and setting
// them runs none of the items' handlers.
TEST_F(MainWindowColumns, the_interface_layout_checks_the_bar_columns_items_only)
{
    Tf_main_window& window = make_frame();
    int handled = 0;
    window.Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        ++handled;
        event.Skip();
    });
    using t_results = t_column_layout_results_1d;
    const std::pair<int, t_column_entry t_results::*> items[] = {
        {k_menu_results_1d_column_material, &t_results::material},
        {k_menu_results_1d_column_label, &t_results::label},
        {k_menu_results_1d_column_waste, &t_results::waste},
        {k_menu_results_1d_column_waste_percent, &t_results::waste_percent},
        {k_menu_results_1d_column_price, &t_results::price},
    };
    for (const bool visible : {false, true}) {
        for (const auto& [id, entry] : items) (g_interface_layout.columns.results_1d.*entry).visible = visible;
        window.apply_interface_layout();
        for (const auto& [id, entry] : items)
            EXPECT_EQ(window.bar_page->results_1d_columns_menu->IsChecked(id), visible) << id;
    }
    EXPECT_EQ(handled, 0);
}

TEST_F(MainWindowColumns, the_interface_layout_gives_the_grids_the_table_font_and_sets_two_panels)
{
    g_interface_layout.font_grid = dejavu_sans_10();
    Tf_main_window& window = make_frame();
    window.bar_page->results_grid_1d = new wxGrid(window.bar_page->results_1d_page, wxID_ANY);
    window.bar_page->results_grid_1d->CreateGrid(2, 9);
    int clicked = 0;
    window.two_panels_check->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent&) { ++clicked; });
    for (const std::uint8_t two_panels : {1, 0}) {
        g_interface_layout.two_panels = two_panels;
        window.apply_interface_layout();
        EXPECT_EQ(window.two_panels_check->GetValue(), two_panels != 0);
    }
    EXPECT_EQ(clicked, 0);
    for (wxGrid* grid : grids_of(window)) {
        EXPECT_EQ(grid->GetLabelFont().GetFaceName(), "DejaVu Sans");
        EXPECT_EQ(grid->GetDefaultCellFont().GetFaceName(), "DejaVu Sans");
        EXPECT_EQ(grid->GetDefaultCellFont().GetPointSize(), 10);
    }
}

// The image dialog shows the type last used for images; the DXF dialog has one.
TEST_F(MainWindowColumns, the_image_and_dxf_dialogs_open_in_the_results_folder)
{
    g_program_settings.save_image_filter_index = 2;
    const std::filesystem::path results = test_home() / "results/";
    std::filesystem::create_directories(results);
    g_data_paths.results_folder = results.wstring();
    Tf_main_window& window = make_frame();
    EXPECT_FALSE(window.results_side->layout_page->image_save_dialog.is_built());
    wxFileDialog& image = window.results_side->layout_page->image_save_dialog.get();
    EXPECT_EQ(image.GetFilterIndex(), 2);
    EXPECT_EQ(image.GetWildcard(), "PNG (.png)|*.png|JPEG (.jpeg)|*.jpeg|BMP (.bmp)|*.bmp");
    wxFileDialog& dxf = window.results_side->dxf_save_dialog.get();
    EXPECT_EQ(dxf.GetFilterIndex(), 0);
    EXPECT_EQ(dxf.GetWildcard(), "AutoCad DXF(.dxf)|*.dxf");
    for (wxFileDialog* dialog : {&image, &dxf}) {
        EXPECT_EQ(dialog->GetMessage(), "Save");
        EXPECT_EQ(dialog->GetWindowStyle() & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    }
    for (const t_lazy_file_dialog* dialog :
         {&window.results_side->layout_page->image_save_dialog, &window.results_side->dxf_save_dialog})
        EXPECT_EQ(dialog->folder(), results.string());
}

// The frame's own handlers, as many as are bound to it.
struct t_counted_frame : Tf_main_window {
    std::size_t bound() const { return m_dynamicEvents != nullptr ? m_dynamicEvents->size() : 0; }
};

TEST_F(MainWindowColumns, every_menu_item_is_bound_once_when_built_and_rebuilding_binds_nothing)
{
    auto* window = new t_counted_frame;
    frame = window;
    for (const int id : {k_menu_group_layouts, k_menu_show_num_pieces, k_menu_delete_piece, k_menu_insert_piece,
                         k_menu_piece_properties, k_menu_delete_cut, k_menu_change_direction}) {
        wxCommandEvent event(wxEVT_MENU, id);
        EXPECT_TRUE(window->ProcessWindowEvent(event)) << id << " reaches its handler";
    }
    const std::size_t bound = window->bound();
    for (int round = 0; round < 2; ++round) {
        window->results_side->rebuild_results_pages();
        window->results_side->enable_result_buttons();
        window->refresh_texts();
        window->apply_interface_layout();
        window->apply_display_options();
    }
    EXPECT_EQ(window->bound(), bound);
}

// What the user left at close comes back at the next start: dragged widths, a hidden column as 0
// (shown again later, it takes the default width), a column never dragged as the default, and both
// sashes.
TEST(MainWindowRestart, widths_and_sashes_left_at_close_come_back)
{
    g_program_settings = t_program_settings{};
    g_interface_layout.reset_defaults();
    {
        t_app_session first;
        Tf_main_window& window = *g_main_window;
        const t_table_columns& c = g_interface_layout.columns;
        window.bar_page->results_grid_1d = new wxGrid(window.bar_page->results_1d_page, wxID_ANY);
        window.bar_page->results_grid_1d->CreateGrid(1, 9);
        drag_column_border(*window.parts_side->grid, c.parts.length.position, 123);
        drag_column_border(*window.parts_side->grid, c.parts.material.position, 90);
        window.parts_side->grid->HideCol(c.parts.material.position);
        drag_column_border(*window.stock_side->grid, c.stock.price.position, 77);
        // A width the file kept follows the grid; one the user never gave stays the default.
        g_interface_layout.columns.results_1d.pieces.width = 200;
        window.bar_page->results_grid_1d->SetColSize(c.results_1d.pieces.position, 345);
        window.stock_side->grid->SetColSize(c.stock.label.position, 99);
        window.main_splitter->SetSashPosition(450);
        window.data_splitter->SetSashPosition(300);
    }
    g_interface_layout.reset_defaults();
    g_interface_layout.columns = t_table_columns{};
    t_app_session second;
    const t_table_columns& c = g_interface_layout.columns;
    EXPECT_EQ(c.parts.length.width, 123);
    EXPECT_EQ(c.parts.material.width, 0) << "hidden at close";
    EXPECT_EQ(c.stock.price.width, 77);
    EXPECT_EQ(c.stock.label.width, 0);
    EXPECT_EQ(c.results_1d.pieces.width, 345);
    EXPECT_EQ(g_interface_layout.BasicDataWidth, 450);
    EXPECT_EQ(g_interface_layout.PartsPanelHeight, 300);
    EXPECT_EQ(g_main_window->main_splitter->GetSashPosition(), 450);
    EXPECT_EQ(g_main_window->data_splitter->GetSashPosition(), 300);
}

}  // namespace
