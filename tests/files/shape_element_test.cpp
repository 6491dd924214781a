#include "files/shape_element.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;

// Reads <shape>body</shape> into outline and returns read_shape_xml's result.
bool read_shape(const std::string& body, t_shape_outline& outline)
{
    pugi::xml_document document;
    std::string text = "<shape>" + body + "</shape>";
    EXPECT_TRUE(document.load_string(text.c_str()));
    return read_shape_xml(document.child("shape"), outline);
}

std::string vertex(double x, double y, const std::string& extra = "")
{
    return "<vertex><x>" + std::to_string(x) + "</x><y>" + std::to_string(y) + "</y>" + extra + "</vertex>";
}

TEST(ShapeElement, circle)
{
    t_shape_outline outline;
    ASSERT_TRUE(read_shape("<circle><center_x>10</center_x><center_y>20</center_y><radius>5</radius></circle>",
                           outline));
    ASSERT_TRUE(outline.circle);
    EXPECT_FALSE(outline.polygon);
    const t_circle& c = *outline.circle;
    EXPECT_EQ(c.min_x, 5);
    EXPECT_EQ(c.max_x, 15);
    EXPECT_EQ(c.min_y, 15);
    EXPECT_EQ(c.max_y, 25);
    EXPECT_EQ(c.width, 10);
    EXPECT_EQ(c.height, 10);
    EXPECT_EQ(c.area, 0);

    // Without center_x nothing after it is read either.
    ASSERT_TRUE(read_shape("<circle><center_y>20</center_y><radius>5</radius></circle>", outline));
    ASSERT_TRUE(outline.circle);
    EXPECT_EQ(outline.circle->centre_y, 0);
    EXPECT_EQ(outline.circle->radius, 0);
    EXPECT_EQ(outline.circle->max_x, 0);
}

TEST(ShapeElement, empty_element_or_no_element_gives_an_empty_outline)
{
    t_shape_outline outline;
    outline.circle = std::make_unique<t_circle>();
    EXPECT_TRUE(read_shape("<other/>", outline));
    EXPECT_TRUE(outline.is_empty());
    outline.circle = std::make_unique<t_circle>();
    EXPECT_TRUE(read_shape_xml(pugi::xml_node(), outline));
    EXPECT_TRUE(outline.is_empty());
}

TEST(ShapeElement, clockwise_polygon_with_text_values_and_other_children)
{
    t_shape_outline outline;
    ASSERT_TRUE(read_shape("<polygon><num_vertices>4</num_vertices>" + vertex(0, 0) + "<note/>" +
                               vertex(0, 3) + vertex(5, 3) +
                               "<vertex><x>5</x><y>abc</y><is_arc>-2</is_arc></vertex></polygon>",
                           outline));
    ASSERT_TRUE(outline.polygon);
    const t_polygon& p = *outline.polygon;
    ASSERT_EQ(p.vertex_count(), 4);
    EXPECT_EQ(p.vertices[3].x, 5);
    EXPECT_EQ(p.vertices[3].y, 0);  // not a number reads as 0
    EXPECT_EQ(p.arcs[3].is_arc, 0);
    EXPECT_EQ(p.is_counter_clockwise, 0);
    EXPECT_NEAR(p.area, 15, 1e-12);
    EXPECT_EQ(p.width, 5);
    EXPECT_EQ(p.height, 3);
}

TEST(ShapeElement, arc_corner_without_bulge_gets_a_positive_one)
{
    // Square of side 2 whose edge from (2, 0) to (2, 2) is a clockwise half circle about (2, 1).
    std::string arc = "<is_arc>1</is_arc><arc><direction>1</direction><center_x>2</center_x>"
                      "<center_y>1</center_y><radius>1</radius><start_angle>270</start_angle>"
                      "<end_angle>90</end_angle><sweep_angle>180</sweep_angle></arc>";
    t_shape_outline outline;
    ASSERT_TRUE(read_shape("<polygon><num_vertices>4</num_vertices>" + vertex(0, 0) + vertex(2, 0, arc) +
                               vertex(2, 2) + vertex(0, 2) + "</polygon>",
                           outline));
    const t_vertex_arc& a = outline.polygon->arcs[1];
    EXPECT_EQ(a.is_arc, 1);
    EXPECT_EQ(a.direction, 1);
    EXPECT_NEAR(a.bulge, 1, 1e-9);
    EXPECT_EQ(a.start_x, 2);
    EXPECT_EQ(a.end_y, 2);
    EXPECT_NEAR(outline.polygon->area, 4 - pi / 2, 1e-9);
    EXPECT_EQ(outline.polygon->max_x, 2);
}

TEST(ShapeElement, bulge_arc_counts_in_bounds_and_area)
{
    // A clockwise half circle between (0, 0) and (2, 0) closes a square of side 2 below the x axis:
    // the half circle bulges upwards, out of the square.
    t_shape_outline outline;
    ASSERT_TRUE(read_shape("<polygon><num_vertices>4</num_vertices>" + vertex(0, 0, "<bulge>-1</bulge>") +
                               vertex(2, 0) + vertex(2, -2) + vertex(0, -2) + "</polygon>",
                           outline));
    const t_polygon& p = *outline.polygon;
    const t_vertex_arc& a = p.arcs[0];
    EXPECT_EQ(a.is_arc, 1);
    EXPECT_EQ(a.direction, 1);
    EXPECT_NEAR(a.radius, 1, 1e-12);
    EXPECT_NEAR(a.centre_x, 1, 1e-12);
    EXPECT_NEAR(a.centre_y, 0, 1e-12);
    EXPECT_NEAR(p.max_y, 1, 1e-12);
    EXPECT_NEAR(p.height, 3, 1e-12);
    EXPECT_NEAR(p.area, 4 + pi / 2, 1e-9);
}

