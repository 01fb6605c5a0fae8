// The "%g" shapes of the line tool's and the page's numbers: the shortest
// digits that read back, and a count of significant digits.
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "runtime/general_format.h"
#include "runtime/shortest_digits.h"
#include "shortest_digits_sample.h"

namespace {

struct ShortestCase {
    double value;
    const char* text;
};

class ShortestTextTable : public testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestTextTable, ReadsBackInTheShapeOfPercentG) {
    EXPECT_EQ(rt::ShortestText(GetParam().value, '.'), GetParam().text);
}

// The shapes: fixed from 1e-4 up to below 1e17, the exponent form beyond;
// the extremes of the double range; powers of two, where the double below is
// nearer than the one above.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortestTextTable,
    testing::Values(
        ShortestCase{0.04974599072150302, "0.04974599072150302"},
        ShortestCase{2.539628589470865e-10, "2.539628589470865e-10"},
        ShortestCase{3.841458820694126, "3.841458820694126"}, ShortestCase{0.0, "0"},
        ShortestCase{-0.0, "-0"}, ShortestCase{1.0, "1"}, ShortestCase{0.1, "0.1"},
        ShortestCase{0.0001, "0.0001"}, ShortestCase{0.00001, "1e-05"}, ShortestCase{-2.5, "-2.5"},
        ShortestCase{100.0, "100"}, ShortestCase{1e16, "10000000000000000"},
        ShortestCase{1.2345678901234567e16, "12345678901234568"}, ShortestCase{1e17, "1e+17"},
        ShortestCase{1e100, "1e+100"}, ShortestCase{1e23, "1e+23"},
        ShortestCase{9007199254740993.0, "9007199254740992"}, ShortestCase{5e-324, "5e-324"},
        ShortestCase{2.2250738585072014e-308, "2.2250738585072014e-308"},
        ShortestCase{2.225073858507201e-308, "2.225073858507201e-308"},
        ShortestCase{1.7976931348623157e308, "1.7976931348623157e+308"},
        ShortestCase{8.98846567431158e307, "8.98846567431158e+307"},  // 2^1023
        ShortestCase{9.5367431640625e-07, "9.5367431640625e-07"},     // 2^-20
        ShortestCase{std::numeric_limits<double>::infinity(), "inf"},
        ShortestCase{-std::numeric_limits<double>::infinity(), "-inf"}));

TEST(ShortestText, WritesTheGivenSeparator) {
    EXPECT_EQ(rt::ShortestText(0.04974599072150302, ','), "0,04974599072150302");
    EXPECT_EQ(rt::ShortestText(2.539628589470865e-10, ','), "2,539628589470865e-10");
    EXPECT_EQ(rt::ShortestText(7.0, ','), "7");
}

// The sample's digits are those the host's C++ library gives.
TEST(ShortestDecimalDigits, SampleAsTheHostLibraryGivesIt) {
    EXPECT_EQ(shortest_sample::Digest(rt::ShortestDecimalDigits), shortest_sample::kLibraryDigest);
}

struct SignificantCase {
    double value;
    int count;
    const char* text;
};

class SignificantTextTable : public testing::TestWithParam<SignificantCase> {};

TEST_P(SignificantTextTable, KeepsTrailingZerosAsPercentHashG) {
    EXPECT_EQ(rt::SignificantText(GetParam().value, GetParam().count, '.'), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SignificantTextTable,
    testing::Values(SignificantCase{0.04974599072150302, 4, "0.04975"},
                    SignificantCase{2.539628589470865e-10, 4, "2.540e-10"},
                    SignificantCase{1.0, 4, "1.000"}, SignificantCase{0.0, 4, "0.000"},
                    SignificantCase{0.99996, 4, "1.000"}, SignificantCase{9999.5, 4, "1.000e+04"},
                    SignificantCase{3.841458820694126, 4, "3.841"},
                    SignificantCase{0.00012345, 4, "0.0001234"},  // below the tie
                    SignificantCase{0.000099999, 4, "0.0001000"},
                    SignificantCase{5e-324, 4, "4.941e-324"},
                    SignificantCase{0.125, 2, "0.12"}));  // a tie goes to even

}  // namespace
