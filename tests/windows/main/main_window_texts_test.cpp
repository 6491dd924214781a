// The frame's texts set again from the text table: what the first show gives every control, and a
// change of wording in every buffer reaching each control the refresh covers and no other.

#include "windows/harness/windowed_test.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/project_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/run.h"
#include "windows/main/table_side.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"
#include "texts/text_table.h"
#include "windows/control_ids.h"
#include "windows/dialogs/adhesive_labels_settings_window.h"
#include "windows/dialogs/print_direction_selector_window.h"
#include "windows/dialogs/print_statistics_options_window.h"
#include "windows/dialogs/statistics_window.h"
#include "windows/dialogs/tabular_view_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include <functional>
#include <string>

namespace {

// Every text of the packs in brackets: "Save" reads "[Save]"; composed texts follow.
void bracket_every_text()
{
    for (const t_text_entry& entry : text_entries()) {
        if (entry.composed) continue;
        std::string wording = "[";
        wording.append(entry.buffer).append("]");
        set_text(entry.buffer, entry.capacity, wording.c_str());
    }
    compose_derived_texts();
}

wxString tool_tip(const wxWindow* control) { return control->GetToolTipText(); }

struct t_text_check {
    const char* what;
    std::function<wxString(Tf_main_window&)> shown;
    const char* expected;
};

wxString item(const std::unique_ptr<wxMenu>& menu, int id) { return menu->GetLabel(id); }

// What the refresh sets, in the bracketed wording; the later panels add their controls here.
const t_text_check k_refreshed[] = {
    {"PIECES", [](Tf_main_window& w) { return w.parts_side->caption->GetLabel(); }, "[PIECES]"},
    {"STOCK", [](Tf_main_window& w) { return w.stock_side->caption->GetLabel(); }, "[STOCK]"},
    {"parts save dialog", [](Tf_main_window& w) { return w.parts_side->save_dialog.message(); }, "[Save]"},
    {"parts export dialog", [](Tf_main_window& w) { return w.parts_side->export_dialog.message(); }, "[Export]"},
    {"parts open dialog", [](Tf_main_window& w) { return w.parts_side->open_dialog->GetMessage(); }, "[Open]"},
    {"parts import dialog", [](Tf_main_window& w) { return w.parts_side->import_dialog.message(); }, "[Import]"},
    {"parts Open", [](Tf_main_window& w) { return w.parts_side->open_button->GetLabel(); }, "[Open]"},
    {"parts Save", [](Tf_main_window& w) { return w.parts_side->save_button->GetLabel(); }, "[Save]"},
    {"parts Import", [](Tf_main_window& w) { return w.parts_side->import_button->GetLabel(); }, "[Import]"},
    {"parts Clear", [](Tf_main_window& w) { return w.parts_side->clear_button->GetLabel(); }, "[Clear]"},
    {"parts Sticker", [](Tf_main_window& w) { return w.parts_side->labels_button->GetLabel(); }, "[Sticker]"},
    {"parts Sticker tool tip", [](Tf_main_window& w) { return tool_tip(w.parts_side->labels_button); },
     "[Adhesive labels]"},
    {"parts Sort", [](Tf_main_window& w) { return w.parts_side->sort_button->GetLabel(); }, "[Sort]"},
    {"parts Columns", [](Tf_main_window& w) { return w.parts_side->columns_button->GetLabel(); }, "[Columns]"},
    {"parts Additional", [](Tf_main_window& w) { return w.parts_side->additional_button->GetLabel(); }, "[Additional]"},
    {"2021", [](Tf_main_window& w) { return item(w.parts_side->additional_menu, k_menu_parts_save_as); }, "[Save As]"},
    {"2022", [](Tf_main_window& w) { return item(w.parts_side->additional_menu, k_menu_parts_export); }, "[Export]"},
    {"2023", [](Tf_main_window& w) { return item(w.parts_side->additional_menu, k_menu_parts_open_append); },
     "[Open]+[Append]"},
    {"2024", [](Tf_main_window& w) { return item(w.parts_side->additional_menu, k_menu_parts_import_append); },
     "[Import]+[Append]"},
    {"2025", [](Tf_main_window& w) { return item(w.parts_side->additional_menu, k_menu_parts_print); }, "[Print]"},
    {"2026", [](Tf_main_window& w) { return item(w.parts_side->additional_menu, k_menu_parts_group_identical); },
     "[Group identical parts]"},
    {"2027", [](Tf_main_window& w) { return item(w.parts_side->additional_menu, k_menu_parts_append_rows); },
     "[Append more rows]"},
    {"2062", [](Tf_main_window& w) { return item(w.parts_side->columns_menu, k_menu_parts_column_width); }, "[Width]"},
    {"2065", [](Tf_main_window& w) { return item(w.parts_side->columns_menu, k_menu_parts_column_texture); }, "[Texture]"},
    {"2073", [](Tf_main_window& w) { return item(w.parts_side->columns_menu, k_menu_parts_column_color); }, "[Color]"},
    {"2074", [](Tf_main_window& w) { return item(w.parts_side->columns_menu, k_menu_parts_column_enabled); }, "[Enabled]"},
    {"1005", [](Tf_main_window& w) { return item(w.parts_side->context_menu, k_menu_parts_delete_row); }, "[Delete row]"},
    {"stock Import", [](Tf_main_window& w) { return w.stock_side->import_button->GetLabel(); }, "[Import]"},
    {"stock Print", [](Tf_main_window& w) { return w.stock_side->print_button->GetLabel(); }, "[Print]"},
    {"stock Columns", [](Tf_main_window& w) { return w.stock_side->columns_button->GetLabel(); }, "[Columns]"},
    {"stock Additional", [](Tf_main_window& w) { return w.stock_side->additional_button->GetLabel(); }, "[Additional]"},
    {"2081", [](Tf_main_window& w) { return item(w.stock_side->additional_menu, k_menu_stock_export); }, "[Export]"},
    {"2082", [](Tf_main_window& w) { return item(w.stock_side->additional_menu, k_menu_stock_import_append); },
     "[Import]+[Append]"},
    {"2083", [](Tf_main_window& w) { return item(w.stock_side->additional_menu, k_menu_stock_clear); }, "[Clear]"},
    {"2084", [](Tf_main_window& w) { return item(w.stock_side->additional_menu, k_menu_stock_group_identical); },
     "[Group identical parts]"},
    {"2085", [](Tf_main_window& w) { return item(w.stock_side->additional_menu, k_menu_stock_append_rows); },
     "[Append more rows]"},
    {"2107", [](Tf_main_window& w) { return item(w.stock_side->columns_menu, k_menu_stock_column_price); }, "[Price]"},
    {"2109", [](Tf_main_window& w) { return item(w.stock_side->columns_menu, k_menu_stock_column_priority); },
     "[Priority]"},
    {"1006", [](Tf_main_window& w) { return item(w.stock_side->context_menu, k_menu_stock_delete_row); }, "[Delete row]"},
    {"stock export dialog", [](Tf_main_window& w) { return w.stock_side->export_dialog.message(); }, "[Export]"},
    {"stock import dialog", [](Tf_main_window& w) { return w.stock_side->import_dialog.message(); }, "[Import]"},
    {"Start tool tip", [](Tf_main_window& w) { return tool_tip(w.start_button); }, "[Start the search process]\n"},
    {"About", [](Tf_main_window& w) { return w.about_button->GetLabel(); }, "[About]"},
    {"Settings", [](Tf_main_window& w) { return w.settings_button->GetLabel(); }, "[Settings]"},
    {"Updates", [](Tf_main_window& w) { return w.updates_button->GetLabel(); }, "[Updates]"},
    {"Project", [](Tf_main_window& w) { return w.project_button->GetLabel(); }, "[Project]"},
    {"Exit", [](Tf_main_window& w) { return w.exit_button->GetLabel(); }, "[Exit]"},
    {"Two panels", [](Tf_main_window& w) { return w.two_panels_check->GetLabel(); }, "[Two panels]"},
    {"save table", [](Tf_main_window& w) { return w.results_side->save_table_button->GetLabel(); }, "[Save]"},
    {"save solution", [](Tf_main_window& w) { return w.results_side->save_solution_button->GetLabel(); }, "[Save]"},
    {"save DXF", [](Tf_main_window& w) { return w.results_side->save_dxf_button->GetLabel(); }, "[Save]"},
    {"Print", [](Tf_main_window& w) { return w.results_side->print_button->GetLabel(); }, "[Print]"},
    {"Statistics", [](Tf_main_window& w) { return w.results_side->statistics_button->GetLabel(); }, "[Statistics]"},
    {"Tabular", [](Tf_main_window& w) { return w.results_side->tabular_button->GetLabel(); }, "[Tabular]"},
    {"Sticker", [](Tf_main_window& w) { return w.results_side->labels_button->GetLabel(); }, "[Sticker]"},
    {"Sticker tool tip", [](Tf_main_window& w) { return tool_tip(w.results_side->labels_button); },
     "[Adhesive labels]"},
    {"Accept", [](Tf_main_window& w) { return w.run->accept_button->GetLabel(); }, "[Accept]"},
    {"1017",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->display_options_menu, k_menu_show_waste_sizes); },
     "[Sizes] ([Waste])"},
    {"1014",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->display_options_menu, k_menu_show_customer); },
     "[Customer]"},
    {"1011",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->display_options_menu, k_menu_group_layouts); },
     "[Group identical sheets]"},
    {"1015",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->display_options_menu, k_menu_show_cut_index); },
     "[Index] ([Cut])"},
    {"1012",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->display_options_menu, k_menu_show_piece_color); },
     "[Color] ([Piece])"},
    {"1013",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->display_options_menu, k_menu_show_piece_index); },
     "[Index] ([Piece])"},
    {"1018",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->display_options_menu, k_menu_show_sheet_label); },
     "[Label] ([Sheet])"},
    {"1019",
     [](Tf_main_window& w) {
         return item(w.results_side->layout_page->display_options_menu, k_menu_show_material_name);
     },
     "[Name of the material] ([Sheet])"},
    {"1021",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->display_options_menu, k_menu_show_num_pieces); },
     "[Number of pieces]"},
    {"1020",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->display_options_menu, k_menu_show_utilization); },
     "[Area of utilized parts] (%)"},
    {"1000", [](Tf_main_window& w) { return item(w.results_side->layout_page->piece_menu, k_menu_delete_piece); },
     "[Delete piece]"},
    {"1001", [](Tf_main_window& w) { return item(w.results_side->layout_page->waste_menu, k_menu_insert_piece); },
     "[Insert piece]"},
    {"1002", [](Tf_main_window& w) { return item(w.results_side->layout_page->piece_menu, k_menu_piece_properties); },
     "[Properties]"},
    {"1004",
     [](Tf_main_window& w) { return item(w.results_side->layout_page->direction_menu, k_menu_change_direction); },
     "[Change cut direction]"},
    {"1D label", [](Tf_main_window& w) { return w.bar_page->results_1d_label_check->GetLabel(); }, "[Label] ([Piece])"},
    {"1D group", [](Tf_main_window& w) { return w.bar_page->results_1d_group_check->GetLabel(); },
     "[Group identical parts]"},
    {"1D Columns", [](Tf_main_window& w) { return w.bar_page->results_1d_columns_button->GetLabel(); }, "[Columns]"},
    {"1D Additional", [](Tf_main_window& w) { return w.bar_page->results_1d_additional_button->GetLabel(); },
     "[Additional]"},
    {"2121",
     [](Tf_main_window& w) { return item(w.bar_page->results_1d_additional_menu, k_menu_results_1d_show_customer); },
     "[Show customer name]"},
    {"2122",
     [](Tf_main_window& w) { return item(w.bar_page->results_1d_columns_menu, k_menu_results_1d_column_material); },
     "[Material]"},
    {"2124",
     [](Tf_main_window& w) { return item(w.bar_page->results_1d_columns_menu, k_menu_results_1d_column_waste); },
     "[Waste]"},
    {"2125",
     [](Tf_main_window& w) {
         return item(w.bar_page->results_1d_columns_menu, k_menu_results_1d_column_waste_percent);
     },
     "[Waste] %"},
};

