#include "model/mixed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using mn = t_mixed_number;

void expect_fields(const mn& value, std::int64_t numerator, std::int64_t denominator, double whole)
{
    EXPECT_EQ(value.numerator, numerator);
    EXPECT_EQ(value.denominator, denominator);
    EXPECT_DOUBLE_EQ(value.whole, whole);
}

enum class t_op { add, subtract, multiply };

struct t_arithmetic_case {
    const char* name;
    t_op op;
    mn a;
    mn b;
    mn expected;
    const char* text;
};

TEST(MixedNumber, arithmetic_reduces_and_carries)
{
    const t_arithmetic_case cases[] = {
        {"half plus half", t_op::add, {1, 2, 0}, {1, 2, 0}, {0, 1, 1}, "1"},
        {"carry into whole", t_op::add, {1, 2, 1}, {3, 4, 0}, {1, 4, 2}, "2 1/4"},
        {"decimal plus decimal", t_op::add, {0, 1, 1.25}, {0, 1, 2.5}, {0, 1, 3.75}, "3.75"},
        {"borrow", t_op::subtract, {1, 2, 1}, {3, 4, 0}, {3, 4, 0}, "0 3/4"},
        {"five minus five", t_op::subtract, {0, 1, 5}, {0, 1, 5}, {0, 1, 0}, "0"},
        {"whole minus fraction", t_op::subtract, {0, 1, 5}, {3, 4, 0}, {1, 4, 4}, "4 1/4"},
        {"fraction times decimal", t_op::multiply, {1, 2, 2}, {0, 1, 2}, {0, 1, 5}, "5"},
        {"fraction times fraction", t_op::multiply, {1, 2, 0}, {1, 2, 0}, {1, 4, 0}, "0 1/4"},
        {"scaling by a power of ten", t_op::multiply, {3, 8, 12}, {0, 1, 1000}, {0, 1, 12375}, "12375"},
        {"unreduced operands", t_op::add, {6, 4, 0}, {2, 8, 0}, {3, 4, 1}, "1 3/4"},
        // Below zero the value rule still holds: the sign sits in the whole part, or in the
        // numerator when the whole part is 0.
        {"result below minus one", t_op::subtract, {1, 4, 0}, {1, 2, 1}, {1, 4, -1}, "-1 1/4"},
        {"result between minus one and zero", t_op::subtract, {1, 4, 0}, {3, 4, 0}, {-1, 2, 0}, "0 -1/2"},
        {"negative plus zero", t_op::add, {3, 4, -2}, {0, 1, 0}, {3, 4, -2}, "-2 3/4"},
        {"negative plus positive", t_op::add, {3, 4, -2}, {1, 2, 3}, {3, 4, 0}, "0 3/4"},
        {"negative times negative", t_op::multiply, {1, 2, -1}, {1, 2, -1}, {1, 4, 2}, "2 1/4"},
        // A fraction meeting a non-integral decimal is computed in the decimal form.
        {"mixed forms", t_op::add, {0, 1, 1.5}, {1, 2, 0}, {0, 1, 2.0}, "2"},
    };
    for (const t_arithmetic_case& c : cases) {
        SCOPED_TRACE(c.name);
        const mn result = c.op == t_op::add        ? mn::add(c.a, c.b)
                          : c.op == t_op::subtract ? mn::subtract(c.a, c.b)
                                                   : mn::multiply(c.a, c.b);
        expect_fields(result, c.expected.numerator, c.expected.denominator, c.expected.whole);
        EXPECT_EQ(result.to_utf8_text(), c.text);
        const double exact = c.op == t_op::add        ? c.a.to_double() + c.b.to_double()
                             : c.op == t_op::subtract ? c.a.to_double() - c.b.to_double()
                                                      : c.a.to_double() * c.b.to_double();
        EXPECT_DOUBLE_EQ(result.to_double(), exact);
    }
}

