// The normalising constant, its helpers and the density, with the values
// they must reproduce to the last bit and the faults they must raise.
#include <cmath>
#include <gtest/gtest.h>

#include "case_names.h"

#include "chisq/density.h"
#include "runtime/exceptions.h"

namespace {

using chisq::ChiDensity;
using chisq::DF;
using chisq::NormConst;

// One row of the normalising constant table. norm_const is the exact double that NormConst must
// hold after SetDegreesOfFreedom(df), with zero and negative df included.
struct NormCase {
    std::int32_t df;
    double norm_const;
};

class NormConstValues : public testing::TestWithParam<NormCase> {};

TEST_P(NormConstValues, MatchToTheLastBit) {
    // The result arrives through the globals DF and NormConst, not a return value, so this call
    // has to come before the comparison.
    chisq::SetDegreesOfFreedom(GetParam().df);
    EXPECT_EQ(NormConst, GetParam().norm_const) << "DF " << GetParam().df;
}

// The constant is 1 / (2^(n/2) Gamma(n/2)) for positive n: DF 10 gives 1 / (32 * 24) = 0.00130208.
// It shrinks into the subnormals by DF 302, reaches the smallest one at 314 and is zero from 315
// to 343, without a fault. Zero and negative DF depend only on parity in these rows.
INSTANTIATE_TEST_SUITE_P(
    Table, NormConstValues,
    testing::Values(NormCase{1, 0.39894228040267415}, NormCase{2, 0.4999999999999999},
                    NormCase{3, 0.3989422804026741}, NormCase{4, 0.24999999999999994},
                    NormCase{5, 0.1329807601342247}, NormCase{6, 0.062499999999999986},
                    NormCase{10, 0.001302083333333333}, NormCase{100, 1.4601428584595933e-78},
                    NormCase{302, 6.13164840227423e-309}, NormCase{314, 5e-324}, NormCase{315, 0.0},
                    NormCase{343, 0.0}, NormCase{0, 0.7071067811865475},
                    NormCase{-2, 0.7071067811865475}, NormCase{-1, 0.7978845608053483},
                    NormCase{-3, 0.7978845608053483}, NormCase{INT32_MIN, 0.7071067811865475}),
    [](const testing::TestParamInfo<NormCase>& info) {
        // gtest does not allow a minus sign in a test name, so the text of a negative DF goes
        // through OfText.
        return "DF_" + case_names::OfText(std::to_string(info.param.df));
    });

TEST(SetDegreesOfFreedom, OverflowStoresDFAndKeepsThePreviousConstant) {
    for (std::int32_t df : {344, 1000, 2047, 2048, 65536, INT32_MAX}) {
        // Each round starts from a known constant, because the failing call below leaves DF and
        // NormConst out of step with each other.
        chisq::SetDegreesOfFreedom(10);
        EXPECT_THROW(chisq::SetDegreesOfFreedom(df), rt::EOverflow) << "DF " << df;
        EXPECT_EQ(DF, df);
        EXPECT_EQ(NormConst, 0.001302083333333333) << "DF " << df;
    }
}

TEST(GammaHalf, RunningProductValues) {
    // Odd n builds on the rounded constant 1.7724538509: n = 5 gives 1.5 * 0.5 * 1.7724538509 =
    // 1.329340388175. Even n gives a factorial: n = 10 is 4! = 24.
    const std::pair<std::int32_t, double> cases[] = {{1, 1.7724538509},
                                                     {2, 1.0},
                                                     {3, 0.88622692545},
                                                     {4, 1.0},
                                                     {5, 1.329340388175},
                                                     {6, 2.0},
                                                     {7, 3.3233509704375},
                                                     {10, 24.0},
                                                     {0, 1.0},
                                                     {-2, 1.0},
                                                     {-1, 0.88622692545},
                                                     {-3, 0.88622692545}};
    for (const auto& [n, expected] : cases) EXPECT_EQ(chisq::GammaHalf(n), expected) << n;
    // The last finite value: Gamma(171.5) within the sqrt(pi) constant's error.
    EXPECT_NEAR(chisq::GammaHalf(343) / std::tgamma(171.5), 1.0, 1e-11);
    // Gamma(172) = 171!, about 1.24e309, is past the largest double. DF 344 is likewise the first
    // value that the SetDegreesOfFreedom test expects to overflow.
    EXPECT_THROW(chisq::GammaHalf(344), rt::EOverflow);
}

TEST(PowerHalf, Values) {
    EXPECT_EQ(chisq::PowerHalf(5, 4.0), 32.0);
    EXPECT_EQ(chisq::PowerHalf(1, 9.0), 3.0);
    EXPECT_EQ(chisq::PowerHalf(2, 7.0), 7.0);
    // From n = 0 down, even n gives x itself and odd n its square root.
    EXPECT_EQ(chisq::PowerHalf(0, 7.0), 7.0);
    EXPECT_EQ(chisq::PowerHalf(-2, 7.0), 7.0);
    EXPECT_EQ(chisq::PowerHalf(-3, 9.0), 3.0);
    EXPECT_EQ(chisq::PowerHalf(3, 2.0), 2.8284271247461903);
    EXPECT_EQ(chisq::PowerHalf(7, 2.0), 11.313708498984761);
}

TEST(PowerHalf, Faults) {
    EXPECT_THROW(chisq::PowerHalf(3, -1.0), rt::EInvalidOp);
    EXPECT_THROW(chisq::PowerHalf(-1, -1.0), rt::EInvalidOp);
    EXPECT_THROW(chisq::PowerHalf(341, 70.0), rt::EOverflow);
    // 64^170.5 = 8^341 = 2^1023 still fits a double, while 70^170.5 is about 10^314.
    EXPECT_NO_THROW(chisq::PowerHalf(341, 64.0));
}

TEST(ChiDensity, ValuesToTheLastBit) {
    struct Case {
        std::int32_t df;
        double x;
        double expected;
    };
    // For DF 10 and x = 8 the value is 8^4 e^-4 / 768 = 0.09768. At x = 0 only DF 2 has a nonzero
    // density here; DF 1 gives 0 although the formula diverges there.
    const Case cases[] = {{1, 1.0, 0.24197072451989635},
                          {1, 0.0, 0.0},
                          {1, -0.0, 0.0},
                          {2, 0.0, 0.4999999999999999},
                          {3, 0.0, 0.0},
                          {10, 0.0, 0.0},
                          {3, 2.0, 0.20755374871094323},
                          {4, 2.0, 0.1839397205857211},
                          {10, 8.0, 0.09768340740658227},
                          {0, 2.0, 0.5202600950228888},
                          {-1, 4.0, 0.21596386605342427},
                          {343, 50.0, 0.0},
                          {1, 22000.0, 0.0}};
    for (const Case& c : cases) {
        chisq::SetDegreesOfFreedom(c.df);
        EXPECT_EQ(ChiDensity(c.x), c.expected) << "DF " << c.df << " x " << c.x;
    }
    chisq::SetDegreesOfFreedom(250);
    EXPECT_NEAR(ChiDensity(306.0), 0.000945770687531, 1e-15);
}

TEST(ChiDensity, IsZeroBelowZeroForEveryDF) {
    // A chi-square variable is never negative: no negative density, no
    // square root of a negative abscissa, no overflow of e^(-x/2).
    for (std::int32_t df : {1, 2, 3, 4, 5, 10, 100, 343, 0, -1}) {
        chisq::SetDegreesOfFreedom(df);
        // -1400 and -1500 lie either side of the point where e^(-x/2) leaves the double range,
        // near an exponent of 709.8.
        for (double x : {-1e-300, -1.0, -1400.0, -1500.0, -1e308}) {
            EXPECT_EQ(ChiDensity(x), 0.0) << "DF " << df << " x " << x;
        }
    }
    chisq::SetDegreesOfFreedom(3);
    EXPECT_EQ(ChiDensity(-0.0), 0.0);
    chisq::SetDegreesOfFreedom(2);
    // Negative zero counts as zero, not as below it, so DF 2 keeps its value at the origin.
    EXPECT_EQ(ChiDensity(-0.0), 0.4999999999999999);
}

TEST(ChiDensity, OverflowBoundsOfPowerHalf) {
    // Overflow sets in just above these abscissae.
    const std::pair<std::int32_t, double> bounds[] = {
        {5, 3.18525e205}, {6, 1.34078e154}, {10, 1.15792e77}, {20, 1.78043e34}, {50, 6.98146e12},
        {100, 1.95395e6}, {200, 1299.22},   {250, 306.144},   {300, 117.172},   {343, 64.2607}};
    // Each bound is where x^((DF-2)/2) reaches the largest double: for DF 6 that is x^2, so x =
    // 1.34078e154. The fault comes even where e^(-x/2) would make the density vanish.
    for (const auto& [df, bound] : bounds) {
        chisq::SetDegreesOfFreedom(df);
        EXPECT_NO_THROW(ChiDensity(bound * (1 - 1e-5))) << "DF " << df;
        EXPECT_THROW(ChiDensity(bound * (1 + 1e-5)), rt::EOverflow) << "DF " << df;
    }
}

TEST(ChiDensity, OneDegreeOfFreedomOverflowsOnlyPastTheExtendedRange) {
    chisq::SetDegreesOfFreedom(1);
    EXPECT_NO_THROW(ChiDensity(22703.0));
    // The limit fits sqrt(x) e^(x/2) leaving the extended range, whose logarithm is 11356.523. At
    // 22703 the sum is 11351.5 + 5.015 = 11356.515; another 0.02 in x adds 0.01 and passes it.
    EXPECT_THROW(ChiDensity(22703.02), rt::EOverflow);
    EXPECT_THROW(ChiDensity(23000.0), rt::EOverflow);
    EXPECT_NO_THROW(ChiDensity(1500.0)) << "e^(x/2) alone is past the double range here";
}

}  // namespace