// The same in every language, or kept in the language the frame was built in.
const t_text_check k_kept[] = {
    {"Start", [](Tf_main_window& w) { return w.start_button->GetLabel(); }, "Start"},
    {"Delete cut", [](Tf_main_window& w) { return item(w.results_side->layout_page->cut_menu, k_menu_delete_cut); },
     "Delete cut"},
    {"image tool tip", [](Tf_main_window& w) { return tool_tip(w.results_side->save_table_button); }, "png/jpeg/bmp"},
    {"csv tool tip", [](Tf_main_window& w) { return tool_tip(w.results_side->save_solution_button); }, "csv"},
    {"DXF tool tip", [](Tf_main_window& w) { return tool_tip(w.results_side->save_dxf_button); }, "DXF"},
    {"project open dialog",
     [](Tf_main_window& w) { return w.project_commands->project_open_dialog->GetMessage(); }, "Import"},
    {"project save dialog", [](Tf_main_window& w) { return w.project_commands->project_save_dialog.message(); },
     "Export"},
    {"table export dialog", [](Tf_main_window& w) { return w.table_export_dialog.message(); }, "Save"},
    {"solution export dialog", [](Tf_main_window& w) { return w.solution_export_dialog.message(); }, "Save"},
    {"image dialog", [](Tf_main_window& w) { return w.results_side->layout_page->image_save_dialog->GetMessage(); },
     "Save"},
    {"DXF dialog", [](Tf_main_window& w) { return w.results_side->dxf_save_dialog.message(); }, "Save"},
    {"parts Open tool tip", [](Tf_main_window& w) { return tool_tip(w.parts_side->open_button); }, "xml"},
    {"parts Save tool tip", [](Tf_main_window& w) { return tool_tip(w.parts_side->save_button); }, "xml"},
    {"parts Import tool tip", [](Tf_main_window& w) { return tool_tip(w.parts_side->import_button); }, "csv"},
    {"stock Import tool tip", [](Tf_main_window& w) { return tool_tip(w.stock_side->import_button); }, "csv"},
    {"1007", [](Tf_main_window& w) { return item(w.parts_side->context_menu, k_menu_parts_copy); }, "Copy"},
    {"1008", [](Tf_main_window& w) { return item(w.parts_side->context_menu, k_menu_parts_paste); }, "Paste"},
    {"1009", [](Tf_main_window& w) { return item(w.stock_side->context_menu, k_menu_stock_copy); }, "Copy"},
    {"1010", [](Tf_main_window& w) { return item(w.stock_side->context_menu, k_menu_stock_paste); }, "Paste"},
};