TEST(ShapeElement, unreadable_polygon_fails_and_leaves_no_outline)
{
    std::string arc_without_sweep = "<is_arc>1</is_arc><arc><direction>0</direction><center_x>1</center_x>"
                                    "<center_y>0</center_y><radius>1</radius><start_angle>0</start_angle>"
                                    "<end_angle>90</end_angle></arc>";
    const std::string circle = "<circle><center_x>1</center_x><center_y>1</center_y><radius>1</radius></circle>";
    struct t_case {
        const char* name;
        std::string polygon;
    } cases[] = {
        {"fewer vertices than declared", "<num_vertices>3</num_vertices>" + vertex(0, 0) + vertex(1, 0)},
        {"huge count", "<num_vertices>2000000000</num_vertices>" + vertex(0, 0) + vertex(1, 0)},
        {"missing y", "<num_vertices>2</num_vertices>" + vertex(0, 0) + "<vertex><x>1</x></vertex>"},
        {"arc without its element", "<num_vertices>2</num_vertices>" + vertex(0, 0, "<is_arc>1</is_arc>") +
                                        vertex(1, 0)},
        {"arc without sweep", "<num_vertices>2</num_vertices>" + vertex(0, 0, arc_without_sweep) + vertex(1, 0)},
        {"not a finite number", "<num_vertices>2</num_vertices>" + vertex(0, 0) +
                                    "<vertex><x>nan</x><y>1</y></vertex>"},
        {"overflowing number", "<num_vertices>2</num_vertices>" + vertex(0, 0) +
                                   "<vertex><x>1e999</x><y>1</y></vertex>"},
    };
    for (const t_case& c : cases) {
        t_shape_outline outline;
        EXPECT_FALSE(read_shape(circle + "<polygon>" + c.polygon + "</polygon>", outline)) << c.name;
        EXPECT_TRUE(outline.is_empty()) << c.name;
    }
}

TEST(ShapeElement, counts_are_bounded_by_the_vertices_present)
{
    t_shape_outline outline;
    // Vertex elements beyond the declared count are ignored.
    ASSERT_TRUE(read_shape("<polygon><num_vertices>3</num_vertices>" + vertex(0, 0) + vertex(1, 0) +
                               vertex(1, 1) + vertex(0, 1) + "</polygon>",
                           outline));
    EXPECT_EQ(outline.polygon->vertex_count(), 3);
    EXPECT_NEAR(outline.polygon->area, 0.5, 1e-12);

    // A negative count reads as no corners.
    ASSERT_TRUE(read_shape("<polygon><num_vertices>-5</num_vertices>" + vertex(0, 0) + "</polygon>", outline));
    ASSERT_TRUE(outline.polygon);
    EXPECT_EQ(outline.polygon->vertex_count(), 0);
    EXPECT_EQ(outline.polygon->min_x, 0);
    EXPECT_EQ(outline.polygon->width, 0);
}

TEST(ShapeElement, circle_and_polygon_both_kept)
{
    t_shape_outline outline;
    ASSERT_TRUE(read_shape("<circle><center_x>0</center_x><center_y>0</center_y><radius>1</radius></circle>"
                           "<polygon><num_vertices>3</num_vertices>" +
                               vertex(0, 0) + vertex(1, 0) + vertex(1, 1) + "</polygon>",
                           outline));
    EXPECT_TRUE(outline.polygon);
    EXPECT_TRUE(outline.circle);

    EXPECT_FALSE(read_shape("<circle><center_x>0</center_x><center_y>inf</center_y></circle>", outline));
    EXPECT_TRUE(outline.is_empty());
}

}  // namespace

namespace {

// What the writer gives, the reader takes back as the same outline.
TEST(ShapeElement, written_outlines_read_back_equal)
{
    const std::string arc = "<is_arc>1</is_arc><arc><direction>1</direction><center_x>2</center_x>"
                            "<center_y>1</center_y><radius>1</radius><start_angle>270</start_angle>"
                            "<end_angle>90</end_angle><sweep_angle>180</sweep_angle></arc>";
    const std::string bodies[] = {
        "<polygon><num_vertices>4</num_vertices>" + vertex(0, 0) + vertex(2, 0, arc) + vertex(2, 2) + vertex(0, 2) +
            "</polygon>",
        "<polygon><num_vertices>4</num_vertices>" + vertex(0, 0, "<bulge>-1</bulge>") + vertex(2, 0) +
            vertex(2, -2) + vertex(0, -2) + "</polygon>",
        "<circle><center_x>10.25</center_x><center_y>-20</center_y><radius>5</radius></circle>",
    };
    for (const std::string& body : bodies) {
        t_shape_outline outline;
        ASSERT_TRUE(read_shape(body, outline)) << body;
        pugi::xml_document document;
        write_shape_xml(document.append_child("shape"), outline);
        t_shape_outline back;
        ASSERT_TRUE(read_shape_xml(document.child("shape"), back)) << body;
        EXPECT_TRUE(back.equals(outline, 1e-9)) << body;
        EXPECT_EQ(static_cast<bool>(back.polygon), static_cast<bool>(outline.polygon)) << body;
    }
    pugi::xml_document document;
    write_shape_xml(document.append_child("shape"), t_shape_outline());
    EXPECT_FALSE(document.child("shape").first_child());
}

} // namespace
