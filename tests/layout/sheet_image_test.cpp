// Sheet images, read back by ImageMagick's identify: size, format, sampled pixels, the names of
// "save all", and the saves that must fail.

#include "layout/sheet_image.h"

#include "../../bench/common/one_sheet_job.h"
#include "drawing/sheet_drawing.h"
#include "editor/sheet_fixture.h"
#include "files/program_settings.h"
#include "layout/drawing_painter.h"
#include "texts/languages.h"
#include "windows/harness/app_session.h"
#include "windows/harness/windowed_test.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string identify(const fs::path& file, const std::string& format)
{
    return run_command("/usr/bin/identify -format '" + format + "' '" + file.string() + "'");
}

// "PNG 1234 720"
std::string format_and_size(const fs::path& file)
{
    return identify(file, "%m %w %h");
}

// The pixel as 0xBBGGRR.
std::int32_t sample(const fs::path& file, int x, int y)
{
    const std::string p = "p{" + std::to_string(x) + "," + std::to_string(y) + "}";
    const std::string rgb =
        identify(file, "%[fx:int(255*" + p + ".r+0.5)] %[fx:int(255*" + p + ".g+0.5)] %[fx:int(255*" + p + ".b+0.5)]");
    int r = -1, g = -1, b = -1;
    if (std::sscanf(rgb.c_str(), "%d %d %d", &r, &g, &b) != 3) ADD_FAILURE() << "no pixel in " << rgb;
    return r | g << 8 | b << 16;
}

// A 1000 x 500 board, kerf 4: a blue piece at the top left, waste under it, a red piece right.
//   +------+-+---------+
//   | blue | | red     |
//   +------+ |         |
//   | waste| |         |
//   +------+-+---------+
t_sheet_result plain_sheet()
{
    t_sheet_result s = board(1000, 500);
    s.cuts = {cut_line(400, 0, 400, 500, 4), cut_line(0, 300, 400, 300, 4)};
    s.pieces = {placed_piece(0, 0, 400, 300), placed_piece(404, 0, 1000, 500)};
    s.pieces[0].color = 0xFF0000;
    s.pieces[1].color = 0x0000FF;
    s.wastes = {waste_area(0, 304, 400, 500)};
    return s;
}

struct SheetImage : ::testing::Test {
    static void SetUpTestSuite() { apply_language("English"); }

    t_program_settings settings;
    int margin = 0;

    void SetUp() override
    {
        settings.font.face_name = L"DejaVu Sans";
        // The margin as the main window measures it: the height of "W" plus 10.
        wxBitmap bitmap(10, 10, 24);
        wxMemoryDC dc(bitmap);
        t_text_item w;
        w.init_w_sample(settings.font);
        margin = settings.show_info_2d.drawing_margin = dc_text_item_height(dc, w, 1.0) + 10;
    }
    fs::path file(const std::string& name) const { return test_home() / name; }
};

TEST_F(SheetImage, the_height_asked_and_the_width_of_the_sheet_with_its_colors)
{
    const t_sheet_result sheet = plain_sheet();
    ASSERT_TRUE(render_sheet_image(&sheet, 0, 1, file("plan.png"), settings));
    const double scale = (720.0 - 2 * margin) / 500;
    const int width = static_cast<int>(scale * 1000 + 2 * margin);
    EXPECT_EQ(format_and_size(file("plan.png")), "PNG " + std::to_string(width) + " 720");
    auto at = [&](double x, double y) {
        return sample(file("plan.png"), margin + static_cast<int>(x * scale), margin + static_cast<int>(y * scale));
    };
    EXPECT_EQ(at(0, 250), 0x000000) << "board outline";
    EXPECT_EQ(at(390, 290), 0xFF0000) << "blue piece";
    EXPECT_EQ(at(990, 490), 0x0000FF) << "red piece";
    EXPECT_EQ(at(390, 490), 0xE0E0E0) << "waste";
    EXPECT_EQ(sample(file("plan.png"), 2, 2), 0xFFFFFF) << "margin";
}

