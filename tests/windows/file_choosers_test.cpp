// The file dialogs the windows keep: the folder each opens in every time it is shown, the
// extension a save adds from the file type chosen, and the real chooser showing both.

#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/lazy_file_dialog.h"
#include "windows/save_path.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* k_images = "PNG (.png)|*.png|JPEG (.jpeg)|*.jpeg|BMP (.bmp)|*.bmp";

bool same_folder(const wxString& shown, const fs::path& folder)
{
    return (fs::path(shown.ToStdWstring()) / "").lexically_normal() == (folder / "").lexically_normal();
}

struct FileChoosers : ::testing::Test {
    wxFrame* frame = nullptr;
    fs::path start = test_home() / "start";
    fs::path other = test_home() / "other";
    fs::path elsewhere = test_home() / "elsewhere";
    fs::path previous = fs::current_path();

    void SetUp() override
    {
        for (const fs::path& folder : {start, other, elsewhere}) fs::create_directories(folder);
        fs::current_path(elsewhere);
        frame = new wxFrame(nullptr, wxID_ANY, "files");
        show_on_screen(*frame);
    }
    void TearDown() override
    {
        fs::current_path(previous);
        frame->Destroy();
        pump_events();
    }

    // What the real chooser showed when it came up and was cancelled.
    wxString folder_shown(t_lazy_file_dialog& dialog)
    {
        test_desktop().cancel_in_chooser();
        EXPECT_FALSE(dialog.choose().chosen);
        return test_desktop().asked().back().directory;
    }
};

TEST(WildcardExtension, is_the_pattern_of_the_type_chosen)
{
    const struct {
        const char* wildcard;
        int index;
        const char* extension;
    } cases[] = {
        {k_images, 0, "png"}, {k_images, 2, "bmp"},          {k_images, 3, ""},     {k_images, -1, ""},
        {"Text (.txt)|*.txt", 0, "txt"}, {"All|*.*", 0, ""}, {"All|*", 0, ""},     {"Two|*.csv;*.tsv", 0, "csv"},
        {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(wildcard_extension(c.wildcard, c.index), c.extension) << c.wildcard << c.index;
}

// Shown again and again, a reused GTK chooser opens where it is told; told nothing it would open in
// the working directory.
TEST_F(FileChoosers, open_in_the_last_chosen_folder_else_the_start_folder_never_the_working_directory)
{
    t_lazy_file_dialog dialog;
    dialog.set_up(frame, "Open", "XML (.xml)|*.xml", wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxString(start.string()));
    EXPECT_TRUE(same_folder(folder_shown(dialog), start));
    EXPECT_TRUE(same_folder(folder_shown(dialog), start)) << "the second time too";
    test_desktop().answer_file(wxString((other / "list.xml").string()));
    EXPECT_TRUE(dialog.choose().chosen);
    EXPECT_TRUE(same_folder(folder_shown(dialog), other));
    dialog.destroy();
    EXPECT_TRUE(same_folder(folder_shown(dialog), other)) << "built again, it still knows";
    fs::remove_all(other);
    EXPECT_TRUE(same_folder(folder_shown(dialog), start)) << "a folder that went is not offered";

    t_lazy_file_dialog without_folder;
    without_folder.set_up(frame, "Import", "CSV (.csv)|*.csv", wxFD_OPEN, wxString((test_home() / "gone").string()));
    EXPECT_TRUE(same_folder(folder_shown(without_folder), fs::path(desktop().user_folders().documents.ToStdWstring())));
}

// Cancelled as soon as it is up and shown again at once in another folder, as by a user quick with
// Cancel: GTK still works on the folder it was told last (its path bar looks up the parents and,
// until it has it, the home folder's icon), and a chooser told another folder then aborted the
// program now and then ("set_button_image_get_info_cb: assertion failed"). Each round has a new
// chooser, which has yet to look the icon up.
TEST_F(FileChoosers, shown_again_at_once_in_another_folder_it_opens_there)
{
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        t_lazy_file_dialog dialog;
        dialog.set_up(frame, "Open", "XML (.xml)|*.xml", wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxString(start.string()));
        EXPECT_TRUE(same_folder(folder_shown(dialog), start)) << "round " << round;
        test_desktop().answer_file(wxString((other / "list.xml").string()));
        EXPECT_TRUE(dialog.choose().chosen);
        EXPECT_TRUE(same_folder(folder_shown(dialog), other)) << "round " << round;
        dialog.destroy();
    }
}

// The real chooser's own Save: the proposed name as it stands, with the type picked.
TEST_F(FileChoosers, a_save_adds_the_extension_of_the_type_chosen_to_a_name_without_one)
{
    t_lazy_file_dialog dialog;
    dialog.set_up(frame, "Save", k_images, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxString(start.string()));
    test_desktop().accept_in_chooser(1);
    const t_file_choice jpeg = choose_save_path(dialog, "Sheet_1", frame);
    EXPECT_EQ(test_desktop().asked().back().file_name, "Sheet_1");
    ASSERT_TRUE(jpeg.chosen);
    EXPECT_EQ(jpeg.path.utf8_string(), (start / "Sheet_1.jpeg").string());
    EXPECT_EQ(jpeg.filter_index, 1);

    // A name typed with an extension keeps it, whatever the type; digits after a dot are no type.
    test_desktop().answer_file(wxString((start / "plan.gif").string()), 0);
    EXPECT_EQ(choose_save_path(dialog, "Sheet_2", frame).path.utf8_string(), (start / "plan.gif").string());
    test_desktop().answer_file(wxString((start / "Order 2024.05").string()), 0);
    EXPECT_EQ(choose_save_path(dialog, "Sheet_2", frame).path.utf8_string(), (start / "Order 2024.05.png").string());

    // The name with the extension added exists: asked, No shows the chooser again with that name.
    std::ofstream(start / "plan.bmp") << "x";
    test_desktop().answer_file(wxString((start / "plan").string()), 2);
    test_desktop().answer_message(wxNO);
    test_desktop().cancel_file();
    EXPECT_FALSE(choose_save_path(dialog, "Sheet_3", frame).chosen);
    EXPECT_EQ(test_desktop().asked().back().file_name, "plan.bmp");
    test_desktop().answer_file(wxString((start / "plan").string()), 2);
    test_desktop().answer_message(wxYES);
    EXPECT_EQ(choose_save_path(dialog, "Sheet_4", frame).path.utf8_string(), (start / "plan.bmp").string());

    // A name of another format the program writes, which the chooser does not offer, gets the type's
    // extension: CSV text never goes into a file named as a workbook.
    t_lazy_file_dialog csv;
    csv.set_up(frame, "Export", "CSV (.csv)|*.csv", wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxString(start.string()));
    test_desktop().answer_file(wxString((start / "parts.xlsx").string()), 0);
    EXPECT_EQ(choose_save_path(csv, "Parts", frame).path.utf8_string(), (start / "parts.xlsx.csv").string());
    test_desktop().answer_file(wxString((start / "plan.bmp").string()), 0);
    EXPECT_EQ(choose_save_path(dialog, "Sheet_5", frame).path.utf8_string(), (start / "plan.bmp").string())
        << "a type the chooser offers";
}

}  // namespace