struct MainWindowTexts : ::testing::Test {
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        apply_language("English");
        g_program_settings.set_defaults();
        g_interface_layout.reset_defaults();
        g_accept_state = t_accept_state::none;
    }

    void TearDown() override
    {
        apply_language("English");
        g_accept_state = t_accept_state::none;
        if (frame != nullptr) frame->Destroy();
        pump_events();
    }

    Tf_main_window& shown_frame()
    {
        frame = new Tf_main_window;
        frame->SetSize(0, 0, 1400, 900);
        show_on_screen(*frame);
        return *frame;
    }
};

// The builders' captions are replaced from the first show on.
TEST_F(MainWindowTexts, the_first_show_sets_the_texts_of_the_current_language)
{
    Tf_main_window& window = shown_frame();
    EXPECT_EQ(window.results_side->labels_button->GetLabel(), "Sticker") << "built as Labels";
    EXPECT_EQ(tool_tip(window.results_side->labels_button), "Adhesive labels");
    EXPECT_EQ(window.results_side->layout_page->display_options_menu->GetLabel(k_menu_group_layouts),
              "Group identical sheets");
    EXPECT_EQ(window.results_side->layout_page->piece_menu->GetLabel(k_menu_piece_properties), "Properties");
    EXPECT_EQ(window.results_side->layout_page->direction_menu->GetLabel(k_menu_change_direction),
              "Change cut direction");
    EXPECT_EQ(tool_tip(window.start_button), "Start the search process\n");
}

