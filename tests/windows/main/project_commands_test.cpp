// The project commands of the main frame through their handlers, with the choosers and dialogs
// answered by the test desktop: the sections exported and imported, the names proposed and typed,
// the save question before an import, the failures, the description, and the selector's dispatch.
// Written files are read by Debian's Python.

#include "windows/control_ids.h"
#include "windows/dialogs/project_about_window.h"
#include "windows/dialogs/project_options_window.h"
#include "windows/dialogs/project_selector_window.h"
#include "windows/dialogs/sort_options_window.h"
#include "windows/harness/app_session.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"
#include "windows/main/project_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/parts_list_file.h"
#include "files/program_settings.h"
#include "files/project_file.h"
#include "project/project.h"
#include "export/csv_export_options.h"
#include "project/run_preparation.h"
#include "texts/languages.h"

#include "editor/layout_view_state.h"
#include "fixed_clock.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

t_mixed_number decimal(double value) { return t_mixed_number::from_double(value); }

// The sections a project file holds, in file order, and its comment.
constexpr const char* k_sections_script = R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
names = ("parts", "stock", "technical_parameters", "interface_settings", "results")
print(" ".join(child.tag for child in root if child.tag in names))
print(repr(root.findtext("comments")))
)";

std::string sections_in(const fs::path& file) { return run_python(k_sections_script, file); }

// What a prompt was: its kind and caption.
std::string describe(const t_prompt& prompt)
{
    switch (prompt.kind) {
    case t_prompt_kind::message_box: return "box " + prompt.caption.utf8_string() + ": " + prompt.text.utf8_string();
    case t_prompt_kind::file_chooser: return "chooser " + prompt.caption.utf8_string();
    case t_prompt_kind::modal_dialog: return "dialog " + prompt.caption.utf8_string();
    default: return to_string(prompt.kind);
    }
}

std::vector<std::string> asked_since(std::size_t first)
{
    std::vector<std::string> asked;
    const std::vector<t_prompt>& prompts = test_desktop().asked();
    for (std::size_t i = first; i < prompts.size(); ++i) asked.push_back(describe(prompts[i]));
    return asked;
}

struct ProjectCommands : ::testing::Test {
    std::unique_ptr<t_project> project;
    std::unique_ptr<t_project_metadata> metadata;
    Tf_main_window* frame = nullptr;

    void SetUp() override
    {
        use_default_program_settings();
        g_data_paths = t_data_paths{};
        g_stock_file_path = set_up_data_folder(g_data_paths, test_home().wstring());
        project = std::make_unique<t_project>();
        g_project = project.get();
        std::tm created{};
        metadata = std::make_unique<t_project_metadata>(created);
        g_project_metadata = metadata.get();
        test_desktop().set_current_time(fixed_clock());
        frame = show_main_window(1400, 900);
    }

    void TearDown() override
    {
        if (!frame->IsBeingDeleted()) frame->Destroy();
        pump_events();
        g_project_metadata = nullptr;
        g_project = nullptr;
    }

    // The sample job solved into sheet layouts.
    void solve_sample()
    {
        project->fill_sample_data();
        prepare_run(*project);
        ASSERT_EQ(run_optimization({}).code, 0);
        ASSERT_GT(project->sheets_2d.count(), 0u);
    }

    Tf_project_import_export_options_window& options() { return *g_project_options_window.find(); }
};

// A user's click on the box, when it is enabled and not yet in that state.
void set_box(wxCheckBox& box, bool checked)
{
    if (box.IsThisEnabled() && box.GetValue() != checked) click_check_box(box, checked);
}

using t_look = std::function<void(Tf_project_import_export_options_window&)>;

// The options dialog, answered after a look at it: Results first, then the other three boxes where
// Results left them free; OK.
void answer_options(bool parts, bool stock, bool technical, bool results, const t_look& look = {})
{
    test_desktop().answer_modal([=](wxDialog& dialog) {
        auto& window = static_cast<Tf_project_import_export_options_window&>(dialog);
        if (look) look(window);
        set_box(*window.results_check, results);
        set_box(*window.parts_check, parts);
        set_box(*window.stock_check, stock);
        set_box(*window.technical_check, technical);
        return k_dialog_ok;
    });
}

// ---- Export everything and export

