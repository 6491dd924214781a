// The layout canvas in a frame of its own, driven by the toolkit's events: the fit, the wheel, the
// pan and its mouse capture, the highlight and the coordinates under the pointer, dragging and
// dropping with "Manual arrange", turning by Space and a right click, and the picture kept for a
// drag. The glue's own decisions are the editor tests'; these check what the canvas makes of them.

#include "windows/harness/windowed_test.h"

#include "editor/layout_editor_engine.h"
#include "editor/layout_invariants.h"
#include "editor/layout_pointer.h"
#include "editor/sheet_fixture.h"
#include "files/program_settings.h"
#include "layout/layout_canvas.h"
#include "model/locale_guard.h"
#include "project/engine_units.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <cmath>
#include <memory>

namespace {

constexpr int k_margin = 20;

struct LayoutCanvas : ::testing::Test {
    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_layout_editor_engine engine;
    wxFrame* frame = nullptr;
    Tf_layout_canvas* canvas = nullptr;
    int menus_opened = 0;
    int last_menu = 0;
    wxString shown_position;

    void SetUp() override
    {
        g_program_settings.set_defaults();
        g_program_settings.show_info_2d.drawing_margin = k_margin;
        g_project = project.get();
        g_layout_editor_engine = &engine;
        project->technical_parameters.rectangular.cutter_thickness = len(4);
        project->sheets_2d.append(cut_board_with_one_piece());
        frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(820, 520));
        canvas = new Tf_layout_canvas(frame);
        canvas->open_menu = [this](int choice) {
            ++menus_opened;
            last_menu = choice;
        };
        canvas->show_position = [this](const wxString& text) { shown_position = text; };
        show_on_screen(*frame);
        canvas->show_sheet(&sheet(), 0);
        pump_events();
    }

    void TearDown() override
    {
        canvas->forget_sheet();
        frame->Destroy();
        pump_events();
        g_project = nullptr;
        g_layout_editor_engine = nullptr;
        g_program_settings.set_defaults();
    }

    t_sheet_result& sheet() { return project->sheets_2d[0]; }
    int height() const { return canvas->GetClientSize().GetHeight(); }
    t_pixel_mapping mapping() const
    {
        return {canvas->view.zoom, canvas->view.origin_x, canvas->view.origin_y, height(),
                g_program_settings.mirror != 0};
    }
    // The pixel of a model point, and the model point of a pixel, as the canvas maps them now.
    wxPoint pixel(double x, double y) const { return {mapping().x(x), mapping().y(y)}; }

