#include "texts/languages.h"
#include "texts/packs/english.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

TEST(TextTable, every_text_has_an_id_and_english_fits_its_buffer)
{
    clear_all_texts();
    apply_language("English");
    std::set<std::string> ids;
    int composed = 0;
    for (const t_text_entry& entry : text_entries()) {
        SCOPED_TRACE(entry.id);
        EXPECT_TRUE(ids.insert(entry.id).second) << "duplicate id";
        EXPECT_GT(entry.capacity, 0);
        EXPECT_GT(std::strlen(entry.buffer), 0u);
        EXPECT_LT(std::strlen(entry.buffer), static_cast<std::size_t>(entry.capacity));
        composed += entry.composed;
    }
    EXPECT_EQ(ids.size(), 676u + 18u);
    EXPECT_EQ(composed, 18);
    EXPECT_EQ(english_texts().size(), 676u);
    for (const t_pack_text& row : english_texts())
        EXPECT_LT(std::strlen(row.text), row.capacity) << row.text << " is cut in English";
}

TEST(TextTable, english_wording_is_taken_as_written)
{
    apply_language("English");
    EXPECT_STREQ(txt_cut, "Cut");
    EXPECT_EQ(sizeof txt_cut, 32u);
    EXPECT_STREQ(txt_if_you_set_the_grinding_value_for_one_edge,
                 "If you set the grinding value for one edge, all edges  will receive the same value.");
    EXPECT_NE(std::strstr(txt_you_may_not_have_enough_rights_please_check, "(for instance c:\\temp)."),
              nullptr);
    EXPECT_EQ(std::strncmp(txt_please_contact_us_at, "Please contact us at ", 21), 0);
    EXPECT_GT(std::strlen(txt_please_contact_us_at), 21u);
    EXPECT_EQ(std::strncmp(txt_made_with_love_in, "Made, with love, in ", 20), 0);
}

TEST(TextTable, cut_falls_before_a_split_character_and_stays_inside_the_buffer)
{
    char area[40];
    std::memset(area, '#', sizeof area);
    const std::string text = std::string(30, 'a') + "\xC3\xA9" + "tail";  // 30 bytes then a 2-byte é
    set_text(area, 32, text.c_str());
    EXPECT_EQ(std::strlen(area), 30u);
    for (std::size_t i = 31; i < sizeof area; ++i) EXPECT_EQ(area[i], '#') << "byte " << i;

    // A three-byte character that fits exactly is kept whole.
    set_text(area, 5, "a\xE2\x82\xAC");
    EXPECT_STREQ(area, "a\xE2\x82\xAC");
    set_text(area, 4, "a\xE2\x82\xAC");
    EXPECT_STREQ(area, "a");
}

TEST(TextTable, english_wording_writes_every_buffer_that_holds_it)
{
    apply_language("English");
    int shared = 0;
    for (const t_pack_text& row : english_texts()) shared += std::strcmp(row.text, "Waste") == 0;
    ASSERT_GE(shared, 2);
    EXPECT_EQ(set_texts_by_english("Waste", "Abfall"), shared);
    for (const t_pack_text& row : english_texts())
        if (std::strcmp(row.text, "Waste") == 0) {
            EXPECT_STREQ(row.buffer, "Abfall");
        }
    EXPECT_EQ(set_texts_by_english("No such wording", "x"), 0);
    apply_language("English");
}

}  // namespace