TEST_F(MainWindowTexts, a_new_wording_reaches_every_refreshed_text_and_no_kept_one)
{
    Tf_main_window& window = shown_frame();
    window.parts_side->open_dialog.get();  // one built dialog, one still waiting
    window.project_commands->project_open_dialog.get();
    window.results_side->layout_page->image_save_dialog.get();
    bracket_every_text();
    window.refresh_texts();
    for (const t_text_check& check : k_refreshed)
        EXPECT_EQ(check.shown(window).utf8_string(), check.expected) << check.what;
    for (const t_text_check& check : k_kept) EXPECT_EQ(check.shown(window).utf8_string(), check.expected) << check.what;

    g_accept_state = t_accept_state::applied;
    window.refresh_texts();
    EXPECT_EQ(window.run->accept_button->GetLabel(), "[Undo Accept]");
}

// Only the pages present are retitled; any other page keeps its title.
TEST_F(MainWindowTexts, page_titles_are_set_for_the_pages_present)
{
    Tf_main_window& window = shown_frame();
    wxNotebook& notebook = *window.results_side->results_notebook;
    ASSERT_EQ(notebook.GetPageCount(), 0u);
    bracket_every_text();
    window.refresh_texts();
    EXPECT_EQ(notebook.GetPageCount(), 0u);

    notebook.AddPage(window.bar_page->results_1d_page, "bars");
    window.refresh_texts();
    EXPECT_EQ(notebook.GetPageText(0), "[Linear]");

    auto* other = new wxPanel(&notebook);
    notebook.InsertPage(0, window.results_side->layout_page->panel, "sheets");
    notebook.AddPage(other, "other");
    window.refresh_texts();
    EXPECT_EQ(notebook.GetPageText(0), "[Rectangular]");
    EXPECT_EQ(notebook.GetPageText(1), "[Linear]");
    EXPECT_EQ(notebook.GetPageText(2), "other");
}