TEST(MixedNumber, in_place_forms_and_plain_numbers)
{
    mn a{1, 2, 1};
    a.add_assign({3, 4, 0});
    expect_fields(a, 1, 4, 2);
    a.subtract_assign(a);
    expect_fields(a, 0, 1, 0);

    mn b{1, 4, 0};
    b.add_assign(b);
    EXPECT_DOUBLE_EQ(b.to_double(), 0.5);

    const mn c = mn::add_double({1, 2, 1}, 0.25);
    expect_fields(c, 0, 1, 1.75);
    EXPECT_EQ(c.to_utf8_text(), "1.75");
    expect_fields(mn::subtract_double({1, 2, 1}, 0.25), 0, 1, 1.25);
    mn d{1, 2, 0};
    d.add_double_assign(1).subtract_double_assign(0.25);
    expect_fields(d, 0, 1, 1.25);
}

TEST(MixedNumber, overflowing_products_fall_back_to_the_decimal_form)
{
    const std::int64_t big = std::int64_t{1} << 40;
    const mn a{1, big, 0};
    const mn b{1, big - 1, 0};
    const mn sum = mn::add(a, b);
    EXPECT_EQ(sum.numerator, 0);
    EXPECT_EQ(sum.denominator, 1);
    EXPECT_DOUBLE_EQ(sum.whole, 1.0 / big + 1.0 / (big - 1));
    const mn product = mn::multiply({1, 3, 4e15}, {1, 3, 4e15});
    EXPECT_EQ(product.numerator, 0);
    EXPECT_DOUBLE_EQ(product.to_double(), (4e15 + 1.0 / 3) * (4e15 + 1.0 / 3));
    const mn huge_numerator{std::numeric_limits<std::int64_t>::max() - 1, std::numeric_limits<std::int64_t>::max(), 0};
    EXPECT_GE(mn::subtract(huge_numerator, {1, 3, 0}).denominator, 1);
}

TEST(MixedNumber, comparisons_use_the_tolerance)
{
    const mn third_decimal{0, 1, 0.333333};
    const mn third{1, 3, 0};
    EXPECT_TRUE(mn::equals(third_decimal, third));
    EXPECT_FALSE(mn::less_than(third_decimal, third));
    EXPECT_TRUE(mn::greater_or_equal(third_decimal, third));
    EXPECT_TRUE(mn::less_than({1, 4, 0}, {1, 2, 0}));
    EXPECT_FALSE(mn::greater_or_equal({1, 4, 0}, {1, 2, 0}));
    EXPECT_TRUE(mn::greater_or_equal_double({1, 2, 0}, 0.5000005));
    EXPECT_FALSE(mn::greater_or_equal_double({1, 2, 0}, 0.501));
    EXPECT_DOUBLE_EQ(mn({3, 4, -2}).to_double(), -2.75);
    EXPECT_DOUBLE_EQ(mn({-1, 4, 0}).to_double(), -0.25);
}

struct t_text_case {
    mn value;
    const char* text;
};

// Written, read and written again: the same bytes, and the value read is the value written (within
// the tolerance where the short form holds the value to it).
TEST(MixedNumber, written_numbers_read_back_as_the_same_value)
{
    struct t_case {
        mn value;
        const char* text;
        bool exact;
    };
    const t_case cases[] = {
        {{0, 1, 1234.5678901}, "1234.5678901", true},
        {{0, 1, -1234.5678901}, "-1234.5678901", true},
        {{0, 1, 0.1234567}, "0.1234567", true},
        {{0, 1, 12345678.123456789}, "12345678.12345679", true},
        {{0, 1, 1.0 / 3}, "0.3333333333333333", true},
        {{0, 1, 1.2345678901234567e60}, "1.2345678901234566e+60", true},
        {{0, 1, 1e300}, "1e+300", true},    // the short form holds it: its bytes stay
        {{0, 1, 0.1}, "0.1", true},
        {{0, 1, 2.25}, "2.25", true},
        {{0, 1, 3e9}, "3000000000", true},
        {{0, 1, 2.0000005}, "2", false},    // within the tolerance of its short form
        {{1, 2, 12}, "12 1/2", true},
        {{-1, 4, 0}, "0 -1/4", true},
        // Just below -1e-6 the whole part makes the value negative; its text must keep that.
        {{1, 2, -0.0000010000001}, "-1.0000001e-06 1/2", true},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string written = c.value.to_utf8_text();
        EXPECT_EQ(written, c.text);
        mn read;
        ASSERT_TRUE(read.parse_utf8(written));
        EXPECT_EQ(read.to_utf8_text(), written);
        if (c.exact)
            EXPECT_EQ(read.to_double(), c.value.to_double());
        else
            EXPECT_NEAR(read.to_double(), c.value.to_double(), 1e-6);
    }
    // Reals of the files: "%lg" where it holds the value, else the shortest exact text.
    EXPECT_EQ(format_real(1e-6), "1e-06");
    EXPECT_EQ(format_real(0.001), "0.001");
    EXPECT_EQ(format_real(0.0012345678), "0.0012345678");
    EXPECT_EQ(format_real(123456789.0), "123456789");
    EXPECT_EQ(format_real(std::numeric_limits<double>::infinity()), "inf");
}

