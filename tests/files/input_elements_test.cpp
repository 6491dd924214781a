#include "files/input_elements.h"

#include "model/locale_guard.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <ostream>
#include <sstream>
#include <string>

namespace {

std::string raw(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// The fields the row readers decide, for one table of cases.
struct t_part_fields {
    int kind;
    double length;
    double width;
    int quantity;
    int grain;
    int allow_rotation;
    int use_it;
    double angle_1;
    double angle_2;
    std::size_t angles; // entries of the rotation table
    bool shape;
    bool operator==(const t_part_fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const t_part_fields& f)
{
    return out << "kind " << f.kind << " size " << f.length << " x " << f.width << " quantity " << f.quantity
               << " grain " << f.grain << " rotation " << f.allow_rotation << " use_it " << f.use_it << " angles "
               << f.angle_1 << "/" << f.angle_2 << " table " << f.angles << " shape " << f.shape;
}

t_part_fields fields_of(const t_part_record& p)
{
    return {p.kind, p.length.to_double(), p.width.to_double(), p.quantity, p.grain, p.allow_rotation, p.use_it,
            p.angle_1, p.angle_2, p.rotation_table.size(), p.shape != nullptr};
}

t_part_record read_part(const std::string& inner)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(("<row>" + inner + "</row>").c_str())) << inner;
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    t_part_record part;
    read_part_row(document.child("row"), part);
    return part;
}

t_stock_record read_stock(const std::string& inner)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(("<row>" + inner + "</row>").c_str())) << inner;
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    t_stock_record stock;
    read_stock_row(document.child("row"), stock);
    return stock;
}

const char* const k_polygon_400_by_250 =
    "<shape><main_shape><polygon><num_vertices>4</num_vertices>"
    "<vertex><x>0</x><y>0</y></vertex><vertex><x>400</x><y>0</y></vertex>"
    "<vertex><x>400</x><y>250</y></vertex><vertex><x>0</x><y>250</y></vertex>"
    "</polygon></main_shape></shape>";

TEST(PartRow, reads_texts_into_fields)
{
    struct t_case {
        std::string inner;
        t_part_fields fields;
    };
    const t_part_fields plain{2, 0, 0, 1, 255, 1, 1, 90, 90, 0, false};
    auto with = [&](auto change) {
        t_part_fields f = plain;
        change(f);
        return f;
    };
    const t_case cases[] = {
        {"", plain}, // neither grain nor allow_rotation: 255 and 1
        {"<grain>1</grain><allow_rotation>0</allow_rotation>", with([](auto& f) { f.grain = 1, f.allow_rotation = 255; })},
        {"<grain>-1</grain><allow_rotation>0</allow_rotation>", with([](auto& f) { f.allow_rotation = 0; })},
        {"<grain>255</grain><allow_rotation/>", plain},
        {"<grain/>", plain},
        {"<grain>256</grain>", with([](auto& f) { f.grain = 0, f.allow_rotation = 255; })},
        {"<grain>-1</grain>", plain},
        {"<height>300</height><width>500</width><length>7</length>", with([](auto& f) { f.length = 500, f.width = 300; })},
        {"<height>300</height>", with([](auto& f) { f.width = 300; })},
        {"<length>2 1/2</length><width>0.5</width>", with([](auto& f) { f.length = 2.5, f.width = 0.5; })},
        {"<angle_1>45</angle_1>", with([](auto& f) { f.kind = 1, f.angle_1 = 45; })},
        {"<angle_2>nan</angle_2>", with([](auto& f) { f.kind = 1; })},
        {"<rotation_table>0 90 180 270</rotation_table>", with([](auto& f) { f.angles = 4; })},
        {"<rotation_table>0 90 180 270 </rotation_table>", with([](auto& f) { f.angles = 4; })},
        {"<rotation_table/>", plain},
        {"<rotation_table>0 nan 90 inf 1e999 x 180</rotation_table>", with([](auto& f) { f.angles = 2; })},
        {"<grain>-1</grain><allow_rotation>0</allow_rotation><rotation_step>90</rotation_step>", plain},
        {"<use_it>0</use_it>", with([](auto& f) { f.use_it = 0; })},
        {"<use_it/>", plain},
        {"<useit>0</useit>", with([](auto& f) { f.use_it = 0; })},
        {"<use_it>1</use_it><useit>0</useit>", plain},
        {"<quantity>4</quantity><quantity>9</quantity>", with([](auto& f) { f.quantity = 4; })},
        {"<quantity/>", with([](auto& f) { f.quantity = 0; })},
        {std::string(k_polygon_400_by_250) + "<length>10</length><width>20</width>",
         with([](auto& f) { f.kind = 0, f.length = 400, f.width = 250, f.shape = true; })},
        {"<shape><main_shape/></shape><length>10</length>", with([](auto& f) { f.length = 10; })},
        {"<shape><main_shape><circle><center_x>5</center_x><center_y>5</center_y><radius>50</radius></circle>"
         "</main_shape></shape>",
         with([](auto& f) { f.kind = 0, f.length = 100, f.width = 100, f.shape = true; })},
    };
    for (const t_case& c : cases) EXPECT_EQ(fields_of(read_part(c.inner)), c.fields) << c.inner;
}

