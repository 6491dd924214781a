// Random outlines against the plain geometry of outline_checker.h: a grown outline holds every
// point within the distance, and a band decomposition covers every point of its shape (a part's
// material, a sheet's blocked area).

#include <gtest/gtest.h>

#include "engines/free_shape/band_decomposition.h"
#include "engines/free_shape/outline_checker.h"

namespace {

constexpr double tol = 1e-6;

TEST(RandomShapes, grown_outlines_hold_every_point_within_the_distance)
{
    int32_t loose_points = 0, checked_points = 0;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        t_test_random random{seed};
        int32_t corners = 3 + static_cast<int32_t>(random.uniform(0, 10));
        t_polygon star = random_star(random, corners, 0.4, 0.3);
        double d = random.uniform(0.2, 2);
        t_polygon grown = star.offset_copy(d, tol, 0.1);
        std::vector<t_point> original = flatten(star);
        std::vector<t_point> ring = flatten(grown);
        ASSERT_GE(grown.width, star.width + 2 * d - 1e-3) << seed;
        for (int32_t k = 0; k < 400; ++k) {
            t_point p{random.uniform(star.min_x - d * 1.5, star.max_x + d * 1.5),
                      random.uniform(star.min_y - d * 1.5, star.max_y + d * 1.5)};
            bool near = inside(original, p) || distance_to(original, p) < d * 0.98;
            bool far = !inside(original, p) && distance_to(original, p) > d * 1.02 + 0.05;
            if (near) {
                EXPECT_TRUE(inside(ring, p)) << "seed " << seed << " at " << p.x << "," << p.y;
            }
            if (far) {
                ++checked_points;
                if (inside(ring, p)) ++loose_points;
            }
        }
    }
    // The grown box stands in where a walk fails; that should stay rare.
    EXPECT_LT(loose_points, checked_points / 20);
}

// Whether scaled x lies in one of the band's intervals, give or take the rounding of one unit.
bool covered(const t_band_decomposition& d, double base, t_point p)
{
    int32_t band = static_cast<int32_t>(std::floor((p.y - base) / d.band_height));
    if (band < 0 || band >= static_cast<int32_t>(d.bands.size())) return false;
    double x = p.x * d.scale;
    for (const t_interval& interval : d.bands[band].items)
        if (x >= interval.start - 1 && x <= interval.end + 1) return true;
    return false;
}

TEST(RandomShapes, bands_cover_part_material_and_sheet_waste)
{
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        t_test_random random{seed};
        int32_t corners = 6 + static_cast<int32_t>(random.uniform(0, 8));
        t_polygon star = random_star(random, corners, 0.5, 0.3);
        std::vector<t_engine_hole> holes(2);
        holes[0].outline.circle = std::make_unique<t_circle>();
        holes[0].outline.circle->centre_x = random.uniform(-0.5, 0.5);
        holes[0].outline.circle->centre_y = random.uniform(-0.5, 0.5);
        holes[0].outline.circle->radius = random.uniform(0.2, 0.8);
        holes[0].outline.circle->update_bounds();
        holes[0].usable = 1;
        t_polygon square(4);
        double sx = random.uniform(-1.8, -1.2), sy = random.uniform(-0.5, 0.2), side = random.uniform(0.1, 0.5);
        square.vertices = {{sx, sy, 0}, {sx + side, sy, 0}, {sx + side, sy + side, 0}, {sx, sy + side, 0}};
        square.update_bounds();
        holes[1].outline.polygon = std::make_unique<t_polygon>(square);
        holes[1].usable = 1;
        // Everything moves so that the outline's box starts at (0, 0).
        double dx = -star.min_x, dy = -star.min_y;
        star.translate(dx, dy);
        holes[0].outline.circle->centre_x += dx;
        holes[0].outline.circle->centre_y += dy;
        holes[0].outline.circle->update_bounds();
        holes[1].outline.polygon->translate(dx, dy);

        double band_height = random.uniform(0.3, 1.5);
        double scale = 1e8 / 30;
        t_band_decomposition part, sheet;
        part.decompose(&star, nullptr, holes, band_height, tol, true, scale);
        sheet.decompose(&star, nullptr, holes, band_height, tol, false, scale);

        std::vector<t_point> outline = flatten(star);
        std::vector<std::vector<t_point>> hole_rings = {flatten(*holes[0].outline.circle),
                                                        flatten(*holes[1].outline.polygon)};
        for (int32_t k = 0; k < 600; ++k) {
            t_point p{random.uniform(0, star.width), random.uniform(0, star.height)};
            double margin = distance_to(outline, p);
            bool in_hole = false;
            for (const std::vector<t_point>& ring : hole_rings) {
                margin = std::min(margin, distance_to(ring, p));
                in_hole = in_hole || inside(ring, p);
            }
            if (margin < 1e-3) continue;
            bool material = inside(outline, p) && !in_hole;
            if (material) {
                EXPECT_TRUE(covered(part, 0, p)) << "part seed " << seed << " at " << p.x << "," << p.y;
            } else {
                EXPECT_TRUE(covered(sheet, 0, p)) << "sheet seed " << seed << " at " << p.x << "," << p.y;
            }
        }
    }
}

}  // namespace