TEST(MixedNumber, text_forms_agree_and_never_misbehave)
{
    const double inf = std::numeric_limits<double>::infinity();
    const t_text_case cases[] = {
        {{1, 2, 1}, "1 1/2"},
        {{0, 1, 2.25}, "2.25"},
        {{0, 1, 3}, "3"},
        {{3, 4, 0}, "0 3/4"},
        {{0, 1, 1.0 / 3}, "0.3333333333333333"},
        {{0, 1, -2.5}, "-2.5"},
        {{6, 4, 0}, "0 6/4"},
        {{0, 1, 2.0000005}, "2"},
        {{0, 1, 1e20}, "100000000000000000000"},
        {{0, 1, 3e9}, "3000000000"},
        {{0, 1, -3}, "-3"},
        // The largest integers written without the C library, and the first past them.
        {{0, 1, 9007199254740992.0}, "9007199254740992"},
        {{0, 1, -9007199254740992.0}, "-9007199254740992"},
        {{0, 1, 18014398509481988.0}, "18014398509481988"},
        // A negative value too small to show stays "0", not "-0".
        {{0, 1, -1e-7}, "0"},
        {{0, 1, -4e-7}, "0"},
        {{0, 1, std::nan("")}, "nan"},
        {{0, 1, inf}, "inf"},
        {{0, 1, -inf}, "-inf"},
        {{0, 1, 1e300}, "1e+300"},
    };
    for (const t_text_case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.to_utf8_text(), c.text);
        const std::string text = c.text;
        EXPECT_EQ(c.value.to_wide_text(), std::wstring(text.begin(), text.end()));
    }
    // The longest text that can occur still has its fraction whole.
    const mn longest{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), -9.9e49};
    const std::string text = longest.to_utf8_text();
    EXPECT_LE(text.size(), 99u);
    EXPECT_EQ(text.substr(0, 4), "-990");
    EXPECT_EQ(text.substr(text.size() - 41), " -9223372036854775808/9223372036854775807");
}

struct t_parse_case {
    const char* text;
    bool accepted;
    mn value; // what the value holds afterwards (starting from {1, 3, 7})
};

TEST(MixedNumber, parser_accepts_and_refuses)
{
    const mn start{1, 3, 7};
    const std::int64_t big = 99999999999;
    const t_parse_case cases[] = {
        {"  ", true, start},
        {" \t\r\n", true, start},
        {"", false, start},
        {"1250.5", true, {0, 1, 1250.5}},
        {" 12 3/8 \t", true, {3, 8, 12}},
        {"1 1/2", true, {1, 2, 1}},
        {"1   1/2", true, {1, 2, 1}},
        {"6/4", true, {6, 4, 0}},
        {"-1/4", true, {-1, 4, 0}},
        {"-2 3/4", true, {3, 4, -2}},
        {"/4", true, {0, 4, 0}},
        {"1 /4", true, {1, 4, 0}},
        {"99999999999/100000000000", true, {big, big + 1, 0}},
        {"1/0", false, {0, 0, 0}},
        {"1/", false, {0, 0, 0}},
        {"abc", false, {0, 1, 0}},
        {"12abc", false, {0, 1, 12}},
        {"1 2 3/4", false, {2, 4, 1}},
        {"1 1/2/3", false, {0, 2, 0}},
        {"1 1/2 x", false, {0, 2, 0}},
        // Refused although the C library would read them.
        {"1/-4", false, {0, -4, 0}},
        {"1x 1/2", false, {0, 2, 1}},
        {"x 1/2", false, {0, 2, 0}},
        {"1/99999999999999999999", false, {0, std::numeric_limits<std::int64_t>::max(), 0}},
        {"99999999999999999999/2", false, {std::numeric_limits<std::int64_t>::max(), 2, 0}},
    };
    for (const t_parse_case& c : cases) {
        SCOPED_TRACE(c.text);
        mn narrow = start;
        EXPECT_EQ(narrow.parse_utf8(c.text), c.accepted);
        expect_fields(narrow, c.value.numerator, c.value.denominator, c.value.whole);
        const std::string text = c.text;
        mn wide = start;
        EXPECT_EQ(wide.parse_wide(std::wstring(text.begin(), text.end()).c_str()), c.accepted);
        expect_fields(wide, c.value.numerator, c.value.denominator, c.value.whole);
    }
}

