// Whole runs over what a user can type or a file can hold that no sound plan can take at face
// value: outlines without area, negative trims and quantities, angles that are no numbers. Each
// job gives its result code and placed count, and every plan passes the result checker.

#include "model/record_helpers.h"
#include "project/project.h"
#include "project_rows.h"
#include "result_checker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr double k_nan = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<t_part_shape> polygon_shape(std::vector<t_point> corners)
{
    auto shape = std::make_unique<t_part_shape>();
    shape->main_shape.polygon = std::make_unique<t_polygon>(static_cast<std::int32_t>(corners.size()));
    for (std::size_t k = 0; k < corners.size(); ++k) {
        shape->main_shape.polygon->vertices[k].x = corners[k].x;
        shape->main_shape.polygon->vertices[k].y = corners[k].y;
    }
    return shape;
}

std::unique_ptr<t_part_shape> plain_circle(double radius)
{
    auto shape = circle_shape(50.0);
    shape->main_shape.circle->radius = radius;
    return shape;
}

void glass_sheet(t_project& p)
{
    add_stock_row(p, L"glass", k_kind_rectangle, 1000.0, 500.0, 2, 10.0);
}

// A free-shape part of some outline beside a sound circle that the engine places.
std::function<void(t_project&)> beside_a_circle(std::function<std::unique_ptr<t_part_shape>()> outline)
{
    return [outline](t_project& p) {
        add_part_row(p, L"glass", k_kind_free_shape, 0.0, 0.0, 3).shape = outline();
        add_part_row(p, L"glass", k_kind_free_shape, 0.0, 0.0, 1).shape = circle_shape(50.0);
        glass_sheet(p);
    };
}

struct t_hostile_job {
    const char* name;
    std::function<void(t_project&)> fill;
    std::int32_t code;
    std::int32_t placed;
};

// A project of its own, installed as g_project, with no kerf, so that the counts are plain.
struct t_installed_project {
    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_installed_project()
    {
        g_project = project.get();
        project->technical_parameters.linear.cutter_thickness = {};
        project->technical_parameters.rectangular.cutter_thickness = {};
    }
    ~t_installed_project() { g_project = nullptr; }
};

