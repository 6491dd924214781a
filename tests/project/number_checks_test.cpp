#include "project_fixture.h"

#include "project/run_phases.h"

namespace {

using NumberChecks = ProjectTest;

TEST_F(NumberChecks, empty_project_finds_nothing)
{
    double decimal_value = 0.0;
    t_mixed_number fraction_value;
    EXPECT_FALSE(p().find_first_non_integral(decimal_value));
    EXPECT_FALSE(p().find_first_fraction(fraction_value));
    EXPECT_EQ(p().first_decimal_index, k_location_none);
    EXPECT_EQ(p().first_fraction_index, k_location_none);
    std::int32_t index = 0;
    EXPECT_TRUE(p().check_fraction_rounding(5, fraction_value, index));
    EXPECT_EQ(index, k_location_none);
}

TEST_F(NumberChecks, locations_of_parts_stock_parameters_and_extra_components)
{
    add_part(part(decimal(100), decimal(200)));
    add_part(part(decimal(100), decimal(200)));
    add_stock(sheet(decimal(1000), decimal(2000)));
    add_stock(sheet(decimal(1000), decimal(2000.5)));
    double value = 0.0;
    ASSERT_TRUE(p().find_first_non_integral(value));
    EXPECT_EQ(p().first_decimal_index, 3); // two parts, then stock row 1
    EXPECT_DOUBLE_EQ(value, 2000.5);

    // Parameters come before the stock, extra components between them.
    p().extra_components.rows.push_back({L"hinge", decimal(0.5)});
    ASSERT_TRUE(p().find_first_non_integral(value));
    EXPECT_EQ(p().first_decimal_index, k_location_extra_components);
    p().technical_parameters.linear.waste_greater_equal_to = decimal(1.5);
    ASSERT_TRUE(p().find_first_non_integral(value));
    EXPECT_EQ(p().first_decimal_index, -14);
    std::int32_t index = 0;
    ASSERT_TRUE(p().find_non_integral_setting(value, index));
    EXPECT_EQ(index, -14);
    p().technical_parameters.rectangular.cutter_thickness = decimal(3.2);
    ASSERT_TRUE(p().find_first_non_integral(value));
    EXPECT_EQ(p().first_decimal_index, -1);

    // Fractions: parts, parameters, stock, then the extra components in stock (not those in demand).
    t_mixed_number found;
    p().extra_components.rows[0].quantity = fraction(0, 1, 2);
    EXPECT_FALSE(p().find_first_fraction(found));
    p().extra_component_stock.rows.push_back({L"hinge", L"", L"", fraction(2, 1, 4), 0.0, L""});
    ASSERT_TRUE(p().find_first_fraction(found));
    EXPECT_EQ(p().first_fraction_index, k_location_extra_components);
    p().stock.rows[0].trim.right_thick = fraction(0, 1, 2);
    ASSERT_TRUE(p().find_first_fraction(found));
    EXPECT_EQ(p().first_fraction_index, 2);
    p().technical_parameters.rectangular.size_tolerance = fraction(0, 1, 8);
    ASSERT_TRUE(p().find_first_fraction(found));
    EXPECT_EQ(p().first_fraction_index, -5);
    ASSERT_TRUE(p().find_fractional_setting(found, index));
    EXPECT_EQ(index, -5);
}

TEST_F(NumberChecks, side_order_of_each_scan)
{
    // The decimal scan reads the right side before the bottom; the fraction scan the bottom first.
    t_part_record record = part(decimal(100), decimal(200));
    record.edge_band.bottom_thick = decimal(0.4);
    record.edge_band.right_thick = decimal(0.6);
    add_part(record);
    double value = 0.0;
    ASSERT_TRUE(p().find_first_non_integral(value));
    EXPECT_DOUBLE_EQ(value, 0.6);

    p().parts.rows[0].edge_band = t_edge_bands{};
    p().parts.rows[0].grinding.bottom_thick = fraction(0, 1, 4);
    p().parts.rows[0].grinding.right_thick = fraction(0, 3, 4);
    t_mixed_number found;
    ASSERT_TRUE(p().find_first_fraction(found));
    EXPECT_EQ(found.numerator, 1);
    // A value written with a fraction has a whole part and is no decimal offender.
    EXPECT_FALSE(p().find_first_non_integral(value));
}

TEST_F(NumberChecks, rounding_to_one_eighth)
{
    struct t_case {
        t_mixed_number value;
        bool passes;
    };
    const t_case cases[] = {
        {fraction(0, 1, 8), true},   {fraction(0, 3, 8), true},   {fraction(2, 5, 8), true},
        {fraction(0, 1, 16), false}, {fraction(0, 1, 3), false},  {fraction(-1, 1, 8), false},
        {fraction(0, -1, 8), false}, {decimal(0.3), true},         {decimal(7), true},
        {fraction(1, 2, 4), true},
    };
    for (const t_case& c : cases) {
        p().parts.rows.clear();
        add_part(part(decimal(100), c.value));
        t_mixed_number found;
        std::int32_t index = 7;
        EXPECT_EQ(p().check_fraction_rounding(3, found, index), c.passes) << c.value.to_utf8_text();
        EXPECT_EQ(index, c.passes ? k_location_none : 0);
        EXPECT_EQ(p().find_unrounded_fraction_in_parts(3, found, index), c.passes);
    }
    // The stock is checked after parts, parameters and extra components.
    p().parts.rows.clear();
    add_stock(sheet(decimal(1000), fraction(0, 1, 3)));
    t_mixed_number found;
    std::int32_t index = 0;
    EXPECT_TRUE(p().find_unrounded_fraction_in_parts(3, found, index));
    EXPECT_FALSE(p().check_fraction_rounding(3, found, index));
    EXPECT_EQ(index, 0);
}

TEST_F(NumberChecks, mixed_units_stop_the_run_with_code_ten_and_its_text)
{
    add_part(part(fraction(3, 1, 2), decimal(100)));
    add_part(part(decimal(2.5), decimal(100)));
    add_stock(sheet(decimal(1000), decimal(2000)));
    const t_error_with_info result = run_optimization_with(p(), t_run_phases{}, {});
    EXPECT_EQ(result.code, k_result_mixed_units);
    EXPECT_EQ(result.detail_index, 1);
    EXPECT_EQ(result.second_index, 0);
    EXPECT_DOUBLE_EQ(result.decimal_value, 2.5);
    EXPECT_EQ(result.values[0].numerator, 1);
    EXPECT_EQ(result.values[0].whole, 3.0);
    EXPECT_EQ(p().last_result.code, k_result_mixed_units);
    EXPECT_TRUE(p().stop);
    EXPECT_TRUE(p().sheets_2d.empty() && p().bars.empty() && p().sheets_any.empty());

    EXPECT_EQ(build_mixed_units_message(result.detail_index, result.decimal_value, result.second_index,
                                        result.values[0], 2, 1),
              "You cannot mix fractional values with real values!\n"
              "PIECES; Row=2; Value=2.5\n"
              "PIECES; Row=1; Value=3 1/2");
}

TEST_F(NumberChecks, message_lines_of_every_location)
{
    const t_mixed_number three_eighths = fraction(12, 3, 8);
    struct t_case {
        std::int32_t index;
        const char* line;
    };
    const t_case cases[] = {
        {0, "PIECES; Row=1; Value="},
        {3, "STOCK; Row=2; Value="},
        {-1, "Cut thickness="},
        {-11, "Cut thickness="},
        {-4, "Minimal useful size="},
        {-12, "Minimal useful size="},
        {-2, "Maximal cut length="},
        {-3, "Minimal break size="},
        {-5, "Tolerance for height="},
        {-6, "Tolerance for edge bands="},
        {-13, "The range for waste="},
        {-14, "The range for waste="},
        {k_location_extra_components, "Extra Components [Quantity]="},
    };
    for (const t_case& c : cases) {
        EXPECT_EQ(build_mixed_units_message(c.index, 1234567.5, c.index, three_eighths, 2, 5),
                  std::string("You cannot mix fractional values with real values!\n") + c.line + "1.23457e+06\n" +
                      c.line + "12 3/8")
            << c.index;
        EXPECT_EQ(build_fraction_rounding_message(c.index, three_eighths, 2, 5, 2),
                  std::string("The fractional values must be rounded to: 1/4\n") + c.line + "12 3/8");
    }
}

TEST_F(NumberChecks, fraction_in_stock_and_decimal_in_parts_and_the_waste_range)
{
    add_part(part(decimal(2.5), decimal(100)));
    add_stock(sheet(decimal(1000), fraction(2000, 1, 2)));
    t_error_with_info result = run_optimization_with(p(), t_run_phases{}, {});
    ASSERT_EQ(result.code, k_result_mixed_units);
    EXPECT_EQ(build_mixed_units_message(result.detail_index, result.decimal_value, result.second_index,
                                        result.values[0], 1, 1),
              "You cannot mix fractional values with real values!\n"
              "PIECES; Row=1; Value=2.5\n"
              "STOCK; Row=1; Value=2000 1/2");

    p().parts.rows[0].length = decimal(100);
    p().technical_parameters.linear.waste_less_equal_to = decimal(0.5);
    result = run_optimization_with(p(), t_run_phases{}, {});
    ASSERT_EQ(result.code, k_result_mixed_units);
    EXPECT_EQ(result.detail_index, -13);
    EXPECT_EQ(build_mixed_units_message(result.detail_index, result.decimal_value, result.second_index,
                                        result.values[0], 1, 1),
              "You cannot mix fractional values with real values!\n"
              "The range for waste=0.5\n"
              "STOCK; Row=1; Value=2000 1/2");
}

TEST_F(NumberChecks, unrounded_fraction_stops_the_run_with_code_eleven)
{
    p().technical_parameters.round_to_fractional_power_of_2_index = 1; // quarters
    add_part(part(decimal(100), decimal(200)));
    add_part(part(fraction(5, 1, 3), decimal(200)));
    const t_error_with_info result = run_optimization_with(p(), t_run_phases{}, {});
    EXPECT_EQ(result.code, k_result_fraction_not_rounded);
    EXPECT_EQ(result.detail_index, 1);
    EXPECT_EQ(result.values[0].denominator, 3);
    EXPECT_EQ(build_fraction_rounding_message(result.detail_index, result.values[0], 2, 0,
                                              p().technical_parameters.round_to_fractional_power_of_2_index + 1),
              "The fractional values must be rounded to: 1/4\nPIECES; Row=2; Value=5 1/3");

    // Multiples of a quarter only: the run goes on to its phases.
    p().parts.rows[1].length = fraction(5, 3, 4);
    EXPECT_EQ(run_optimization_with(p(), t_run_phases{}, {}).code, k_result_not_all_placed);
}

} // namespace