TEST(PartRow, texts_bands_grinding_and_the_rest)
{
    const t_part_record part = read_part(
        "<label>&lt;&amp;&quot;</label><material>\t</material><customer>Ann</customer>"
        "<edge_band><top_name>Oak</top_name><left_thick>2</left_thick></edge_band>"
        "<grinding><bottom_thick>1/2</bottom_thick></grinding><allow_mirror>1x</allow_mirror>"
        "<rotation_step>45</rotation_step><id>7</id><color>255</color>");
    EXPECT_EQ(part.label, L"<&\"");
    EXPECT_EQ(part.material, L"");
    EXPECT_EQ(part.customer, L"Ann");
    EXPECT_EQ(part.edge_band.top_name, L"Oak");
    EXPECT_EQ(part.edge_band.left_thick.to_double(), 2.0);
    EXPECT_EQ(part.grinding.bottom_thick.to_double(), 0.5);
    EXPECT_EQ(part.allow_mirror, 1);
    EXPECT_EQ(part.rotation_step, 45.0);
    EXPECT_EQ(part.id, 7);
    EXPECT_EQ(part.color, 255);

    const t_part_record bare = read_part("");
    EXPECT_EQ(bare.color, 0xFFFFFF);
    EXPECT_EQ(bare.id, -1);
    EXPECT_EQ(bare.allow_mirror, 0);
}

TEST(StockRow, reads_texts_into_fields)
{
    struct t_case {
        std::string inner;
        int grain;
        int use_it;
        double price;
        double trim_top, trim_left, trim_right;
        int kind;
    };
    const t_case cases[] = {
        {"", 255, 1, 0, 0, 0, 0, 2},
        {"<grain/>", 0, 1, 0, 0, 0, 0, 2}, // an empty grain is 0 for stock, not 255
        {"<grain>-1</grain>", 255, 1, 0, 0, 0, 0, 2},
        {"<use_it>0</use_it>", 255, 0, 0, 0, 0, 0, 2},
        {"<use_it/>", 255, 0, 0, 0, 0, 0, 2}, // an empty use_it disables stock
        {"<use_it>2</use_it>", 255, 1, 0, 0, 0, 0, 2},
        {"<useit>-1</useit>", 255, 0, 0, 0, 0, 0, 2},
        {"<price>12.5</price><price>3</price>", 255, 1, 12.5, 0, 0, 0, 2},
        {"<price>nan</price>", 255, 1, 0, 0, 0, 0, 2},
        {"<trim_top>5</trim_top><trim_left>10</trim_left>", 255, 1, 0, 5, 10, 0, 2},
        {"<trim><right_thick>3</right_thick></trim><trim_top>5</trim_top>", 255, 1, 0, 0, 0, 3, 2},
        {"<angle_1>60</angle_1>", 255, 1, 0, 0, 0, 0, 1},
    };
    for (const t_case& c : cases) {
        const t_stock_record stock = read_stock(c.inner);
        EXPECT_EQ(stock.grain, c.grain) << c.inner;
        EXPECT_EQ(stock.use_it, c.use_it) << c.inner;
        EXPECT_EQ(stock.price, c.price) << c.inner;
        EXPECT_EQ(stock.trim.top_thick.to_double(), c.trim_top) << c.inner;
        EXPECT_EQ(stock.trim.left_thick.to_double(), c.trim_left) << c.inner;
        EXPECT_EQ(stock.trim.right_thick.to_double(), c.trim_right) << c.inner;
        EXPECT_EQ(stock.kind, c.kind) << c.inner;
    }
    const t_stock_record sized = read_stock(std::string(k_polygon_400_by_250) + "<quantity>3</quantity>");
    EXPECT_EQ(sized.kind, 0);
    EXPECT_EQ(sized.length.to_double(), 400.0);
    EXPECT_EQ(sized.quantity, 3);
}

TEST(PartRow, writes_the_row_order_with_optional_texts_left_out)
{
    t_part_record part;
    part.length = {1, 2, 2.0};
    part.width = t_mixed_number::from_double(0.5);
    part.quantity = 3;
    part.customer = L"A&B";
    pugi::xml_document document;
    write_part_row(document.append_child("row"), part);
    EXPECT_EQ(raw(document.child("row")),
              "<row><length>2 1/2</length><width>0.5</width><quantity>3</quantity><grain>-1</grain>"
              "<allow_rotation>-1</allow_rotation><customer>A&amp;B</customer>"
              "<edge_band><top_name/><top_thick>0</top_thick><left_name/><left_thick>0</left_thick>"
              "<bottom_name/><bottom_thick>0</bottom_thick><right_name/><right_thick>0</right_thick></edge_band>"
              "<grinding><top_thick>0</top_thick><left_thick>0</left_thick><bottom_thick>0</bottom_thick>"
              "<right_thick>0</right_thick></grinding><color>16777215</color><id>-1</id><use_it>1</use_it></row>");
}

