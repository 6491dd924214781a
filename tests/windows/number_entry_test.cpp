// The number entry checks: the code, the value, and the one box that a refused text shows.

#include "windows/harness/test_desktop.h"
#include "windows/number_entry.h"

#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct NumberEntry : ::testing::Test {
    static void SetUpTestSuite() { apply_language("English"); }
};

using t_check = std::function<int(const wxString&, double&)>;

const t_check positive_real = [](const wxString& text, double& value) {
    return checked_text_to_positive_real(text, value);
};
const t_check non_negative_int = [](const wxString& text, double& value) {
    int number = -99;
    const int code = checked_text_to_non_negative_int(text, number);
    value = number;
    return code;
};
const t_check int_240_to_4096 = [](const wxString& text, double& value) {
    int number = -99;
    const int code = checked_text_to_int_in_range(text, 240, 4096, number);
    value = number;
    return code;
};
const t_check real_half_to_2 = [](const wxString& text, double& value) {
    return checked_text_to_real_in_range(text, 0.5, 2.0, value);
};
const t_check non_negative_mixed_16ths = [](const wxString& text, double& value) {
    t_mixed_number number;
    const int code = checked_text_to_non_negative_mixed(text, 4, number);
    value = number.to_double();
    return code;
};
const t_check positive_mixed_16ths = [](const wxString& text, double& value) {
    t_mixed_number number;
    const int code = checked_text_to_positive_mixed(text, 4, number);
    value = number.to_double();
    return code;
};

struct t_entry_case {
    const char* name;
    t_check check;
    const char* text;
    int code;
    double value;         // when accepted
    const char* message;  // the box's text when refused
};

TEST_F(NumberEntry, accepted_and_refused_texts)
{
    const char* const not_a_length = "The value must be a real or fractional number. Try to replace the comma with "
                                     "the dot if you want to enter a real number.:abc";
    const t_entry_case cases[] = {
        {"real", positive_real, "abc", 1, 0, "Invalid number:abc"},
        {"real", positive_real, "0", 3, 0, "The value must be greater than zero:0"},
        {"real", positive_real, "", 3, 0, "The value must be greater than zero:"},
        {"real", positive_real, "abc ", 1, 0, "Invalid number:abc "},
        {"real", positive_real, "12.5x", 1, 0, "Invalid number:12.5x"},
        {"real", positive_real, "0.25", 0, 0.25, nullptr},
        {"int", non_negative_int, "-2", 2, 0, "The value must be greater or equal to zero:-2"},
        {"int", non_negative_int, "", 0, 0, nullptr},
        {"int", non_negative_int, "12.5x", 1, 0, "Invalid number:12.5x"},
        {"int", non_negative_int, "7", 0, 7, nullptr},
        {"range", int_240_to_4096, "240", 0, 240, nullptr},
        {"range", int_240_to_4096, "4096", 0, 4096, nullptr},
        {"range", int_240_to_4096, "239", 5, 0, "The value is out of the allowed range.:239"},
        {"range", int_240_to_4096, "4097", 5, 0, "The value is out of the allowed range.:4097"},
        {"range", int_240_to_4096, "12.5x", 1, 0, "Invalid number:12.5x"},
        {"real range", real_half_to_2, "2.5", 5, 0, "The value is out of the allowed range.:2.5"},
        {"real range", real_half_to_2, "0.5", 0, 0.5, nullptr},
        {"real range", real_half_to_2, "12.5x", 1, 0, "Invalid number:12.5x"},
        {"mixed", non_negative_mixed_16ths, "3 1/3", 4, 0, "The fractional values must be rounded to 1/16:3 1/3"},
        {"mixed", non_negative_mixed_16ths, "-1", 2, 0, "The value must be greater or equal to zero:-1"},
        {"mixed", non_negative_mixed_16ths, "abc", 1, 0, not_a_length},
        {"mixed", non_negative_mixed_16ths, "0", 0, 0, nullptr},
        {"positive mixed", positive_mixed_16ths, "0", 3, 0, "The value must be greater than zero:0"},
        {"positive mixed", positive_mixed_16ths, "3 1/3", 4, 0, "The fractional values must be rounded to 1/16:3 1/3"},
        {"positive mixed", positive_mixed_16ths, "3 1/2", 0, 3.5, nullptr},
    };
    for (const t_entry_case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " '" + c.text + "'");
        test_desktop().reset();
        if (c.message != nullptr) test_desktop().answer_message(wxOK);
        double value = -1;
        EXPECT_EQ(c.check(wxString::FromUTF8(c.text), value), c.code);
        if (c.message == nullptr) {
            EXPECT_DOUBLE_EQ(value, c.value);
            EXPECT_TRUE(test_desktop().asked().empty());
            continue;
        }
        ASSERT_EQ(test_desktop().asked().size(), 1u);
        const t_prompt& box = test_desktop().asked()[0];
        EXPECT_EQ(box.text.utf8_string(), c.message);
        EXPECT_EQ(box.caption, "Message");
        EXPECT_EQ(box.style, wxOK | wxCENTRE);
        EXPECT_EQ(box.parent, nullptr);
    }
}

// The reasons follow the language; the caption does not.
TEST_F(NumberEntry, the_reason_is_in_the_language_in_force)
{
    set_text(txt_invalid_number, "Ungültige Zahl");
    test_desktop().answer_message(wxOK);
    double value = 0;
    EXPECT_EQ(checked_text_to_positive_real("x", value), 1);
    apply_language("English");
    const t_prompt& box = test_desktop().asked().at(0);
    EXPECT_EQ(box.text.utf8_string(), "Ungültige Zahl:x");
    EXPECT_EQ(box.caption, "Message");
}

}  // namespace
