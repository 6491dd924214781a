// The file choosers of the main frame and of its result dialogs, shown for real: every save accepts
// the name it proposes (the extension of the file type chosen is added, and the format follows
// it), twice in a row in its own folder; every chooser opens in its folder each time, the folder of
// the file last chosen in it or its standard one, never the working directory the program was
// started from.

#include "windows/control_ids.h"
#include "windows/dialogs/choose_current_or_all_layouts_window.h"
#include "windows/dialogs/statistics_window.h"
#include "windows/dialogs/tabular_view_window.h"
#include "windows/harness/app_session.h"
#include "windows/harness/solved_project.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/project_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/parts/parts_commands.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/table_side.h"

#include "files/data_paths.h"
#include "files/program_settings.h"
#include "model/file_helpers.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The process's working directory moved for the scope, as a program started from elsewhere.
class t_working_directory {
public:
    explicit t_working_directory(const fs::path& folder) : previous_(fs::current_path())
    {
        fs::create_directories(folder);
        fs::current_path(folder);
    }
    ~t_working_directory() { fs::current_path(previous_); }
    t_working_directory(const t_working_directory&) = delete;
    t_working_directory& operator=(const t_working_directory&) = delete;

private:
    fs::path previous_;
};

fs::path folder_path(const std::wstring& folder) { return fs::path(folder).lexically_normal(); }
fs::path folder_path(const wxString& folder) { return folder_path(folder.ToStdWstring()); }

// Equal folders, whether or not they end with a separator.
bool same_folder(const fs::path& a, const fs::path& b)
{
    return (a / "").lexically_normal() == (b / "").lexically_normal();
}

Tf_main_window& frame() { return *g_main_window; }

bool show_results_page(wxWindow* page)
{
    wxNotebook& notebook = *frame().results_side->results_notebook;
    for (std::size_t i = 0; i < notebook.GetPageCount(); ++i)
        if (notebook.GetPage(i) == page) notebook.SetSelection(i);
    return notebook.GetCurrentPage() == page;
}

// The program started from another folder, with a solved project on show.
struct FileDialogs : ::testing::Test {
    std::unique_ptr<t_working_directory> elsewhere;
    std::unique_ptr<t_app_session> session;
    std::unique_ptr<t_solved_project> project;

    void SetUp() override
    {
        elsewhere = std::make_unique<t_working_directory>(test_home() / "elsewhere");
        session = std::make_unique<t_app_session>();
        project = std::make_unique<t_solved_project>();
        frame().parts_side->fill_grid();
        frame().stock_side->fill_grid();
        frame().results_side->rebuild_results_pages();
    }

    void TearDown() override
    {
        session->end();
        project.reset();
        session.reset();
        elsewhere.reset();
        EXPECT_TRUE(fs::is_empty(test_home() / "elsewhere")) << "nothing lands in the working directory";
    }
};

void accept_modal() { test_desktop().answer_modal(k_dialog_ok); }

// Queues the chooser's answer; a command calls it where its chooser comes, after its other dialogs.
using t_chooser_answer = std::function<void()>;

// One save command: how it is given, the folder it saves in, the file type picked in the chooser
// and, where the command proposes no name, the name typed (without extension).
struct t_save_case {
    const char* name;
    std::function<void(const t_chooser_answer&)> command;
    std::wstring t_data_paths::*folder;
    int filter_index;
    const char* typed_name;
    const char* extension;
    const char* first_bytes;  // how the format begins
};

// A command of the results toolbar on the page given, its options dialog accepted.
std::function<void(const t_chooser_answer&)> on_page(wxPanel* (*page)(), wxButton* t_results_side::*button)
{
    return [page, button](const t_chooser_answer& chooser) {
        ASSERT_TRUE(show_results_page(page()));
        accept_modal();
        chooser();
        click(*(*frame().results_side.*button));
    };
}

wxPanel* bar_page() { return frame().bar_page->results_1d_page; }
wxPanel* sheet_page() { return frame().results_side->layout_page->panel; }

// A command, its options dialog (if any) accepted.
std::function<void(const t_chooser_answer&)> command(std::function<void()> run, bool options = true)
{
    return [run = std::move(run), options](const t_chooser_answer& chooser) {
        if (options) accept_modal();
        chooser();
        run();
    };
}

