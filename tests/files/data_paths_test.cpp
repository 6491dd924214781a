#include "files/data_paths.h"

#include "files_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using DataPaths = FilesTest;

std::vector<std::string> folders_below(const std::filesystem::path& root)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_directory()) found.push_back(std::filesystem::relative(entry.path(), root).string());
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(DataPaths, bare_documents_folder_gets_the_whole_tree_once)
{
    t_data_paths paths;
    const std::wstring stock = set_up_data_folder(paths, folder_.wstring()); // no trailing '/'
    const std::wstring data = folder_path() + L"ruvex/tavlo/";
    EXPECT_EQ(paths.data_folder, data);
    EXPECT_EQ(stock, data + L"stock.xml");
    const std::vector<std::string> expected = {
        "ruvex", "ruvex/tavlo", "ruvex/tavlo/backup", "ruvex/tavlo/backup/bars", "ruvex/tavlo/backup/edge_bands",
        "ruvex/tavlo/backup/extra_components", "ruvex/tavlo/backup/products", "ruvex/tavlo/backup/sheets_bars",
        "ruvex/tavlo/backup/stock", "ruvex/tavlo/parts", "ruvex/tavlo/products", "ruvex/tavlo/projects",
        "ruvex/tavlo/results", "ruvex/tavlo/settings"};
    EXPECT_EQ(folders_below(folder_), expected);

    // A second start finds everything and builds the same paths.
    write("ruvex/tavlo/parts/kept.xml", "kept");
    t_data_paths again;
    EXPECT_EQ(set_up_data_folder(again, folder_path()), stock);
    EXPECT_EQ(folders_below(folder_), expected);
    EXPECT_EQ(read("ruvex/tavlo/parts/kept.xml"), "kept");
    EXPECT_EQ(again.interface_file, paths.interface_file);
}

TEST_F(DataPaths, every_path_from_the_data_folder)
{
    t_data_paths paths;
    paths.data_folder = L"/d/";
    paths.build_paths();
    const std::pair<const std::wstring*, const wchar_t*> expected[] = {
        {&paths.settings_folder, L"/d/settings/"},
        {&paths.parts_folder, L"/d/parts/"},
        {&paths.projects_folder, L"/d/projects/"},
        {&paths.products_folder, L"/d/products/"},
        {&paths.results_folder, L"/d/results/"},
        {&paths.products_file, L"/d/products.xml"},
        {&paths.sheets_bars_file, L"/d/sheets_bars.xml"},
        {&paths.bars_file, L"/d/bars.xml"},
        {&paths.extra_components_file, L"/d/extra_components.xml"},
        {&paths.edge_bands_file, L"/d/edge_bands.xml"},
        {&paths.technical_file, L"/d/settings/technical.xml"},
        {&paths.interface_file, L"/d/settings/interface.xml"},
        {&paths.backup_folder, L"/d/backup/"},
        {&paths.backup_stock_folder, L"/d/backup/stock/"},
        {&paths.backup_products_folder, L"/d/backup/products/"},
        {&paths.backup_sheets_bars_folder, L"/d/backup/sheets_bars/"},
        {&paths.backup_bars_folder, L"/d/backup/bars/"},
        {&paths.backup_edge_bands_folder, L"/d/backup/edge_bands/"},
        {&paths.backup_extra_components_folder, L"/d/backup/extra_components/"},
    };
    for (const auto& [member, text] : expected) EXPECT_EQ(*member, text);
    EXPECT_EQ(paths.stock_file_path(), L"/d/stock.xml");
    paths.stock_name.clear();
    EXPECT_EQ(paths.stock_file_path(), L"/d/");
}

// A data folder removed with the folders above it, as during a run, is made again whole.
TEST_F(DataPaths, a_missing_data_folder_is_made_with_the_folders_above_it)
{
    t_data_paths paths;
    paths.data_folder = folder_path() + L"ruvex/tavlo/";
    paths.build_paths();
    ASSERT_TRUE(paths.create_folders());
    std::filesystem::remove_all(at("ruvex"));
    ASSERT_TRUE(paths.create_folders());
    EXPECT_TRUE(std::filesystem::is_directory(at("ruvex/tavlo/backup/stock")));
    EXPECT_TRUE(std::filesystem::is_directory(at("ruvex/tavlo/settings")));
}

TEST_F(DataPaths, data_folder_that_cannot_be_made_stops_the_rest)
{
    write("file", "");
    t_data_paths paths;
    paths.data_folder = path("file") + L"/tavlo/";
    paths.build_paths();
    EXPECT_FALSE(paths.create_folders());
    paths.data_folder = folder_path() + L"data/";
    paths.build_paths();
    write("data", ""); // a file where the folder should be
    EXPECT_FALSE(paths.create_folders());
    EXPECT_EQ(set_up_data_folder(paths, L""), L"");
}

TEST(PathOperations, append_and_extension)
{
    struct t_append {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* folder;
        const wchar_t* xml_file;
    };
    const t_append appends[] = {
        {L"/x/", L"y/", L"/x/y/", L"/x/y/.xml"},
        {L"/x/", L"y", L"/x/y/", L"/x/y.xml"},
        {L"/x/", L"", L"/x/", L"/x/"},
        {L"", L"parts", L"parts/", L"parts.xml"},
    };
    for (const t_append& a : appends) {
        std::wstring folder = a.path;
        path_append_folder(folder, a.name);
        EXPECT_EQ(folder, a.folder) << a.name;
        std::wstring file = a.path;
        path_append_xml_file(file, a.name);
        EXPECT_EQ(file, a.xml_file) << a.name;
    }
    const std::pair<const wchar_t*, const wchar_t*> extensions[] = {
        {L"parts.XML", L".XML"}, {L"parts", L""}, {L"/a.d/parts", L".d/parts"}, {L"a.tar.xml", L".xml"},
        {L"", L""},              {L"name.", L"."},
    };
    for (const auto& [name, extension] : extensions) EXPECT_EQ(file_extension_of(name), extension) << name;
}

} // namespace
