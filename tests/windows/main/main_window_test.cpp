// The main frame as its constructor builds it, Exit, and the size handler's one-time sashes.

#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/project_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/run.h"
#include "windows/main/table_side.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include "editor/layout_view_state.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct MainWindow : ::testing::Test {
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        apply_language("English");
        g_program_settings.set_defaults();
        g_interface_layout.reset_defaults();
        g_data_paths = t_data_paths{};
        g_accept_state = t_accept_state::applied;
    }

    void TearDown() override
    {
        if (frame != nullptr && !frame->IsBeingDeleted()) frame->Destroy();
        pump_events();
    }

    Tf_main_window& make_frame()
    {
        frame = new Tf_main_window;
        frame->SetSize(0, 0, 1400, 900);
        show_on_screen(*frame);
        return *frame;
    }
};

TEST_F(MainWindow, the_top_toolbar_holds_six_buttons_with_images_and_the_two_panels_box)
{
    Tf_main_window& window = make_frame();
    EXPECT_EQ(window.GetTitle(), "Tavlo");
    EXPECT_EQ(window.GetParent(), nullptr);
    const std::pair<wxButton*, const char*> buttons[] = {
        {window.start_button, "Start"}, {window.settings_button, "Settings"}, {window.project_button, "Project"},
        {window.about_button, "About"}, {window.updates_button, "Updates"},   {window.exit_button, "Exit"},
    };
    int left = -1;
    for (const auto& [button, caption] : buttons) {
        ASSERT_NE(button, nullptr) << caption;
        EXPECT_EQ(button->GetLabel(), caption);
        EXPECT_TRUE(button->GetBitmap().IsOk()) << caption;
        EXPECT_EQ(button->GetBitmap().GetWidth(), 32) << caption;
        EXPECT_GT(button->GetPosition().x, left) << caption << " follows the one before";
        left = button->GetPosition().x;
    }
    ASSERT_NE(window.two_panels_check, nullptr);
    EXPECT_EQ(window.two_panels_check->GetLabel(), "Two panels");
    EXPECT_GE(window.two_panels_check->GetPosition().x, window.exit_button->GetRect().GetRight() + 10);
}