void sheet_images(const t_chooser_answer& chooser)
{
    ASSERT_TRUE(show_results_page(frame().results_side->layout_page->panel));
    test_desktop().answer_modal([](wxDialog& shown) {
        static_cast<Tf_choose_current_or_all_layouts_window&>(shown).current_image->SetValue(true);
        return k_dialog_ok;
    });
    accept_modal();  // the height
    chooser();
    click(*frame().results_side->save_table_button);
}

void statistics_csv(const t_chooser_answer& chooser)
{
    test_desktop().answer_modal([chooser](wxDialog& shown) {
        accept_modal();  // the sections
        chooser();
        click(*static_cast<Tf_statistics_window&>(shown).save_button);
        return k_dialog_ok;
    });
    click(*frame().results_side->statistics_button);
}

std::function<void(const t_chooser_answer&)> tabular(wxButton* Tf_tabular_view_window::*button)
{
    return [button](const t_chooser_answer& chooser) {
        ASSERT_TRUE(show_results_page(frame().results_side->layout_page->panel));
        test_desktop().answer_modal([button, chooser](wxDialog& shown) {
            accept_modal();  // the options
            chooser();
            click(*(static_cast<Tf_tabular_view_window&>(shown).*button));
            return k_dialog_ok;
        });
        click(*frame().results_side->tabular_button);
    };
}

const char* const k_xml = "<?xml";
const char* const k_csv = "\xEF\xBB\xBF";
const char* const k_xlsx = "PK";
const char* const k_dxf = "";

const t_save_case k_save_cases[] = {
    {"parts_save", command([] { frame().parts_commands->on_parts_save_clicked(); }, false),
     &t_data_paths::parts_folder, -1, "", "xml", k_xml},
    {"parts_save_as", command([] { frame().parts_commands->on_parts_save_as(); }, false), &t_data_paths::parts_folder,
     -1, "", "xml", k_xml},
    {"parts_export", command([] { frame().parts_side->export_csv(); }), &t_data_paths::parts_folder, -1, "", "csv", k_csv},
    {"stock_export", command([] { frame().stock_side->export_csv(); }), &t_data_paths::data_folder, -1, "", "csv", k_csv},
    {"project_export", command([] { frame().project_commands->export_project(); }), &t_data_paths::projects_folder,
     -1, "", "xml", k_xml},
    {"project_export_everything", command([] { frame().project_commands->export_project_everything(); }, false),
     &t_data_paths::projects_folder, -1, "", "xml", k_xml},
    {"bar_table_as_xlsx", on_page(bar_page, &t_results_side::save_table_button),
     &t_data_paths::results_folder, 1, "bars", "xlsx", k_xlsx},
    {"bars_one_by_one", on_page(bar_page, &t_results_side::save_solution_button),
     &t_data_paths::results_folder, -1, "", "csv", k_csv},
    {"bars_dxf", on_page(bar_page, &t_results_side::save_dxf_button), &t_data_paths::results_folder, -1,
     "", "dxf", k_dxf},
    {"sheet_image_png", sheet_images, &t_data_paths::results_folder, 0, "", "png", "\x89PNG"},
    {"sheet_image_jpeg", sheet_images, &t_data_paths::results_folder, 1, "", "jpeg", "\xFF\xD8"},
    {"sheet_image_bmp", sheet_images, &t_data_paths::results_folder, 2, "", "bmp", "BM"},
    {"sheet_image_dotted_name", sheet_images, &t_data_paths::results_folder, 0, "Kitchen v1.2", "png", "\x89PNG"},
    {"sheets_as_xlsx", on_page(sheet_page, &t_results_side::save_solution_button), &t_data_paths::results_folder,
     1, "", "xlsx", k_xlsx},
    {"sheets_as_csv", on_page(sheet_page, &t_results_side::save_solution_button), &t_data_paths::results_folder,
     0, "", "csv", k_csv},
    {"sheets_dotted_name", on_page(sheet_page, &t_results_side::save_solution_button),
     &t_data_paths::results_folder, 0, "Order 2024.05", "csv", k_csv},
    {"sheet_dxf", on_page(sheet_page, &t_results_side::save_dxf_button), &t_data_paths::results_folder, -1, "",
     "dxf", k_dxf},
    {"statistics_csv", statistics_csv, &t_data_paths::results_folder, -1, "statistics", "csv", ""},
    {"tabular_csv", tabular(&Tf_tabular_view_window::save_csv_button), &t_data_paths::results_folder, -1, "pieces",
     "csv", k_csv},
    {"tabular_cut_coordinates", tabular(&Tf_tabular_view_window::save_text_button), &t_data_paths::results_folder, -1,
     "", "txt", ""},
};

