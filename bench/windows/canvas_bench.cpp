// Benchmark of what a user waits for on the layout canvas, on a sheet of 1,000 pieces cut by the
// sheet engine, each piece labelled, in a 1600 x 1000 frame: a wheel notch (new zoom, texts made
// again, repainted), a motion of a dragged piece (the kept picture copied, the outline drawn over
// it) and a drop (the glue, the drawing rebuilt, repainted). Each figure runs from the toolkit's
// event to the end of the paint it causes. Prints the median and the slowest, in milliseconds, and
// how many pictures were drawn afresh, which tells a copied repaint from a full one. Run under a
// display.
//
//   tavlo_bench_canvas [--parts N] [--rounds N]

#include "../common/one_sheet_job.h"
#include "../common/window_bench.h"
#include "editor/layout_editor_engine.h"
#include "editor/pixel_mapping.h"
#include "files/program_settings.h"
#include "layout/layout_canvas.h"
#include "model/sheet_result.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct t_figures {
    double median = 0.0;
    double slowest = 0.0;
};

t_figures time_rounds(int rounds, const std::function<void(int)>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const t_clock::time_point start = t_clock::now();
        work(i);
        ms.push_back(std::chrono::duration<double, std::milli>(t_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void report(const char* what, const t_figures& f, int pictures)
{
    std::printf("%-34s median %8.2f ms   slowest %8.2f ms", what, f.median, f.slowest);
    if (pictures >= 0) std::printf("   %d pictures drawn afresh", pictures);
    std::printf("\n");
}

int arg_value(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

// The event, then the paint it asked for.
void send(Tf_layout_canvas& canvas, wxEventType type, wxPoint at, bool left_down = false, int rotation = 0)
{
    wxMouseEvent event(type);
    event.m_x = at.x;
    event.m_y = at.y;
    event.m_leftDown = left_down;
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.SetEventObject(&canvas);
    canvas.GetEventHandler()->ProcessEvent(event);
    canvas.Update();
    pump();
}

}  // namespace

int main(int argc, char** argv)
{
    const int parts = arg_value(argc, argv, "--parts", 1000);
    const int rounds = std::max(1, arg_value(argc, argv, "--rounds", 20));
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    auto project = std::make_unique<t_project>();
    if (!cut_one_sheet(*project, parts)) {
        std::fprintf(stderr, "the engine did not cut one sheet\n");
        return 1;
    }
    project->stop = true;
    g_project = project.get();
    t_layout_editor_engine engine;
    g_layout_editor_engine = &engine;
    t_sheet_result& sheet = *project->sheets_2d.items[0];
    for (std::size_t i = 0; i < sheet.pieces.size(); ++i) sheet.pieces[i].label = L"P" + std::to_wstring(i + 1);
    g_program_settings.set_defaults();
    g_program_settings.font.face_name = L"DejaVu Sans";
    g_program_settings.show_info_2d.drawing_margin = 25;

    auto* frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(1600, 1000));
    auto* canvas = new Tf_layout_canvas(frame);
    frame->Show();
    pump();
    canvas->show_sheet(&sheet, 0);
    canvas->Update();
    pump();
    std::printf("%zu pieces, %zu cuts, %zu waste areas, canvas %d x %d, %d rounds\n", sheet.pieces.size(),
                sheet.cuts.size(), sheet.wastes.size(), canvas->GetClientSize().x, canvas->GetClientSize().y,
                rounds);
    const auto pixel = [&](double x, double y) {
        const t_pixel_mapping m{canvas->view.zoom, canvas->view.origin_x, canvas->view.origin_y,
                                canvas->GetClientSize().y, false};
        return wxPoint(m.x(x), m.y(y));
    };
    const wxPoint middle(800, 500);
    send(*canvas, wxEVT_MOTION, middle);

    int drawn = canvas->pictures_drawn();
    const t_figures wheel = time_rounds(rounds, [&](int i) {
        send(*canvas, wxEVT_MOUSEWHEEL, middle, false, i % 2 == 0 ? 120 : -120);
    });
    report("wheel notch", wheel, canvas->pictures_drawn() - drawn);

    // Pieces spread over the sheet, each pressed, moved a little and dropped: the engine takes some
    // drops and refuses others; either costs the glue and a repaint.
    canvas->centre();
    canvas->Update();
    g_program_settings.manual_arrange_mode_2d = 1;
    const auto piece_middle = [&](int i) {
        const t_placed_piece& piece = sheet.pieces[(static_cast<std::size_t>(i) * 47) % sheet.pieces.size()];
        return pixel((piece.top_x.to_double() + piece.bottom_x.to_double()) / 2,
                     (piece.top_y.to_double() + piece.bottom_y.to_double()) / 2);
    };
    send(*canvas, wxEVT_LEFT_DOWN, piece_middle(0), true);
    drawn = canvas->pictures_drawn();
    const t_figures motion = time_rounds(rounds, [&](int i) {
        send(*canvas, wxEVT_MOTION, piece_middle(0) + wxPoint(i % 7, i % 5), true);
    });
    report("drag motion", motion, canvas->pictures_drawn() - drawn);
    send(*canvas, wxEVT_LEFT_UP, piece_middle(0));

    std::vector<double> ms;
    int rebuilt = 0;
    for (int i = 1; i <= rounds; ++i) {
        const wxPoint at = piece_middle(i);
        send(*canvas, wxEVT_LEFT_DOWN, at, true);
        send(*canvas, wxEVT_MOTION, at + wxPoint(3, 2), true);
        const t_drawing_rectangle* before = sheet.pieces[0].drawing_rectangle;
        const t_clock::time_point start = t_clock::now();
        send(*canvas, wxEVT_LEFT_UP, at + wxPoint(3, 2));
        ms.push_back(std::chrono::duration<double, std::milli>(t_clock::now() - start).count());
        rebuilt += sheet.pieces[0].drawing_rectangle != before ? 1 : 0;
    }
    std::sort(ms.begin(), ms.end());
    report("drop", {ms[ms.size() / 2], ms.back()}, -1);
    std::printf("%d of %d drops taken by the engine (the drawing rebuilt)\n", rebuilt, rounds);

    canvas->forget_sheet();
    frame->Destroy();
    pump();
    g_layout_editor_engine = nullptr;
    g_project = nullptr;
    wxEntryCleanup();
    return 0;
}
