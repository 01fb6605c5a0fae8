// Fixed-point formatting of the two numbers of the result line.
#include <cmath>
#include <gtest/gtest.h>

#include "case_names.h"

#include "runtime/float_format.h"

namespace {

// One value with the text expected from each of the two precision and decimals settings, so that a
// row shows where the two part ways.
struct FormatCase {
    double value;
    const char* chi_form;   // precision 8, 4 decimals
    const char* prob_form;  // precision 6, 3 decimals
};

class FloatToStrFixedForms : public testing::TestWithParam<FormatCase> {};

TEST_P(FloatToStrFixedForms, BothPrecisions) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(rt::FloatToStrFixed(c.value, 8, 4, '.'), c.chi_form) << c.value;
    EXPECT_EQ(rt::FloatToStrFixed(c.value, 6, 3, '.'), c.prob_form) << c.value;
}

// The value is rounded to the precision's significant digits before the decimals are laid out:
// 12345.6789 becomes 12345.679 and then "12345.6790", but with six digits "12345.700". When the
// rounded integer part needs more digits than the precision, the exponent form takes over, so
// 999999.5 gives "999999.5000" and "1E6". Ties go away from zero, as 0.03125 and -0.03125 show,
// and a negative value that rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatToStrFixedForms,
    testing::Values(FormatCase{0.0, "0.0000", "0.000"}, FormatCase{-0.0, "0.0000", "0.000"},
                    FormatCase{3.841459, "3.8415", "3.841"}, FormatCase{0.03125, "0.0313", "0.031"},
                    FormatCase{0.0625, "0.0625", "0.063"}, FormatCase{0.9995, "0.9995", "1.000"},
                    FormatCase{-0.00004, "0.0000", "0.000"}, FormatCase{-2.5, "-2.5000", "-2.500"},
                    FormatCase{12345.6789, "12345.6790", "12345.700"},
                    FormatCase{99999999.4, "99999999.0000", "1E8"},
                    FormatCase{123456789, "1.2345679E8", "1.23457E8"},
                    FormatCase{1e300, "1E300", "1E300"}, FormatCase{99999999.99, "1E8", "1E8"},
                    FormatCase{100000000, "1E8", "1E8"}, FormatCase{-0.03125, "-0.0313", "-0.031"},
                    FormatCase{0.00005, "0.0001", "0.000"},
                    FormatCase{0.00004999, "0.0000", "0.000"},
                    FormatCase{999999.5, "999999.5000", "1E6"},
                    FormatCase{5e-324, "0.0000", "0.000"},
                    FormatCase{1.7976931348623157e308, "1.7976931E308", "1.79769E308"},
                    FormatCase{-1e300, "-1E300", "-1E300"}, FormatCase{10.0, "10.0000", "10.000"},
                    FormatCase{0.5, "0.5000", "0.500"}, FormatCase{1.0, "1.0000", "1.000"}),
    [](const testing::TestParamInfo<FormatCase>& info) {
        // Test names must be unique within the suite, so each row's value has to yield a different
        // name, 0.0 and -0.0 included.
        return case_names::OfNumber(info.param.value);
    });

TEST(FloatToStrFixed, WritesTheGivenSeparatorInBothForms) {
    EXPECT_EQ(rt::FloatToStrFixed(3.841459, 8, 4, ','), "3,8415");
    EXPECT_EQ(rt::FloatToStrFixed(0.95, 6, 3, ','), "0,950");
    // The exponent form takes its separator from the argument too.
    EXPECT_EQ(rt::FloatToStrFixed(123456789, 8, 4, ','), "1,2345679E8");
}

// Infinities and NaN ignore precision and decimals, and negative infinity keeps its sign.
TEST(FloatToStrFixed, NonFiniteValuesHaveWords) {
    EXPECT_EQ(rt::FloatToStrFixed(HUGE_VAL, 8, 4, '.'), "INF");
    EXPECT_EQ(rt::FloatToStrFixed(-HUGE_VAL, 8, 4, '.'), "-INF");
    EXPECT_EQ(rt::FloatToStrFixed(std::nan(""), 8, 4, '.'), "NAN");
}

}  // namespace
