#include "model/file_helpers.h"
#include "fixed_clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

TEST(FileHelpers, exists_and_make_dir)
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tavlo_file_helpers_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    // A non-ASCII name checks that wide paths reach the disk as UTF-8.
    const std::wstring folder = root.wstring() + L"/Kürbis";
    const std::wstring file = folder + L"/teil.txt";

    EXPECT_FALSE(dir_exists(folder));
    EXPECT_FALSE(make_dir(folder)); // the parent is missing: one level only
    ASSERT_TRUE(make_dir(root.wstring()));
    ASSERT_TRUE(make_dir(folder));
    EXPECT_FALSE(make_dir(folder));
    EXPECT_TRUE(dir_exists(folder));
    EXPECT_TRUE(std::filesystem::is_directory(root / "K\xC3\xBCrbis"));
    EXPECT_FALSE(file_exists(folder));

    std::ofstream(root / "K\xC3\xBCrbis" / "teil.txt") << "x";
    EXPECT_TRUE(file_exists(file));
    EXPECT_FALSE(dir_exists(file));
    EXPECT_FALSE(file_exists(L""));
    EXPECT_FALSE(dir_exists(L""));
    EXPECT_FALSE(make_dir(L""));
    std::filesystem::remove_all(root);
}

TEST(FileHelpers, local_time_stamp)
{
    EXPECT_EQ(local_time_stamp(clock_reading(local_time(2025, 3, 7, 14, 5, 9))), "2025_03_07_14_05_09");
    EXPECT_EQ(local_time_stamp().size(), 19u);
}

// A name keeps its extension unless it has none or it names another format the program writes
// that the chooser does not offer: then the chosen type's is added.
TEST(SaveFileName, adds_the_chosen_extension_where_the_name_would_mislead_a_reader)
{
    const std::vector<std::string> csv = {"csv"};
    const std::vector<std::string> tables = {"csv", "xlsx"};
    const std::vector<std::string> images = {"png", "jpeg", "bmp"};
    const struct {
        const char* name;
        const char* extension;
        const std::vector<std::string>& offered;
        const char* saved;
    } cases[] = {
        {"parts", "csv", csv, "parts.csv"},
        {"Order 2024.05", "csv", csv, "Order 2024.05.csv"},
        {"x.xlsx", "csv", csv, "x.xlsx.csv"},
        {"x.XLSX", "csv", csv, "x.XLSX.csv"},
        {"x.xml", "csv", csv, "x.xml.csv"},
        {"x.dxf", "csv", csv, "x.dxf.csv"},
        {"x.png", "csv", csv, "x.png.csv"},
        {"x.jpg", "csv", csv, "x.jpg.csv"},
        {"x.csv", "csv", csv, "x.csv"},
        {"x.CSV", "csv", csv, "x.CSV"},
        {"x.txt", "csv", csv, "x.txt"},
        {"x.xlsx", "csv", tables, "x.xlsx"},
        {"x.bmp", "png", images, "x.bmp"},
        {"x.jpg", "png", images, "x.jpg"},
        {"x.csv", "png", images, "x.csv.png"},
        {"plan.gif", "png", images, "plan.gif"},
        {".hidden", "xml", csv, ".hidden.xml"},
        {"x.xlsx", "", csv, "x.xlsx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(save_file_name(c.name, c.extension, c.offered), c.saved) << c.name << " as " << c.extension;
}

} // namespace