TEST_F(SheetImage, mirrored_like_the_screen)
{
    const t_sheet_result sheet = plain_sheet();
    settings.mirror = 1;
    ASSERT_TRUE(render_sheet_image(&sheet, 0, 1, file("mirror.png"), settings));
    const double scale = (720.0 - 2 * margin) / 500;
    auto at = [&](double x, double y) {
        return sample(file("mirror.png"), margin + static_cast<int>(x * scale), 720 - margin - static_cast<int>(y * scale));
    };
    EXPECT_EQ(at(390, 290), 0xFF0000) << "the blue piece at the lower left";
    EXPECT_EQ(at(390, 490), 0xE0E0E0) << "the waste above it";
}

TEST_F(SheetImage, the_format_follows_the_extension_in_any_case_and_others_write_nothing)
{
    const t_sheet_result sheet = plain_sheet();
    ASSERT_TRUE(render_sheet_image(&sheet, 0, 1, file("plan.JPG"), settings));
    EXPECT_EQ(identify(file("plan.JPG"), "%m"), "JPEG");
    ASSERT_TRUE(render_sheet_image(&sheet, 0, 1, file("plan.Jpeg"), settings));
    EXPECT_EQ(identify(file("plan.Jpeg"), "%m"), "JPEG");
    ASSERT_TRUE(render_sheet_image(&sheet, 0, 1, file("plan.bmp"), settings));
    EXPECT_EQ(identify(file("plan.bmp"), "%m").substr(0, 3), "BMP");
    for (const char* name : {"plan.gif", "plan", "plan."}) {
        EXPECT_FALSE(render_sheet_image(&sheet, 0, 1, file(name), settings)) << name;
        EXPECT_FALSE(fs::exists(file(name))) << name;
    }
    int files = 0;
    for (const auto& entry : fs::directory_iterator(test_home())) files += entry.is_regular_file();
    EXPECT_EQ(files, 3) << "no temporary file left";
}

// The image goes through the same save as every file: into the file a link names, never over a
// read-only one.
TEST_F(SheetImage, a_linked_target_is_written_through_and_a_read_only_one_refused)
{
    const t_sheet_result sheet = plain_sheet();
    fs::create_directories(file("real"));
    std::ofstream(file("real") / "plan.png") << "older";
    fs::create_symlink(file("real") / "plan.png", file("link.png"));
    ASSERT_TRUE(render_sheet_image(&sheet, 0, 1, file("link.png"), settings));
    EXPECT_TRUE(fs::is_symlink(file("link.png")));
    EXPECT_EQ(identify(file("real") / "plan.png", "%m"), "PNG");

    fs::permissions(file("real") / "plan.png", fs::perms::owner_read);
    EXPECT_FALSE(render_sheet_image(&sheet, 0, 1, file("real") / "plan.png", settings));
    EXPECT_EQ(identify(file("real") / "plan.png", "%m"), "PNG");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file("real"))) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file left";
}

TEST_F(SheetImage, saving_all_names_the_files_from_zero_and_returns_the_failed_ones)
{
    t_list_of_sheets_2d sheets;
    for (int i = 0; i < 3; ++i) sheets.append(plain_sheet());
    fs::create_directories(file("out"));
    ASSERT_TRUE(save_all_images(sheets, file("out") / "plan.bmp", settings).empty());
    for (int i = 0; i < 3; ++i) {
        const fs::path saved = file("out") / ("plan_" + std::to_string(i) + ".bmp");
        EXPECT_EQ(identify(saved, "%m").substr(0, 3), "BMP") << saved;
    }
    // A folder where the second file should go: the other two are still written.
    fs::create_directories(file("other") / "plan_1.png");
    EXPECT_EQ(save_all_images(sheets, file("other") / "plan.png", settings),
              std::vector<fs::path>{file("other") / "plan_1.png"});
    EXPECT_TRUE(fs::is_regular_file(file("other") / "plan_0.png"));
    EXPECT_TRUE(fs::is_directory(file("other") / "plan_1.png"));
    EXPECT_TRUE(fs::is_regular_file(file("other") / "plan_2.png"));
}