TEST(HostileInput, no_job_gives_a_wrong_plan_or_hides_an_unplaced_part)
{
    const t_hostile_job jobs[] = {
        {"circle of negative radius", beside_a_circle([] { return plain_circle(-50.0); }), k_result_not_all_placed, 1},
        {"circle of radius 0", beside_a_circle([] { return plain_circle(0.0); }), k_result_not_all_placed, 1},
        {"polygon of two distinct corners",
         beside_a_circle([] { return polygon_shape({{0, 0}, {100, 0}, {0, 0}, {100, 0}}); }),
         k_result_not_all_placed, 1},
        {"polygon whose corners lie on one line",
         beside_a_circle([] { return polygon_shape({{0, 0}, {50, 50}, {100, 100}}); }), k_result_not_all_placed,
         1},
        {"axis-parallel polygon of no width",
         beside_a_circle([] { return polygon_shape({{0, 0}, {100, 0}, {100, 0}, {0, 0}}); }),
         k_result_not_all_placed, 1},
        {"sheet of negative radius",
         [](t_project& p) {
             add_part_row(p, L"glass", k_kind_free_shape, 0.0, 0.0, 2).shape = circle_shape(50.0);
             add_stock_row(p, L"glass", k_kind_free_shape, 0.0, 0.0, 2, 10.0).shape = plain_circle(-400.0);
         },
         k_result_not_all_placed, 0},
        {"negative bar trims",
         [](t_project& p) {
             add_part_row(p, L"steel", k_kind_bar, 1000.0, 0.0, 6);
             t_stock_record& bar = add_stock_row(p, L"steel", k_kind_bar, 5000.0, 0.0, 1, 10.0);
             bar.trim.left_thick = len(-1000.0);
             bar.trim.right_thick = len(-500.0);
         },
         k_result_not_all_placed, 5},
        {"negative sheet trims taken off first",
         [](t_project& p) {
             p.technical_parameters.rectangular.trim_everything_from_beginning = 1;
             add_part_row(p, L"wood", k_kind_rectangle, 600.0, 600.0, 4);
             t_stock_record& sheet = add_stock_row(p, L"wood", k_kind_rectangle, 1000.0, 1000.0, 1, 10.0);
             sheet.trim.top_thick = sheet.trim.left_thick = sheet.trim.bottom_thick = sheet.trim.right_thick =
                 len(-100.0);
         },
         k_result_not_all_placed, 1},
        {"negative sheet trims kept on the board",
         [](t_project& p) {
             add_part_row(p, L"wood", k_kind_rectangle, 600.0, 600.0, 4);
             t_stock_record& sheet = add_stock_row(p, L"wood", k_kind_rectangle, 1000.0, 1000.0, 1, 10.0);
             sheet.trim.top_thick = sheet.trim.left_thick = len(-100.0);
         },
         k_result_not_all_placed, 1},
        {"negative quantity after a part too large for any sheet",
         [](t_project& p) {
             add_part_row(p, L"wood", k_kind_rectangle, 3000.0, 3000.0, 1);
             add_part_row(p, L"wood", k_kind_rectangle, 500.0, 500.0, -1);
             add_stock_row(p, L"wood", k_kind_rectangle, 2000.0, 1000.0, 3, 10.0);
         },
         k_result_not_all_placed, 0},
        {"negative quantity after a piece too long for any bar",
         [](t_project& p) {
             add_part_row(p, L"steel", k_kind_bar, 7000.0, 0.0, 1);
             add_part_row(p, L"steel", k_kind_bar, 500.0, 0.0, -1);
             add_stock_row(p, L"steel", k_kind_bar, 6000.0, 0.0, 3, 10.0);
         },
         k_result_not_all_placed, 0},
        {"negative quantity after a shape too large for any sheet",
         [](t_project& p) {
             add_part_row(p, L"glass", k_kind_free_shape, 0.0, 0.0, 1).shape = circle_shape(800.0);
             add_part_row(p, L"glass", k_kind_free_shape, 0.0, 0.0, -1).shape = circle_shape(50.0);
             glass_sheet(p);
         },
         k_result_not_all_placed, 0},
        {"negative stock quantity beside stock that holds everything",
         [](t_project& p) {
             add_part_row(p, L"steel", k_kind_bar, 1000.0, 0.0, 4);
             add_stock_row(p, L"steel", k_kind_bar, 6000.0, 0.0, -3, 10.0);
             add_stock_row(p, L"steel", k_kind_bar, 6000.0, 0.0, 1, 10.0);
         },
         k_result_ok, 4},
        {"angle that is no number beside valid angles",
         [](t_project& p) {
             t_part_record& part = add_part_row(p, L"glass", k_kind_free_shape, 0.0, 0.0, 2);
             part.shape = triangle_shape(150.0);
             part.rotation_table = {k_nan, 0.0, 90.0, std::numeric_limits<double>::infinity()};
             glass_sheet(p);
         },
         k_result_ok, 2},
        {"no angle that is a number",
         [](t_project& p) {
             t_part_record& part = add_part_row(p, L"glass", k_kind_free_shape, 0.0, 0.0, 2);
             part.shape = triangle_shape(150.0);
             part.rotation_table = {k_nan, -std::numeric_limits<double>::infinity()};
             glass_sheet(p);
         },
         k_result_ok, 2},
    };
    for (const t_hostile_job& job : jobs) {
        SCOPED_TRACE(job.name);
        const t_installed_project installed;
        t_project& p = *installed.project;
        job.fill(p);
        const t_error_with_info result = run_optimization({});
        EXPECT_EQ(result.code, job.code);
        EXPECT_EQ(p.placed_1d + p.placed_2d + p.placed_free_shape, job.placed);
        for (const std::string& fault : check_run_results(p)) ADD_FAILURE() << fault;
    }
}

} // namespace