TEST_F(MainWindow, the_frame_splits_data_and_results_and_keeps_the_notebook_hidden)
{
    Tf_main_window& window = make_frame();
    EXPECT_TRUE(window.main_splitter->IsSplit());
    EXPECT_EQ(window.main_splitter->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(window.main_splitter->GetMinimumPaneSize(), 100);
    EXPECT_EQ(window.main_splitter->GetWindow1(), static_cast<wxWindow*>(window.data_panel));
    EXPECT_EQ(window.main_splitter->GetWindow2(), static_cast<wxWindow*>(window.results_side->panel));
    EXPECT_EQ(window.main_splitter->GetSashPosition(), 500);
    EXPECT_EQ(window.data_splitter->GetSashPosition(), 400);
    EXPECT_FALSE(window.two_panel_notebook->IsShown());
    ASSERT_NE(window.two_panel_notebook->GetImageList(), nullptr);
    EXPECT_EQ(window.two_panel_notebook->GetImageList()->GetImageCount(), 2);
    EXPECT_EQ(window.parts_side->caption->GetLabel(), "PIECES");
    EXPECT_EQ(window.stock_side->caption->GetLabel(), "STOCK");
    EXPECT_EQ(window.results_side->status_text->GetLabel(), "         ");
    EXPECT_EQ(window.run->timer->GetId(), 1300);
    EXPECT_FALSE(window.run->timer->IsRunning());
    EXPECT_EQ(g_accept_state, t_accept_state::none);
    EXPECT_EQ(window.results_side->layout_page->layout_view().selected_sheet, nullptr);
    EXPECT_GT(g_program_settings.show_info_2d.drawing_margin, 10);
    EXPECT_EQ(g_program_settings.show_info_2d.drawing_margin,
              window.results_side->layout_page->measure_drawing_margin());
}

TEST_F(MainWindow, the_four_file_dialogs_open_in_the_data_folders)
{
    const fs::path data = test_home() / "data";
    fs::create_directories(data / "projects");
    fs::create_directories(data / "results");
    g_data_paths.projects_folder = (data / "projects/").wstring();
    g_data_paths.results_folder = (data / "results/").wstring();
    Tf_main_window& window = make_frame();
    set_text(txt_import, "Importieren");  // a later language does not reach dialogs built afterwards
    set_text(txt_save, "Sichern");
    const struct {
        t_lazy_file_dialog* dialog;
        const char* message;
        const char* wildcard;
        long style;
        const char* folder;
    } dialogs[] = {
        {&window.project_commands->project_open_dialog, "Import", "XML files (.xml)|*.xml",
         wxFD_OPEN | wxFD_FILE_MUST_EXIST, "projects/"},
        {&window.project_commands->project_save_dialog, "Export", "XML files (.xml)|*.xml",
         wxFD_SAVE | wxFD_OVERWRITE_PROMPT, "projects/"},
        {&window.table_export_dialog, "Save", "Comma separated (.csv)|*.csv|Excel (.xlsx)|*.xlsx",
         wxFD_SAVE | wxFD_OVERWRITE_PROMPT, "results/"},
        {&window.solution_export_dialog, "Save", "Comma separated (.csv)|*.csv|Excel (.xlsx)|*.xlsx",
         wxFD_SAVE | wxFD_OVERWRITE_PROMPT, "results/"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.message);
        EXPECT_FALSE(d.dialog->is_built()) << d.message << " waits for its first use";
        wxFileDialog& dialog = d.dialog->get();
        EXPECT_EQ(&d.dialog->get(), &dialog) << "built once";
        EXPECT_EQ(dialog.GetMessage(), d.message);
        EXPECT_EQ(dialog.GetWildcard(), d.wildcard);
        EXPECT_EQ(dialog.GetWindowStyle() & (wxFD_OPEN | wxFD_SAVE | wxFD_FILE_MUST_EXIST | wxFD_OVERWRITE_PROMPT),
                  d.style);
        EXPECT_EQ(d.dialog->folder(), (data / d.folder).string());
    }
}

// Not the toolkit's folder, which is the working directory.
TEST_F(MainWindow, without_data_folders_the_dialogs_open_in_the_documents_folder)
{
    Tf_main_window& window = make_frame();
    const wxString documents = desktop().user_folders().documents;
    EXPECT_EQ(window.project_commands->project_open_dialog.folder(), documents);
    EXPECT_EQ(window.table_export_dialog.folder(), documents);
}

TEST_F(MainWindow, the_interface_fonts_name_installed_faces)
{
    g_program_settings.font.face_name = L"Made Up Face";
    g_program_settings.font_print.face_name = L"DejaVu Serif";
    g_interface_layout.font_grid.face_name = L"";
    make_frame();
    EXPECT_NE(g_program_settings.font.face_name, L"Made Up Face");
    EXPECT_FALSE(g_program_settings.font.face_name.empty());
    EXPECT_EQ(g_program_settings.font_print.face_name, L"DejaVu Serif");
    EXPECT_FALSE(g_interface_layout.font_grid.face_name.empty());
}

// Exit asks the frame to close, so a close handler can still keep it open, as with the close box.
TEST_F(MainWindow, exit_closes_like_the_close_box)
{
    Tf_main_window& window = make_frame();
    bool could_veto = false;
    bool keep_open = true;
    window.Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        could_veto = event.CanVeto();
        if (keep_open) event.Veto();
        else event.Skip();
    });
    click(*window.exit_button);
    pump_events();
    EXPECT_TRUE(could_veto);
    EXPECT_FALSE(window.IsBeingDeleted());

    keep_open = false;
    click(*window.exit_button);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(&window));
    frame = nullptr;
    pump_events();
}

// The stored sashes are applied once, on the first size event that finds the frame maximised.
TEST_F(MainWindow, the_first_maximised_size_applies_the_stored_sashes_once)
{
    const struct {
        const char* name;
        bool maximised;
        int two_panels;
        int data_sash;
        int main_sash;
    } cases[] = {
        {"not maximised", false, 0, 400, 500},
        {"maximised", true, 0, 300, 450},
        {"maximised with two panels", true, 1, 300, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_interface_layout.reset_defaults();
        test_desktop().set_maximized(false);
        Tf_main_window& window = make_frame();
        g_interface_layout.PartsPanelHeight = 300;
        g_interface_layout.BasicDataWidth = 450;
        g_interface_layout.two_panels = static_cast<std::uint8_t>(c.two_panels);
        test_desktop().set_maximized(c.maximised);
        window.SetSize(1400, 901);
        pump_events();
        EXPECT_EQ(window.data_splitter->GetSashPosition(), c.data_sash);
        EXPECT_EQ(window.main_splitter->GetSashPosition(), c.main_sash);
        EXPECT_EQ(window.sashes_applied, c.maximised);

        window.data_splitter->SetSashPosition(250);
        window.main_splitter->SetSashPosition(560);
        window.SetSize(1400, 900);
        pump_events();
        if (c.maximised) {
            EXPECT_EQ(window.data_splitter->GetSashPosition(), 250) << "the user's sash stays";
            EXPECT_EQ(window.main_splitter->GetSashPosition(), 560);
        }
        window.Destroy();
        frame = nullptr;
        pump_events();
    }
}

TEST_F(MainWindow, nested_canvas_pauses_bind_the_handlers_again_only_at_the_end)
{
    Tf_main_window& window = make_frame();
    {
        t_canvas_events_paused outer(window);
        EXPECT_TRUE(window.results_side->layout_page->layout_canvas_paused());
        {
            t_canvas_events_paused inner(window);
        }
        EXPECT_TRUE(window.results_side->layout_page->layout_canvas_paused());
    }
    EXPECT_FALSE(window.results_side->layout_page->layout_canvas_paused());
}

}  // namespace