TEST_F(ProjectCommands, export_everything_proposes_the_stamped_name_and_writes_every_section_with_the_origin)
{
    solve_sample();
    frame->parts_side->file.chosen((test_home() / "kitchen.xml").wstring());
    test_desktop().answer_file(wxString((test_home() / "job").string()));
    frame->project_commands->export_project_everything();
    const std::vector<t_prompt>& asked = test_desktop().asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].file_name, "Project_TAVL_2025_10_24_13_05_07");
    EXPECT_EQ(asked[0].caption, "Export");
    EXPECT_TRUE(asked[0].style & wxFD_OVERWRITE_PROMPT);
    const fs::path written = test_home() / "job.xml";
    ASSERT_TRUE(fs::exists(written));
    EXPECT_EQ(sections_in(written), "parts stock technical_parameters interface_settings results\n''\n");
    const std::string origin = run_python(R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.findtext("demand_file_name")); print(root.findtext("working_dir"))
)", written);
    EXPECT_EQ(origin, (test_home() / "kitchen.xml").string() + "\n" + fs::path(g_data_paths.data_folder).string() + "\n");

    test_desktop().answer_file(wxString((test_home() / "again").string()));
    frame->project_commands->export_project_everything();
    EXPECT_EQ(test_desktop().asked().back().file_name, "Project_TAVL_2025_10_24_13_05_07")
        << "two exports in one second propose the same name";
}