    void mouse(wxEventType type, wxPoint at, bool left_down = false, int rotation = 0)
    {
        wxMouseEvent event(type);
        event.m_x = at.x;
        event.m_y = at.y;
        event.m_leftDown = left_down;
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    void key(int code)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    void wheel(int rotation) { mouse(wxEVT_MOUSEWHEEL, {0, 0}, false, rotation); }
    // Paints now and tells whether the sheet's picture was drawn afresh.
    bool repainted_afresh()
    {
        const int before = canvas->pictures_drawn();
        canvas->Refresh(false);
        canvas->Update();
        pump_events();
        return canvas->pictures_drawn() > before;
    }
};

double fit_zoom_of(const wxSize& size)
{
    return std::min((size.GetWidth() - 2.0 * k_margin) / 1000.0, (size.GetHeight() - 2.0 * k_margin) / 500.0);
}

TEST_F(LayoutCanvas, a_shown_sheet_fills_the_canvas_and_centering_brings_the_last_fit_back)
{
    const t_layout_view_state& view = canvas->view;
    const double fit = fit_zoom_of(canvas->GetClientSize());
    EXPECT_DOUBLE_EQ(view.zoom, fit);
    EXPECT_DOUBLE_EQ(view.fit_zoom, fit);
    EXPECT_EQ(view.origin_x, k_margin);
    EXPECT_EQ(view.origin_y, k_margin);
    EXPECT_EQ(view.pan_start_origin_x, k_margin);
    EXPECT_FALSE(canvas->drawing.layers.at(0).texts.empty());

    mouse(wxEVT_MOTION, {400, 200});
    wheel(120);
    ASSERT_NE(view.zoom, fit);
    // Too small to draw in: no fit, the wheel's zoom stays, and Centering gives the last fit back.
    canvas->SetSize(2 * k_margin, 300);
    pump_events();
    EXPECT_NE(view.zoom, fit);
    canvas->centre();
    EXPECT_DOUBLE_EQ(view.zoom, fit);
    EXPECT_EQ(view.origin_x, k_margin);
    // A size that can be drawn in fits again.
    canvas->SetSize(620, 420);
    pump_events();
    EXPECT_DOUBLE_EQ(view.zoom, fit_zoom_of(canvas->GetClientSize()));
}

// Each notch adds or takes 0.05 pixels per unit while the zoom stays strictly between a tenth and
// ten times the fit; the point under the pointer keeps its pixel, also with the axis upwards.
TEST_F(LayoutCanvas, the_wheel_steps_the_zoom_about_the_pointer_within_its_limits)
{
    t_layout_view_state& view = canvas->view;
    for (bool mirror : {false, true}) {
        g_program_settings.mirror = mirror ? 1 : 0;
        struct t_case {
            int rotation;
            double step;
        };
        for (const t_case c : {t_case{120, 0.05}, t_case{0, 0.05}, t_case{-240, -0.05}}) {
            canvas->centre();
            const wxPoint pointer(700, 300);
            mouse(wxEVT_MOTION, pointer);
            const double zoom = view.zoom;
            const t_pixel_mapping before = mapping();
            const double model_x = (pointer.x - before.origin_x) / zoom;
            const double model_y =
                (mirror ? height() - before.origin_y - pointer.y : pointer.y - before.origin_y) / zoom;
            wheel(c.rotation);
            EXPECT_DOUBLE_EQ(view.zoom, zoom + c.step) << c.rotation;
            const wxPoint after = pixel(model_x, model_y);
            EXPECT_NEAR(after.x, pointer.x, 1) << c.rotation << " mirror " << mirror;
            EXPECT_NEAR(after.y, pointer.y, 1) << c.rotation << " mirror " << mirror;
        }
    }
    // At ten times the fit exactly the notch is refused, and the texts are made again all the same.
    view.fit_zoom = 0.5;
    view.zoom = 4.95;
    ASSERT_EQ(view.zoom + 0.05, 10 * view.fit_zoom);
    canvas->drawing.clear_texts();
    wheel(120);
    EXPECT_EQ(view.zoom, 4.95);
    EXPECT_FALSE(canvas->drawing.layers.at(0).texts.empty());
    view.zoom = 0.1;
    ASSERT_EQ(view.zoom - 0.05, 0.1 * view.fit_zoom);
    wheel(-120);
    EXPECT_EQ(view.zoom, 0.1);
}

TEST_F(LayoutCanvas, the_wheel_does_nothing_before_the_pointer_was_seen_or_during_a_run)
{
    t_layout_view_state& view = canvas->view;
    const double zoom = view.zoom;
    wheel(120);
    EXPECT_EQ(view.zoom, zoom) << "no pointer position yet";
    mouse(wxEVT_MOTION, {400, 200});
    mouse(wxEVT_LEAVE_WINDOW, {-1, 200});
    wheel(120);
    EXPECT_EQ(view.zoom, zoom) << "the pointer left";

    mouse(wxEVT_MOTION, {400, 200});
    project->stop = false;
    wheel(120);
    mouse(wxEVT_LEFT_DOWN, {400, 200});
    mouse(wxEVT_MOTION, {450, 250}, true);
    EXPECT_EQ(view.zoom, zoom);
    EXPECT_EQ(view.origin_x, k_margin);
    EXPECT_FALSE(canvas->HasCapture());
    project->stop = true;
}

// A left drag without "Manual arrange" moves the origin, holding the mouse until the release, a
// lost capture or a dialog's pause.
TEST_F(LayoutCanvas, a_pan_holds_the_mouse_until_it_ends)
{
    t_layout_view_state& view = canvas->view;
    mouse(wxEVT_LEFT_DOWN, {400, 200});
    EXPECT_TRUE(canvas->HasCapture());
    mouse(wxEVT_MOTION, {430, 180}, true);
    EXPECT_EQ(view.origin_x, k_margin + 30);
    EXPECT_EQ(view.origin_y, k_margin - 20);
    mouse(wxEVT_LEFT_UP, {440, 180});
    EXPECT_FALSE(canvas->HasCapture());
    EXPECT_EQ(view.origin_x, k_margin + 40);

    g_program_settings.mirror = 1;
    mouse(wxEVT_LEFT_DOWN, {400, 200});
    mouse(wxEVT_MOTION, {400, 180}, true);
    EXPECT_EQ(view.origin_y, k_margin - 20 + 20) << "upwards the origin counts from the bottom";
    canvas->unbind_input();
    EXPECT_FALSE(canvas->HasCapture()) << "a modal dialog ends the pan";
    canvas->bind_input();

    mouse(wxEVT_LEFT_DOWN, {400, 200});
    ASSERT_TRUE(canvas->HasCapture());
    canvas->ReleaseMouse();
    wxMouseCaptureLostEvent lost(canvas->GetId());
    canvas->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(view.mouse_x, -1);
}

TEST_F(LayoutCanvas, the_pointer_highlights_a_piece_or_a_cut_and_shows_its_position)
{
    const t_drawing_rectangle& piece = *sheet().pieces[0].drawing_rectangle;
    const t_drawing_rectangle& cut = *sheet().cuts[1].drawing_rectangle;
    mouse(wxEVT_MOTION, pixel(150, 75));
    EXPECT_EQ(piece.pen_color, k_highlight_color);
    EXPECT_EQ(shown_position, canvas->position_text(pixel(150, 75).x, pixel(150, 75).y));
    mouse(wxEVT_MOTION, pixel(800, 152));
    EXPECT_EQ(piece.pen_color, 0);
    EXPECT_EQ(cut.pen_color, k_highlight_color);
    mouse(wxEVT_LEAVE_WINDOW, {-1, -1});
    EXPECT_EQ(cut.pen_color, 0);
    EXPECT_EQ(canvas->view.mouse_x, -1);
}

// Three decimals cut toward zero, in the shortest form, with the decimal mark of the locale.
TEST_F(LayoutCanvas, positions_read_with_three_decimals_cut_toward_zero)
{
    t_layout_view_state& view = canvas->view;
    view.zoom = 10000;
    view.origin_x = view.origin_y = 0;
    EXPECT_EQ(canvas->position_text(123456, 70004), "(12.345; 7)");
    EXPECT_EQ(canvas->position_text(-123456, -5), "(-12.345; 0)");
    g_program_settings.mirror = 1;
    EXPECT_EQ(canvas->position_text(0, height() - 70004), "(0; 7)");
    g_program_settings.mirror = 0;
    t_numeric_locale_guard german("de_DE.UTF-8");
    if (!german.switched()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(canvas->position_text(123456, 70004), "(12,345; 7)");
}

// A drop the engine takes rebuilds the drawing and leaves a sound layout; one it refuses, and a
// drop that did not move with the axis upwards, leave the piece where it was.
TEST_F(LayoutCanvas, dragged_pieces_drop_through_the_glue_and_the_drawing_follows)
{
    g_program_settings.manual_arrange_mode_2d = 1;
    t_layout_view_state& view = canvas->view;
    // A mark no drawing gives: the rectangle drawn anew has none (its address says nothing, the
    // new one may take the old one's place).
    sheet().pieces[0].drawing_rectangle->line_width = 7;
    mouse(wxEVT_LEFT_DOWN, pixel(150, 75));
    EXPECT_EQ(view.dragged_piece_index, 0);
    EXPECT_FALSE(canvas->HasCapture());
    mouse(wxEVT_MOTION, pixel(850, 375), true);
    EXPECT_EQ(view.origin_x, k_margin) << "a drag pans nothing";
    mouse(wxEVT_LEFT_UP, pixel(850, 375));
    EXPECT_EQ(view.dragged_piece_index, -1);
    EXPECT_GT(sheet().pieces[0].top_x.to_double(), 600.0);
    EXPECT_NE(sheet().pieces[0].drawing_rectangle->line_width, 7) << "the drawing was built again";
    EXPECT_DOUBLE_EQ(sheet().pieces[0].drawing_rectangle->x, sheet().pieces[0].top_x.to_double());
    t_layout_editor_engine again;
    t_layout_view_state check_view = view;
    ASSERT_TRUE(load_sheet_into_editor({*project, again, check_view, {}}, sheet()));
    const std::vector<std::string> faults = layout_faults(*again.layout(), {{0, {300, 150}}}, 4);
    EXPECT_TRUE(faults.empty()) << faults.front();

    // Onto the board's edge: refused, nothing moves.
    const t_sheet_result kept = sheet();
    mouse(wxEVT_LEFT_DOWN, pixel(sheet().pieces[0].top_x.to_double() + 10, 400));
    ASSERT_EQ(view.dragged_piece_index, 0);
    mouse(wxEVT_LEFT_UP, pixel(1200, 400));
    EXPECT_EQ(sheet().pieces[0].top_x.to_double(), kept.pieces[0].top_x.to_double());
    EXPECT_EQ(sheet().cuts.size(), kept.cuts.size());

    g_program_settings.mirror = 1;
    const wxPoint on_piece = pixel(sheet().pieces[0].top_x.to_double() + 10, sheet().pieces[0].top_y.to_double() + 10);
    mouse(wxEVT_LEFT_DOWN, on_piece);
    ASSERT_EQ(view.dragged_piece_index, 0);
    mouse(wxEVT_LEFT_UP, on_piece);
    EXPECT_EQ(sheet().pieces[0].top_x.to_double(), kept.pieces[0].top_x.to_double());
    EXPECT_EQ(sheet().pieces[0].top_y.to_double(), kept.pieces[0].top_y.to_double());
}

// Space and a right click turn the dragged outline unless grain forbids it; a sheet that cannot be
// edited picks nothing up, neither pans, and offers its pieces read only.
TEST_F(LayoutCanvas, turning_a_dragged_piece_and_sheets_that_cannot_be_edited)
{
    g_program_settings.manual_arrange_mode_2d = 1;
    t_layout_view_state& view = canvas->view;
    t_placed_piece& piece = sheet().pieces[0];
    key(' ');
    EXPECT_EQ(piece.manually_rotated, 0) << "nothing dragged";
    mouse(wxEVT_LEFT_DOWN, pixel(150, 75));
    key(' ');
    EXPECT_EQ(piece.manually_rotated, 1);
    mouse(wxEVT_RIGHT_UP, pixel(150, 75));
    EXPECT_EQ(piece.manually_rotated, 0);
    EXPECT_EQ(menus_opened, 0);
    piece.allow_rotation = 0;
    piece.grain = 1;
    sheet().board.grain = 1;
    key(' ');
    EXPECT_EQ(piece.manually_rotated, 0) << "grain along the board's";
    // Coming back in abandons the drag and its turn.
    piece.allow_rotation = 1;
    key(' ');
    ASSERT_EQ(piece.manually_rotated, 1);
    mouse(wxEVT_ENTER_WINDOW, {5, 5});
    EXPECT_EQ(view.dragged_piece_index, -1);
    EXPECT_EQ(piece.manually_rotated, 0);

    sheet().applied_to_stock = 1;
    mouse(wxEVT_LEFT_DOWN, pixel(150, 75));
    mouse(wxEVT_MOTION, pixel(200, 100), true);
    EXPECT_EQ(view.dragged_piece_index, -1);
    EXPECT_EQ(view.origin_x, k_margin);
    mouse(wxEVT_RIGHT_UP, pixel(150, 75));
    EXPECT_EQ(last_menu, k_pointer_read_only_piece);
    sheet().applied_to_stock = 0;
    mouse(wxEVT_RIGHT_UP, pixel(150, 75));
    EXPECT_EQ(last_menu, k_pointer_piece);
    mouse(wxEVT_RIGHT_UP, pixel(800, 300));
    EXPECT_EQ(last_menu, k_pointer_waste);
}

// A drag's motion copies the kept picture and draws the outline over it; a highlight, a pan or a
// zoom draws the picture afresh.
TEST_F(LayoutCanvas, a_drag_repaints_from_the_kept_picture)
{
    g_program_settings.manual_arrange_mode_2d = 1;
    repainted_afresh();
    mouse(wxEVT_LEFT_DOWN, pixel(150, 75));
    mouse(wxEVT_MOTION, pixel(400, 300), true);
    EXPECT_FALSE(repainted_afresh());
    mouse(wxEVT_MOTION, pixel(500, 350), true);
    EXPECT_FALSE(repainted_afresh());
    mouse(wxEVT_LEFT_UP, pixel(1200, 350));
    g_program_settings.manual_arrange_mode_2d = 0;
    mouse(wxEVT_MOTION, pixel(150, 75));
    EXPECT_TRUE(repainted_afresh()) << "the piece's highlight";
    wheel(120);
    EXPECT_TRUE(repainted_afresh()) << "the zoom";
}

}  // namespace
