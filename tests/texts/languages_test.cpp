#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(Languages, names_are_listed_byte_for_byte)
{
    init_language_names();
    EXPECT_STREQ(g_english_language_names[k_english_language_index], "English");
    EXPECT_STREQ(g_native_language_names[4], "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87\xEF\xBC\x89");
    EXPECT_STREQ(g_native_language_names[5], "中國傳統的）");
    EXPECT_STREQ(g_english_language_names[27], "Romana");
    EXPECT_STREQ(g_native_language_names[27], "Română");
    EXPECT_STREQ(g_english_language_names[36], "Vietnamese");
}

TEST(Languages, find_by_native_or_english_name)
{
    struct t_case {
        const char* name;
        int index;
    };
    const t_case cases[] = {
        {"English", 10}, {"Deutsch", 15}, {"German", 15}, {"Chinese", 4}, {"Chinese (Traditional)", 5},
        {"Română", 27},  {"Romana", 27},  {"german", -1}, {"German ", -1}, {"Germ", -1},
        {"", -1},        {"Klingon", -1},
    };
    for (const t_case& c : cases) EXPECT_EQ(find_language_index(c.name), c.index) << '"' << c.name << '"';
    EXPECT_EQ(find_language_index(nullptr), -1);
}

TEST(Languages, apply_restores_english_before_each_pack)
{
    apply_language("English");
    set_text(txt_space, "Spațiu");  // as a pack would leave it
    apply_language("French");       // which leaves the text alone
    EXPECT_STREQ(txt_space, "Space");
    set_text(txt_cut, "Schnitt");
    apply_language("no such language");
    EXPECT_STREQ(txt_cut, "Cut");
}

TEST(Languages, composed_texts_follow_the_current_wording)
{
    apply_language("English");
    EXPECT_STREQ(txt_top_trim, "Top:Trim");
    EXPECT_STREQ(txt_left_edge_bands, "Left:Edge bands");
    EXPECT_STREQ(txt_right_grinding, "Right:Grinding");
    EXPECT_STREQ(txt_angle_2, "Angle 2");
    EXPECT_STREQ(txt_offset_y, "Offset Y");
    EXPECT_STREQ(txt_waste_percent, "Waste %");
    EXPECT_STREQ(txt_cuts_relative, "Cuts (Relative)");

    set_text(txt_top, "Oben");
    set_text(txt_trim, "Besäumung");
    compose_derived_texts();
    EXPECT_STREQ(txt_top_trim, "Oben:Besäumung");
    apply_language("English");
}

TEST(Languages, composed_text_is_cut_at_its_capacity)
{
    apply_language("English");
    set_text(txt_angle, std::string(61, 'x').append("\xC3\xA9").c_str());  // 63 bytes: fits its 64
    compose_derived_texts();
    EXPECT_EQ(std::strlen(txt_angle_1), 63u);  // " 1" does not fit, and is dropped whole
    apply_language("English");
}

}  // namespace