TEST(MixedNumber, parser_refuses_non_finite_and_embedded_zeros)
{
    for (const char* text : {"inf", "-inf", "nan", "infinity", "1e999", "inf 1/2"}) {
        SCOPED_TRACE(text);
        mn value;
        EXPECT_FALSE(value.parse_utf8(text));
        mn wide;
        const std::string narrow = text;
        EXPECT_FALSE(wide.parse_wide(std::wstring(narrow.begin(), narrow.end())));
    }
    mn value{1, 2, 3};
    EXPECT_TRUE(value.parse_utf8(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(value.parse_wide(static_cast<const wchar_t*>(nullptr)));
    expect_fields(value, 1, 2, 3);
    EXPECT_FALSE(value.parse_utf8(std::string_view("1\0junk", 6)));
}

TEST(MixedNumber, normalize_reduces_and_carries)
{
    mn typed;
    ASSERT_TRUE(typed.parse_utf8("6/4"));
    EXPECT_EQ(typed.to_utf8_text(), "0 6/4");
    EXPECT_TRUE(mn::equals(typed, mn::from_double(1.5)));
    EXPECT_TRUE(typed.normalize());
    expect_fields(typed, 1, 2, 1);
    EXPECT_EQ(typed.to_utf8_text(), "1 1/2");
    EXPECT_FALSE(typed.normalize());

    mn reduced{2, 4, 0};
    EXPECT_TRUE(reduced.normalize());
    expect_fields(reduced, 1, 2, 0);
    mn whole_fraction{4, 4, 0};
    EXPECT_TRUE(whole_fraction.normalize());
    expect_fields(whole_fraction, 0, 1, 1);
    mn no_denominator{1, 0, 2};
    EXPECT_FALSE(no_denominator.normalize());
    expect_fields(no_denominator, 1, 0, 2);
    // A carry out of a negative value keeps it negative.
    mn negative{6, 4, -1};
    EXPECT_TRUE(negative.normalize());
    EXPECT_DOUBLE_EQ(negative.to_double(), -2.5);
    expect_fields(negative, 1, 2, -2);
    mn small_negative{-6, 4, 0};
    EXPECT_TRUE(small_negative.normalize());
    EXPECT_DOUBLE_EQ(small_negative.to_double(), -1.5);
}

TEST(MixedNumber, to_fraction)
{
    mn a = mn::from_double(2.53);
    a.to_fraction(16);
    expect_fields(a, 1, 2, 2);
    mn b = mn::from_double(0.99);
    b.to_fraction(16);
    expect_fields(b, 0, 1, 1);
    mn negative = mn::from_double(-2.53);
    negative.to_fraction(16);
    EXPECT_DOUBLE_EQ(negative.to_double(), -2.5);
    mn big = mn::from_double(3e9 + 0.25);
    big.to_fraction(16);
    expect_fields(big, 1, 4, 3e9);
    mn kept{3, 8, 1};
    kept.to_fraction(16);
    expect_fields(kept, 3, 8, 1);
    mn not_a_number = mn::from_double(std::nan(""));
    not_a_number.to_fraction(16);
    EXPECT_TRUE(std::isnan(not_a_number.whole));
    EXPECT_EQ(not_a_number.numerator, 0);
}

TEST(MixedNumber, fraction_precision)
{
    EXPECT_TRUE(mn({3, 32, 0}).fits_fraction_precision(5));
    EXPECT_TRUE(mn({2, 64, 0}).fits_fraction_precision(5));
    EXPECT_FALSE(mn({1, 64, 0}).fits_fraction_precision(5));
    EXPECT_FALSE(mn({1, 64, 1}).fits_fraction_precision(5));
    EXPECT_TRUE(mn({1, 2, 0}).fits_fraction_precision(1));
    EXPECT_FALSE(mn({1, 0, 1}).fits_fraction_precision(5));
    // Out-of-range exponents and numerators whose product passes 64 bits.
    EXPECT_TRUE(mn({1, 64, 0}).fits_fraction_precision(1000));
    EXPECT_FALSE(mn({1, 2, 0}).fits_fraction_precision(-3));
    const std::int64_t large = std::numeric_limits<std::int64_t>::max() / 3 * 3;
    EXPECT_TRUE(mn({large / 3, large, 0}).fits_fraction_precision(62) == false);
    EXPECT_TRUE(mn({std::int64_t{1} << 60, std::int64_t{1} << 61, 0}).fits_fraction_precision(5));
}

TEST(MixedNumber, multiple_of_step_leaves_the_value_alone)
{
    const mn two_and_a_half = mn::from_double(2.5);
    EXPECT_TRUE(two_and_a_half.is_multiple_of_step(32, 32));
    expect_fields(two_and_a_half, 0, 1, 2.5);
    EXPECT_FALSE(mn::from_double(2.51).is_multiple_of_step(1000, 32));
    EXPECT_TRUE(mn::from_double(2.51).is_multiple_of_step(32, 32));
    EXPECT_TRUE(mn::from_double(0.999).is_multiple_of_step(32, 32));
    EXPECT_TRUE(mn({1, 3, 0}).is_multiple_of_step(32, 32));
    EXPECT_TRUE(mn::from_double(3e9 + 0.5).is_multiple_of_step(32, 2));
    EXPECT_TRUE(mn::from_double(-2.25).is_multiple_of_step(32, 4));
    EXPECT_FALSE(mn::from_double(-2.25).is_multiple_of_step(32, 2));
    EXPECT_FALSE(mn::from_double(std::nan("")).is_multiple_of_step(32, 32));
    EXPECT_FALSE(mn::from_double(2.5).is_multiple_of_step(0, 32));
    EXPECT_TRUE(mn::from_double(0.5).is_multiple_of_step(std::int64_t{1} << 40, std::int64_t{1} << 40));
}

TEST(MixedNumber, helpers)
{
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(gcd_int64(12, -18), 6);
    EXPECT_EQ(gcd_int64(-12, 18), 6);
    EXPECT_EQ(gcd_int64(-12, -18), 6);
    EXPECT_EQ(gcd_int64(-5, 0), 5);
    EXPECT_EQ(gcd_int64(0, 0), 0);
    EXPECT_EQ(gcd_int64(min, 6), 2);
    EXPECT_EQ(gcd_int64(min, 0), 1);

    EXPECT_EQ(decimals_needed(3, 1e-6), 0);
    EXPECT_EQ(decimals_needed(2.25, 1e-6), 2);
    EXPECT_EQ(decimals_needed(-2.125, 1e-6), 3);
    EXPECT_EQ(decimals_needed(1.0 / 3, 1e-6), 7);
    EXPECT_EQ(decimals_needed(std::numeric_limits<double>::infinity(), 1e-6), 7);
    EXPECT_EQ(decimals_needed(std::numeric_limits<double>::max(), 1e-6), 7);

    EXPECT_EQ(format_number_short(2.25), "2.25");
    EXPECT_EQ(format_number_short(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(format_number_short(-0.0000001), "0");
    char buffer[3] = {'x', 'x', 'x'};
    format_number_short(2.25, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "2.");
    format_number_short(2.25, buffer, 0);
    EXPECT_EQ(buffer[0], '2');
}

} // namespace
