// The separator labels: only their fixed endings before a language is loaded, translated on request.

#include "windows/separator_labels.h"

#include "texts/languages.h"

#include <gtest/gtest.h>

TEST(SeparatorLabels, built_before_any_language_they_hold_their_endings)
{
    EXPECT_EQ(g_list_separator_labels[0], " (;)");
    EXPECT_EQ(g_list_separator_labels[1], " (,)");
    EXPECT_EQ(g_list_separator_labels[2], " ( )");
    EXPECT_EQ(g_list_separator_labels[3], "Tab");
    EXPECT_EQ(g_decimal_separator_labels[0], " (.)");
    EXPECT_EQ(g_decimal_separator_labels[1], " (,)");
}

TEST(SeparatorLabels, the_translated_labels_follow_the_language)
{
    apply_language("English");
    EXPECT_EQ(list_separator_label(0), "Semicolon (;)");
    EXPECT_EQ(list_separator_label(2), "Space ( )");
    EXPECT_EQ(list_separator_label(3), "Tab");
    EXPECT_EQ(list_separator_label(4), "");
    EXPECT_EQ(decimal_separator_label(1), "System setting (,)");
    EXPECT_EQ(decimal_separator_label(-1), "");
}