TEST_F(SheetImage, sheets_without_extent_or_room_fail_and_a_long_sheet_is_capped_in_width)
{
    EXPECT_TRUE(render_sheet_image(nullptr, 0, 1, file("none.png"), settings));
    EXPECT_FALSE(fs::exists(file("none.png")));

    const t_sheet_result flat = board(1000, 0);
    EXPECT_FALSE(render_sheet_image(&flat, 0, 1, file("flat.png"), settings));
    const t_sheet_result sheet = plain_sheet();
    settings.image_size_to_file = 2 * margin;
    EXPECT_FALSE(render_sheet_image(&sheet, 0, 1, file("low.png"), settings));
    EXPECT_FALSE(fs::exists(file("flat.png")) || fs::exists(file("low.png")));

    settings = t_program_settings{};
    settings.show_info_2d.drawing_margin = margin;
    const t_sheet_result strip = board(100000, 10);
    ASSERT_TRUE(render_sheet_image(&strip, 0, 1, file("strip.png"), settings));
    // Wider than ImageMagick's policy reads: the PNG header tells.
    EXPECT_EQ(run_python("import struct, sys\n"
                         "head = open(sys.argv[1], 'rb').read(24)\n"
                         "print(*struct.unpack('>II', head[16:24]), end='')\n",
                         file("strip.png")),
              "16384 720");
}

// A sheet of 30 pieces cut by the engine with every text the layout view can show, as PNGs of 720
// and 4096 pixels in the screenshot folder.
TEST_F(SheetImage, screenshots_of_a_sheet_with_every_text)
{
    auto project = std::make_unique<t_project>();
    ASSERT_TRUE(cut_one_sheet(*project, 30, 2800, 2070, 11));
    t_sheet_result& sheet = *project->sheets_2d.items[0];
    for (std::size_t i = 0; i < sheet.pieces.size(); ++i) {
        t_placed_piece& p = sheet.pieces[i];
        p.label = L"P" + std::to_wstring(i + 1);
        p.customer = i % 2 ? L"Berg" : L"Lund";
        p.color = static_cast<std::int32_t>(0xA0C0E0 + 0x0F0A05 * (i % 5));
        if (i % 3 == 0) p.edge_band.top_name = p.edge_band.left_name = L"oak";
        if (i % 4 == 0) p.edge_band.bottom_name = p.edge_band.right_name = L"pine";
    }
    sheet.board.label = L"B-17";
    t_show_info_2d& show = settings.show_info_2d;
    show.show_customer_name_2d = show.show_piece_index = show.show_custom_text_for_parts = 1;
    show.custom_text_for_parts = L"batch 4";
    show.show_edge_band = show.show_cut_index = show.show_waste_size_2d = 1;
    show.show_label_sheet = show.show_material_name = show.show_num_pieces = 1;
    settings.color_size = 0x800000;
    settings.color_label = 0x008000;
    settings.color_customer = 0x000080;
    settings.color_piece_index = 0x808000;
    settings.color_cut_index = 0x0000C0;
    settings.color_custom_text = 0x800080;
    for (int height : {720, 4096}) {
        settings.image_size_to_file = height;
        const fs::path shot = screenshot_folder() / ("sheet_image_" + std::to_string(height) + ".png");
        ASSERT_TRUE(render_sheet_image(&sheet, 1, 3, shot, settings));
        EXPECT_EQ(identify(shot, "%h"), std::to_string(height));
    }
    // The band names are texts; as lines they are marks along the sides.
    show.show_edge_band_as_line = 1;
    settings.image_size_to_file = 720;
    ASSERT_TRUE(render_sheet_image(&sheet, 1, 3, screenshot_folder() / "sheet_image_band_lines.png", settings));
}

} // namespace
