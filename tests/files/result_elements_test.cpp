#include "files/result_elements.h"

#include "model/locale_guard.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

namespace {

pugi::xml_node parsed(pugi::xml_document& document, const std::string& xml)
{
    EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
    return document.first_child();
}

TEST(BarElement, older_and_incomplete_bars)
{
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    pugi::xml_document document;
    t_bar_result bar;
    // num_pieces is never read: the pieces present count.
    ASSERT_TRUE(read_bar_element(parsed(document, "<bar><length>6000</length><num_pieces>5</num_pieces><pieces>"
                                                  "<piece><length>1000</length><rotated_ox>1</rotated_ox></piece>"
                                                  "<piece/></pieces><trim_left>5</trim_left><trim_right>3</trim_right>"
                                                  "</bar>"),
                                 bar));
    ASSERT_EQ(bar.num_pieces(), 2u);
    EXPECT_EQ(bar.pieces[0].length.to_double(), 1000.0);
    EXPECT_EQ(bar.pieces[0].rotated_ox, 1);
    const t_bar_piece& bare = bar.pieces[1];
    EXPECT_EQ(bare.a1, 90.0);
    EXPECT_EQ(bare.original_a2, 90.0);
    EXPECT_EQ(bare.color, 0xFFFFFF);
    EXPECT_EQ(bare.id, -1);
    EXPECT_EQ(bare.price, 0.0);
    EXPECT_EQ(bar.trim.left_thick.to_double(), 5.0);
    EXPECT_EQ(bar.trim.right_thick.to_double(), 3.0);
    EXPECT_EQ(bar.trim.top_thick.to_double(), 0.0);
    EXPECT_EQ(bar.id, -1);
    EXPECT_EQ(bar.a2, 90.0);

    // No length: the bar keeps only its wastes and reports it.
    t_bar_result short_bar;
    EXPECT_FALSE(read_bar_element(parsed(document, "<bar><waste>40</waste><quantity>3</quantity><pieces><piece/>"
                                                   "</pieces></bar>"),
                                  short_bar));
    EXPECT_EQ(short_bar.waste.to_double(), 40.0);
    EXPECT_EQ(short_bar.quantity, 0);
    EXPECT_EQ(short_bar.num_pieces(), 0u);
}

TEST(SheetElement, older_sheets_boards_and_pieces)
{
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    struct t_case {
        std::string xml;
        double length;
        double trim_left;
        int grain;
        double mass;
    };
    const t_case cases[] = {
        {"<sheet><board><length>2800</length><grain/></board><sheet><length>1</length></sheet>"
         "<mass>12.5</mass><mass_of_parts>3</mass_of_parts></sheet>",
         2800, 0, 255, 12.5},
        // The board in a sheet child, then directly in the sheet element.
        {"<sheet><sheet><length>2000</length><grain>2</grain><trim_left>10</trim_left></sheet>"
         "<mass_of_parts>3</mass_of_parts></sheet>",
         2000, 10, 2, 3},
        {"<sheet><length>1500</length><grain>-1</grain><trim><left_thick>4</left_thick></trim>"
         "<trim_left>10</trim_left></sheet>",
         1500, 4, 255, 0},
    };
    for (const t_case& c : cases) {
        pugi::xml_document document;
        t_sheet_result sheet;
        read_sheet_element(parsed(document, c.xml), sheet);
        EXPECT_EQ(sheet.board.length.to_double(), c.length) << c.xml;
        EXPECT_EQ(sheet.board.bottom_x.to_double(), c.length) << c.xml;
        EXPECT_EQ(sheet.board.trim.left_thick.to_double(), c.trim_left) << c.xml;
        EXPECT_EQ(sheet.board.grain, c.grain) << c.xml;
        EXPECT_EQ(sheet.mass.to_double(), c.mass) << c.xml;
        EXPECT_EQ(sheet.board.id, -1) << c.xml;
    }

    struct t_piece_case {
        const char* xml;
        int allow_rotation;
        int grain;
        int rotated;
    };
    const t_piece_case pieces[] = {
        {"<piece/>", 255, 0, 0},
        {"<piece><allow_rotation>-1</allow_rotation><grain>-1</grain><rotated>1</rotated></piece>", 255, 255, 1},
        {"<piece><allow_rotation>0</allow_rotation><grain>1</grain><rotated/></piece>", 0, 1, 0},
    };
    for (const t_piece_case& c : pieces) {
        pugi::xml_document document;
        t_placed_piece piece;
        read_placed_piece_element(parsed(document, c.xml), piece);
        EXPECT_EQ(piece.allow_rotation, c.allow_rotation) << c.xml;
        EXPECT_EQ(piece.grain, c.grain) << c.xml;
        EXPECT_EQ(piece.rotated, c.rotated) << c.xml;
        EXPECT_EQ(piece.color, 0xFFFFFF) << c.xml;
        EXPECT_EQ(piece.part_index, -1) << c.xml;
    }
}

TEST(SheetElement, empty_arrays_are_written_with_their_counts_and_read_back_empty)
{
    t_sheet_result sheet;
    sheet.board.length = t_mixed_number::from_double(2800);
    sheet.board.width = t_mixed_number::from_double(2070);
    sheet.board.grain = 255;
    sheet.pieces.emplace_back().label = L"";
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("sheet");
    write_sheet_element(element, sheet);
    std::string names;
    for (pugi::xml_node child : element.children()) names += std::string(child.name()) + " ";
    EXPECT_EQ(names, "board num_pieces pieces num_cuts cuts num_relative_cuts relative_cuts num_wastes wastes "
                     "size_of_parts quantity garbage_waste waste_surface cut_length cut_waste solution_cost mass ");
    EXPECT_STREQ(element.child("num_cuts").text().get(), "0");
    EXPECT_FALSE(element.child("cuts").first_child());
    EXPECT_STREQ(element.child("board").child("grain").text().get(), "-1");
    EXPECT_FALSE(element.child("board").child("material")); // empty texts of the board are left out
    EXPECT_TRUE(element.child("pieces").child("piece").child("label")); // a piece's empty label is not
    t_sheet_result back;
    read_sheet_element(element, back);
    EXPECT_EQ(back.num_cuts(), 0u);
    EXPECT_EQ(back.num_pieces(), 1u);
    EXPECT_EQ(back.board.grain, 255);
}

} // namespace