void PrintTo(const t_save_case& c, std::ostream* out) { *out << c.name; }

struct SaveCommand : FileDialogs, ::testing::WithParamInterface<t_save_case> {};

// Twice in a row, a second apart: the name the chooser proposes (or the one typed) is accepted as it
// stands; the file gets the extension of the type chosen, is written in that format and lands in
// the command's folder both times.
TEST_P(SaveCommand, accepts_its_proposed_name_twice_in_its_folder)
{
    const t_save_case& c = GetParam();
    const fs::path folder = folder_path(g_data_paths.*c.folder);
    for (std::time_t now : {1761303907, 1761303908}) {
        SCOPED_TRACE(now);
        test_desktop().set_current_time(now);
        parts_file_state().chosen(L"");
        const std::size_t asked = test_desktop().asked().size();
        c.command([&c] { test_desktop().accept_in_chooser(c.filter_index, c.typed_name); });
        ASSERT_GT(test_desktop().asked().size(), asked);
        const t_prompt& chooser = test_desktop().asked().back();
        ASSERT_EQ(chooser.kind, t_prompt_kind::file_chooser) << "and no box after it";
        EXPECT_TRUE(same_folder(folder_path(chooser.directory), folder)) << chooser.directory;
        const std::string stem = *c.typed_name != '\0' ? std::string(c.typed_name) : chooser.file_name.utf8_string();
        if (*c.typed_name == '\0') {
            EXPECT_NE(stem.find(local_time_stamp(now)), std::string::npos) << stem;
        }
        const fs::path file = folder / (stem + "." + c.extension);
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_EQ(read_file(file).substr(0, std::string(c.first_bytes).size()), c.first_bytes);
        if (*c.typed_name != '\0') fs::rename(file, folder / (stem + "_first." + c.extension));
    }
}

INSTANTIATE_TEST_SUITE_P(Window, SaveCommand, ::testing::ValuesIn(k_save_cases),
                         [](const ::testing::TestParamInfo<t_save_case>& info) { return std::string(info.param.name); });

// One chooser that opens files: the command and the folder it starts in.
struct t_open_case {
    const char* name;
    std::function<void()> command;
    std::function<fs::path()> folder;
};

fs::path data_folder(std::wstring t_data_paths::*folder) { return folder_path(g_data_paths.*folder); }

const t_open_case k_open_cases[] = {
    {"project_import", [] { frame().project_commands->import_project(); },
     [] { return data_folder(&t_data_paths::projects_folder); }},
    {"parts_open", [] { frame().parts_commands->open_parts_file(); },
     [] { return data_folder(&t_data_paths::parts_folder); }},
    {"parts_open_and_append", [] { frame().parts_commands->append_parts_file(); },
     [] { return data_folder(&t_data_paths::parts_folder); }},
    {"parts_import", [] { frame().parts_side->import_rows(); }, [] { return folder_path(desktop().user_folders().documents); }},
    {"stock_import", [] { frame().stock_side->import_rows(); }, [] { return data_folder(&t_data_paths::data_folder); }},
};

void PrintTo(const t_open_case& c, std::ostream* out) { *out << c.name; }

struct OpenCommand : FileDialogs, ::testing::WithParamInterface<t_open_case> {};

// Shown twice, the chooser opens in the command's folder both times.
TEST_P(OpenCommand, opens_in_its_folder_each_time)
{
    const t_open_case& c = GetParam();
    g_project->parts.saved = 1;  // no question before opening
    parts_file_state().filled();
    for (int round = 0; round < 2; ++round) {
        test_desktop().cancel_in_chooser();
        c.command();
        const t_prompt& chooser = test_desktop().asked().back();
        ASSERT_EQ(chooser.kind, t_prompt_kind::file_chooser);
        EXPECT_TRUE(same_folder(folder_path(chooser.directory), c.folder())) << round << ": " << chooser.directory;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, OpenCommand, ::testing::ValuesIn(k_open_cases),
                         [](const ::testing::TestParamInfo<t_open_case>& info) { return std::string(info.param.name); });

}  // namespace
