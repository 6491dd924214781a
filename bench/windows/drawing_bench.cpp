// Benchmark of the layout drawing on a sheet of 1,000 pieces cut by the sheet engine, each piece
// labelled, with the default display options: the geometry with links, the texts measured on a
// 1600 x 1000 memory device with a fresh measurer, the painting of that device, and the images of
// 720 and 4096 pixels. Prints the median and the slowest of each, in milliseconds. Before any
// figure counts, the drawing is checked: one rectangle per board, cut, piece and waste area, each
// piece linked to its own, and texts placed. Run under a display.
//
//   tavlo_bench_drawing [--parts N] [--rounds N] [--skip-images]

#include "../common/one_sheet_job.h"
#include "drawing/sheet_drawing.h"
#include "files/program_settings.h"
#include "layout/dc_text_measurer.h"
#include "layout/drawing_painter.h"
#include "layout/sheet_image.h"
#include "model/sheet_result.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using t_clock = std::chrono::steady_clock;

struct t_figures {
    double median = 0.0;
    double slowest = 0.0;
};

t_figures time_rounds(int rounds, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const t_clock::time_point start = t_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(t_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void report(const char* what, const t_figures& f)
{
    std::printf("%-44s median %9.2f ms   slowest %9.2f ms\n", what, f.median, f.slowest);
}

// min_texts: what the scale lets through.
bool drawing_is_sound(const t_drawing_list& list, const t_sheet_result& sheet, std::size_t min_texts, std::string& fault)
{
    const auto& rectangles = list.layers.at(0).rectangles;
    if (rectangles.size() != 1 + sheet.cuts.size() + sheet.pieces.size() + sheet.wastes.size()) {
        fault = "rectangle count";
        return false;
    }
    for (std::size_t i = 0; i < sheet.pieces.size(); ++i)
        if (sheet.pieces[i].drawing_rectangle != rectangles[1 + sheet.cuts.size() + i].get()) {
            fault = "piece link";
            return false;
        }
    if (list.layers[0].texts.size() < min_texts) {
        fault = "too few texts";
        return false;
    }
    return true;
}

int arg_value(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

} // namespace

int main(int argc, char** argv)
{
    const int parts = arg_value(argc, argv, "--parts", 1000);
    const int rounds = std::max(1, arg_value(argc, argv, "--rounds", 21));
    bool images = true;
    for (int i = 1; i < argc; ++i) images = images && std::strcmp(argv[i], "--skip-images") != 0;
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    wxInitAllImageHandlers();

    auto project = std::make_unique<t_project>();
    if (!cut_one_sheet(*project, parts)) {
        std::fprintf(stderr, "the engine did not cut one sheet\n");
        return 1;
    }
    t_sheet_result& sheet = *project->sheets_2d.items[0];
    for (std::size_t i = 0; i < sheet.pieces.size(); ++i) sheet.pieces[i].label = L"P" + std::to_wstring(i + 1);
    t_program_settings settings;
    settings.font.face_name = L"DejaVu Sans";
    std::printf("%zu pieces, %zu cuts, %zu waste areas, %d rounds\n", sheet.pieces.size(), sheet.cuts.size(),
                sheet.wastes.size(), rounds);

    constexpr int width = 1600, height = 1000;
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    {
        t_text_item w;
        w.init_w_sample(settings.font);
        settings.show_info_2d.drawing_margin = dc_text_item_height(dc, w, 1.0) + 10;
    }
    const int margin = settings.show_info_2d.drawing_margin;
    t_drawing_list list;
    report("build_sheet_2d with links", time_rounds(rounds, [&] { build_sheet_2d(list, sheet, settings, true); }));
    const double fit = std::min((width - 2.0 * margin) / list.extent_x, (height - 2.0 * margin) / list.extent_y);
    // Zoomed in, every piece has room for its sizes and its label; fitted, a few.
    for (double scale : {1.0, fit}) {
        const std::string what = "add_sheet_texts_2d at " + std::to_string(scale).substr(0, 5) + " px/unit";
        const t_figures f = time_rounds(rounds, [&] {
            t_dc_text_measurer measurer(dc);
            add_sheet_texts_2d(measurer, sheet, 0, 1, list, scale, settings, settings.font, 1.0);
        });
        std::string fault;
        if (!drawing_is_sound(list, sheet, scale == fit ? 5 : 4 + 3 * sheet.pieces.size(), fault)) {
            std::fprintf(stderr, "unsound drawing: %s\n", fault.c_str());
            return 1;
        }
        report(what.c_str(), f);
        std::printf("%44s %zu texts\n", "", list.layers[0].texts.size());
    }
    const int origin_x = static_cast<int>(margin - fit * list.min_x), origin_y = static_cast<int>(margin - fit * list.min_y);
    report("draw_drawing_list 1600 x 1000", time_rounds(rounds, [&] {
               draw_drawing_list(list, dc, width, height, fit, 1.0, origin_x, origin_y, false, true);
           }));
    dc.SelectObject(wxNullBitmap);

    const std::filesystem::path image = std::filesystem::temp_directory_path() / "tavlo_drawing_bench.png";
    for (int image_height : {720, 4096}) {
        if (!images) break;
        settings.image_size_to_file = image_height;
        bool saved = true;
        const t_figures f = time_rounds(std::max(1, rounds / 4), [&] {
            saved = render_sheet_image(&sheet, 0, 1, image, settings) && saved;
        });
        if (!saved) {
            std::fprintf(stderr, "the image was not saved\n");
            return 1;
        }
        report(("render_sheet_image at " + std::to_string(image_height)).c_str(), f);
    }
    std::filesystem::remove(image);
    wxEntryCleanup();
    return 0;
}