// Angles, rotation rules, the mirror flag and the free shape used to be dropped by a save; they now
// travel, and a part without them is written as before.
TEST(PartRow, angles_rotation_rules_and_shapes_survive_a_save)
{
    t_part_record part;
    part.kind = 1;
    part.angle_1 = 45.0;
    part.allow_mirror = 1;
    part.rotation_step = 22.5;
    part.rotation_table = {0.0, 22.5, 180.0};
    pugi::xml_document document;
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    write_part_row(document.append_child("row"), part);
    t_part_record back;
    read_part_row(document.child("row"), back);
    EXPECT_EQ(back.kind, 1);
    EXPECT_EQ(back.angle_1, 45.0);
    EXPECT_EQ(back.angle_2, 90.0);
    EXPECT_EQ(back.allow_mirror, 1);
    EXPECT_EQ(back.rotation_step, 22.5);
    EXPECT_EQ(back.rotation_table, part.rotation_table);
    EXPECT_FALSE(back.shape);

    // A ring: a 400 by 250 outline with a round hole, on a part and on a stock sheet.
    pugi::xml_document shape_document;
    ASSERT_TRUE(shape_document.load_string(k_polygon_400_by_250));
    part.shape = std::make_unique<t_part_shape>();
    ASSERT_TRUE(read_shape_element(shape_document.child("shape"), *part.shape));
    part.shape->holes.emplace_back().circle = std::make_unique<t_circle>(t_circle{10, 0, 100, 50, 0, 0, 0, 0, 0, 0});
    t_stock_record stock;
    stock.shape = std::make_unique<t_part_shape>(*part.shape);
    pugi::xml_document again;
    write_part_row(again.append_child("part"), part);
    write_stock_row(again.append_child("stock"), stock);
    read_part_row(again.child("part"), back);
    ASSERT_TRUE(back.shape);
    EXPECT_TRUE(back.shape->equals(*part.shape));
    EXPECT_EQ(back.length.to_double(), 400.0);
    t_stock_record stock_back;
    read_stock_row(again.child("stock"), stock_back);
    ASSERT_TRUE(stock_back.shape);
    EXPECT_TRUE(stock_back.shape->equals(*stock.shape));
    EXPECT_EQ(stock_back.kind, 0);
}

TEST(StockRow, writes_use_it_unsigned_and_price_short)
{
    t_stock_record stock;
    stock.length = t_mixed_number::from_double(2800);
    stock.width = t_mixed_number::from_double(2070);
    stock.label = L"window";
    stock.price = 1234567.8;
    stock.use_it = 200;
    stock.trim.left_thick = t_mixed_number::from_double(10);
    pugi::xml_document document;
    write_stock_row(document.append_child("row"), stock);
    EXPECT_EQ(raw(document.child("row")),
              "<row><length>2800</length><width>2070</width><quantity>1</quantity><grain>-1</grain>"
              "<label>window</label><trim><top_thick>0</top_thick><left_thick>10</left_thick>"
              "<bottom_thick>0</bottom_thick><right_thick>0</right_thick></trim><price>1234567.8</price>"
              "<priority>0</priority><id>-1</id><use_it>200</use_it></row>");
}

TEST(ShapeElement, holes_are_read_until_one_fails)
{
    const std::string circle = "<circle><center_x>1</center_x><center_y>1</center_y><radius>1</radius></circle>";
    const std::string bad = "<polygon><num_vertices>3</num_vertices><vertex><x>0</x><y>0</y></vertex></polygon>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(("<shape><main_shape>" + circle + "</main_shape><holes><hole>" + circle +
                                      "</hole><hole>" + bad + "</hole><hole>" + circle + "</hole></holes></shape>")
                                         .c_str()));
    t_part_shape shape;
    EXPECT_FALSE(read_shape_element(document.child("shape"), shape));
    EXPECT_FALSE(shape.main_shape.is_empty());
    EXPECT_EQ(shape.holes.size(), 1u);

    ASSERT_TRUE(document.load_string(("<shape><main_shape>" + bad + "</main_shape><holes><hole>" + circle +
                                      "</hole></holes></shape>").c_str()));
    EXPECT_FALSE(read_shape_element(document.child("shape"), shape));
    EXPECT_TRUE(shape.main_shape.is_empty());
    EXPECT_TRUE(shape.holes.empty());
}

} // namespace