// The report dialogs take the texts of the language in force each time they show.
struct t_dialog_text_check {
    const char* what;
    std::function<wxString()> shown;
    const char* expected;
};

TEST_F(MainWindowTexts, the_report_dialogs_take_a_new_wording_when_they_show)
{
    Tf_main_window& window = shown_frame();
    auto* statistics = new Tf_statistics_window(&window);
    auto* tabular = new Tf_tabular_view_window(&window);
    auto* labels = new Tf_adhesive_labels_parts_settings_window(&window);
    auto* direction = new Tf_print_direction_selector_window(&window);
    auto* sections = new Tf_print_statistics_options_window(&window);
    bracket_every_text();
    statistics->set_texts();
    tabular->set_texts();
    labels->set_texts();
    direction->set_texts();
    sections->set_section_texts();
    sections->set_texts();
    const t_dialog_text_check checks[] = {
        {"statistics title", [&] { return statistics->GetTitle(); }, "[Statistics]"},
        {"statistics save", [&] { return statistics->save_button->GetLabel(); }, "[Save statistics in a file]"},
        {"statistics options", [&] { return statistics->cut_options_button->GetLabel(); }, "[Options]"},
        {"statistics file dialog", [&] { return statistics->csv_dialog.message(); }, "[Save]"},
        {"tabular title", [&] { return tabular->GetTitle(); }, "[Tabular]"},
        {"tabular export", [&] { return tabular->save_csv_button->GetLabel(); }, "[Export]"},
        {"tabular text", [&] { return tabular->save_text_button->GetLabel(); }, "[Text]"},
        {"labels title", [&] { return labels->GetTitle(); }, "[Adhesive labels]"},
        {"labels rows", [&] { return labels->rows_caption->GetLabel(); }, "[Rows]"},
        {"labels count", [&] { return labels->labels_count_caption->GetLabel(); }, "[Number of pieces]"},
        {"labels paper", [&] { return labels->paper_caption->GetLabel(); }, "[Margins for paper]"},
        {"labels margin", [&] { return labels->label_margin_caption->GetLabel(); }, "[Margins of the label]"},
        {"labels custom", [&] { return labels->show_custom_text_check->GetLabel(); }, "[Custom message]"},
        {"labels Print", [&] { return labels->print_button->GetLabel(); }, "[Print]"},
        {"direction title", [&] { return direction->GetTitle(); }, "[Print]"},
        {"direction box", [&] { return direction->direction_box->GetLabel(); }, "[Direction]"},
        {"direction automatic", [&] { return direction->direction_box->GetString(2); }, "[Automatic]"},
        {"sections summary", [&] { return sections->section_checks[6]->GetLabel(); }, "[Summary]"},
        {"sections materials", [&] { return sections->section_checks[4]->GetLabel(); },
         "[Statistics for each type of material]"},
        {"sections list separator", [&] { return sections->list_separator_box->GetLabel(); }, "[List separator]"},
    };
    for (const t_dialog_text_check& check : checks) EXPECT_EQ(check.shown().utf8_string(), check.expected) << check.what;
}

}  // namespace