TEST_F(ProjectCommands, export_writes_exactly_the_sections_chosen_with_the_comment_trimmed)
{
    solve_sample();
    metadata->comments = L"current";
    const struct {
        const char* name;
        bool parts, stock, technical, results;
        const char* comment;
        const char* expected;
    } cases[] = {
        {"everything through Results", false, false, false, true, "  Kitchen, floor 2 \n\n",
         "parts stock technical_parameters results\n'  Kitchen, floor 2'\n"},
        {"Results off, parts off", false, true, true, false, "\tnote\r\n", "stock technical_parameters\n'\\tnote'\n"},
        {"nothing", false, false, false, false, "", "\n''\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxString shown_comment;
        test_desktop().answer_modal([&](wxDialog&) {
            shown_comment = options().comment_text->GetValue();
            EXPECT_TRUE(options().comment_text->IsEditable());
            EXPECT_TRUE(options().results_check->IsThisEnabled());
            set_box(*options().results_check, c.results);
            set_box(*options().parts_check, c.parts);
            set_box(*options().stock_check, c.stock);
            set_box(*options().technical_check, c.technical);
            options().comment_text->SetValue(c.comment);
            return k_dialog_ok;
        });
        const fs::path file = test_home() / ("export_" + std::to_string(++n) + ".xml");
        test_desktop().answer_file(wxString(file.string()));
        const std::wstring before = metadata->comments;
        frame->project_commands->export_project();
        EXPECT_EQ(shown_comment, wxString(before)) << "the box shows the project's comment";
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(sections_in(file), c.expected);
    }
    EXPECT_EQ(metadata->comments, L"");
}

TEST_F(ProjectCommands, export_offers_results_only_when_a_sheet_or_bar_result_exists)
{
    const struct {
        const char* name;
        bool sheets, bars, free_shapes;
        bool offered;
    } cases[] = {
        {"no results", false, false, false, false},
        {"free shapes only, which project files do not store", false, false, true, false},
        {"bars", false, true, false, true},
        {"sheets", true, false, false, true},
    };
    for (const auto& c : cases) {
        project->clear_results();
        if (c.sheets) project->sheets_2d.append(std::make_unique<t_sheet_result>());
        if (c.bars) project->bars.append(std::make_unique<t_bar_result>());
        if (c.free_shapes) project->sheets_any.append(std::make_unique<t_any_sheet_result>());
        test_desktop().answer_modal([&](wxDialog&) {
            EXPECT_EQ(options().results_check->IsThisEnabled(), c.offered) << c.name;
            EXPECT_EQ(options().results_check->GetValue(), c.offered) << c.name;
            EXPECT_EQ(options().parts_check->IsThisEnabled(), !c.offered) << c.name;
            EXPECT_TRUE(options().parts_check->GetValue()) << c.name;
            return k_dialog_cancel;
        });
        frame->project_commands->export_project();
    }
    EXPECT_EQ(asked_since(0).size(), 4u) << "Cancel asks for no file";
}

TEST_F(ProjectCommands, a_typed_name_gets_xml_unless_it_has_an_extension_and_an_existing_xml_is_asked_about)
{
    const fs::path old_file = test_home() / "old.xml";
    std::ofstream(old_file) << "old";
    const auto path = [](const char* name) { return wxString((test_home() / name).string()); };
    const struct {
        const char* name;
        std::vector<const char*> typed;
        std::vector<int> replace_answers;
        const char* written;
        std::vector<std::string> asked;
    } cases[] = {
        {"no extension", {"plan"}, {}, "plan.xml", {"chooser Export"}},
        {"another extension", {"plan.txt"}, {}, "plan.txt", {"chooser Export"}},
        {"old.xml kept on No, and the chooser again", {"old", "new"}, {wxNO}, "new.xml",
         {"chooser Export", "box Confirm: File 'old.xml' already exists, do you really want to overwrite it?",
          "chooser Export"}},
        {"old.xml replaced on Yes", {"old"}, {wxYES}, "old.xml",
         {"chooser Export", "box Confirm: File 'old.xml' already exists, do you really want to overwrite it?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t first = test_desktop().asked().size();
        test_desktop().answer_file(path(c.typed[0]));
        for (std::size_t i = 0; i < c.replace_answers.size(); ++i) {
            test_desktop().answer_message(c.replace_answers[i]);
            if (i + 1 < c.typed.size()) test_desktop().answer_file(path(c.typed[i + 1]));
        }
        frame->project_commands->export_project_everything();
        EXPECT_EQ(asked_since(first), c.asked);
        EXPECT_EQ(sections_in(test_home() / c.written), "technical_parameters interface_settings\n''\n");
        if (c.replace_answers == std::vector<int>{wxNO}) {
            EXPECT_EQ(read_file(old_file), "old");
            EXPECT_EQ(test_desktop().asked().back().file_name, "old.xml") << "the chooser shows the name again";
        }
    }
}

TEST_F(ProjectCommands, an_unwritable_path_shows_cannot_save_the_file_and_changes_nothing)
{
    std::ofstream(test_home() / "file.txt") << "x";
    const wxString below_a_file((test_home() / "file.txt" / "sub" / "job.xml").string());
    test_desktop().answer_file(below_a_file);
    test_desktop().answer_message(wxOK);
    frame->project_commands->export_project_everything();
    answer_options(true, true, true, false);
    test_desktop().answer_file(below_a_file);
    test_desktop().answer_message(wxOK);
    frame->project_commands->export_project();
    const std::string told = "box Message: Cannot save the file: " + below_a_file.utf8_string();
    EXPECT_EQ(asked_since(0),
              (std::vector<std::string>{"chooser Export", told, "dialog Options", "chooser Export", told}));
    EXPECT_EQ(test_desktop().asked()[1].parent, nullptr);
    EXPECT_EQ(read_file(test_home() / "file.txt"), "x");
}

// ---- Import

// A file with every section: the sample parts (the first at 45 degrees), the sample stock (the
// first sheet trimmed), technical parameters of its own, the sheet layouts and a comment.
fs::path write_source_project(t_project_metadata& metadata)
{
    const fs::path path = test_home() / "source.xml";
    t_project source;
    t_project* const kept = g_project;
    g_project = &source;
    source.fill_sample_data();
    source.parts.rows[0].angle_1 = 45.0;
    source.stock.rows[0].trim.left_thick = decimal(10);
    prepare_run(source);
    run_optimization({});
    EXPECT_GT(source.sheets_2d.count(), 0u);
    source.technical_parameters.linear.optimization_level = 7;
    source.technical_parameters.rectangular.num_threads = 64;
    const std::wstring comments = metadata.comments;
    metadata.comments = L"From the file";
    EXPECT_TRUE(write_project_file(path.wstring(), source, t_project_sections{}));
    metadata.comments = comments;
    g_project = kept;
    return path;
}

struct t_current_tables {
    std::size_t parts;
    double part_angle;
    std::size_t stock;
    double stock_trim;
};

TEST_F(ProjectCommands, import_takes_the_sections_chosen_and_cleans_only_the_tables_it_read)
{
    const fs::path source = write_source_project(*metadata);
    test_desktop().set_processor_count(3);
    const fs::path open_parts = test_home() / "open.xml";
    const struct {
        const char* name;
        bool parts, stock, technical, results;
        t_current_tables after;
        bool parts_file_open;
        bool no_stock_before = false;  // an empty, saved stock table
    } cases[] = {
        {"technical parameters only", false, false, true, false, {1, 30.0, 1, 5.0}, true},
        {"stock", false, true, false, false, {1, 30.0, 2, 0.0}, true},
        {"stock into an empty table", false, true, false, false, {1, 30.0, 2, 0.0}, true, true},
        {"parts", true, false, false, false, {3, 90.0, 1, 5.0}, false},
        {"everything through Results", false, false, false, true, {3, 90.0, 2, 0.0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& file : {fs::path(g_stock_file_path), fs::path(g_data_paths.backup_stock_folder)})
            fs::remove_all(file);
        fs::create_directories(g_data_paths.backup_stock_folder);
        project = std::make_unique<t_project>();
        g_project = project.get();
        project->parts.rows.emplace_back().length = decimal(111);
        project->parts.rows[0].angle_1 = 30.0;
        if (!c.no_stock_before) project->stock.rows.emplace_back().trim.left_thick = decimal(5);
        project->technical_parameters.rectangular.num_threads = 8;
        frame->parts_side->file.chosen(open_parts.wstring());
        frame->results_side->layout_page->layout_view().results_from_file = false;
        metadata->comments = L"current";

        const std::size_t first = test_desktop().asked().size();
        test_desktop().answer_file(wxString(source.string()));
        answer_options(c.parts, c.stock, c.technical, c.results, [&](Tf_project_import_export_options_window& window) {
            EXPECT_TRUE(frame->results_side->layout_page->layout_canvas_paused());
            EXPECT_EQ(window.comment_text->GetValue(), "From the file");
            EXPECT_FALSE(window.comment_text->IsEditable());
            EXPECT_TRUE(window.results_check->IsThisEnabled()) << "the file holds results";
            EXPECT_TRUE(window.stock_check->GetValue()) << "the file holds stock";
        });
        frame->project_commands->import_project();

        EXPECT_EQ(asked_since(first), (std::vector<std::string>{"chooser Import", "dialog Options"}));
        EXPECT_FALSE(frame->results_side->layout_page->layout_canvas_paused());
        const t_project& p = *project;
        EXPECT_EQ(p.parts.rows.size(), c.after.parts);
        EXPECT_EQ(p.parts.rows[0].angle_1, c.after.part_angle);
        EXPECT_EQ(p.stock.rows.size(), c.after.stock);
        EXPECT_EQ(p.stock.rows[0].trim.left_thick.to_double(), c.after.stock_trim);
        EXPECT_EQ(p.technical_parameters.linear.optimization_level == 7, c.technical || c.results);
        EXPECT_EQ(p.technical_parameters.rectangular.num_threads, 3) << "lowered to the processors";
        EXPECT_EQ(metadata->comments, L"From the file");
        EXPECT_EQ(frame->parts_side->file.path().empty(), !c.parts_file_open);
        const bool took_parts = c.parts || c.results;
        const bool took_stock = c.stock || c.results;
        EXPECT_EQ(p.parts.saved, took_parts ? 0 : 1);
        EXPECT_EQ(p.stock.saved, took_stock ? 0 : 1) << "imported stock stays unsaved";
        EXPECT_EQ(fs::exists(g_stock_file_path), took_stock);
        EXPECT_EQ(fs::exists(fs::path(g_data_paths.backup_stock_folder) / "stock_2025_10_24_13_5_7.xml"), took_stock);
        if (took_stock) {
            EXPECT_EQ(run_python(R"(
import sys, xml.etree.ElementTree as ET
print(len(ET.parse(sys.argv[1]).getroot().find("stock")))
)", g_stock_file_path), "2\n");
        }
        EXPECT_EQ(p.sheets_2d.count() > 0, c.results);
        EXPECT_EQ(p.summary_2d.piece_count > 0, c.results) << "statistics rebuilt from the results";
        EXPECT_EQ(frame->results_side->layout_page->layout_view().results_from_file, c.results);
        EXPECT_TRUE(p.stop.load());
    }
}

TEST_F(ProjectCommands, an_unreadable_file_shows_error_loading_file_and_changes_nothing)
{
    const fs::path broken = test_home() / "broken.xml";
    std::ofstream(broken) << "<data><parts>";
    project->parts.rows.emplace_back().angle_1 = 30.0;
    project->technical_parameters.linear.optimization_level = 3;
    metadata->comments = L"current";
    test_desktop().answer_file(wxString(broken.string()));
    test_desktop().answer_message(wxOK);
    frame->project_commands->import_project();
    EXPECT_EQ(asked_since(0),
              (std::vector<std::string>{"chooser Import", "box Error: Error loading file.\n" + broken.string()}));
    EXPECT_EQ(project->parts.rows.size(), 1u);
    EXPECT_EQ(project->parts.rows[0].angle_1, 30.0);
    EXPECT_EQ(project->technical_parameters.linear.optimization_level, 3);
    EXPECT_EQ(metadata->comments, L"current");
}

// The file is read again after the options dialog, which may stay open while it changes: a file
// that can no longer be read shows the error and leaves the results of the run as they were.
TEST_F(ProjectCommands, a_file_spoilt_while_the_options_are_open_keeps_the_results)
{
    solve_sample();
    project->parts.saved = 1;
    const std::size_t sheets = project->sheets_2d.count();
    g_accept_state = t_accept_state::can_apply;
    const fs::path source = write_source_project(*metadata);
    test_desktop().answer_file(wxString(source.string()));
    answer_options(false, false, true, false,
                   [&](Tf_project_import_export_options_window&) { std::ofstream(source) << "<data><parts>"; });
    test_desktop().answer_message(wxOK);
    frame->project_commands->import_project();
    EXPECT_EQ(asked_since(0), (std::vector<std::string>{"chooser Import", "dialog Options",
                                                        "box Error: Error loading file.\n" + source.string()}));
    EXPECT_EQ(project->sheets_2d.count(), sheets);
    EXPECT_EQ(g_accept_state, t_accept_state::can_apply);
}

TEST_F(ProjectCommands, import_asks_to_save_changed_parts_and_stops_unless_they_are_kept_or_let_go)
{
    std::ofstream(test_home() / "file.txt") << "x";
    const wxString unwritable((test_home() / "file.txt" / "parts.xml").string());
    const wxString parts_file((test_home() / "parts.xml").string());
    const std::string question = "box Info: The parts have been changed. Do you want to save them?";
    const std::string cannot_save = "box Message: Cannot save the file: " + unwritable.utf8_string();
    const struct {
        const char* name;
        bool saved, grid_edited;
        const char* open_path;  // "" for no parts list open
        int answer;             // 0: not asked
        bool choose;            // answer the parts Save chooser (with parts_file) instead of cancelling it
        std::vector<std::string> asked;
        bool written;
    } cases[] = {
        {"saved and not edited", true, false, "", 0, false, {"chooser Import"}, false},
        {"Cancel", false, false, "", wxCANCEL, false, {question}, false},
        {"edited in the grid only, No", true, true, "", wxNO, false, {question, "chooser Import"}, false},
        {"Yes, the file choice cancelled", false, false, "", wxYES, false, {question, "chooser Save"}, false},
        {"Yes, the file chosen", false, false, "", wxYES, true, {question, "chooser Save", "chooser Import"}, true},
        {"Yes to an open file that cannot be written", false, false, "unwritable", wxYES, false,
         {question, cannot_save}, false},
        {"Yes to the open file", false, false, "parts", wxYES, false, {question, "chooser Import"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(parts_file.utf8_string());
        project->parts.rows.assign(1, t_part_record{});
        project->parts.saved = c.saved ? 1 : 0;
        if (c.grid_edited)
            frame->parts_side->file.edited();
        else
            frame->parts_side->file.filled();
        const std::string open = c.open_path;
        frame->parts_side->file.chosen(open.empty() ? L"" : (open == "parts" ? parts_file : unwritable).ToStdWstring());
        const std::size_t first = test_desktop().asked().size();
        if (c.answer != 0) test_desktop().answer_message(c.answer);
        if (c.answer == wxYES && open.empty()) {
            if (c.choose)
                test_desktop().answer_file(wxString((test_home() / "parts").string()));  // .xml added
            else
                test_desktop().cancel_file();
        }
        if (c.answer == wxYES && open == "unwritable") test_desktop().answer_message(wxOK);
        if (c.asked.back() == "chooser Import") test_desktop().cancel_file();
        frame->project_commands->import_project();
        EXPECT_EQ(asked_since(first), c.asked);
        if (c.asked.size() > 1 && c.asked[1] == "chooser Save") {
            EXPECT_EQ(test_desktop().asked()[first + 1].file_name, "PIECES_2025_10_24_13_05_07");
        }
        EXPECT_EQ(fs::exists(parts_file.utf8_string()), c.written);
        if (c.answer == wxYES && c.asked.back() != "chooser Import") {
            EXPECT_EQ(project->parts.saved, 0);
        }
    }
}

// ---- The description and the selector

TEST_F(ProjectCommands, the_description_shows_the_comment_and_keeps_ok_text_without_trailing_white_space)
{
    metadata->comments = L"  Kitchen";
    test_desktop().answer_modal([&](wxDialog&) {
        EXPECT_EQ(g_project_about_window.find()->comment_text->GetValue(), "  Kitchen");
        g_project_about_window.find()->comment_text->SetValue("  Kitchen and hall \n");
        return k_dialog_cancel;
    });
    frame->project_commands->edit_project_description();
    EXPECT_EQ(metadata->comments, L"  Kitchen") << "Cancel keeps the comment";
    test_desktop().answer_modal([&](wxDialog&) {
        EXPECT_TRUE(frame->results_side->layout_page->layout_canvas_paused());
        EXPECT_EQ(g_project_about_window.find()->comment_text->GetValue(), "  Kitchen");
        g_project_about_window.find()->comment_text->SetValue("  Kitchen and hall \n");
        return k_dialog_ok;
    });
    frame->project_commands->edit_project_description();
    EXPECT_EQ(metadata->comments, L"  Kitchen and hall");
}

TEST_F(ProjectCommands, the_selector_runs_the_command_of_its_button_and_nothing_for_the_other_codes)
{
    const auto choose = [](int code, const char* key_name) {
        test_desktop().answer_modal([code, key_name](wxDialog& dialog) {
            auto& selector = static_cast<Tf_project_selector_window&>(dialog);
            if (code == k_project_about) {
                click(*selector.about_button);
            } else if (std::string(key_name) == "escape") {
                wxKeyEvent event(wxEVT_CHAR_HOOK);
                event.m_keyCode = WXK_ESCAPE;
                dialog.GetEventHandler()->ProcessEvent(event);
            } else {
                dialog.Close();
            }
            return -99;
        });
    };
    choose(0, "escape");
    frame->project_commands->run_project_selector();
    choose(k_dialog_cancel, "close box");
    frame->project_commands->run_project_selector();
    choose(k_project_about, "");
    test_desktop().answer_modal(k_dialog_cancel);
    frame->project_commands->run_project_selector();
    EXPECT_EQ(asked_since(0),
              (std::vector<std::string>{"dialog Project", "dialog Project", "dialog Project", "dialog About"}));
    EXPECT_TRUE(test_desktop().asked()[0].parent == frame);
    for (int code : {-8, 1, k_dialog_ok}) frame->project_commands->run_project_command(code);
    EXPECT_EQ(test_desktop().asked().size(), 4u);
}

// ---- The option dialogs the table and results commands show

TEST_F(ProjectCommands, the_frame_shows_sort_and_the_csv_options_as_its_children_with_the_canvas_paused)
{
    test_desktop().answer_modal([&](wxDialog& dialog) {
        EXPECT_TRUE(frame->results_side->layout_page->layout_canvas_paused());
        EXPECT_EQ(&dialog, g_sort_options_window.find());
        EXPECT_EQ(g_sort_options_window.find()->column_text->GetLabelText(), "Length");
        return k_sort_descending;
    });
    EXPECT_EQ(frame->choose_sort_direction("Length"), t_sort_direction::descending);
    t_export_table_csv_options table;
    t_export_1d_results_csv_options results;
    for (int i = 0; i < 2; ++i) {
        test_desktop().answer_modal([&](wxDialog&) {
            EXPECT_TRUE(frame->results_side->layout_page->layout_canvas_paused());
            return k_dialog_ok;
        });
    }
    EXPECT_TRUE(frame->ask_table_export_options(table));
    EXPECT_TRUE(frame->ask_results_export_options(results));
    for (const t_prompt& prompt : test_desktop().asked()) EXPECT_EQ(prompt.parent, frame) << prompt.caption;
    EXPECT_FALSE(frame->results_side->layout_page->layout_canvas_paused());
}

}  // namespace
